#include "app/CZEFApp.h"
#include "app/CatalogueTables.h"
#include "platform/db/CCachedRecordset.h"
#include "platform/messages/MessageBox.h"
#include "sections/base/CBaseSectGrid.h"

#include "support/OfferBackedUnit.h"
#include "support/SectionRow.h"
#include "support/TestDatabases.h"
#include "support/TestWorkingFolder.h"

#include <gtest/gtest.h>

// The sheet-metal pieces of the sample catalogue, loaded, developed, weighed, priced and timed by
// the program started on the sample databases. The expected figures are worked out by hand from
// the sample rows (macchine 0022): steel 7.8 and aluminium 2.7 kg per m² and mm, the sample
// prices per kilogram 2.10 (galvanised), 6.40 (aluminium) and 7.90 (stainless), and the time
// curves of "TEMPI COMPONENTI" interpolated at the piece's width.

namespace {

class SampleSheetMetalBase : public testing::Test
{
protected:
    explicit SampleSheetMetalBase(DbEngine engine) : folder(engine) {}
    void SetUp() override
    {
        ZEF_REQUIRE_DATABASES(folder);
        ASSERT_TRUE(theApp.InitInstance()) << qPrintable(capture.texts().join(u'\n'));
    }
    void TearDown() override { theApp.ExitInstance(); }

    // a unit of one section of that type on a model, with the model's sizes
    CBaseSect& Unit(int type, int model, double width, double height, qint16 innerWidth, qint16 innerHeight)
    {
        offer.EditUnit().m_nIdModel = model;
        offer.EditUnit().m_dWidth = width;
        offer.EditUnit().m_dHeight = height;
        offer.EditUnit().m_nInnerWidth = innerWidth;
        offer.EditUnit().m_nInnerHeight = innerHeight;
        BuildSectionRow<CBaseSectGrid>(offer, {{type}});
        return *offer.GetSection(0);
    }

    static QStringList Descriptions(const QList<CQuotaLamiera>& pieces)
    {
        QStringList names;
        for (const CQuotaLamiera& piece : pieces)
            names.append(piece.description);
        return names;
    }

    platform::MessageCapture capture;
    TestWorkingFolder folder;
    OfferBackedUnit offer;
};

// the loaders, on both engines
class SampleSheetMetal : public SampleSheetMetalBase, public testing::WithParamInterface<DbEngine>
{
protected:
    SampleSheetMetal() : SampleSheetMetalBase(GetParam()) {}
};

// the computations, which read what the loaders gave
class SampleSheetMetalFigures : public SampleSheetMetalBase
{
protected:
    SampleSheetMetalFigures() : SampleSheetMetalBase(DbEngine::SQLite) {}
};

INSTANTIATE_TEST_SUITE_P(Engines, SampleSheetMetal, testing::Values(DbEngine::SQLite, DbEngine::PostgreSQL),
                         [](const testing::TestParamInfo<DbEngine>& info) {
                             return TestDatabases::engineName(info.param).toStdString();
                         });

} // namespace

