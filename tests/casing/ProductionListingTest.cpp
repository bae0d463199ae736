/*
 * Checks the production list that ProductionListing writes into a grid and the text file that
 * DumpGrid makes of that grid. Most tests fill an offer's casing by hand, run the list, flatten
 * the grid into one string per row and compare these strings with rows worked out beforehand. The
 * expected rows take their wording from the same text numbers as the list, so they pin numbers,
 * order and layout rather than phrases. Filling adds rows after a given row, so a test that fills
 * again first empties the grid. The last fixture runs the list on a sample unit divided by
 * ProductionBuild, in English and Italian.
 */
#include "app/AppDatabases.h"
#include "app/CLanguage.h"
#include "app/CZEFApp.h"
#include "app/InterfaceText.h"
#include "casing/ProductionBuild.h"
#include "casing/ProductionListing.h"
#include "offer/COffer.h"
#include "offer/DumpGrid.h"
#include "platform/grid/CCoreGrid.h"
#include "platform/grid/GridLayoutFile.h"
#include "platform/messages/MessageBox.h"
#include "production/CasingModel.h"
#include "sections/base/CBaseSectGrid.h"
#include "sections/base/SectionTypeCodes.h"

#include "support/SampleEnglishTest.h"
#include "support/SampleModelUnit.h"
#include "support/ScopedSectionConfig.h"
#include "support/SectionRow.h"
#include "support/SourceTree.h"
#include "support/TestArtefacts.h"
#include "support/TestDatabases.h"
#include "support/TestWorkingFolder.h"

#include <QDir>
#include <QFile>
#include <QFontMetrics>

#include <gtest/gtest.h>

// The production list of hand-built production models, with the sample English texts. The unit
// has 50 mm profiles and 50 mm panels (thickness code 1) and its code texts are "/", as after the
// unit model's limits are read.

namespace {

// Looks the wording up at the moment of the call, so it has to run while the language the list was
// filled in is still open.
QString T(int textNumber)
{
    return InterfaceText(textNumber);
}

// Each row of the grid: its cells that hold a value, joined by " | ".
QStringList Rows(const GridCore& grid, int from = 1)
{
    // A row without values gives an empty string and is not skipped, so index i of the result is
    // grid row from + i. The column of a value is lost here; tests that care about columns read
    // the grid itself.
    QStringList rows;
    for (int row = from; row <= grid.GetRowCount(); ++row) {
        QStringList cells;
        for (int col = 1; col <= grid.GetColCount(); ++col) {
            if (!grid.GetValueRowCol(row, col).isEmpty())
                cells.append(grid.GetValueRowCol(row, col));
        }
        rows.append(cells.join(QStringLiteral(" | ")));
    }
    return rows;
}

// The rows that begin with a text.
QStringList RowsStartingWith(const QStringList& rows, const QString& start)
{
    QStringList found;
    for (const QString& row : rows) {
        if (row.startsWith(start))
            found.append(row);
    }
    return found;
}

// Holds one offer and one grid for a test. The helpers append to the offer's casing lists, and
// Fill turns the offer's present state into rows, so a test may change the offer between two
// fills.
class ProductionList : public SampleEnglishTest
{
protected:
    void SetUp() override
    {
        SampleEnglishTest::SetUp();
        offer.EditUnit().m_nProfileSeries = 2;
        offer.EditUnit().m_nPanelThicknessCode = 1;
        // A module or profile without a code of its own shows the unit's code, so this "/" turns
        // up in the expected corner and profile rows.
        offer.UnitCasing().m_strFrameProfileCode = offer.UnitCasing().m_strOmegaCode = offer.UnitCasing().m_strCornerCode = QStringLiteral("/");
        // The list writes as far right as column 20, so the columns must exist before it is
        // filled.
        grid.SetColCount(40);
    }

