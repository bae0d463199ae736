#pragma once

#include "offer/COffer.h"
#include "offer/OfferNumberPrompt.h"
#include "sections/base/CBaseSect.h"

// The stored unit of 20 sections of the unit load and the production data build, on the sample
// databases.
namespace TwentySectionUnit {

inline constexpr int kSectionTypes[] = {6, 9, 11, 5, 1, 21, 25, 10, 20, 16, 26, 12, 17, 24, 4, 3, 21, 32, 20, 26};
// a model of the sample catalogue, so that every section loads catalogue data
inline constexpr int kSampleModel = 4;

class FixedNumber : public OfferNumberPrompt
{
public:
    bool AskOfferNumber(QString& number) override
    {
        number = QStringLiteral("B-1");
        return true;
    }
};

// Stores a new offer of one unit of the sections above, each with an accessory choice; the
// unit's key, or -1.
inline qint32 Store(COffer& offer)
{
    offer.StartNewOffer(false);
    offer.m_strCustomer = QStringLiteral("Benchmark customer (sample data)");
    offer.m_nIdModel = kSampleModel;
    for (const int type : kSectionTypes) {
        if (CBaseSect* section = offer.CreateSection(type, -1))
            section->SetAccessoryValue(1, 100 + type);
    }
    offer.RenumberSections(false);
    FixedNumber number;
    return offer.SaveOffer(number) ? offer.m_nIdUnitRow : -1;
}

} // namespace TwentySectionUnit
