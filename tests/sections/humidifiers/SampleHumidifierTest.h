#pragma once

#include "app/CZEFApp.h"
#include "platform/db/CCachedRecordset.h"
#include "platform/messages/MessageBox.h"
#include "sections/humidifiers/CUmidificatore.h"
#include "sections/base/AccessoryKindRow.h"

#include "support/OfferBackedUnit.h"
#include "support/TestDatabases.h"
#include "support/TestWorkingFolder.h"

#include <gtest/gtest.h>

// The program started on the sample databases, with one unit whose single humidifier takes the
// sample catalogue's accessories: 1000 mm wide and 700 mm high outside, an inner face of
// 900 x 600 mm, 10 000 m³/h at 2.3 m/s.
class SampleHumidifierTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ZEF_REQUIRE_DATABASES(folder);
        ASSERT_TRUE(theApp.InitInstance()) << qPrintable(capture.texts().join(u'\n'));
        offer.EditUnit().m_dWidth = 1000.0;
        offer.EditUnit().m_dHeight = 700.0;
        offer.EditUnit().m_nInnerWidth = 900;
        offer.EditUnit().m_nInnerHeight = 600;
        offer.EditUnit().m_nAirFlow = 10000;
        offer.EditUnit().m_dFaceVelocity = 2.3;
    }
    void TearDown() override { theApp.ExitInstance(); }

    // A section of that kind after the sections of the given types, loaded and calculated.
    template <class Kind>
    Kind& AddHumidifier(int type, std::initializer_list<int> before = {})
    {
        for (const int other : before)
            offer.CreateSection(other, -1)->m_state.loaded = true;
        auto* section = dynamic_cast<Kind*>(offer.CreateSection(type, -1));
        EXPECT_NE(section, nullptr);
        offer.RenumberSections(false);
        section->LoadAccessoryCatalogue(theApp.m_pRsAccessories);
        section->m_state.loaded = true;
        section->m_state.calculated = true;
        // calculated, as the form's Calculate leaves it
        section->duty.calculated = true;
        return *section;
    }

    platform::MessageCapture capture;
    TestWorkingFolder folder;
    OfferBackedUnit offer;
};
