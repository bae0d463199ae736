/*
 * Checks what a fan section prints: value and text codes, description lines, the price-detail and
 * production grids, the Word specification and the data sheet. FanTexts gives each test a fan with
 * a chosen motor and an open English print language; the test then changes a few fields, calls the
 * section and compares texts or grid cells. Many expected texts come from PrintText, so they
 * follow the print language open at that moment. The languages and g_Discounts are global, which
 * is why the fixture resets the former and the test that changes the latter puts it back.
 */
#include "sections/fans/SampleFanTest.h"

#include "app/CLanguage.h"
#include "app/CPicture.h"
#include "app/CatalogueTables.h"
#include "app/InterfaceText.h"
#include "offer/COffer.h"
#include "platform/grid/CCoreGrid.h"
#include "platform/grid/GridLayoutFile.h"
#include "platform/grid/GridPrinter.h"
#include "platform/values/NumberHelpers.h"
#include "platform/word/WordDocument.h"
#include "sections/base/DataSheetRows.h"
#include "support/PythonDocx.h"
#include "support/SourceTree.h"
#include "support/TestArtefacts.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>

#include <functional>

// failures show the texts, not their bytes
static void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

constexpr int kComefri = CVentMandata::kMakerComefri;
constexpr int kZiehlAbegg = CVentMandata::kMakerZiehlAbegg;

// A fan of the sample unit as its form leaves it once a fan and a motor are chosen, with the
// print language open.
class FanTexts : public SampleFanTest
{
protected:
    void SetUp() override
    {
        StartWithFan(5000, CVentMandata::kComefriFan);
        // A fatal assertion inside a helper leaves only that helper, so without this check SetUp
        // would go on to Prepare and use a fan that may not exist.
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(g_PrintLanguage.Open(QStringLiteral("English")));
        Prepare();
    }
    // a fan and a motor chosen
    void Prepare()
    {
        // These flags, the candidate row and the motor row are what makes a fan complete. An
        // incomplete one gives no description lines.
        fan->m_state.loaded = true;
        fan->m_state.calculated = true;
        fan->selection.selectedRow = 1;
        fan->selection.airFlowM3h = 5000.0;
        fan->motor.rowNumber = 12;
        fan->motor.designation = QStringLiteral("MEC 90L");
        fan->motor.ratedPowerKw = 1.5;
        // The pole type is a code, not a number of poles: 0 prints as 2 poles, 1 as 4, 3 as a
        // 4/6-pole motor, and 6 is the eight-pole one.
        fan->motor.poleType = 1;
        fan->chosenFan.modelCode = "NPL400-S4";
        fan->chosenFan.designation = "NPL 400";
        fan->chosenFan.typeText = "S4";
        fan->chosenFan.series = "NPL";
        fan->impellerDiameter = 400;
        // Together with the flow this gives the reference pressure when the library supplies none:
        // (5000 / 257)² is 378.5, printed as 379 Pa. With a factor of 0 there is nothing to work
        // out, and the code prints a single space.
        fan->kFactor = 257.0;
    }
    void TearDown() override
    {
        SampleFanTest::TearDown();
        // Replaces both global languages with new objects, so the print language a test opened
        // does not carry over to the next one.
        g_Language = CLanguage();
        g_PrintLanguage = CLanguage();
    }

    // Expands one value code the way a template cell would hold it: 14 becomes "/v14", which gives
    // the poles. A code the section does not know gives "#Err 01" rather than an empty text.
    QString Code(int code)
    {
        QString text;
        fan->GetTechnicalDescription(0, QStringLiteral("/v%1").arg(code), text);
        return text;
    }

    // The fan as a maker and a technology leave it.
    void Make(int maker, int technology, bool comefriEc = false)
    {
        fan->selection.maker = maker;
        fan->selection.technology = technology;
        // A COMEFRI fan has technology 5 with an AC as well as an EC motor, so the motor kind
        // needs a flag of its own. For ZIEHL-ABEGG the technology settles it: 3 and 4 are EC, 1
        // and 2 are not.
        fan->comefriEcFan = comefriEc;
        fan->ziehlAbeggEcFan = maker == kZiehlAbegg && (technology == 3 || technology == 4);
    }
};

struct CodeCase
{
    const char* what;
    int maker;
    int technology;
    bool comefriEc;
    // Runs after Prepare and Make, so what it writes wins over their values.
    std::function<void(CVentMandata&)> set;
    int code;
    QString expected;
};

// Stands in for cases that need no change. An empty std::function would throw when called.
void Nothing(CVentMandata&) {}

// --- Value codes -------------------------------------------------------------------------------------