    // The reference points into the offer's module list. It is good only until the next module is
    // appended, which may move the elements, so set a module's fields before adding another.
    infoPannelliSezione& AddModule(double width, double height, double length)
    {
        infoPannelliSezione module;
        module.width = width;
        module.height = height;
        module.length = length;
        offer.UnitCasing().m_arrModulePanels.append(module);
        return offer.UnitCasing().m_arrModulePanels.last();
    }
    ProfiliDim& AddProfile(qint32 kind, const QString& code, double lengthMm, qint32 pieces)
    {
        ProfiliDim profile;
        profile.kind = kind;
        profile.code = code;
        profile.key = lengthMm;
        profile.pieces = pieces;
        offer.UnitCasing().m_arrStructureProfiles.append(profile);
        return offer.UnitCasing().m_arrStructureProfiles.last();
    }
    // Starts below the rows already in the grid and returns all of them, old ones included.
    // Without SetRowCount(0) before a second call, the rows of the first fill would be counted
    // again.
    QStringList Fill()
    {
        ProductionListing(offer, g_Language).Fill(grid, grid.GetRowCount());
        return Rows(grid);
    }

    COffer offer;
    CCoreGrid grid;
};

// The clear opening is 1.5 mm larger than the panel each way: a panel 800 mm wide gets an opening
// of 801.5 mm. The opening has to be more than zero for the panel to be listed.
svilPann Panel(double width, double height, double thickness, qint16 door = 0)
{
    svilPann panel;
    panel.x = width;
    panel.y = height;
    panel.lucex = width + 1.5;
    panel.lucey = height + 1.5;
    panel.spessore = thickness;
    panel.bDoor = door;
    return panel;
}

infoBasamento BaseFramePiece(qint32 pieces, double lengthMm, bool reinforcement)
{
    infoBasamento piece;
    piece.pieces = pieces;
    piece.pieceLength = lengthMm;
    piece.reinforcement = reinforcement ? 1 : 0;
    return piece;
}

} // namespace

// Pins the whole list of the simplest unit, blank rows included, so that a row added, dropped or
// moved anywhere shows up. The two rows already in the grid must survive above it.
TEST_F(ProductionList, AModuleListsItsSizeCornersAndFrameProfilesBetweenTheHeadingAndTheClosingCount)
{
    grid.SetRowCount(2);
    grid.SetValueRange(GridRange(1, 1), QStringLiteral("firm"));
    offer.EditHeader().m_strOfferNumber = QStringLiteral("2026-7");
    offer.EditHeader().m_dtOffer = QDateTime(QDate(2026, 3, 5), QTime(10, 30));
    offer.EditHeader().m_strCustomerRef = QStringLiteral("REF-C");
    offer.EditUnit().m_strReference = QStringLiteral("AHU 1");
    AddModule(1000.0, 1200.0, 2000.0);

    // Row 2 is the last row in use: the list leaves row 3 blank and puts its heading in row 4. The
    // returned number is the last row written.
    const int last = ProductionListing(offer, g_Language).Fill(grid, 2);

    EXPECT_EQ(last, grid.GetRowCount());
    // From the module's 1000 x 1200 x 2000 mm the size row gives 1000 + 50, 1200 and 2000 + 2 x
    // 50. The frame cuts are 1000 - 40 = 960, 1200 - 140 = 1060 and 2000 - 40 = 1960 mm, four of
    // each. With no structure profiles or panels in the casing, the two later lists stay empty
    // under their headings and both totals are 0.0.
    const QStringList expected{
        QStringLiteral("firm"),
        QString(),
        QString(),
        T(70650) + QStringLiteral(" | Offer 2026-7 / 05-03-2026  REF-C   AHU 1"),
        T(70660) + QStringLiteral(" 1"),
        T(70720) + QStringLiteral(" B:1050 H:1200 L:2100"),
        QStringLiteral("N°8 ") + T(70730) + QStringLiteral(" / "),
        QStringLiteral("N°4 ") + T(70680) + QStringLiteral("  /  960 mm"),
        QStringLiteral("N°4 ") + T(70680) + QStringLiteral("  /  1060 mm"),
        QStringLiteral("N°4 ") + T(70680) + QStringLiteral("  /  1960 mm"),
        QString(),
        QString(),
        QString(),
        QString(),
        QString(),
        T(70710),
        QString(),
        T(70715),
        QString(),
        T(70716) + QStringLiteral(" | 0.0 ") + T(70718),
        T(70717) + QStringLiteral(" | 0.0 ") + T(70718),
        T(70719) + QStringLiteral(" | N° 8"),
    };
    EXPECT_EQ(Rows(grid), expected);
    // titles in column 3, bold 9 point; the offer row's values in column 20
    for (const int row : {4, 5, 16, 18, 20, 21, 22}) {
        EXPECT_TRUE(grid.GetStyleRowCol(row, 3).font.bold) << row;
        EXPECT_EQ(grid.GetStyleRowCol(row, 3).font.size, 9.0) << row;
    }
    EXPECT_FALSE(grid.GetValueRowCol(4, 20).isEmpty());
    // The size of a module is a plain value in column 10, unlike the bold titles in column 3.
    EXPECT_FALSE(grid.GetValueRowCol(6, 10).isEmpty());
    EXPECT_FALSE(grid.GetStyleRowCol(6, 10).font.bold);
}

