#pragma once

#include "sections/mixing/CCamereMiscela.h"

#include <QList>
#include <utility>

// A chamber that keeps what it is told of its choices.
class ToldChamber : public CCamereMiscela
{
public:
    using CCamereMiscela::CCamereMiscela;
    void OnAccessoryChanged(int kind, int value) override { told.append({kind, value}); }
    QList<std::pair<int, int>> told;
};