TEST_F(FanTexts, ValueCodesByMakerAndTechnology)
{
    // The inner lambda copies the kind and the value, because it is stored in a case and runs long
    // after this call has returned.
    const auto accessory = [](int kind, int value) { return [=](CVentMandata& f) { f.SetAccessoryValue(kind, value); }; };
    // The three spectra lie about ten apart, so a rounded result shows which one was read, and the
    // rising band shows the index. Code 30 reads the first band and 37 the last. For the outlet
    // these are 70.4 and 77.4, printed as 70 and 77; the total gives 80.6, printed as 81; code 31
    // at the inlet gives 61.5, printed as 62.
    const auto sound = [](CVentMandata& f) {
        for (std::size_t band = 0; band < 8; ++band) {
            f.chosenFan.outletSpectrum[band] = 70.4 + double(band);
            f.chosenFan.totalSpectrum[band] = 80.6 + double(band);
            f.chosenFan.inletSpectrum[band] = 60.5 + double(band);
        }
        // The single levels keep one decimal, unlike the bands: 78.44 prints as 78.4 and 71.26 as
        // 71.3, while 77.0 loses its zero and prints as 77.
        f.chosenFan.unitSoundA = 78.44;
        f.chosenFan.outletSoundA = 77.0;
        f.chosenFan.inletSoundACopy = 71.26;
    };
    // The class added to this text depends on the designation first and the power second.
    // "ER45I-4" is an IE5 variant even at 1.5 kW, while "ER45C-4" gets IE4 at 1.5 kW and IE5 at 4
    // kW.
    const QString ecMotorClass = PrintText(93066);
    // Each group of cases walks through the branches of one code. For sound, accessory 51 at 437
    // or 672 selects the outlet, the series "PTE" has its own source, and the rest falls back to
    // the inlet. The EC options text needs all three accessories fitted and stays empty for an IE5
    // variant, whose letter may be upper or lower case. The speed share is 1200 / 1600, so 75.
    // Results of "" and " " are different outcomes and are compared exactly.
    const QList<CodeCase> cases = {
        {"useful static pressure", kComefri, 5, false, Nothing, 2, "300"},
        {"with an extra pressure", kComefri, 5, false, [](CVentMandata& f) { f.extrapress = 50; }, 2, "300+50"},
        {"poles of an AC motor", kComefri, 5, false, Nothing, 14, "4"},
        {"poles of a COMEFRI EC fan", kComefri, 5, true, Nothing, 14, "n/a"},
        {"poles of a ZIEHL-ABEGG EC fan", kZiehlAbegg, 3, false, Nothing, 14, "n/a"},
        {"supply of a COMEFRI EC fan", kComefri, 5, true, Nothing, 71, "400/3/50"},
        {"supply of a small 4-pole motor", kComefri, 5, false, Nothing, 71, "230-400/3/50"},
        {"supply of a large 2-pole motor", kComefri, 5, false, [](CVentMandata& f) { f.motor.poleType = 0; f.motor.ratedPowerKw = 7.5; }, 71, "400-690/3/50"},
        {"supply of a 4/6-pole motor", kComefri, 5, false, [](CVentMandata& f) { f.motor.poleType = 3; }, 71, "400/3/50"},
        {"supply of a ZIEHL-ABEGG fan", kZiehlAbegg, 3, false, [](CVentMandata& f) { f.chosenFan.voltage = 400; f.chosenFan.phases = 3; }, 71, "400/3/50"},
        {"motor with its class", kComefri, 5, false, accessory(54, 733), 7, "IE3 MEC 90L 1.5 kW"},
        {"two-speed motor", kComefri, 5, false, [](CVentMandata& f) { f.SetAccessoryValue(54, 172); f.motor.secondPowerKw = 0.75; }, 7, "IE2 MEC 90L 0.75/1.5 kW"},
        {"IE1 motor", kComefri, 5, false, accessory(54, 154), 7, "IE1 MEC 90L 1.5 kW"},
        {"a designation naming its class says it once", kComefri, 5, false,
         [](CVentMandata& f) { f.SetAccessoryValue(54, 733); f.motor.designation = QStringLiteral("M90L-2 IE3 (sample)"); f.motor.ratedPowerKw = 3.0; },
         7, "M90L-2 IE3 (sample) 3 kW"},
        {"ZIEHL-ABEGG motor, no class", kZiehlAbegg, 1, false, accessory(54, 733), 7, "MEC 90L 1.5 kW"},
        {"COMEFRI EC motor: the designation", kComefri, 5, true, Nothing, 7, "MEC 90L"},
        {"first band from the outlet", kComefri, 5, false, [=](CVentMandata& f) { sound(f); f.SetAccessoryValue(51, 437); }, 30, "70"},
        {"last band from the outlet", kComefri, 5, false, [=](CVentMandata& f) { sound(f); f.SetAccessoryValue(51, 672); }, 37, "77"},
        {"a PTE fan's total", kComefri, 5, false, [=](CVentMandata& f) { sound(f); f.chosenFan.series = "PTE"; }, 30, "81"},
        {"otherwise the inlet", kComefri, 5, false, sound, 31, "62"},
        {"level at the outlet", kComefri, 5, false, [=](CVentMandata& f) { sound(f); f.SetAccessoryValue(51, 437); }, 61, "78.4"},
        {"level of an array", kComefri, 5, false, [=](CVentMandata& f) { sound(f); f.SetAccessoryValue(51, 437); f.chosenFan.arraySoundA = 81.2; }, 61, "81.2/78.4"},
        {"a PTE fan's level", kComefri, 5, false, [=](CVentMandata& f) { sound(f); f.chosenFan.series = "PTE"; }, 61, "77"},
        {"the inlet level", kComefri, 5, false, sound, 61, "71.3"},
        {"EC motor class, IE5 variant", kZiehlAbegg, 3, false, [](CVentMandata& f) { f.chosenFan.designation = "ER45I-4"; }, 64, ecMotorClass + " (η≥IE5)"},
        {"EC motor class at 1.5 kW", kZiehlAbegg, 3, false, [](CVentMandata& f) { f.chosenFan.designation = "ER45C-4"; }, 64, ecMotorClass + " (η≥IE4)"},
        {"EC motor class at 4 kW", kZiehlAbegg, 3, false, [](CVentMandata& f) { f.chosenFan.designation = "ER45C-4"; f.motor.ratedPowerKw = 4.0; }, 64, ecMotorClass + " (η≥IE5)"},
        {"permanent-magnet motor", kZiehlAbegg, 4, false, Nothing, 64, PrintText(93061)},
        {"basic motor", kZiehlAbegg, 1, false, accessory(54, 172), 64, "Motor Basic IE2"},
        {"premium motor", kZiehlAbegg, 2, false, accessory(54, 733), 64, "Motor Premium IE3"},
        {"COMEFRI AC motor", kComefri, 5, false, accessory(54, 733), 64, PrintText(93065) + " IE3"},
        {"COMEFRI EC motor", kComefri, 5, true, Nothing, 64, PrintText(93067)},
        {"EC options all fitted", kZiehlAbegg, 3, false, [](CVentMandata& f) { f.SetAccessoryValue(283, 794); f.SetAccessoryValue(284, 796); f.SetAccessoryValue(299, 830); }, 72, PrintText(167202)},
        {"EC options not all fitted", kZiehlAbegg, 3, false, [](CVentMandata& f) { f.SetAccessoryValue(283, 793); f.SetAccessoryValue(284, 796); f.SetAccessoryValue(299, 830); }, 72, ""},
        {"EC options of an IE5 variant", kZiehlAbegg, 4, false, [](CVentMandata& f) { f.chosenFan.designation = "ER45i-4"; f.SetAccessoryValue(283, 794); f.SetAccessoryValue(284, 796); f.SetAccessoryValue(299, 830); }, 72, ""},
        {"EC options of an AC fan", kComefri, 5, false, Nothing, 72, " "},
        {"starter of two AC fans", kZiehlAbegg, 1, false, [](CVentMandata& f) { f.m_nFanCount = 2; f.SetAccessoryValue(258, 685); }, 75, "2 x " + PrintText(15240)},
        {"no starter", kZiehlAbegg, 1, false, Nothing, 75, ""},
        {"EC starter up to 7.5 kW", kZiehlAbegg, 3, false, accessory(295, 818), 75, PrintText(15370)},
        {"EC starter at 12 kW", kZiehlAbegg, 3, false, [](CVentMandata& f) { f.SetAccessoryValue(295, 818); f.motor.ratedPowerKw = 12.0; }, 75, PrintText(15390)},
        {"EC starter above 30 kW", kZiehlAbegg, 3, false, [](CVentMandata& f) { f.SetAccessoryValue(295, 818); f.motor.ratedPowerKw = 37.0; }, 75, " "},
        {"inlet guard at 400 mm", kZiehlAbegg, 3, false, accessory(294, 816), 76, PrintText(15470)},
        {"inlet guard below 220 mm", kZiehlAbegg, 3, false, [](CVentMandata& f) { f.SetAccessoryValue(294, 816); f.impellerDiameter = 200; }, 76, PrintText(15425)},
        {"inlet guard from 1100 mm", kZiehlAbegg, 3, false, [](CVentMandata& f) { f.SetAccessoryValue(294, 816); f.impellerDiameter = 1120; }, 76, PrintText(15560)},
        {"inlet guard of a COMEFRI fan", kComefri, 5, false, accessory(294, 816), 76, PrintText(15580)},
        {"no inlet guard", kComefri, 5, false, Nothing, 76, ""},
        {"reference pressure from K", kComefri, 5, false, Nothing, 10, "∆pref=379 Pa   K=257   Q=K•√∆p [m3/h, Pa]"},
        {"no K factor: nothing to print", kComefri, 5, false, [](CVentMandata& f) { f.kFactor = 0.0; }, 10, " "},
        {"the library's reference pressure", kZiehlAbegg, 3, false, [](CVentMandata& f) { f.chosenFan.nozzlePressurePa = 412.4; }, 10, "∆pref=412 Pa   K=257   Q=K•√∆p [m3/h, Pa]"},
        {"absorbed power", kComefri, 5, false, [](CVentMandata& f) { f.chosenFan.absorbedPowerKw = 1.126; }, 6, "1.13"},
        {"absorbed power of an EC fan", kComefri, 5, true, Nothing, 6, "-"},
        {"designation of three fans", kComefri, 5, false, [](CVentMandata& f) { f.m_nFanCount = 3; }, 255, "3 x NPL400-S4"},
        {"speed share of a COMEFRI fan", kComefri, 5, false, [](CVentMandata& f) { f.chosenFan.speedRpm = 1200; f.chosenFan.maxSpeedRpm = 1600; }, 78, "75"},
        {"no code 999", kComefri, 5, false, Nothing, 999, "#Err 01"},
    };
    for (const CodeCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case gets a new unit, because the set functions write to the fan and their changes
        // would add up. The fan pointer is taken again after ClearSections, since the section it
        // pointed to is gone from the offer.
        host.reset();
        offer.ClearSections();
        fan = AddSampleFanUnit(offer, 5000, c.technology);
        // Must stop the test here, as Prepare writes through the pointer.
        ASSERT_NE(fan, nullptr);
        Prepare();
        Make(c.maker, c.technology, c.comefriEc);
        c.set(*fan);
        EXPECT_EQ(Code(c.code), c.expected);
    }
}

