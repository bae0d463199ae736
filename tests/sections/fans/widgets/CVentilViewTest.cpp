/*
 * Drives the fan section's form as a user and as the document would, and checks the form, the
 * section's data and the candidate grid against each other. FanViewTest starts the application on
 * test databases and builds an offer with one fan section, but leaves the form to Open, so that a
 * test can set up the section first. Typing, picks and ticks go in through the widgets and grid
 * handlers, hints through OnUpdate or the document, and results are read back through the shared
 * fan pointer. FanViewEngines repeats the save and reopen test on two database engines.
 */
#include "sections/fans/widgets/CVentilView.h"

#include "app/AppGlobals.h"
#include "app/CVentHint.h"
#include "app/CZEFApp.h"
#include "app/DocumentHint.h"
#include "app/CLanguage.h"
#include "app/InterfaceText.h"
#include "controls/CDAOCombo.h"
#include "offer/COffer.h"
#include "offer/CZEFDoc.h"
#include "offer/OfferNumberPrompt.h"
#include "platform/grid/GridCore.h"
#include "platform/grid/GridStyle.h"
#include "platform/messages/MessageBox.h"
#include "platform/settings/Profile.h"
#include "platform/values/LocaleNumbers.h"
#include "platform/values/NumberHelpers.h"
#include "sections/base/SectionChangedNotifier.h"
#include "sections/base/SectionTypeCodes.h"
#include "sections/fans/CVentMandata.h"
#include "sections/fans/FanCandidateRows.h"
#include "support/CutGridCells.h"
#include "support/GridChoice.h"
#include "support/ReviewImages.h"
#include "support/TestDatabases.h"
#include "support/TestWorkingFolder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>

#include <memory>

namespace {

using V = CVentilView;
using Column = FanCandidateRows::Column;

constexpr int kComefriAc = CVentMandata::kComefriFan;
constexpr int kEcBlue = CVentMandata::kEcMotor;
constexpr int kEfficiency = CVentMandata::kEfficiencyKind;
// The values the kEfficiency accessory row stores for the three motor classes; they are item
// codes, so their distances mean nothing.
constexpr int kIE1 = 154;
constexpr int kIE2 = 172;
constexpr int kIE3 = 733;
// the sample unit model with a fan opening and fans up to 1000 mm
constexpr int kSampleModel = 3;

// The hints the views of the document heard.
class HintLog : public DocumentView
{
public:
    // Just the hint number is kept, in order of arrival, and sender and details are dropped.
    // Hints() counts over the whole list, so a test that wants the count of one action clears the
    // list before it.
    void OnUpdate(DocumentView*, int hint, const UpdateHint*) override { hints.append(hint); }
    QList<int> hints;
};

// Answers the offer number question without a dialog, so that SaveOffer can run to its end in a
// test. Returning true stands for the user's consent.
class AcceptingPrompt : public OfferNumberPrompt
{
public:
    bool AskOfferNumber(QString& number) override
    {
        number = QStringLiteral("101");
        return true;
    }
};

// A fan section of a one-part sample unit in an offer of its own document, with its form.
class FanViewTest : public testing::Test
{
protected:
    // The engine is fixed here because the working folder is built with the fixture, before SetUp
    // starts the application on it. Plain tests run on SQLite; FanViewEngines passes its parameter
    // instead.
    explicit FanViewTest(DbEngine engine = DbEngine::SQLite) : folder(engine) {}

    void SetUp() override
    {
        ZEF_REQUIRE_DATABASES(folder);
        ASSERT_TRUE(theApp.InitInstance()) << qPrintable(capture.texts().join(u'\n'));
        // The handler is one for the whole program and this lambda holds the fixture, so the
        // previous handler is kept and TearDown must put it back before the fixture is gone.
        previousHandler = SetSectionChangedHandler([this] { ++sectionChanges; });
        document.OnNewDocument();
        offer = document.GetOffer();
        offer->EditUnit().m_nIdModel = kSampleModel;
        offer->LoadMachinePanelLimits();
        offer->EditUnit().m_dWidth = 1400.0;
        offer->EditUnit().m_dHeight = 1200.0;
        offer->EditUnit().m_nInnerWidth = 1300;
        offer->EditUnit().m_nInnerHeight = 1100;
        offer->EditUnit().m_nAirFlow = 8000;
        // The section belongs to the offer and fan is a plain pointer to it. Tests that clear the
        // sections or load another document must set fan anew before they use it.
        fan = dynamic_cast<CVentMandata*>(offer->CreateSection(SectionType::Fan, -1));
        ASSERT_NE(fan, nullptr);
        offer->RenumberSections(false);
        fan->LoadAccessoryCatalogue(theApp.m_pRsAccessories);
        fan->LoadMachineData(kSampleModel);
        document.AddView(&log);
        // A global switch that an earlier test may have left off. With it off, the recompute and
        // unit loaded hints search for no fan, so a test would find an empty list.
        g_bAggiornaVentilatori = true;
    }
    void TearDown() override
    {
        // The form goes first, because it was built on the document and the section and uses the
        // running application. ExitInstance comes last for the same reason.
        view.reset();
        document.RemoveView(&log);
        SetSectionChangedHandler(previousHandler);
        theApp.ExitInstance();
    }

