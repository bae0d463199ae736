#pragma once

#include "offer/COffer.h"
#include "offer/CasingService.h"
#include "production/CasingModel.h"

#include <QStringList>

// A casing service that records the calls an offer makes; its build sets the first casing weight
// item, its list writes no rows and answers three rows further.
class RecordingCasing : public CasingService
{
public:
    bool DivideByPanels(COffer&) override
    {
        calls << QStringLiteral("divide");
        return divides;
    }
    void BuildProductionData(COffer& offer, bool recomputeCasing) override
    {
        calls << (recomputeCasing ? QStringLiteral("build anew") : QStringLiteral("build"));
        offer.UnitCasing().m_arrCasingWeights[0] = builtWeightKg;
    }
    int FillProductionList(const COffer&, GridCore&, int startRow) override
    {
        calls << QStringLiteral("list");
        return startRow + 3;
    }

    bool divides = true;
    double builtWeightKg = 7.0;
    QStringList calls;
};
