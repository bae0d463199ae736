#include "offer/COffer.h"
#include "offer/CZEFDoc.h"
#include "offer/SampleTemplates.h"
#include "platform/messages/MessageBox.h"
#include "sections/recovery/CRecupStaticoSect.h"
#include "sections/recovery/PlateSelection.h"
#include "ui/CMainFrame.h"

#include "support/SampleTemplateUnit.h"
#include "support/TestDatabases.h"
#include "support/TestWorkingFolder.h"

#include <gtest/gtest.h>

#include <memory>

// The sample template with the plate pack, opened as a user opens it: its plate chooses a pack at
// the form's own least efficiency and most pressure drop, with the unit's flows.
TEST(SamplePlateTemplate, ThePlateMeetsTheFormsOwnLimits)
{
    platform::MessageCapture capture;
    TestWorkingFolder folder{DbEngine::SQLite};
    ZEF_REQUIRE_DATABASES(folder);
    ASSERT_NO_FATAL_FAILURE(StartWithSampleTemplates(capture));
    CZEFDoc document;
    document.OnNewDocument();
    auto frame = std::make_unique<CMainFrame>(document);
    COffer& offer = *document.GetOffer();
    ASSERT_NO_FATAL_FAILURE(OpenSampleTemplate(offer, *frame, SampleTemplates::References().at(3)));
    CRecupStaticoSect* plate = nullptr;
    for (int i = 0; i < offer.GetSectionCount() && !plate; ++i)
        plate = dynamic_cast<CRecupStaticoSect*>(offer.GetSection(i));
    ASSERT_NE(plate, nullptr);
    EXPECT_EQ(plate->m_design.minEfficiencyPct, 67.0);
    EXPECT_EQ(plate->m_design.maxPressureDropPa, 250.0);
    // the form takes the unit's flows, m³/s
    plate->m_design.exhaustFlowM3s = offer.GetAirFlow(-1) / 3600.0;
    plate->m_design.outdoorFlowM3s = offer.GetAirFlow(99) / 3600.0;
    PlateSelection selection(*plate);
    ASSERT_TRUE(selection.Calculate()) << qPrintable(selection.RefusalText() + capture.texts().join(u'\n'));
    const SRecuResult& chosen = selection.Rows().at(selection.ShownRows().front());
    EXPECT_GE(chosen.efficiencyPct, 67.0);
    EXPECT_LE(chosen.outdoorPressureDropPa, 250);
    EXPECT_TRUE(plate->IsComplete());
    theApp.ExitInstance();
}