    // Builds the form on the current fan. Section and type code must be set before
    // OnInitialUpdate, which fills the controls from them, so whatever a test wants to see in the
    // fields goes into the section before this call. A second call builds the new form before the
    // old one is destroyed; a test that needs the old one gone first calls view.reset().
    CVentilView& Open()
    {
        view = std::make_unique<CVentilView>(&document);
        view->m_pSect = fan;
        view->m_nTypeCode = SectionType::Fan;
        view->OnInitialUpdate();
        view->resize(view->minimumSize());
        view->show();
        return *view;
    }
    // The id must name a CDAOCombo: for another kind of control the cast gives null, which is
    // dereferenced here.
    CDAOCombo& Combo(int id) const { return *qobject_cast<CDAOCombo*>(view->Control(id)); }
    // the user picks the entry with that item data
    void Pick(int id, int itemData)
    {
        CDAOCombo& combo = Combo(id);
        const int index = combo.findData(itemData);
        // A failed ASSERT leaves this helper and not the test that called it, so the test goes on
        // and its own checks follow.
        ASSERT_GE(index, 0) << id << " has no " << itemData;
        combo.setCurrentIndex(index);
        // Qt sends activated for a user's choice and not for setCurrentIndex, so it is sent by
        // hand. Without it the list would show the entry while the form's handler never ran.
        emit combo.activated(index);
    }
    QList<int> ItemData(int id) const
    {
        QList<int> data;
        for (int i = 0; i < Combo(id).count(); ++i)
            data.append(Combo(id).itemData(i).toInt());
        return data;
    }
    // Row 0 of the grid is its heading and is not counted, so 0 means that no candidate is listed.
    int Listed() const { return view->CandidateGrid().Grid().GetRowCount(); }
    // the form searched with the first fan library: candidates listed and one chosen
    void SearchComefri()
    {
        // Picking the technology is what starts the search; no button is pressed.
        Pick(V::IDC_TECHNOLOGY, kComefriAc);
        // At least two rows are asked for, because tests go on to tick the second one.
        ASSERT_GT(Listed(), 1) << qPrintable(capture.texts().join(u'\n'));
    }
    int Hints(int hint) const { return int(log.hints.count(hint)); }

    // Members are destroyed from the last to the first, so the message capture and the database
    // folder outlive the document, and the document outlives the form.
    platform::MessageCapture capture;
    TestWorkingFolder folder;
    CZEFDoc document;
    COffer* offer = nullptr;
    CVentMandata* fan = nullptr;
    HintLog log;
    std::unique_ptr<CVentilView> view;
    SectionChangedHandler previousHandler;
    int sectionChanges = 0;
};

TEST_F(FanViewTest, TheTechnologyGivesTheNumbersOfFansAndOneIsChosen)
{
    Open();
    // The numbers offered for an EC fan wall have gaps: 7 and 11, for example, are not among them.
    // The other technologies offer one fan or two.
    const QList<int> wall = {1, 2, 3, 4, 5, 6, 8, 9, 10, 12, 15, 16, 18, 20, 24};
    const struct
    {
        int technology;
        QList<int> counts;
    } cases[] = {{kEcBlue, wall}, {1, {1, 2}}, {2, {1, 2}}, {4, {1, 2}}, {kComefriAc, {1, 2}}};
    for (const auto& c : cases) {
        // Four fans are set before each pick to show that the pick itself goes back to one. For
        // the EC technology 4 is still in the new list, and the number becomes 1 all the same.
        fan->m_nFanCount = 4;
        Pick(V::IDC_TECHNOLOGY, c.technology);
        EXPECT_EQ(ItemData(V::IDC_FAN_COUNT), c.counts) << c.technology;
        EXPECT_EQ(Combo(V::IDC_FAN_COUNT).GetCurItemData(), 1) << c.technology;
        EXPECT_EQ(fan->m_nFanCount, 1) << c.technology;
        EXPECT_EQ(fan->selection.technology, c.technology);
    }
}

// Each sample language's texts fit the form laid out at its size: captions, every entry of the
// lists, the buttons and the candidate grid's headings, listed with both fan libraries.
TEST_F(FanViewTest, EveryLanguagesTextsFitTheForm)
{
    // A default constructed QLocale is a copy of the program's default at this moment. It is put
    // back at the end together with the language in the profile, as both outlive this test.
    const QLocale previousLocale;
    const QString previousLanguage = platform::profile().readText(QStringLiteral("Options"), QStringLiteral("Language"), {});
    for (const char* language : {"English", "Italiano", "Finnish"}) {
        SCOPED_TRACE(language);
        view.reset();
        // The language is changed by a restart: the form goes, the application ends, the profile
        // is written and InitInstance starts again from it. The document and its fan section stay
        // through the restart and serve the next form.
        theApp.ExitInstance();
        platform::profile().writeText(QStringLiteral("Options"), QStringLiteral("Language"), QLatin1String(language));
        ASSERT_TRUE(theApp.InitInstance());
        // a user who never dragged a heading: the form's own widths
        for (int column = 0; column <= FanCandidateRows::kColumns; ++column)
            platform::profile().remove(V::kWidthSection, QStringLiteral("C%1").arg(column));
        Open();
        for (const int technology : {kComefriAc, kEcBlue}) {
            Pick(V::IDC_TECHNOLOGY, technology);
            // Rows are required for the first library alone, so that its cells are really
            // measured; with the EC technology the checks run on whatever is listed.
            if (technology == kComefriAc)
                ASSERT_GT(Listed(), 0) << qPrintable(capture.texts().join(u'\n'));
            // Lets the pending show and layout events run, so that the widths measured below are
            // the final ones.
            QApplication::processEvents();
            for (const QLabel* label : view->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
                // A label that wraps may use several lines, so the width of its text on one line
                // says nothing about whether it fits.
                if (label->isHidden() || label->wordWrap() || label == &view->m_title)
                    continue;
                EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width())
                    << qPrintable(label->text());
            }
            for (const QComboBox* combo : view->findChildren<QComboBox*>(Qt::FindDirectChildrenOnly)) {
                if (combo->isHidden())
                    continue;
                QStyleOptionComboBox option;
                option.initFrom(combo);
                // The arrow takes a part of the list's width, so the entries are measured against
                // the edit field that the style leaves for the text.
                const QRect field =
                    combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
                for (int i = 0; i < combo->count(); ++i)
                    EXPECT_LE(combo->fontMetrics().horizontalAdvance(combo->itemText(i)), field.width())
                        << qPrintable(combo->itemText(i));
            }
            for (const QAbstractButton* button : view->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly)) {
                if (!button->isHidden())
                    EXPECT_LE(button->sizeHint().width(), button->width()) << qPrintable(button->text());
            }
            // the headings as the grid paints them: its font, two pixels of margin on each side
            const GridCore& grid = view->CandidateGrid().Grid();
            const QHeaderView& header = *view->CandidateGrid().horizontalHeader();
            // Grid columns count from 1 beside the row heading in column 0, while the header's
            // sections count from 0. Grid column 1 is therefore section 0, hence the column - 1
            // below.
            for (int column = 1; column <= grid.GetColCount(); ++column) {
                const QString heading = grid.GetValueRowCol(0, column);
                // A width of 0 is how the form hides a column, and a hidden heading has nothing to
                // fit into.
                if (grid.GetColWidth(column) == 0 || heading.isEmpty())
                    continue;
                // The font is made for the header's viewport, so that it is measured at the
                // resolution it is painted with.
                const QFontMetrics metrics(QFont(grid.GetStyleRowCol(0, column).font.ToQFont(), header.viewport()));
                // With the margins a heading 70 pixels wide needs a section of at least 74.
                EXPECT_LE(metrics.horizontalAdvance(heading) + 4, header.sectionSize(column - 1)) << qPrintable(heading);
            }
            // and every fan's name and figures in their cells
            const QStringList cut = CutGridCells(view->CandidateGrid());
            EXPECT_TRUE(cut.isEmpty()) << qPrintable(cut.join(u'\n'));
            SaveImageForReview(view->grab().toImage(),
                               QStringLiteral("fan-form-%1-%2").arg(QLatin1String(language)).arg(technology));
        }
    }
    // The form and the application of the last language go before the profile and the locale are
    // put back, in the same order as within the loop.
    view.reset();
    theApp.ExitInstance();
    platform::profile().writeText(QStringLiteral("Options"), QStringLiteral("Language"), previousLanguage);
    QLocale::setDefault(previousLocale);
    // TearDown ends the application once more, so it has to be running again when the test
    // returns.
    ASSERT_TRUE(theApp.InitInstance());
}

