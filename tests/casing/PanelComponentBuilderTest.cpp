#include "app/CZEFApp.h"
#include "casing/PanelComponentBuilder.h"
#include "offer/COffer.h"
#include "platform/db/CCachedRecordset.h"
#include "platform/messages/MessageBox.h"
#include "production/CasingModel.h"

#include "support/TestDatabases.h"
#include "support/TestWorkingFolder.h"

#include <gtest/gtest.h>

#include <stdexcept>

// The panel components of hand-made modules, computed by the program started on the sample
// databases. Figures are worked from the sample rows: the panel template (slot 4) "PANNELLO" at
// 38.00 a square metre with the work times of "PANNELLO" (cycle 1: 6 min at 500 mm, 10 at 1500;
// cycle 2: 3 and 5), "GENPANN" (cycle 1: 4 and 6; cycle 2: 8 and 12), "GENPORTA" (cycle 2: 15 at
// 400 mm, 25 at 1000); the screws "VITEPANNELLI" at 0.12 each ("SMP-VITEPANNELLI", text
// "Panel screws"); galvanised sheet at 2.10 and aluminium at 6.40 a kilogram.

namespace {

// A panel developed to its net size, with the clear size 1.5 mm larger; both skins galvanised,
// thickness code 1, insulation 2, so its panel-list code is "1-1-1-2".
svilPann Panel(double width, double height)
{
    svilPann panel;
    panel.x = width;
    panel.y = height;
    panel.area = width * height / 1e6;
    panel.lucex = width + 1.5;
    panel.lucey = height + 1.5;
    panel.matInterno = 1;
    panel.matEsterno = 1;
    panel.Isolamento = 2;
    panel.spessore = 1;
    return panel;
}

class PanelComponentsBase : public testing::Test
{
protected:
    explicit PanelComponentsBase(DbEngine engine) : folder(engine) {}
    void SetUp() override
    {
        ZEF_REQUIRE_DATABASES(folder);
        ASSERT_TRUE(theApp.InitInstance()) << qPrintable(capture.texts().join(u'\n'));
        offer.EditUnit().m_nIdModel = 1;
        offer.LoadMachinePanelLimits();
        ASSERT_GT(offer.UnitCasing().m_arrStructureTemplates.size(), 4);
        offer.EditUnit().m_nPanelThicknessCode = 1;
    }
    void TearDown() override { theApp.ExitInstance(); }

    // modules of empty faces, as the casing computation leaves them before their panels
    void Modules(int count) { offer.UnitCasing().m_arrModulePanels = QList<infoPannelliSezione>(count); }
    svilPann& Place(int module, int faceNumber, const svilPann& panel)
    {
        QList<svilPann>& panels = offer.UnitCasing().m_arrModulePanels[module].faces[faceNumber - 1].panels;
        panels.append(panel);
        return panels.last();
    }
    const infoCompStrut& Row(int module, int slot) const
    {
        return offer.UnitCasing().m_arrModulePanels.at(module).components.at(slot);
    }

    static QStringList Descriptions(const QList<CQuotaLamiera>& pieces)
    {
        QStringList names;
        for (const CQuotaLamiera& piece : pieces)
            names.append(piece.description + u' ' + QString::number(piece.thickness));
        return names;
    }

    platform::MessageCapture capture;
    TestWorkingFolder folder;
    COffer offer;
};

class PanelComponents : public PanelComponentsBase
{
protected:
    PanelComponents() : PanelComponentsBase(DbEngine::SQLite) {}
};

class PanelSkinPieces : public PanelComponentsBase, public testing::WithParamInterface<DbEngine>
{
protected:
    PanelSkinPieces() : PanelComponentsBase(GetParam()) {}

