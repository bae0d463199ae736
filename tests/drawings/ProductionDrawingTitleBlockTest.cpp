/*
 * Checks how the production drawing takes a title block out of its template and sets it around a
 * drawn unit. Starting the engine opens the template and leaves its title graphics in a block,
 * placing scales and moves that block around what is drawn, and resolving fills the tags in its
 * texts. The first fixtures work on a template and an in-memory drawing of their own, so their
 * expected numbers can be worked out by hand. The later tests open the shipped template and
 * compare its layers with the names that the catalogue, the block drawings and a built sample unit
 * ask for. In the tests that place a block, the graphics are cleared after the block is prepared,
 * so that its own lines don't count towards the drawing's size.
 */
#include "app/CZEFApp.h"
#include "casing/ProductionBuild.h"
#include "drawings/DrawingFixture.h"
#include "drawings/ScopedDrawingsFolder.h"
#include "platform/cad/CadBlock.h"
#include "platform/messages/MessageBox.h"
#include "production/CasingModel.h"
#include "production/infoDwg.h"
#include "production/infoOggettiCad.h"
#include "production/infoPannelliSezione.h"
#include "reports/ReportValueTags.h"
#include "sections/base/SectionTypeCodes.h"
#include "support/SampleCatalogue.h"
#include "support/SampleLanguages.h"
#include "support/SampleModelUnit.h"
#include "support/SourceTree.h"
#include "support/TestDatabases.h"
#include "support/TestWorkingFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>

namespace {

using platform::MessageCapture;

// Serves as the layer's name and as the name expected of the block made from it.
const QString kTitle = QStringLiteral("Cartiglio");

// The production drawing with the drawings folder set to a folder of the test.
class TitleBlock : public DrawingFixture
{
protected:
    // The layer is added here because the tests draw on cad.Layer(kTitle) straight away.
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        cad.AddLayer(kTitle);
    }

    // a template with the layers "quote", "profili" and "Cartiglio", two lines on the last and
    // "TileMode" 0
    void WriteTemplate() const
    {
        // "TileMode" is written as 0 so that the 1 found after opening shows that the engine start
        // changed it. The two title lines give the count of 2 expected in the block.
        CadDrawing model;
        model.AddLayer(QStringLiteral("quote"));
        model.AddLayer(QStringLiteral("profili"));
        CadLayer* title = model.AddLayer(kTitle);
        title->AddLine({0, 0}, {3000, 0});
        title->AddLine({0, 0}, {0, 1500});
        model.Properties().Add(QStringLiteral("TileMode"), qint16(0));
        ASSERT_TRUE(model.SaveAs(folder.filePath(QStringLiteral("Esecutivo.tcw"))));
    }

    // a text graphic of the drawing with the tagged text
    CadGraphic* Text(const QString& tagged)
    {
        // The text starts in the drawing's own list; a caller that wants it inside a container has
        // to take it out of there first.
        CadGraphic* text = cad.Graphics().Add(CadGraphicKind::Text);
        text->AppendVertex({});
        text->SetProperty(QStringLiteral("Info"), tagged);
        return text;
    }

    // Must stay declared before drawingsFolder: members are built in this order, so the path
    // exists when it is passed on, and destroyed in reverse, so the directory is removed last.
    QTemporaryDir folder;
    ScopedDrawingsFolder drawingsFolder{folder.path()};
};

TEST_F(TitleBlock, PreparingMovesEveryGraphicIntoTheBlockInTheirOrder)
{
    CadLayer* title = cad.Layer(kTitle);
    // The pointers are kept in drawing order, to be compared with the block's items afterwards.
    const QList<const CadGraphic*> graphics{title->AddLine({0, 0}, {10, 0}), title->AddBox({0, 0}, {5, 5}),
                                            title->AddCircle({3, 3}, {4, 3})};
    drawing.PrepareTitleBlock();
    ASSERT_NE(drawing.m_pTitleBlock, nullptr);
    EXPECT_EQ(drawing.m_pTitleBlock->Name(), kTitle);
    ASSERT_EQ(drawing.m_pTitleBlock->Graphics().Count(), 3);
    // Compares addresses, not shapes: the block must hold the same objects, so a copy with equal
    // geometry would fail.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(drawing.m_pTitleBlock->Graphics().Item(i), graphics[i]) << i;
    ASSERT_EQ(Count(), 1) << "the group alone stays";
    EXPECT_EQ(Last()->Kind(), CadGraphicKind::Group);
}

