/*
 * Checks where a fan's discharge and joint pictures land around its symbol, and which width and
 * rectangle the section reports. FanSymbolTest fills a temporary drawings folder with plain
 * coloured rectangles, Build puts the fan into a unit of a given layout, DrawSection paints on a
 * recording device, and DrawnAt finds each picture again by its fill colour. The folder path and
 * scaling flags are globals, so they are set before drawing and restored afterwards. The last test
 * draws whole units with the shipped symbols and saves them as pictures.
 */
#include "sections/fans/CVentMandata.h"

#include "app/AppGlobals.h"
#include "offer/COffer.h"
#include "offer/OfferFakes.h"
#include "sections/base/CBaseSectGrid.h"

#include "support/RecordingPaintDevice.h"
#include "support/ReviewImages.h"
#include "support/ScopedSectionConfig.h"
#include "support/SourceTree.h"
#include "support/TestArtefacts.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <algorithm>
#include <iterator>
#include <memory>
#include <optional>

namespace {

// The pictures of the test's drawings folder: each a rectangle of its own colour, sized in
// multiples of 24 px so that their sizes survive the picture's conversion exactly. The fan's
// symbol is 240 x 192: in a row 100 high it is 125 wide.
struct TestPicture
{
    const char* name;
    int width;
    int height;
    // Has to differ from picture to picture, because DrawnAt recognises a picture by nothing else.
    const char* colour;
};
constexpr TestPicture kPictures[] = {
    {"F", 240, 192, "#000000"},
    {"N", 96, 192, "#808080"},
    {"salorizzontalerota", 48, 192, "#ff0000"},
    {"salorizzontalerota2", 72, 192, "#00ff00"},
    {"salorizzontalerota1", 48, 96, "#0000ff"},
    {"salorizzontalerotarot", 24, 192, "#ffff00"},
    {"salorizzontalerota2rot", 48, 192, "#00ffff"},
    {"salverticale", 192, 48, "#ff00ff"},
    {"giuntovFisso", 24, 96, "#ff8000"},
    {"giuntoh", 96, 24, "#8000ff"},
};
constexpr int kLeft = 100;
constexpr int kTop = 200;
constexpr int kBottom = 300;
// 240 x 192 scaled to the row's height of 100: 240 * 100 / 192 = 125, so the symbol spans x 100 to
// 225.
constexpr int kSymbolWidth = 125;

// An unknown name gives an invalid colour, which matches none of the pictures' fills.
QColor ColourOf(const QString& name)
{
    for (const TestPicture& picture : kPictures) {
        if (name == QLatin1String(picture.name))
            return QColor(QLatin1String(picture.colour));
    }
    return {};
}

// A unit of count sections with the fan at a position; the others are plain sections.
struct FanUnit
{
    int count = 3;
    int fanPosition = 2;
    // -1 means no split. In a vertical unit the sections up to this position form the upper deck
    // and the later ones the lower deck: with a split of 2, position 2 is above and position 4
    // below.
    int split = -1;
    bool vertical = false;
    bool onTop = false;
};

// Where a picture was drawn, as left, top, right, bottom; mirrored pictures keep their
// mirrored edges.
struct Placement
{
    const char* picture;
    // Larger than right for a mirrored picture, as in 99 to 41; Normalised puts the edges in order
    // before comparing.
    int left;
    int top;
    int right;
    int bottom;
};

class FanSymbolTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here skips the test body, but TearDown still runs and restores the
        // globals.
        ASSERT_TRUE(folder.isValid());
        // The separator at the end is part of the value, as it is in the path the picture test
        // below sets.
        g_DrawingsPath = folder.path() + QLatin1Char('/');
        g_bDrawScaled = true;
        g_bDrawPrintScaled = false;
        for (int code = 1; code <= 32; ++code)
            config[code].FILEGEN = QStringLiteral("N");
        // Must come after the loop, which gives every code the plain symbol, the fan's 21
        // included.
        config[21].FILEGEN = QStringLiteral("F");
        for (const TestPicture& picture : kPictures)
            WritePicture(picture);
    }
    void TearDown() override
    {
        g_DrawingsPath = savedPath;
        g_bDrawScaled = savedScaled;
        g_bDrawPrintScaled = savedFit;
    }

    void WritePicture(const TestPicture& picture)
    {
        // The file's base name is the name the drawing code looks for, so the entries of kPictures
        // cannot be renamed freely.
        QFile file(QDir(folder.path()).filePath(QString::fromLatin1(picture.name) + QStringLiteral(".svg")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\">"
                                  "<rect width=\"%1\" height=\"%2\" fill=\"%3\" stroke=\"none\"/></svg>")
                       .arg(picture.width)
                       .arg(picture.height)
                       .arg(QLatin1String(picture.colour))
                       .toUtf8());
    }

    // Appends to whatever offer already holds, so a test that builds more than once clears the
    // sections first. fanPosition counts from 1 and must lie within count, otherwise there is no
    // fan to return. The reference is good until the sections are cleared.
    CVentMandata& Build(const FanUnit& unit)
    {
        CVentMandata* fan = nullptr;
        for (int p = 1; p <= unit.count; ++p) {
            if (p == unit.fanPosition) {
                fan = &Place(offer, std::make_unique<CVentMandata>());
                fan->m_place.onTop = unit.onTop;
                // no opening door: the symbol starts at the left edge given
                fan->m_symbol.openingDoor = false;
            } else {
                Place(offer, std::make_unique<TestSection>(16));
            }
        }
        // Done once all sections are in place, because which discharge is drawn depends on how
        // many sections follow the fan.
        offer.RenumberSections(false);
        offer.EditUnit().m_nSplitIndex = unit.split;
        offer.EditUnit().m_bVertical = unit.vertical;
        return *fan;
    }

    // The edges a picture was drawn at, from the shapes in its colour; none when not drawn.
    static std::optional<QRect> DrawnAt(const RecordingPaintDevice& device, const char* picture)
    {
        const QColor colour = ColourOf(QString::fromLatin1(picture));
        std::optional<QRectF> box;
        for (const RecordedShape& shape : device.Shapes()) {
            if (shape.brush.style() == Qt::NoBrush || shape.brush.color() != colour)
                continue;
            // A picture may be recorded as several shapes; their bounding boxes are joined into
            // one.
            box = box ? box->united(shape.path.boundingRect()) : shape.path.boundingRect();
        }
        if (!box)
            return std::nullopt;
        // Rounds outward to whole pixels, so a shape reaching even slightly into a pixel counts as
        // covering it.
        return box->toAlignedRect();
    }

    // These initialisers run when the fixture is constructed, before SetUp changes the globals, so
    // they hold the values to go back to.
    QString savedPath = g_DrawingsPath;
    bool savedScaled = g_bDrawScaled;
    bool savedFit = g_bDrawPrintScaled;
    QTemporaryDir folder;
    ScopedSectionConfig config;
    COffer offer;
};

