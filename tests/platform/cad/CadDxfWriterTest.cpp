/*
 * Writes drawings as DXF and checks the result from outside, mostly by having ezdxf read the file
 * back as a JSON summary. The usual path is to build a drawing, call Write, call ReadWithEzdxf and
 * compare counts, positions and texts with the model. An empty summary means that the reader is
 * not installed, and the test is then skipped after the write itself has been checked. Locale,
 * code page and leftover files are checked on the bytes or the folder directly, which needs no
 * reader.
 */
#include "platform/cad/CadDxfWriter.h"

#include "platform/cad/CadGraphic.h"
#include "platform/cad/CadLayer.h"
#include "platform/cad/CadTestDrawing.h"
#include "support/EzdxfReader.h"
#include "support/ScopedLocale.h"
#include "support/TestArtefacts.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>

namespace {

// A file that cannot be opened reads as empty, so a caller that compares two files should first
// check that one of them has content.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A type missing from the summary counts as 0, because toInt on an undefined JSON value gives 0.
// That is what lets a test ask for no GROUP at all.
int count(const QJsonObject& counts, const char* type)
{
    return counts.value(QLatin1String(type)).toInt();
}

} // namespace

TEST(CadDxfWriter, EzdxfReadsTheTestDrawingBackAsWritten)
{
    const CadTestDrawing test;
    const QString dxf = TestArtefactPath(QStringLiteral("cad-dxf-test-drawing.dxf"));
    QString error;
    ASSERT_TRUE(CadDxfWriter::Write(test.drawing, dxf, &error)) << error.toStdString();
    const QJsonObject read = ReadWithEzdxf(dxf, TestArtefactPath(QStringLiteral("cad-dxf-test-drawing-ezdxf.png")));
    if (read.isEmpty())
        GTEST_SKIP() << "python3-ezdxf is not installed: the DXF file was not read back";

    EXPECT_EQ(read.value(QLatin1String("version")).toString(), QStringLiteral("AC1015"));
    // Compared with an empty array rather than by size, so that a failure prints what the audit
    // found.
    EXPECT_EQ(read.value(QLatin1String("audit_errors")).toArray(), QJsonArray());
    EXPECT_EQ(read.value(QLatin1String("audit_fixes")).toArray(), QJsonArray()) << "every object names its owner";

    const QJsonObject layers = read.value(QLatin1String("layers")).toObject();
    // An unknown layer yields an empty object, whose colour reads as 0 and so misses every colour
    // expected below.
    const auto layer = [&](const char* name) { return layers.value(QLatin1String(name)).toObject(); };
    EXPECT_EQ(layer("0").value(QLatin1String("color")).toInt(), 7) << "black paper ink";
    EXPECT_EQ(layer("red").value(QLatin1String("color")).toInt(), 1);
    EXPECT_EQ(layer("quote").value(QLatin1String("color")).toInt(), 5);
    EXPECT_TRUE(layer("red").value(QLatin1String("on")).toBool());
    EXPECT_FALSE(layer("hidden").value(QLatin1String("on")).toBool()) << "a hidden layer is written off";
    EXPECT_TRUE(read.value(QLatin1String("linetypes")).toArray().contains(QStringLiteral("DASHED")));
    EXPECT_TRUE(read.value(QLatin1String("styles")).toArray().contains(QStringLiteral("Arial")));
    EXPECT_EQ(read.value(QLatin1String("dashed")).toArray().size(), 1);

    const QJsonObject blocks = read.value(QLatin1String("blocks")).toObject();
    const QJsonObject mark = blocks.value(QLatin1String("MARK")).toObject();
    const QJsonObject pair = blocks.value(QLatin1String("PAIR")).toObject();
    EXPECT_EQ(count(mark, "LWPOLYLINE"), 1);
    EXPECT_EQ(count(mark, "LINE"), 1);
    // Counts stop at the block's own entities: what a nested block contains is counted under that
    // block, and here it shows as INSERT.
    EXPECT_EQ(count(pair, "INSERT"), 2) << "the nested block's references";
    EXPECT_EQ(count(pair, "CIRCLE"), 1);

    const QJsonObject model = read.value(QLatin1String("modelspace")).toObject();
    EXPECT_EQ(count(model, "LWPOLYLINE"), 12) << "the frame, the ten hatched boxes and the leader's text frame";
    EXPECT_EQ(count(model, "HATCH"), 12) << "ten patterns, the solid hatch and the hidden one";
    EXPECT_EQ(count(model, "LINE"), 9) << "five lines, the double line's two, the group's two members";
    EXPECT_EQ(count(model, "CIRCLE"), 1);
    EXPECT_EQ(count(model, "ARC"), 1);
    EXPECT_EQ(count(model, "TEXT"), 2) << "the text and the leader's";
    EXPECT_EQ(count(model, "INSERT"), 2);
    EXPECT_EQ(count(model, "DIMENSION"), 4);
    EXPECT_EQ(count(model, "LEADER"), 1);
    // A group leaves no entity of its own; its two members are among the lines counted above.
    EXPECT_EQ(count(model, "GROUP"), 0);

    // the leader's arrow as drawn (20, not the style's 2.5) and the box of its text "Door", 30 high
    const QJsonArray leaders = read.value(QLatin1String("leaders")).toArray();
    // The size is asserted before indexing, here and below, so that a missing entity ends the test
    // with a clear message.
    ASSERT_EQ(leaders.size(), 1);
    const QJsonObject leader = leaders[0].toObject();
    EXPECT_NEAR(leader.value(QLatin1String("arrow_size")).toDouble(), 20.0, 1e-9);
    EXPECT_NEAR(leader.value(QLatin1String("text_height")).toDouble(), 30.0, 1e-9);
    EXPECT_GT(leader.value(QLatin1String("text_width")).toDouble(), 30.0) << "four letters are wider than high";

    const QJsonArray inserts = read.value(QLatin1String("inserts")).toArray();
    ASSERT_EQ(inserts.size(), 2);
    const QJsonObject placed = inserts[0].toObject();
    EXPECT_EQ(placed.value(QLatin1String("name")).toString(), QStringLiteral("PAIR"));
    EXPECT_NEAR(placed.value(QLatin1String("x")).toDouble(), 1300, 1e-9);
    EXPECT_NEAR(placed.value(QLatin1String("y")).toDouble(), 650, 1e-9);
    EXPECT_NEAR(placed.value(QLatin1String("xscale")).toDouble(), 2, 1e-9);
    EXPECT_NEAR(placed.value(QLatin1String("yscale")).toDouble(), 1.5, 1e-9);
    // DXF gives the rotation in degrees, while AddBlockReference takes radians.
    EXPECT_NEAR(placed.value(QLatin1String("rotation")).toDouble(), 30, 1e-9);

    const QJsonArray dimensions = read.value(QLatin1String("dimensions")).toArray();
    ASSERT_EQ(dimensions.size(), 4);
    // Lengths in the order the dimensions were drawn; the third is the slanted distance over 300
    // by 200, about 360.56.
    const double measured[] = {500, 300, std::hypot(300, 200), 484.6};
    for (int i = 0; i < 4; ++i) {
        const QJsonObject dimension = dimensions[i].toObject();
        EXPECT_NEAR(dimension.value(QLatin1String("measurement")).toDouble(), measured[i], 1e-6) << "dimension " << i;
        // A dimension carries a block with its drawn picture, which is counted like any other
        // block.
        const QJsonObject picture = dimension.value(QLatin1String("block_entities")).toObject();
        EXPECT_EQ(count(picture, "LINE"), 3) << "two extension lines and the dimension line";
        EXPECT_EQ(count(picture, "SOLID"), 2) << "two filled arrows";
        EXPECT_EQ(count(picture, "TEXT"), 1);
    }
    for (const QJsonValue& dimension : dimensions)
        EXPECT_EQ(dimension.toObject().value(QLatin1String("type")).toInt(), 0) << "rotated, the linear one too";
    EXPECT_EQ(dimensions[0].toObject().value(QLatin1String("text")).toString(), QString()) << "the measurement shows";
    // The fourth dimension shows a text of its own, although its measurement above stays the
    // geometric 484.6: a given text replaces what is shown, not what is measured.
    EXPECT_EQ(dimensions[3].toObject().value(QLatin1String("text")).toString(), QStringLiteral("L=1235 "));

    const QJsonArray hatches = read.value(QLatin1String("hatches")).toArray();
    const QStringList patterns = CadTestDrawing::Patterns();
    // The number of line families in each hatch pattern, in the order of Patterns(). Adding or
    // reordering a pattern there means changing this list too.
    const int families[] = {1, 2, 2, 4, 2, 1, 2, 2, 3, 3};
    // The ten patterned hatches come first and the solid and the hidden one follow, so there are
    // more hatches than patterns and only the leading ones are compared.
    ASSERT_GE(hatches.size(), patterns.size());
    for (int i = 0; i < patterns.size(); ++i) {
        const QJsonObject hatch = hatches[i].toObject();
        EXPECT_EQ(hatch.value(QLatin1String("pattern")).toString(), patterns[i]);
        EXPECT_EQ(hatch.value(QLatin1String("lines")).toInt(), families[i]) << patterns[i].toStdString();
        EXPECT_NEAR(hatch.value(QLatin1String("scale")).toDouble(), 120, 1e-9);
    }

    const QJsonArray xdata = read.value(QLatin1String("xdata")).toArray();
    ASSERT_EQ(xdata.size(), 1) << "only the tagged line has properties of ours";
    // Each property is a name under group code 1000 followed by its value, whose code depends on
    // the type: 1000 for a string, 1070 for a 16-bit integer, 1071 for a 32-bit one. The whole
    // array is compared, so the order of the properties counts as well.
    EXPECT_EQ(xdata[0].toArray(), QJsonDocument::fromJson(R"([[1000, "IDSECTION"], [1071, 3], [1000, "Info"],
        [1000, "tagged"], [1000, "Mirror"], [1070, 1]])").array());
}

