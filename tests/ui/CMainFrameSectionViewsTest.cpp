#include "ui/UnitFrameFixture.h"

#include "app/AppGlobals.h"
#include "app/CHintObj.h"
#include "app/CZEFApp.h"
#include "offer/CZEFDoc.h"
#include "platform/values/NumberHelpers.h"
#include "offer/COffer.h"
#include "platform/messages/MessageBox.h"
#include "platform/settings/Profile.h"
#include "sections/base/AccessoryKindRow.h"
#include "sections/base/CBaseSect.h"
#include "sections/base/SectionTypeCodes.h"
#include "sections/base/widgets/CBaseGrid.h"
#include "sections/base/widgets/CBaseView.h"
#include "sections/base/widgets/CEmptyView.h"
#include "sections/base/widgets/CPlenumView.h"
#include "sections/base/widgets/SectionViewClasses.h"
#include "sections/fans/widgets/CVentilView.h"
#include "sections/recovery/widgets/CRecupRotativoView.h"
#include "sections/recovery/widgets/CRecupSerrandeTab.h"
#include "sections/recovery/widgets/CRecupStaticoView.h"
#include "sections/recovery/widgets/CRecupTabView.h"
#include "support/TestArtefacts.h"
#include "support/TestDatabases.h"
#include "support/TestWorkingFolder.h"
#include "ui/CMyDialogBar.h"
#include "ui/CWorkspaceBar.h"
#include "ui/CZEFView.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>

namespace {

// A section form view that writes down what the windows around it ask of it.
class RecordingView : public QWidget, public CBaseView, public DocumentView
{
public:
    explicit RecordingView(QStringList& log) : m_log(log) {}

    void OnInitialUpdate() override { Note(QStringLiteral("initial update")); }
    void OnPaneViewHidden(int code) override { Note(QStringLiteral("hidden %1").arg(code)); }
    void OnPaneViewShown(int code) override { Note(QStringLiteral("shown %1").arg(code)); }
    bool UpdateData(bool save) override
    {
        Note(save ? QStringLiteral("save") : QStringLiteral("load"));
        return true;
    }
    void OnUpdate(DocumentView*, int hint, const UpdateHint*) override { Note(QStringLiteral("hint %1").arg(hint)); }

private:
    void Note(const QString& what) { m_log.append(QStringLiteral("%1 %2: %3").arg(m_nTypeCode).arg(m_pSect ? "with" : "without", what)); }

    QStringList& m_log;
};

// The hints the document sends, with the value of a recompute hint.
class HintRecorder : public DocumentView
{
public:
    void OnUpdate(DocumentView*, int hint, const UpdateHint* object) override
    {
        const auto* value = dynamic_cast<const CHintObj*>(object);
        hints.append(value ? QStringLiteral("%1(%2)").arg(hint).arg(value->m_nValue) : QString::number(hint));
    }

    QStringList hints;
};

// The view classes these tests give views of their own: the fan, the plenums and the grid view
// that stands in for the kinds without a view.
const QStringList kRecordedClasses{QStringLiteral("CVentilView"), QStringLiteral("CPlenumView")};

// The main window on the sample databases, with the fan and plenum views recording.
class SectionViewsTest : public UnitFrameTest
{
protected:
    void SetUp() override
    {
        UnitFrameTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        frame->show();
        for (const QString& name : kRecordedClasses)
            SectionViewClasses::Register(name, [this](CZEFDoc*) { return new RecordingView(log); });
    }
    void TearDown() override
    {
        for (const QString& name : kRecordedClasses + QStringList{QStringLiteral("CBaseGrid")})
            SectionViewClasses::Register(name, {});
        UnitFrameTest::TearDown();
    }

    CWorkspaceBar& Pane() const { return *frame->GetSectionFormPane(); }

    // a section of the type code at the end of the unit, with its view
    bool Add(int code)
    {
        CBaseSect* section = Offer().CreateSection(code, -1);
        return section && frame->CreateSectionView(code, section, -1);
    }
    void AddAll(const QList<int>& codes)
    {
        for (const int code : codes)
            ASSERT_TRUE(Add(code)) << code;
    }

