#pragma once

#include "app/CZEFApp.h"
#include "offer/COffer.h"
#include "platform/messages/MessageBox.h"
#include "platform/values/NumberHelpers.h"
#include "sections/base/AccessoryKindRow.h"
#include "sections/coils/CMultizonaSect.h"
#include "support/TestDatabases.h"
#include "support/TestWorkingFolder.h"

#include <gtest/gtest.h>

// The program started on the sample databases (print language English), with a unit of SAMPLE 05
// (1000 x 800 mm outside, 40 mm profiles, 50 mm panels) and 10 800 m³/h: 3 m³/s. Its multi-zone
// row gives a section 1400 mm high.
class SampleMultizoneTest : public testing::Test
{
protected:
    static constexpr int kModel = 5;
    static constexpr double kSampleHeightMm = 1400.0;

    void SetUp() override
    {
        ZEF_REQUIRE_DATABASES(folder);
        ASSERT_TRUE(theApp.InitInstance()) << qPrintable(capture.texts().join(u'\n'));
        offer.EditUnit().m_nIdModel = kModel;
        offer.EditUnit().m_dWidth = 1000.0;
        offer.EditUnit().m_dHeight = 800.0;
        offer.EditUnit().m_nInnerWidth = 900;
        offer.EditUnit().m_nInnerHeight = 600;
        offer.EditUnit().m_nAirFlow = 10800;
        offer.EditUnit().m_nProfileSeries = 1;
        offer.EditUnit().m_nPanelThicknessCode = 1;
    }
    void TearDown() override { theApp.ExitInstance(); }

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
        coil.Ranghi = rows;
        coil.DpAir = airDropPa;
        coil.CoilWeight = weightKg;
        coil.LibraryPrice = priceValue;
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

    platform::MessageCapture capture;
    TestWorkingFolder folder;
    COffer offer;
};