TEST_F(TitleBlock, PreparingAnEmptyTemplateGivesAnEmptyTitleBlock)
{
    // Nothing was drawn on the title layer, yet a block and its group in the drawing are still
    // expected, so later steps need no case for a missing block.
    drawing.PrepareTitleBlock();
    ASSERT_NE(drawing.m_pTitleBlock, nullptr);
    EXPECT_EQ(drawing.m_pTitleBlock->Graphics().Count(), 0);
    EXPECT_EQ(Count(), 1);
}

// Three starts in a row: the first opens the template, the second finds the same unit id and
// reuses the drawing, the third finds another id and opens the file again.
TEST_F(TitleBlock, TheEngineStartKeepsTheTemplateOfTheUnitAndReopensItForAnother)
{
    WriteTemplate();
    unit.Offer().EditUnits().m_nIdUnitRow = 41;
    MessageCapture messages;
    ASSERT_TRUE(drawing.StartCadEngine());
    CadDrawing* opened = drawing.m_pDrawing;
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->FullName(), QFileInfo(folder.filePath(QStringLiteral("Esecutivo.tcw"))).absoluteFilePath());
    // The template on disk holds 0, so this value was set after opening.
    EXPECT_EQ(*opened->Properties().Find(QStringLiteral("TileMode")), CadValue(qint16(1)));
    EXPECT_EQ(drawing.m_nTemplateUnitId, 41);
    EXPECT_EQ(drawing.m_pQuoteLayer, opened->Layer(QStringLiteral("quote")));
    EXPECT_EQ(drawing.m_pProfileLayer, opened->Layer(QStringLiteral("profili")));
    // Belongs to the first drawing; after the reopening the block is read from m_pTitleBlock
    // again.
    const CadBlock* firstTitle = drawing.m_pTitleBlock;
    ASSERT_NE(firstTitle, nullptr);
    EXPECT_EQ(firstTitle->Graphics().Count(), 2);

    // An extra graphic marks this drawing. With the title group it makes 2, so a count of 2 after
    // the next start proves that the drawing was kept, while a fresh one would have 1.
    opened->Graphics().Add();
    ASSERT_TRUE(drawing.StartCadEngine());
    EXPECT_EQ(drawing.m_pDrawing, opened) << "the same unit keeps its drawing";
    EXPECT_EQ(opened->Graphics().Count(), 2);

    // A changed id is the one difference from the start before, so it alone causes the reopening.
    unit.Offer().EditUnits().m_nIdUnitRow = 42;
    ASSERT_TRUE(drawing.StartCadEngine());
    EXPECT_EQ(drawing.m_nTemplateUnitId, 42);
    EXPECT_EQ(drawing.m_pDrawing->Graphics().Count(), 1) << "opened anew for another unit";
    EXPECT_EQ(drawing.m_pTitleBlock->Graphics().Count(), 2);
    EXPECT_EQ(drawing.m_application.DrawingCount(), 1) << "the old one closed";
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(TitleBlock, AMissingTemplateShowsItsPathOnceAndLeavesNoDrawing)
{
    // No template is written here, so the folder is empty and the opening fails. Just the path and
    // the line break after it are compared; the reason that follows is left open.
    MessageCapture messages;
    EXPECT_FALSE(drawing.StartCadEngine());
    EXPECT_EQ(drawing.m_pDrawing, nullptr);
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(messages.texts().front().startsWith(folder.path() + QStringLiteral("/Esecutivo.tcw\n")));
}

// A drawing of 20000 x 6000 and a title block of 4130 x 1800: the width wins, 20000 / 2200.
TEST_F(TitleBlock, TheTitleBlockIsScaledAndMovedClearOfItsTable)
{
    CadLayer* title = cad.Layer(kTitle);
    title->AddBox({0, 0}, {4130, 1800});
    drawing.PrepareTitleBlock();
    // Removes the group that preparing left behind. The block keeps its graphics, and the box
    // drawn next alone gives the 20000 x 6000 to be measured.
    cad.Graphics().RemoveAll();
    cad.Layer(QStringLiteral("profili"))->AddBox({0, 0}, {20000, 6000});

    drawing.PlaceTitleBlock();
    // 20000 / 2200 is 9.0909, and the margin of 0.1 makes it 9.1909. The title block thus grows
    // from 4130 x 1800 to about 37958 x 16544.
    const double scale = 20000.0 / 2200.0 + 0.1;
    EXPECT_NEAR(scale, 9.1909, 1e-4);
    ASSERT_EQ(Count(), 2) << "the drawing and the title block; the reference is gone";
    const CadExtents placed = Last()->Extents();
    EXPECT_NEAR(placed.Width(), 4130 * scale, 1e-6);
    EXPECT_NEAR(placed.Height(), 1800 * scale, 1e-6);
    // Offsets from the drawing's centre at (10000, 3000). The block's centre lands near (1130.8,
    // 6676.4), so it spans about -17848 to 20110 across and -1595 to 14948 up, with the whole
    // drawing inside.
    EXPECT_NEAR(placed.Centre().x - 10000, -8869.2, 0.05);
    EXPECT_NEAR(placed.Centre().y - 3000, 3676.4, 0.05);
    // Placing must leave nothing selected behind it.
    EXPECT_EQ(cad.Selection().Count(), 0);
}

