/*
 * Checks the in-memory drawing model: who owns a graphic as it moves between the drawing's list, a
 * group and a block, and what the selection, layers, properties and block names do meanwhile.
 * Ownership travels as a unique_ptr from TakeOut into Append, while the raw pointers kept by the
 * tests show that the same object arrives. Most tests start from a fixture with three lines. The
 * last two build their own drawings, one to copy nested blocks from one drawing into another, one
 * to save a file and open it through the application.
 */
#include "platform/cad/CadApplication.h"
#include "platform/cad/CadBlock.h"
#include "platform/cad/CadDrawing.h"
#include "platform/cad/CadGraphic.h"
#include "platform/cad/CadLayer.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// three lines side by side on the layer "int": x 0-10, 20-30, 40-50
class ThreeLines : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CadLayer* layer = drawing.AddLayer(QStringLiteral("int"));
        // The lines are added in order, so lines[i] starts out at index i of the drawing's list;
        // the tests rely on this when they take out by number. The last one runs from (40, 0) to
        // (50, 5).
        for (int i = 0; i < 3; ++i)
            lines[i] = layer->AddLine({20.0 * i, 0}, {20.0 * i + 10, 5});
    }

    CadDrawing drawing;
    // Plain pointers without ownership. They are compared with what the drawing, a group or a
    // block holds later, to show that a graphic was moved and not replaced.
    CadGraphic* lines[3] = {};
};

} // namespace

TEST_F(ThreeLines, TakeOutReparentsIntoAGroup)
{
    lines[1]->Select();
    // The caller owns the graphic from here on. The lines behind it close up, so lines[2] falls
    // from index 2 to 1, and the graphic itself reports -1 because it stands in no list.
    std::unique_ptr<CadGraphic> taken = drawing.Graphics().TakeOut(1);
    ASSERT_EQ(taken.get(), lines[1]);
    EXPECT_EQ(drawing.Graphics().Count(), 2);
    EXPECT_EQ(drawing.Selection().Count(), 0) << "a graphic taken out leaves the selection";
    EXPECT_EQ(lines[2]->Index(), 1);
    EXPECT_EQ(taken->Index(), -1);
    // Two graphics are left, at 0 and 1, so index 2 is one past the end; that gives null and
    // changes nothing.
    EXPECT_EQ(drawing.Graphics().TakeOut(2), nullptr);

    // Add without a kind makes a group, whose Children list accepts graphics as the drawing's own
    // list does.
    CadGraphic* group = drawing.Graphics().Add();
    CadGraphic* child = group->Children().Append(std::move(taken));
    ASSERT_EQ(child, lines[1]);
    EXPECT_EQ(group->Children().Count(), 1);
    EXPECT_FALSE(child->StandsInDrawing());
    EXPECT_FALSE(child->Select()) << "only graphics of the drawing's own list are selected";
    // The layer goes with the graphic through the move, though it no longer stands in the
    // drawing's list.
    EXPECT_EQ(child->Layer()->Name(), QStringLiteral("int"));
}

TEST_F(ThreeLines, AGraphicCannotGoIntoItselfOrAnotherDrawing)
{
    CadGraphic* outer = drawing.Graphics().Add();
    CadGraphic* inner = outer->Children().Add();
    // The group takes its child along, so inner is now held by the very pointer offered to it.
    // Accepting would make the two own each other.
    std::unique_ptr<CadGraphic> taken = drawing.Graphics().TakeOut(outer->Index());
    EXPECT_EQ(inner->Children().Append(std::move(taken)), nullptr);
    ASSERT_NE(taken, nullptr) << "a refused graphic stays with the caller";

    CadDrawing other;
    // A graphic stays tied to the drawing that made it; CopyInto is the way across. The pointer
    // survives this refusal too, as the next Append succeeds with it.
    EXPECT_EQ(other.Graphics().Append(std::move(taken)), nullptr);
    EXPECT_EQ(drawing.Graphics().Append(std::move(taken)), outer);
}