TEST(CadDxfWriter, EveryKindOfGraphicIsWritten)
{
    CadDrawing drawing;
    CadGraphic* inBlock = drawing.Graphics().Add();
    inBlock->Children().Add(CadGraphicKind::Line)->AppendVertex({0, 0, 0, {}});
    inBlock->Children().Item(0)->AppendVertex({10, 0, 0, {}});
    drawing.AddBlock(QStringLiteral("B"), inBlock, {0, 0, 0});
    // AddBlock has taken the line out of this group, so deleting the group removes just the empty
    // holder.
    inBlock->Delete();

    QList<int> kinds;
    // Collects the kind numbers from 1 up to the first that is named like a group, so a new kind
    // added in sequence is tested without touching this list. The group itself is appended after
    // the loop.
    for (int k = 1; cadkind::name(static_cast<CadGraphicKind>(k)) != cadkind::name(CadGraphicKind::Group); ++k)
        kinds.append(k);
    kinds.append(int(CadGraphicKind::Group));
    for (const int k : kinds) {
        const auto kind = static_cast<CadGraphicKind>(k);
        // Each kind gets its own height, 100 apart, to keep the drawings from lying on top of each
        // other.
        const double y = 100.0 * k;
        CadGraphic* graphic = nullptr;
        if (kind == CadGraphicKind::BlockReference) {
            // Kinds are not all made the same way: a reference needs an existing block, hence B
            // above. For a group the pointer is set to its member, because that is what reaches
            // the file and must carry the tag.
            graphic = drawing.Graphics().AddBlockReference(QStringLiteral("B"), {0, y, 0}, 1, 1, 1, 0);
        } else if (kind == CadGraphicKind::Group) {
            // a group is written as its members
            graphic = drawing.Graphics().Add()->Children().Add(CadGraphicKind::Line);
        } else {
            graphic = drawing.Graphics().Add(kind);
            // Set on every kind alike; a kind that does not know one of these names refuses it,
            // and the result is ignored on purpose.
            graphic->SetProperty(QStringLiteral("$DLINEWID"), 5.0);
            graphic->SetProperty(QStringLiteral("$DIMVALUE"), QStringLiteral("v"));
            graphic->SetProperty(QStringLiteral("TextSize"), 5.0);
        }
        // One list of six points serves all kinds, whatever number of them a kind uses. The last
        // two coincide.
        for (const CadPoint& p : {CadPoint{50, y + 50}, CadPoint{0, y}, CadPoint{40, y}, CadPoint{40, y + 20},
                                  CadPoint{20, y + 20}, CadPoint{20, y + 20}})
            graphic->AppendVertex({p.x, p.y, p.z, {}});
        // The kind's number travels through the file as extended data, which tells afterwards
        // which graphic an entity came from.
        graphic->AddProperty(QStringLiteral("IDSECTION"), qint32(k));
    }
    QTemporaryDir folder;
    const QString dxf = folder.filePath(QStringLiteral("kinds.dxf"));
    QString error;
    ASSERT_TRUE(CadDxfWriter::Write(drawing, dxf, &error)) << error.toStdString();
    const QJsonObject read = ReadWithEzdxf(dxf);
    if (read.isEmpty())
        GTEST_SKIP() << "python3-ezdxf is not installed: the DXF file was not read back";
    EXPECT_EQ(read.value(QLatin1String("audit_errors")).toArray(), QJsonArray());
    QSet<int> written;
    for (const QJsonValue& tags : read.value(QLatin1String("xdata")).toArray())
        written.insert(tags.toArray().at(1).toArray().at(1).toInt());
    for (const int k : kinds) {
        EXPECT_TRUE(written.contains(k))
            << cadkind::name(static_cast<CadGraphicKind>(k)).toStdString() << " was not written";
    }
}