QRect Normalised(const Placement& p)
{
    // A QRect built from two points includes both, hence the 1 taken off right and bottom. The
    // mirrored 99 to 41 becomes pixels 41 to 98, which is 58 wide.
    return QRect(QPoint(std::min(p.left, p.right), std::min(p.top, p.bottom)),
                 QPoint(std::max(p.left, p.right) - 1, std::max(p.top, p.bottom) - 1));
}

} // namespace

// In a row 100 high from x 100 the fan's symbol takes 125; each case worked by hand from the
// picture sizes above, coordinates cut toward zero.
TEST_F(FanSymbolTest, DischargeAndJointPicturesBesideTheSymbol)
{
    struct Case
    {
        const char* what;
        FanUnit unit;
        // In the cases below 148 selects the horizontal discharge and 149 the vertical one.
        // Leaving it unset is a case of its own, which draws the second family or the small
        // discharge, while -2 is set and matches nothing.
        int discharge;      // option 52, -1 not set
        // With 160 the outlet sits on the fan and the discharge picture is dropped; 159, the
        // damper, keeps it.
        int outlet;         // option 57, -1 not set
        bool joint;         // option 56 at 157
        bool reversed;
        // What DrawSection returns, the room taken in the row. It does not always follow the
        // rectangle: a full discharge on the last section widens the rectangle to 250 and leaves
        // the width at 125.
        int width;          // the answer
        QList<Placement> drawn;
        // -1 leaves the edge unchecked. A joint or a turned discharge in front of the symbol moves
        // it: to 86 for the joint, to 112 or 125 for the turned pictures.
        int symbolLeft;     // the section's drawing rectangle afterwards
        int symbolRight;
    };
    // Two cases traced. The full discharge is 48 x 192, so at height 100 it is 25 wide and runs
    // from 225 to 250. The small one is 48 x 96 and starts 13 % down, at 213; 53.9 % of the height
    // makes it 53 high, to 266, and half of that, 26, wide, to 251. The joint behind it is 24 x
    // 96, so 29 high gives 7 wide, 251 to 258; it stretches the rectangle but not the width.
    const Case cases[] = {
        {"horizontal, two sections follow: the full discharge closes the section",
         {4, 2}, 148, -1, false, false, 125 + 25, {{"salorizzontalerota", 225, 200, 250, 300}}, 100, 250},
        {"horizontal, one section follows: the small discharge at 13 % for 53.9 % of the height",
         {3, 2}, 148, -1, false, false, 125 + 26, {{"salorizzontalerota1", 225, 213, 251, 266}}, 100, 225},
        {"horizontal, the last section: the full discharge adds nothing to the width",
         {3, 3}, 148, -1, false, false, 125, {{"salorizzontalerota", 225, 200, 250, 300}}, 100, 250},
        {"not set, the last section: the small discharge at 25.5 % for 51 %",
         {3, 3}, -1, -1, false, false, 125, {{"salorizzontalerota1", 225, 225, 250, 276}}, 100, 225},
        {"not set, one section follows: the second family's full discharge",
         {3, 2}, -1, -1, false, false, 125 + 37, {{"salorizzontalerota2", 225, 200, 262, 300}}, 100, 262},
        {"outlet on the fan: no discharge picture", {4, 2}, 148, 160, false, false, 125, {}, 100, 225},
        {"an outlet damper is a discharge too", {4, 2}, 148, 159, false, false, 125 + 25,
         {{"salorizzontalerota", 225, 200, 250, 300}}, 100, 250},
        {"vertical discharge on the symbol's top", {4, 2}, 149, -1, false, false, 125,
         {{"salverticale", 163, 185, 223, 200}}, 100, 225},
        {"vertical discharge of a reversed supply fan moves half a width back", {4, 2}, 149, -1, false, true, 125,
         {{"salverticale", 100, 185, 160, 200}}, 100, 225},
        {"top-mounted without split: after the symbol, 100 up", {4, 2, -1, false, true}, 149, -1, false, false, 125,
         {{"salverticale", 236, 85, 296, 100}}, -1, -1},
        {"top-mounted before the split: mirrored from the section's left edge", {4, 1, 2, false, true}, 149, -1,
         false, false, 125, {{"salverticale", 99, 86, 41, 100}}, -1, -1},
        {"another discharge value draws nothing", {4, 2}, -2, -1, false, false, 125, {}, 100, 225},
        {"vertical unit's upper deck: the turned discharge before the symbol", {4, 2, 2, true}, 148, -1, false,
         false, 125, {{"salorizzontalerotarot", 100, 200, 112, 300}}, 112, -1},
        {"vertical unit's upper deck, not set: the second family turned", {4, 2, 2, true}, -1, -1, false, false,
         125, {{"salorizzontalerota2rot", 100, 200, 125, 300}}, 125, -1},
        {"vertical unit's upper deck with the outlet on the fan: nothing turned", {4, 2, 2, true}, 148, 160, false,
         false, 125, {}, 100, -1},
        {"vertical unit's lower deck: the discharge beside the symbol", {4, 4, 2, true}, 148, -1, false, false,
         125, {{"salorizzontalerota", 225, 200, 250, 300}}, -1, -1},
        {"joint on the small discharge at the split position, extending right", {3, 2}, 148, -1, true, false,
         125 + 26, {{"salorizzontalerota1", 225, 213, 251, 266}, {"giuntovFisso", 251, 220, 258, 249}}, 100, 258},
        {"joint before the symbol at a row start with the outlet on the fan", {4, 1}, 148, 160, true, false, 125,
         {{"giuntovFisso", 86, 215, 99, 270}}, 86, 225},
        {"no joint in the middle of a row", {5, 3}, 148, -1, true, false, 125 + 25,
         {{"salorizzontalerota", 225, 200, 250, 300}}, 100, 250},
        {"joint on the vertical discharge", {4, 2}, 149, -1, true, false, 125,
         {{"salverticale", 163, 185, 223, 200}, {"giuntoh", 163, 171, 219, 185}}, 100, 225},
        {"joint on the fan's own outlet", {4, 2}, 149, 160, true, false, 125, {{"giuntoh", 161, 188, 212, 200}},
         100, 225},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the previous case's unit; without it the new sections would be added behind the
        // old ones and the fan's position would be wrong.
        offer.ClearSections();
        CVentMandata& fan = Build(c.unit);
        // An unset choice is left out altogether rather than stored as -1, so that the fan meets a
        // missing option.
        if (c.discharge != -1)
            fan.SetAccessoryValue(CVentMandata::kDischargeKind, c.discharge);
        if (c.outlet != -1)
            fan.SetAccessoryValue(CVentMandata::kOutletKind, c.outlet);
        if (c.joint)
            fan.SetAccessoryValue(CVentMandata::kJointKind, CVentMandata::kJoint);
        fan.m_bReversed = c.reversed;

        RecordingPaintDevice device(800, 600);
        QPainter painter(&device);
        // The last argument asks for real drawing; false only measures, as the next test shows.
        const int width = fan.DrawSection(&painter, kLeft, kTop, 0, kBottom, true);
        painter.end();
        EXPECT_EQ(width, c.width);
        for (const TestPicture& picture : kPictures) {
            const QString name = QString::fromLatin1(picture.name);
            // The two section symbols are no discharge or joint pictures. All others are checked
            // both ways: drawn at the expected edges, or not drawn at all.
            if (name == QLatin1String("F") || name == QLatin1String("N"))
                continue;
            const auto expected = std::find_if(c.drawn.begin(), c.drawn.end(), [&](const Placement& p) {
                return name == QLatin1String(p.picture);
            });
            const std::optional<QRect> drawn = DrawnAt(device, picture.name);
            if (expected == c.drawn.end()) {
                EXPECT_FALSE(drawn.has_value()) << picture.name;
                continue;
            }
            ASSERT_TRUE(drawn.has_value()) << picture.name;
            EXPECT_EQ(*drawn, Normalised(*expected)) << picture.name;
        }
        if (c.symbolLeft != -1) {
            EXPECT_EQ(fan.m_symbol.rect.left(), c.symbolLeft);
        }
        if (c.symbolRight != -1) {
            EXPECT_EQ(fan.m_symbol.rect.right(), c.symbolRight);
        }
        // No discharge or joint takes away the door on the closing side.
        EXPECT_TRUE(fan.m_symbol.closingDoor);
    }
}

