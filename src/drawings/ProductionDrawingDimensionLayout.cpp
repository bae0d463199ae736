// Where a view's dimensions stand once its modules are drawn: a section's chain across the plan
// goes beside the plan, and a text that does not fit between its extension lines, or that would
// stand over another text or across another dimension's line, goes beside its dimension as a
// draughtsman puts it: past one of its ends on the line run on under it, lifted above it with a
// leader, on the line's other side, or further along the line, wherever it is clear.
#include "drawings/ProductionDrawing.h"

#include "platform/cad/CadDimensionPicture.h"
#include "platform/cad/CadDrawing.h"
#include "platform/cad/CadGraphic.h"
#include "platform/cad/CadLayer.h"

#include <QLineF>
#include <QList>
#include <QPointF>
#include <QRectF>

#include <algorithm>
#include <utility>
#include <cmath>
#include <numbers>
#include <optional>

namespace {

// the text's vertex and its copy (the fifth and the sixth)
constexpr int kTextVertex = 4;
constexpr int kTextCopyVertex = 5;
// how far past the ends the texts are tried, in half text widths
constexpr int kFurtherSteps = 8;
// a line along a text stays this far off it, of the text's height
constexpr double kOffALine = 0.4;

struct PlacedDimension
{
    CadGraphic* graphic = nullptr;
    CadDimensionPicture picture;
    QRectF box;
    bool movable = false;   // a horizontal or vertical dimension's text; a leader's and a linear
                            // dimension's stay where they are
    bool settled = false;
};

double ArrowSize(const CadGraphic& graphic)
{
    const std::optional<CadValue> size = graphic.Property(QStringLiteral("$DIMASZ"));
    return size ? cadvalue::toDouble(*size) : 0.0;
}

double Dot(const QPointF& a, const QPointF& b)
{
    return a.x() * b.x() + a.y() * b.y();
}

// the box the label takes with its text point moved there
QRectF BoxAt(const CadDimensionPicture& picture, const QPointF& textPoint, const QPointF& textPointNow)
{
    CadDimensionPicture::Label label = picture.label;
    label.anchor += textPoint - textPointNow;
    return label.Box();
}

// One chain of a section's vertical dimensions: those at one x, with their line on one side.
struct SectionChain
{
    double x = 0;
    bool lineOnTheRight = false;
    QList<CadGraphic*> graphics;
    QList<std::pair<double, double>> spans;   // from low to high y, sorted
    double low = 0;
    double high = 0;
};

// a section's chain stands this far out of what the plan shows beside it
constexpr double kChainOffThePlan = 100.0;
constexpr int kPlanView = 4;
constexpr int kPlanFromBelow = 5;
// the section a graphic was drawn for
const QString kSectionIdProperty = QStringLiteral("IDSECTION");

} // namespace

