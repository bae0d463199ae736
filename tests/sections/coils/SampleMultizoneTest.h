#pragma once

#include "platform/values/NumberHelpers.h"
#include "sections/base/AccessoryKindRow.h"
#include "sections/coils/CMultizonaSect.h"
#include "support/Sample05UnitTest.h"

// The unit of SAMPLE 05 with 50 mm panels. Its multi-zone row gives a section 1400 mm high.
class SampleMultizoneTest : public Sample05UnitTest
{
protected:
    static constexpr double kSampleHeightMm = 1400.0;

    void SetUp() override
    {
        Sample05UnitTest::SetUp();
        offer.EditUnit().m_nPanelThicknessCode = 1;
    }

    // A multi-zone section behind a fan, with the sample catalogue's options, read for the model.
    CMultizonaSect& AddMultizone()
    {
        offer.CreateSection(21, -1);
        auto* section = dynamic_cast<CMultizonaSect*>(offer.CreateSection(15, -1));
        EXPECT_NE(section, nullptr);
        offer.RenumberSections(false);
        section->LoadAccessoryCatalogue(theApp.m_pRsAccessories);
        section->LoadMachineData(kModel);
        return *section;
    }

    // A coil as its rating leaves it: complete with its rows, its air drop, weight and price.
    static void Rate(CBatteriaSect& coil, qint16 rows, double airDropPa, double weightKg, double priceValue)
    {
        coil.m_state.loaded = true;
        coil.rating.rows = rows;
        coil.rating.airDropPa = airDropPa;
        coil.rating.blockWeightKg = weightKg;
        coil.rating.libraryPrice = priceValue;
    }

    static void ChooseSingleCoil(CMultizonaSect& section)
    {
        section.SetAccessoryValue(CMultizonaSect::kArrangementKind, CMultizonaSect::kSingleCoilArrangement);
        section.SetAccessoryValue(CMultizonaSect::kHeatingCoilKind, CMultizonaSect::kNoHeatingCoil);
    }

    static QString Field(CMultizonaSect& section, int code, const QString& before = QString())
    {
        QString text = before;
        section.GetTechnicalDescription(0, QStringLiteral("/v%1").arg(code), text);
        return text;
    }
};
