/*
 * Checks how catalogue formula texts become numbers and how sheet metal pieces become areas.
 * Evaluate replaces each name between two @ signs with its value and then computes the arithmetic;
 * the value comes from the section passed in or, with a null section, from the offer.
 * EvaluateSheetPieces runs the same evaluation over a list of pieces, writes developed size, count
 * and area back into each piece and returns the total in m2. A malformed variable ends either call
 * with one message and -999.
 */
#include "offer/COffer.h"

#include "casing/StructureFormulas.h"
#include "platform/messages/MessageBox.h"
#include "production/CasingModel.h"
#include "support/FakeUnit.h"

#include <gtest/gtest.h>

#include <QStringList>

using platform::MessageCapture;

namespace {

PannelliDim PanelEntry(double width, double height, qint32 quantity)
{
    PannelliDim entry;
    entry.width = width;
    entry.height = height;
    entry.clearWidth = width + 100.0;  // the formulas read the panel's own size, not its opening
    entry.clearHeight = height + 100.0;
    // The quantity counts towards @NTOTPANNELLI@, which adds quantities and not entries: entries
    // of 3 and 2 give 5.
    entry.quantity = quantity;
    return entry;
}

// A piece of a catalogue row: the given formulas by value index, the rest empty.
CQuotaLamiera Piece(std::initializer_list<std::pair<int, const char*>> formulas, double thicknessMm = 1.0)
{
    // Formula indexes used here: 0 is the base width, 1 the base height, 2 to 5 flanges on the
    // width, 6 and 8 flanges on the height, 14 the number of pieces.
    CQuotaLamiera piece = CQuotaLamiera::ForCatalogue();
    for (const auto& [index, text] : formulas)
        piece.formulas[index] = QString::fromUtf8(text);
    // Half of this thickness comes off for each flange, and the same half is what @PG@ stands for
    // inside a piece's formulas.
    piece.thickness = thicknessMm;
    return piece;
}

// Index of the count formula. The result of formula i is read with Value(i + 1), so the count is
// at Value(15).
constexpr int kCount = 14;

} // namespace

TEST(StructureFormulas, TextsWithoutVariablesAreEvaluatedAsTheyStand)
{
    COffer offer;
    EXPECT_DOUBLE_EQ(StructureFormulas(offer).Evaluate(QStringLiteral("2*(3+4)"), nullptr), 14.0);
    // A leading equals sign, as in a spreadsheet cell, is dropped before the arithmetic.
    EXPECT_DOUBLE_EQ(StructureFormulas(offer).Evaluate(QStringLiteral("=2*(3+4)"), nullptr), 14.0);
}