void ProductionDrawing::SetSectionChainsBesideThePlan(int first)
{
    if (m_nCurrentViewType != kPlanView && m_nCurrentViewType != kPlanFromBelow)
        return;
    CadGraphicList& graphics = Drawing().Graphics();
    QList<SectionChain> chains;
    for (int i = first; i < graphics.Count(); ++i) {
        CadGraphic* graphic = graphics.Item(i);
        CadDimensionPicture picture;
        if (graphic->Kind() != CadGraphicKind::VerticalDimension || !graphic->Property(kSectionIdProperty)
            || !CadDimensionPicture::Of(*graphic, &picture))
            continue;
        const double x = picture.firstPoint.x();
        const bool right = picture.lineAtSecond.x() > picture.secondPoint.x();
        const double low = std::min(picture.firstPoint.y(), picture.secondPoint.y());
        const double high = std::max(picture.firstPoint.y(), picture.secondPoint.y());
        auto chain = std::find_if(chains.begin(), chains.end(), [&](const SectionChain& c) {
            return std::abs(c.x - x) < 1 && c.lineOnTheRight == right;
        });
        if (chain == chains.end()) {
            chains.append({x, right, {}, {}, low, high});
            chain = chains.end() - 1;
        }
        chain->graphics.append(graphic);
        chain->spans.append({std::round(low), std::round(high)});
        chain->low = std::min(chain->low, low);
        chain->high = std::max(chain->high, high);
    }
    // what stands across the chain's height, the chains already moved with it
    const auto across = [&](double low, double high, const QList<CadGraphic*>& without, const QString& layer) {
        CadExtents box;
        for (int i = first; i < graphics.Count(); ++i) {
            const CadGraphic* graphic = graphics.Item(i);
            if (without.contains(graphic) || (!layer.isEmpty() && (!graphic->Layer() || graphic->Layer()->Name() != layer)))
                continue;
            const CadExtents e = CadDimensionPicture::ShownExtents(*graphic);
            if (!e.IsEmpty() && e.Max().y > low && e.Min().y < high)
                box.Add(e);
        }
        return box;
    };
    const QString frames = m_pProfileLayer ? m_pProfileLayer->Name() : QString();
    QList<SectionChain> moved;
    QList<CadGraphic*> repeated;
    for (SectionChain& chain : chains) {
        std::sort(chain.spans.begin(), chain.spans.end());
        const CadExtents body = frames.isEmpty() ? CadExtents() : across(chain.low, chain.high, {}, frames);
        if (body.IsEmpty() || chain.x <= body.Min().x || chain.x >= body.Max().x)
            continue;
        // a second damper of the same width at the same place across the unit says it again
        const bool again = std::any_of(moved.cbegin(), moved.cend(), [&](const SectionChain& m) {
            return m.lineOnTheRight == chain.lineOnTheRight && m.spans == chain.spans;
        });
        if (again) {
            repeated.append(chain.graphics);
            continue;
        }
        const CadExtents beside = across(chain.low, chain.high, chain.graphics, QString());
        const double to = chain.lineOnTheRight ? beside.Max().x + kChainOffThePlan : beside.Min().x - kChainOffThePlan;
        for (CadGraphic* graphic : std::as_const(chain.graphics))
            graphic->Move(to - chain.x, 0, 0);
        chain.x = to;
        moved.append(chain);
    }
    for (CadGraphic* graphic : std::as_const(repeated))
        graphic->Delete();
}