TEST_F(FanTexts, DescriptionLinesOfACompleteFan)
{
    struct Case
    {
        const char* what;
        bool returnFan;
        int arrangement;
        int firstText;
        int arrangementText;
    };
    // Arrangements 146 and 147 have texts of their own and 437 takes the general one. The return
    // flag changes just the first half of the line, so the two choices are checked independently.
    const Case cases[] = {
        {"return fan, arrangement A", true, 146, 102300, 12130},
        {"supply fan, arrangement B", false, 147, 102310, 12140},
        {"another arrangement", false, 437, 102310, 12145},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fan->m_bReturnFan = c.returnFan;
        fan->SetAccessoryValue(51, c.arrangement);
        QStringList lines;
        fan->GetExtraDescription(lines);
        ASSERT_EQ(lines.size(), 2);
        EXPECT_EQ(lines[0], PrintText(c.firstText) + " - " + PrintText(c.arrangementText));
        EXPECT_EQ(lines[1], "Motor 4 poles, 1.50 kW");
    }
    // Taking away the motor row alone makes the fan incomplete, and no line at all may then be
    // printed.
    fan->motor.rowNumber = -1;
    QStringList none;
    fan->GetExtraDescription(none);
    EXPECT_TRUE(none.isEmpty()) << "an incomplete fan";
}

