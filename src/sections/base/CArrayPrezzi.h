#pragma once

#include <QList>

// The price lines a section kind builds for itself. Stand-in: a plain list for now.
template <typename T>
class CArrayPrezzi : public QList<T>
{
};