// On the price detail's dump grid, fitted as it is before it is written, every word of the list
// has room in the cells its text takes, in the cell's own font.
TEST_F(ProductionList, EveryTextHasRoomOnTheDumpGrid)
{
    // The layout brings the column widths the texts are measured against, so it has to be loaded
    // before the list is filled; the list then starts below the layout's own rows.
    grid.SetParam(GridLayoutFile::Read(DataPath(QStringLiteral("/rpt/emptydmp.ogl"))));
    // One panel on the second face adds a panel row with its code, so that kind of row is measured
    // too.
    AddModule(1000.0, 1200.0, 2000.0).faces[1].panels.append(Panel(800.0, 1000.0, 1));
    ProductionListing(offer, g_Language).Fill(grid, grid.GetRowCount());
    DumpGrid::FitTexts(grid);

    int texts = 0;
    for (int row = 1; row <= grid.GetRowCount(); ++row) {
        for (int col = 1; col <= grid.GetColCount(); ++col) {
            const QString text = grid.GetValueRowCol(row, col);
            if (text.isEmpty())
                continue;
            ++texts;
            // A text in joined cells has the width of all of them; a cell that is not joined
            // counts alone.
            const GridRange cells = grid.GetCoveredCellsRowCol(row, col).value_or(GridRange(row, col));
            int width = 0;
            for (int c = cells.left; c <= cells.right; ++c)
                width += grid.GetColWidth(c);
            const QFontMetrics metrics(grid.GetStyleRowCol(row, col).font.ToQFont());
            // Measures single words, not the whole text: a text may break at its blanks, but a
            // word wider than its cells has nowhere to go.
            for (const QString& word : text.split(u' ', Qt::SkipEmptyParts))
                EXPECT_LE(metrics.horizontalAdvance(word), width)
                    << "row " << row << ", column " << col << ": " << qPrintable(text);
        }
    }
    // Without this the test would pass on an empty grid, where the loop has nothing to measure.
    EXPECT_GT(texts, 10);
}

TEST_F(ProductionList, FrameProfileRowsLeaveOutEveryCutOf40MmOrLess)
{
    const struct
    {
        const char* what;
        double width, height, length;
        QStringList lengths;
    } cases[] = {
        {"a whole module", 1000.0, 1200.0, 2000.0, {"960", "1060", "1960"}},
        {"a module of zero length", 1000.0, 1200.0, 0.0, {"960", "1060"}},
        {"every size 40 mm or less after its reductions", 40.0, 140.0, 40.0, {}},
        {"sizes just above", 40.5, 140.5, 40.25, {"0.5", "0.5", "0.25"}},
    };
    for (const auto& c : cases) {
        // Both the modules and the rows pile up from case to case unless they are cleared.
        offer.UnitCasing().m_arrModulePanels.clear();
        grid.SetRowCount(0);
        AddModule(c.width, c.height, c.length);
        QStringList lengths;
        // A row reads "N°4 text  /  960 mm". Split at double blanks, its third part is "960 mm",
        // and dropping the last three characters leaves "960".
        for (const QString& row : RowsStartingWith(Fill(), QStringLiteral("N°4 ") + T(70680)))
            lengths.append(row.section(QStringLiteral("  "), 2).chopped(3));
        EXPECT_EQ(lengths, c.lengths) << c.what;
    }
}