TEST_F(FanSymbolTest, MeasuringDrawsNothingAndAnswersTheSameWidth)
{
    struct Case
    {
        const char* what;
        FanUnit unit;
        int discharge;
        int outlet;
    };
    const Case cases[] = {
        {"full horizontal discharge", {4, 2}, 148, -1},
        {"small discharge", {3, 2}, 148, -1},
        {"second family", {3, 2}, -1, -1},
        {"joint on the small discharge", {3, 2}, 148, -1},
        {"vertical discharge", {4, 2}, 149, -1},
        {"turned discharge of an upper deck", {4, 2, 2, true}, 148, -1},
        {"joint before the symbol", {4, 1}, 148, 160},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        offer.ClearSections();
        CVentMandata& fan = Build(c.unit);
        if (c.discharge != -1)
            fan.SetAccessoryValue(CVentMandata::kDischargeKind, c.discharge);
        if (c.outlet != -1)
            fan.SetAccessoryValue(CVentMandata::kOutletKind, c.outlet);
        // Every case here carries a joint, so its effect on the width is measured as well,
        // wherever the layout allows one.
        fan.SetAccessoryValue(CVentMandata::kJointKind, CVentMandata::kJoint);

        RecordingPaintDevice drawnOn(800, 600);
        QPainter drawing(&drawnOn);
        const int drawn = fan.DrawSection(&drawing, kLeft, kTop, 0, kBottom, true);
        drawing.end();
        // Makes sure the drawing run did paint, otherwise the empty device expected below would
        // prove nothing.
        ASSERT_FALSE(drawnOn.Shapes().empty());

        RecordingPaintDevice measuredOn(800, 600);
        QPainter measuring(&measuredOn);
        EXPECT_EQ(fan.DrawSection(&measuring, kLeft, kTop, 0, kBottom, false), drawn);
        measuring.end();
        EXPECT_TRUE(measuredOn.Shapes().empty());
        // Measuring needs no painter at all; a null one must give the same width.
        EXPECT_EQ(fan.DrawSection(nullptr, kLeft, kTop, 0, kBottom, false), drawn);
    }
}