    // the catalogue cache read again after a change of the sample rows
    void ReopenSheetMetal()
    {
        theApp.m_pRsSheetMetal.Close();
        ASSERT_TRUE(theApp.m_pRsSheetMetal.Open(
            theApp.m_dbMacchine, QStringLiteral("SELECT * FROM LAMIERATI ORDER BY IDSEZIONE, \"ORDER\", 1")));
        theApp.m_pRsSheetMetal.Bind(theApp.m_accSheetMetal);
    }
};

INSTANTIATE_TEST_SUITE_P(Engines, PanelSkinPieces, testing::Values(DbEngine::SQLite, DbEngine::PostgreSQL),
                         [](const testing::TestParamInfo<DbEngine>& info) {
                             return TestDatabases::engineName(info.param).toStdString();
                         });

} // namespace

// A module with no panel, or with only an empty place, gets its panel row of no area and price
// and its screw row of no screws; the empty place counts for nothing.
TEST_F(PanelComponents, AModuleWithoutPanelsGetsEmptyPanelAndScrewRows)
{
    Modules(2);
    Place(1, 2, Panel(800, 1200)).bEmpty = 1;
    PanelComponentBuilder(offer).Build();

    for (int m = 0; m < 2; ++m) {
        SCOPED_TRACE(m);
        const infoCompStrut& panels = Row(m, 4);
        EXPECT_EQ(panels.description, u"Panels");
        EXPECT_EQ(panels.unit, u"MQ");
        EXPECT_EQ(panels.quantity, 0.0);
        EXPECT_EQ(panels.shownQuantity, 0.0);
        EXPECT_EQ(panels.codeText, u"PANNELLO");
        EXPECT_EQ(panels.componentCode, u"PANNELLO");
        EXPECT_EQ(panels.reference, u"STR-04");
        EXPECT_EQ(panels.unitPrice, Currency(38, 0));
        EXPECT_EQ(panels.totalPrice, Currency());

        const infoCompStrut& screws = Row(m, 12);
        EXPECT_EQ(screws.description, u"Panel screws");
        EXPECT_EQ(screws.unit, u"NR");
        EXPECT_EQ(screws.shownQuantity, 0.0);
        EXPECT_EQ(screws.quantity, 0.0);
        EXPECT_EQ(screws.codeText, u"SMP-VITEPANNELLI");
        EXPECT_EQ(screws.reference, u"SMP-VITEPANNELLI");
        EXPECT_EQ(screws.unitPrice, Currency(0, 1200));
        EXPECT_EQ(screws.totalPrice, Currency());

        EXPECT_TRUE(offer.UnitCasing().m_arrModulePanels[m].elements.isEmpty()) << "no skins";
        EXPECT_EQ(offer.UnitCasing().m_arrModulePanels[m].values, QList<double>(7, 0.0)) << "no time";
    }
    EXPECT_TRUE(offer.UnitCasing().m_arrPanels.isEmpty());
    EXPECT_TRUE(offer.UnitCasing().m_arrModulePanelTotals.isEmpty());
}

