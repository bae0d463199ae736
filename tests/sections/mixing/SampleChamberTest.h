#pragma once

#include "app/CZEFApp.h"
#include "offer/COffer.h"
#include "platform/messages/MessageBox.h"
#include "platform/settings/Profile.h"
#include "sections/base/AccessoryKindRow.h"
#include "sections/mixing/CCamereMiscela.h"
#include "sections/other/CFiltri.h"
#include "support/TestDatabases.h"
#include "support/TestWorkingFolder.h"

#include <gtest/gtest.h>

// The program started on the sample databases, and a unit of 6000 m3/h in its supply part and
// 4000 m3/h in its return part, 940 x 760 mm outside (inner 840 x 560), with profiles of 40 mm.
class SampleChamberTest : public testing::Test
{
protected:
    static constexpr int kModel = 4;  // damper sizes L2 1 x 150 x 750, L3 1 x 300 x 750,
                                      // L4 1 x 250 x 750, L5 1 x 200 x 750; lengths 980 and 1230
    void SetUp() override
    {
        ZEF_REQUIRE_DATABASES(folder);
        platform::profile().writeText(QStringLiteral("Options"), QStringLiteral("Language"), QStringLiteral("English"));
        ASSERT_TRUE(theApp.InitInstance()) << qPrintable(capture.texts().join(u'\n'));
        offer.EditUnit().m_nAirFlow = 6000;
        offer.EditUnit().m_nReturnAirFlow = 4000;
        offer.EditUnit().m_dWidth = 940.0;
        offer.EditUnit().m_dReturnWidth = 940.0;
        offer.EditUnit().m_dHeight = 760.0;
        offer.EditUnit().m_dReturnHeight = 760.0;
        offer.EditUnit().m_nInnerWidth = 840;
        offer.EditUnit().m_nInnerHeight = 560;
        offer.EditUnit().m_nPanelThicknessCode = 1;
        offer.EditUnit().m_nProfileSeries = 1;
    }
    void TearDown() override { theApp.ExitInstance(); }

    // A new unit of sections of these types in this order, numbered; the first chamber among
    // them. A three-damper chamber splits it.
    CCamereMiscela& Unit(const QList<int>& types)
    {
        offer.ClearSections();
        offer.EditUnit().m_nSplitIndex = -1;
        CCamereMiscela* chamber = nullptr;
        for (const int type : types) {
            CBaseSect* section = offer.CreateSection(type, -1);
            if (!chamber)
                chamber = dynamic_cast<CCamereMiscela*>(section);
            // a section after the chamber that has a length: the chamber does not close the module
            // (a filter's comes from its option defaults, which its form loads)
            if (dynamic_cast<CFiltri*>(section))
                section->LoadAccessoryCatalogue(theApp.m_pRsAccessories);
            section->m_dLength = 500.0;
        }
        offer.RenumberSections(false);
        EXPECT_NE(chamber, nullptr);
        return *chamber;
    }

    platform::MessageCapture capture;
    TestWorkingFolder folder;
    COffer offer;
};
