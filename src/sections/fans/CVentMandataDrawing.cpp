// The fan section's symbol in the unit drawing: the base symbol with the fan's discharge before or
// beside it and the flexible joint on the discharge.
#include "sections/fans/CVentMandata.h"

#include "app/AppGlobals.h"
#include "app/CEMF.h"
#include "offer/UnitRow.h"
#include "sections/base/SectionUnit.h"

#include <QPainter>

#include <utility>

namespace {

using Fan = CVentMandata;

// Where the small discharge picture stands in the row's height, and how high it is: the outlet
// of a horizontal discharge sits higher than the second family's.
constexpr double kHorizontalOutletTop = 0.13;
constexpr double kHorizontalOutletHeight = 0.539;
constexpr double kOutletTop = 0.255;
constexpr double kOutletHeight = 0.51;

// The vertical discharge on the symbol's top, in parts of the symbol's width.
constexpr double kVerticalOutletStart = 0.505;
constexpr double kVerticalOutletWidth = 0.48;
constexpr double kMirroredOutletWidth = 0.46;
constexpr double kReversedShift = 0.5;
constexpr double kOutletAfterSymbol = 0.105;
// How far a top-mounted section's pictures stand above its row.
constexpr int kTopMountedRaise = 100;

// The joint of a horizontal discharge: in parts of the discharge's height, and the gap a
// top-mounted joint keeps before the symbol.
constexpr double kHorizontalJointTop = 0.15;
constexpr double kHorizontalJointHeight = 0.55;
constexpr int kTopMountedJointGap = 7;
// The joint of a vertical discharge, in parts of the section's width: on the discharge, or on
// the fan's own outlet.
constexpr double kJointOnDischargeWidth = 0.45;
constexpr double kJointOnFanStart = 0.49;
constexpr double kJointOnFanWidth = 0.41;
// How far the joint on the fan's outlet sinks into a stacked split section's raise, and rises
// after the split, in parts of its own height.
constexpr double kJointSink = 0.8;
constexpr double kJointRise = 0.75;

// Edges in drawing units, truncated as they are stored. A left edge right of the right edge, or
// a top below the bottom, draws the picture mirrored.
struct Edges
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// A picture of the drawings folder in its own proportions; a picture that does not load draws
// nothing and measures 0.
class Picture
{
public:
    explicit Picture(const char* name)
    {
        m_picture.Load(g_DrawingsPath + QString::fromLatin1(name) + QStringLiteral(".emf"));
        // measured on the screen whether drawn or not, so that measuring answers the same widths
        if (m_picture.IsLoaded()) {
            m_width = m_picture.GetWidth();
            m_height = m_picture.GetHeight();
        }
    }
    // the width of the picture at a height
    int WidthAt(int height) const
    {
        return m_height > 0 ? int(double(m_width) * height / m_height) : 0;
    }
    // the height of the picture at a width
    int HeightAt(int width) const
    {
        return m_width > 0 ? int(double(m_height) * width / m_width) : 0;
    }
    double ExactHeightAt(int width) const
    {
        return m_width > 0 ? double(m_height) * width / m_width : 0.0;
    }
    void Draw(QPainter* painter, const Edges& at) const
    {
        if (painter && m_picture.IsLoaded())
            m_picture.Draw(*painter, QRect(at.left, at.top, at.right - at.left, at.bottom - at.top));
    }

private:
    CEMF m_picture;
    int m_width = 0;
    int m_height = 0;
};

// The fan's pictures around its symbol, and the width they add to it. Positions compare with the
// unit's split index and section count as they stand: the position counts from 1, the split
// index from 0.
class FanSymbolPainter
{
public:
    FanSymbolPainter(CVentMandata& fan, const SectionUnit& offer, QPainter* painter)
        : m_fan(fan), m_painter(painter), m_position(fan.GetPosition()), m_split(offer.Unit().m_nSplitIndex),
          m_count(offer.GetSectionCount()), m_vertical(offer.Unit().m_bVertical), m_onTop(fan.m_place.onTop),
          m_turned(fan.m_bReversed != fan.m_bReturnFan),
          m_discharge(fan.GetAccessoryValue(Fan::kDischargeKind)),
          m_outletPicture(fan.GetAccessoryValue(Fan::kOutletKind) != Fan::kOutletOnFan)
    {
        const CBaseSect* atSplit = m_split >= 0 ? offer.GetSection(m_split) : nullptr;
        m_splitRaise = atSplit ? atSplit->m_symbol.drawingOffset : 0.0;
    }