TEST_F(FanTexts, TextCodesUpTo1000AreAccessoryKinds)
{
    // A number up to 1000 is looked up as an accessory kind, and its value leads to the text: kind
    // 257 holds 683, which prints text 510683. Larger numbers name a text directly.
    fan->SetAccessoryValue(257, 683);
    QString text;
    fan->ExpandTextCode(0, QStringLiteral("/d257"), text);
    EXPECT_EQ(text, PrintText(510683));
    fan->ExpandTextCode(0, QStringLiteral("/d1500"), text);
    // A text number without a text gives one space, not an empty string, so the expected value
    // depends on what the print language holds.
    EXPECT_EQ(text, PrintText(1500).isEmpty() ? QStringLiteral(" ") : PrintText(1500)) << "a text, not a kind";
    fan->ExpandTextCode(0, QStringLiteral("/d102300"), text);
    EXPECT_EQ(text, PrintText(102300));
    // Code 0 is neither a kind nor a text; it prints the position of the section.
    fan->ExpandTextCode(0, QStringLiteral("/d0"), text);
    EXPECT_EQ(text, QString::number(fan->GetPosition()));
}

// --- The price-detail dump ---------------------------------------------------------------------------

namespace {

// Reads from the given row to the last one, both included, as grid rows count from 1.
QList<QStringList> DetailRows(CCoreGrid& grid, int from)
{
    QList<QStringList> rows;
    for (int row = from; row <= grid.GetRowCount(); ++row) {
        QStringList cells;
        // The columns that detail rows write to, in the order of the expected lists. For the motor
        // row these are label, price, price label, list price, discount label, discount, an unused
        // cell and the line's description. The fan row puts its model code in column 30 and its
        // description in 36.
        for (int column : {3, 18, 22, 25, 30, 35, 36, 40})
            cells.append(grid.GetValueRowCol(row, column));
        rows.append(cells);
    }
    return rows;
}

} // namespace

