#pragma once

#include "app/CZEFApp.h"
#include "offer/COffer.h"
#include "platform/db/CCachedRecordset.h"
#include "platform/messages/MessageBox.h"
#include "sections/base/AccessoryKindRow.h"
#include "sections/other/CSilenziatore.h"
#include "support/TestDatabases.h"
#include "support/TestWorkingFolder.h"

#include <gtest/gtest.h>

// The program started on the sample databases (print language English), with a unit of SAMPLE 05
// (1000 x 800 mm outside, 40 mm profiles) and 10 800 m³/h: 3 m³/s.
class SampleSilencerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ZEF_REQUIRE_DATABASES(folder);
        ASSERT_TRUE(theApp.InitInstance()) << qPrintable(capture.texts().join(u'\n'));
        offer.EditUnit().m_nIdModel = 5;
        offer.EditUnit().m_dWidth = 1000.0;
        offer.EditUnit().m_dHeight = 800.0;
        offer.EditUnit().m_nInnerWidth = 900;
        offer.EditUnit().m_nInnerHeight = 600;
        offer.EditUnit().m_nAirFlow = 10800;
        offer.EditUnit().m_nProfileSeries = 1;
    }
    void TearDown() override { theApp.ExitInstance(); }

    // The silencer with the sample catalogue's length choices (900 mm by default), loaded for the
    // unit's model; followed by an inspection section unless it is to close the unit.
    CSilenziatore& AddSilencer(bool last = false)
    {
        auto* silencer = dynamic_cast<CSilenziatore*>(offer.CreateSection(20, -1));
        EXPECT_NE(silencer, nullptr);
        CBaseSect* next = last ? nullptr : offer.CreateSection(26, -1);
        offer.RenumberSections(false);
        if (next) {
            // a neighbour with a length keeps the module open after the silencer
            next->m_state.loaded = true;
            next->GetLength();
        }
        silencer->LoadAccessoryCatalogue(theApp.m_pRsAccessories);
        silencer->LoadMachineData(offer.Unit().m_nIdModel);
        return *silencer;
    }

    static void Choose(CSilenziatore& silencer, int value)
    {
        silencer.ApplyAccessoryValue(CSilenziatore::kLengthKind, value, true);
    }

    static QString Code(CSilenziatore& silencer, int code)
    {
        QString text;
        silencer.GetTechnicalDescription(0, QStringLiteral("/v%1").arg(code), text);
        return text;
    }

    platform::MessageCapture capture;
    TestWorkingFolder folder;
    COffer offer;
};