// A section takes its type's rows for every model, every type's rows for its model and its
// type's rows for its model, in catalogue order; the production loader leaves out the rows of
// every type.
TEST_P(SampleSheetMetal, LoadingTakesTheRowsOfTheFilterInCatalogueOrder)
{
    const struct { int type, model; QStringList pieces, panelDrawings; int neverPriced; } cases[] = {
        {3, 3,
         {"Drip tray (sample)", "Coil partition (sample)", "Coil connection flange (sample)", "Cover (sample)"},
         {"Drip tray (sample)", "Coil partition (sample)", "Coil connection flange (sample)"}, 2},
        {3, 20,
         {"Drip tray (sample)", "Coil connection flange (sample)", "Base closing sheet (sample)"},
         {"Drip tray (sample)", "Coil connection flange (sample)"}, 1},
        {21, 3,
         {"Motor base (sample)", "Motor guard (sample)", "Lifting lug (sample)", "Cover (sample)"},
         {"Motor base (sample)", "Motor guard (sample)", "Lifting lug (sample)"}, 2},
        {21, 7, {"Motor base (sample)", "Lifting lug (sample)"}, {"Motor base (sample)", "Lifting lug (sample)"}, 1},
        {10, 7, {"Filter guide rail (sample)"}, {"Filter guide rail (sample)"}, 1},
        {9, 7, {"Filter frame rail (sample)", "Filter frame upright (sample)", "Carbon filter shelf (sample)"},
         {"Filter frame rail (sample)", "Filter frame upright (sample)", "Carbon filter shelf (sample)"}, 3},
        {11, 7, {"Filter frame rail (sample)", "Filter frame upright (sample)"},
         {"Filter frame rail (sample)", "Filter frame upright (sample)"}, 2},
        {12, 7, {"Filter frame rail (sample)", "Filter frame upright (sample)"},
         {"Filter frame rail (sample)", "Filter frame upright (sample)"}, 2},
        {13, 7, {"Filter frame rail (sample)", "Filter frame upright (sample)", "Filter clamping bar (sample)"},
         {"Filter frame rail (sample)", "Filter frame upright (sample)", "Filter clamping bar (sample)"}, 3},
        {16, 7, {"Empty section floor (sample)"}, {"Empty section floor (sample)"}, 1},
    };
    for (const auto& c : cases) {
        CBaseSect& section = Unit(c.type, c.model, 1000, 800, 900, 700);
        section.m_price.sheetMetal = {CQuotaLamiera()};
        section.LoadSheetMetalPieces();
        EXPECT_EQ(Descriptions(section.m_price.sheetMetal), c.pieces) << c.type << " on " << c.model;

        offer.EditRow().m_arrSheetMetal = {CQuotaLamiera()};
        offer.LoadPanelDrawings(nullptr, c.type, false, QString());
        ASSERT_FALSE(offer.Row().m_arrSheetMetal.isEmpty());
        EXPECT_EQ(Descriptions(offer.Row().m_arrSheetMetal.mid(1)), c.panelDrawings) << c.type << " on " << c.model;
        // the extra text narrows the rows of both models: here to kind 2
        offer.LoadPanelDrawings(&section, -1, true, QStringLiteral(" AND TIPO = 2"));
        EXPECT_EQ(section.m_price.sheetMetal.size(), c.neverPriced) << c.type << " on " << c.model;
        offer.ClearSections();
    }
}

// The rows found by section type and model are those a filter on the whole table shows, for every
// type and model of the catalogue and for a type and a model of 99.
TEST_P(SampleSheetMetal, TheIndexFindsTheRowsOfTheFilterForEveryTypeAndModel)
{
    const auto numbers = [](const QString& sql) {
        QList<int> values;
        CRowset rows;
        EXPECT_TRUE(theApp.m_dbMacchine.query(sql, {}, rows));
        for (bool more = rows.moveFirst(); more; more = rows.moveNext())
            values.append(rows.toLong(1));
        return values;
    };
    const QList<int> types = numbers(QStringLiteral("SELECT DISTINCT IDSEZIONE FROM LAMIERATI"));
    const QList<int> models = numbers(QStringLiteral("SELECT IDMACCHINA FROM MACCHINE")) + QList<int>{99};
    ASSERT_GT(types.size(), 2);
    ASSERT_TRUE(types.contains(99));
    // a piece as text, every field the loader takes
    const auto text = [](const CQuotaLamiera& piece) {
        return QStringList{QString::number(piece.kind), piece.description, QString::number(piece.descriptionText),
                           piece.formulas.join(u';'), piece.materialFormula, QString::number(piece.thickness),
                           piece.priceCode, QString::number(piece.number1), piece.code2, piece.condition}
            .join(u'|');
    };
    int found = 0;
    for (const int model : models) {
        // a section loads the pieces of any type it is given
        offer.EditUnit().m_nIdModel = model;
        BuildSectionRow<CBaseSectGrid>(offer, {{16}});
        CBaseSect& section = *offer.GetSection(0);
        for (const int type : types) {
            CCachedRecordset& cache = theApp.m_pRsSheetMetal;
            ASSERT_EQ(cache.SetFilter(QStringLiteral("(IDSEZIONE = %1 AND IDMACCHINA = 99) OR (IDSEZIONE = 99 AND "
                                                     "IDMACCHINA = %2) OR (IDSEZIONE = %1 AND IDMACCHINA = %2)")
                                          .arg(type)
                                          .arg(model)),
                      0);
            QStringList filtered;
            CQuotaLamiera piece = CQuotaLamiera::ForCatalogue();
            for (; !cache.IsEOF(); cache.MoveNext()) {
                piece.ReadCatalogueRow(cache.Fields());
                filtered.append(text(piece));
            }
            section.LoadSheetMetalPieces(type);
            QStringList loaded;
            for (const CQuotaLamiera& each : std::as_const(section.m_price.sheetMetal))
                loaded.append(text(each));
            EXPECT_EQ(loaded, filtered) << type << " on " << model;
            found += int(loaded.size());
        }
        offer.ClearSections();
    }
    EXPECT_GT(found, types.size()) << "the catalogue has pieces to find";
}

