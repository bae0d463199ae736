// Where the names of the blocks stand once a view is drawn. A block drawing writes a block's name
// inside its outline, but in the drawing the block is scaled, mirrored, and crossed by the
// module's frame, its omega profiles, the other blocks and the dimensions. So the names leave the
// block definitions and stand as texts of the drawing, each where it is clear of every line and
// of every other text: where the block drawing put it, else elsewhere inside the block, else
// beside it, the nearest to the block's middle.
#include "drawings/ProductionDrawing.h"

#include "platform/cad/CadBlock.h"
#include "platform/cad/CadDimensionPicture.h"
#include "platform/cad/CadDrawing.h"
#include "platform/cad/CadGraphic.h"
#include "platform/cad/CadInk.h"
#include "platform/cad/CadLayer.h"

#include <QLineF>
#include <QList>
#include <QRectF>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// a name keeps this far off a line and another name, of its height
constexpr double kClearance = 0.3;
// and this far off a dimension's text, a whole height (a label's frame once stood there)
constexpr double kOffADimension = 1.0;
// the places tried lie this far apart, of the name's height
constexpr double kStep = 0.5;
// how far beside its block a name is looked for, in steps
constexpr int kStepsBeside = 40;

} // namespace

// A block's name as the drawing shows it, and the block it names.
struct ProductionDrawing::ShownName
{
    CadDimensionPicture::Label label;   // upright, at the left end of its base line
    QString layer;
    QRectF where;                       // its box where the block drawing put it
    QRectF block;
};

namespace {

QRectF Bounds(const CadExtents& extents)
{
    return QRectF(QPointF(extents.Min().x, extents.Min().y), QPointF(extents.Max().x, extents.Max().y));
}

// the places for a box of that size near the block: inside it first, then beside it, each group
// the nearest to the block's middle first
QList<QPointF> PlacesNear(const QRectF& block, const QSizeF& size, double step)
{
    struct Place
    {
        QPointF corner;
        bool inside;
        double distance;
    };
    QList<Place> places;
    const double reach = kStepsBeside * step;
    const QRectF region = block.adjusted(-reach - size.width(), -reach - size.height(), reach, reach);
    for (double y = region.top(); y <= region.bottom(); y += step) {
        for (double x = region.left(); x <= region.right(); x += step) {
            const QRectF box(QPointF(x, y), size);
            places.append({box.topLeft(), block.contains(box), QLineF(box.center(), block.center()).length()});
        }
    }
    std::stable_sort(places.begin(), places.end(), [](const Place& a, const Place& b) {
        return a.inside != b.inside ? a.inside : a.distance < b.distance;
    });
    QList<QPointF> corners;
    corners.reserve(places.size());
    for (const Place& place : places)
        corners.append(place.corner);
    return corners;
}

// Where a name whose box stands at where goes: there when it is clear of the strokes, of the
// names placed and of the dimensions' texts, else at the first clear place near its block; where it
// stands when no place is clear.
QPointF ClearCorner(const QRectF& where, const QRectF& block, double height, const QList<QLineF>& strokes,
                    const QList<QRectF>& dimensionTexts, const QList<QRectF>& placedNames)
{
    const double clearance = kClearance * height;
    const double off = kOffADimension * height;
    const double reach = kStepsBeside * kStep * height;
    const QRectF region = block.adjusted(-where.width() - reach, -where.height() - reach, where.width() + reach,
                                         where.height() + reach);
    QList<QLineF> near;
    for (const QLineF& line : strokes) {
        if (QRectF(line.p1(), line.p2()).normalized().adjusted(-1, -1, 1, 1).intersects(region))
            near.append(line);
    }
    const auto clear = [&](const QRectF& box) {
        const QRectF kept = box.adjusted(-clearance, -clearance, clearance, clearance);
        return std::none_of(near.cbegin(), near.cend(),
                            [&](const QLineF& line) { return CadDimensionPicture::CrossesInside(line, kept); })
               && std::none_of(placedNames.cbegin(), placedNames.cend(),
                               [&](const QRectF& other) { return other.intersects(kept); })
               && std::none_of(dimensionTexts.cbegin(), dimensionTexts.cend(), [&](const QRectF& text) {
                      return text.intersects(box.adjusted(-off, -off, off, off));
                  });
    };
    if (clear(where))
        return where.topLeft();
    for (const QPointF& place : PlacesNear(block, where.size(), kStep * height)) {
        if (clear(QRectF(place, where.size())))
            return place;
    }
    return where.topLeft();
}

} // namespace

