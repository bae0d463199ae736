#include "controls/CEditH.h"
#include "app/CVentHint.h"
#include "app/widgets/NumberField.h"
#include "offer/CZEFDoc.h"
#include "platform/values/NumberHelpers.h"
#include "offer/COffer.h"
#include "platform/messages/MessageBox.h"
#include "platform/settings/Profile.h"
#include "sections/base/SectionChangedNotifier.h"
#include "sections/base/widgets/CBaseGrid.h"
#include "sections/base/widgets/CPlenumView.h"
#include "sections/other/CFiltri.h"
#include "sections/other/CFiltriATasca.h"
#include "sections/other/widgets/CFiltriView.h"
#include "sections/base/RefusedInputs.h"
#include "support/ScopedLocale.h"
#include "support/AccessoryCatalogueRow.h"
#include "support/FakeUnit.h"
#include "support/GridChoice.h"
#include "support/ReviewImages.h"
#include "support/ScopedSectionConfig.h"
#include "support/SampleEnglishTest.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <limits>
#include <memory>

namespace {

// A filter whose variant, price and technical lines the test gives.
class TestFilter : public CFiltri
{
public:
    explicit TestFilter(int typeCode) : CFiltri(typeCode) {}

    QString GetVariantText() override { return QStringLiteral(" V7 "); }
    Currency GetPriceTotal() override { return price; }
    void GetTechnicalDescription(int, const QString& code, QString& text) override
    {
        text = QStringLiteral("technical ") + code;
    }

    Currency price{-1, -1};
};

// A view of the document that keeps the hints it is given.
class HintRecorder : public DocumentView
{
public:
    void OnUpdate(DocumentView*, int hint, const UpdateHint* object) override
    {
        hints.append(hint);
        if (const auto* vent = dynamic_cast<const CVentHint*>(object))
            ventFlags.append({vent->m_bBeforeSplit, vent->m_bSectionFlag});
    }

    QList<int> hints;
    QList<std::pair<bool, bool>> ventFlags;
};

CAccessoriADOAccessor Value(int type, int kind, int value, bool isDefault = false, double val3 = 0, double val4 = 0)
{
    CAccessoriADOAccessor row = AccessoryCatalogueRow(type, kind, value, isDefault);
    row.val3 = val3;
    row.val4 = val4;
    return row;
}

// The filter kinds' model and size options, with the values the rules name; the first value of
// each kind is its default.
QList<CAccessoriADOAccessor> FilterCatalogue(int type)
{
    QList<CAccessoriADOAccessor> rows;
    const auto kind = [&](int k, std::initializer_list<int> values) {
        bool first = true;
        for (int v : values) {
            rows.append(Value(type, k, v, first));
            first = false;
        }
    };
    switch (type) {
    case 9:
        rows.append(Value(9, 307, 863, true, 450, 1));
        rows.append(Value(9, 307, 864, false, 600.7, 2.9));
        kind(308, {867, 868});
        break;
    case 10:
        kind(1, {2, 845, 3});
        rows.append(Value(10, 251, 750, true, 48, 1));
        rows.append(Value(10, 251, 751));
        break;
    case 11:
        kind(6, {14, 15, 16, 666, 752, 840});
        rows.append(Value(11, 252, 843, true, 500, 5));
        rows.append(Value(11, 252, 668, false, 635, 6));
        rows.append(Value(11, 252, 667, false, 635, 1));
        rows.append(Value(11, 252, 841, false, 380, 2));
        rows.append(Value(11, 252, 842, false, 600, 3));
        break;
    case 12:
        kind(11, {865, 866});
        break;
    case 13:
        kind(13, {777, 753});
        break;
    default:
        break;
    }
    return rows;
}

QList<CAccessoriADOAccessor> PlenumCatalogue()
{
    return {Value(16, 161, 415, true), Value(16, 161, 416), Value(16, 162, 418, true), Value(16, 162, 419),
            Value(16, 227, 607, true), Value(16, 227, 604),  Value(16, 232, 617, true), Value(16, 232, 616),
            Value(16, 232, 618)};
}

// The section forms without the application's catalogue: the tests give each section its
// catalogue rows. Sections have a 500 mm type configuration; the texts are the sample English.
class GridFormTest : public SampleEnglishTest
{
protected:
    void SetUp() override
    {
        SampleEnglishTest::SetUp();
        if (HasFatalFailure())
            return;
        platform::profile().writeInt(QStringLiteral("Options"), QStringLiteral("Uso interno"), 0);
        previousHandler = SetSectionChangedHandler([this] { ++sectionChanges; });
        document.OnNewDocument();
        document.AddView(&recorder);
    }
    void TearDown() override
    {
        document.RemoveView(&recorder);
        SetSectionChangedHandler(previousHandler);
    }

    // A filter of the offer, not in its row, with its catalogue and the values given.
    TestFilter& Filter(int type, std::initializer_list<std::pair<int, int>> values = {})
    {
        filter = std::make_unique<TestFilter>(type);
        filter->m_pUnit = document.GetOffer();
        filter->LoadAccessoryCatalogue(FilterCatalogue(type));
        for (const auto& [kind, value] : values)
            filter->ApplyAccessoryValue(kind, value, false);
        return *filter;
    }