TEST(CadDxfWriter, AGermanOrItalianLocaleWritesTheSameFile)
{
    const CadTestDrawing test;
    QTemporaryDir folder;
    const QString plain = folder.filePath(QStringLiteral("c.dxf"));
    // Written before a locale is set, as the reference for the two others.
    ASSERT_TRUE(CadDxfWriter::Write(test.drawing, plain));
    const QByteArray expected = contents(plain);
    // This is the x of the placed block. A comma from the locale would make it 1300,0. The check
    // also makes sure the reference is not empty, which the comparison below depends on.
    EXPECT_TRUE(expected.contains("\n1300.0\n")) << "a decimal point";
    for (const char* name : {"de_DE", "it_IT"}) {
        // Must live until Write has returned; it ends with each pass of the loop, so one locale
        // does not leak into the next.
        const ScopedLocale locale(name);
        const QString path = folder.filePath(QStringLiteral("%1.dxf").arg(QLatin1String(name)));
        ASSERT_TRUE(CadDxfWriter::Write(test.drawing, path));
        // Compared inside EXPECT_TRUE so that a difference prints the locale's name and not two
        // whole files.
        EXPECT_TRUE(contents(path) == expected) << name;
    }
}

TEST(CadDxfWriter, AFileThatCannotBeWrittenSaysWhyAndLeavesNothing)
{
    const CadTestDrawing test;
    QTemporaryDir folder;
    // The folder "missing" does not exist, so the file cannot be created, and the error has to
    // name the path asked for.
    const QString path = folder.filePath(QStringLiteral("missing/drawing.dxf"));
    QString error;
    EXPECT_FALSE(CadDxfWriter::Write(test.drawing, path, &error));
    EXPECT_TRUE(error.contains(path)) << error.toStdString();

    const QString existing = folder.filePath(QStringLiteral("drawing.dxf"));
    ASSERT_TRUE(CadDxfWriter::Write(test.drawing, existing, &error));
    // The full listing is compared, so a temporary file left beside the finished one would show up
    // whatever its name.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("drawing.dxf")})
        << "no part file stays behind";
}