TEST_F(TitleBlock, ATitleBlockThatLeavesNoRoomIsPlacedUnscaled)
{
    // At 1900 wide the block is too narrow for a scale to be worked out, so it must come back at
    // its own size; the exact comparisons below hold because no factor is applied.
    cad.Layer(kTitle)->AddBox({0, 0}, {1900, 1000});
    drawing.PrepareTitleBlock();
    cad.Graphics().RemoveAll();
    cad.Layer(QStringLiteral("profili"))->AddBox({0, 0}, {20000, 6000});
    drawing.PlaceTitleBlock();
    EXPECT_EQ(Last()->Extents().Width(), 1900);
    EXPECT_EQ(Last()->Extents().Height(), 1000);
}

// print language English, for the "/d" tags
class TitleBlockTexts : public TitleBlock
{
protected:
    // Created once for the whole suite and shared by its tests; whether it loaded is checked in
    // SetUp, where a failure stops the test before its body.
    static void SetUpTestSuite() { languages = new SampleLanguages(QStringLiteral("English"), QStringLiteral("English")); }
    static void TearDownTestSuite()
    {
        delete languages;
        languages = nullptr;
    }
    void SetUp() override
    {
        ASSERT_TRUE(languages->ready()) << qPrintable(languages->problem());
        TitleBlock::SetUp();
    }

    static inline SampleLanguages* languages = nullptr;
};