TEST_F(ThreeLines, BlockFromSelectionKeepsTheLook)
{
    lines[1]->Select();
    lines[2]->Select();
    // Read before MakeBlock, which empties the selection. The two lines span x 20 to 50 and y 0 to
    // 5.
    const CadExtents before = drawing.Selection().Extents();

    CadGraphic* reference = drawing.Selection().MakeBlock(QStringLiteral("Gruppo1"));
    ASSERT_NE(reference, nullptr);
    // Three graphics less the two moved into the block, plus the one reference in their place.
    EXPECT_EQ(drawing.Graphics().Count(), 2);
    EXPECT_EQ(reference->Index(), 1) << "the reference stands where the first graphic stood";
    EXPECT_EQ(reference->Extents(), before);
    EXPECT_EQ(drawing.Selection().Count(), 0);
    EXPECT_EQ(cadvalue::toText(*reference->Property(QStringLiteral("Info"))), QStringLiteral("Gruppo1"));

    const CadBlock* block = drawing.Block(QStringLiteral("Gruppo1"));
    ASSERT_NE(block, nullptr);
    ASSERT_EQ(block->Graphics().Count(), 2);
    // The block holds the original objects in their old order, not copies of them.
    EXPECT_EQ(block->Graphics().Item(0), lines[1]);
    EXPECT_FALSE(lines[1]->Select()) << "a graphic moved into a block cannot be selected";
}

TEST_F(ThreeLines, RepeatedBlockNameGetsANumber)
{
    lines[0]->Select();
    CadGraphic* first = drawing.Selection().MakeBlock(QStringLiteral("Gruppo1"));
    const CadExtents firstLook = first->Extents();

    // MakeBlock left the selection empty, so each block here gets exactly one line.
    lines[1]->Select();
    CadGraphic* second = drawing.Selection().MakeBlock(QStringLiteral("Gruppo1"));
    lines[2]->Select();
    CadGraphic* third = drawing.Selection().MakeBlock(QStringLiteral("Gruppo1"));

    // A taken name gets the first suffix that is free: the second block becomes _2, and the third,
    // finding both names in use, _3.
    EXPECT_EQ(second->BlockName(), QStringLiteral("Gruppo1_2"));
    EXPECT_EQ(third->BlockName(), QStringLiteral("Gruppo1_3"));
    EXPECT_EQ(first->Extents(), firstLook) << "the first reference keeps its look";
    EXPECT_EQ(drawing.Block(QStringLiteral("Gruppo1"))->Graphics().Item(0), lines[0]);
    // All three lines are in blocks and nothing is selected, so there is nothing to build from.
    EXPECT_EQ(drawing.Selection().MakeBlock(QStringLiteral("Empty")), nullptr);
}

TEST_F(ThreeLines, PropertiesKeepTheirTypes)
{
    CadGraphic* line = lines[0];
    // "PenColor" is known: written with the type the caller gives
    EXPECT_TRUE(line->SetProperty(QStringLiteral("PenColor"), qint16(-3)));
    EXPECT_EQ(*line->Property(QStringLiteral("PenColor")), CadValue(qint16(-3)));
    // "IDSECTION" is not known until it is added
    EXPECT_FALSE(line->SetProperty(QStringLiteral("IDSECTION"), qint32(4)));
    EXPECT_FALSE(line->Property(QStringLiteral("IDSECTION")).has_value());
    // SetProperty changes a name the graphic already knows, and AddProperty is what introduces a
    // new one. The value keeps its qint32 type.
    line->AddProperty(QStringLiteral("IDSECTION"), qint32(4));
    EXPECT_EQ(*line->Property(QStringLiteral("IDSECTION")), CadValue(qint32(4)));
    EXPECT_FALSE(line->Property(QStringLiteral("$DIMTXT")).has_value()) << "a line is no dimension";

    CadGraphic* dimension = drawing.Graphics().Add(CadGraphicKind::HorizontalDimension);
    EXPECT_EQ(dimension->TypeCode(), 11);
    // Which names are known depends on the kind: the dimension accepts at once what the line above
    // does not have.
    EXPECT_TRUE(dimension->SetProperty(QStringLiteral("$DIMTXT"), 48.0));
    EXPECT_TRUE(dimension->SetProperty(QStringLiteral("$DIMPOST"), QStringLiteral(" ")));
    EXPECT_TRUE(dimension->SetProperty(QStringLiteral("$DIMTXSTY"), qint32(65537)));
    EXPECT_EQ(drawing.Graphics().Add(CadGraphicKind::Text)->TypeCode(), 6);

    EXPECT_EQ(*drawing.Properties().Find(QStringLiteral("TileMode")), CadValue(qint16(1)));
}

