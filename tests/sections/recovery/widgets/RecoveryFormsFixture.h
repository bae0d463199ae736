/*
 * Starts the program on the sample databases for each test of the recovery forms and clears up
 * after it. A test adds a ready plate or wheel section to the offer, opens a form on it with Open
 * and enables the calculation with Recompute. It can put a ScriptedEngine in the library's place
 * through RecoveryEngine::ReplaceProgram, and RecordingRowHost carries out the section changes
 * that the forms ask for on the same offer.
 */
#pragma once

#include "app/CHintObj.h"
#include "app/CZEFApp.h"
#include "platform/messages/MessageBox.h"
#include "sections/base/SectionChangedNotifier.h"
#include "sections/base/SectionRowHost.h"
#include "sections/base/SectionTypeCodes.h"
#include "sections/recovery/CRecupRotativoSect.h"
#include "sections/recovery/CRecupStaticoSect.h"
#include "sections/recovery/RecoveryEngine.h"
#include "sections/recovery/SampleRotaryUnit.h"
#include "sections/recovery/widgets/CGXGridWndRec.h"
#include "support/OfferBackedUnit.h"
#include "support/TestDatabases.h"
#include "support/TestWorkingFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// The library as a test scripts it: one solution per request, as the script fills it.
class ScriptedEngine : public RecoveryEngine
{
public:
    // Must be set before the first result is fetched, since calling an empty std::function throws.
    std::function<void(const RecSelInput&, RecRecord&)> result;
    RecSelInput last{};
    int requests = 0;

    int SelectRec(const RecSelInput& in) override
    {
        last = in;
        ++requests;
        return 1;
    }
    int GetRecResults(int, RecRecord& out) override
    {
        // Starts from a blank record, so a script sets only the fields it cares about and nothing
        // stays from the request before.
        out = RecRecord{};
        result(last, out);
        return 0;
    }
    QString RecModelInfo(int) override { return QStringLiteral("SCRIPTED"); }
};

// The main window's part in adding and deleting sections, done on the offer and recorded with
// the selection the offer had meanwhile.
class RecordingRowHost : public SectionRowHost
{
public:
    explicit RecordingRowHost(OfferBackedUnit& offer) : m_offer(offer) {}
    void InsertSectionAt(int type, int index) override
    {
        // Read before the section is created, so it is the selection the caller left.
        selectionWhileAdding.append(m_offer.Row().m_nSelectedIndex);
        m_offer.CreateSection(type, index);
        m_offer.RenumberSections(false);
    }
    void RemoveSectionAt(int index) override
    {
        m_offer.DeleteSectionAt(index);
        m_offer.RenumberSections(false);
    }
    QList<int> selectionWhileAdding;

private:
    OfferBackedUnit& m_offer;
};

// The program on the sample databases, with the section row host and the notices recorded.
class RecoveryFormsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ZEF_REQUIRE_DATABASES(folder);
        ASSERT_TRUE(theApp.InitInstance()) << qPrintable(capture.texts().join(u'\n'));
        // Both setters return what was installed before, which TearDown puts back.
        previousHost = SetSectionRowHost(&host);
        previousHandler = SetSectionChangedHandler([] {});
    }
    void TearDown() override
    {
        // Undoes SetUp in reverse, after dropping whatever engine the test left installed.
        RecoveryEngine::ReplaceProgram(nullptr);
        SetSectionChangedHandler(previousHandler);
        SetSectionRowHost(previousHost);
        theApp.ExitInstance();
    }

    template <class View>
    std::unique_ptr<View> Open(CBaseSect& section)
    {
        // The view keeps a plain pointer to the section, so close it before the section is
        // deleted. At minimum size the forms have the least room for their texts.
        auto view = std::make_unique<View>(nullptr);
        view->m_pSect = &section;
        view->m_nTypeCode = section.GetTypeCode();
        view->OnInitialUpdate();
        view->resize(view->minimumSize());
        return view;
    }
    // the unit recomputed: "Calcola" is enabled
    template <class View>
    static void Recompute(View& view, int code = 1)
    {
        const CHintObj object(code);
        view.OnUpdate(nullptr, HintRecompute, &object);
    }

    // A unit of SAMPLE 05 between two inspection sections: a heat wheel at 3000 m³/h each way,
    // -10 °C outdoors, within 250 Pa.
    CRecupRotativoSect& AddWheel()
    {
        SetSampleRotaryUnit(offer, 3000, 3000);
        offer.CreateSection(SectionType::Inspection, -1);
        auto* wheel = dynamic_cast<CRecupRotativoSect*>(offer.CreateSection(SectionType::RotaryRecovery, -1));
        offer.CreateSection(SectionType::Inspection, -1);
        offer.RenumberSections(false);
        wheel->LoadMachineData(5);
        // Written after LoadMachineData so that these figures stand. 3000 m³/h over 3600 s is
        // about 0.833 m³/s.
        wheel->m_design.outdoorFlowM3s = wheel->m_design.exhaustFlowM3s = 3000.0 / 3600.0;
        wheel->m_design.outdoorTempC = -10.0;
        wheel->m_design.maxPressureDropPa = 250.0;
        wheel->m_design.minEfficiencyPct = 0.0;
        return *wheel;
    }
    // A unit of SAMPLE 04 with a plate section at 1.0 m³/s each way, -10 °C outdoors.
    CRecupStaticoSect& AddPlate()
    {
        offer.EditUnit().m_nIdModel = 4;
        offer.EditUnit().m_dWidth = offer.EditUnit().m_dReturnWidth = 940.0;
        offer.EditUnit().m_dHeight = offer.EditUnit().m_dReturnHeight = 760.0;
        // 3600 m³/h is the 1.0 m³/s given to the plate's design below.
        offer.EditUnit().m_nAirFlow = offer.EditUnit().m_nReturnAirFlow = 3600;
        offer.EditUnit().m_nPanelThicknessCode = 1;
        offer.EditUnit().m_nProfileSeries = 1;
        auto* plate = dynamic_cast<CRecupStaticoSect*>(offer.CreateSection(SectionType::PlateRecovery, -1));
        offer.RenumberSections(false);
        plate->LoadMachineData(4);
        plate->m_design.outdoorFlowM3s = plate->m_design.exhaustFlowM3s = 1.0;
        plate->m_design.outdoorTempC = -10.0;
        return *plate;
    }

    QList<int> Types() const
    {
        QList<int> types;
        for (int i = 0; i < offer.GetSectionCount(); ++i)
            types.append(offer.GetSection(i)->GetTypeCode());
        return types;
    }
    static QString Cell(const CGXGridWndRec& grid, int row, int col) { return grid.Grid().GetValueRowCol(row, col); }
    // Returns 0 when no row is ticked, as rows count from 1. A second tick fails the test, and the
    // last ticked row is returned.
    static int TickedRow(const CGXGridWndRec& grid)
    {
        int ticked = 0;
        for (int row = 1; row <= grid.Grid().GetRowCount(); ++row) {
            if (Cell(grid, row, 1) == u"1") {
                EXPECT_EQ(ticked, 0) << "one row ticked";
                ticked = row;
            }
        }
        return ticked;
    }

    platform::MessageCapture capture;
    TestWorkingFolder folder;
    OfferBackedUnit offer;
    // Declared after the offer because it takes a reference to it; members are built in this order
    // and destroyed in reverse.
    RecordingRowHost host{offer};
    SectionRowHost* previousHost = nullptr;
    SectionChangedHandler previousHandler;
};