    // The form of the section after its initial update, its grid filled from the catalogue rows.
    template <class View = CFiltriView>
    std::unique_ptr<View> Open(CBaseSect& section, const QList<CAccessoriADOAccessor>& rows, int rowsType = -1)
    {
        auto view = std::make_unique<View>(&document);
        view->m_pSect = &section;
        view->m_nTypeCode = section.GetTypeCode();
        view->OnInitialUpdate();
        QList<std::pair<int, int>> chosen;
        for (auto it = section.m_accessories.choices.cbegin(); it != section.m_accessories.choices.cend(); ++it)
            chosen.append({it.key(), it->value});
        view->Grid().Rows().LoadAccessoryRows(section.LoadAccessoryCatalogue(rows, rowsType));
        for (const auto& [kind, value] : chosen)
            view->Grid().SetAccessoryValue(kind, value);
        return view;
    }

    static void Choose(CBaseGrid& view, int kind, int value) { ASSERT_TRUE(ChooseInGrid(view.Grid(), kind, value)); }

    static bool Shown(const CBaseGrid& view, int id) { return !view.Control(id)->isHidden(); }
    static QString Summary(const CBaseGrid& view) { return view.m_title.text(); }

    ScopedSectionConfig config;
    CZEFDoc document;
    HintRecorder recorder;
    std::unique_ptr<TestFilter> filter;
    int sectionChanges = 0;
    SectionChangedHandler previousHandler;
};

const QList<int> kManualBlock = {1286, 1280, 1084, 1018, 1081, 1086, 1087, 1021, 1026, 1027, 1088, 1291, 1290};

} // namespace

// The filter form is the grid form with the filter's controls.
TEST_F(GridFormTest, TheFormIsDialog132WithItsControlsNamedByTheirIds)
{
    const QList<int> visible = {1004, 1082, 1009, 1149};
    const QList<int> filterHidden = {1010, 1280, 1018, 1084, 1081, 1085, 1020, 1086,
                                     1021, 1087, 1026, 1088, 1027, 1291, 1290, 1286};
    CBaseGrid grid(&document);
    CFiltriView view(&document);
    for (int id : visible + QList<int>{1157}) {
        ASSERT_NE(grid.Control(id), nullptr) << id;
        EXPECT_EQ(grid.Control(id)->isHidden(), id == 1157) << id;
    }
    for (int id : filterHidden)
        EXPECT_EQ(grid.Control(id), nullptr) << id;
    for (int id : visible + filterHidden + QList<int>{1157}) {
        ASSERT_NE(view.Control(id), nullptr) << id;
        EXPECT_EQ(view.Control(id)->isHidden(), !visible.contains(id)) << id;
    }
    EXPECT_FALSE(view.Control(1157)->isEnabled());
    EXPECT_EQ(view.Control(1149), &view.m_title);
    EXPECT_EQ(view.Control(1018), &view.m_edits[0]);
    EXPECT_EQ(view.Control(1290), &view.m_edits[6]);
    EXPECT_EQ(qobject_cast<QLabel*>(view.Control(1082))->text(), u"Length");
    EXPECT_EQ(qobject_cast<QPushButton*>(view.Control(1286))->text(), u"Calculate");
    EXPECT_EQ(view.Control(1004), &view.Grid());
    // the title label is 222 x 105 dialog units beside the 273 units of the grid
    EXPECT_GT(view.m_title.x(), view.Control(1004)->x() + view.Control(1004)->width());
    EXPECT_GE(view.minimumWidth(), view.m_title.x() + view.m_title.width());
}

// A junction, an inspection or a UV lamp has no filter controls, whatever hint or choice comes.
TEST_F(GridFormTest, SectionsThatAreNoFiltersShowNoFilterControls)
{
    for (int type : {25, 26, 32}) {
        FakeSection section(type, 150.9);
        section.m_pUnit = document.GetOffer();
        section.GetStatusText() = QStringLiteral("status");
        const QList<CAccessoriADOAccessor> rows = {Value(type, 1, 845, true), Value(type, 1, 2)};
        auto view = Open<CBaseGrid>(section, rows);
        view->m_title.setText(QStringLiteral("title"));
        for (int hint : {4, 5, 12})
            view->OnUpdate(nullptr, hint, nullptr);
        Choose(*view, 1, 2);
        Choose(*view, 1, 845);
        for (int id : kManualBlock + QList<int>{1010, 1085, 1020})
            EXPECT_EQ(view->Control(id), nullptr) << type << " " << id;
        EXPECT_EQ(Summary(*view), u"title") << type;
        EXPECT_TRUE(section.m_state.calculated) << type;
        EXPECT_EQ(section.GetAccessoryValue(1), 845) << type;
        EXPECT_EQ(qobject_cast<QLineEdit*>(view->Control(1009))->text(), u"150") << type;
    }
}

