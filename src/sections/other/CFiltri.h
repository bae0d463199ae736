#pragma once

#include "platform/values/Currency.h"
#include "sections/base/CBaseSectGrid.h"

// The base of the filter sections; each kind gives its type code, name and symbol width.
class CFiltri : public CBaseSectGrid
{
public:
    enum FilterType {
        CarbonFilter = 9,
        CellFilter = 10,
        BagFilter = 11,
        CellBagFilter = 12,
        AbsoluteFilter = 13,
        RollFilter = 14,
    };
    // The filter options (accessory kinds) that the rules name, with their values for filter data
    // typed by hand.
    enum Option {
        CellModelOption = 1,      // 2 a catalogue cell, 845 typed by hand
        BagModelOption = 6,       // the bag filter class; 752 typed by hand
        CellBagModelOption = 11,  // 866 typed by hand
        AbsoluteModelOption = 13, // 753 typed by hand
        CellSizeOption = 251,     // 751 typed by hand
        BagLengthOption = 252,
        CarbonSizeOption = 307,
        CarbonModelOption = 308,  // 868 typed by hand
    };

    // What the section form sums up of one stage of the filter arrangement.
    struct FilterStage
    {
        bool present = false;
        QString pocketText;   // pocket amount of the stage's cells
        qint32 bagLength = 0; // mm
    };

    // The filter variant's name from the accessory options, as " %s "; two blanks when the
    // options name no variant.
    virtual QString GetVariantText();
    // The list price of the section's filter cells; the invalid price (-1, -1) while the section
    // has no price lines of its own.
    virtual Currency GetPriceTotal();
    // A bag filter whose bags are shorter than the catalogue's 635 mm: 525 mm.
    bool HasShortBags() const;

    double m_dFaceArea = 0.0;  // filter face area of the arrangement, m2; 0 none found
    // The two settings that the offer gives a reference filter of the ecodesign figures; the
    // filter arrangement takes the class and frame they select.
    std::array<qint32, 2> m_anReferenceSettings{};
    std::array<FilterStage, 4> m_aStage{};
    // Filter depth (mm) and catalogue subrange that the model selection asks for; 0 any. The
    // section's form sets them from the chosen options.
    qint32 m_nDimcCriterion = 0;
    qint32 m_nSubrangeCriterion = 0;

protected:
    explicit CFiltri(int typeCode);
};