TEST_F(ThreeLines, MissingNamesGiveNothing)
{
    EXPECT_EQ(drawing.Layer(QStringLiteral("nowhere")), nullptr);
    EXPECT_EQ(drawing.Layer(QStringLiteral("INT")), nullptr) << "layer names compare exactly";
    EXPECT_EQ(drawing.Block(QStringLiteral("nothing")), nullptr);
    EXPECT_EQ(drawing.Graphics().AddBlockReference(QStringLiteral("nothing"), {}, 1, 1, 1, 0), nullptr);

    EXPECT_FALSE(lines[0]->SetLayer(QStringLiteral("nowhere")));
    // The layer can be set by method or as the property "Layer", and both refuse a name the
    // drawing lacks and leave the old layer in place.
    EXPECT_FALSE(lines[0]->SetProperty(QStringLiteral("Layer"), QStringLiteral("nowhere")));
    EXPECT_EQ(lines[0]->Layer()->Name(), QStringLiteral("int"));
    drawing.AddLayer(QStringLiteral("profili"));
    EXPECT_TRUE(lines[0]->SetProperty(QStringLiteral("Layer"), QStringLiteral("profili")));
    EXPECT_EQ(cadvalue::toText(*lines[0]->Property(QStringLiteral("Layer"))), QStringLiteral("profili"));
}

TEST_F(ThreeLines, BlockFromAGroupTakesItsChildren)
{
    CadGraphic* group = drawing.Graphics().Add();
    group->Children().Append(drawing.Graphics().TakeOut(0));
    // Index 0 again: once the first line is out, the second has moved up to its place.
    group->Children().Append(drawing.Graphics().TakeOut(0));

    // AddBlock takes the children out of the group and leaves the empty group standing in the
    // drawing.
    CadBlock* block = drawing.AddBlock(QStringLiteral("Cartiglio"), group, {0, 0, 0});
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->Graphics().Count(), 2);
    EXPECT_EQ(group->Children().Count(), 0);
    EXPECT_EQ(block->Graphics().Add(), nullptr) << "a defined block takes no new graphics";

    CadGraphic* again = drawing.Graphics().Add();
    again->Children().Append(drawing.Graphics().TakeOut(0));
    // AddBlock refuses a name in use, whereas MakeBlock would number it.
    EXPECT_EQ(drawing.AddBlock(QStringLiteral("Cartiglio"), again, {}), nullptr);
    EXPECT_EQ(again->Children().Count(), 1) << "a refused block leaves its content alone";
}

TEST_F(ThreeLines, ResetKeepsGraphicsRemoveAllEmpties)
{
    drawing.Selection().SelectAll();
    drawing.Reset();
    EXPECT_EQ(drawing.Selection().Count(), 0);
    EXPECT_EQ(drawing.Graphics().Count(), 3);

    lines[0]->Select();
    drawing.Selection().MakeBlock(QStringLiteral("B"));
    drawing.Selection().SelectAll();
    // The selection points at graphics in this list, so emptying the list has to empty the
    // selection with it.
    drawing.Graphics().RemoveAll();
    EXPECT_EQ(drawing.Graphics().Count(), 0);
    EXPECT_EQ(drawing.Selection().Count(), 0);
    EXPECT_NE(drawing.Block(QStringLiteral("B")), nullptr) << "block definitions stay";
}