TEST(CadDxfWriter, TextsAreWrittenInTheirCodePageOrEscaped)
{
    CadDrawing drawing;
    CadGraphic* text = drawing.Graphics().Add(CadGraphicKind::Text);
    text->AppendVertex({0, 0, 0, {}});
    text->SetProperty(QStringLiteral("Info"), QStringLiteral("Portata 8000 m³/h\nÄ Ω"));
    QTemporaryDir folder;
    const QString dxf = folder.filePath(QStringLiteral("text.dxf"));
    ASSERT_TRUE(CadDxfWriter::Write(drawing, dxf));
    // In the single-byte code page, B3 is the raised three and C4 the A with two dots. The omega
    // has no byte there and is written as \U+ with its four hex digits. The line break in the
    // property becomes a space, since a DXF value ends with its line.
    EXPECT_TRUE(contents(dxf).contains("\nPortata 8000 m\xB3/h \xC4 \\U+03A9\n"));
    const QJsonObject read = ReadWithEzdxf(dxf);
    if (read.isEmpty())
        GTEST_SKIP() << "python3-ezdxf is not installed";
    EXPECT_EQ(read.value(QLatin1String("texts")).toArray().at(0).toString(), QStringLiteral("Portata 8000 m³/h Ä Ω"));
}

// One block placed plain and mirrored (a fan turned round in the side view and the plan): its text
// reads forwards wherever a reader places it, in the box where the screen draws it, the mirror
// image of the plain text's capitals.
TEST(CadDxfWriter, AMirroredBlocksTextReadsForwardsInAReader)
{
    CadDrawing drawing;
    AddFanBlock(drawing, false);
    const struct
    {
        const char* what;
        CadPoint at;
        double scaleX, scaleY;
    } cases[] = {
        {"plain", {0, 0, 0}, 1, 1},
        {"left to right", {800, 0, 0}, -1, 1},
        {"upside down", {0, 400, 0}, 1, -1},
    };
    // A scale of -1 mirrors about the insertion point: at x = 800 a point x lands on 800 - x, and
    // at y = 400 a point y lands on 400 - y.
    for (const auto& c : cases)
        drawing.Graphics().AddBlockReference(QStringLiteral("FAN"), c.at, c.scaleX, c.scaleY, 1, 0);
    QTemporaryDir folder;
    const QString dxf = folder.filePath(QStringLiteral("mirrored.dxf"));
    ASSERT_TRUE(CadDxfWriter::Write(drawing, dxf));
    const QJsonObject read = ReadWithEzdxf(dxf);
    if (read.isEmpty())
        GTEST_SKIP() << "python3-ezdxf is not installed";
    EXPECT_EQ(read.value(QLatin1String("audit_errors")).toArray(), QJsonArray());
    const QJsonArray placed = read.value(QLatin1String("placed_texts")).toArray();
    // The texts are matched to the cases by index, so there has to be one for each reference, in
    // the order they were placed.
    ASSERT_EQ(placed.size(), std::size(cases));
    // Corner 0 holds the smallest x and y and corner 1 the largest; axis 0 is x and axis 1 is y.
    const auto box = [&](int i, int corner, int axis) {
        return placed.at(i).toObject().value(QLatin1String("box")).toArray().at(corner).toArray().at(axis).toDouble();
    };
    // Measured on the plain text instead of fixed, because the width depends on the font the
    // reader uses. The other cases must match it.
    const double width = box(0, 1, 0) - box(0, 0, 0);
    ASSERT_GT(width, 300) << "twelve letters 60 high";
    // the capitals' top: 180 + 60 as placed; mirrored upside down about y = 200, from 220 - 60 up
    const double left[] = {40, 800 - 40 - width, 40};
    const double top[] = {240, 240, 220};
    for (int i = 0; i < int(std::size(cases)); ++i) {
        const QJsonObject found = placed.at(i).toObject();
        EXPECT_EQ(found.value(QLatin1String("text")).toString(), QStringLiteral("PAEF 560 M1L")) << cases[i].what;
        EXPECT_TRUE(found.value(QLatin1String("forwards")).toBool()) << cases[i].what;
        // The plain text starts at x = 40. Mirrored about 800 it ends at 760 and starts one width
        // before that: with a width of 400 it would run from 360 to 760.
        EXPECT_NEAR(box(i, 0, 0), left[i], 0.5) << cases[i].what;
        EXPECT_NEAR(box(i, 1, 0) - box(i, 0, 0), width, 0.5) << cases[i].what;
        EXPECT_NEAR(box(i, 1, 1), top[i], 0.5) << cases[i].what;
    }
    EXPECT_EQ(placed.at(0).toObject().value(QLatin1String("block")).toString(), QStringLiteral("FAN"))
        << "the plain reference places the block itself";
}