QList<ProductionDrawing::BlockName> ProductionDrawing::TakeBlockNames(CadBlock& block)
{
    QList<BlockName> taken;
    CadGraphicList& graphics = block.Graphics();
    for (int i = graphics.Count() - 1; i >= 0; --i) {
        const CadGraphic& graphic = *graphics.Item(i);
        if (graphic.Kind() != CadGraphicKind::Text)
            continue;
        const std::optional<CadDimensionPicture::Label> label = CadDimensionPicture::TextLabel(graphic);
        if (label && !label->text.trimmed().isEmpty())
            taken.prepend({label->text.trimmed(), label->anchor, label->height, label->font,
                           graphic.Layer() ? graphic.Layer()->Name() : QString()});
        graphics.TakeOut(i);
    }
    // a definition imported once serves every view drawn into the drawing
    if (!taken.isEmpty())
        m_blockNames.insert(block.Name(), taken);
    return m_blockNames.value(block.Name());
}

void ProductionDrawing::CollectBlockNames(const CadGraphic& graphic, const CadMatrix& placed, QList<ShownName>& names)
{
    if (graphic.Kind() == CadGraphicKind::BlockReference) {
        if (CadBlock* block = Drawing().Block(graphic.BlockName())) {
            const CadMatrix inside = placed * graphic.Placement();
            CadExtents extents;
            graphic.AddExtents(extents, placed);
            for (const BlockName& name : TakeBlockNames(*block)) {
                CadDimensionPicture::Label label;
                label.text = name.text;
                label.anchor = name.anchor;
                label.height = name.height;
                label.font = name.font;
                const QPointF shownAt = cadink::TextBox(label, inside).boundingRect().topLeft();
                // upright and as high as the block drawing's text shows
                label.height = std::hypot(inside.At(0, 1), inside.At(1, 1)) * name.height;
                label.anchor = QPointF();
                const QRectF box = cadink::TextBox(label).boundingRect();
                label.anchor = shownAt - box.topLeft();
                names.append({label, name.layer, QRectF(shownAt, box.size()), Bounds(extents)});
            }
            for (int i = 0; i < block->Graphics().Count(); ++i)
                CollectBlockNames(*block->Graphics().Item(i), inside, names);
        }
    }
    for (int i = 0; i < graphic.Children().Count(); ++i)
        CollectBlockNames(*graphic.Children().Item(i), placed, names);
}

void ProductionDrawing::PlaceBlockNames(int first)
{
    CadDrawing& cad = Drawing();
    CadGraphicList& graphics = cad.Graphics();
    const int end = graphics.Count();
    QList<ShownName> names;
    for (int i = first; i < end; ++i)
        CollectBlockNames(*graphics.Item(i), CadMatrix(), names);
    if (names.isEmpty())
        return;
    QList<QLineF> strokes;
    QList<QRectF> dimensionTexts;
    for (int i = first; i < end; ++i) {
        const CadGraphic& graphic = *graphics.Item(i);
        strokes.append(cadink::Strokes(cad, graphic));
        const CadDimensionPicture* picture = graphic.DimensionPicture();
        if (picture && !picture->label.text.trimmed().isEmpty())
            dimensionTexts.append(cadink::TextBox(picture->label).boundingRect());
    }
    QList<QRectF> placedNames;
    for (ShownName& name : names) {
        const QPointF corner = ClearCorner(name.where, name.block, name.label.height, strokes, dimensionTexts, placedNames);
        name.label.anchor += corner - name.where.topLeft();
        placedNames.append(QRectF(corner, name.where.size()));
        CadGraphic* text = graphics.Add(CadGraphicKind::Text);
        text->SetLayer(name.layer);
        text->AppendVertex({name.label.anchor.x(), name.label.anchor.y(), 0});
        text->SetProperty(QStringLiteral("Info"), name.label.text);
        text->SetProperty(QStringLiteral("TextSize"), name.label.height);
        if (!name.label.font.isEmpty())
            text->SetProperty(QStringLiteral("TextFont"), name.label.font);
    }
}