TEST_F(FanTexts, DetailRowsStandAboveTheAccessoryRows)
{
    const auto saved = g_Discounts;
    g_Discounts[2] = 0.25;
    // Selects the entry of g_Discounts that applies to the motor, so changing entry 2 changes its
    // list price and percentage.
    fan->motor.discountColumn = 2;
    const auto price = [](double euro, const char* description) {
        priceInfo line(DoubleToCurrency(euro));
        line.description = QString::fromLatin1(description);
        return line;
    };
    // Parse reads two openings of 500 x 800 mm. The text is then set without the count, since the
    // row prints the count separately as "N°2".
    fan->m_casing.dampers[0].Parse(QStringLiteral("2 x 500 x 800"));
    fan->m_casing.dampers[0].text = QStringLiteral("500 x 800");

    struct Case
    {
        const char* what;
        int fans;
        bool inverter;
        bool outlet;
        // The price lines are used up in order: motor, then the inverter if there is one, then the
        // fan. A list that is too short leaves the price of the later rows empty.
        QList<priceInfo> lines;
        double discount;
        QList<QStringList> rows;
    };
    const QString motor = QStringLiteral("Motor IE3 kW 1.50 4 poles");
    const QString opening = InterfaceText(70200) + QStringLiteral(" 500 x 800");
    const QString fanRow = QStringLiteral("NPL 400 S4");
    // The list price is the net price before the discount: 300 / (1 - 0.25) is 400. A discount of
    // 1.0 would divide by zero, so that cell stays empty. The opening's speed is 5000 m³/h / 3600
    // through 0.5 x 0.8 m, which is 3.47 m/s; neither the two openings nor the three fans divide
    // the flow. The heading row with the number of fans appears only for more than one fan.
    const QList<Case> cases = {
        {"one fan", 1, false, false, {price(300, "motor"), price(500, "fan")}, 0.25,
         {{motor, "€ 300.00", "Price", "€ 400.00", "Discount", "25.00%", "", "motor"},
          {fanRow, "€ 500.00", "", "", "NPL400-S4", "", "fan", ""}}},
        {"three fans with the inverter and an outlet opening", 3, true, true,
         {price(300, "motor"), price(90, "inverter"), price(500, "fan")}, 0.25,
         {{PrintText(12440).toUpper() + ": N°3", "", "", "", "", "", "", ""},
          {motor, "€ 300.00", "Price", "€ 400.00", "Discount", "25.00%", "", "motor"},
          {"With 3 inverter", "€ 90.00", "", "", "", "", "", ""},
          {opening, " N°2 - vel 3.47 m/s", "", "", "", "", "", ""},
          {fanRow, "€ 500.00", "", "", "NPL400-S4", "", "fan", ""}}},
        {"a section with a single line without a price", 1, false, false, {priceInfo(COffer::kInvalidPrice)}, 0.25,
         {{motor, "€ " + FormatCurrency(COffer::kInvalidPrice), "Price",
           "€ " + FormatCurrency(ScaleCurrency(1 / 0.75, COffer::kInvalidPrice)), "Discount", "25.00%", "", ""},
          {fanRow, "", "", "", "NPL400-S4", "", "", ""}}},
        {"a whole discount has no list price", 1, false, false, {price(300, "motor"), price(500, "fan")}, 1.0,
         {{motor, "€ 300.00", "Price", "", "Discount", "100.00%", "", "motor"},
          {fanRow, "€ 500.00", "", "", "NPL400-S4", "", "fan", ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fan->m_nFanCount = qint16(c.fans);
        fan->SetAccessoryValue(257, c.inverter ? 683 : 684);
        fan->SetAccessoryValue(57, c.outlet ? 159 : 160);
        // The lines of the previous case must go, or its first price would be taken for the motor
        // again.
        fan->m_price.lines.clear();
        for (const priceInfo& line : c.lines)
            fan->m_price.lines.append(line);
        g_Discounts[2] = c.discount;
        CCoreGrid grid;
        grid.SetParam(GridLayoutFile::Read(DataPath(QStringLiteral("/rpt/emptydmp.ogl"))));
        // The layout brings rows of its own, so the rows written by the section start at this
        // count plus one.
        const int before = grid.GetRowCount();
        // A second grid from the same layout takes the accessory rows alone. Their number depends
        // on the accessories set for the case, so it is measured rather than written into the
        // expected rows.
        CCoreGrid accessoriesOnly;
        accessoriesOnly.SetParam(GridLayoutFile::Read(DataPath(QStringLiteral("/rpt/emptydmp.ogl"))));
        fan->FillAccessoryGrid(accessoriesOnly);
        const int accessoryRows = accessoriesOnly.GetRowCount() - before;

        fan->FillDetailGrid(grid);
        const QList<QStringList> rows = DetailRows(grid, before + 1);
        // Checked before the contents, so a missing or extra detail row is reported as a count and
        // not as a shift of every row after it.
        ASSERT_EQ(rows.size(), c.rows.size() + accessoryRows);
        EXPECT_EQ(rows.mid(0, c.rows.size()), c.rows);
        // With two detail rows the accessories must start at before + 3 and match the second grid
        // cell by cell.
        EXPECT_EQ(DetailRows(grid, before + 1 + int(c.rows.size())), DetailRows(accessoriesOnly, before + 1))
            << "the accessory rows follow";
    }
    // an opening without sizes: its count only
    fan->m_casing.dampers[0].sizeA = 0.0;
    fan->SetAccessoryValue(57, 159);
    CCoreGrid grid;
    grid.SetParam(GridLayoutFile::Read(DataPath(QStringLiteral("/rpt/emptydmp.ogl"))));
    fan->FillDetailGrid(grid);
    bool found = false;
    for (int row = 1; row <= grid.GetRowCount(); ++row)
        found = found || grid.GetValueRowCol(row, 18) == QStringLiteral(" N°2");
    EXPECT_TRUE(found);
    // The discounts are global, so the table is put back for the tests that follow.
    g_Discounts = saved;
}

// The motor and inverter rows of the price detail in the print language: their labels, and the
// motor's class or, for a Ziehl-Abegg fan, its designation.
TEST_F(FanTexts, DetailRowsSpeakThePrintLanguage)
{
    struct Case
    {
        const char* language;
        QStringList motorRow; // label, price label, discount label
        const char* inverterRow;
        const char* designatedMotor;
    };
    const Case cases[] = {
        {"English", {"Motor IE3 kW 1.50 4 poles", "Price", "Discount"}, "With 3 inverter", "Motor MEC 90L kW 1.50"},
        {"Italiano", {"Motore IE3 kW 1.50 4 poli", "Prezzo", "Sconto"}, "Con 3 inverter", "Motore MEC 90L kW 1.50"},
        {"Finnish", {"Moottori IE3 kW 1.50 4-napainen", "Hinta", "Alennus"}, "Taajuusmuuttajia 3",
         "Moottori MEC 90L kW 1.50"},
    };
    // Three fans add the heading as row 0, which puts the motor in row 1 and the inverter in row
    // 2. The indexes below rely on this.
    fan->m_nFanCount = 3;
    fan->SetAccessoryValue(257, 683);
    fan->SetAccessoryValue(57, 160);
    fan->m_price.lines.clear();
    // The prices for motor, inverter and fan, in the order in which the rows take them.
    for (const int euro : {300, 90, 500})
        fan->m_price.lines.append(priceInfo(Currency(euro, 0)));
    // Builds a new grid for every call, because FillDetailGrid adds rows to what is already there.
    const auto rowsOf = [this] {
        CCoreGrid grid;
        grid.SetParam(GridLayoutFile::Read(DataPath(QStringLiteral("/rpt/emptydmp.ogl"))));
        const int before = grid.GetRowCount();
        fan->FillDetailGrid(grid);
        return DetailRows(grid, before + 1);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        ASSERT_TRUE(g_PrintLanguage.Open(QString::fromLatin1(c.language)));
        // Maker 0 is not ZIEHL-ABEGG, so the motor row shows the efficiency class and the poles.
        // With that maker the same row shows the designation and no poles.
        fan->selection.maker = 0;
        const QList<QStringList> rows = rowsOf();
        ASSERT_GE(rows.size(), 3);
        EXPECT_EQ((QStringList{rows[1][0], rows[1][2], rows[1][4]}), c.motorRow);
        EXPECT_EQ(rows[2][0], QString::fromUtf8(c.inverterRow));
        fan->selection.maker = CVentMandata::kMakerZiehlAbegg;
        EXPECT_EQ(rowsOf()[1][0], QString::fromUtf8(c.designatedMotor));
    }
}

TEST_F(FanTexts, TheProductionGridEndsWithSixSoundRows)
{
    for (std::size_t band = 0; band < 8; ++band) {
        // Each source gets its own range: 80 and up after the fan, 70 and up before it, and 10.3,
        // 20.3, 30.3 and 40.3 for the four blocks of the spectrum. A row filled from the wrong
        // source is then visible at once.
        fan->sound.afterFan[band] = 80.0 + double(band);
        fan->sound.beforeFan[band] = 70.0 + double(band);
        // The spectrum is one flat array, so a band is found at block * kSoundBlockSize + band.
        for (std::size_t block = 0; block < 4; ++block)
            offer.EditFigures().m_dSoundSpectrum[block * COffer::kSoundBlockSize + band] = 10.0 * double(block + 1) + 0.3;
    }
    CCoreGrid grid;
    grid.SetParam(GridLayoutFile::Read(DataPath(QStringLiteral("/rpt/emptydmp.ogl"))));
    fan->FillProductionGrid(grid);
    const int last = grid.GetRowCount();
    // Counted back from the end, since the number of rows above depends on the layout and the
    // section.
    const int first = last - 6;
    const QString labels[] = {PrintText(80270), PrintText(80280), PrintText(80290),
                              PrintText(80300), PrintText(80310), PrintText(80320)};
    // Each band is printed with one decimal and two spaces after it, the last band included.
    const QString values[] = {
        "80.0  81.0  82.0  83.0  84.0  85.0  86.0  87.0  ",
        "70.0  71.0  72.0  73.0  74.0  75.0  76.0  77.0  ",
        QString("10.3  ").repeated(8), QString("20.3  ").repeated(8),
        QString("30.3  ").repeated(8), QString("40.3  ").repeated(8),
    };
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(grid.GetValueRowCol(first + i, 3), labels[i]) << i;
        EXPECT_EQ(grid.GetValueRowCol(first + i, 18), values[i]) << i;
    }
    EXPECT_EQ(grid.GetValueRowCol(last, 3), QString()) << "the seventh row stays empty";
}

// --- The shipped paragraph and layout -----------------------------------------------------------------

// An eight-pole motor and an extra pressure in every language's paragraph; no placeholder is left
// and an outside reader opens the specification.
TEST_F(FanTexts, TheWordParagraphNamesTheDutyAndTheMotor)
{
    // The extra pressure is printed next to the static pressure of 300, not added to it, so the
    // paragraph must say "300 + 50 Pa".
    fan->extrapress = 50;
    fan->motor.poleType = 6;
    fan->motor.ratedPowerKw = 2.2;
    // the figures in the marks of the paragraph's language
    const struct
    {
        const char* language;
        const char* flow;
        const char* power;
    } languages[] = {{"English", "5,000 m³/h", "2.20 kW"}, {"Italiano", "5.000 m³/h", "2,20 kW"}};
    for (const auto& [language, flow, power] : languages) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(g_PrintLanguage.Open(QString::fromLatin1(language)));
        offer.EditHeader().m_strOfferNumber = QStringLiteral("2026-104");
        offer.EditUnit().m_strReference = QStringLiteral("AHU Fan %1").arg(QString::fromLatin1(language));
        ASSERT_TRUE(offer.Offer().CreateWordDocument(0));
        ASSERT_TRUE(offer.Offer().ExportWordSpecification()) << qPrintable(capture.texts().join(u'\n'));
        // The checks below open the file from disk, so the document has to be saved first.
        offer.Offer().SaveWordDocument();
        const UnitDocuments& documents = offer.Offer().Documents();
        const QString path = QDir(documents.m_strWordFolder).filePath(documents.m_strWordFileName);
        const std::optional<platform::word::WordDocument> document = platform::word::WordDocument::open(path);
        ASSERT_TRUE(document.has_value());
        const QString text = document->plainText();
        // Placeholders are numbers in square brackets; one without a value would stay in the text
        // in that form.
        EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("\\[\\d+\\]")))) << qPrintable(text);
        EXPECT_TRUE(text.contains(QString::fromUtf8(flow))) << qPrintable(text);
        EXPECT_TRUE(text.contains(QStringLiteral("300 + 50 Pa"))) << qPrintable(text);
        EXPECT_TRUE(text.contains(QString::fromUtf8(power))) << qPrintable(text);
        EXPECT_TRUE(text.contains(PrintText(993200))) << "the eight-pole motor's own text: " << qPrintable(text);
        EXPECT_FALSE(text.contains(PrintText(104000))) << "not the export's wait text";
        EXPECT_TRUE(text.contains(PrintText(103910))) << "a supply fan";
        QFile::copy(path, TestArtefactPath(QStringLiteral("fan-specification-%1.docx").arg(QString::fromLatin1(language))));

        const OutsideRead read = ReadWithPythonDocx(path, QStringLiteral("for p in document.paragraphs:\n"
                                                                         "    print(p.text)\n"));
        // GTEST_SKIP leaves the test at this point; the checks above have already run for this
        // language.
        if (!read.available)
            GTEST_SKIP() << "python3-docx is not installed";
        ASSERT_TRUE(read.ok) << qPrintable(read.output);
        EXPECT_TRUE(read.output.contains(QStringLiteral("300 + 50"))) << qPrintable(read.output);
    }
}