// The form follows a change of the interface language: captions, buttons, the pole types and the
// candidates' headings, the choices kept.
TEST_F(FanViewTest, TheFormFollowsAChangeOfTheInterfaceLanguage)
{
    Open();
    const int poleType = qobject_cast<QComboBox*>(view->Control(V::IDC_POLE_TYPE))->currentIndex();
    for (const char* language : {"Italiano", "English"}) {
        SCOPED_TRACE(language);
        // Here the language is opened while the application and the form live on, and the form
        // learns of it from the hint alone. The expected texts are read through InterfaceText
        // afterwards, so they come from the language just opened.
        ASSERT_TRUE(g_Language.Open(QString::fromLatin1(language)));
        view->OnUpdate(nullptr, HintLanguageChanged, nullptr);
        EXPECT_EQ(qobject_cast<QLabel*>(view->Control(1131))->text(), InterfaceText(14020));
        EXPECT_EQ(qobject_cast<QAbstractButton*>(view->Control(V::IDC_SEARCH))->text(), InterfaceText(26020));
        auto& poles = *qobject_cast<QComboBox*>(view->Control(V::IDC_POLE_TYPE));
        EXPECT_EQ(poles.itemText(0), InterfaceText(14055));
        // The pole types are listed anew in the other language, which could lose the current
        // entry; the index taken before the loop shows that it is kept.
        EXPECT_EQ(poles.currentIndex(), poleType);
        EXPECT_EQ(view->CandidateGrid().Grid().GetValueRowCol(0, 3), InterfaceText(14900));
    }
}

TEST_F(FanViewTest, TheFormShowsItsCaptionsAndTheDuty)
{
    // Set before Open, since the form takes its first texts from the section.
    fan->staticautile = 350.0;
    fan->extrapress = 40;
    Open();
    EXPECT_EQ(qobject_cast<QLineEdit*>(view->Control(V::IDC_USEFUL_PRESSURE))->text(), u"350");
    EXPECT_EQ(qobject_cast<QLineEdit*>(view->Control(V::IDC_EXTRA_PRESSURE))->text(), u"40");
    // 8000 m3/h is 2.2 m3/s; shown only
    auto* flow = qobject_cast<QLineEdit*>(view->Control(V::IDC_FLOW));
    EXPECT_EQ(flow->text(), u"2.2");
    EXPECT_TRUE(flow->isReadOnly());
    EXPECT_EQ(qobject_cast<QLabel*>(view->Control(1131))->text(), u"Motor power margin %");
    EXPECT_EQ(qobject_cast<QAbstractButton*>(view->Control(V::IDC_SEARCH))->text(), InterfaceText(26020));
    EXPECT_FALSE(view->Control(V::IDC_POLE_TYPE)->isEnabled());
    EXPECT_TRUE(view->Control(V::IDC_MAKER)->isHidden());
    EXPECT_TRUE(view->Control(V::IDC_TEMPERATURE)->isHidden());
    EXPECT_EQ(ItemData(V::IDC_POLE_TYPE), (QList<int>{0, 1, 2, 6}));
    EXPECT_EQ(view->Grid().Rows().GetRowCount(), fan->GetAccessoryCount());
    // a new fan's starting accessories
    EXPECT_EQ(fan->GetAccessoryValue(299), 829);
    EXPECT_EQ(fan->GetAccessoryValue(160), 414);

    // Tab walks the duty's edits in their order
    QApplication::setActiveWindow(view.get());
    QWidget* useful = view->Control(V::IDC_USEFUL_PRESSURE);
    useful->setFocus();
    // QApplication knows a focus widget only within the active window, hence the activation above.
    // The expected walk is useful pressure, extra pressure, margin.
    QTest::keyClick(useful, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), view->Control(V::IDC_EXTRA_PRESSURE));
    QTest::keyClick(view->Control(V::IDC_EXTRA_PRESSURE), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), view->Control(V::IDC_MARGIN));
}

TEST_F(FanViewTest, TheAccessoryHeaderNamesTheFanAsItIsCalledNow)
{
    Open();
    const GridCore& grid = view->Grid().Grid();
    EXPECT_EQ(grid.GetValueRowCol(0, CSectionGrid::ValueColumn), fan->m_strName);
    // the load finds out only after the form was made that the fan is the return fan
    fan->SetNameText(10407);
    // Shows that the heading is still the old one after the name has changed. Without this step
    // the last check would pass even if UpdateData did nothing.
    ASSERT_NE(grid.GetValueRowCol(0, CSectionGrid::ValueColumn), fan->m_strName);
    // False carries the section's data into the controls; the other direction would read the form
    // into the section.
    view->UpdateData(false);
    EXPECT_EQ(grid.GetValueRowCol(0, CSectionGrid::ValueColumn), u"Return fan");
}

