/*
 * Tests the tab view of a recovery section, which holds a selection form and a damper page,
 * against the section and the three dampers behind it. A test adds a plate or wheel section to the
 * sample offer, opens the view with OpenTabView and then acts on a grid or sends a hint, reading
 * the result from the grids, the dampers, the engine's request count or a log. The pages are made
 * from the static registry SectionViewClasses, so a test that wants a recording or absent page
 * must register it before it opens the view.
 */
#include "sections/recovery/widgets/CRecupTabView.h"

#include "app/InterfaceText.h"
#include "platform/grid/GridCore.h"
#include "sections/base/widgets/SectionViewClasses.h"
#include "sections/recovery/widgets/CRecupRotativoView.h"
#include "sections/recovery/widgets/CRecupSerrandeTab.h"
#include "sections/recovery/widgets/CRecupStaticoView.h"
#include "sections/recovery/widgets/RecoveryFormsFixture.h"
#include "support/GridChoice.h"
#include "support/ReviewImages.h"

#include <QApplication>
#include <QLineEdit>

namespace {

// The selection form's place taken by a form that writes down what the tab view asks of it.
class RecordingForm : public QWidget, public CBaseView
{
public:
    // Only a reference to the test's list is kept, so the list must be declared before the view
    // and outlive it.
    explicit RecordingForm(QStringList& log) : m_log(log) {}
    void OnInitialUpdate() override { m_log.append(QStringLiteral("form: initial update")); }
    void OnPaneViewShown(int code) override { m_log.append(QStringLiteral("form: shown %1").arg(code)); }
    void OnRefreshGrid(qint16 mode, bool highlight) override
    {
        m_log.append(QStringLiteral("form: refresh %1 %2").arg(mode).arg(highlight));
    }
    bool UpdateData(bool save) override
    {
        m_log.append(save ? QStringLiteral("form: save") : QStringLiteral("form: load"));
        return true;
    }

private:
    QStringList& m_log;
};

// The damper page, writing down when the section pane shows the view.
class RecordingDamperPage : public CRecupSerrandeTab
{
public:
    // Built on the real page so that the view can still use it as a CRecupSerrandeTab; the one
    // override replaces the real reaction to being shown instead of adding to it.
    explicit RecordingDamperPage(QStringList& log) : CRecupSerrandeTab(nullptr), m_log(log) {}
    void OnPaneViewShown(int code) override { m_log.append(QStringLiteral("dampers: shown %1").arg(code)); }

private:
    QStringList& m_log;
};

// Puts the real pages into the registry around each test, on top of the started program that the
// base fixture provides.
class RecoveryTabViewTest : public RecoveryFormsTest
{
protected:
    void SetUp() override
    {
        RecoveryFormsTest::SetUp();
        RegisterPages();
    }
    void TearDown() override
    {
        // Some tests leave factories in the registry that hold a reference to their local log.
        // Registering the real pages again replaces them before another test can call one.
        RegisterPages();
        RecoveryFormsTest::TearDown();
    }
    static void RegisterPages()
    {
        SectionViewClasses::RegisterClass<CRecupStaticoView>();
        SectionViewClasses::RegisterClass<CRecupRotativoView>();
        SectionViewClasses::RegisterClass<CRecupSerrandeTab>();
    }