TEST_F(TitleBlockTexts, TagsAreFilledAndEveryGraphicMoves)
{
    MessageCapture messages;  // the sample folder has no sound attenuation rows
    // The expected text is asked from the offer itself, so the case checks where the value is
    // inserted and not what the value is.
    const QString length = ReportValueTags(unit.Offer()).TagText(0, QStringLiteral("/v13"));
    QString printed;
    unit.Offer().GetLanguageText(0, 995400, printed);
    // Pins the text to a known word; otherwise an empty text on both sides would let the "/d"
    // cases pass.
    ASSERT_EQ(printed, QStringLiteral("Offer"));

    struct Case
    {
        const char* what;
        QString tagged;
        QString accessory;
        QString filled;
    };
    // A value tag is replaced where it stands and keeps the words around it, while a text tag
    // replaces everything: "see /d995400 here" becomes "Offer". The accessory tag ends the work,
    // so with an empty accessory the "/d" tag after it is not filled in.
    const Case cases[] = {
        {"a value tag between words", QStringLiteral("length /v13 mm"), {}, QStringLiteral("length ") + length + QStringLiteral(" mm")},
        {"a tag the offer does not answer, alone", QStringLiteral("/v99999"), {}, QStringLiteral(" ")},
        {"a text tag makes the whole text", QStringLiteral("see /d995400 here"), {}, printed},
        {"a text tag after a value tag wins", QStringLiteral("/v13 /d995400"), {}, printed},
        {"the accessory, empty, ends it", QStringLiteral("/vAccessorio /d995400"), {}, QString()},
        {"the accessory with cubic metres", QStringLiteral("/vAccessorio"), QStringLiteral("5000 m³/h"),
         QStringLiteral("5000 m3/h")},
        {"no tag", QStringLiteral("plain"), {}, QStringLiteral("plain")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CadGraphic* container = cad.Graphics().Add();
        const CadGraphic* text = Text(c.tagged);
        // Taken out of the drawing's list before it is appended, so that the text sits in one
        // collection at a time.
        container->Children().Append(cad.Graphics().TakeOut(cad.Graphics().IndexOf(text)));
        CadGraphic* block = cad.Graphics().Add();
        drawing.ResolveBlockTexts(*container, *block, c.accessory);
        ASSERT_EQ(block->Children().Count(), 1);
        EXPECT_EQ(Prop(block->Children().Item(0), "Info"), CadValue(c.filled));
        // The text has left its container, so it was moved and not copied.
        EXPECT_EQ(container->Children().Count(), 0);
    }

    // lines and arcs, and a reference's graphics where it places them
    CadLayer* title = cad.Layer(kTitle);
    // This group holds its graphics directly, unlike the reference below, which leads to them
    // through a block.
    CadGraphic* group = cad.Graphics().Add();
    group->Children().Append(cad.Graphics().TakeOut(cad.Graphics().IndexOf(title->AddLine({0, 0}, {10, 0}))));
    group->Children().Append(cad.Graphics().TakeOut(cad.Graphics().IndexOf(title->AddArc({0, 0}, {10, 0}, 0.5))));
    CadGraphic* content = cad.Graphics().Add();
    content->Children().Append(cad.Graphics().TakeOut(cad.Graphics().IndexOf(title->AddLine({1, 1}, {2, 1}))));
    cad.AddBlock(QStringLiteral("B"), content, {});
    // Scale 1 and rotation 0 leave the insertion point as the only change: the block's line from
    // (1, 1) must start at (101, 201).
    CadGraphic* reference = cad.Graphics().AddBlockReference(QStringLiteral("B"), {100, 200, 0}, 1, 1, 1, 0);
    CadGraphic* target = cad.Graphics().Add();
    // Both calls fill the same target, so items 0 and 1 come from the group and item 2 from the
    // reference.
    drawing.ResolveBlockTexts(*group, *target, QString());
    drawing.ResolveBlockTexts(*reference, *target, QString());
    ASSERT_EQ(target->Children().Count(), 3);
    EXPECT_EQ(target->Children().Item(0)->Vertex(1).Point(), (CadPoint{10, 0, 0}));
    EXPECT_EQ(target->Children().Item(1)->Kind(), CadGraphicKind::Arc);
    EXPECT_EQ(target->Children().Item(1)->Bulge(), 0.5);
    EXPECT_EQ(target->Children().Item(2)->Vertex(0).Point(), (CadPoint{101, 201, 0}));
}

// --- The shipped template ---------------------------------------------------------------------------------

TEST(ShippedTemplate, HoldsEveryLayerTheDrawingAndTheBlocksUse)
{
    CadApplication engine;
    const QDir blockDrawings(DataPath(QStringLiteral("/DWG")));
    QString error;
    const CadDrawing* templateDrawing = engine.Open(blockDrawings.filePath(QStringLiteral("Esecutivo.tcw")), &error);
    ASSERT_NE(templateDrawing, nullptr) << error.toStdString();

    // Names come from three sources: this list, the layer of each catalogue row, and the layers
    // inside each drawing file that a row names.
    QStringList layers;
    for (const char* name : {"quote", "profili", "int", "OMEGA", "QUOTEPANNELLI", "QUOTEESECUTIVO", "PROFILIOMEGA",
                             "ANGOLI", "ANGOLO", "PROFILI", "QUOTE", "SEZIONI", "Cartiglio", "SERRANDE"})
        layers << QString::fromLatin1(name);
    SampleCatalogue catalogue;
    ASSERT_TRUE(catalogue.ready());
    ASSERT_TRUE(theApp.m_pRsDrawingFiles.Open(appSessions().m_dbMacchine, QStringLiteral("SELECT * FROM FILEDWG")));
    QList<CFileDwgADOAccessor> rows;
    // The rows are copied and the recordset closed before the loop, which then works on the copy
    // while it opens the files.
    theApp.m_pRsDrawingFiles.CopyRows(QString(), rows);
    theApp.m_pRsDrawingFiles.Close();
    for (const CFileDwgADOAccessor& row : std::as_const(rows)) {
        layers << row.LAYER;
        const CadDrawing* file = engine.Open(blockDrawings.filePath(row.FILEDISEGNO), &error);
        // A drawing that can't be opened ends the test, because its layers could not be read.
        ASSERT_NE(file, nullptr) << error.toStdString();
        for (int i = 0; i < file->LayerCount(); ++i)
            layers << file->LayerAt(i)->Name();
    }
    // Many files share layers; without this a missing one would be reported once for each use.
    layers.removeDuplicates();
    for (const QString& layer : std::as_const(layers))
        EXPECT_NE(templateDrawing->Layer(layer), nullptr) << layer.toStdString();
}

// The shipped template's title block around a rectangle of a sample unit's size, its texts in the
// print language, as pictures for a person to look at.
TEST(ShippedTemplate, TheTitleBlockAroundADrawingInTwoPrintLanguages)
{
    // Only the print language changes between the passes; everything else is built anew, so
    // nothing carries over from one to the next.
    for (const char* language : {"English", "Italiano"}) {
        SCOPED_TRACE(language);
        SampleLanguages languages(QStringLiteral("English"), QLatin1String(language));
        ASSERT_TRUE(languages.ready()) << qPrintable(languages.problem());
        ASSERT_TRUE(TestWorkingFolder::copyDataFolder(QStringLiteral("DWG")));
        SampleUnit unit;
        unit.Offer().EditHeader().m_strOfferNumber = QStringLiteral("2026-1");
        unit.EditUnit().m_strReference = QStringLiteral("Supply unit (sample)");
        double textHeight = 0;
        ProductionDrawing drawing(unit.Offer(), textHeight);
        MessageCapture messages;
        ASSERT_TRUE(drawing.StartCadEngine());
        CadDrawing& cad = *drawing.m_pDrawing;
        // Clears what the engine start left in the drawing, so that the two boxes below set the
        // size: together they span 6000 x 3700.
        cad.Graphics().RemoveAll();
        drawing.m_pProfileLayer->AddBox({0, 0}, {6000, 1400});
        drawing.m_pProfileLayer->AddBox({0, 2300}, {6000, 3700});
        drawing.PlaceTitleBlock();

        QString title;
        // Read through the same offer and language as the block's texts, so the expected title
        // follows the print language of the pass.
        unit.Offer().GetLanguageText(0, 995406, title);
        bool titled = false;
        // The placed block is the last graphic added to the drawing, hence the last index.
        const CadGraphic* block = cad.Graphics().Item(cad.Graphics().Count() - 1);
        for (int i = 0; i < block->Children().Count(); ++i)
            titled = titled || Prop(block->Children().Item(i), "Info") == CadValue(title);
        EXPECT_TRUE(titled) << title.toStdString();
        // Saving is the one thing checked about the picture; its name carries the language, so the
        // second pass doesn't overwrite the first.
        EXPECT_TRUE(CadRenderer(cad).ToImage(QSize(1600, 1000)).save(
            TestArtefactPath(QStringLiteral("title-block-%1.png").arg(QLatin1String(language)))));
    }
}

} // namespace

