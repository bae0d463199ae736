/*
 * Tests the text format of drawings in both directions. A sample drawing is saved, opened again
 * and compared, first as text and then graphic by graphic. After that, malformed texts go straight
 * to CadDrawingFile::FromText, which has to return null and set an error that names the offending
 * line or block. The sample's order of creation matters, since the round trip looks graphics up by
 * index.
 */
#include "platform/cad/CadApplication.h"
#include "platform/cad/CadBlock.h"
#include "platform/cad/CadDrawing.h"
#include "platform/cad/CadDrawingFile.h"
#include "platform/cad/CadGraphic.h"
#include "platform/cad/CadLayer.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A drawing with every kind of graphic, nested blocks, typed properties and a hidden layer.
void fillSampleDrawing(CadDrawing& drawing)
{
    drawing.Properties().Set(QStringLiteral("AutoCADVersion"), QStringLiteral("AC1015"));
    drawing.Properties().Add(QStringLiteral("Scale"), 0.1);
    CadLayer* frame = drawing.AddLayer(QStringLiteral("profili"));
    frame->SetColor(QColor(0, 0, 255));
    CadLayer* dimensions = drawing.AddLayer(QStringLiteral("QUOTE PANNELLI"));
    dimensions->SetVisible(false);

    // block "ANG40" is a box; "PIED250" holds a reference to it and a circle
    frame->AddBox({0, 0}, {40, 40})->Select();
    drawing.Selection().MakeBlock(QStringLiteral("ANG40"));
    frame->AddCircle({10, 10}, {10, 20});
    // MakeBlock has left a reference to ANG40 in the drawing, so this selects that reference and
    // the circle. The second MakeBlock again leaves one reference, which becomes graphic 0.
    drawing.Selection().SelectAll();
    drawing.Selection().MakeBlock(QStringLiteral("PIED250"));

    // Graphic 1, which the round trip test reads by that index. A graphic added before it or
    // before the dimension below would shift those lookups.
    CadGraphic* foot = drawing.Graphics().AddBlockReference(QStringLiteral("PIED250"), {500, 0, 0}, -1, 1, 0.5, 0.3);
    foot->AddProperty(QStringLiteral("IDSECTION"), qint32(3));
    foot->AddProperty(QStringLiteral("Mirror"), qint32(1));

    frame->AddLine({0, 0}, {1000, 0})->SetProperty(QStringLiteral("PENSTYLE"), QStringLiteral("DASHED"));
    frame->AddArc({0, 0}, {100, 0}, -0.4142135623730951);
    frame->AddTwoPointLine({5, 5}, {6, 7.25})->SetFlagValue(-17);
    CadGraphic* box = frame->AddBox({1, 2}, {3, 4});
    box->SetProperty(QStringLiteral("BrushStyle"), QStringLiteral("ANSI31"));
    // A third of 1e-7 has no short decimal form, so it comes back equal only if the file keeps the
    // full precision of a double.
    box->SetProperty(QStringLiteral("BrushScale"), 1e-7 / 3);

    CadGraphic* dimension = drawing.Graphics().Add(CadGraphicKind::LinearDimension);
    // Vertices differ in position and flags, so a lost or swapped one shows. Vertex 3 becomes x
    // 30, y 103, z 1 with its fifth flag false, since 3 < 3 fails; the round trip test expects
    // just that.
    for (int i = 0; i < 6; ++i)
        dimension->AppendVertex({10.0 * i, 100.0 + i, i == 3 ? 1.0 : 0.0, {false, true, false, true, i < 3, false}});
    dimension->SetLayer(QStringLiteral("QUOTE PANNELLI"));
    dimension->SetProperty(QStringLiteral("$DIMTXT"), 48.0);
    dimension->SetProperty(QStringLiteral("$DIMTAD"), qint16(1));
    // A single space is lost if the reader trims values.
    dimension->SetProperty(QStringLiteral("$DIMPOST"), QStringLiteral(" "));
    dimension->SetProperty(QStringLiteral("$DIMVALUE"), 1235.0);
    for (const CadGraphicKind kind : {CadGraphicKind::HorizontalDimension, CadGraphicKind::VerticalDimension,
                                      CadGraphicKind::Leader, CadGraphicKind::Hatch})
        drawing.Graphics().Add(kind)->AppendVertex({1, 2, 3, {}});

    CadGraphic* line = drawing.Graphics().Add(CadGraphicKind::DoubleLine);
    line->AppendVertex({0, 25, 0, {}});
    line->AppendVertex({200, 25, 0, {}});
    line->SetProperty(QStringLiteral("$DLINEWID"), 50.0);
    line->SetProperty(QStringLiteral("$DLINECS"), qint16(1));

    // Graphic 12, with children two levels deep: a text, then an inner group holding a line that
    // has no vertices.
    CadGraphic* group = drawing.Graphics().Add();
    CadGraphic* text = group->Children().Add(CadGraphicKind::Text);
    text->AppendVertex({7, 8, 0, {true, false, false, false, false, true}});
    // Holds the characters that could break a record: quotes, a line break, a backslash and an
    // equals sign, with a letter outside ASCII at the end.
    text->SetProperty(QStringLiteral("Info"), QStringLiteral("Offerta \"2024\"\nriga 2 \\ fine = sì"));
    group->Children().Add()->Children().Add(CadGraphicKind::Line);
}

} // namespace