// Work times at the panel's larger size (1000 mm here, 500 mm on the way to 1500 mm on every
// curve): "PANNELLO" 8 + 4 min, "GENPANN" 5 + 10 min, a door's "GENPORTA" 25 min more in cycle 2.
// They add to what the module's work times held.
TEST_F(PanelComponents, PanelsAndDoorsAddTheirWorkTimesByCode)
{
    const struct
    {
        const char* what;
        const char* ownCode;
        const char* templateCode;
        qint16 door;
        double cycle1, cycle2;
    } cases[] = {
        {"a plain panel takes the panel template's code", "", "PANNELLO", 0, 8, 4},
        {"a door adds its door time", "", "PANNELLO", 1, 8, 4 + 25},
        {"any door value above 0 is a door", "", "PANNELLO", 2, 8, 4 + 25},
        {"a panel's own code comes first", "GENPANN", "PANNELLO", 0, 5, 10},
        {"without either code the generic panel", "", "", 1, 5, 10 + 25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        offer.UnitCasing().m_arrStructureTemplates[4].componentCode = QString::fromLatin1(c.templateCode);
        Modules(1);
        offer.UnitCasing().m_arrModulePanels[0].values = QList<double>(7, 1.0);
        svilPann& panel = Place(0, 2, Panel(1000, 600));
        panel.codice = QString::fromLatin1(c.ownCode);
        panel.bDoor = c.door;
        PanelComponentBuilder(offer).Build();
        EXPECT_EQ(offer.UnitCasing().m_arrModulePanels[0].values, (QList<double>{1 + c.cycle1, 1 + c.cycle2, 1, 1, 1, 1, 1}));
    }
}

// Three panels of 1000 x 1000, 1000 x 600 and 1000 x 600 mm on two faces: 2.2 m², 83.60 at 38.00;
// 30 screws at 0.12. A partition face beyond the six, which holds no panel, adds nothing.
TEST_F(PanelComponents, ThePanelRowHoldsTheAreaAndTheScrewRowTenScrewsAPanel)
{
    Modules(1);
    Place(0, 2, Panel(1000, 1000));
    Place(0, 4, Panel(1000, 600));
    Place(0, 4, Panel(1000, 600));
    offer.UnitCasing().m_arrModulePanels[0].faces.append(infoPareteSezione{7});
    PanelComponentBuilder(offer).Build();

    EXPECT_DOUBLE_EQ(Row(0, 4).quantity, 2.2);
    EXPECT_DOUBLE_EQ(Row(0, 4).shownQuantity, 2.2);
    EXPECT_EQ(Row(0, 4).totalPrice, Currency(83, 6000));
    EXPECT_EQ(Row(0, 12).shownQuantity, 30.0);
    EXPECT_EQ(Row(0, 12).quantity, 0.0);
    EXPECT_EQ(Row(0, 12).totalPrice, Currency(3, 6000));
}

// Without its price row the screw row keeps its count, with no price and no description.
TEST_F(PanelComponents, ScrewsWithoutAPriceRowKeepTheirCount)
{
    ASSERT_TRUE(theApp.m_dbPrezzi.ExecuteSQL(QStringLiteral("DELETE FROM PREZZI WHERE CODINTERNO = 'VITEPANNELLI'")));
    theApp.m_pRsPrices.Close();
    ASSERT_TRUE(theApp.m_pRsPrices.Open(theApp.m_dbPrezzi, QStringLiteral("SELECT * FROM PREZZI ORDER BY CODINTERNO, 1")));
    theApp.m_pRsPrices.Bind(theApp.m_accPrices);
    ASSERT_TRUE(theApp.m_pRsPrices.SetIndex(QStringLiteral("CODINTERNO")));
    Modules(1);
    Place(0, 2, Panel(1000, 1000));
    PanelComponentBuilder(offer).Build();

    const infoCompStrut& screws = Row(0, 12);
    EXPECT_EQ(screws.shownQuantity, 10.0);
    EXPECT_EQ(screws.unit, u"NR");
    EXPECT_TRUE(screws.description.isEmpty());
    EXPECT_TRUE(screws.codeText.isEmpty());
    EXPECT_EQ(screws.unitPrice, Currency());
    EXPECT_EQ(screws.totalPrice, Currency());
}

// A 1000 x 1000 mm panel of 50 mm with 0.6 mm galvanised skins (4.32 kg/m² each, at 7.2 kg per m²
// and mm): the outer blank 1050 x 1050 mm, 4.7628 kg; the inner 1048.8 x 1048.8 mm,
// 4.751919821 kg; one galvanised 0.6 mm row of both. A second such panel with an aluminium
// inner skin (1.62 kg/m²) adds 4.7628 kg to that row and 1.781969933 kg to an aluminium row; a
// third whose outer sheet is 0.8 mm (5.76 kg/m²) adds its inner skin to the first row and a
// galvanised 0.8 mm row of 6.3504 kg.
TEST_F(PanelComponents, SkinWeightsMergeByMaterialAndSheet)
{
    Modules(1);
    Place(0, 2, Panel(1000, 1000));
    Place(0, 4, Panel(1000, 1000)).matInterno = 2;
    Place(0, 5, Panel(1000, 1000)).spessoreLamEsterno = 0.8;
    PanelComponentBuilder(offer).Build();

    const QList<infoEl>& rows = offer.UnitCasing().m_arrModulePanels[0].elements;
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].material, 1);
    EXPECT_EQ(rows[0].thickness, 0.6);
    EXPECT_NEAR(rows[0].kilograms, 2 * 4.751919821 + 2 * 4.7628, 1e-8) << "inner skins of the first and third";
    EXPECT_EQ(rows[0].price, Currency(2, 1000));
    EXPECT_EQ(rows[1].material, 2);
    EXPECT_EQ(rows[1].thickness, 0.6);
    EXPECT_NEAR(rows[1].kilograms, 1.781969933, 1e-8);
    EXPECT_EQ(rows[1].price, Currency(6, 4000));
    EXPECT_EQ(rows[2].material, 1);
    EXPECT_EQ(rows[2].thickness, 0.8);
    EXPECT_NEAR(rows[2].kilograms, 6.3504, 1e-8);
}