// The accessory grid, its scroll bars included, keeps to its own corner of the form: the captions,
// edits and lists beside and below it stay clear of it, and its value column shows whole beside
// the vertical scroll bar that a fan's many accessories bring.
TEST_F(FanViewTest, TheAccessoryGridStaysClearOfTheControlsBesideIt)
{
    Open();
    QApplication::processEvents();
    CSectionGrid& accessories = view->Grid();
    ASSERT_TRUE(accessories.isVisible());
    // The vertical bar has to be there for the next check to mean something: it takes width from
    // the columns, and the columns must still fit without a horizontal bar.
    ASSERT_TRUE(accessories.verticalScrollBar()->isVisible()) << "a fan's accessories outnumber the grid's rows";
    EXPECT_FALSE(accessories.horizontalScrollBar()->isVisible());
    // Direct children share the form's coordinates, so their rectangles can be compared as they
    // are. The grid's own inner widgets lie inside it and would be reported wrongly if they were
    // included.
    for (const QWidget* control : view->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control == &accessories || control->isHidden())
            continue;
        EXPECT_FALSE(accessories.geometry().intersects(control->geometry()))
            << control->objectName().toStdString() << " under the accessory grid";
    }
}

TEST_F(FanViewTest, TheProgramsOwnSelectionRunsNoHandler)
{
    Open();
    // SelectItemData moves the shown entry without the activated signal that Pick sends. Section,
    // candidate list and the list of fan numbers must therefore stay as they were, even though the
    // form shows another technology.
    Combo(V::IDC_TECHNOLOGY).SelectItemData(kComefriAc);
    Combo(V::IDC_FAN_COUNT).SelectItemData(2);
    EXPECT_EQ(Listed(), 0) << "no search";
    EXPECT_EQ(fan->selection.technology, kEcBlue);
    EXPECT_EQ(ItemData(V::IDC_FAN_COUNT).size(), 15) << "the list of the stored technology stays";
}

TEST_F(FanViewTest, EnterInAnEditSearchesAndATickChoosesTheRowsFan)
{
    Open();
    // This selection starts no search, so the rows found below come from the Enter key alone.
    Combo(V::IDC_TECHNOLOGY).SelectItemData(kComefriAc);
    auto* useful = qobject_cast<QLineEdit*>(view->Control(V::IDC_USEFUL_PRESSURE));
    useful->setFocus();
    useful->selectAll();
    QTest::keyClicks(useful, QStringLiteral("400"));
    QTest::keyClick(useful, Qt::Key_Return);
    ASSERT_GT(Listed(), 1) << qPrintable(capture.texts().join(u'\n'));
    EXPECT_EQ(fan->staticautile, 400.0);
    EXPECT_EQ(fan->selection.selectedRow, 1) << "a new fan takes the first row";
    const GridCore& grid = view->CandidateGrid().Grid();
    EXPECT_EQ(grid.GetValueRowCol(1, Column::Chosen), u"1");
    EXPECT_TRUE(fan->IsComplete()) << fan->GetCalcError();
    // The search is over by the time the key press returns: its button is enabled again and the
    // running flag is down.
    EXPECT_TRUE(view->Control(V::IDC_SEARCH)->isEnabled());
    EXPECT_FALSE(FanSelection::IsSearchRunning());

    // a click elsewhere in a row chooses nothing
    const std::string first = fan->chosenFan.modelCode;
    view->CandidateGrid().OnCheckBoxClicked(2, Column::Name);
    EXPECT_EQ(fan->selection.selectedRow, 1);
    EXPECT_EQ(fan->chosenFan.modelCode, first);

    view->CandidateGrid().OnCheckBoxClicked(2, Column::Chosen);
    EXPECT_EQ(fan->selection.selectedRow, 2);
    EXPECT_EQ(grid.GetValueRowCol(2, Column::Chosen), u"1");
    EXPECT_EQ(grid.GetValueRowCol(1, Column::Chosen), u"0");
    // A row's number is not its place among the candidates. The grid carries that place in the
    // hidden CandidateIndex column, and at() throws if it lies outside the list.
    const int index = StringToInt(grid.GetValueRowCol(2, Column::CandidateIndex));
    EXPECT_EQ(fan->chosenFan.modelCode, view->Selection()->State().candidates.at(std::size_t(index)).modelCode);
}

// A duty the form refuses when a save or a switch to another section reads it is told once, and
// the fan keeps its duty.
TEST_F(FanViewTest, ARefusedDutyReadByASaveIsToldOnce)
{
    fan->staticautile = 300.0;
    Open();
    SearchComefri();
    auto* margin = qobject_cast<QLineEdit*>(view->Control(V::IDC_MARGIN));
    const double marginBefore = fan->selection.motorMarginPercent;
    margin->selectAll();
    QTest::keyClicks(margin, QStringLiteral("25.5"));
    // This capture shadows the fixture's, so messages from opening the form and from the first
    // search do not enter the count.
    platform::MessageCapture capture;
    // The hint a save uses to have the forms write their fields into the sections. The margin was
    // typed without Enter, so the form reads it here for the first time.
    document.UpdateAllViews(nullptr, HintWriteControls);
    EXPECT_EQ(capture.texts().size(), 1) << qPrintable(capture.texts().join(u'\n'));
    EXPECT_EQ(fan->selection.motorMarginPercent, marginBefore);
}