// The block shows for the value that asks for typed filter data; the price only for internal use.
TEST_F(GridFormTest, TheManualBlockAndItsPriceControls)
{
    struct Case
    {
        int internalUse;
        bool price;
    };
    for (const Case c : {Case{0, false}, Case{9, false}, Case{10, true}, Case{12, true}}) {
        platform::profile().writeInt(QStringLiteral("Options"), QStringLiteral("Uso Interno"), c.internalUse);
        TestFilter& cell = Filter(10);
        auto view = Open(cell, FilterCatalogue(10));
        cell.ApplyAccessoryValue(1, 845, false);
        view->OnUpdate(nullptr, 5, nullptr);
        for (int id : kManualBlock)
            EXPECT_TRUE(Shown(*view, id)) << c.internalUse << " " << id;
        EXPECT_EQ(Shown(*view, 1085), c.price) << c.internalUse;
        EXPECT_EQ(Shown(*view, 1020), c.price) << c.internalUse;
        EXPECT_TRUE(Shown(*view, 1010));
        EXPECT_EQ(qobject_cast<QLineEdit*>(view->Control(1010))->text(), u"Variant: V7 ");

        cell.ApplyAccessoryValue(1, 2, false);
        view->OnUpdate(nullptr, 5, nullptr);
        for (int id : kManualBlock + QList<int>{1085, 1020})
            EXPECT_TRUE(view->Control(id)->isHidden()) << c.internalUse << " " << id;
    }
}

// Hint 5 shows the block for each kind's value of typed data, and only for those.
TEST_F(GridFormTest, LoadedSectionsShowTheBlockByTheirValues)
{
    struct Case
    {
        int type;
        int kind;
        int value;
        bool shown;
    };
    for (const Case c : {Case{10, 251, 751, true}, Case{11, 6, 752, true}, Case{13, 13, 753, true},
                         Case{10, 1, 845, true}, Case{12, 11, 866, true}, Case{9, 308, 868, true},
                         Case{11, 6, 15, false}, Case{10, 251, 750, false}, Case{9, 308, 867, false}}) {
        TestFilter& section = Filter(c.type);
        auto view = Open(section, FilterCatalogue(c.type));
        section.ApplyAccessoryValue(c.kind, c.value, false);
        view->OnUpdate(nullptr, 5, nullptr);
        EXPECT_EQ(Shown(*view, 1018), c.shown) << c.kind << " = " << c.value;
    }
}

// Choosing typed data clears the calculated flag and shows the block; a catalogue value sets the
// flag again. "Calcola" sets it, re-selects the fans and tells the main window.
TEST_F(GridFormTest, ManualDataAndCalcola)
{
    TestFilter& bag = Filter(11);
    bag.SetPosition(2);
    bag.m_place.onTop = true;
    document.GetOffer()->EditUnit().m_nSplitIndex = 3;
    auto view = Open(bag, FilterCatalogue(11));

    Choose(*view, 6, 752);
    EXPECT_FALSE(bag.m_state.calculated);
    EXPECT_TRUE(Shown(*view, 1018));
    EXPECT_EQ(sectionChanges, 1) << "the section was told of the choice";

    Choose(*view, 6, 15);
    EXPECT_TRUE(bag.m_state.calculated);
    EXPECT_TRUE(view->Control(1018)->isHidden());

    Choose(*view, 6, 752);
    sectionChanges = 0;
    recorder.hints.clear();
    qobject_cast<QPushButton*>(view->Control(1286))->click();
    EXPECT_TRUE(bag.m_state.calculated);
    EXPECT_EQ(sectionChanges, 1);
    EXPECT_EQ(recorder.hints, QList<int>{1044});
    ASSERT_EQ(recorder.ventFlags.size(), 1);
    EXPECT_EQ(recorder.ventFlags[0], std::make_pair(true, true)) << "position 2 lies before the split index 3";
}

// Typing into the block's edits clears the calculated flag and stores what can be read.
TEST_F(GridFormTest, TheSevenEditsWriteTheSectionsTypedData)
{
    TestFilter& bag = Filter(11, {{6, 752}});
    auto view = Open(bag, FilterCatalogue(11));
    view->OnUpdate(nullptr, 5, nullptr);
    view->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));

    struct Typed
    {
        int id;
        const char* text;
    };
    for (const Typed t : {Typed{1018, "85"}, Typed{1081, "250"}, Typed{1020, "312.5"}, Typed{1021, "ePM1 60%"},
                          Typed{1026, "635"}, Typed{1027, "A+"}, Typed{1290, "8"}}) {
        bag.m_state.calculated = true;
        auto* edit = qobject_cast<QLineEdit*>(view->Control(t.id));
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, QString::fromUtf8(t.text));
        EXPECT_FALSE(bag.m_state.calculated) << t.id;
    }
    EXPECT_EQ(bag.m_typed.cleanPressureDropPa, 85);
    EXPECT_EQ(bag.m_typed.finalPressureDropPa, 250);
    EXPECT_DOUBLE_EQ(bag.m_typed.setPrice, 312.5);
    EXPECT_EQ(bag.m_typed.description, u"ePM1 60%");
    EXPECT_EQ(bag.m_typed.bagLengthMm, 635);
    EXPECT_EQ(bag.m_typed.energyClass, u"A+");
    EXPECT_EQ(bag.m_typed.pockets, u"8");

    // letters are refused, and a clean drop above the final 250 Pa never reaches the section
    auto* drop = qobject_cast<QLineEdit*>(view->Control(1018));
    drop->selectAll();
    QTest::keyClicks(drop, QStringLiteral("4x0000"));
    EXPECT_EQ(bag.m_typed.cleanPressureDropPa, 40);

    // loading shows the section's values
    bag.m_typed.pockets = QStringLiteral("6/ 6");
    bag.m_typed.bagLengthMm = 600;
    bag.m_state.calculated = true;
    view->UpdateData(false);
    EXPECT_EQ(qobject_cast<QLineEdit*>(view->Control(1290))->text(), u"6/ 6");
    EXPECT_EQ(qobject_cast<QLineEdit*>(view->Control(1026))->text(), u"600");
    EXPECT_TRUE(bag.m_state.calculated) << "a value loaded into an edit is no user's edit";
}

