#pragma once

#include "app/AppDatabases.h"
#include "app/CZEFApp.h"
#include "offer/COffer.h"
#include "offer/StartModelList.h"
#include "platform/messages/MessageBox.h"
#include "sections/base/SectionTypeCodes.h"
#include "support/CompletedSections.h"
#include "support/SectionRow.h"
#include "support/TestWorkingFolder.h"

#include <gtest/gtest.h>

// Makes the offer's unit a sample unit for 8000 m3/h on the smallest model that keeps 2.5 m/s
// across its face, with the row of sections, complete on the model (its humidifiers calculated
// as their forms do) and with its panel limits read. Needs the application started on the sample databases; call it with ASSERT_NO_FATAL_FAILURE.
inline void MakeSampleModelUnit(COffer& offer, std::initializer_list<RowSection> row)
{
    const auto catalogue = StartModelList::ReadCatalogue(appSessions().m_dbMacchine);
    ASSERT_TRUE(catalogue);
    const QList<SizeSelectionModel> models = StartModelList::SelectModels(*catalogue, 8000, 2.5);
    ASSERT_FALSE(models.isEmpty());
    const SizeSelectionModel& model = models.first();
    offer.EditUnit().m_nIdModel = model.key;
    offer.SetAirFlow(8000, 99);
    offer.SetPartModelData(true, model.code, model.faceVelocity, model.height, model.width, model.number,
                           model.innerHeight, model.innerWidth);
    BuildSectionRow(offer, row);
    offer.RenumberSections(false);
    ASSERT_TRUE(offer.ApplyUnitModel(99, 99, 99));
    CalculateHumidifiers(offer);
    offer.LoadMachinePanelLimits();
}

// The sample supply unit of the drawing tests, whose sections' drawing records name layers: a
// two-damper chamber, a panel filter, a pack humidifier, a silencer and an inspection section.
inline void MakeSampleSupplyUnit(COffer& offer)
{
    using namespace SectionType;
    MakeSampleModelUnit(offer, {{TwoDamperChamber}, {PanelFilter}, {PackHumidifier}, {Silencer}, {Inspection}});
}

// A test of a unit built by MakeSampleModelUnit: the program started on a folder of the sample
// databases (its messages captured), and an offer.
class SampleModelUnitTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.ready()) << qPrintable(folder.problem());
        ASSERT_TRUE(theApp.InitInstance()) << qPrintable(capture.texts().join(u'\n'));
    }
    void TearDown() override { theApp.ExitInstance(); }

    platform::MessageCapture capture;
    TestWorkingFolder folder{DbEngine::SQLite};
    COffer offer;
};
