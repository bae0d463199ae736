/*
 * Checks how damper blades are laid out in a row along x or along y and what each blade record
 * holds. The offer works out how many blades fit a length, centres them and appends one drawing
 * record per blade to the module, which the tests then read back. Both directions finally go into
 * one module, from which a picture per view is written.
 */
#include "offer/COffer.h"
#include "production/infoPannelliSezione.h"
#include "support/CadSvgPicture.h"
#include "support/TestArtefacts.h"

#include <gtest/gtest.h>

#include <QList>

namespace {

// The part of a drawing record that the layout decides; rotation is in radians.
struct Blade
{
    double x;
    double y;
    double rotation;
};

QList<Blade> Blades(const infoPannelliSezione& module)
{
    QList<Blade> blades;
    for (const infoDwg& d : module.drawings)
        blades.append({d.insertX, d.insertY, d.rotation});
    return blades;
}

// A quarter turn, pi / 2. The tests compare rotations exactly, so this must be the same double the
// layout stores.
constexpr double kQuarterTurn = 1.57079632679485;

} // namespace

// Pitch and width 106.9, allowance 50, damper depth 160: 160 mm holds one blade 26.55 mm in,
// 300 mm two from 43.1 mm, 400 mm three from 39.65 mm, and alternate blades are turned.
TEST(COfferDamperBlades, BladesAlongXAreCentred)
{
    const COffer offer;
    // The starts are measured from the insertion point, here x 100. The count is (length - 50) /
    // 106.9 rounded down and the first start (length - count * 106.9) / 2: for 370 that is 2.99,
    // so 2 blades, and (370 - 213.8) / 2 = 78.1.
    struct Case { int length; QList<double> starts; };
    const Case cases[] = {
        {160, {26.55}},
        {300, {43.1, 43.1 + 106.9}},
        {370, {78.1, 78.1 + 106.9}},  // (370 - 50) / 106.9 is just below 3
        {400, {39.65, 39.65 + 106.9, 39.65 + 2 * 106.9}},
        {156, {}},  // (156 - 50) / 106.9 is below 1
        {50, {}},
        {0, {}},
    };
    for (const Case& c : cases) {
        infoPannelliSezione module;
        offer.AddBladesAlongX(100.0, 200.0, 1, c.length, module, 3, 7, QStringLiteral("SERRANDE"));
        const QList<Blade> blades = Blades(module);
        // Has to stop the test on a mismatch, since the loop below indexes starts by the number of
        // blades.
        ASSERT_EQ(blades.size(), c.starts.size()) << c.length;
        for (qsizetype i = 0; i < blades.size(); ++i) {
            EXPECT_NEAR(blades[i].x, 100.0 + c.starts[i], 1e-9) << c.length;
            // Across the row the blade is centred in the depth: 200 + 26.55 = 226.55 for each
            // blade.
            EXPECT_NEAR(blades[i].y, 200.0 + (160 - 106.9) / 2, 1e-9) << c.length;
            EXPECT_EQ(blades[i].rotation, i % 2 == 0 ? 0.0 : kQuarterTurn) << c.length;
        }
    }
}

TEST(COfferDamperBlades, BladeRecords)
{
    const COffer offer;
    infoPannelliSezione module;
    offer.AddBladesAlongY(100.0, 200.0, 3, 300, module, 4, 9, QStringLiteral("0"));
    ASSERT_EQ(module.drawings.size(), 2);
    const infoDwg& first = module.drawings[0];
    EXPECT_EQ(first.blockName, QStringLiteral("Aletta"));
    EXPECT_EQ(first.view, 3);
    // Along y the blades are inserted from the far side of the depth: 100 + 160 - 26.55 = 233.45.
    // The steps run in y, to 243.1 and then 350.
    EXPECT_NEAR(first.insertX, 100.0 + 160 - (160 - 106.9) / 2, 1e-9);
    EXPECT_NEAR(first.insertY, 200.0 + 43.1, 1e-9);
    EXPECT_NEAR(module.drawings[1].insertY, 200.0 + 43.1 + 106.9, 1e-9);
    EXPECT_EQ(module.drawings[1].rotation, kQuarterTurn);
    EXPECT_EQ(first.placement, 0);
    // One argument, 4, fills both the draw code and the section position.
    EXPECT_EQ(first.drawCode, 4);
    EXPECT_EQ(first.sectionPos, 4);
    EXPECT_EQ(first.groupId, 9);
    EXPECT_EQ(first.layer, QStringLiteral("0"));
    EXPECT_EQ(first.reserved1, 0.0);
    EXPECT_EQ(first.index1, -1);  // the rest keeps its defaults
    EXPECT_EQ(first.limitB, -1.0);

    // Appends to the same module, which may move the records in memory, so the reference first is
    // not used from here on. The row along x is told apart by placement 1 against 0 above.
    offer.AddBladesAlongX(0.0, 0.0, 1, 300, module, 4, 9, QStringLiteral("0"));
    EXPECT_EQ(module.drawings.last().placement, 1);
    CadSvgPicture::WriteModuleView(module, 3, TestArtefactPath(QStringLiteral("damper-blades-along-y.svg")));
    EXPECT_TRUE(CadSvgPicture::WriteModuleView(module, 1, TestArtefactPath(QStringLiteral("damper-blades-along-x.svg"))));
}