TEST_F(ProductionList, OmegasOfEveryFaceAndPanelsOfTheFacesThatTakePanels)
{
    // With this flag an ordinary omega loses 40 mm in the list: 1960 becomes 1920 mm. The
    // division-only omega stays at 950 mm.
    offer.UnitCasing().m_bOmegaComponents = true;
    infoPannelliSezione& module = AddModule(1000.0, 1200.0, 2000.0);
    // an ordinary omega is listed 40 mm shorter with its components, a division-only one not
    module.faces[1].AddOmega(20.0, 600.5, 1960.0, true, 0, -1, -1, false, false, 0, 0, 0.0, -1);
    module.faces[4].AddOmega(1000.0, 0.0, 950.0, false, 0, -1, -1, true, false, 0, 0, 0.0, -1);
    // The first three panels are listed. The one with thickness code 2 also shows its thickness,
    // because it differs from the unit's code 1, and the one with a door gets the door text. The
    // last two are made unlisted below.
    module.faces[1].panels = {Panel(955.25, 1100.0, 1),     Panel(955.0, 1100.0, 2), Panel(600.0, 1100.0, 1, 1),
                              Panel(500.0, 1100.0, 1, 0),   Panel(500.0, 1100.0, 1)};
    module.faces[1].panels[3].bEmpty = 1;       // no panel in that place
    module.faces[1].panels[4].lucex = 0.0;      // no opening
    module.faces[0].panels = {Panel(900.0, 1100.0, 1)};  // face 1 takes no panels
    module.faceTakesPanels[0] = 0;
    // The copy is taken before the append, since module refers into the very list that grows.
    // After the append module must not be used any more.
    const infoPannelliSezione copy = module;
    offer.UnitCasing().m_arrModulePanels.append(copy);

    const QStringList rows = RowsStartingWith(Fill(), T(70760));

    const QString face = T(70760);
    // All omegas of a module come before its panels, each group in face order.
    const QStringList expected{
        face + QStringLiteral(" HS - N°1 ") + T(70690) + QStringLiteral("  /  1920 mm (20-600.5 O)"),
        face + QStringLiteral(" YP - N°1 ") + T(70740) + QStringLiteral("  /  950 mm (1000-0 V)"),
        face + QStringLiteral(" HS - N°1 ") + T(70700) + QStringLiteral("  955.25 x 1100 mm | AHS1"),
        face + QStringLiteral(" HS - N°1 ") + T(70700) + QStringLiteral("  955 x 1100 x 2 mm | AHS2"),
        face + QStringLiteral(" HS - N°1 ") + T(70700) + QStringLiteral("  600 x 1100 mm - ") + T(70750)
            + QStringLiteral(" | AHS3"),
    };
    // Stops the test here if rows are missing, because the checks below index into the list.
    ASSERT_EQ(rows.size(), 2 * expected.size()) << "the second module is a copy of the first";
    EXPECT_EQ(rows.first(expected.size()), expected);
    // The panel code starts with the module's letter, and the numbering begins again in each
    // module: AHS1 in the first, BHS1 in the second.
    EXPECT_EQ(rows.at(expected.size() + 2), expected.at(2).chopped(4) + QStringLiteral("BHS1"));
}

TEST_F(ProductionList, BaseFrameRowsOnlyUnderAModuleWithABottomInAUnitWithABaseFrame)
{
    const auto baseRows = [this](qint32 baseType, bool bottomPanels) {
        // Each call starts from an empty casing and grid, so the four calls below do not see each
        // other's rows.
        offer.UnitCasing().m_arrModulePanels.clear();
        grid.SetRowCount(0);
        offer.EditUnit().m_nBaseType = baseType;
        offer.UnitCasing().m_nBaseCornerCount = 4;
        infoPannelliSezione& module = AddModule(1000.0, 1200.0, 2000.0);
        // Index 5 is the bottom face. The base frame rows depend on this flag as well as on the
        // unit's base type.
        module.faceTakesPanels[5] = bottomPanels ? 1 : 0;
        const infoBasamento reinforcement = BaseFramePiece(2, 999.6, true);
        module.baseFrames = {reinforcement, BaseFramePiece(4, 2100.0, false), reinforcement};
        QStringList rows;
        for (const QString& row : Fill()) {
            if (row.contains(T(70500)) || row.contains(T(70510)) || row.contains(T(70520)))
                rows.append(row);
        }
        return rows;
    };

    // Lengths are rounded to whole millimetres, 999.6 to 1000, and two equal reinforcements keep a
    // row each. The closing rows give the unit's 4 base corners and the reinforcements, two for
    // each reinforcement entry: 2 x 2 = 4.
    const QStringList expected{
        QStringLiteral("N°2 ") + T(70500) + QStringLiteral(" 1000 mm"),
        QStringLiteral("N°4 ") + T(70510) + QStringLiteral(" 2100 mm"),
        QStringLiteral("N°2 ") + T(70500) + QStringLiteral(" 1000 mm"),
        QStringLiteral("N° 4 ") + T(70520),
        QStringLiteral("N° 4 ") + T(70500),
    };
    EXPECT_EQ(baseRows(3, true), expected);
    EXPECT_EQ(baseRows(2, true), expected);
    EXPECT_TRUE(baseRows(1, true).isEmpty()) << "no base frame";
    EXPECT_TRUE(baseRows(3, false).isEmpty()) << "no bottom panels";
}