    // every view edits the section at its own index, and that section knows it
    void ExpectViewsInStepWithSections() const
    {
        const QList<QWidget*>& views = frame->GetSectionViews();
        ASSERT_EQ(views.size(), Offer().GetSectionCount());
        for (int i = 0; i < views.size(); ++i) {
            auto* view = dynamic_cast<CBaseView*>(views[i]);
            ASSERT_NE(view, nullptr) << i;
            EXPECT_EQ(view->m_pSect, Offer().GetSection(i)) << i;
            EXPECT_EQ(Offer().GetSection(i)->m_pView, view) << i;
        }
    }

    static void DeleteLaterViews() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    QStringList log;
};

} // namespace

TEST_F(SectionViewsTest, TheFrameMakesTheBuiltGridViewsForFiltersAndPlenums)
{
    CMainFrame::RegisterSectionViewClasses();
    ASSERT_TRUE(Add(10));
    ASSERT_TRUE(Add(16));
    EXPECT_NE(dynamic_cast<CBaseGrid*>(frame->GetSectionViews()[0]), nullptr);
    EXPECT_NE(dynamic_cast<CPlenumView*>(frame->GetSectionViews()[1]), nullptr);
}

TEST_F(SectionViewsTest, TheFrameMakesTheFansOwnForm)
{
    CMainFrame::RegisterSectionViewClasses();
    ASSERT_TRUE(Add(21));
    auto* form = dynamic_cast<CVentilView*>(frame->GetSectionViews()[0]);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->m_pSect, Offer().GetSection(0));
    EXPECT_NE(form->Selection(), nullptr) << "initial update with its section";
}

TEST_F(SectionViewsTest, EverySectionTheFactoryMakesGetsAViewOfItsClassOrAStandIn)
{
    // the classes by type code; the kinds whose views are not built yet show the grid view
    const struct
    {
        int code;
        const char* viewClass;
    } classes[] = {{1, "CBatteriaEvapView"}, {3, "CBatteriaTabView"}, {5, "CBatteriaElettricaView"},
                   {6, "CCameraMiscelaView"}, {10, "CFiltriView"}, {15, "CMultizonaTabView"},
                   {16, "CPlenumView"}, {24, "CPlenumView"}, {19, "CUmidificatoriView"}, {21, "CVentilView"},
                   {22, "CRecupTabView"}, {23, "CRecupTabView"}, {25, "CBaseGrid"},
                   {29, "CBatteriaRecuperoView"}, {32, "CBaseGrid"}, {27, ""}, {31, ""}};
    for (const auto& c : classes)
        EXPECT_EQ(CMainFrame::SectionViewClass(c.code), QLatin1String(c.viewClass)) << c.code;

    QList<int> codes;
    for (int code = 1; code <= 32; ++code) {
        if (COffer::CanRecreateSection(code))
            codes.append(code);
    }
    ASSERT_EQ(codes.size(), 28);
    // the heat recovery kinds with their tab view and its pages
    SectionViewClasses::RegisterClass<CRecupTabView>();
    SectionViewClasses::RegisterClass<CRecupStaticoView>();
    SectionViewClasses::RegisterClass<CRecupRotativoView>();
    SectionViewClasses::RegisterClass<CRecupSerrandeTab>();
    const auto isRecovery = [](int code) { return code == 22 || code == 23; };
    for (const bool gridRegistered : {false, true}) {
        if (gridRegistered) {
            frame->OnRemoveSectionViews();
            Offer().ClearSections();
            SectionViewClasses::Register(QStringLiteral("CBaseGrid"), [this](CZEFDoc*) {
                auto* grid = new RecordingView(log);
                grid->setObjectName(QStringLiteral("stand-in grid"));
                return grid;
            });
        }
        log.clear();
        AddAll(codes);
        ExpectViewsInStepWithSections();
        for (int i = 0; i < codes.size(); ++i) {
            QWidget* view = frame->GetSectionViews()[i];
            const int code = codes[i];
            const bool ownView = code == 16 || code == 21 || code == 24;
            EXPECT_EQ(dynamic_cast<CBaseView*>(view)->m_nTypeCode, code);
            EXPECT_EQ(view->parentWidget(), Pane().ClientArea()) << code;
            EXPECT_FALSE(view->isVisible()) << "shown only when chosen";
            if (isRecovery(code))
                EXPECT_NE(qobject_cast<CRecupTabView*>(view), nullptr) << code;
            else if (ownView || gridRegistered)
                EXPECT_NE(dynamic_cast<RecordingView*>(view), nullptr) << code;
            else
                EXPECT_NE(qobject_cast<CEmptyView*>(view), nullptr) << code;
        }
        // the views made by the recording classes ran their initial update with their section
        EXPECT_EQ(log.count(QStringLiteral("21 with: initial update")), 1);
        EXPECT_EQ(log.filter(QStringLiteral("initial update")).size(), gridRegistered ? codes.size() - 2 : 3);
    }
}