// 100 mm panels with 0.8 mm skins on both sides: blanks 1100 mm outside, 1098.4 mm inside.
TEST_F(PanelComponents, SkinOptionsChooseTheUnitsSheets)
{
    offer.EditUnit().m_nPanelThicknessCode = 2;
    offer.EditUnit().m_nSkinOptionA = 2;
    offer.EditUnit().m_nSkinOptionB = 2;
    Modules(1);
    Place(0, 2, Panel(1000, 1000));
    PanelComponentBuilder(offer).Build();

    const QList<infoEl>& rows = offer.UnitCasing().m_arrModulePanels[0].elements;
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].thickness, 0.8);
    EXPECT_NEAR(rows[0].kilograms, 5.76 * (1.21 + 1.0984 * 1.0984), 1e-9);
}

// Panel records of one code and equal sheets fall into one panel row of the component totals,
// their counts and areas summed; a sheet of 0 reads as the unit's 0.6 mm, an outer sheet of
// 0.8 mm gives a row of its own; rows of other kinds stay as they were. The key value is the last letter of the
// first label ("1HS": S) less A.
TEST_F(PanelComponents, PanelTotalsByCodeAndSheets)
{
    ProfiliDim frame;
    frame.kind = 1;
    frame.code = QStringLiteral("1-1-1-2-06-06");
    frame.total = 7.0;
    offer.UnitCasing().m_arrComponentTotals = {frame};
    Modules(2);
    Place(0, 2, Panel(1000, 1000));
    Place(0, 2, Panel(1000, 1000));
    Place(1, 4, Panel(800, 1000));
    Place(1, 5, Panel(800, 1000)).spessoreLamEsterno = 0.8;
    PanelComponentBuilder(offer).Build();

    ASSERT_EQ(offer.UnitCasing().m_arrPanels.size(), 3);
    ASSERT_EQ(offer.UnitCasing().m_arrComponentTotals.size(), 3);
    EXPECT_EQ(offer.UnitCasing().m_arrComponentTotals[0].total, 7.0);
    const ProfiliDim& same = offer.UnitCasing().m_arrComponentTotals[1];
    EXPECT_EQ(same.kind, 5);
    EXPECT_EQ(same.code, u"1-1-1-2-06-06");
    EXPECT_EQ(same.pieces, 3);
    EXPECT_NEAR(same.total, 2.0 + 0.8, 1e-12);
    EXPECT_EQ(same.key, double('S' - 'A'));
    const ProfiliDim& thicker = offer.UnitCasing().m_arrComponentTotals[2];
    EXPECT_EQ(thicker.code, u"1-1-1-2-08-06");
    EXPECT_EQ(thicker.pieces, 1);
    EXPECT_EQ(thicker.key, double('P' - 'A'));
}