TEST_F(ProductionList, ProfileAndPanelListsWithTheirTotalsCountEveryIdenticalUnit)
{
    // Kinds 1 and 13 are listed as frame profiles, kinds 3 and 23 as omegas. An empty code is
    // replaced by the unit's "/" for kinds 1 and 3 but stays empty for kind 23.
    AddProfile(1, QString(), 960.0, 8);
    AddProfile(3, QString(), 2500.0, 4);            // 10 000 mm of omega
    AddProfile(13, QStringLiteral("OMEGA60"), 500.5, 0);
    AddProfile(23, QString(), 1000.0, 0);
    PannelliDim odd;
    odd.width = 955.56;
    odd.height = 1200.0;
    odd.quantity = 3;
    odd.thickness = 1;
    odd.code = QStringLiteral("1-1-1-2");
    // Differs from the first panel in what the row shows: a standard size carries no "*", and
    // thickness code 2 is printed because it is not the unit's.
    PannelliDim standard = odd;
    standard.width = 600.0;
    standard.quantity = 1;
    standard.thickness = 2;
    standard.standardSize = 1;
    offer.UnitCasing().m_arrPanels = {odd, standard};

    const QString omega = T(70690);
    const QString metres = T(70718);
    const struct
    {
        qint16 units;
        QStringList lists;
    } cases[] = {
        {1,
         {"/  N° 8  960mm ", "/  N° 4  2500mm - " + omega, "OMEGA60  N° 0  500.5mm ", "  N° 0  1000mm - " + omega,
          "N° 3  955.6 x 1200 mm   1-1-1-2 *", "N° 1  600 x 1200 x 2 mm   1-1-1-2 ",
          T(70716) + " | 8.1 " + metres, T(70717) + " | 10.5 " + metres}},
        {2,
         {"/  N° 16  960mm ", "/  N° 8  2500mm - " + omega, "OMEGA60  N° 0  500.5mm ", "  N° 0  1000mm - " + omega,
          "N° 6  955.6 x 1200 mm   1-1-1-2 *", "N° 2  600 x 1200 x 2 mm   1-1-1-2 ",
          T(70716) + " | 16.1 " + metres, T(70717) + " | 21.0 " + metres}},
    };
    for (const auto& c : cases) {
        grid.SetRowCount(0);
        offer.EditUnit().m_nUnitCount = c.units;
        QStringList rows = Fill();
        // the lists follow their headings; the two totals close them before the count
        const QStringList profiles = rows.mid(rows.indexOf(T(70710)) + 1, 4);
        const QStringList panels = rows.mid(rows.indexOf(T(70715)) + 1, 2);
        // The last row is the corner count, so the two totals are the third and second rows from
        // the end.
        EXPECT_EQ(profiles + panels + rows.mid(rows.size() - 3, 2), c.lists) << c.units << " units";
    }
}