// A filter's numbers typed by hand follow the one rule on the model: the ends of each range enter,
// whole or to the cent as they are stored; a number that is not finite or lies outside is refused
// in words, and the filter keeps its value.
TEST_F(GridFormTest, AFiltersTypedNumbersEnterByTheInputRule)
{
    using Field = CFiltri::Field;
    constexpr double inf = std::numeric_limits<double>::infinity();
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    TestFilter& bag = Filter(11, {{6, 752}});
    for (const auto& [field, value] : {std::pair{Field::PressureDrop, 0.0}, {Field::PressureDrop, 5000.0},
                                       {Field::FinalPressureDrop, 5000.0}, {Field::Price, 0.0},
                                       {Field::BagLength, 2000.0}, {Field::BagLength, 0.0}}) {
        EXPECT_TRUE(bag.SetInput(field, value)) << value;
        EXPECT_EQ(bag.Input(field), value);
    }
    ASSERT_TRUE(bag.SetInput(Field::PressureDrop, 84.6));
    EXPECT_EQ(bag.m_typed.cleanPressureDropPa, 85) << "taken whole, as it is stored";
    ASSERT_TRUE(bag.SetInput(Field::Price, 312.456));
    EXPECT_EQ(bag.m_typed.setPrice, 312.46) << "to the cent, as it is stored";
    ASSERT_TRUE(bag.SetInput(Field::BagLength, 635.0));

    platform::MessageCapture capture;
    ExpectRefused<CFiltri>(
        bag,
        {{Field::PressureDrop, nan, "Initial pressure drop (Pa) must lie between 0 and 5000; a value that is no number cannot be taken."},
         {Field::PressureDrop, -0.5, "Initial pressure drop (Pa) must lie between 0 and 5000; -0.5 cannot be taken."},
         {Field::FinalPressureDrop, 5000.5, "Final pressure drop (Pa) must lie between 0 and 5000; 5000.5 cannot be taken."},
         {Field::FinalPressureDrop, 1e300, "Final pressure drop (Pa) must lie between 0 and 5000; 1 × 10³⁰⁰ cannot be taken."},
         {Field::Price, -inf, "Total list price for one filter set must lie between 0 and 1000000000; -∞ cannot be taken."},
         {Field::Price, -0.01, "Total list price for one filter set must lie between 0 and 1000000000; -0.01 cannot be taken."},
         {Field::BagLength, inf, "Bag length (mm) must lie between 0 and 2000; ∞ cannot be taken."},
         {Field::BagLength, 2000.5, "Bag length (mm) must lie between 0 and 2000; 2000.5 cannot be taken."}},
        capture);
    EXPECT_EQ(bag.m_typed.bagLengthMm, 635);
}

// On the form a number the filter refuses is left without a word while it is typed (what was
// typed before it, inside the range, is taken as it comes), and said in words naming the field
// when the edit is left; the edit then shows the value the filter holds.
TEST_F(GridFormTest, AFiltersFormSaysARefusedNumberWhenItsEditIsLeft)
{
    TestFilter& bag = Filter(11, {{6, 752}});
    bag.m_typed.cleanPressureDropPa = 120;
    bag.m_typed.finalPressureDropPa = 300;
    bag.m_typed.bagLengthMm = 635;
    auto view = Open(bag, FilterCatalogue(11));
    view->OnUpdate(nullptr, 5, nullptr);
    view->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    const struct
    {
        int id;
        const char* typed;
        const char* field;
        const qint16* member;
        qint16 held;  // the filter's value after the edit is left
    } cases[] = {{1018, "-5", "Initial pressure drop (Pa)", &bag.m_typed.cleanPressureDropPa, 120},
                 // "600" and "250" lay inside the range on the way: the filter keeps what it had
                 {1081, "6000", "Final pressure drop (Pa)", &bag.m_typed.finalPressureDropPa, 300},
                 {1026, "2500", "Bag length (mm)", &bag.m_typed.bagLengthMm, 635}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        auto* edit = qobject_cast<QLineEdit*>(view->Control(c.id));
        platform::MessageCapture capture;
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, QString::fromLatin1(c.typed));
        EXPECT_TRUE(capture.messages().isEmpty()) << "nothing said while typing";
        QTest::keyClick(edit, Qt::Key_Return);
        ASSERT_EQ(capture.messages().size(), 1);
        EXPECT_TRUE(capture.texts().first().startsWith(QString::fromUtf8(c.field))) << qPrintable(capture.texts().first());
        EXPECT_EQ(*c.member, c.held);
        EXPECT_EQ(edit->text(), QString::number(c.held));
    }
}