// Totals by module: one row per module and code, each module with the panels it holds, also
// where one panel record is used in several modules; module 12 is not module 1.
TEST_F(PanelComponents, PanelTotalsByModule)
{
    Modules(12);
    Place(0, 2, Panel(1000, 1000));
    Place(0, 4, Panel(1000, 1000));
    Place(0, 5, Panel(500, 1000)).matEsterno = 3;
    Place(1, 2, Panel(1000, 1000));
    Place(11, 2, Panel(1000, 1000));
    PanelComponentBuilder(offer).Build();

    ASSERT_EQ(offer.UnitCasing().m_arrModulePanelTotals.size(), 4);
    const struct { double module; const char* code; double area; } rows[] = {
        {0, "1-1-1-2", 2.0}, {0, "3-1-1-2", 0.5}, {1, "1-1-1-2", 1.0}, {11, "1-1-1-2", 1.0}};
    for (qsizetype i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const ProfiliDim& row = offer.UnitCasing().m_arrModulePanelTotals[i];
        EXPECT_EQ(row.kind, 5);
        EXPECT_EQ(row.key, rows[i].module);
        EXPECT_EQ(row.code, QString::fromLatin1(rows[i].code));
        EXPECT_NEAR(row.total, rows[i].area, 1e-12);
        EXPECT_EQ(row.pieces, 1);
    }
}

// A module needs its panel and screw rows, the templates their panel slot.
TEST_F(PanelComponents, MissingRowsAreIndexErrors)
{
    Modules(1);
    offer.UnitCasing().m_arrModulePanels[0].components.resize(12);
    EXPECT_THROW(PanelComponentBuilder(offer).Build(), std::out_of_range);
    offer.UnitCasing().m_arrStructureTemplates.resize(4);
    EXPECT_THROW(PanelComponentBuilder(offer).Build(), std::out_of_range);
}

// A unit of kind 1 copies its panel list with cut sizes 1.5 mm under the clear sizes (a door 2
// and 3 mm more); another unit collects every module's faces 1 to 6 with their letters. Both
// lists come in the drawing order: top, bottom, doors, the rest.
TEST_F(PanelComponents, TheDrawingPanelListOfEitherKindOfUnit)
{
    Modules(2);
    Place(0, 2, Panel(800, 1000));
    Place(0, 4, Panel(800, 1000)).bDoor = 1;
    Place(0, 5, Panel(800, 1000));
    Place(1, 6, Panel(600, 1000));
    PanelComponentBuilder(offer).Build();

    PanelComponentBuilder(offer).RebuildPanelList(false);
    EXPECT_TRUE(offer.UnitCasing().m_arrDrawingPanels.isEmpty());

    offer.EditRow().m_nUnitKind = 0;
    PanelComponentBuilder(offer).RebuildPanelList(true);
    ASSERT_EQ(offer.UnitCasing().m_arrDrawingPanels.size(), 4);
    const struct { const char* label; double cutWidth, cutHeight; } drawn[] = {
        {"1E", 800, 1000}, {"2F", 600, 1000}, {"1D", 798, 997}, {"1B", 800, 1000}};
    for (qsizetype i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const PannelliDim& entry = offer.UnitCasing().m_arrDrawingPanels[i];
        EXPECT_EQ(entry.faces.first().name, QString::fromLatin1(drawn[i].label));
        EXPECT_DOUBLE_EQ(entry.cutWidth, drawn[i].cutWidth);
        EXPECT_DOUBLE_EQ(entry.cutHeight, drawn[i].cutHeight);
    }

    offer.EditRow().m_nUnitKind = 1;
    PanelComponentBuilder(offer).RebuildPanelList(true);
    ASSERT_EQ(offer.UnitCasing().m_arrDrawingPanels.size(), 3);
    EXPECT_EQ(offer.UnitCasing().m_arrDrawingPanels[0].door, 1) << "the door first, the others by width";
    EXPECT_DOUBLE_EQ(offer.UnitCasing().m_arrDrawingPanels[0].cutWidth, 798.0);
    EXPECT_DOUBLE_EQ(offer.UnitCasing().m_arrDrawingPanels[0].cutHeight, 997.0);
    EXPECT_EQ(offer.UnitCasing().m_arrDrawingPanels[1].faces.first().name, u"2AP");
    EXPECT_DOUBLE_EQ(offer.UnitCasing().m_arrDrawingPanels[1].cutWidth, 600.0);
    EXPECT_EQ(offer.UnitCasing().m_arrDrawingPanels[2].quantity, 2) << "the panel list's merged entry";
    EXPECT_EQ(offer.UnitCasing().m_arrDrawingPanels[2].faces.size(), 2);
    EXPECT_DOUBLE_EQ(offer.UnitCasing().m_arrDrawingPanels[2].cutWidth, 800.0);
    EXPECT_DOUBLE_EQ(offer.UnitCasing().m_arrDrawingPanels[2].cutHeight, 1000.0);
}