    // The discharge turned back before the symbol of a vertical unit's upper deck; the left edge
    // that the symbol then starts from.
    int DrawTurnedDischarge(int left, int top, int bottom) const
    {
        if (!m_vertical || m_position > m_split || !m_outletPicture)
            return left;
        const char* name = m_discharge == Fan::kHorizontalDischarge ? "salorizzontalerotarot"
                           : m_discharge == kNotSet             ? "salorizzontalerota2rot"
                                                                : nullptr;
        if (!name)
            return left;
        const Picture picture(name);
        const Edges at{left, top, left + picture.WidthAt(bottom - top), bottom};
        picture.Draw(m_painter, at);
        return at.right;
    }

    // The discharge beside the symbol of width e drawn in r; r becomes the discharge's edges.
    void DrawDischarge(Edges& r, int e)
    {
        m_result = e;
        if (!m_outletPicture || (m_vertical && m_position <= m_split))
            return;
        if (m_discharge == Fan::kHorizontalDischarge || m_discharge == kNotSet)
            DrawHorizontalDischarge(r, e);
        else if (m_discharge == Fan::kVerticalDischarge)
            DrawVerticalDischarge(r, e);
    }

    void DrawJoint(Edges& r)
    {
        if (m_fan.GetAccessoryValue(Fan::kJointKind) != Fan::kJoint)
            return;
        if (m_discharge == Fan::kHorizontalDischarge && (m_fan.IsAtRowStart() || m_fan.IsAtSplitPosition()))
            DrawHorizontalJoint(r);
        else if (m_discharge == Fan::kVerticalDischarge)
            DrawVerticalJoint(r);
    }

    int Result() const { return m_result; }

private:
    static constexpr int kNotSet = -1;

    void DrawHorizontalDischarge(Edges& r, int e)
    {
        const bool horizontal = m_discharge == Fan::kHorizontalDischarge;
        // the small picture stands out of the unit's end; the full one closes the section
        const bool small = horizontal ? m_position == m_count - 1 : m_position == m_count;
        const Picture picture(small ? "salorizzontalerota1" : horizontal ? "salorizzontalerota" : "salorizzontalerota2");
        const int h = r.bottom - r.top;
        Edges at{r.left + e, r.top, 0, r.bottom};
        if (small) {
            at.top = int(r.top + (horizontal ? kHorizontalOutletTop : kOutletTop) * h);
            at.bottom = int(at.top + (horizontal ? kHorizontalOutletHeight : kOutletHeight) * h);
        }
        at.right = at.left + picture.WidthAt(at.bottom - at.top);
        if (!small)
            m_fan.m_symbol.rect.setRight(at.right);
        if (m_position < m_count)
            m_result = e + (at.right - at.left);
        r = {r.left, at.top, at.right, at.bottom};
        picture.Draw(m_painter, at);
    }

    void DrawVerticalDischarge(Edges& r, int e)
    {
        const Picture picture("salverticale");
        Edges at;
        at.left = int(r.left + kVerticalOutletStart * e);
        at.right = int(at.left + kVerticalOutletWidth * e);
        at.bottom = r.top;
        at.top = at.bottom - picture.HeightAt(at.right - at.left);
        if (m_position < m_split && m_onTop) {
            // mirrored, from the section's left edge
            at.left = int(at.left - kVerticalOutletStart * e);
            at.right = int(at.left - kMirroredOutletWidth * e);
            at.top = at.bottom + picture.HeightAt(at.right - at.left);
        }
        if (m_onTop) {
            at.top -= kTopMountedRaise;
            at.bottom -= kTopMountedRaise;
        }
        if (m_turned) {
            at.left = int(at.left - kReversedShift * m_result);
            at.right = int(at.right - kReversedShift * m_result);
        }
        if (m_split <= 0 && m_onTop) {
            const int from = m_fan.m_bReversed ? at.right - m_result : at.right;
            at.left = int(from + kOutletAfterSymbol * m_result);
            at.right = int(at.left + kVerticalOutletWidth * e);
        }
        r = at;
        picture.Draw(m_painter, at);
    }