TEST(CadCopy, CopyBringsNestedBlocksAlongAndLeavesTheSource)
{
    CadDrawing source;
    CadLayer* layer = source.AddLayer(QStringLiteral("Struttura"));
    layer->AddBox({0, 0}, {40, 40})->Select();
    source.Selection().MakeBlock(QStringLiteral("ANG40"));
    // MakeBlock already left one reference to ANG40. With this second one and the circle, PIED250
    // gets three graphics, the circle last at index 2.
    source.Graphics().AddBlockReference(QStringLiteral("ANG40"), {100, 0, 0}, 1, 1, 1, 0);
    layer->AddCircle({0, 0}, {5, 0});
    source.Selection().SelectAll();
    CadGraphic* outer = source.Selection().MakeBlock(QStringLiteral("PIED250"));
    const CadBlock* sourceBlock = source.Block(QStringLiteral("PIED250"));
    ASSERT_EQ(sourceBlock->Graphics().Count(), 3);

    CadDrawing target;
    target.AddLayer(QStringLiteral("Struttura"));
    // The copy belongs to the caller and does not stand in the target until it is appended. Its
    // definitions, PIED250 and the ANG40 nested in it, are added to the target, which makes two
    // blocks.
    std::unique_ptr<CadGraphic> copy = outer->CopyInto(target);
    CadGraphic* placed = target.Graphics().Append(std::move(copy));
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->Extents(), outer->Extents());
    EXPECT_EQ(target.BlockCount(), 2);
    EXPECT_NE(target.Block(QStringLiteral("ANG40")), nullptr);
    EXPECT_EQ(target.Block(QStringLiteral("PIED250"))->Graphics().Item(2)->Layer()->Name(), QStringLiteral("Struttura"));
    EXPECT_EQ(sourceBlock->Graphics().Count(), 3) << "a copy takes nothing out of the source";

    CadDrawing bare;
    std::unique_ptr<CadGraphic> onDefault = sourceBlock->Graphics().Item(2)->CopyInto(bare);
    EXPECT_EQ(onDefault->Layer()->Name(), QStringLiteral("0")) << "a layer the target lacks becomes layer 0";
}

TEST(CadApplication, OpensEachPathOnceAndRefusesDamage)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Esecutivo.tcw"));
    CadDrawing drawing;
    drawing.AddLayer(QStringLiteral("quote"));
    QString error;
    ASSERT_TRUE(drawing.SaveAs(path, &error)) << error.toStdString();
    EXPECT_EQ(drawing.FullName(), path);
    // SaveAs refuses this file name, and the drawing keeps the path of its last good save.
    EXPECT_FALSE(drawing.SaveAs(folder.filePath(QStringLiteral("plan.dxf")), &error));
    EXPECT_EQ(drawing.FullName(), path);

    CadApplication application;
    EXPECT_EQ(application.Drawing(path), nullptr);
    CadDrawing* opened = application.Open(path, &error);
    ASSERT_NE(opened, nullptr) << error.toStdString();
    EXPECT_EQ(opened->FullName(), path);
    EXPECT_NE(opened->Layer(QStringLiteral("quote")), nullptr);
    // Opening a path that is already open returns the same drawing, so changes made to it are not
    // shadowed by a second copy and the count stays at 1.
    EXPECT_EQ(application.Open(path), opened);
    EXPECT_EQ(application.Drawing(path), opened);
    EXPECT_EQ(application.DrawingCount(), 1);

    const QString damaged = folder.filePath(QStringLiteral("damaged.tcw"));
    QFile file(damaged);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("ZEF drawing 1\nlayer \"quote\" visible=2\nend-drawing\n");
    // Closing flushes the text to disk; otherwise Open could find an empty or partial file.
    file.close();
    EXPECT_EQ(application.Open(damaged, &error), nullptr);
    EXPECT_TRUE(error.contains(QStringLiteral("line 2"))) << error.toStdString();
    EXPECT_EQ(application.DrawingCount(), 1);

    application.Close(opened);
    EXPECT_EQ(application.Drawing(path), nullptr);
}