TEST_F(SectionViewsTest, ShowingAViewByIndexFallsBackOnTheDefaultView)
{
    AddAll({10, 21, 24});
    QWidget* fanView = frame->GetSectionViews()[1];
    QWidget* plenumView = frame->GetSectionViews()[2];
    CEmptyView* emptyView = Pane().GetEmptyView();
    ASSERT_EQ(Pane().GetShownView(), emptyView);
    EXPECT_EQ(Pane().windowTitle(), QStringLiteral("KIRPOLANDA OY"));

    log.clear();
    frame->OnShowSectionView(1);
    EXPECT_EQ(Pane().GetShownView(), fanView);
    EXPECT_TRUE(fanView->isVisible());
    EXPECT_FALSE(emptyView->isVisible());
    EXPECT_EQ(log, (QStringList{"21 with: shown 1", "21 with: load"}));
    EXPECT_EQ(frame->GetActiveView(), fanView);
    // the view fills the pane, inside a frame of one pixel
    EXPECT_EQ(fanView->geometry(), Pane().ClientArea()->rect().adjusted(1, 1, -1, -1));
    Pane().resize(Pane().width() + 40, Pane().height() + 30);
    QApplication::processEvents();
    EXPECT_EQ(fanView->geometry(), Pane().ClientArea()->rect().adjusted(1, 1, -1, -1));
    // the view writes the caption: the section's name, length and weight
    QLabel expected;
    CBaseView::FormatCaption(expected, Offer().GetSection(1));
    EXPECT_EQ(Pane().windowTitle(), expected.text());
    EXPECT_NE(Pane().windowTitle(), QStringLiteral("KIRPOLANDA OY"));

    log.clear();
    frame->OnShowSectionView(2);
    EXPECT_EQ(log, (QStringList{"21 with: hidden 2", "24 with: shown 2", "24 with: load"}));
    EXPECT_FALSE(fanView->isVisible());
    EXPECT_TRUE(plenumView->isVisible());

    // 1000, -1 and past the end: the default view
    for (const int index : {1000, -1, 3}) {
        frame->OnShowSectionView(2);
        log.clear();
        frame->OnShowSectionView(index);
        EXPECT_EQ(Pane().GetShownView(), emptyView) << index;
        EXPECT_EQ(Pane().windowTitle(), QStringLiteral("KIRPOLANDA OY")) << index;
        EXPECT_EQ(log, QStringList{QStringLiteral("24 with: hidden %1").arg(index)});
        EXPECT_EQ(frame->GetActiveView(), emptyView);
    }
    // the default view once more: nothing but the active view
    frame->OnShowSectionView(1);
    frame->OnShowSectionView(1000);
    log.clear();
    frame->OnShowSectionView(1000);
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(frame->GetActiveView(), emptyView);

    // 1002 shows the production data view, also in a unit without sections
    frame->OnRemoveSectionViews();
    Offer().ClearSections();
    QWidget production;
    frame->SetProductionDataView(&production);
    frame->OnShowSectionView(1002);
    EXPECT_EQ(Pane().GetShownView(), &production);
    EXPECT_EQ(production.parentWidget(), nullptr) << "the pane does not take it";
}