// A duty typed and left without Enter, by leaving the field or by a save reading the form, is
// searched for as Enter would: the fan the unit keeps is always the one for the duty it keeps.
TEST_F(FanViewTest, ATypedDutyLeftWithoutEnterIsSearchedFor)
{
    const struct
    {
        const char* what;
        bool leaveField;
    } cases[] = {{"the field left", true}, {"the form read by a save", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The pass before left 450 in the section, so each pass starts from 300 again.
        fan->staticautile = 300.0;
        Open();
        SearchComefri();
        // The pressure required of the fan may hold more than the useful pressure, so the test
        // compares differences: going from 300 to 450 must raise it by exactly 150 Pa.
        const double before = fan->chosenFan.requiredPressurePa;
        ASSERT_GT(before, 0.0);
        auto* useful = qobject_cast<QLineEdit*>(view->Control(V::IDC_USEFUL_PRESSURE));
        useful->selectAll();
        QTest::keyClicks(useful, QStringLiteral("450"));
        // Qt sends editingFinished when an edit loses the focus. Sending it by hand gives the same
        // signal without depending on which window is active.
        if (c.leaveField)
            emit useful->editingFinished();
        else
            document.UpdateAllViews(nullptr, HintWriteControls);
        EXPECT_EQ(fan->staticautile, 450.0);
        EXPECT_EQ(useful->text(), u"450");
        EXPECT_DOUBLE_EQ(fan->chosenFan.requiredPressurePa - before, 150.0) << "the fan of the new duty";
        EXPECT_TRUE(fan->IsComplete()) << fan->GetCalcError();

        // leaving the field again without a change searches nothing
        view->CandidateGrid().OnCheckBoxClicked(2, Column::Chosen);
        // The second row is ticked by hand after the search, so a needless new search that chose a
        // row afresh would be noticed.
        ASSERT_EQ(fan->selection.selectedRow, 2);
        emit useful->editingFinished();
        document.UpdateAllViews(nullptr, HintWriteControls);
        EXPECT_EQ(fan->selection.selectedRow, 2) << "the user's row stays";
    }
}

// A duty finer than its field keeps is not changed behind the user's back: "450,5" Pa is refused
// once, the message says the field takes whole pascals, and the fan keeps its duty and its fan,
// which the field shows again.
TEST_F(FanViewTest, ADutyFinerThanItsFieldIsRefusedOnce)
{
    fan->staticautile = 300.0;
    Open();
    SearchComefri();
    const double before = fan->chosenFan.requiredPressurePa;
    auto* useful = qobject_cast<QLineEdit*>(view->Control(V::IDC_USEFUL_PRESSURE));
    // The check of the focus widget at the end of the refusal needs an active window.
    QApplication::setActiveWindow(view.get());
    useful->setFocus();
    useful->selectAll();
    QTest::keyClicks(useful, QStringLiteral("450,5"));
    capture.clear();
    // Qt answers Enter in an edit with both returnPressed and editingFinished, so a refusal could
    // be told twice; the exact list of one message rules that out. The comma is read as a decimal
    // sign, and the message shows the value as 450.5.
    QTest::keyClick(useful, Qt::Key_Return);
    EXPECT_EQ(capture.texts(),
              QStringList{QStringLiteral("Useful static pressure (Pa) takes whole numbers; 450.5 cannot be taken.")})
        << "said once";
    EXPECT_EQ(useful->text(), u"300") << "the fan's duty shows again";
    EXPECT_EQ(fan->staticautile, 300.0);
    EXPECT_EQ(fan->chosenFan.requiredPressurePa, before);
    EXPECT_EQ(QApplication::focusWidget(), useful) << "back to the field to mend it";

    // a whole value is taken
    capture.clear();
    useful->selectAll();
    QTest::keyClicks(useful, QStringLiteral("450"));
    emit useful->editingFinished();
    EXPECT_TRUE(capture.texts().isEmpty()) << qPrintable(capture.texts().join(u'\n'));
    EXPECT_EQ(fan->staticautile, 450.0);
}

TEST_F(FanViewTest, HintsSearchOnlyWhenTheUnitIsReady)
{
    const struct
    {
        const char* what;
        int hint;
        // Recompute and unit loaded search when the unit is ready and the switch is on, even while
        // loading is still set; recompute also stays idle in production mode. The reselection hint
        // follows another rule: loading alone stops it, although the unit is ready.
        bool loading, unitReady, recalculate, production;
        bool searches;
    } cases[] = {
        {"recompute", HintRecompute, false, true, true, false, true},
        {"recompute while the sections load", HintRecompute, true, false, true, false, false},
        {"recompute once the sections are loaded", HintRecompute, true, true, true, false, true},
        {"recompute with the fans' switch off", HintRecompute, false, true, false, false, false},
        {"recompute of the production views", HintRecompute, false, true, true, true, false},
        {"unit loaded", HintUnitLoaded, true, true, true, false, true},
        {"unit loaded before its sections", HintUnitLoaded, true, false, true, false, false},
        {"unit loaded with the switch off", HintUnitLoaded, true, true, false, false, false},
        {"a section elsewhere", HintFanReselection, false, true, true, false, true},
        {"a section elsewhere while loading", HintFanReselection, true, true, true, false, false},
    };
    fan->selection.technology = kComefriAc;
    Open();
    for (const auto& c : cases) {
        // Both the stored rows and the grid are emptied, so that anything listed afterwards comes
        // from the search of this hint. Otherwise the rows of the case before would count as
        // found.
        view->Selection()->State().rows.Clear();
        view->CandidateGrid().Grid().SetRowCount(0);
        offer->EditSession().m_bLoading = c.loading;
        offer->EditSession().m_bUnitReady = c.unitReady;
        offer->EditSession().m_bProductionMode = c.production;
        g_bAggiornaVentilatori = c.recalculate;
        // The reselection hint carries its flags in this object, which must live until OnUpdate
        // returns.
        const CVentHint noSplit(false, false);
        view->OnUpdate(nullptr, c.hint, &noSplit);
        EXPECT_EQ(Listed() > 0, c.searches) << c.what;
    }
    // The switch is global and outlasts the test, so it is turned on again with the session's
    // flags.
    offer->EditSession().m_bLoading = false;
    offer->EditSession().m_bUnitReady = true;
    offer->EditSession().m_bProductionMode = false;
    g_bAggiornaVentilatori = true;
}

TEST_F(FanViewTest, TheReselectionHintConcernsTheFanOnItsSideOfTheSplit)
{
    const struct
    {
        const char* what;
        int atSplit;        // the type at the split index, 0 none
        // At a plate recuperator the search runs when an even number of the three flags is set:
        // none or two search, one or three do not. At another section it runs in the cases where
        // the three flags agree. Without a split it runs although two flags are set.
        bool beforeSplit, sectionFlag, returnFan;
        bool searches;
    } cases[] = {
        {"plate recuperator, no flag", SectionType::PlateRecovery, false, false, false, true},
        {"plate recuperator, one flag", SectionType::PlateRecovery, true, false, false, false},
        {"plate recuperator, the return fan", SectionType::PlateRecovery, false, false, true, false},
        {"plate recuperator, two flags", SectionType::PlateRecovery, true, true, false, true},
        {"plate recuperator, two with the return fan", SectionType::PlateRecovery, false, true, true, true},
        {"plate recuperator, three flags", SectionType::PlateRecovery, true, true, true, false},
        {"another section, the same stream", SectionType::Plenum, true, true, true, true},
        {"another section, the supply stream", SectionType::Plenum, false, false, false, true},
        {"another section, another stream", SectionType::Plenum, false, true, false, false},
        {"no split", 0, true, true, false, true},
    };
    for (const auto& c : cases) {
        // This removes the previous fan, so the pointer is set again a few lines below, and the
        // accessories and machine data are loaded anew for the new section.
        offer->ClearSections();
        if (c.atSplit)
            offer->CreateSection(c.atSplit, -1);
        fan = dynamic_cast<CVentMandata*>(offer->CreateSection(SectionType::Fan, -1));
        offer->RenumberSections(false);
        fan->LoadAccessoryCatalogue(theApp.m_pRsAccessories);
        fan->LoadMachineData(kSampleModel);
        fan->selection.technology = kComefriAc;
        fan->SetAccessoryValue(57, 160);
        // The splitting section is created before the fan, so its index is 0; -1 stands for no
        // split.
        offer->EditUnit().m_nSplitIndex = c.atSplit ? 0 : -1;
        offer->EditUnit().m_nIdReturnModel = kSampleModel;
        Open();
        fan->m_bReturnFan = c.returnFan;
        // a search works the drop out anew (the exchanger here gives none: no fan is listed)
        constexpr qint32 kUntouched = 12345;
        fan->internalPressureDrop = kUntouched;
        const CVentHint hint(c.beforeSplit, c.sectionFlag);
        view->OnUpdate(nullptr, HintFanReselection, &hint);
        EXPECT_EQ(fan->internalPressureDrop != kUntouched, c.searches) << c.what;
        // The form points at this pass's fan, which the next pass removes with ClearSections, so
        // the form has to go first.
        view.reset();
    }
}

TEST_F(FanViewTest, AReopenedFormKeepsTheUsersWidthsAndItsHiddenColumns)
{
    Open();
    GridCore& grid = view->CandidateGrid().Grid();
    EXPECT_EQ(grid.GetColWidth(Column::Name), V::kDefaultColumnWidth);
    EXPECT_EQ(grid.GetColWidth(Column::InputPower), 80);
    EXPECT_EQ(grid.GetColWidth(Column::CandidateIndex), 0);
    EXPECT_EQ(grid.GetValueRowCol(0, Column::StaticEfficiency), u"η");
    // Name is grid column 2, as the profile key C2 below shows, and therefore section 1 of the
    // header.
    view->CandidateGrid().horizontalHeader()->resizeSection(Column::Name - 1, 140);
    // a user who once widened a column the form hides
    grid.SetColWidth(Column::Weight, Column::Weight, 90);
    // From here on the grid reference points into a destroyed form, which is why the second form
    // gets a reference of its own. The width the user dragged must be in the profile by now.
    view.reset();
    EXPECT_EQ(platform::profile().readInt(V::kWidthSection, QStringLiteral("C2"), 0), 140);

    Open();
    GridCore& reopened = view->CandidateGrid().Grid();
    EXPECT_EQ(reopened.GetColWidth(Column::Name), 140);
    // The width of 90 given above must not bring the column back: hiding is the form's decision,
    // and the user's widths count for the columns it shows.
    EXPECT_EQ(reopened.GetColWidth(Column::Weight), 0) << "hidden again";
    EXPECT_EQ(reopened.GetColWidth(Column::SortKey), 0);
    EXPECT_EQ(reopened.GetColWidth(Column::InputPower), 80);
}

TEST_F(FanViewTest, ReversingTheFanTellsTheViewsAndWorksOutTheDropAgain)
{
    Open();
    // A value that the calculation is not expected to give, so that a changed drop proves it was
    // worked out again. The counter is cleared too, as opening the form may already have raised
    // it.
    fan->internalPressureDrop = 999;
    sectionChanges = 0;
    qobject_cast<QAbstractButton*>(view->Control(V::IDC_INVERT))->click();
    EXPECT_TRUE(fan->m_bReversed);
    EXPECT_NE(fan->internalPressureDrop, 999);
    EXPECT_EQ(Hints(HintFanInverted), 1);
    EXPECT_GE(sectionChanges, 1);
}

TEST_F(FanViewTest, AccessoryChangesSearchAgainAsTheirKindAsks)
{
    fan->selection.technology = kComefriAc;
    Open();
    SearchComefri();
    // the plenum beside the fan applies its rules again
    view->Selection()->State().rows.Clear();
    view->CandidateGrid().Grid().SetRowCount(0);
    log.hints.clear();
    // Row 0 is the heading, so a row above 0 means that the accessory was found.
    const int plenumRow = view->Grid().Rows().FindKindRow(52);
    if (plenumRow > 0) {
        const int other = fan->GetAccessoryValue(52);
        // The handler is told of a change although the value is the same. This shows that the
        // search and the plenum's rules hang on the kind of the row and not on a new value, which
        // must come out unchanged.
        view->OnAccessoryRowChanged(plenumRow);
        EXPECT_GT(Listed(), 0) << "searched";
        EXPECT_EQ(Hints(HintPlenumRules), 1);
        EXPECT_EQ(fan->GetAccessoryValue(52), other);
    } else {
        ADD_FAILURE() << "the sample fan has no accessory 52";
    }
}

TEST_F(FanViewTest, TheEfficiencyClassFollowsTheFansSpeedForTheFirstLibrary)
{
    Open();
    SearchComefri();
    const struct
    {
        const char* what;
        // At 700 rpm both better classes fall to kIE1. At 1400 rpm kIE1 is raised to kIE2, while
        // kIE3 stays, so the fast fan has a lower bound and not one fixed class.
        int speed;
        int chosen;
        int expected;
    } cases[] = {
        {"a slow fan drops a better class", 700, kIE3, kIE1},
        {"a slow fan drops IE2 too", 700, kIE2, kIE1},
        {"a fast fan leaves the basic class", 1400, kIE1, kIE2},
        {"a fast fan keeps IE3", 1400, kIE3, kIE3},
    };
    // the first library's technology locks the row; the class still follows a change the
    // program makes in it
    const int row = view->Grid().Rows().FindKindRow(kEfficiency);
    ASSERT_GT(row, 0);
    for (const auto& c : cases) {
        // The speed is written straight into the chosen fan, which is where the rule reads it, so
        // a case needs no duty that would lead to such a fan.
        fan->chosenFan.speedRpm = c.speed;
        view->Grid().SetAccessoryValue(kEfficiency, c.chosen);
        view->OnAccessoryRowChanged(row);
        EXPECT_EQ(fan->GetAccessoryValue(kEfficiency), c.expected) << c.what;
    }
}

TEST_F(FanViewTest, TheSecondLibrarysEfficiencyClassIsNeverTheBasicOne)
{
    Open();
    fan->selection.maker = CVentMandata::kMakerZiehlAbegg;
    // The choice of kIE1 itself succeeds; the form's rule then replaces it, so the section ends up
    // with kIE2.
    ASSERT_TRUE(ChooseInGrid(view->Grid(), kEfficiency, kIE1));
    EXPECT_EQ(fan->GetAccessoryValue(kEfficiency), kIE2);
}

TEST_F(FanViewTest, ANewNumberOfFansRunsTheRulesAndTheSearch)
{
    Open();
    // Four is on offer because a new fan starts with the EC technology; with the others the list
    // ends at 2 and Pick would fail.
    Pick(V::IDC_FAN_COUNT, 4);
    EXPECT_EQ(fan->m_nFanCount, 4);
    // an EC fan wall: the array rows take their array values
    EXPECT_EQ(fan->GetAccessoryValue(287), 802);
    EXPECT_FALSE(view->Grid().IsAccessoryRowDisabled(288));
    // The way back is checked as well: a rule that just switched the array values on would leave
    // 802 in row 287 and row 288 open for a single fan.
    Pick(V::IDC_FAN_COUNT, 1);
    EXPECT_EQ(fan->GetAccessoryValue(287), 801);
    EXPECT_TRUE(view->Grid().IsAccessoryRowDisabled(288));
}

TEST_F(FanViewTest, TheGraphOpensOnlyForAChosenFan)
{
    // The opener is shared by the forms. The button's state is checked on a newly opened form for
    // each opener, first with an empty one, which leaves it disabled.
    CVentilView::SetGraphOpener({});
    Open();
    EXPECT_FALSE(view->Control(V::IDC_GRAPH)->isEnabled()) << "nothing to open";
    view.reset();

    int opened = 0;
    const auto previous = CVentilView::SetGraphOpener([&opened](CVentMandata&) { ++opened; });
    Open();
    auto* graph = qobject_cast<QAbstractButton*>(view->Control(V::IDC_GRAPH));
    // An opener is enough to enable the button. Whether a fan is chosen is decided at the click,
    // which does nothing until the search has found one.
    EXPECT_TRUE(graph->isEnabled());
    graph->click();
    EXPECT_EQ(opened, 0) << "no fan chosen yet";
    SearchComefri();
    ASSERT_TRUE(fan->IsComplete());
    graph->click();
    EXPECT_EQ(opened, 1);
    // The opener holds a reference to the local counter, so it must be replaced before the test
    // returns.
    CVentilView::SetGraphOpener(previous);
}

// A chosen fan saved with its unit is chosen again when the unit is opened.
class FanViewEngines : public FanViewTest, public testing::WithParamInterface<DbEngine>
{
protected:
    FanViewEngines() : FanViewTest(GetParam()) {}
};

TEST_P(FanViewEngines, AnOpenedUnitShowsTheFanItWasSavedWith)
{
    Open();
    SearchComefri();
    // The third row is ticked and not the first, so that a reopened form which simply fell back to
    // the first row would fail.
    view->CandidateGrid().OnCheckBoxClicked(3, Column::Chosen);
    ASSERT_EQ(fan->selection.selectedRow, 3);
    ASSERT_TRUE(fan->IsComplete());
    const std::string chosen = fan->chosenFan.modelCode;
    AcceptingPrompt prompt;
    ASSERT_TRUE(offer->SaveOffer(prompt)) << qPrintable(capture.texts().join(u'\n'));
    // The first form still belongs to the first document, and fan is about to point into the
    // second one.
    view.reset();

    // opened again as the main window does: the sections loaded, then the fan views told, which
    // show the same fan at its row
    CZEFDoc reopenedDocument;
    reopenedDocument.OnNewDocument();
    COffer& loaded = *reopenedDocument.GetOffer();
    ASSERT_TRUE(loaded.LoadOffer(offer->Header().m_nIdOffer, offer->Units().m_nIdUnitRow));
    // Loading is set before the sections are read and stays on until the form has heard
    // HintUnitLoaded. The form is made in between, while the unit does not yet count as ready.
    loaded.EditSession().m_bLoading = true;
    ASSERT_TRUE(loaded.LoadUnitSections());
    fan = dynamic_cast<CVentMandata*>(loaded.GetSection(0));
    ASSERT_NE(fan, nullptr);
    EXPECT_EQ(fan->selection.technology, kComefriAc);
    EXPECT_TRUE(fan->IsComplete()) << "the load finds the stored fan again, without its form";
    EXPECT_EQ(fan->chosenFan.modelCode, chosen);
    view = std::make_unique<CVentilView>(&reopenedDocument);
    view->m_pSect = fan;
    view->m_nTypeCode = SectionType::Fan;
    view->OnInitialUpdate();
    // the form shows the fan the unit opened with, among the candidates that found it: it
    // searches nothing again, changes nothing and leaves the unit's price as it opened
    const Currency openedPrice = loaded.Figures().m_curUnitPrice;
    const Currency fanPrice = fan->fanPrice;
    const double inputPowerKw = fan->chosenFan.absorbedPowerKw;
    sectionChanges = 0;
    // Without this the form would pass over the hint, and the unchanged figures would prove
    // nothing about how it handles a loaded unit.
    loaded.EditSession().m_bUnitReady = true;
    view->OnUpdate(nullptr, HintUnitLoaded, nullptr);
    loaded.EditSession().m_bLoading = false;
    EXPECT_EQ(fan->selection.selectedRow, 3);
    EXPECT_EQ(fan->chosenFan.modelCode, chosen);
    EXPECT_GT(Listed(), 3);
    EXPECT_EQ(view->CandidateGrid().Grid().GetValueRowCol(3, Column::Chosen), u"1");
    EXPECT_TRUE(fan->IsComplete()) << fan->GetCalcError();
    EXPECT_EQ(sectionChanges, 0) << "no search ran";
    EXPECT_FALSE(loaded.HasUnsavedChanges());
    EXPECT_GT(openedPrice, Currency()) << "the unit opened priced";
    EXPECT_EQ(loaded.Figures().m_curUnitPrice, openedPrice);
    EXPECT_EQ(fan->fanPrice, fanPrice);
    EXPECT_DOUBLE_EQ(fan->chosenFan.absorbedPowerKw, inputPowerKw);
    // The form uses the document declared in this test, which is destroyed before TearDown runs,
    // so it cannot be left to the fixture.
    view.reset();
}

INSTANTIATE_TEST_SUITE_P(Engines, FanViewEngines, testing::Values(DbEngine::SQLite, DbEngine::PostgreSQL),
                         [](const testing::TestParamInfo<DbEngine>& info) {
                             // The engine's name becomes the end of the test's name instead of a
                             // number, so a report shows which database failed. GoogleTest accepts
                             // letters, digits and underscores there.
                             return TestDatabases::engineName(info.param).toStdString();
                         });

} // namespace