    void DrawHorizontalJoint(Edges& r)
    {
        const Picture picture("giuntovFisso");
        const bool atSplit = m_fan.IsAtSplitPosition();
        const bool atRowStart = m_fan.IsAtRowStart();
        const int height = r.bottom - r.top;
        Edges at = r;
        if (m_outletPicture)
            at.left = r.right;
        else if (atSplit)
            at.left += m_result;
        else if (m_onTop)
            at.left += -kTopMountedJointGap - m_result;
        else
            at.left -= 1;
        at.top = int(r.top + kHorizontalJointTop * height);
        at.bottom = int(at.top + kHorizontalJointHeight * height);
        if (!m_outletPicture && m_onTop) {
            at.top -= kTopMountedRaise;
            at.bottom -= kTopMountedRaise;
        }
        const int width = picture.WidthAt(at.bottom - at.top);
        at.right = atSplit ? at.left + width : at.left - width;
        if (atRowStart)
            std::swap(at.left, at.right);
        if (atSplit)
            m_fan.m_symbol.rect.setRight(at.right);
        else
            m_fan.m_symbol.rect.setLeft(at.left);
        picture.Draw(m_painter, at);
        if (atRowStart && m_onTop)
            m_result += kTopMountedJointGap + width;
    }

    void DrawVerticalJoint(Edges& r)
    {
        const Picture picture("giuntoh");
        const Edges before = r;
        const bool upperBeforeSplit = m_position < m_split && m_onTop;
        Edges& at = r;
        if (m_outletPicture) {
            at.right = int(at.left + kJointOnDischargeWidth * m_result);
            if (upperBeforeSplit)
                at = before;
        } else {
            at.left = int(at.left + kJointOnFanStart * m_result);
            at.right = int(at.left + kJointOnFanWidth * m_result);
        }
        at.bottom = at.top;
        const int height = picture.HeightAt(at.right - at.left);
        // before the split on the upper level the joint hangs from the discharge
        at.top = upperBeforeSplit ? at.bottom + height : at.bottom - height;
        if (!m_outletPicture) {
            if (upperBeforeSplit) {
                at.left = int(at.left - kVerticalOutletStart * m_result);
                at.right = int(at.left - kMirroredOutletWidth * m_result);
            }
            if (m_onTop) {
                const double shift = m_splitRaise - kJointSink * picture.ExactHeightAt(at.right - at.left);
                at.top = int(at.top - shift);
                at.bottom = int(at.bottom - shift);
            }
            if (m_turned) {
                at.left = int(at.left - kReversedShift * m_result);
                at.right = int(at.right - kReversedShift * m_result);
            }
            if (m_position > m_split && m_onTop) {
                const double rise = kJointRise * picture.ExactHeightAt(at.right - at.left);
                at.top = int(at.top - rise);
                at.bottom = int(at.bottom - rise);
            }
        }
        picture.Draw(m_painter, at);
    }

    CVentMandata& m_fan;
    QPainter* m_painter;
    const int m_position;
    const int m_split;
    const int m_count;
    const bool m_vertical;
    const bool m_onTop;
    // the user's inversion against the return-fan flag
    const bool m_turned;
    const int m_discharge;
    const bool m_outletPicture;
    double m_splitRaise = 0.0;
    int m_result = 0;
};

} // namespace

int CVentMandata::DrawSection(QPainter* painter, int left, int top, int right, int bottom, bool draw)
{
    m_symbol.closingDoor = true;
    FanSymbolPainter symbol(*this, Offer(), draw ? painter : nullptr);
    left = symbol.DrawTurnedDischarge(left, top, bottom);
    const int e = CBaseSectGrid::DrawSection(painter, left, top, right, bottom, draw);
    Edges r{left, top, right, bottom};
    symbol.DrawDischarge(r, e);
    symbol.DrawJoint(r);
    return symbol.Result();
}