// The data sheet of a fan of each library from the shipped layout, in English and Italian, kept as
// a PDF and a picture for review.
TEST_F(FanTexts, TheDataSheetOfAFanOfEachLibrary)
{
    const QString previousPath = theApp.m_strReportPath;
    // Points the application at the shipped layouts, from which LoadGridTemplate takes the sheet;
    // the former path is put back at the end.
    theApp.m_strReportPath = DataPath(QStringLiteral("/rpt/"));
    ASSERT_TRUE(QDir().mkpath(theApp.m_strBmpPath));
    struct Library
    {
        const char* name;
        int maker;
        int technology;
        const char* model;
        const char* designation;
    };
    const Library libraries[] = {
        {"comefri", kComefri, CVentMandata::kComefriFan, "NPL400-S4", "NPL 400"},
        {"fanselect", kZiehlAbegg, CVentMandata::kEcMotor, "S3-40450", "ER45C-4DN.F7.1R"},
    };
    for (const char* language : {"English", "Italiano"}) {
        ASSERT_TRUE(g_PrintLanguage.Open(QString::fromLatin1(language)));
        for (const Library& library : libraries) {
            SCOPED_TRACE(testing::Message() << language << " " << library.name);
            // Sets the maker, technology and EC flags together, so the sheet and the chart follow
            // the right library. The chosen fan's names are filled in afterwards, as Make does not
            // touch them.
            Make(library.maker, library.technology);
            fan->chosenFan.modelCode = library.model;
            fan->chosenFan.designation = library.designation;
            fan->chosenFan.requiredPressurePa = 420.0;
            fan->chosenFan.speedRpm = 1450;
            fan->chosenFan.maxSpeedRpm = 1900;
            fan->m_dTotalPressure = 420.0;
            ASSERT_TRUE(fan->LoadGridTemplate());
            // The template comes with codes in its cells, and this call replaces them with texts.
            // It has to follow the load, or there would be nothing to replace.
            fan->ApplyGridCellCodes(nullptr);
            const CCoreGrid& sheet = fan->m_gridDataSheet;
            QString name;
            fan->GetPrintName(name);
            EXPECT_EQ(sheet.GetValueRowCol(1, 1), name);
            for (int row = 1; row <= sheet.GetRowCount(); ++row) {
                for (int col = 1; col <= sheet.GetColCount(); ++col) {
                    const QString cell = sheet.GetValueRowCol(row, col);
                    // A remaining "/v" or "/d" is a code that was not expanded, and "Err" is part
                    // of the text that an unknown value code leaves behind.
                    EXPECT_FALSE(cell.contains(u"/v") || cell.contains(u"/d") || cell.contains(u"Err")) << qPrintable(cell);
                }
            }
            // the second library's chart is a picture, which its cell shows
            QString picture;
            for (int row = 1; row <= sheet.GetRowCount(); ++row) {
                for (int col = 1; col <= sheet.GetColCount(); ++col) {
                    if (sheet.GetStyleRowCol(row, col).control == DataSheetRows::kPictureControlId)
                        picture = sheet.GetValueRowCol(row, col);
                }
            }
            // Both sides are true for COMEFRI and false for ZIEHL-ABEGG, so one check demands a
            // picture from the second library and forbids it for the first.
            EXPECT_EQ(picture.isEmpty(), library.maker != kZiehlAbegg) << qPrintable(picture);
            // The cell holds a reference to the picture, which FileFor turns into a path; the file
            // itself must exist for the sheet to show it.
            if (!picture.isEmpty())
                EXPECT_TRUE(QFile::exists(CPicture::FileFor(picture))) << qPrintable(picture);
            GridPrinter printer(sheet);
            const QString stem = QStringLiteral("fan-data-sheet-%1-%2").arg(QLatin1String(library.name), QLatin1String(language));
            QString error;
            ASSERT_TRUE(printer.PrintToPdf(TestArtefactPath(stem + QStringLiteral(".pdf")), &error)) << qPrintable(error);
            const QImage page = printer.PageImage(0, 96);
            ASSERT_FALSE(page.isNull());
            EXPECT_TRUE(page.save(TestArtefactPath(stem + QStringLiteral(".png"))));
        }
    }
    theApp.m_strReportPath = previousPath;
}

} // namespace