    // The view as the main frame makes it for the section, shown.
    static std::unique_ptr<CRecupTabView> OpenTabView(CBaseSect& section)
    {
        // The section and its type code are set before OnInitialUpdate, in the same order as the
        // fixture's Open. Handling the pending events after show lets the layout settle before a
        // test asks for visibility or takes a picture.
        auto view = std::make_unique<CRecupTabView>(nullptr);
        view->m_pSect = &section;
        view->m_nTypeCode = section.GetTypeCode();
        view->OnInitialUpdate();
        view->resize(1300, 480);
        view->show();
        QApplication::processEvents();
        return view;
    }
    CRecuperatoreSect& Add(int typeCode)
    {
        // Both branches are cast because two different derived classes give the conditional no
        // common type. Every code other than PlateRecovery adds a wheel.
        return typeCode == SectionType::PlateRecovery ? static_cast<CRecuperatoreSect&>(AddPlate())
                                                      : static_cast<CRecuperatoreSect&>(AddWheel());
    }
    static QString Title(CRecupSerrandeTab& page, int gridNumber)
    {
        return page.Grid(gridNumber).Grid().GetValueRowCol(0, CSectionGrid::ValueColumn);
    }
    static QString Shown(CRecupSerrandeTab& page, int gridNumber, int kind)
    {
        // The text is empty when the grid has no such option, as for the rain cowl in grid 2.
        return ShownValue(page.Grid(gridNumber), kind);
    }
};

constexpr int kPlate = SectionType::PlateRecovery;
constexpr int kWheel = SectionType::RotaryRecovery;
// options of the dampers: the rain cowl of the outer dampers, the recirculation damper itself and
// its actuator
constexpr int kRainCowl = 91;
constexpr int kWithRainCowl = 242;
constexpr int kWithoutRainCowl = 243;
constexpr int kRecirculation = 121;
// A new section holds 655 for this kind, so 656 is the choice that changes it.
constexpr int kNoRecirculationDamper = 656;
constexpr int kRecirculationActuator = 158;
constexpr int kWithActuator = 407;

} // namespace

TEST_F(RecoveryTabViewTest, TheDamperPageShowsFirstWithTheTitlesOfItsKind)
{
    // Plate and wheel swap the outer titles: grid 1 is headed by text 15000 for a plate and 15020
    // for a wheel, grid 3 the other way round. The dampers behind the grids keep their order in
    // both cases.
    const struct
    {
        int typeCode;
        int formText;
        int outdoorTitle;
        int exhaustTitle;
        const char* picture;
    } kinds[] = {{kPlate, 10410, 15000, 15020, "recovery-tab-view-plate"},
                 {kWheel, 10415, 15020, 15000, "recovery-tab-view-wheel"}};
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.typeCode);
        offer.ClearSections();
        CRecuperatoreSect& section = Add(k.typeCode);
        auto view = OpenTabView(section);
        ASSERT_EQ(view->count(), 2);
        EXPECT_EQ(view->currentIndex(), int(CRecupTabView::DamperPage));
        EXPECT_TRUE(view->Dampers()->isVisible());
        EXPECT_EQ(view->tabText(CRecupTabView::SelectionPage), InterfaceText(k.formText));
        EXPECT_EQ(view->tabText(CRecupTabView::DamperPage), InterfaceText(15050));
        // The comparison above would also hold if both texts were empty; this one rules that out.
        EXPECT_NE(view->tabText(CRecupTabView::DamperPage).trimmed(), QString()) << "a text of its own";
        EXPECT_FALSE(view->tabIcon(CRecupTabView::SelectionPage).isNull());
        EXPECT_FALSE(view->tabIcon(CRecupTabView::DamperPage).isNull());
        ASSERT_NE(view->SelectionForm(), nullptr);
        EXPECT_EQ(view->SelectionForm()->m_pSect, &section);
        EXPECT_EQ(k.typeCode == kPlate, qobject_cast<CRecupStaticoView*>(view->SelectionForm()) != nullptr);

        CRecupSerrandeTab& page = *view->Dampers();
        EXPECT_EQ(Title(page, 1), InterfaceText(k.outdoorTitle));
        EXPECT_EQ(Title(page, 2), InterfaceText(15015));
        EXPECT_EQ(Title(page, 3), InterfaceText(k.exhaustTitle));
        // Addresses are compared below, so each grid must edit the section's own damper and not a
        // copy of it.
        const CSerrandeSect* dampers[] = {&section.m_outdoorDamper, &section.m_recircDamper, &section.m_exhaustDamper};
        for (int grid = 1; grid <= 3; ++grid) {
            EXPECT_EQ(page.Grid(grid).Rows().Section(), dampers[grid - 1]) << grid;
            EXPECT_TRUE(page.Grid(grid).isVisible()) << grid;
        }
        // both outer dampers list the kinds of type 27, the recirculation damper those of type 30
        EXPECT_EQ(page.Grid(1).Grid().GetRowCount(), page.Grid(3).Grid().GetRowCount());
        EXPECT_GT(page.Grid(1).Grid().GetRowCount(), page.Grid(2).Grid().GetRowCount());
        EXPECT_EQ(Shown(page, 2, kRecirculation), u"655");
        EXPECT_EQ(Shown(page, 1, kRainCowl), QString::number(kWithoutRainCowl));
        EXPECT_EQ(Shown(page, 2, kRainCowl), QString()) << "not an option of the recirculation damper";
        SaveImageForReview(view->grab().toImage(), QLatin1String(k.picture));
    }
}