TEST_F(SectionViewsTest, DeletingAFanTakesItsCompanionAlong)
{
    const struct
    {
        QList<int> unit;
        int deleted;
        QList<int> left;
    } cases[] = {
        {{10, 21, 24, 26}, 1, {10, 26}},         // the companion right after the fan
        {{21, 25, 24, 10}, 0, {25, 10}},         // behind a junction, which stays
        {{21, 10, 24}, 0, {10, 24}},             // something else between: the companion stays
        {{21, 25, 25, 24}, 0, {25, 25, 24}},     // behind two junctions: stays
        {{10, 24, 21}, 1, {10, 21}},             // the companion alone
        {{26, 21}, 1, {26}},                     // a fan at the end
        {{10, 22, 26}, 1, {10, 26}},             // any other section alone
    };
    for (const auto& c : cases) {
        frame->OnRemoveSectionViews();
        Offer().ClearSections();
        AddAll(c.unit);
        frame->OnShowSectionView(c.deleted);
        EXPECT_EQ(frame->OnDeleteSection(c.deleted), 1);
        EXPECT_EQ(Types(), c.left) << c.deleted;
        ExpectViewsInStepWithSections();
        EXPECT_EQ(Pane().GetShownView(), Pane().GetEmptyView());
    }
    // no section there: nothing happens
    const QList<int> before = Types();
    for (const int index : {int(before.size()), 99, -1})
        EXPECT_EQ(frame->OnDeleteSection(index), 0) << index;
    EXPECT_EQ(Types(), before);
}

TEST_F(SectionViewsTest, DeletingTheOnlyFanAndCompanionResetsTheUnitDrawing)
{
    AddAll({21, 24});
    CZEFView& drawing = *frame->GetMainView();
    drawing.SetDrawingBand(85, 90);
    frame->OnShowSectionView(1);
    QPointer<QWidget> fanView = frame->GetSectionViews()[0];

    EXPECT_EQ(frame->OnDeleteSection(0), 1);
    EXPECT_EQ(Offer().GetSectionCount(), 0);
    EXPECT_TRUE(frame->GetSectionViews().isEmpty());
    EXPECT_EQ(drawing.GetDrawingState().bandHeight, 100);
    EXPECT_EQ(drawing.GetDrawingState().bandTop, 0);
    EXPECT_EQ(Pane().GetShownView(), Pane().GetEmptyView());
    DeleteLaterViews();
    EXPECT_TRUE(fanView.isNull());
}