// A technical compartment is a module with a name and a slot. The test also follows the order in
// which codes are looked up: with the unit's codes empty the module's own are shown, and with both
// empty the place stays blank.
TEST_F(ProductionList, ATechnicalCompartmentIsTitledWithItsLetterSlotAndNameAndAModuleCodeStandsInForAnEmptyUnitCode)
{
    AddModule(1000.0, 1200.0, 2000.0);
    // The length of 700 mm gives a cut of 700 - 40 = 660 mm, which the first module does not have,
    // so the row checked below can only be the compartment's.
    infoPannelliSezione& compartment = AddModule(1000.0, 1200.0, 700.0);
    compartment.name = QStringLiteral("Vano Tecnico");
    compartment.slot = 2;
    compartment.cornerCode = QStringLiteral("A50.50");
    compartment.frameProfileCode = QStringLiteral("P150.50");
    offer.UnitCasing().m_strCornerCode.clear();
    offer.UnitCasing().m_strFrameProfileCode.clear();

    const QStringList rows = Fill();

    EXPECT_TRUE(rows.contains(T(70660) + QStringLiteral(" B              ") + T(70670)
                              + QStringLiteral(" 2         ") + T(975812) + QStringLiteral("  : Vano Tecnico")));
    EXPECT_TRUE(rows.contains(QStringLiteral("N°8 ") + T(70730) + QStringLiteral(" A50.50 ")));
    EXPECT_TRUE(rows.contains(QStringLiteral("N°4 ") + T(70680) + QStringLiteral("  P150.50  660 mm")));
    EXPECT_TRUE(rows.contains(QStringLiteral("N°8 ") + T(70730) + QStringLiteral("  "))) << "module 1 has no code";
}

// Each module lists its own eight corners, the heat wheel's module too: the closing count is their
// sum, wheel or not.
TEST_F(ProductionList, TheClosingCountSumsTheCornersTheModulesList)
{
    using namespace SectionType;
    const ScopedSectionConfig config;
    BuildSectionRow<CBaseSectGrid>(offer, {{PanelFilter}, {Fan}, {Plenum}});
    for (int i = 0; i < 3; ++i)
        AddModule(1000.0, 1200.0, 1000.0);
    // Three modules with eight corners each make the 24 of the closing row.
    const QStringList rows = Fill();
    EXPECT_EQ(rows.count(QStringLiteral("N°8 ") + T(70730) + QStringLiteral(" / ")), 3);
    EXPECT_EQ(rows.last(), T(70719) + QStringLiteral(" | N° 24"));

    COffer wheel;
    BuildSectionRow<CBaseSectGrid>(wheel, {{PanelFilter}, {RotaryRecovery}, {Fan}});
    // The wheel unit gets the same three modules, so only its sections differ and the count has to
    // come out the same.
    wheel.UnitCasing().m_arrModulePanels = offer.UnitCasing().m_arrModulePanels;
    grid.SetRowCount(0);
    // Writes the closing row alone, below the given row, and returns the row it used.
    const int row = ProductionListing(wheel, g_Language).AddCountRow(grid, 0);
    EXPECT_EQ(row, 1);
    EXPECT_EQ(Rows(grid), QStringList{T(70719) + QStringLiteral(" | N° 24")});

    wheel.UnitCasing().m_arrModulePanels.clear();
    ProductionListing(wheel, g_Language).AddCountRow(grid, 1);
    EXPECT_EQ(grid.GetValueRowCol(2, 20), u"N° 0") << "no casing divided yet";
}

