#pragma once

#include "production/ProfiliDim.h"

#include <QList>

// A profile or totals list of the casing that the structure bill reads in order.
class CSortingProfiliArray : public QList<ProfiliDim>
{
public:
    using QList<ProfiliDim>::QList;

    // By kind, then by code (case-sensitive); equal entries keep their order.
    void Sort();
};