// A number far out of its range, a clean drop above the final one: each is said in words when its
// edit is left, and the filter keeps what it held.
TEST_F(GridFormTest, AFiltersFormSaysAFarOutDropAndDropsOutOfOrder)
{
    TestFilter& cell = Filter(10, {{1, 845}});
    cell.m_typed.cleanPressureDropPa = 150;
    cell.m_typed.finalPressureDropPa = 450;
    auto view = Open(cell, FilterCatalogue(10));
    view->OnUpdate(nullptr, 5, nullptr);
    view->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    const auto leave = [&](int id, const char* typed) {
        platform::MessageCapture capture;
        auto* edit = qobject_cast<QLineEdit*>(view->Control(id));
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, QString::fromLatin1(typed));
        QTest::keyClick(edit, Qt::Key_Return);
        return capture.texts();
    };

    QStringList said = leave(1081, "99999");
    ASSERT_EQ(said.size(), 1);
    EXPECT_TRUE(said.first().startsWith(u"Final pressure drop (Pa) must lie between 0 and 5000")) << qPrintable(said.first());
    EXPECT_LE(cell.m_typed.finalPressureDropPa, 5000);

    EXPECT_TRUE(leave(1081, "150").isEmpty());
    EXPECT_EQ(cell.m_typed.finalPressureDropPa, 150);
    said = leave(1018, "505");
    ASSERT_EQ(said.size(), 1);
    EXPECT_EQ(said.first(), u"The clean filter's pressure drop (505 Pa) cannot be above the dirty filter's (150 Pa): "
                            u"a filter's drop only grows as it clogs.");
    EXPECT_EQ(cell.m_typed.cleanPressureDropPa, 150) << "the clean drop it had";
    EXPECT_EQ(qobject_cast<QLineEdit*>(view->Control(1018))->text(), QString::number(cell.m_typed.cleanPressureDropPa))
        << "the edit shows what the filter holds";
    said = leave(1081, "4");
    ASSERT_EQ(said.size(), 1) << "nor the final one below the clean one";
    EXPECT_TRUE(cell.KeepsDropOrder(CFiltri::Field::FinalPressureDrop, cell.m_typed.finalPressureDropPa));
    EXPECT_TRUE(leave(1081, "505").isEmpty());
    EXPECT_EQ(cell.m_typed.finalPressureDropPa, 505);
}

// A filter typed by hand sums itself up when its form opens, the absolute filter too (without a
// bag length, having no bags); a typed bag length shows the section's length as soon as its edit
// is left.
TEST_F(GridFormTest, ATypedFilterShowsItsSummaryAndLengthAtOnce)
{
    TestFilter& absolute = Filter(13, {{13, 753}});
    absolute.m_typed.pockets = QStringLiteral("4 x 2");
    absolute.m_typed.bagLengthMm = 292;
    auto view = Open(absolute, FilterCatalogue(13));
    EXPECT_TRUE(Summary(*view).contains(u"Pocket amount 4 x 2")) << qPrintable(Summary(*view));
    EXPECT_FALSE(Summary(*view).contains(u"Bag length")) << "an absolute filter has no bags: " << qPrintable(Summary(*view));

    CFiltriATasca bag;
    bag.m_pUnit = document.GetOffer();
    bag.LoadAccessoryCatalogue(FilterCatalogue(11));
    bag.ApplyAccessoryValue(6, 752, false);
    bag.m_typed.bagLengthMm = 200;
    auto bagView = Open(bag, FilterCatalogue(11));
    bagView->OnUpdate(nullptr, 5, nullptr);
    bagView->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(bagView.get()));
    // 305 mm for bags of 200 mm, 705 mm for bags of 400, less the same profile at the module's end
    auto* length = qobject_cast<QLineEdit*>(bagView->Control(1009));
    const int shortBags = length->text().toInt();
    EXPECT_GT(shortBags, 0);
    auto* bagLength = qobject_cast<QLineEdit*>(bagView->Control(1026));
    bagLength->setFocus();
    bagLength->selectAll();
    QTest::keyClicks(bagLength, QStringLiteral("400"));
    QTest::keyClick(bagLength, Qt::Key_Return);
    EXPECT_EQ(length->text().toInt() - shortBags, 400);
}

