/*
 * Tests how ProductionDrawing turns a block name or a module's drawing record into a placed block
 * reference, and how it selects the graphics of a section. A name is looked up in the FILEDWG
 * rows, which give a block drawing file and a layer; the definition is copied from that file into
 * the executive drawing, and a reference to it is then moved, scaled or mirrored. The lookup reads
 * the program's global record set, so each fixture opens it on a ready sample catalogue and closes
 * it in TearDown.
 */
#include "app/CZEFApp.h"
#include "drawings/DrawingEngineError.h"
#include "drawings/DrawingFixture.h"
#include "drawings/ScopedDrawingsFolder.h"
#include "platform/cad/CadBlock.h"
#include "platform/db/CRowset.h"
#include "platform/messages/MessageBox.h"
#include "platform/messages/Notice.h"
#include "production/infoDwg.h"
#include "production/infoPannelliSezione.h"
#include "support/SampleCatalogue.h"
#include "support/SourceTree.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <stdexcept>

namespace {

using platform::MessageCapture;

const QString kStructure = QStringLiteral("Struttura");

// Makes a block of the source drawing from the graphics that make() adds to it.
void DefineBlock(CadDrawing& source, const QString& name, const std::function<void(CadDrawing&)>& make)
{
    // New graphics go to the end of the list, so those that make() adds start at this index.
    const int before = source.Graphics().Count();
    make(source);
    CadGraphic* group = source.Graphics().Add();
    // Taking out at the same index moves the graphics into the group in drawing order until the
    // group alone is left. With 0 graphics before and 3 made, the count is 4 and the loop runs
    // three times.
    while (source.Graphics().Count() > before + 1)
        group->Children().Append(source.Graphics().TakeOut(before));
    ASSERT_NE(source.AddBlock(name, group, {}), nullptr);
    // The group merely carried the graphics to AddBlock(); deleting it leaves the list as it was,
    // ready for the next block.
    group->Delete();
}

// The sample catalogue with the rows of a test block drawing, the block drawings folder set to a
// folder of the test and the executive drawing with the layer "Struttura".
class ProductionDrawingBlocks : public DrawingFixture
{
protected:
    // the catalogue is built once for the suite: it takes a while
    static void SetUpTestSuite()
    {
        catalogue = new SampleCatalogue;
        // Without a ready catalogue no rows are inserted, and SetUp() then fails each test with
        // its own check.
        if (!catalogue->ready())
            return;
        // The odd rows serve single tests: UP has no layer, ROTTO names a file that
        // WriteBlockDrawing() does not write, ALTROVE names a layer the executive drawing lacks,
        // and D'ANGOLO has no block in the file because only its lookup is tested.
        for (const auto& [name, file, layer] : {
                 std::tuple{"TRE", "Test.tcw", "Struttura"}, {"UP", "Test.tcw", ""}, {"DUE", "Test.tcw", "Struttura"},
                 {"NIDO", "Test.tcw", "Struttura"}, {"STRANO", "Test.tcw", "Struttura"},
                 {"STRICH", "Test.tcw", "Struttura"}, {"D'ANGOLO", "Test.tcw", "Struttura"},
                 {"ROTTO", "Broken.tcw", "Struttura"}, {"ALTROVE", "Test.tcw", "Mancante"}}) {
            // Bound values let the apostrophe in D'ANGOLO through without any escaping.
            appSessions().m_dbMacchine.ExecuteSQL(
                QStringLiteral("INSERT INTO FILEDWG (NOMEBLOCCO, FILEDISEGNO, LAYER) VALUES (?, ?, ?)"),
                {QString::fromUtf8(name), QString::fromUtf8(file), QString::fromUtf8(layer)});
        }
    }
    static void TearDownTestSuite()
    {
        delete catalogue;
        catalogue = nullptr;
    }

    void SetUp() override
    {
        ASSERT_TRUE(catalogue->ready());
        ASSERT_TRUE(folder.isValid());
        // Opened after the suite has inserted its rows, so the test blocks are in the list, and
        // opened anew for each test because TearDown() closes it.
        ASSERT_TRUE(theApp.m_pRsDrawingFiles.Open(appSessions().m_dbMacchine,
                                                  QStringLiteral("SELECT * FROM FILEDWG ORDER BY 1")));
        theApp.m_pRsDrawingFiles.Bind(theApp.m_accDrawingFiles);
        WriteBlockDrawing();
        // "Mancante" is deliberately not added here; the STRANO and ALTROVE cases depend on its
        // absence.
        cad.AddLayer(kStructure);
    }

    // One test closes the set itself, so Close() also runs on a set that is already closed.
    void TearDown() override { theApp.m_pRsDrawingFiles.Close(); }

    QString BlockDrawingPath() const { return folder.filePath(QStringLiteral("Test.tcw")); }