namespace {

// The user types a useful pressure and confirms it with Enter.
void TypeUsefulPressure(CVentilView& view, const QString& pressure)
{
    auto* useful = qobject_cast<QLineEdit*>(view.Control(V::IDC_USEFUL_PRESSURE));
    useful->setFocus();
    // The typed digits replace the selected text; without the selection they would be added to it,
    // 200 typed after 300 giving 300200.
    useful->selectAll();
    QTest::keyClicks(useful, pressure);
    QTest::keyClick(useful, Qt::Key_Return);
}

QString MotorLine(const CVentilView& view)
{
    return qobject_cast<QLabel*>(view.Control(V::IDC_MOTOR_TEXT))->text();
}

} // namespace

// No motor line before a fan is chosen; a plug fan's motor is named by its rated output, which
// is below the input it draws at full load.
TEST_F(FanViewTest, TheMotorLineNamesTheChosenFansMotorByItsRatedOutput)
{
    // a duty the sample model's plug fans reach
    offer->EditUnit().m_nAirFlow = 4000;
    // The fan keeps an air flow of its own beside the unit's, so both are set, and before the form
    // opens.
    fan->selection.airFlowM3h = 4000;
    Open();
    // The line must be empty and not hold half a text, such as the unit and dash without a motor.
    EXPECT_TRUE(MotorLine(*view).isEmpty()) << qPrintable(MotorLine(*view));
    TypeUsefulPressure(*view, QStringLiteral("200"));
    ASSERT_TRUE(fan->IsComplete()) << fan->GetCalcError() << qPrintable(capture.texts().join(u'\n'));
    ASSERT_EQ(fan->selection.maker, CVentMandata::kMakerZiehlAbegg);
    // For this maker's fan maxMotorKw is the motor's output and motor.ratedPowerKw its input. The
    // line must show the first, so the test makes sure that the two differ before it compares the
    // text.
    const double outputKw = fan->chosenFan.maxMotorKw;
    EXPECT_GT(outputKw, 0.0);
    EXPECT_LT(outputKw, fan->motor.ratedPowerKw) << "the motor's rated input";
    // Given three texts at once, arg fills the places in one pass, so a percent sign inside the
    // designation or the name is not taken for another place.
    EXPECT_EQ(MotorLine(*view), QStringLiteral("%1 %2kW - %3")
                                    .arg(fan->motor.designation, ShortNumberText(outputKw, 2),
                                         QString::fromStdString(fan->chosenFan.displayName)));
}