TEST(StructureFormulas, OfferVariablesByNameWithoutRegardToCase)
{
    COffer offer;
    offer.EditUnit().m_nProfileSeries = 1;         // 40 mm profiles, two of them across the width
    offer.EditUnit().m_nPanelThicknessCode = 1;    // 50 mm panels
    offer.EditUnit().m_dWidth = 1200.0;
    offer.EditFigures().m_dUnitLength = 3456.0;
    offer.UnitCasing().m_arrPanels = {PanelEntry(800.0, 1200.0, 3), PanelEntry(450.5, 900.0, 2)};

    // No current panel has been chosen on this fresh offer, so the panel size names give 0,
    // whereas an unknown name gives -1: "@NOSUCH@+3" is -1 + 3 = 2. @BASEOMEGA@ is 1200 - 2 x 40 +
    // 50 = 1170.
    const struct { const char* formula; double value; const char* what; } cases[] = {
        {"@NTOTPANNELLI@", 5.0, "the quantities of the panel list added"},
        {"@SPESPAN@*10", 8.0, "skin sheet 0.8 mm"},
        {"@spespan@*10", 8.0, "lower case names the same variable"},
        {"@AltBac@", 100.0, "drain pan height"},
        {"@PANN@", 25.0, "half a 50 mm panel"},
        {"@BASEOMEGA@", 1200.0 - 80.0 + 50.0, "unit width less two profiles plus a panel"},
        {"@LENGTHTOT@", 3456.0, "unit length"},
        {"@NOSUCH@+3", 2.0, "an unknown name enters as -1"},
        {"@LPANN@", 0.0, "no current panel: no length"},
        {"@HPANN@", 0.0, "no current panel: no height"},
        {"=@PANN@*2+@SPESPAN@", 50.8, "several variables and a leading ="},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(StructureFormulas(offer).Evaluate(QString::fromUtf8(c.formula), nullptr), c.value, 1e-9) << c.what;

    // The panel value follows the unit's thickness code: code 1 gave 50 / 2 = 25, code 2 gives 100
    // / 2 = 50.
    offer.EditUnit().m_nPanelThicknessCode = 2;
    EXPECT_DOUBLE_EQ(StructureFormulas(offer).Evaluate(QStringLiteral("@PANN@"), nullptr), 50.0) << "half a 100 mm panel";
}

TEST(StructureFormulas, CurrentPanelGivesItsOwnSizeInsideTheList)
{
    COffer offer;
    offer.UnitCasing().m_arrPanels = {PanelEntry(800.0, 1200.0, 3), PanelEntry(450.5, 900.0, 2)};
    // Index 2 equals the size of the list, so it is the first invalid one; it must give 0 like -1,
    // without reading past the end.
    const struct { qint16 current; double length; double height; const char* what; } cases[] = {
        {0, 800.0, 1200.0, "first entry"},
        {1, 450.5, 900.0, "last entry"},
        {2, 0.0, 0.0, "just past the list"},
        {-1, 0.0, 0.0, "none"},
    };
    for (const auto& c : cases) {
        offer.UnitCasing().m_nCurrentPanel = c.current;
        EXPECT_DOUBLE_EQ(StructureFormulas(offer).Variable(QStringLiteral("LPANN")), c.length) << c.what;
        EXPECT_DOUBLE_EQ(StructureFormulas(offer).Variable(QStringLiteral("hpann")), c.height) << c.what;
    }
    offer.SetDefaults(false);
    EXPECT_EQ(offer.UnitCasing().m_nCurrentPanel, -1);
}

TEST(StructureFormulas, ASectionAnswersTheVariablesItIsGiven)
{
    FakeUnit unit;
    FakeSection& section = unit.Add(20, 1234.0);
    // With code 2 the offer would answer 50 for @PANN@. The -1 expected below therefore shows that
    // a given section is asked instead of the offer, with no fallback to it.
    unit.EditUnit().m_nPanelThicknessCode = 2;
    EXPECT_DOUBLE_EQ(StructureFormulas(unit.Offer()).Evaluate(QStringLiteral("@LEN@/2"), &section), 617.0);
    // the section does not know the offer's own names
    EXPECT_DOUBLE_EQ(StructureFormulas(unit.Offer()).Evaluate(QStringLiteral("@PANN@"), &section), -1.0);
}

TEST(StructureFormulas, AnAtSignWithoutItsPartnerIsShownOnceAndGivesMinus999)
{
    COffer offer;
    offer.EditUnit().m_nPanelThicknessCode = 2;
    // The capture has to exist before the evaluation to collect the message shown during it.
    MessageCapture capture;
    EXPECT_DOUBLE_EQ(StructureFormulas(offer).Evaluate(QStringLiteral("@PANN@+@PANN"), nullptr), -999.0);
    // the formula as far as it was replaced
    EXPECT_EQ(capture.texts(), QStringList{QStringLiteral("Error evaluating variable in formula 50+@PANN")});
}

TEST(SheetPieces, BentPiecesDevelopSplitAndCount)
{
    // Each flange adds its length less half the thickness: 500 + 4 x 20 - 4 x 0.75 = 577 mm. The
    // split is decided on the developed size, but only the base is halved: 2950 + 52 - 1 = 3001 is
    // too wide, so the piece becomes 2950 / 2 + 52 - 1 = 1526 mm and its count doubles. Width and
    // height split independently, so both together give four pieces. A fractional count is rounded
    // up unless the excess is tiny: 2.005 stays 2, 2.02 becomes 3.
    const struct
    {
        CQuotaLamiera piece;
        double width;       // developed, mm
        double height;
        double count;
        double area;        // m2
        const char* what;
    } cases[] = {
        {Piece({{0, "500"}, {1, "400"}, {2, "20"}, {3, "20"}, {4, "20"}, {5, "20"}, {kCount, "1"}}, 1.5),
         500 + 80 - 3.0, 400, 1, 577 * 400 / 1e6, "four width flanges at 1.5 mm take 3 mm off"},
        {Piece({{0, "500"}, {1, "400"}, {6, "30"}, {8, "30"}, {kCount, "1"}}, 1.5),
         500, 400 + 60 - 1.5, 1, 500 * 458.5 / 1e6, "two height flanges take two half thicknesses"},
        {Piece({{0, "3000"}, {1, "1000"}, {kCount, "1"}}), 1500, 1000, 2, 3.0,
         "a developed width of 3000 is split: base halved, count doubled"},
        {Piece({{0, "2990"}, {1, "1000"}, {kCount, "1"}}), 2990, 1000, 1, 2.99, "2990 wide is one sheet"},
        {Piece({{0, "2950"}, {1, "1000"}, {2, "52"}, {kCount, "1"}}, 2.0), 1475 + 52 - 1, 1000, 2,
         1526 * 1000 * 2 / 1e6, "a flange takes the developed width past the sheet"},
        {Piece({{0, "1000"}, {1, "1470"}, {kCount, "1"}}), 1000, 1470, 1, 1.47, "1470 high is one sheet"},
        {Piece({{0, "1000"}, {1, "1471"}, {kCount, "1"}}), 1000, 735.5, 2, 1.471, "1471 high is split"},
        {Piece({{0, "3000"}, {1, "1600"}, {kCount, "1"}}), 1500, 800, 4, 4.8, "split both ways"},
        {Piece({{0, "100"}, {1, "100"}, {kCount, "2.005"}}), 100, 100, 2, 0.02, "2.005 pieces are 2"},
        {Piece({{0, "100"}, {1, "100"}, {kCount, "2.02"}}), 100, 100, 3, 0.03, "2.02 pieces are 3"},
        {Piece({{0, "100-@PG@"}, {1, "@PG@*100"}, {kCount, "1"}}, 3.0), 98.5, 150, 1, 98.5 * 150 / 1e6,
         "@PG@ is half the sheet thickness"},
    };
    for (const auto& c : cases) {
        // A fresh offer for each case keeps the results of one piece out of the next.
        COffer offer;
        offer.EditRow().m_arrSheetMetal = {c.piece};
        EXPECT_NEAR(StructureFormulas(offer).EvaluateSheetPieces(nullptr), c.area, 1e-9) << c.what;
        const CQuotaLamiera& piece = offer.Row().m_arrSheetMetal.at(0);
        EXPECT_NEAR(piece.value3, c.width, 1e-9) << c.what;
        EXPECT_NEAR(piece.value4, c.height, 1e-9) << c.what;
        EXPECT_DOUBLE_EQ(piece.Value(kCount + 1), c.count) << c.what;
        // The piece's quantity is its area times its count, so a split leaves the area of a flat
        // piece unchanged: 3000 x 1000 is 2 x 1500 x 1000, 3 m2 either way.
        EXPECT_NEAR(piece.quantity, c.area, 1e-9) << c.what;
    }
}

TEST(SheetPieces, ConditionsAreaPiecesAndTheTotal)
{
    COffer offer;
    CQuotaLamiera off = Piece({{0, "500"}, {1, "400"}, {kCount, "3"}});
    off.condition = QStringLiteral("2-2");
    CQuotaLamiera on = Piece({{0, "500"}, {1, "400"}, {kCount, "1"}});
    on.condition = QStringLiteral("1");
    // an area piece evaluates formula 14 alone and stays out of the total
    CQuotaLamiera area = Piece({{0, "1+"}, {kCount, "0.75"}});
    // Kind 1 marks the area piece: its count formula is the area itself, 0.75, and goes into its
    // quantity as it stands.
    area.kind = 1;
    offer.EditRow().m_arrSheetMetal = {off, on, area};

    // Only the second piece counts: 500 x 400 x 1 / 1e6 = 0.2 m2. The first has a condition that
    // evaluates to 0, which forces its count and area to 0 although its formula asks for 3 pieces.
    EXPECT_NEAR(StructureFormulas(offer).EvaluateSheetPieces(nullptr), 0.2, 1e-12);
    EXPECT_DOUBLE_EQ(offer.Row().m_arrSheetMetal[0].Value(kCount + 1), 0.0);
    EXPECT_DOUBLE_EQ(offer.Row().m_arrSheetMetal[0].quantity, 0.0);
    EXPECT_DOUBLE_EQ(offer.Row().m_arrSheetMetal[1].quantity, 0.2);
    EXPECT_DOUBLE_EQ(offer.Row().m_arrSheetMetal[2].quantity, 0.75);
    EXPECT_DOUBLE_EQ(offer.Row().m_arrSheetMetal[2].Value(1), 0.0) << "formulas before 14 are not evaluated";
}

TEST(SheetPieces, AFormulaErrorStopsTheListKeepingThePiecesDone)
{
    // Both texts open a variable without closing it, one with a piece's own name and one with an
    // offer name; either must stop the list in the same way.
    for (const char* bad : {"@PG+1", "@PANN"}) {
        COffer offer;
        CQuotaLamiera after = Piece({{0, "100"}, {1, "100"}, {kCount, "1"}});
        // A preset that evaluation would overwrite with 0.01, so finding 7 afterwards proves the
        // piece was never reached.
        after.quantity = 7.0;
        offer.EditRow().m_arrSheetMetal = {Piece({{0, "500"}, {1, "400"}, {kCount, "1"}}),
                                 Piece({{0, "100"}, {1, bad}, {kCount, "1"}}), after};
        MessageCapture capture;
        // The error value replaces the total; the 0.2 m2 already worked out survives only in the
        // first piece, so a caller must test for -999 before using the result.
        EXPECT_DOUBLE_EQ(StructureFormulas(offer).EvaluateSheetPieces(nullptr), -999.0) << bad;
        EXPECT_EQ(capture.messages().size(), 1) << bad;
        EXPECT_DOUBLE_EQ(offer.Row().m_arrSheetMetal[0].quantity, 0.2) << bad;
        EXPECT_DOUBLE_EQ(offer.Row().m_arrSheetMetal[2].quantity, 7.0) << bad << ": the pieces after it are not touched";
    }
}

TEST(SheetPieces, ASectionsOwnPiecesWithItsVariables)
{
    FakeUnit unit;
    FakeSection& section = unit.Add(20, 1200.0);
    // A section carries its own list of pieces, and passing the section selects both that list and
    // the source of the variables: 1200 x 500 / 1e6 = 0.6 m2.
    section.m_price.sheetMetal = {Piece({{0, "@LEN@"}, {1, "500"}, {kCount, "1"}})};
    CQuotaLamiera own = Piece({{0, "1"}, {1, "1"}, {kCount, "1"}});
    // Evaluating this 1 x 1 mm piece would replace the 7 with 0.000001, so the preset reveals
    // whether the offer's list was touched.
    own.quantity = 7.0;
    unit.EditRow().m_arrSheetMetal = {own};
    EXPECT_NEAR(StructureFormulas(unit.Offer()).EvaluateSheetPieces(&section), 0.6, 1e-12);
    EXPECT_DOUBLE_EQ(section.m_price.sheetMetal[0].value3, 1200.0);
    EXPECT_DOUBLE_EQ(unit.Row().m_arrSheetMetal[0].quantity, 7.0) << "the offer's own list is left alone";
}