void ProductionDrawing::PlaceDimensionTexts(int first)
{
    CadGraphicList& graphics = Drawing().Graphics();
    QList<PlacedDimension> dimensions;
    for (int i = first; i < graphics.Count(); ++i) {
        CadGraphic* graphic = graphics.Item(i);
        PlacedDimension placed;
        // a hidden layer's dimensions take the rows of those shown (the panel chains hidden give
        // theirs back); showing the layer draws the view again
        if ((graphic->Layer() && !graphic->Layer()->IsVisible()) || !CadDimensionPicture::Of(*graphic, &placed.picture)
            || placed.picture.label.text.trimmed().isEmpty())
            continue;
        placed.graphic = graphic;
        placed.box = placed.picture.framedText ? placed.picture.TextFrame(placed.picture.label.EstimatedWidth()).boundingRect()
                                               : placed.picture.label.Box();
        placed.movable = (graphic->Kind() == CadGraphicKind::HorizontalDimension
                          || graphic->Kind() == CadGraphicKind::VerticalDimension)
                         && graphic->VertexCount() > kTextCopyVertex && !placed.picture.lines.isEmpty();
        dimensions.append(placed);
    }
    // a text keeps off another by a fraction of its height, and off a line along it (the next
    // row's, or a neighbour's in its chain, whose length it would seem to give) by more
    const auto margin = [](const PlacedDimension& d) { return 0.1 * d.picture.label.height; };
    const auto clear = [&](qsizetype self, const QRectF& box, const QList<QLineF>& ownLines) {
        const CadDimensionPicture::Label& label = dimensions[self].picture.label;
        const double m = margin(dimensions[self]);
        const QRectF kept = box.adjusted(-m, -m, m, m);
        const double off = kOffALine * label.height;
        const bool across = std::abs(std::remainder(label.angleDeg, 180.0)) > 45;
        const QRectF inside = box.adjusted(across ? -off : 0.5, across ? 0.5 : -off, across ? off : -0.5,
                                           across ? -0.5 : off);
        for (qsizetype j = 0; j < dimensions.size(); ++j) {
            if (j == self)
                continue;
            const PlacedDimension& other = dimensions[j];
            if (other.settled && other.box.intersects(kept))
                return false;
            for (const QLineF& line : other.picture.lines) {
                if (CadDimensionPicture::CrossesInside(line, inside))
                    return false;
            }
            // the line run on to this text passes under no other text
            if (other.settled) {
                const double otherOff = kOffALine * other.picture.label.height;
                const QRectF otherInside = other.box.adjusted(-otherOff, -otherOff, otherOff, otherOff);
                for (const QLineF& line : ownLines) {
                    if (CadDimensionPicture::CrossesInside(line, otherInside))
                        return false;
                }
            }
        }
        return true;
    };
    const auto fits = [](const PlacedDimension& d) {
        return d.picture.label.EstimatedWidth() + 2 * ArrowSize(*d.graphic) <= d.picture.measured;
    };

    // the texts that fit and stand clear stay where they are
    for (qsizetype i = 0; i < dimensions.size(); ++i) {
        PlacedDimension& d = dimensions[i];
        d.settled = !d.movable || (fits(d) && clear(i, d.box, {}));
    }
    // texts standing over each other: the first stays, the others move
    for (qsizetype i = 0; i < dimensions.size(); ++i) {
        PlacedDimension& d = dimensions[i];
        if (d.settled)
            continue;
        const CadDimensionPicture& picture = d.picture;
        const QPointF now(d.graphic->Vertex(kTextVertex).x, d.graphic->Vertex(kTextVertex).y);
        // the dimension line from the first extension line to the second
        const QLineF line = picture.lines.last();
        const double length = line.length();
        if (length <= 0)
            continue;
        const QPointF along = (line.p2() - line.p1()) / length;
        const double rad = picture.label.angleDeg * std::numbers::pi / 180;
        const QPointF up(-std::sin(rad), std::cos(rad));
        const double gap = Dot(picture.label.anchor - now, up);
        const double half = picture.label.EstimatedWidth() / 2;
        const double clearance = 2 * margin(d) + ArrowSize(*d.graphic);

        struct Candidate
        {
            double at;      // along the line from its first end
            double lift;    // off the line on the text's side; below 0 on the other side
        };
        // the ends where no other dimension of the chain goes on first
        const auto chainGoesOn = [&](const QPointF& end) {
            for (qsizetype j = 0; j < dimensions.size(); ++j) {
                const CadDimensionPicture& other = dimensions[j].picture;
                if (j == i || !dimensions[j].movable)
                    continue;
                const QLineF otherLine = other.lines.last();
                if (QLineF(otherLine.p1(), end).length() < 1 || QLineF(otherLine.p2(), end).length() < 1)
                    return true;
            }
            return false;
        };
        const Candidate after{length + clearance + half, 0};
        const Candidate before{-clearance - half, 0};
        const bool afterFirst = !chainGoesOn(line.p2()) || chainGoesOn(line.p1());
        const double row = 2 * gap + picture.label.height;
        QList<Candidate> candidates;
        if (fits(d))
            candidates.append({length / 2, 0});
        candidates.append(afterFirst ? after : before);
        candidates.append(afterFirst ? before : after);
        candidates.append({length / 2, row});
        candidates.append({length / 2, -row});
        for (int k = 1; k <= kFurtherSteps; ++k) {
            candidates.append({after.at + k * half, 0});
            candidates.append({before.at - k * half, 0});
        }
        // where nothing else is clear, over its own extension lines when the texts beside leave
        // it room
        if (!fits(d))
            candidates.append({length / 2, 0});
        for (const Candidate& c : candidates) {
            const QPointF onLine = line.p1() + along * c.at;
            const QPointF point = onLine + up * c.lift;
            const QRectF box = BoxAt(picture, point, now);
            QList<QLineF> runOut;
            if (c.lift > 0)
                runOut.append(QLineF(onLine, point));
            else if (c.at < 0)
                runOut.append(QLineF(line.p1(), line.p1() + along * (c.at - half)));
            else if (c.at > length)
                runOut.append(QLineF(line.p2(), line.p1() + along * (c.at + half)));
            if (!clear(i, box, runOut))
                continue;
            CadVertex text = d.graphic->Vertex(kTextVertex);
            text.x = point.x();
            text.y = point.y();
            d.graphic->SetVertex(kTextVertex, text);
            CadVertex copy = d.graphic->Vertex(kTextCopyVertex);
            copy.x = point.x();
            copy.y = point.y();
            d.graphic->SetVertex(kTextCopyVertex, copy);
            CadDimensionPicture::Of(*d.graphic, &d.picture);
            d.box = d.picture.label.Box();
            break;
        }
        d.settled = true;
    }
}