// The first library's motor class follows the fan a pressure gives, and goes back with it: the
// same useful pressure gives the same motor, class and input whatever was typed between.
TEST_F(FanViewTest, TheSameUsefulPressureGivesTheSameMotorAndClass)
{
    Open();
    SearchComefri();
    // a free outlet: nothing but the useful pressure against the fan
    ASSERT_TRUE(ChooseInGrid(view->Grid(), CVentMandata::kOutletKind, CVentMandata::kOutletOnFan));
    TypeUsefulPressure(*view, QStringLiteral("300"));
    ASSERT_TRUE(fan->IsComplete()) << fan->GetCalcError();
    const QString motor = MotorLine(*view);
    const int efficiency = fan->GetAccessoryValue(kEfficiency);
    const double inputKw = fan->electricInputKw;
    // The test has to start from the best class, because only a class that falls in between can
    // show that it comes back.
    ASSERT_EQ(efficiency, kIE3);
    bool lowered = false;
    // Which of these low pressures leads to a slow fan depends on the library's data, so several
    // are tried. One that leaves kIE3 in place is passed over, and the flag makes sure that at
    // least one did not.
    for (const char* between : {"10", "20", "40", "80"}) {
        SCOPED_TRACE(between);
        TypeUsefulPressure(*view, QString::fromLatin1(between));
        // a slow fan, with a motor or with the reason it has none
        if (fan->GetAccessoryValue(kEfficiency) == kIE3)
            continue;
        lowered = true;
        // Back to the first duty, straight after a fan with a lower class. If the lowered class
        // stuck in the section, the search would end with another motor and another input.
        TypeUsefulPressure(*view, QStringLiteral("300"));
        EXPECT_EQ(MotorLine(*view), motor);
        EXPECT_EQ(fan->GetAccessoryValue(kEfficiency), efficiency);
        // Compared exactly: the same duty must go through the same calculation, so even a small
        // remainder of the pressure typed between would be an error.
        EXPECT_EQ(fan->electricInputKw, inputKw);
    }
    EXPECT_TRUE(lowered) << "no pressure between took a lower class: the case is not met";
}