// The text file holds rows from 0 and columns from 1, with tabs between cells and a line break
// after every row.
TEST_F(ProductionList, DumpFilesAreNamedByTheOfferKeyAndTheTextCopyReadsBackAsTheGridsCells)
{
    // An offer that has no key yet uses the fixed name; a key of -1 counts as none as well, as the
    // end of the test shows.
    EXPECT_EQ(DumpGrid::FileName(offer, true), u"offerdmp.txt");
    EXPECT_EQ(DumpGrid::FileName(offer, false), u"offerdmp.ogl");
    offer.EditHeader().m_nIdOffer = 125;
    EXPECT_EQ(DumpGrid::FileName(offer, true), u"125.txt");
    EXPECT_EQ(DumpGrid::FileName(offer, false), u"125.ogl");

    // The dump goes into the folder dmp below the working folder, which is created here before
    // anything is written.
    ASSERT_TRUE(QDir().mkpath(QStringLiteral("dmp")));
    AddModule(1000.0, 1200.0, 2000.0);
    ProductionListing(offer, g_Language).Fill(grid, 0);
    // Puts a value in the heading row 0, to see that this row is written too.
    grid.SetValueRange(GridRange(0, 2), QStringLiteral("header"));
    platform::MessageCapture capture;
    ASSERT_TRUE(DumpGrid::WriteText(offer, grid));
    EXPECT_TRUE(capture.messages().isEmpty());

    QFile file(QStringLiteral("dmp/125.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    // Rows 0 to N are N + 1 lines, and the break after the last one adds an empty piece when the
    // text is split: N + 2.
    ASSERT_EQ(lines.size(), grid.GetRowCount() + 2) << "rows 0 to the last, each ended by a line break";
    EXPECT_TRUE(lines.last().isEmpty());
    for (int row = 0; row <= grid.GetRowCount(); ++row) {
        // Column 1 is the first piece, hence col - 1 below. Empty cells keep their tabs, so every
        // line splits into as many pieces as the grid has columns.
        const QStringList cells = lines.at(row).split(u'\t');
        ASSERT_EQ(cells.size(), grid.GetColCount()) << row;
        for (int col = 1; col <= grid.GetColCount(); ++col)
            EXPECT_EQ(cells.at(col - 1), grid.GetValueRowCol(row, col)) << row << ", " << col;
    }

    offer.EditHeader().m_nIdOffer = -1;
    ASSERT_TRUE(DumpGrid::WriteText(offer, grid));
    EXPECT_TRUE(QFile::exists(QStringLiteral("dmp/offerdmp.txt")));
}

TEST_F(ProductionList, ADumpFolderThatCannotBeWrittenShowsTheMessageAndWritesNothing)
{
    // a file where the folder should be
    QDir(QStringLiteral("dmp")).removeRecursively();
    // A plain file of that name keeps the folder from being made, so opening dmp/7.txt has to
    // fail.
    QFile blocker(QStringLiteral("dmp"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    offer.EditHeader().m_nIdOffer = 7;
    AddModule(1000.0, 1200.0, 2000.0);
    ProductionListing(offer, g_Language).Fill(grid, 0);

    platform::MessageCapture capture;
    EXPECT_FALSE(DumpGrid::WriteText(offer, grid));

    ASSERT_EQ(capture.messages().size(), 1);
    EXPECT_EQ(capture.messages().first().text,
              QStringLiteral("File %1 could not be opened!").arg(QDir::current().absoluteFilePath(QStringLiteral("dmp/7.txt"))));
    // The blocking file is still empty, so the failed dump did not write into it either.
    EXPECT_EQ(QFileInfo(QStringLiteral("dmp")).size(), 0);
    // Left in place, the file would keep a later dump in this working folder from creating its
    // folder.
    blocker.remove();
}

// Runs without the fixture, since it needs the language without texts.
TEST(ProductionListTexts, MissingTextsGiveWayToTheirFallbacks)
{
    // no text table open: every text is one blank
    const CLanguage saved = g_Language;
    // g_Language is shared by the whole program. It is put back as soon as the rows are read; a
    // return in between would leave the tests that follow without texts.
    g_Language = CLanguage();
    COffer offer;
    offer.EditUnit().m_nBaseType = 3;
    offer.UnitCasing().m_nBaseCornerCount = 1;
    infoPannelliSezione module;
    module.baseFrames = {BaseFramePiece(1, 0.0, true), BaseFramePiece(1, 0.0, false)};
    offer.UnitCasing().m_arrModulePanels.append(module);
    CCoreGrid grid;
    grid.SetColCount(30);

    ProductionListing(offer, g_Language).Fill(grid, 0);
    const QStringList rows = Rows(grid);
    g_Language = saved;

    // The closing reinforcement row counts two for each entry, not the entry's pieces: one entry
    // with one piece gives "N° 2". The corner row shows the unit's corner count of 1 as it is.
    for (const char* text : {"N°1 rinforzi per basamento 0 mm", "N°1 profili per basamento 0 mm", "N° 1 base corners",
                             "N° 2 base reinforcement", "Total corner profile + 5% loss | 0.0 meters",
                             "Total Omega profile + 5% loss | 0.0 meters"}) {
        EXPECT_TRUE(rows.contains(QString::fromUtf8(text))) << text;
    }
}

// --- The list of a sample unit ---------------------------------------------------------------

namespace {

// A sample supply unit for 8000 m3/h on the smallest model that keeps 2.5 m/s across its face: a
// mixing box, a panel and bag filter, a pack humidifier, an inspection section and an absolute
// filter, all complete on the model. Its casing is divided into modules and given its panels, its
// structure and its panel list by the steps of the production data build.
class SampleUnitList : public SampleModelUnitTest
{
protected:
    void SetUp() override
    {
        // A fatal failure inside a called function ends only that function, so each such call is
        // wrapped to stop the set-up here too.
        ASSERT_NO_FATAL_FAILURE(SampleModelUnitTest::SetUp());
        using namespace SectionType;
        ASSERT_NO_FATAL_FAILURE(MakeSampleModelUnit(
            offer, {{MixingChamber}, {PanelBagFilter}, {PackHumidifier}, {Inspection}, {AbsoluteFilter}}));
        offer.EditHeader().m_strOfferNumber = QStringLiteral("2026-1");
        offer.EditHeader().m_dtOffer = QDateTime(QDate(2026, 12, 15), QTime(9, 0));
        offer.EditHeader().m_strCustomerRef = QStringLiteral("Sample customer");
        offer.EditUnit().m_strReference = QStringLiteral("Supply unit (sample)");
        // The sections must be complete and in place before this step, which fills the modules,
        // profiles and panels that the list reads.
        ProductionBuild(offer).Build(true);
        ASSERT_FALSE(offer.UnitCasing().m_arrModulePanels.isEmpty());
    }

    // The list written to its text file, which is kept for people to look at under the name.
    QStringList WriteList(const QString& keptName)
    {
        CCoreGrid grid;
        // EXPECT and not ASSERT, because a function that returns a value cannot use the fatal
        // checks.
        EXPECT_TRUE(grid.LoadLayout(DataPath(QStringLiteral("/rpt/emptydmp.ogl"))));
        ProductionListing(offer, g_Language).Fill(grid, grid.GetRowCount());
        EXPECT_TRUE(DumpGrid::WriteText(offer, grid));
        const QString path = QStringLiteral("dmp/offerdmp.txt");
        // QFile::copy does not overwrite, so the file kept from an earlier run has to go first.
        // The copy is needed because the offer has no key: each call writes the same offerdmp.txt.
        QFile::remove(TestArtefactPath(keptName));
        QFile::copy(path, TestArtefactPath(keptName));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return QString::fromUtf8(file.readAll()).split(u'\n');
    }
};

} // namespace

TEST_F(SampleUnitList, TheSampleUnitsListNamesEveryModuleProfileAndPanelInEnglishAndItalian)
{
    const QStringList english = WriteList(QStringLiteral("production-list-English.txt"));
    // Only the language changes between the two lists; the offer and its casing stay the same, so
    // both must show the same modules and corner count.
    ASSERT_TRUE(g_Language.Open(QStringLiteral("Italiano")));
    const QStringList italian = WriteList(QStringLiteral("production-list-Italiano.txt"));
    ASSERT_TRUE(g_Language.Open(QStringLiteral("English")));

    const int modules = int(offer.UnitCasing().m_arrModulePanels.size());
    ASSERT_GT(modules, 0);
    ASSERT_FALSE(offer.UnitCasing().m_arrStructureProfiles.isEmpty());
    ASSERT_FALSE(offer.UnitCasing().m_arrPanels.isEmpty());
    for (const QStringList& lines : {english, italian}) {
        const QString text = lines.join(u'\n');
        // " B:" stands once in the size row of each module, so counting it counts the modules
        // listed.
        EXPECT_EQ(text.count(QStringLiteral(" B:")), modules);
        // The last piece after splitting is empty, so the closing row is the one before it. Its
        // value stands in column 20, and the 20 tabs after it are the empty columns up to 40.
        EXPECT_TRUE(lines.at(lines.size() - 2).endsWith(QStringLiteral("\tN° %1").arg(8 * modules)
                                                        + QString(u'\t').repeated(20)));
    }
    EXPECT_TRUE(english.join(u'\n').contains(QStringLiteral("PRODUCTION LIST")));
    EXPECT_TRUE(italian.join(u'\n').contains(QStringLiteral("DISTINTA DI PRODUZIONE")));
    EXPECT_TRUE(english.join(u'\n').contains(QStringLiteral("Offer 2026-1 / 15-12-2026  Sample customer   Supply unit (sample)")));
    EXPECT_TRUE(italian.join(u'\n').contains(QStringLiteral("Offerta 2026-1 / 15-12-2026  Sample customer   Supply unit (sample)")));
    // No message may have come up during the build or while either list was written.
    EXPECT_TRUE(capture.messages().isEmpty()) << qPrintable(capture.texts().join(u'\n'));
}