// --- A sample unit's records --------------------------------------------------------------------------------

namespace {

// A sample supply unit for 8000 m3/h on the smallest model that keeps 2.5 m/s across its face,
// with sections whose drawing records name layers: a two-damper chamber, a panel filter, a pack
// humidifier, a silencer and an inspection section; its production data built.
class SampleUnitRecords : public SampleModelUnitTest
{
protected:
    // Each step needs the one before it, and a fatal failure inside a called function returns from
    // that function alone, so the wrappers stop the set-up here. Production mode is set before the
    // build, and the last check keeps the test from looping over an empty list of modules.
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(SampleModelUnitTest::SetUp());
        ASSERT_NO_FATAL_FAILURE(MakeSampleSupplyUnit(offer));
        offer.EditSession().m_bProductionMode = true;
        ProductionBuild(offer).Build(true);
        ASSERT_FALSE(offer.UnitCasing().m_arrModulePanels.isEmpty());
    }
};

} // namespace

TEST_F(SampleUnitRecords, EveryLayerTheRecordsNameIsInTheTemplate)
{
    ASSERT_TRUE(TestWorkingFolder::copyDataFolder(QStringLiteral("DWG")));
    double textHeight = 0;
    ProductionDrawing drawing(offer, textHeight);
    ASSERT_TRUE(drawing.StartCadEngine());
    // The opened template itself, with the layers it has once the engine start is done.
    const CadDrawing& templateDrawing = *drawing.m_pDrawing;

    QSet<QString> layers;
    for (const infoPannelliSezione& module : std::as_const(offer.UnitCasing().m_arrModulePanels)) {
        // An object without a layer counts as one on "int", so that layer must exist too; a
        // drawing record without a layer is skipped below.
        for (const infoOggettiCad& object : module.cadObjects)
            layers << (object.layer.isEmpty() ? QStringLiteral("int") : object.layer);
        for (const infoDwg& record : module.drawings) {
            if (!record.layer.isEmpty())
                layers << record.layer;
        }
    }
    // Guards the loop after it: if the sample unit stopped naming these layers, that loop would
    // still pass but prove less.
    for (const char* used : {"int", "QUOTE", "QUOTEESECUTIVO", "SERRANDE"})
        EXPECT_TRUE(layers.contains(QLatin1String(used))) << used << ": the sample unit's records name it";
    // Expectations instead of assertions, so that one run reports every missing layer.
    for (const QString& layer : std::as_const(layers))
        EXPECT_NE(templateDrawing.Layer(layer), nullptr) << layer.toStdString();
}