    // TRE: a 100 x 50 box, its diagonal and a circle in it; UP: a box standing off its base point;
    // ALTROVE: the same, listed with a layer the executive drawing lacks; DUE: two lines; NIDO: a
    // reference to DUE and a box; STRANO: a box on a layer the executive drawing lacks and one on
    // "Struttura"; STRICH: an upright line, no width. Saved with
    // "TileMode" 0 as a 32-bit value.
    void WriteBlockDrawing() const
    {
        CadDrawing source;
        CadLayer* structure = source.AddLayer(kStructure);
        CadLayer* missing = source.AddLayer(QStringLiteral("Mancante"));
        // The layers belong to the source drawing and add to its graphics, where DefineBlock()
        // collects them; that is why most of these functions leave their parameter unused.
        DefineBlock(source, QStringLiteral("TRE"), [&](CadDrawing&) {
            structure->AddBox({0, 0}, {100, 50});
            structure->AddLine({0, 0}, {100, 50});
            structure->AddCircle({50, 25}, {60, 25});
        });
        // The lower left corner is at (10, 20), not at the base point, so placing this block by
        // its corner requires a move.
        for (const char* name : {"UP", "ALTROVE"})
            DefineBlock(source, QLatin1String(name), [&](CadDrawing&) { structure->AddBox({10, 20}, {60, 70}); });
        DefineBlock(source, QStringLiteral("DUE"), [&](CadDrawing&) {
            structure->AddLine({0, 0}, {30, 0});
            structure->AddLine({0, 10}, {30, 10});
        });
        DefineBlock(source, QStringLiteral("NIDO"), [&](CadDrawing& d) {
            // DUE has to be defined before this reference to it. Its lines are 30 long, so from x
            // 100 the reference reaches x 130, which the test of nested blocks checks.
            d.Graphics().AddBlockReference(QStringLiteral("DUE"), {100, 0, 0}, 1, 1, 1, 0);
            structure->AddBox({0, 0}, {40, 40});
        });
        DefineBlock(source, QStringLiteral("STRANO"), [&](CadDrawing&) {
            missing->AddBox({0, 0}, {10, 10});
            structure->AddBox({0, 0}, {20, 20});
        });
        DefineBlock(source, QStringLiteral("STRICH"), [&](CadDrawing&) { structure->AddLine({0, 0}, {0, 100}); });
        // Stored as 0 so that the import test can see it become 1 when the file is opened, with
        // the 32-bit type kept.
        source.Properties().Add(QStringLiteral("TileMode"), qint32(0));
        ASSERT_TRUE(source.SaveAs(BlockDrawingPath()));
    }

    // a module 1000 long and 800 high with these drawing records
    static infoPannelliSezione Module(const QList<infoDwg>& records)
    {
        infoPannelliSezione module;
        module.length = 1000;
        module.height = 800;
        module.drawings = records;
        return module;
    }

    CadGraphic* InsertByName(const char* name, double x = 0, double y = 0)
    {
        return drawing.InsertBlockByName(QString::fromLatin1(name), x, y, 0, 1, 1, 1, 0);
    }

    static inline SampleCatalogue* catalogue = nullptr;
    QTemporaryDir folder;
    // Declared after the temporary folder because it is initialised from that folder's path, and
    // therefore also destroyed before it.
    ScopedDrawingsFolder drawingsFolder{folder.path()};
};

TEST_F(ProductionDrawingBlocks, FindsTheBlockFileOfAListedName)
{
    // The marker text shows whether a failed lookup cleared the outputs or did not touch them.
    QString file = QStringLiteral("kept");
    QString layer = QStringLiteral("kept");
    EXPECT_TRUE(ProductionDrawing::FindBlockFile(QStringLiteral("D'ANGOLO"), file, layer)) << "a quote in the name";
    EXPECT_EQ(file, QStringLiteral("Test.tcw"));
    EXPECT_EQ(layer, kStructure);
    // The lookup ignores case: "tre" finds the row TRE.
    EXPECT_TRUE(ProductionDrawing::FindBlockFile(QStringLiteral("tre"), file, layer)) << "as the catalogue compares";
    EXPECT_FALSE(ProductionDrawing::FindBlockFile(QStringLiteral("TRE'"), file, layer));
    // A name missing from an open list clears both outputs, unlike a closed list, which leaves
    // them as they were.
    EXPECT_EQ(file, QString());
    EXPECT_EQ(layer, QString());

    theApp.m_pRsDrawingFiles.Close();
    file = QStringLiteral("kept");
    EXPECT_FALSE(ProductionDrawing::FindBlockFile(QStringLiteral("TRE"), file, layer));
    EXPECT_EQ(file, QStringLiteral("kept")) << "no catalogue: the outputs stay";
}

TEST_F(ProductionDrawingBlocks, ImportCopiesEveryGraphicAndKeepsTheBlockDrawingOpenAndWhole)
{
    MessageCapture messages;
    const CadBlock* three = drawing.ImportBlockDefinition(BlockDrawingPath(), QStringLiteral("TRE"));
    ASSERT_NE(three, nullptr);
    EXPECT_EQ(three->Graphics().Count(), 3);
    // The comparison is by pointer: the copies must stand on the executive drawing's own layer of
    // that name, not on the layer of the source drawing.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(three->Graphics().Item(i)->Layer(), cad.Layer(kStructure));
    EXPECT_EQ(Count(), 0) << "the group is gone";

    // The source drawing stays open in the application object, which lets the next import from the
    // same file do without opening it again.
    ASSERT_EQ(drawing.m_application.DrawingCount(), 1);
    CadDrawing* source = drawing.m_application.DrawingAt(0);
    EXPECT_EQ(source->Block(QStringLiteral("TRE"))->Graphics().Count(), 3) << "the source keeps its block";
    EXPECT_EQ(*source->Properties().Find(QStringLiteral("TileMode")), CadValue(qint32(1))) << "in its own type";

    EXPECT_NE(drawing.ImportBlockDefinition(BlockDrawingPath(), QStringLiteral("DUE")), nullptr);
    EXPECT_EQ(drawing.m_application.DrawingCount(), 1) << "opened once";
    // Importing a block a second time returns the existing definition, the same pointer, and a
    // name the file does not contain gives null without a message.
    EXPECT_EQ(drawing.ImportBlockDefinition(BlockDrawingPath(), QStringLiteral("TRE")), three);
    EXPECT_EQ(drawing.ImportBlockDefinition(BlockDrawingPath(), QStringLiteral("NONE")), nullptr);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'\n').toStdString();
}