TEST(CadDrawingFile, EveryKindComesBackWhole)
{
    CadDrawing original;
    fillSampleDrawing(original);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("dwg42.tcw"));
    QString error;
    ASSERT_TRUE(original.SaveAs(path, &error)) << error.toStdString();

    CadApplication application;
    CadDrawing* read = application.Open(path, &error);
    ASSERT_NE(read, nullptr) << error.toStdString();
    // Compares everything the writer puts out. A value the writer leaves out would be missing from
    // both texts and pass here, which is why the checks below read the objects.
    EXPECT_EQ(CadDrawingFile::ToText(*read), CadDrawingFile::ToText(original));

    // a few things checked directly, not only through the writer
    ASSERT_EQ(read->Graphics().Count(), original.Graphics().Count());
    EXPECT_FALSE(read->Layer(QStringLiteral("QUOTE PANNELLI"))->IsVisible());
    EXPECT_EQ(read->Layer(QStringLiteral("profili"))->Color(), QColor(0, 0, 255));
    EXPECT_EQ(read->Block(QStringLiteral("PIED250"))->Graphics().Item(0)->BlockName(), QStringLiteral("ANG40"));
    for (int i = 0; i < original.Graphics().Count(); ++i) {
        const CadGraphic* before = original.Graphics().Item(i);
        const CadGraphic* after = read->Graphics().Item(i);
        SCOPED_TRACE(cadkind::name(before->Kind()).toStdString());
        EXPECT_EQ(after->Kind(), before->Kind());
        EXPECT_EQ(after->Extents(), before->Extents());
        EXPECT_EQ(after->StoredProperties(), before->StoredProperties());
        EXPECT_EQ(after->FlagValue(), before->FlagValue());
    }
    const CadGraphic* foot = read->Graphics().Item(1);
    EXPECT_EQ(*foot->Property(QStringLiteral("IDSECTION")), CadValue(qint32(3)));
    const CadGraphic* dimension = read->Graphics().Item(6);
    EXPECT_EQ(*dimension->Property(QStringLiteral("$DIMTAD")), CadValue(qint16(1)));
    EXPECT_EQ(*dimension->Property(QStringLiteral("$DIMVALUE")), CadValue(1235.0));
    EXPECT_EQ(dimension->Vertex(3), (CadVertex{30, 103, 1, {false, true, false, true, false, false}}));
    const CadGraphic* text = read->Graphics().Item(12)->Children().Item(0);
    EXPECT_EQ(cadvalue::toText(*text->Property(QStringLiteral("Info"))),
              QStringLiteral("Offerta \"2024\"\nriga 2 \\ fine = sì"));
}