TEST_F(RecoveryTabViewTest, TheRecirculationOptionSelectsAgainAndEveryChoiceDropsThePrice)
{
    const struct
    {
        int grid;
        int kind;
        int value;
        bool selects;
    } choices[] = {{2, kRecirculation, kNoRecirculationDamper, true},
                   {2, kRecirculationActuator, kWithActuator, false},
                   {1, kRainCowl, kWithRainCowl, false},
                   {3, kRainCowl, kWithRainCowl, false}};
    for (const int typeCode : {kPlate, kWheel}) {
        offer.ClearSections();
        CRecuperatoreSect& section = Add(typeCode);
        ScriptedEngine engine;
        // Gives each request a usable answer for either kind of section: the wheel finds its
        // diameter echoed, and the plate gets a length above zero, without which its form leaves a
        // pack out.
        engine.result = [](const RecSelInput& in, RecRecord& out) {
            out[RecOut::SizeEcho] = in[RecIn::WheelDiameter];
            out[RecOut::Length] = 1000.0;
            out[RecOut::Size] = 600.0;
            out[RecOut::ThermalEfficiency] = 75.0;
        };
        RecoveryEngine::ReplaceProgram(&engine);
        auto view = OpenTabView(section);
        CRecupSerrandeTab& page = *view->Dampers();
        const CSerrandeSect* dampers[] = {&section.m_outdoorDamper, &section.m_recircDamper, &section.m_exhaustDamper};
        for (const auto& c : choices) {
            SCOPED_TRACE(QStringLiteral("type %1 grid %2 kind %3").arg(typeCode).arg(c.grid).arg(c.kind).toStdString());
            // Set anew for each choice, since the choice before has already cleared it and a price
            // still at zero would let the check pass for nothing.
            offer.EditFigures().m_curUnitPrice = Currency(9800, 0);
            const int requests = engine.requests;
            ASSERT_TRUE(ChooseInGrid(page.Grid(c.grid), c.kind, c.value));
            EXPECT_EQ(dampers[c.grid - 1]->GetAccessoryValue(c.kind), c.value);
            EXPECT_EQ(offer.Figures().m_curUnitPrice, Currency());
            EXPECT_EQ(engine.requests > requests, c.selects);
        }
        // The engine ends with this pass, so the program gets its own library back before the next
        // one.
        RecoveryEngine::ReplaceProgram(nullptr);
    }
}

TEST_F(RecoveryTabViewTest, AfterALoadTheFirstWriteLeavesTheDampersAsLoaded)
{
    CRecuperatoreSect& section = AddPlate();
    auto view = OpenTabView(section);
    CRecupSerrandeTab& page = *view->Dampers();
    CSerrandeSect& damper = section.m_outdoorDamper;

    // a recompute shows what the damper holds
    damper.ApplyAccessoryValue(kRainCowl, kWithRainCowl, false);
    page.OnUpdate(nullptr, HintRecompute, nullptr);
    EXPECT_EQ(Shown(page, 1, kRainCowl), QString::number(kWithRainCowl));

    // the unit loaded: the grid shows the stored choice; the write that follows the load leaves
    // the damper alone, the next one applies the grid's rows to it again
    damper.ApplyAccessoryValue(kRainCowl, kWithoutRainCowl, false);
    page.OnUpdate(nullptr, HintSectionsLoaded, nullptr);
    EXPECT_EQ(Shown(page, 1, kRainCowl), QString::number(kWithoutRainCowl));
    // The damper now holds 242 while the grid still shows 243. The two differ on purpose: after
    // each write the damper's value tells whether the grid's rows were applied, 242 for no and 243
    // for yes.
    damper.ApplyAccessoryValue(kRainCowl, kWithRainCowl, false);
    page.OnUpdate(nullptr, HintWriteControls, nullptr);
    EXPECT_EQ(damper.GetAccessoryValue(kRainCowl), kWithRainCowl);
    page.OnUpdate(nullptr, HintWriteControls, nullptr);
    EXPECT_EQ(damper.GetAccessoryValue(kRainCowl), kWithoutRainCowl);
}