// The fan block placed inside another block (a section's cluster), which the drawing places
// mirrored: the fan's text reads forwards too, where the screen draws it; a fan placed mirrored
// inside the cluster, mirrored again by the cluster's placement, stands as written.
TEST(CadDxfWriter, TheTextOfABlockInsideAMirroredBlockReadsForwards)
{
    CadDrawing drawing;
    AddFanBlock(drawing, false);
    CadGraphic* cluster = drawing.Graphics().Add();
    cluster->Children().AddBlockReference(QStringLiteral("FAN"), {0, 0, 0}, 1, 1, 1, 0);
    // Raised by 1000 so that the two fans in the cluster do not cover each other.
    cluster->Children().AddBlockReference(QStringLiteral("FAN"), {800, 1000, 0}, -1, 1, 1, 0);
    drawing.AddBlock(QStringLiteral("CLUSTER"), cluster, {0, 0, 0});
    // The cluster's content is now in its block; without this the emptied group would stay in the
    // drawing beside the two references.
    cluster->Delete();
    drawing.Graphics().AddBlockReference(QStringLiteral("CLUSTER"), {0, 0, 0}, 1, 1, 1, 0);
    drawing.Graphics().AddBlockReference(QStringLiteral("CLUSTER"), {3000, 0, 0}, -1, 1, 1, 0);
    QTemporaryDir folder;
    const QString dxf = folder.filePath(QStringLiteral("nested.dxf"));
    ASSERT_TRUE(CadDxfWriter::Write(drawing, dxf));
    const QJsonObject read = ReadWithEzdxf(dxf);
    if (read.isEmpty())
        GTEST_SKIP() << "python3-ezdxf is not installed";
    EXPECT_EQ(read.value(QLatin1String("audit_errors")).toArray(), QJsonArray());
    const QJsonArray placed = read.value(QLatin1String("placed_texts")).toArray();
    // The order is that of the placements: both fans of the plain cluster, then both fans of the
    // mirrored one.
    ASSERT_EQ(placed.size(), 4) << "two fans in each cluster";
    const auto box = [&](int i, int corner, int axis) {
        return placed.at(i).toObject().value(QLatin1String("box")).toArray().at(corner).toArray().at(axis).toDouble();
    };
    const double width = box(0, 1, 0) - box(0, 0, 0);
    ASSERT_GT(width, 300) << "twelve letters 60 high";
    // the plain cluster: the fan as written, then the mirrored one from 800 - 40 leftwards; the
    // mirrored cluster about x = 3000: the first fan's text from 3000 - 40 leftwards, the second
    // one's as the plain fan's, 2200 on
    const double left[] = {40, 800 - 40 - width, 3000 - 40 - width, 2200 + 40};
    for (int i = 0; i < 4; ++i) {
        const QJsonObject found = placed.at(i).toObject();
        EXPECT_TRUE(found.value(QLatin1String("forwards")).toBool()) << i;
        // In the last case two mirrors cancel out: the fan puts x at 800 - x, the cluster turns
        // that into 3000 - (800 - x) = 2200 + x, and the text's 40 becomes 2240.
        EXPECT_NEAR(box(i, 0, 0), left[i], 0.5) << i;
        EXPECT_NEAR(box(i, 1, 0) - box(i, 0, 0), width, 0.5) << i;
    }
}
