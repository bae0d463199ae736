#include "platform/cad/CadInk.h"

#include "platform/cad/CadDrawing.h"
#include "platform/cad/CadGraphic.h"
#include "platform/cad/CadLayer.h"
#include "platform/cad/CadRenderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// The box "NAME" of 100 x 50 with a circle of radius 10 at its middle and the text "ABC" 10 high
// at (10, 20) on its base line; a reference to it, placed at at, scaled by sx and sy.
class CadInkOfANamedBlock : public testing::Test
{
protected:
    void SetUp() override
    {
        CadGraphic* content = drawing.Graphics().Add();
        CadGraphic* box = content->Children().Add(CadGraphicKind::Box);
        for (const QPointF p : {QPointF(0, 0), QPointF(100, 0), QPointF(100, 50), QPointF(0, 50)})
            box->AppendVertex({p.x(), p.y(), 0, {}});
        CadGraphic* circle = content->Children().Add(CadGraphicKind::Circle);
        circle->AppendVertex({50, 25, 0, {}});
        circle->AppendVertex({60, 25, 0, {}});
        text = content->Children().Add(CadGraphicKind::Text);
        text->AppendVertex({10, 20, 0, {}});
        text->SetProperty(QStringLiteral("Info"), QStringLiteral("ABC"));
        text->SetProperty(QStringLiteral("TextSize"), 10.0);
        label = *CadDimensionPicture::TextLabel(*text);
        drawing.AddBlock(QStringLiteral("NAME"), content, {0, 0, 0});
        content->Delete();
    }

    CadGraphic* Reference(const CadPoint& at, double sx, double sy)
    {
        return drawing.Graphics().AddBlockReference(QStringLiteral("NAME"), at, sx, sy, 1, 0);
    }

    CadDrawing drawing;
    CadGraphic* text = nullptr;
    CadDimensionPicture::Label label;
};

// A reference's strokes are its block's, placed: the box's four sides and the circle's chords,
// each chord's ends on the circle; the text has none.
TEST_F(CadInkOfANamedBlock, AReferenceStrokesItsBlocksLinesAndCirclesPlaced)
{
    const QList<QLineF> strokes = cadink::Strokes(drawing, *Reference({1000, 500, 0}, 2, 2));
    ASSERT_GT(strokes.size(), 4 + 16);
    const QList<QLineF> sides{QLineF(1000, 500, 1200, 500), QLineF(1200, 500, 1200, 600), QLineF(1200, 600, 1000, 600),
                              QLineF(1000, 600, 1000, 500)};
    EXPECT_EQ(strokes.mid(0, 4), sides);
    for (qsizetype i = 4; i < strokes.size(); ++i) {
        EXPECT_NEAR(QLineF(QPointF(1100, 550), strokes[i].p1()).length(), 20, 1e-9);
        EXPECT_NEAR(QLineF(QPointF(1100, 550), strokes[i].p2()).length(), 20, 1e-9);
    }
}

// A text's box runs from its descent below the base line up to its capitals, as long as the
// painted font or 0.8 of its height a letter; in a block placed mirrored it reads forwards, ending
// where its mirror image starts.
TEST_F(CadInkOfANamedBlock, ATextsBoxIsWhereItsLettersStandReadingForwards)
{
    const double length = std::max(CadRenderer::TextLength(QStringLiteral("ABC"), QString(), 10), 24.0);
    const QRectF upright = cadink::TextBox(label).boundingRect();
    EXPECT_NEAR(upright.left(), 10, 1e-9);
    EXPECT_NEAR(upright.width(), length, 1e-9);
    EXPECT_NEAR(upright.top(), 20 - 2.5, 1e-9) << "its descent";
    EXPECT_NEAR(upright.bottom(), 30, 1e-9) << "its capitals";

    const QRectF twice = cadink::TextBox(label, Reference({1000, 500, 0}, 2, 2)->Placement()).boundingRect();
    EXPECT_NEAR(twice.left(), 1020, 1e-9);
    EXPECT_NEAR(twice.width(), 2 * length, 1e-9);
    EXPECT_NEAR(twice.bottom(), 560, 1e-9);

    // the mirror image's anchor is at 1000 - 10: the text ends there
    const QRectF mirrored = cadink::TextBox(label, Reference({1000, 500, 0}, -1, 1)->Placement()).boundingRect();
    EXPECT_NEAR(mirrored.right(), 990, 1e-9);
    EXPECT_NEAR(mirrored.width(), length, 1e-9);
    EXPECT_NEAR(mirrored.bottom(), 530, 1e-9);
}

} // namespace