TEST_F(RecoveryTabViewTest, TheSelectionFormHearsTheViewsMessages)
{
    CRecuperatoreSect& section = AddWheel();
    QStringList log;
    // Registering under the real page's class name puts the recorder in its place when the view
    // asks for that class.
    SectionViewClasses::Register(QString::fromLatin1(CRecupRotativoView::kClassName),
                                 [&log](CZEFDoc*) { return new RecordingForm(log); });
    SectionViewClasses::Register(QString::fromLatin1(CRecupSerrandeTab::kClassName),
                                 [&log](CZEFDoc*) { return new RecordingDamperPage(log); });
    auto view = OpenTabView(section);
    ASSERT_EQ(view->count(), 2);
    EXPECT_EQ(log, QStringList{QStringLiteral("form: initial update")});

    log.clear();
    view->OnPaneViewShown(4);
    view->OnRefreshGrid(1, false);
    view->UpdateData(true);
    view->UpdateData(false);
    // The form hears of being shown before the dampers do. The arguments of OnRefreshGrid are not
    // handed on: the call with mode 1 and no highlighting arrives as mode 0 with highlighting.
    EXPECT_EQ(log, (QStringList{QStringLiteral("form: shown 4"), QStringLiteral("dampers: shown 4"),
                                QStringLiteral("form: refresh 0 1"), QStringLiteral("form: save"),
                                QStringLiteral("form: load")}));
}

TEST_F(RecoveryTabViewTest, ThePlatesReadinessCheckRefreshesTheFormHighlighted)
{
    CRecupStaticoSect& plate = AddPlate();
    QStringList log;
    SectionViewClasses::Register(QString::fromLatin1(CRecupStaticoView::kClassName),
                                 [&log](CZEFDoc*) { return new RecordingForm(log); });
    auto view = OpenTabView(plate);
    log.clear();
    plate.PrepareSelection();
    plate.CheckReady();
    EXPECT_EQ(log, (QStringList{QStringLiteral("form: refresh 0 1"), QStringLiteral("form: refresh 0 1")}));

    // the view gone, the plate asks nobody
    view.reset();
    log.clear();
    plate.CheckReady();
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(RecoveryTabViewTest, APageThatCannotBeMadeSaysSoOnceAndTheSectionKeepsItsDampers)
{
    // Without the selection form the view has no tabs at all; without the damper page the form
    // stays as the single tab. Dampers() is null in both cases, though only the second lacks the
    // damper class.
    const struct
    {
        const char* missingClass;
        int tabs;
    } cases[] = {{CRecupStaticoView::kClassName, 0}, {CRecupSerrandeTab::kClassName, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.missingClass);
        // Undoes the gap left by the pass before, so that one class at a time is missing.
        RegisterPages();
        SectionViewClasses::Register(QString::fromLatin1(c.missingClass), {});
        offer.ClearSections();
        CRecupStaticoSect& plate = AddPlate();
        capture.clear();
        auto view = OpenTabView(plate);
        EXPECT_EQ(capture.texts(), QStringList{QStringLiteral("Unable to create tabview")});
        EXPECT_EQ(view->count(), c.tabs);
        EXPECT_EQ(view->Dampers(), nullptr);
        // the dampers are the section's own: they keep their catalogue choices and are sized
        EXPECT_EQ(plate.m_recircDamper.GetAccessoryValue(kRecirculation), 655);
        plate.UpdateDamperSizes(0);
        EXPECT_GT(plate.m_outdoorDamper.m_casing.dampers[0].sizeA, 0.0);
    }
}