// While it is typed, a number the filter would refuse is framed in red, as every number field
// of the forms marks a bad value; a value inside the field's range, ends included, is not.
TEST_F(GridFormTest, AFiltersNumberOutsideItsRangeIsMarkedWhileTyped)
{
    TestFilter& bag = Filter(11, {{6, 752}});
    auto view = Open(bag, FilterCatalogue(11));
    view->OnUpdate(nullptr, 5, nullptr);
    view->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    const struct
    {
        int id;
        const char* typed;
        bool marked;
    } cases[] = {{1018, "-5", true},    {1018, "0", false},     {1018, "5000", false}, {1018, "5001", true},
                 {1081, "6000", true},  {1081, "450", false},   {1026, "2000", false}, {1026, "2500", true},
                 {1020, "12.50", false}, {1020, "-1", true}};
    // leaving an edit says why its number is refused
    platform::MessageCapture capture;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " " << c.typed);
        auto* edit = qobject_cast<CEditH*>(view->Control(c.id));
        ASSERT_NE(edit, nullptr);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, QString::fromLatin1(c.typed));
        EXPECT_EQ(edit->IsMarked(), c.marked);
    }
    SaveImageForReview(view->grab().toImage(), QStringLiteral("filter-data-marked"));
}

// Either decimal mark, in English and in Italian: a whole-number field (the drops, the bag length)
// refuses a fraction in words, and the filter keeps the value it had before the typing, not the
// figure typed before the mark; the price takes its cents. No mark is read as nothing ("50,5" Pa
// never becomes 505).
TEST_F(GridFormTest, AFiltersFieldsTakeTheDecimalMarkWhereTheyTakeDecimals)
{
    const struct
    {
        const char* locale;
        int id;
        const char* typed;
        const char* refusal;  // the start of the message, none when taken
        double held;          // the filter's value after the edit is left
    } cases[] = {
        {"it_IT", 1018, "50,5", "Initial pressure drop (Pa) takes whole numbers; 50,5 cannot be taken.", 120},
        {"it_IT", 1081, "450.5", "Final pressure drop (Pa) takes whole numbers; 450,5 cannot be taken.", 300},
        {"it_IT", 1026, "635,5", "Bag length (mm) takes whole numbers; 635,5 cannot be taken.", 635},
        {"it_IT", 1020, "95,5", nullptr, 95.5},
        {"it_IT", 1018, "50", nullptr, 50},
        {"en_US", 1018, "50.5", "Initial pressure drop (Pa) takes whole numbers; 50.5 cannot be taken.", 120},
        {"en_US", 1020, "95.5", nullptr, 95.5},
        {"en_US", 1020, "95,55", nullptr, 95.55},
        {"en_US", 1020, "95.555", "Total list price for one filter set takes at most 2 decimals; 95.555 cannot be taken.", 80},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.locale << " " << c.id << " " << c.typed);
        const ScopedLocale locale(c.locale);
        TestFilter& bag = Filter(11, {{6, 752}});
        bag.m_typed.cleanPressureDropPa = 120;
        bag.m_typed.finalPressureDropPa = 300;
        bag.m_typed.bagLengthMm = 635;
        bag.m_typed.setPrice = 80;
        auto view = Open(bag, FilterCatalogue(11));
        view->OnUpdate(nullptr, 5, nullptr);
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        auto* edit = qobject_cast<CEditH*>(view->Control(c.id));
        platform::MessageCapture capture;
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, QString::fromLatin1(c.typed));
        EXPECT_EQ(edit->text(), QString::fromLatin1(c.typed)) << "every character typed stays";
        EXPECT_EQ(edit->IsMarked(), c.refusal != nullptr);
        QTest::keyClick(edit, Qt::Key_Return);
        const CFiltri::Field field = c.id == 1018   ? CFiltri::Field::PressureDrop
                                     : c.id == 1081 ? CFiltri::Field::FinalPressureDrop
                                     : c.id == 1026 ? CFiltri::Field::BagLength
                                                    : CFiltri::Field::Price;
        EXPECT_EQ(bag.Input(field), c.held);
        if (c.refusal) {
            ASSERT_EQ(capture.texts().size(), 1);
            EXPECT_EQ(capture.texts().first(), QString::fromUtf8(c.refusal));
            EXPECT_EQ(edit->text(), InputNumberText(c.held, bag.InputFieldOf(field))) << "the value held shows again";
        } else {
            EXPECT_TRUE(capture.texts().isEmpty());
        }
    }
}

// A bag filter of some classes cannot take some bag lengths: the choice becomes length 668.
TEST_F(GridFormTest, ThePairRuleOfBagClassAndLength)
{
    struct Case
    {
        int bagFilter; // x, value(6)
        int bagLength; // y, value(252)
        bool switched;
    };
    const Case cases[] = {
        {14, 667, true},   {14, 842, true},   {666, 667, true},  {666, 842, true},  {15, 841, true},
        {840, 667, true},  {840, 841, true},  {840, 842, true},  {14, 841, false},  {15, 667, false},
        {15, 842, false},  {16, 667, false},  {16, 841, false},  {666, 841, false}, {840, 843, false},
    };
    for (const Case& c : cases) {
        // the user chooses the length, or the class
        for (const bool lengthChosen : {true, false}) {
            TestFilter& bag = Filter(11);
            auto view = Open(bag, FilterCatalogue(11));
            view->Grid().SetAccessoryValue(lengthChosen ? 6 : 252, lengthChosen ? c.bagFilter : c.bagLength);
            sectionChanges = 0;
            Choose(*view, lengthChosen ? 252 : 6, lengthChosen ? c.bagLength : c.bagFilter);
            const int expected = c.switched ? 668 : c.bagLength;
            EXPECT_EQ(bag.GetAccessoryValue(252), expected) << c.bagFilter << " x " << c.bagLength;
            const int row = view->Grid().Rows().FindKindRow(252);
            EXPECT_EQ(view->Grid().Rows().GetRow(row).value, expected) << c.bagFilter << " x " << c.bagLength;
            EXPECT_EQ(sectionChanges, c.switched ? 2 : 1) << "the switch is told to the section too";
        }
    }
}