// The fields come from their columns; a NULL text takes the text of the row before it in the
// section's loader, and is empty in the production loader; the description's text number goes
// with the description. A row of every type for every model is never taken.
TEST_P(SampleSheetMetal, RowsAreCopiedByColumnAndNullTextsKeepThePreviousRowsText)
{
    CDBCmdBase& catalogue = theApp.m_dbMacchine;
    ASSERT_TRUE(catalogue.ExecuteSQL(QStringLiteral(
        "INSERT INTO LAMIERATI (IDSEZIONE, TIPO, DESCRIZIONE, IDMACCHINA, F1, F2, F15, F16, F19, MATERIALE, SPESSORE, "
        "CODPREZZO, NUMERO1, CODICE2, CONDIZIONE, \"ORDER\", IDDESCRDB) VALUES "
        "(26, 2, 'First', 99, 'A1', 'A2', 'A15', 'A16', 'A19', '2', 1.25, '', 7, 'C2', 'A>0', 1, 4242), "
        "(26, 2, NULL, 99, NULL, 'B2', NULL, NULL, 'B19', NULL, 0.8, NULL, 8, NULL, NULL, 2, NULL), "
        "(26, 2, 'Third', 99, '', '', '', '', '', '1', 1.0, '', 0, '', '', 3, NULL), "
        "(99, 2, 'Never', 99, 'X', '', '1', '', '', '1', 1.0, '', 0, '', '', 4, 1)")));
    theApp.m_pRsSheetMetal.Close();
    ASSERT_TRUE(theApp.m_pRsSheetMetal.Open(
        catalogue, QStringLiteral("SELECT * FROM LAMIERATI ORDER BY IDSEZIONE, \"ORDER\", 1")));
    theApp.m_pRsSheetMetal.Bind(theApp.m_accSheetMetal);

    CBaseSect& section = Unit(26, 5, 1000, 800, 900, 700);
    section.LoadSheetMetalPieces();
    ASSERT_EQ(section.m_price.sheetMetal.size(), 3);
    const CQuotaLamiera& first = section.m_price.sheetMetal[0];
    EXPECT_EQ(first.kind, 2);
    EXPECT_EQ(first.description, u"First");
    EXPECT_EQ(first.descriptionText, 4242);
    EXPECT_EQ(first.catalogueDescription, u"First");
    EXPECT_EQ(first.formulas.size(), 19);
    EXPECT_EQ(first.formulas[0], u"A1");
    EXPECT_EQ(first.formulas[14], u"A15");
    EXPECT_EQ(first.formulas[15], u"A16");
    EXPECT_EQ(first.formulas[18], u"A19");
    EXPECT_EQ(first.materialFormula, u"2");
    EXPECT_EQ(first.thickness, 1.25);
    EXPECT_EQ(first.number1, 7);
    EXPECT_EQ(first.code2, u"C2");
    EXPECT_EQ(first.condition, u"A>0");
    EXPECT_EQ(first.values, QList<double>(19, 0.0));

    const CQuotaLamiera& second = section.m_price.sheetMetal[1];
    EXPECT_EQ(second.description, u"First");
    EXPECT_EQ(second.descriptionText, 4242) << "with the text it keeps";
    EXPECT_EQ(second.formulas[0], u"A1");
    EXPECT_EQ(second.formulas[1], u"B2");
    EXPECT_EQ(second.formulas[14], u"A15");
    EXPECT_EQ(second.formulas[18], u"B19");
    EXPECT_EQ(second.condition, u"A>0");
    // always copied, NULL or not
    EXPECT_EQ(second.materialFormula, u"");
    EXPECT_EQ(second.thickness, 0.8);
    EXPECT_EQ(second.number1, 8);
    EXPECT_EQ(second.code2, u"");
    const CQuotaLamiera& third = section.m_price.sheetMetal[2];
    EXPECT_EQ(third.description, u"Third");
    EXPECT_EQ(third.descriptionText, 0) << "its own text has no number";

    offer.LoadPanelDrawings(&section, -1, true, QString());
    ASSERT_EQ(section.m_price.sheetMetal.size(), 3);
    EXPECT_EQ(section.m_price.sheetMetal[1].description, u"");
    EXPECT_EQ(section.m_price.sheetMetal[1].descriptionText, 0);
    EXPECT_EQ(section.m_price.sheetMetal[1].formulas[0], u"");
    EXPECT_EQ(section.m_price.sheetMetal[1].formulas[1], u"B2");
}

