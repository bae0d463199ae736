#pragma once

#include <QList>

// The price lines a section kind builds for itself, with one further line of its own that the
// kinds may use apart from the list.
template <typename T>
class CArrayPrezzi : public QList<T>
{
public:
    T extraLine;
};