TEST_F(GridFormTest, TheFiveSummaryLines)
{
    TestFilter& bag = Filter(11, {{6, 16}, {252, 667}});
    bag.m_arrangement.stages[0] = {true, QStringLiteral("8"), 635};
    bag.m_arrangement.stages[1] = {false, QStringLiteral("9"), 600};
    bag.m_arrangement.stages[2] = {true, QStringLiteral("6"), 0};
    bag.price = Currency(1234, 5000);
    auto view = Open(bag, FilterCatalogue(11));
    ASSERT_TRUE(bag.HasShortBags());
    view->OnUpdate(nullptr, 12, nullptr);
    EXPECT_EQ(Summary(*view), QStringLiteral("technical /v4\ntechnical /v2\nPocket amount 8/ 6\nBag length 525\n"
                                             "Total list price for one filter set %1")
                                  .arg(FormatCurrency(Currency(1234, 5000))));

    // long bags keep their length; without stages and without price lines the lines stay empty
    bag.ApplyAccessoryValue(252, 842, false);
    view->OnUpdate(nullptr, 12, nullptr);
    EXPECT_TRUE(Summary(*view).contains(u"Bag length 635\n"));
    bag.m_arrangement.stages = {};
    bag.price = Currency(-1, -1);
    view->OnUpdate(nullptr, 12, nullptr);
    EXPECT_TRUE(Summary(*view).endsWith(u"Pocket amount \nBag length \nTotal list price for one filter set"));

    // typed data
    bag.ApplyAccessoryValue(6, 752, false);
    bag.m_typed.pockets = QStringLiteral("10");
    bag.m_typed.bagLengthMm = 535;
    bag.m_typed.setPrice = 99.5;
    view->OnUpdate(nullptr, 12, nullptr);
    EXPECT_TRUE(
        Summary(*view).endsWith(u"Pocket amount 10\nBag length 535\nTotal list price for one filter set 99.50"));

    // a typed price is read as the catalogue's: in the interface language's separators
    const ScopedLocale italian("it_IT");
    bag.m_typed.setPrice = 1234.5;
    view->OnUpdate(nullptr, 12, nullptr);
    EXPECT_TRUE(Summary(*view).endsWith(u"Total list price for one filter set 1.234,50")) << qPrintable(Summary(*view));
}

// Loading the model fixes a bag filter's choice of kind 5. The section's view notice writes the
// form's grid again from the section, so the grid's next write-back keeps the fixed choice; without
// it the write-back undoes it.
TEST_F(GridFormTest, TheModelsFixedChoiceReachesTheFormsGrid)
{
    for (const bool notice : {true, false}) {
        SCOPED_TRACE(notice ? "with the notice" : "without");
        QList<CAccessoriADOAccessor> rows = FilterCatalogue(11);
        rows.append(Value(11, 5, 11, true));
        rows.append(Value(11, 5, 12));
        TestFilter& bag = Filter(11);
        auto view = Open(bag, rows);
        bag.m_pView = view.get();
        const int row = view->Grid().Rows().FindKindRow(5);
        ASSERT_GT(row, 0);
        ASSERT_EQ(view->Grid().Rows().GetRow(row).value, 11);

        SectionViewRefreshHandler previous = SetSectionViewRefreshHandler(
            notice ? SectionViewRefreshHandler([](CBaseSect& section, int mode, bool highlight) {
                section.m_pView->RefreshFromSection(qint16(mode), highlight);
            })
                   : SectionViewRefreshHandler());
        {
            platform::MessageCapture capture; // the model's filter row may not be there
            bag.LoadMachineData(3);
        }
        SetSectionViewRefreshHandler(std::move(previous));
        EXPECT_EQ(bag.GetAccessoryValue(5), 12);
        EXPECT_EQ(view->Grid().Rows().GetRow(row).value, notice ? 12 : 11);

        view->OnUpdate(nullptr, HintWriteControls, nullptr);
        EXPECT_EQ(bag.GetAccessoryValue(5), notice ? 12 : 11);
        bag.m_pView = nullptr;
    }
}