// The skin pieces of the unit's panel thickness and outer sheet; the fallback of the thickness
// alone when the catalogue has none of that sheet.
TEST_P(PanelSkinPieces, TheSkinPiecesOfThePanelThicknessAndOuterSheet)
{
    const struct
    {
        const char* what;
        qint16 thicknessCode;
        qint32 outerOption;
        QStringList pieces;
    } cases[] = {
        {"50 mm, 0.6 mm", 1, 0, {"Panel outer skin (sample) 0.6", "Panel inner skin (sample) 0.6"}},
        {"50 mm, 0.8 mm", 1, 2, {"Panel outer skin (sample) 0.8", "Panel inner skin (sample) 0.8"}},
        {"100 mm, 0.6 mm", 2, 1, {"Panel outer skin (sample) 0.6", "Panel inner skin (sample) 0.6"}},
        {"100 mm, 0.8 mm", 2, 2, {"Panel outer skin (sample) 0.8", "Panel inner skin (sample) 0.8"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        offer.EditUnit().m_nPanelThicknessCode = c.thicknessCode;
        offer.EditUnit().m_nSkinOptionA = c.outerOption;
        offer.EditRow().m_arrSheetMetal = {CQuotaLamiera()};
        PanelComponentBuilder(offer).Build();
        EXPECT_EQ(Descriptions(offer.Row().m_arrSheetMetal), c.pieces);
        for (const CQuotaLamiera& piece : std::as_const(offer.Row().m_arrSheetMetal))
            EXPECT_EQ(piece.formulas.first(), u"@LPANN@");
    }

    ASSERT_TRUE(theApp.m_dbMacchine.ExecuteSQL(QStringLiteral("DELETE FROM LAMIERATI WHERE CODICE = 'PANN-508'")));
    ReopenSheetMetal();
    PanelComponentBuilder(offer).Build();
    EXPECT_EQ(Descriptions(offer.Row().m_arrSheetMetal),
              (QStringList{"Panel outer skin (sample) 0.6", "Panel inner skin (sample) 0.6"}))
        << "the fallback takes the 100 mm panels' other sheet";
}

// The code filter narrows the unit model's own rows too: a skin row of the model with another
// code is not taken, one with the code is.
TEST_P(PanelSkinPieces, TheCodeFilterHoldsForTheModelsOwnRows)
{
    ASSERT_TRUE(theApp.m_dbMacchine.ExecuteSQL(QStringLiteral(
        "INSERT INTO LAMIERATI (IDSEZIONE, TIPO, DESCRIZIONE, IDMACCHINA, F1, F2, F15, MATERIALE, SPESSORE, "
        "CODPREZZO, NUMERO1, CODICE2, CONDIZIONE, \"ORDER\", CODICE) VALUES "
        "(10000, 2, 'Model skin of another code', 1, '@LPANN@', '@HPANN@', '1', '1', 0.6, '', 0, '', '', 0, 'PANN-508'), "
        "(10000, 2, 'Model skin', 1, '@LPANN@', '@HPANN@', '1', '1', 0.6, '', 0, '', '', 9, 'PANN-356')")));
    ReopenSheetMetal();
    PanelComponentBuilder(offer).Build();
    EXPECT_EQ(Descriptions(offer.Row().m_arrSheetMetal),
              (QStringList{"Panel outer skin (sample) 0.6", "Panel inner skin (sample) 0.6", "Model skin 0.6"}));
}