TEST_F(SectionViewsTest, RemovingEveryViewLeavesTheSections)
{
    AddAll({21, 24, 16});
    frame->OnShowSectionView(0);
    QList<QPointer<QWidget>> views;
    for (QWidget* view : frame->GetSectionViews())
        views.append(view);

    frame->OnRemoveSectionViews();
    EXPECT_TRUE(frame->GetSectionViews().isEmpty());
    EXPECT_EQ(Pane().GetShownView(), Pane().GetEmptyView());
    EXPECT_EQ(Offer().GetSectionCount(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Offer().GetSection(i)->m_pView, nullptr) << i;
    // the views no longer follow the document
    log.clear();
    document.UpdateAllViews(nullptr, HintUnitRecomputed);
    EXPECT_TRUE(log.isEmpty()) << log.join(u'\n').toStdString();
    DeleteLaterViews();
    for (const QPointer<QWidget>& view : views)
        EXPECT_TRUE(view.isNull());
}

TEST_F(SectionViewsTest, DeletingTheSplitSectionClearsTheSplit)
{
    AddAll({10, 22, 26});
    ASSERT_EQ(Offer().Unit().m_nSplitIndex, 1);
    EXPECT_EQ(frame->OnDeleteSection(1), 1);
    EXPECT_EQ(Offer().Unit().m_nSplitIndex, -1);
    EXPECT_EQ(Offer().GetSection(1)->GetPosition(), 2) << "renumbered";
}

TEST_F(SectionViewsTest, AViewThatCannotBeMadeLeavesItsPlaceEmpty)
{
    AddAll({10, 26});
    // the fan's view cannot be made; a plenum's window is no section view
    SectionViewClasses::Register(QStringLiteral("CVentilView"), [](CZEFDoc*) { return nullptr; });
    SectionViewClasses::Register(QStringLiteral("CPlenumView"), [](CZEFDoc*) { return new QWidget; });
    platform::MessageCapture capture;
    EXPECT_FALSE(Add(21));
    EXPECT_FALSE(Add(24));
    EXPECT_EQ(capture.texts(), (QStringList{"Unable to create window", "Unable to create view"}));
    EXPECT_FALSE(frame->CreateSectionView(27, nullptr, 1)) << "a code without a view class";
    EXPECT_EQ(capture.texts().size(), 2) << "without a message";
    Offer().CreateSection(25, 1);  // the section the place above stands for
    ASSERT_TRUE(Add(26));

    // the places stay in step with the sections: 10, 25 (none), 26, 21 (none), 24 (none), 26
    const QList<QWidget*>& views = frame->GetSectionViews();
    ASSERT_EQ(views.size(), 6);
    EXPECT_EQ(views[1], nullptr);
    EXPECT_EQ(views[3], nullptr);
    EXPECT_EQ(views[4], nullptr);
    EXPECT_EQ(dynamic_cast<CBaseView*>(views[5])->m_pSect, Offer().GetSection(5));

    frame->OnShowSectionView(2);
    frame->OnShowSectionView(3);
    EXPECT_EQ(Pane().GetShownView(), Pane().GetEmptyView()) << "a section without a view shows the default view";

    // deleting the fan without a view takes its empty place, and its companion with its place
    EXPECT_EQ(frame->OnDeleteSection(3), 1);
    EXPECT_EQ(Types(), (QList<int>{10, 25, 26, 26}));
    ASSERT_EQ(frame->GetSectionViews().size(), 4);
    EXPECT_EQ(dynamic_cast<CBaseView*>(frame->GetSectionViews()[3])->m_pSect, Offer().GetSection(3));
    EXPECT_EQ(frame->OnDeleteSection(1), 1);
    ExpectViewsInStepWithSections();
}

TEST_F(SectionViewsTest, NoViewOutlivesItsSection)
{
    AddAll({21, 24, 10});
    frame->OnShowSectionView(0);
    QList<QPointer<QWidget>> views;
    for (QWidget* view : frame->GetSectionViews())
        views.append(view);

    // the new-unit page resets the unit this way
    log.clear();
    Offer().SetDefaults(false);
    EXPECT_EQ(Offer().GetSectionCount(), 0);
    EXPECT_TRUE(frame->GetSectionViews().isEmpty());
    EXPECT_EQ(Pane().GetShownView(), Pane().GetEmptyView());
    EXPECT_EQ(log, QStringList{"21 with: hidden 1000"}) << "hidden while its section was still there";
    DeleteLaterViews();
    for (const QPointer<QWidget>& view : views)
        EXPECT_TRUE(view.isNull());

    // a load rebuilds a view for each section through the same views
    Offer().CreateSection(21, -1);
    ASSERT_TRUE(frame->AddSectionView(*Offer().GetSection(0)));
    ExpectViewsInStepWithSections();
}

TEST_F(SectionViewsTest, TheRecomputeSendsItsHintsInOrderAndRewritesTheUnitBar)
{
    HintRecorder recorder;
    document.AddView(&recorder);
    COffer& offer = Offer();
    AddAll({10, 21, 24});
    CMyDialogBar& bar = *frame->GetUnitBar();

    // without a model: no recompute hint, the length of a unit without a model
    frame->RecomputeUnit();
    EXPECT_EQ(recorder.hints, (QStringList{"3", "12"}));

    offer.EditUnit().m_nIdModel = 4;
    const struct
    {
        bool allowed;
        bool onChange;
        QStringList hints;
    } cases[] = {
        {true, true, {"3", "4(1)", "12"}},
        {true, false, {"3", "12"}},
        {false, true, {}},
    };
    for (const auto& c : cases) {
        frame->SetRecomputeAllowed(c.allowed);
        frame->SetRecomputeOnChange(c.onChange);
        bar.SetText(CMyDialogBar::Dimensions, QString());
        offer.EditFigures().m_dUnitLength = -1.0;
        recorder.hints.clear();
        frame->RecomputeUnit();
        EXPECT_EQ(recorder.hints, c.hints) << c.allowed << c.onChange;
        if (!c.allowed) {
            EXPECT_EQ(offer.Figures().m_dUnitLength, -1.0);
            EXPECT_EQ(bar.Text(CMyDialogBar::Dimensions), QString());
            continue;
        }
        // the length is computed again and the bar rewritten: sections without their catalogue
        // data count as long as their kinds
        EXPECT_GT(offer.Figures().m_dUnitLength, 0.0);
        EXPECT_TRUE(bar.Text(CMyDialogBar::Dimensions).startsWith(QStringLiteral("L%1x").arg(FormatNumber(offer.Figures().m_dUnitLength, 1))))
            << bar.Text(CMyDialogBar::Dimensions).toStdString();
    }

    // a value changed in a real-time grid recomputes only when the unit follows changes
    frame->SetRecomputeAllowed(true);
    for (const bool onChange : {false, true}) {
        frame->SetRecomputeOnChange(onChange);
        recorder.hints.clear();
        frame->OnGridValueChanged();
        EXPECT_EQ(recorder.hints.size(), onChange ? 3 : 0) << onChange;
    }
    // the section views write their controls first and recompute with the others
    log.clear();
    frame->OnRecomputeUnit();
    EXPECT_EQ(log.filter(QStringLiteral("21 ")), (QStringList{"21 with: hint 3", "21 with: hint 4", "21 with: hint 12"}));
    document.RemoveView(&recorder);
}

// A fan not yet selected has no length of its own: the unit counts it as long as its kind, as the
// print does, instead of leaving the length out or reading as its two end profiles alone (L100).
TEST_F(SectionViewsTest, AFanBeforeItsSelectionCountsAsLongAsItsKind)
{
    COffer& offer = Offer();
    AddAll({26});
    offer.EditUnit().m_nIdModel = 4;
    // an inspection section with its catalogue data: its length is known
    offer.GetSection(0)->m_state.loaded = true;
    offer.GetSection(0)->m_catalogue.lengthMm = 600;
    ASSERT_GT(offer.GetSection(0)->GetLength(), 0.0);
    offer.ComputeUnitLength();
    frame->UpdateUnitBar();
    CMyDialogBar& bar = *frame->GetUnitBar();
    EXPECT_TRUE(bar.Text(CMyDialogBar::Dimensions).startsWith(QStringLiteral("L%1x").arg(FormatNumber(offer.Figures().m_dUnitLength, 1))))
        << bar.Text(CMyDialogBar::Dimensions).toStdString();

    AddAll({21});
    CBaseSect& fan = *offer.GetSection(1);
    ASSERT_LT(fan.GetLength(), 0.0) << "a fan before its selection";
    ASSERT_GT(fan.GetKindLength(), 0.0);
    frame->RecomputeUnit();
    const double unitLength = offer.GetSection(0)->GetLength() + fan.GetKindLength() + 2 * offer.GetProfileSize();
    EXPECT_EQ(offer.Figures().m_dUnitLength, unitLength);
    const QString dimensions = bar.Text(CMyDialogBar::Dimensions);
    EXPECT_TRUE(dimensions.startsWith(QStringLiteral("L%1x").arg(FormatNumber(unitLength, 1)))) << dimensions.toStdString();
}

TEST_F(SectionViewsTest, ARebuiltUnitIsRecomputedWithoutReselectingItsFans)
{
    HintRecorder recorder;
    document.AddView(&recorder);
    Offer().EditUnit().m_nIdModel = 4;
    AddAll({21, 24});

    bool fanSwitchDuringRecompute = true;
    struct SwitchWatch : DocumentView
    {
        bool* seen;
        void OnUpdate(DocumentView*, int hint, const UpdateHint*) override
        {
            if (hint == HintRecompute)
                *seen = g_bAggiornaVentilatori;
        }
    } watch;
    watch.seen = &fanSwitchDuringRecompute;
    document.AddView(&watch);
    g_bAggiornaVentilatori = true;
    frame->UnitRebuilt();
    EXPECT_EQ(recorder.hints, (QStringList{"5", "3", "4(1)", "12", "1091"}));
    EXPECT_FALSE(fanSwitchDuringRecompute);
    EXPECT_TRUE(g_bAggiornaVentilatori);
    document.RemoveView(&watch);
    document.RemoveView(&recorder);
}

TEST_F(SectionViewsTest, TheCaptionOfAShownSectionIsInTheInterfaceLanguage)
{
    const struct
    {
        const char* language;
        const char* lengthWord;
    } languages[] = {{"English", "Length"}, {"Italiano", "Lunghezza"}};
    for (const auto& l : languages) {
        const QString language = QString::fromLatin1(l.language);
        if (language != QLatin1String("English")) {
            frame.reset();
            theApp.ExitInstance();
            platform::profile().writeText(QStringLiteral("Options"), QStringLiteral("Language"), language);
            ASSERT_TRUE(theApp.InitInstance());
            frame = std::make_unique<CMainFrame>(document);
            frame->show();
        }
        Offer().ClearSections();
        Offer().EditUnit().m_nIdModel = 4;
        AddAll({10, 21, 24});
        // the filter with its catalogue length, as its form loads it
        Offer().GetSection(0)->LoadAccessoryCatalogue(theApp.m_pRsAccessories);
        Offer().GetSection(0)->m_state.loaded = true;
        frame->RecomputeUnit();
        frame->OnShowSectionView(0);
        ASSERT_GT(Offer().GetSection(0)->GetLength(), 0.0);
        EXPECT_TRUE(Pane().windowTitle().contains(QStringLiteral(" %1 ").arg(QLatin1String(l.lengthWord))))
            << Pane().windowTitle().toStdString();
        // for people to look at: the window with the filter's place in the pane
        frame->resize(1100, 700);
        QApplication::processEvents();
        EXPECT_TRUE(frame->grab().save(TestArtefactPath(QStringLiteral("section-pane-%1.png").arg(language))));
    }
}

// The part of a widget's rect that its ancestors up to `top` leave to be seen, in the widget's
// own coordinates.
QRect SeenPart(const QWidget& widget, const QWidget& top)
{
    QRect seen = widget.rect();
    QPoint offset;
    for (const QWidget* w = &widget; w && w != &top; w = w->parentWidget()) {
        offset += w->pos();
        const QWidget* parent = w->parentWidget();
        if (parent)
            seen &= parent->rect().translated(-offset);
    }
    return seen;
}

// A form larger than the section pane at the window's usual size scrolls within it: every button
// of the page shown can be brought into view, without dragging the pane's edge.
TEST_F(SectionViewsTest, EveryButtonOfALargeFormCanBeReachedInThePane)
{
    CMainFrame::RegisterSectionViewClasses();
    const struct
    {
        const char* what;
        int code;
    } cases[] = {
        {"the heat wheel's selection", SectionType::RotaryRecovery},
        {"the chilled-water coil", SectionType::CoolingWaterCoil},
    };
    frame->resize(1600, 1000);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        frame->OnRemoveSectionViews();
        Offer().ClearSections();
        ASSERT_TRUE(Add(c.code));
        QWidget* view = frame->GetSectionViews().value(0);
        ASSERT_NE(view, nullptr);
        if (auto* tabs = qobject_cast<CRecupTabView*>(view))
            tabs->setCurrentIndex(CRecupTabView::SelectionPage);
        frame->OnShowSectionView(0);
        QApplication::processEvents();
        QWidget& pane = *Pane().widget();
        ASSERT_LT(pane.height(), view->minimumSizeHint().height()) << "a pane smaller than the form";
        auto* scroller = qobject_cast<QScrollArea*>(&pane);
        int buttons = 0;
        for (QPushButton* button : view->findChildren<QPushButton*>()) {
            if (!button->isVisibleTo(view))
                continue;
            ++buttons;
            if (scroller)
                scroller->ensureWidgetVisible(button, 0, 0);
            EXPECT_EQ(SeenPart(*button, pane), button->rect()) << qPrintable(button->text());
        }
        EXPECT_GT(buttons, 0);
    }
}