// The filter size and second value of the filter selection, from VAL3 and VAL4 of the option
// that sizes the filter, at the initial update.
TEST_F(GridFormTest, TheFilterSizeValuesAfterTheInitialUpdate)
{
    struct Case
    {
        int type;
        std::initializer_list<std::pair<int, int>> values;
        int size;
        int second;
    };
    const Case cases[] = {
        {10, {{1, 2}, {251, 750}}, 48, 1},
        {10, {{1, 3}, {251, 750}}, 0, 77}, // not a catalogue cell: only the size is reset
        {11, {{6, 14}, {252, 843}}, 500, 5},
        {11, {{6, 16}, {252, 668}}, 525, 6},
        {11, {{6, 16}, {252, 842}}, 525, 3},
        {11, {{6, 16}, {252, 667}}, 635, 1},
        {11, {{6, 840}, {252, 668}}, 525, 6},
        {11, {{6, 840}, {252, 842}}, 600, 3},
        {11, {{6, 15}, {252, 668}}, 635, 6},
        {9, {{307, 864}}, 600, 2}, // truncated
        {12, {}, 0, 77},
        {13, {}, 66, 77},          // absolute filters keep theirs
    };
    for (const Case& c : cases) {
        TestFilter& section = Filter(c.type, c.values);
        section.m_choices.depthMm = 66;
        section.m_choices.subrange = 77;
        CFiltriView view(&document);
        view.m_pSect = &section;
        view.OnInitialUpdate();
        EXPECT_EQ(section.m_choices.depthMm, c.size) << "type " << c.type << " case " << (&c - cases);
        EXPECT_EQ(section.m_choices.subrange, c.second) << "type " << c.type << " case " << (&c - cases);
    }
}

namespace {

// A plenum of type 16 at the end of a unit, behind the sections given; option 52 of each is the
// fan option given.
class PlenumRulesTest : public GridFormTest
{
protected:
    static FakeSection& Plenum(FakeUnit& unit, std::initializer_list<int> before, int fanOption = 148)
    {
        for (int type : before)
            unit.Add(type).SetAccessoryValue(52, fanOption);
        return unit.Add(16);
    }
};

} // namespace

// The inlet option 232 keeps 616 only behind a fan whose option 52 is not 149, looking past a
// junction or a plenum two places before; it keeps 618 only behind a fan with 149, looking past a
// junction only.
TEST_F(PlenumRulesTest, TheInletFollowsTheFanBefore)
{
    struct Case
    {
        std::initializer_list<int> before;
        int fanOption;
        int chosen;
        int kept;
    };
    const Case cases[] = {
        {{21, 26}, 148, 616, 616},     {{21, 26}, 149, 616, 617},     {{21, 26}, 149, 618, 618},
        {{21, 26}, 148, 618, 617},     {{26}, 148, 616, 617},         {{26}, 149, 618, 617},
        {{1, 26}, 148, 616, 617},      {{21, 25, 26}, 148, 616, 616}, {{21, 25, 26}, 149, 618, 618},
        {{21, 24, 26}, 148, 616, 616}, {{21, 24, 26}, 149, 618, 617}, {{21, 26, 26}, 148, 616, 617},
    };
    for (const Case& c : cases) {
        FakeUnit unit;
        FakeSection& plenum = Plenum(unit, c.before, c.fanOption);
        auto view = Open<CPlenumView>(plenum, PlenumCatalogue());
        Choose(*view, 232, c.chosen);
        EXPECT_EQ(plenum.GetAccessoryValue(232), c.kept) << "case " << (&c - cases);
    }
}

TEST_F(PlenumRulesTest, TheDamperWithTheRecoveryFixesRows161And162)
{
    FakeUnit unit;
    FakeSection& plenum = Plenum(unit, {21, 26});
    auto view = Open<CPlenumView>(plenum, PlenumCatalogue());
    Choose(*view, 161, 416);
    Choose(*view, 162, 419);
    Choose(*view, 227, 604);
    EXPECT_EQ(plenum.GetAccessoryValue(161), 415);
    EXPECT_EQ(plenum.GetAccessoryValue(162), 418);
    EXPECT_FALSE(view->Grid().IsAccessoryRowFree(161));
    EXPECT_FALSE(view->Grid().IsAccessoryRowFree(162));
    Choose(*view, 227, 607);
    EXPECT_TRUE(view->Grid().IsAccessoryRowFree(161));
    EXPECT_TRUE(view->Grid().IsAccessoryRowFree(162));
    Choose(*view, 161, 416);
    EXPECT_EQ(plenum.GetAccessoryValue(161), 416);
}

// Hint 1069 from another view runs the plenum's rules.
TEST_F(PlenumRulesTest, Hint1069RunsTheRules)
{
    FakeUnit unit;
    FakeSection& plenum = Plenum(unit, {26});
    auto view = Open<CPlenumView>(plenum, PlenumCatalogue());
    plenum.ApplyAccessoryValue(232, 616, false);
    view->OnUpdate(nullptr, HintPlenumRules, nullptr);
    EXPECT_EQ(plenum.GetAccessoryValue(232), 616) << "only a hint from a view counts";
    view->OnUpdate(&recorder, HintPlenumRules, nullptr);
    EXPECT_EQ(plenum.GetAccessoryValue(232), 617);
}