// The water coil of SAMPLE 03 (inner width 780 mm, 400 mm long; unit execution 0): the drip tray
// of stainless sheet of the unit's 1.5 mm, 780 - 2 × 3 = 774 wide with two 40 mm flanges each
// way, develops to 848 × 474 mm; the cover of galvanised 1 mm, 780 × 400 with one 20 mm flange
// each way, to 798 × 418 mm; the hygienic unit's partition is left out; the flange counts
// 2 × (0.88 + 0.72) = 3.2 m.
TEST_F(SampleSheetMetalFigures, TheSampleWaterCoilHasItsAreaWeightCostAndHours)
{
    offer.EditUnit().m_nProfileSeries = 0;
    CBaseSect& coil = Unit(3, 3, 880, 720, 780, 520);
    coil.LoadSheetMetalPieces();
    ASSERT_EQ(coil.m_price.sheetMetal.size(), 4);

    const double tray = 0.848 * 0.474;
    const double cover = 0.798 * 0.418;
    EXPECT_NEAR(coil.ComputeSheetMetalArea(), tray + cover, 1e-9);
    const CQuotaLamiera& drip = coil.m_price.sheetMetal[0];
    EXPECT_EQ(drip.Value(1), 774.0);
    EXPECT_EQ(drip.value3, 848.0);
    EXPECT_EQ(drip.value4, 474.0);
    EXPECT_EQ(coil.m_price.sheetMetal[1].Value(15), 0.0);
    EXPECT_NEAR(coil.m_price.sheetMetal[2].quantity, 3.2, 1e-9);
    EXPECT_EQ(coil.m_price.sheetMetal[3].value3, 798.0);
    EXPECT_EQ(coil.m_price.sheetMetal[3].value4, 418.0);

    const double trayKg = tray * 1.5 * 7.8;   // 4.703 kg
    const double coverKg = cover * 1.0 * 7.8;  // 2.602 kg
    const double flangesKg = 3.2 * 0.9;        // the sample flange article weighs 0.9 kg a metre
    EXPECT_NEAR(coil.GetSheetMetalWeight(), trayKg + coverKg + flangesKg, 1e-9);

    // 4.703 kg at 7.90 = 37.15; 2.602 kg at 2.10 = 5.46
    EXPECT_EQ(coil.ComputeSheetMetalPrice(), Currency(42, 6100));
    EXPECT_EQ(coil.m_price.sheetMetal[0].price, Currency(37, 1500));
    EXPECT_EQ(coil.m_price.sheetMetal[3].price, Currency(5, 4600));

    // drip tray at 774 mm: 4 + 0.274 × 2, 6 + 0.274 × 3, 10 + 0.274 × 5, 3 + 0.274 × 1;
    // cover at 780 mm: 3 + 0.28 × 2, 2 + 0.28, 5 + 0.28 × 3, 1 + 0.28; the flange has no times
    const double minutes = 26.014 + 12.96;
    EXPECT_NEAR(coil.ComputeWorkHours(), minutes / 60.0, 1e-9);
    ASSERT_EQ(coil.m_price.computedWorkCycles.size(), 12);
    EXPECT_NEAR(coil.m_price.computedWorkCycles[2].minutes, 11.37, 1e-9);
    // the price lines' descriptions do not change the hours
    for (CQuotaLamiera& piece : coil.m_price.sheetMetal)
        piece.description = QStringLiteral("Priced as article 42");
    EXPECT_NEAR(coil.ComputeWorkHours(), minutes / 60.0, 1e-9);

    // a hygienic unit adds the partition, 25 + 520 - 2 by 25 + 398 - 2 mm of 1 mm galvanised
    offer.EditUnit().m_nExecution = 1;
    EXPECT_NEAR(coil.ComputeSheetMetalArea(), tray + cover + 0.543 * 0.421, 1e-9);
    // its door handles take fixed time 8 of the sample (6 min); the drain-pan time is still 0
    coil.m_casing.door.hasHandles = true;
    EXPECT_DOUBLE_EQ(coil.GetAccessoryWorkHours(), 0.1);
}

