#pragma once

#include "app/CZEFApp.h"
#include "platform/messages/MessageBox.h"
#include "support/OfferBackedUnit.h"
#include "support/TestDatabases.h"
#include "support/TestWorkingFolder.h"

#include <gtest/gtest.h>

// The program started on the sample databases (print language English), with a unit of SAMPLE 05
// (1000 x 800 mm outside, inner 900 x 600 mm, 40 mm profiles) and 10 800 m³/h: 3 m³/s.
class Sample05UnitTest : public testing::Test
{
protected:
    static constexpr int kModel = 5;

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
    }
    void TearDown() override { theApp.ExitInstance(); }

    platform::MessageCapture capture;
    TestWorkingFolder folder;
    OfferBackedUnit offer;
};