TEST_F(ProductionDrawingBlocks, ABlockAlreadyDefinedIsInsertedWithoutItsBlockDrawing)
{
    // With the file gone, an attempt to import could not succeed, so the reference below must come
    // from the definition that is already in the drawing.
    QFile::remove(BlockDrawingPath());
    cad.AddBlock(QStringLiteral("TRE"), nullptr, {});
    MessageCapture messages;
    EXPECT_NE(InsertByName("TRE"), nullptr);
    EXPECT_EQ(drawing.m_application.DrawingCount(), 0);
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(ProductionDrawingBlocks, WhatCannotBeImportedIsToldAndLeftOut)
{
    MessageCapture messages;
    const CadGraphic* nested = InsertByName("NIDO");
    ASSERT_NE(nested, nullptr) << "a block reference in the block is still inserted";
    EXPECT_NE(cad.Block(QStringLiteral("DUE")), nullptr) << "with the block it refers to";
    // The nested reference stands at x 100 and its lines are 30 long, so the block reaches 130;
    // the 40 wide box alone would end far short of that.
    EXPECT_EQ(nested->Extents().Max().x, 130);
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_EQ(messages.texts().front(), QStringLiteral("Blocco INTERNO A BLOCCO da esplodere! sarà impossibile salvare "
                                                       "il disegno. file: %1 blocco: NIDO")
                                            .arg(folder.path() + QStringLiteral("/Test.tcw")));

    messages.clear();
    ASSERT_NE(InsertByName("STRANO"), nullptr);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Layer Mancante non esiste in esecutivo.dwg ?")});
    // Of the two boxes, the one on the missing layer is dropped and the other is kept.
    EXPECT_EQ(cad.Block(QStringLiteral("STRANO"))->Graphics().Count(), 1);

    // Counted after the two successful insertions, so the check at the end covers the two failing
    // names alone.
    const int before = Count();
    messages.clear();
    {
        // A name that is not listed goes out as a notice and not as a message box, so it needs a
        // capture of its own.
        platform::NoticeCapture notices;
        EXPECT_EQ(InsertByName("NESSUNO"), nullptr);
        EXPECT_TRUE(messages.texts().isEmpty());
        ASSERT_EQ(notices.texts().size(), 1) << "a block the list lacks, outside a drawing command: told at once";
        EXPECT_TRUE(notices.texts().front().endsWith(QStringLiteral("\nNESSUNO")));
    }

    QFile broken(folder.filePath(QStringLiteral("Broken.tcw")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a drawing\n");
    broken.close();
    messages.clear();
    EXPECT_EQ(InsertByName("ROTTO"), nullptr);
    ASSERT_EQ(messages.texts().size(), 1) << "one message for the file, none more for its block";
    EXPECT_TRUE(messages.texts()[0].startsWith(QStringLiteral("The block drawing ") + folder.filePath(QStringLiteral("Broken.tcw"))
                                               + QStringLiteral(" cannot be read: ")))
        << qPrintable(messages.texts()[0]);
    EXPECT_TRUE(messages.texts()[0].contains(QStringLiteral("not a drawing"))) << "the reader's reason";
    EXPECT_EQ(Count(), before) << "no reference";
}

TEST_F(ProductionDrawingBlocks, ByNameTheLowerLeftCornerLandsOnThePointInTheView)
{
    // The view offset is added to y: a point at 100 lands at 5100.
    drawing.m_nViewYOffset = 5000;
    const CadGraphic* up = InsertByName("UP", 300, 100);
    ASSERT_NE(up, nullptr);
    // Put with its base point on (300, 5100), the box would begin at (310, 5120); the reference is
    // moved back by 10 and 20.
    EXPECT_EQ(up->Extents().Min(), (CadPoint{300, 5100, 0})) << "moved from where its base point put it";
    EXPECT_EQ(up->Layer(), cad.DefaultLayer()) << "an empty FILEDWG layer leaves its layer";

    const CadGraphic* three = InsertByName("TRE", 300, 100);
    // Column 3 of the placement matrix holds the translation. TRE has its corner on its base
    // point, so the translation equals the requested point.
    EXPECT_EQ(three->Placement().At(0, 3), 300);
    EXPECT_EQ(three->Placement().At(1, 3), 5100) << "already on the point";
    EXPECT_EQ(three->Layer(), cad.Layer(kStructure));

    // A missing layer throws here, at the reference, whereas a missing layer inside a block costs
    // just that graphic.
    EXPECT_THROW(InsertByName("ALTROVE"), DrawingEngineError) << "a FILEDWG layer the drawing lacks";
}

// Block TRE (100 x 50) for a record at x 100 and base y 300 in a module 1000 long and 800 high;
// the record's offsets are 10 and 20. A relative record stands second, after a record placed at
// left 2000, bottom 1000, 400 wide and 200 high.
TEST_F(ProductionDrawingBlocks, RecordsArePlacedAsTheyAsk)
{
    struct Case
    {
        const char* what;
        // The fraction is taken of the module's length, or of the reference's width when the step
        // is 1. Half of 1000 from x 100 gives 600, and half of 400 from 2000 gives 2200.
        double horizontalFraction;
        // Taken of the module's height, or of the reference's height when the step is 1. With 0.5
        // the module gives 300 + 400 = 700, and the offset of 20 counts twice, so the bottom is at
        // 740.
        double verticalFraction;
        // A step of 1 places the record by the one before it in the list; 0 places it by the
        // module.
        qint16 horizontalStep;
        qint16 verticalStep;
        // 1 puts the left edge on the point, 0 the right edge and 2 the middle. With the point at
        // 610 and a width of 100 this gives 610, 510 and 560.
        qint32 horizontalAlignment;
        // 4 puts the bottom on the height, 3 the top and 2 the middle: 740, 690 and 715 for a
        // block 50 high. With a step of 1, 5 aligns the tops and 6 the bottoms, both without the
        // offset: 1200 - 50 = 1150, and 1000.
        qint32 verticalAlignment;
        // Added to the bottom in the ordinary cases, 320 becoming 1320, but not where a negative
        // vertical fraction or step keeps the engine's y.
        qint32 viewYOffset;
        double left;
        double bottom;
    };
    const Case cases[] = {
        {"left edge on x + offset", 0, 0, 0, 0, 1, 4, 0, 110, 320},
        {"right edge on half the module", 0.5, 0, 0, 0, 0, 4, 0, 510, 320},
        {"centred on half the module", 0.5, 0, 0, 0, 2, 4, 0, 560, 320},
        {"an unknown alignment: left edge 0", 0.5, 0, 0, 0, 7, 4, 0, 0, 320},
        {"fraction below 0: left edge 0", -1, 0, 0, 0, 1, 4, 0, 0, 320},
        {"step below 0: left edge 0", 0, 0, -1, 0, 1, 4, 0, 0, 320},
        {"vertical fraction below 0 keeps the engine's y", 0, -1, 0, 0, 1, 4, 1000, 110, 320},
        {"vertical step below 0 keeps the engine's y", 0, 0, 0, -1, 1, 4, 1000, 110, 320},
        {"bottom at base y, offsets and view", 0, 0, 0, 0, 1, 4, 1000, 110, 1320},
        {"top at base y", 0, 0, 0, 0, 1, 3, 0, 110, 270},
        {"centred on base y", 0, 0, 0, 0, 1, 2, 0, 110, 295},
        {"bottom at half the height, the y offset twice", 0, 0.5, 0, 0, 1, 4, 0, 110, 740},
        {"top at half the height", 0, 0.5, 0, 0, 1, 3, 0, 110, 690},
        {"centred at half the height", 0, 0.5, 0, 0, 1, 2, 0, 110, 715},
        {"an unknown alignment: bottom at base y", 0, 0.5, 0, 0, 1, 7, 0, 110, 320},
        {"left edge on the reference's middle + offset", 0.5, 0, 1, 0, 1, 4, 0, 2210, 320},
        {"right edge on the reference's middle + offset", 0.5, 0, 1, 0, 0, 4, 0, 2110, 320},
        {"centred on the reference's middle, no offset", 0.5, 0, 1, 0, 2, 4, 0, 2150, 320},
        {"bottom on the reference's middle, the y offset twice", 0, 0.5, 0, 1, 1, 4, 0, 110, 1140},
        {"the view offset added to the reference's bottom", 0, 0.5, 0, 1, 1, 4, 1000, 110, 2140},
        {"top on the reference's middle", 0, 0.5, 0, 1, 1, 3, 0, 110, 1090},
        {"centred on the reference's middle", 0, 0.5, 0, 1, 1, 2, 0, 110, 1115},
        {"top with the reference's top", 0, 0.5, 0, 1, 1, 5, 0, 110, 1150},
        {"bottom with the reference's bottom", 0, 0.5, 0, 1, 1, 6, 0, 110, 1000},
        {"no relative placement: bottom at base y", 0, 0.5, 0, 1, 1, -1, 0, 110, 320},
        {"another relative alignment: the y offset and the view", 0, 0.5, 0, 1, 1, 8, 1000, 110, 1020},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        infoDwg reference;
        // These fields hold left, bottom, width and height, the same ones InsertRecordBlock()
        // writes back for a placed record. Filling them by hand makes the record usable as a
        // reference without drawing it.
        reference.valueC = 2000;
        reference.valueD = 1000;
        reference.valueA = 400;
        reference.valueB = 200;
        infoDwg record;
        record.blockName = QStringLiteral("TRE");
        record.insertX = 10;
        record.insertY = 20;
        record.reserved1 = c.horizontalFraction;
        record.reserved2 = c.verticalFraction;
        record.mode1 = c.horizontalStep;
        record.mode2 = c.verticalStep;
        record.placement = c.horizontalAlignment;
        record.drawCode = c.verticalAlignment;
        // Built anew for each case because the insertion writes its results into the record.
        infoPannelliSezione module = Module({reference, record});
        // The drawing is shared by all cases, so the offset has to be set even when it is 0.
        drawing.m_nViewYOffset = c.viewYOffset;

        const CadGraphic* placed = drawing.InsertRecordBlock(module.drawings[1], 100, module, 1, 300);
        ASSERT_NE(placed, nullptr);
        EXPECT_EQ(placed->Extents().Min(), (CadPoint{c.left, c.bottom, 0}));
        const infoDwg& written = module.drawings[1];
        // The written values must agree with the drawn extents, since a later record with a step
        // relies on them instead of on the graphic.
        EXPECT_EQ(written.valueC, c.left);
        EXPECT_EQ(written.valueD, c.bottom);
        EXPECT_EQ(written.valueA, 100);
        EXPECT_EQ(written.valueB, 50);
        EXPECT_EQ(placed->Layer(), cad.Layer(kStructure));
    }
}

TEST_F(ProductionDrawingBlocks, RecordsMirrorScaleStackAndLeadTheNext)
{
    infoDwg own;
    own.blockName = QStringLiteral("TRE");
    own.insertX = 0;
    own.insertY = 0;
    // Asks for the mirrored placement, which must still begin at x 100.
    own.flag = 1;
    // The size wanted: 300 x 150 scales the 100 x 50 block three times in both directions.
    own.valueF = 300;
    own.valueG = 150;
    // Raises the block by that many of its own scaled heights: 2 x 150 = 300.
    own.reserved3 = 2;
    infoDwg next = own;
    next.flag = 0;
    // The record is a copy of the first, so its size is taken back; with -1 the block keeps its
    // own 100 x 50.
    next.valueF = next.valueG = -1;
    next.reserved3 = 0;
    next.mode1 = 1;
    // The whole width of the record before: 100 + 1.0 x 300 puts the left edge at 400.
    next.reserved1 = 1.0;
    infoDwg upright = next;
    upright.blockName = QStringLiteral("STRICH");
    upright.mode1 = 0;
    upright.reserved1 = 0;
    // A size is asked for on purpose. The block is a line without width, so no horizontal scale
    // can be derived from it, and it must keep its height of 100.
    upright.valueF = 40;
    upright.valueG = 40;
    infoPannelliSezione module = Module({own, next, upright});

    const CadGraphic* first = drawing.InsertRecordBlock(module.drawings[0], 100, module, 0, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->Placement().FlipsPlane()) << "mirrored";
    // Mirroring must not leave the reference selected, as a later command on the selection would
    // then include it.
    EXPECT_FALSE(first->IsSelected());
    EXPECT_EQ(first->Extents().Min(), (CadPoint{100, 300, 0})) << "scaled about its corner, raised two heights";
    EXPECT_EQ(first->Extents().Max(), (CadPoint{400, 450, 0}));
    EXPECT_EQ(module.drawings[0].valueA, 300);
    EXPECT_EQ(module.drawings[0].valueB, 150) << "the scaled size, before the stack";

    const CadGraphic* second = drawing.InsertRecordBlock(module.drawings[1], 100, module, 1, 0);
    EXPECT_EQ(second->Extents().Min().x, 400) << "left edge on the right of the first as placed";

    const CadGraphic* line = drawing.InsertRecordBlock(module.drawings[2], 100, module, 2, 0);
    EXPECT_EQ(line->Extents().Height(), 100) << "no width: not scaled to a size";
    EXPECT_EQ(module.drawings[2].valueA, 0);

    infoDwg orphan = next;
    module.drawings = {orphan};
    // A step of 1 at index 0 points before the start of the list, and that throws instead of
    // placing the block somewhere.
    EXPECT_THROW(drawing.InsertRecordBlock(module.drawings[0], 100, module, 0, 0), std::out_of_range);
}

TEST_F(ProductionDrawingBlocks, ARecordOfAnUnlistedBlockIsToldAsMissing)
{
    infoDwg record;
    record.blockName = QStringLiteral("NESSUNO");
    infoPannelliSezione module = Module({record});
    MessageCapture messages;
    platform::NoticeCapture notices;
    // No pass is open around the call, so the missing name is told during the insertion itself.
    EXPECT_EQ(drawing.InsertRecordBlock(module.drawings[0], 0, module, 0, 0), nullptr);
    EXPECT_TRUE(messages.texts().isEmpty());
    ASSERT_EQ(notices.texts().size(), 1);
    EXPECT_TRUE(notices.texts().front().endsWith(QStringLiteral("\nNESSUNO")));
}

// --- Selection of a section's graphics -----------------------------------------------------------------

class SectionGraphicsSelection : public DrawingFixture
{
protected:
    SectionGraphicsSelection()
    {
        // Two of the names differ in case alone and give two separate layers, which the test of
        // exact names needs.
        for (const char* name : {"SEZIONI", "sezioni", "Struttura"})
            cad.AddLayer(QLatin1String(name));
    }

    // a line from (x1, y1) to (x2, y2) on the layer
    CadGraphic* Line(const char* layer, double x1, double y1, double x2, double y2)
    {
        // The layer is used without a check, so it must be one that this fixture or its base class
        // has added.
        return cad.Layer(QLatin1String(layer))->AddLine({x1, y1}, {x2, y2});
    }

    QList<const CadGraphic*> Selected() const
    {
        QList<const CadGraphic*> selected;
        for (int i = 0; i < cad.Selection().Count(); ++i)
            selected << cad.Selection().Item(i);
        return selected;
    }
};

TEST_F(SectionGraphicsSelection, LeavesOutTheStructuralLayersByTheirExactNames)
{
    // Lies in the same place as the next two lines, so its layer name is the only reason to leave
    // it out.
    Line("SEZIONI", 200, 200, 300, 300);
    const CadGraphic* small = Line("sezioni", 200, 200, 300, 300);
    const CadGraphic* executive = Line("QUOTEESECUTIVO", 200, 200, 300, 300);
    CadGraphic* outside = Line("Struttura", 200, 200, 300, 1300);
    // Selected by hand beforehand: its absence from the result shows that the call replaces an
    // earlier selection instead of adding to it.
    outside->Select();
    drawing.SelectSectionGraphics(100, 100, 1000, 1000, false, -1);
    EXPECT_EQ(Selected(), (QList<const CadGraphic*>{small, executive}));
    EXPECT_FALSE(Prop(small, "Mirror").has_value()) << "outside mirror mode nothing is marked";
}

TEST_F(SectionGraphicsSelection, InMirrorModeAGraphicIsSelectedOnce)
{
    const CadGraphic* line = Line("Struttura", 200, 200, 300, 300);
    drawing.SelectSectionGraphics(100, 100, 1000, 1000, true, -1);
    EXPECT_EQ(Selected(), QList<const CadGraphic*>{line});
    // The property is the memory of mirror mode: it is set when a graphic is selected and makes
    // later calls in that mode pass it over.
    EXPECT_EQ(Prop(line, "Mirror"), CadValue(qint32(1)));
    // The line still lies inside this rectangle, so the mark alone keeps it out, and the selection
    // of the first call is gone.
    drawing.SelectSectionGraphics(150, 150, 500, 500, true, -1);
    EXPECT_TRUE(Selected().isEmpty());
    drawing.SelectSectionGraphics(150, 150, 500, 500, false, -1);
    EXPECT_EQ(Selected(), QList<const CadGraphic*>{line}) << "the mark counts in mirror mode only";
}

TEST_F(SectionGraphicsSelection, KeepsToOneSectionWhenAsked)
{
    CadGraphic* seventh = Line("Struttura", 200, 200, 300, 300);
    seventh->AddProperty(QStringLiteral("IDSECTION"), qint32(7));
    CadGraphic* eighth = Line("Struttura", 200, 200, 300, 300);
    eighth->AddProperty(QStringLiteral("IDSECTION"), qint32(8));
    // A graphic without the property belongs to no particular section and is selected for any of
    // them; the number 8 is what excludes the second line.
    const CadGraphic* unmarked = Line("Struttura", 200, 200, 300, 300);
    drawing.SelectSectionGraphics(100, 100, 1000, 1000, false, 7);
    EXPECT_EQ(Selected(), (QList<const CadGraphic*>{seventh, unmarked}));
    // With -1 the section numbers are ignored and all three lines are selected.
    drawing.SelectSectionGraphics(100, 100, 1000, 1000, false, -1);
    EXPECT_EQ(Selected().size(), 3);
}

TEST_F(SectionGraphicsSelection, MeasuresVerticesWithZeroUnsetAndClustersByExtents)
{
    // Begins exactly on the first rectangle's corner, which counts as inside; a rectangle from 150
    // loses it.
    const CadGraphic* border = Line("Struttura", 100, 100, 1000, 1000);
    // from x 0: its box starts at 200, inside a rectangle from 150
    CadGraphic* fromZero = Line("Struttura", 0, 400, 200, 400);
    // With the zero x ignored, the remaining vertices at 200 and 300 give a box that begins at x
    // 200.
    fromZero->AppendVertex({300, 450, 0, {}});
    CadGraphic* group = cad.Graphics().Add();
    cad.Layer(QStringLiteral("Struttura"))->AddBox({200, 200}, {400, 400});
    // AddBox() has just put the box at the end of the list, so the last graphic is the one to move
    // into the group.
    group->Children().Append(cad.Graphics().TakeOut(Count() - 1));
    cad.AddBlock(QStringLiteral("Gruppo3"), group, {});
    group->Delete();
    // The insertion point is the origin, outside the rectangles below, so the cluster can be
    // selected by the extents of its content alone, 200 to 400.
    const CadGraphic* cluster = cad.Graphics().AddBlockReference(QStringLiteral("Gruppo3"), {0, 0, 0}, 1, 1, 1, 0);

    drawing.SelectSectionGraphics(100, 100, 1000, 1000, false, -1);
    EXPECT_EQ(Selected(), (QList<const CadGraphic*>{border, fromZero, cluster}));
    drawing.SelectSectionGraphics(150, 150, 1000, 1000, false, -1);
    EXPECT_EQ(Selected(), (QList<const CadGraphic*>{fromZero, cluster}));
    // Both remaining graphics begin at x 200, to the left of 250, so neither is selected.
    drawing.SelectSectionGraphics(250, 150, 1000, 1000, false, -1);
    EXPECT_TRUE(Selected().isEmpty()) << "the cluster by its extents from 200, the line by its box from 200";
}

// --- The shipped block drawings ---------------------------------------------------------------------------

// Every FILEDWG row of the sample catalogue inserted from the shipped block drawings into a drawing
// with the rows' layers, in rows of ten, as a picture among the test artefacts.
class ShippedBlockDrawings : public DrawingFixture
{
protected:
    // Runs before the members are destroyed, so the record set is closed while its catalogue still
    // exists.
    void TearDown() override { theApp.m_pRsDrawingFiles.Close(); }

    // the sample catalogue, its FILEDWG rows open as the program's list of block drawings; call
    // with ASSERT_NO_FATAL_FAILURE
    void OpenCatalogue()
    {
        catalogue = std::make_unique<SampleCatalogue>();
        ASSERT_TRUE(catalogue->ready());
        ASSERT_TRUE(theApp.m_pRsDrawingFiles.Open(appSessions().m_dbMacchine,
                                                  QStringLiteral("SELECT * FROM FILEDWG ORDER BY 1")));
    }

    ScopedDrawingsFolder drawingsFolder{DataPath(QStringLiteral("/DWG"))};
    std::unique_ptr<SampleCatalogue> catalogue;
};

TEST_F(ShippedBlockDrawings, EveryListedBlockIsInsertedFromItsBlockDrawing)
{
    ASSERT_NO_FATAL_FAILURE(OpenCatalogue());
    // A copy of the rows keeps the loop independent of the record set, which the insertion by name
    // searches as well.
    QList<CFileDwgADOAccessor> rows;
    ASSERT_TRUE(theApp.m_pRsDrawingFiles.CopyRows(QString(), rows));
    ASSERT_FALSE(rows.isEmpty());
    // The layers have to be there before the first insertion, since a FILEDWG layer missing from
    // the drawing throws.
    for (const CFileDwgADOAccessor& row : std::as_const(rows))
        cad.AddLayer(row.LAYER)->SetColor(Qt::darkBlue);

    MessageCapture messages;
    double x = 0;
    double y = 0;
    for (int i = 0; i < rows.size(); ++i) {
        const CFileDwgADOAccessor& row = rows[i];
        SCOPED_TRACE(row.NOMEBLOCCO.toStdString());
        // The first block also starts a row, so the rows lie at y -2000, -4000 and so on
        // downwards.
        if (i % 10 == 0) {
            x = 0;
            y -= 2000;
        }
        const CadGraphic* reference = drawing.InsertBlockByName(row.NOMEBLOCCO, x, y, 0, 1, 1, 1, 0);
        ASSERT_NE(reference, nullptr);
        EXPECT_EQ(reference->Layer()->Name(), row.LAYER);
        const CadExtents extents = reference->Extents();
        EXPECT_GT(extents.Width(), 0);
        EXPECT_GT(extents.Height(), 0);
        // The next block starts 200 beyond this one's width, so the picture shows them without
        // overlap in x.
        x += extents.Width() + 200;
    }
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'\n').toStdString();
    SavePicture(QStringLiteral("block-drawings"));
}

// A filter section names its cells' blocks by article: each cell of the catalogue is found, seen
// from the side as deep as it is and as high as its face, from above as wide as its face.
TEST_F(ShippedBlockDrawings, EveryFilterCellHasItsSideAndPlanBlock)
{
    ASSERT_NO_FATAL_FAILURE(OpenCatalogue());
    cad.AddLayer(QStringLiteral("Filtri"));
    CRowset cells;
    ASSERT_TRUE(appSessions().m_dbMacchine.query(
        QStringLiteral("SELECT CODARTICOLO, DIMB, DIMA, DIMC FROM INFOFILTRI ORDER BY IDFILTRO"), {}, cells));
    ASSERT_TRUE(cells.hasRow());
    MessageCapture messages;
    for (; cells.hasRow(); cells.moveNext()) {
        // Columns count from 1 in the order of the SELECT: 1 is CODARTICOLO, 2 DIMB, 3 DIMA and 4
        // DIMC.
        const QString article = cells.text(1);
        SCOPED_TRACE(article.toStdString());
        const double depth = cells.toDouble(4);
        const struct
        {
            const char* suffix;
            // The height expected in the drawing: DIMA for the side block _L and DIMB for the plan
            // block _P. The width is the depth DIMC in both.
            double across;
        } views[] = {{"_L", cells.toDouble(3)}, {"_P", cells.toDouble(2)}};
        for (const auto& view : views) {
            const CadGraphic* reference =
                drawing.InsertBlockByName(article + QLatin1String(view.suffix), 0, 0, 0, 1, 1, 1, 0);
            ASSERT_NE(reference, nullptr) << view.suffix;
            EXPECT_EQ(reference->Extents().Width(), depth) << view.suffix;
            EXPECT_EQ(reference->Extents().Height(), view.across) << view.suffix;
        }
    }
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'\n').toStdString();
}

// A fan section of the second library places its fan block behind the drive's room (345 mm in a
// unit above 650 mm net height): every block such a fan is drawn with, by its size or by its
// article, ends inside the shortest section of that size, seen from the side and from above. The
// 630 fan's block stood past the casing's end of a 950 mm section.
TEST_F(ShippedBlockDrawings, EverySecondLibraryFanBlockEndsInsideItsSection)
{
    constexpr double kDriveRoomMm = 345;
    ASSERT_NO_FATAL_FAILURE(OpenCatalogue());
    QList<CFileDwgADOAccessor> blocks;
    ASSERT_TRUE(theApp.m_pRsDrawingFiles.CopyRows(QString(), blocks));
    cad.AddLayer(QStringLiteral("Ventilatori"));
    CRowset fans;
    ASSERT_TRUE(appSessions().m_dbMacchine.query(QStringLiteral("SELECT NOME, LEN FROM VENTZIEHL ORDER BY CODVENT"),
                                                 {}, fans));
    ASSERT_TRUE(fans.hasRow());
    MessageCapture messages;
    for (; fans.hasRow(); fans.moveNext()) {
        const QString article = fans.text(1).trimmed();
        SCOPED_TRACE(article.toStdString());
        // The third and fourth characters of the article give the size in tens, 63 being 630; 31
        // and 35 stand for 315 and 355, which ten times the code would miss.
        const int code = article.mid(2, 2).toInt();
        const int size = code == 31 ? 315 : code == 35 ? 355 : code * 10;
        QStringList names{QStringLiteral("PAEFZ %1").arg(size)};
        // Adds the blocks named after the article to the one named by size, matching on the
        // article's first five characters.
        for (const CFileDwgADOAccessor& block : std::as_const(blocks)) {
            // Removes the four characters of " M1L", so the name can take either view's suffix
            // below.
            const QString name = block.NOMEBLOCCO.chopped(4);
            if (block.NOMEBLOCCO.endsWith(QLatin1String(" M1L")) && name.startsWith(article.left(5)))
                names.append(name);
        }
        for (const QString& name : std::as_const(names)) {
            // The names were gathered from side blocks alone, so this also demands a plan block
            // for each of them.
            for (const char* view : {" M1L", " M1P"}) {
                const CadGraphic* reference = drawing.InsertBlockByName(name + QLatin1String(view), 0, 0, 0, 1, 1, 1, 0);
                ASSERT_NE(reference, nullptr) << qPrintable(name) << view;
                // LEN is the section's length; one of 950 leaves the block 950 - 345 = 605 mm.
                EXPECT_LE(reference->Extents().Width(), fans.toDouble(2) - kDriveRoomMm) << qPrintable(name) << view;
            }
        }
    }
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'\n').toStdString();
}

} // namespace