// The base closing sheet of SAMPLE 20, 2840 + 2 × 50 + 100 = 3040 mm wide, is made of two halves.
TEST_F(SampleSheetMetalFigures, AWidePieceOfTheSampleIsMadeOfTwoHalves)
{
    CBaseSect& coil = Unit(3, 20, 2840, 2030, 2740, 1830);
    const double length = coil.GetLength();
    coil.LoadSheetMetalPieces();
    ASSERT_EQ(coil.m_price.sheetMetal.size(), 3);
    coil.ComputeSheetMetalArea();
    const CQuotaLamiera& sheet = coil.m_price.sheetMetal[2];
    EXPECT_EQ(sheet.Value(1), 1520.0);
    EXPECT_EQ(sheet.Value(15), 2.0);
    EXPECT_NEAR(sheet.quantity, 1.520 * length / 1000.0 * 2, 1e-9);
}

// One square metre of sheet of the default thickness: 2 mm of aluminium weighs 5.4 kg, 1.5 mm of
// steel 11.7 kg, at the sample prices per kilogram.
TEST_F(SampleSheetMetalFigures, SheetCostOfOneSquareMetre)
{
    offer.EditUnit().m_nScrews = 2;
    offer.EditUnit().m_nDrainPanMaterial = 1;
    const struct { int material; Currency cost; } cases[] = {
        {2, Currency(34, 5600)},   // 5.4 × 6.40
        {1, Currency(24, 5700)},   // 11.7 × 2.10
        {-1, Currency(34, 5600)},  // the unit's Viteria material, aluminium
        {-2, Currency(24, 5700)},  // its drain-pan material, galvanised
    };
    for (const auto& c : cases)
        EXPECT_EQ(offer.GetSheetMetalCost(c.material, 1.0, -1.0), c.cost) << c.material;
    // 2 m² of 0.8 mm pre-painted: 12.48 kg at 2.90
    EXPECT_EQ(offer.GetSheetMetalCost(5, 2.0, 0.8), Currency(36, 1900));
    for (int material : {0, 6})
        EXPECT_THROW(offer.GetSheetMetalCost(material, 1.0, -1.0), std::out_of_range) << material;
}