// A picture missing from the drawings folder draws nothing and takes no room.
TEST_F(FanSymbolTest, AMissingPictureTakesNoRoom)
{
    // The folder belongs to this test's own fixture, so removing a picture does not disturb the
    // other tests.
    ASSERT_TRUE(QFile::remove(QDir(folder.path()).filePath(QStringLiteral("salorizzontalerota.svg"))));
    CVentMandata& fan = Build({4, 2});
    fan.SetAccessoryValue(CVentMandata::kDischargeKind, 148);
    RecordingPaintDevice device(800, 600);
    QPainter painter(&device);
    // With the picture present the same unit answers 150, as in the first case of the table above;
    // the 25 of the discharge are missing here.
    EXPECT_EQ(fan.DrawSection(&painter, kLeft, kTop, 0, kBottom, true), kSymbolWidth);
    painter.end();
    // The section's right edge is left plus width, 225, and not the last pixel covered, 224, as a
    // QRect made by Normalised would say.
    EXPECT_EQ(fan.m_symbol.rect.right(), kLeft + kSymbolWidth);
}

// Units with a fan in each discharge variant drawn with the shipped symbols, for a person to look
// at: one picture per unit and all of them on one sheet.
TEST(FanSymbolPictures, DischargeVariantsInUnitDrawings)
{
    ScopedSectionConfig config;
    for (int code = 1; code <= 32; ++code)
        config[code].FILEGEN = QStringLiteral("SEZ%1").arg(code, 2, 10, QLatin1Char('0'));
    // This test has no fixture to restore the globals, so it does so itself in its last lines. It
    // uses EXPECT and not ASSERT to be sure of getting there.
    const QString savedPath = g_DrawingsPath;
    const bool savedScaled = g_bDrawScaled;
    g_DrawingsPath = DataPath(QStringLiteral("/DWG/"));
    g_bDrawScaled = true;

    // a fan's choices: discharge (52), outlet (57), joint (56)
    struct FanChoice
    {
        int discharge = -1;
        int outlet = -1;
        bool joint = false;
    };
    // One section of the row; the fan choices are read only for type 21, the others become plain
    // grid sections.
    struct Entry
    {
        int type;
        bool upper = false;
        FanChoice fan{};
    };
    // Hides the FanUnit of the table tests within this function: here a unit is a list of
    // sections, not a count and a position.
    struct FanUnit
    {
        const char* name;
        QList<Entry> row;
        bool vertical = false;
        int split = -1;
    };
    const FanChoice horizontal{148, 159, false};
    // Each layout brings out another variant. In the vertical unit the split at 3 puts the first
    // fan on the upper deck, with the turned discharge, and the second, seventh and last in the
    // row, on the lower deck, with the second family.
    const FanUnit units[] = {
        {"fan-horizontal-discharge", {{9}, {3}, {21, false, horizontal}, {20}, {16}}},
        {"fan-small-discharge-joint", {{9}, {3}, {21, false, {148, 159, true}}, {20}}},
        {"fan-second-family-last", {{9}, {3}, {21, false, {-1, 159, false}}}},
        {"fan-second-family-before-last", {{9}, {3}, {21, false, {-1, 159, false}}, {20}}},
        {"fan-vertical-discharge-joint", {{9}, {3}, {21, false, {149, 159, true}}, {20}}},
        {"fan-joint-on-fan", {{9}, {21, false, {149, 160, true}}, {20}}},
        {"fan-row-start-joint", {{21, false, {148, 160, true}}, {9}, {3}, {20}}},
        {"fan-vertical-unit", {{20}, {21, false, horizontal}, {9}, {23}, {9}, {4}, {21, false, {-1, 159, false}}},
         true, 3},
        {"fan-top-mounted", {{9}, {3}, {4}, {21, false, horizontal}, {16, true}, {21, true, {149, 159, true}}, {9, true}}},
    };
    // room above the row for a top-mounted section's discharge
    constexpr int kHeight = 400;
    // One band of 400 per unit: nine units make a sheet 3600 high.
    QImage sheet(1100, kHeight * int(std::size(units)), QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter sheetPainter(&sheet);
    int row = 0;
    for (const FanUnit& unit : units) {
        COffer offer;
        offer.EditDrawing().m_bmpSectOk.LoadFile(DataPath(QStringLiteral("/bmp/sectok.bmp")));
        offer.EditDrawing().m_bmpSectKo.LoadFile(DataPath(QStringLiteral("/bmp/sectko.bmp")));
        for (const Entry& entry : unit.row) {
            std::unique_ptr<CBaseSect> section;
            if (entry.type == 21) {
                auto fan = std::make_unique<CVentMandata>();
                if (entry.fan.discharge != -1)
                    fan->SetAccessoryValue(CVentMandata::kDischargeKind, entry.fan.discharge);
                if (entry.fan.outlet != -1)
                    fan->SetAccessoryValue(CVentMandata::kOutletKind, entry.fan.outlet);
                if (entry.fan.joint)
                    fan->SetAccessoryValue(CVentMandata::kJointKind, CVentMandata::kJoint);
                section = std::move(fan);
            } else {
                section = std::make_unique<CBaseSectGrid>(entry.type);
            }
            // Set by hand because the section is built outside the offer and only then swapped in.
            section->m_pUnit = &offer;
            section->m_place.onTop = entry.upper;
            // Taken before CreateSection, so it is the index of the section about to be added.
            // That one merely makes the slot and is replaced at once by the prepared section.
            const int index = offer.GetSectionCount();
            offer.CreateSection(24, -1);
            offer.ReplaceSectionAt(index, std::move(section));
        }
        // Follows the last replacement, so that positions are counted over the final sections and
        // their top or bottom places.
        offer.RenumberSections(false);
        offer.EditUnit().m_bVertical = unit.vertical;
        if (unit.split >= 0)
            offer.EditUnit().m_nSplitIndex = unit.split;

        QImage image(1100, kHeight, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        // Only left, top and bottom of the rectangle carry meaning: the row starts at x 60 and
        // runs from y 210 to 350. The right edge of 0 is a filler, and the width drawn comes back
        // as the answer.
        const auto [width, leftmost] = offer.DrawUnit(&painter, QRect(QPoint(60, 210), QPoint(0, 350)), true);
        painter.end();
        EXPECT_GT(width, 100) << unit.name;
        // A section running off the picture would be cut without notice in the saved image, so
        // each rectangle is held against the image's bounds.
        for (int i = 0; i < offer.GetSectionCount(); ++i)
            EXPECT_TRUE(image.rect().contains(offer.GetSection(i)->m_symbol.rect)) << unit.name << ", section " << i;
        image.save(TestArtefactPath(QString::fromLatin1(unit.name) + QStringLiteral(".png")));
        SaveImageForReview(image, QString::fromLatin1(unit.name));
        sheetPainter.drawImage(0, kHeight * row, image);
        sheetPainter.drawText(10, kHeight * row + 20, QString::fromLatin1(unit.name));
        ++row;
    }
    // The painter has to be finished before the sheet is saved.
    sheetPainter.end();
    EXPECT_TRUE(sheet.save(TestArtefactPath(QStringLiteral("fan-discharges.png"))));
    SaveImageForReview(sheet, QStringLiteral("fan-discharges"));
    g_DrawingsPath = savedPath;
    g_bDrawScaled = savedScaled;
}