TEST(CadDrawingFile, DamagedFilesAreRefusedWithTheirLine)
{
    struct Case
    {
        const char* what;
        const char* text;
        int line;
    };
    const Case cases[] = {
        {"another header", "ZEF drawing 2\nend-drawing\n", 1},
        {"cut between records", "ZEF drawing 1\nlayer \"a\" visible=1\ngraphic line\nend\n", 4},
        {"cut inside a graphic", "ZEF drawing 1\ngraphic group\n  graphic line\n  end\n", 2},
        {"cut inside a line", "ZEF drawing 1\ngraphic line\nvertex 1 2\n", 3},
        {"decimal comma", "ZEF drawing 1\ngraphic line\nvertex 1,5 2 0 000000\nend\nend-drawing\n", 3},
        {"unknown kind", "ZEF drawing 1\ngraphic spline\nend\nend-drawing\n", 2},
        {"unknown type", "ZEF drawing 1\nproperty \"TileMode\" int8 1\nend-drawing\n", 2},
        {"16-bit value out of range", "ZEF drawing 1\nproperty \"TileMode\" int16 40000\nend-drawing\n", 2},
        {"undefined layer", "ZEF drawing 1\ngraphic line layer=\"int\"\nend\nend-drawing\n", 2},
        {"block used before it is defined",
         "ZEF drawing 1\ngraphic block-reference block=\"B\"\nend\nblock \"B\" base=0,0,0\nend\nend-drawing\n", 2},
        {"block using itself", "ZEF drawing 1\nblock \"B\" base=0,0,0\ngraphic block-reference block=\"B\"\nend\nend\nend-drawing\n", 3},
        {"vertex outside a graphic", "ZEF drawing 1\nvertex 0 0 0 000000\nend-drawing\n", 2},
        {"bad vertex flags", "ZEF drawing 1\ngraphic line\nvertex 0 0 0 0102\nend\nend-drawing\n", 3},
        {"end of drawing inside a graphic", "ZEF drawing 1\ngraphic group\nend-drawing\n", 3},
        {"one end too many", "ZEF drawing 1\ngraphic line\nend\nend\nend-drawing\n", 4},
        {"bulge on a line", "ZEF drawing 1\ngraphic line bulge=1\nend\nend-drawing\n", 2},
        {"records after the end", "ZEF drawing 1\nend-drawing\nlayer \"a\"\n", 3},
        {"unfinished quote", "ZEF drawing 1\nlayer \"a visible=1\nend-drawing\n", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QString error;
        EXPECT_EQ(CadDrawingFile::FromText(QString::fromUtf8(c.text), &error), nullptr);
        EXPECT_TRUE(error.startsWith(QStringLiteral("line %1:").arg(c.line))) << error.toStdString();
    }
}

TEST(CadDrawingFile, NestingThatWouldNotEndIsRefused)
{
    // groups 70 deep
    QString deep = QStringLiteral("ZEF drawing 1\n");
    for (int i = 0; i < 70; ++i)
        deep += QStringLiteral("graphic group\n");
    // Closes all the groups properly, so that depth is the only thing wrong with the text.
    deep += QStringLiteral("end\n").repeated(70) + QStringLiteral("end-drawing\n");
    QString error;
    EXPECT_EQ(CadDrawingFile::FromText(deep, &error), nullptr);
    EXPECT_TRUE(error.startsWith(QStringLiteral("line 66:"))) << error.toStdString();

    // each block holds two references to the one before: block k unfolds to about 2^(k + 1)
    // graphics, past a million at block 19
    QString doubling = QStringLiteral("ZEF drawing 1\nblock \"B0\" base=0,0,0\ngraphic line\nend\nend\n");
    // Each block refers only to the one before it, so order of definition is no reason to refuse.
    // The text stays at 240 lines while the unfolded size doubles: by the estimate above, 524,288
    // at B18 and 1,048,576 at B19.
    for (int k = 1; k < 40; ++k) {
        doubling += QStringLiteral("block \"B%1\" base=0,0,0\n").arg(k);
        // The number is filled in before the text is repeated, so both references name the same
        // block.
        doubling += QStringLiteral("graphic block-reference block=\"B%1\"\nend\n").arg(k - 1).repeated(2);
        doubling += QStringLiteral("end\n");
    }
    doubling += QStringLiteral("end-drawing\n");
    EXPECT_EQ(CadDrawingFile::FromText(doubling, &error), nullptr);
    // The quotes belong to the search, so only the full name B19 matches. The error left by the
    // first half of the test names no block and cannot satisfy this.
    EXPECT_TRUE(error.contains(QStringLiteral("\"B19\""))) << error.toStdString();
}
