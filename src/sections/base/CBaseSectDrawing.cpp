// The section's side of the unit drawing: its symbol file, its place in the row, the inspection
// door symbols, the damper symbols of the mixing chambers and the side accessories of the
// production drawing.
#include "sections/base/CBaseSect.h"
#include "sections/base/CBaseSectGrid.h"

#include "app/AppGlobals.h"
#include "app/infoCfgSezione.h"
#include "offer/UnitDrawingState.h"
#include "offer/UnitRow.h"
#include "production/infoPannelliSezione.h"
#include "sections/base/SectionTypeCodes.h"
#include "sections/base/SectionUnit.h"

#include <QPainter>

#include <map>
#include <memory>

namespace {

// the fan's inlet diaphragm (820: none) and its "component only" choice (828)
constexpr int kInletDiaphragmKind = 296;
constexpr int kNoInletDiaphragm = 820;
constexpr int kComponentOnlyKind = 298;
constexpr int kComponentOnly = 828;
// the chambers' grille and joint, and the joint choice of a chamber's first part
constexpr int kGrilleKind = 22;
constexpr int kGrille = 53;
constexpr int kJointKind = 23;
constexpr int kJoint = 55;
constexpr int kFirstPartJointKind = 39;
constexpr int kFirstPartWithoutJoint = 89;

const QString kSymbolExtension = QStringLiteral(".emf");

// what the unit stands on: its arrangement, or its base type
constexpr int kStandsWithoutFeet = 1;
constexpr int kStandsOnFeet = 2;
constexpr int kStandsOnFrame = 3;

// A section by 0-based index; null for a negative index, which GetSection reads as "from the end".
const CBaseSect* SectionAtIndex(const SectionUnit& offer, int index)
{
    // The check comes before the call, so callers can pass the split index as it is when the unit
    // has no split and the index is negative.
    return index < 0 ? nullptr : offer.GetSection(index);
}

bool IsType(const CBaseSect* section, int typeCode)
{
    return section && section->GetTypeCode() == typeCode;
}

// A fixed symbol of the drawings folder (doors, dampers, grilles, joints), kept once read.
const CEMF& FixedSymbol(const QString& name)
{
    // Keyed by full path, so another drawings folder gets its own entries. Load runs on every call
    // and its result is not passed on: an entry exists even for a file that cannot be read, and
    // callers have to ask IsLoaded. Nothing is erased, so a returned reference stays valid.
    static std::map<QString, std::unique_ptr<CEMF>> pictures;
    const QString path = g_DrawingsPath + name + kSymbolExtension;
    std::unique_ptr<CEMF>& picture = pictures[path];
    if (!picture)
        picture = std::make_unique<CEMF>();
    picture->Load(path);
    return *picture;
}

// Width of a picture drawn at a height, in its own proportions; 0 without picture.
double WidthAtHeight(const CEMF& picture, double height)
{
    // The ratio is height over width: at height 100 a picture with ratio 2 is 50 wide.
    return picture.IsLoaded() ? height / picture.GetAspectRatio() : 0.0;
}

// A rectangle from its edges; a left edge right of the right edge draws the picture mirrored.
QRect EdgesToRect(double left, double top, double right, double bottom)
{
    // Edges 150 and 99 give a width of -51. The sign carries the mirroring, so the edges must not
    // be sorted here.
    return QRect(qRound(left), qRound(top), qRound(right - left), qRound(bottom - top));
}

// Without a painter nothing is drawn, which lets the placement code run just to measure.
void DrawFixedSymbol(QPainter* painter, const CEMF& picture, double left, double top, double right,
                     double bottom)
{
    if (painter && picture.IsLoaded())
        picture.Draw(*painter, EdgesToRect(left, top, right, bottom));
}

} // namespace

// Has two modes. With initialise it takes the base name from the type's configuration, empties the
// suffixes and loads no picture. Without it, it composes the file name from the base name and the
// chosen accessories, loads the picture and picks the variant to draw. That second mode needs a
// base name already set and a unit behind Offer().
void CBaseSect::UpdateSymbolName(bool initialise)
{
    if (initialise) {
        if (m_nTypeCode == 0)
            return;
        const infoCfgSezione* config = FindSectionConfig(m_nTypeCode);
        m_symbol.baseName = config ? config->FILEGEN.left(25) : QString();
        m_symbol.fileName = m_symbol.baseName;
        m_symbol.suffixes.fill(QString());
        return;
    }
    if (m_symbol.baseName.isEmpty())
        return;

    // "name_n" puts "name" into slot n; a text that does not end in a slot digit names no slot
    m_symbol.suffixes.fill(QString());
    bool anySuffix = false;
    for (const CAccessorioInfo& choice : std::as_const(m_accessories.choices)) {
        const auto value = m_accessories.values.constFind(choice.value);
        if (value == m_accessories.values.constEnd() || value->file.isEmpty())
            continue;
        const int slot = value->file.back().digitValue();
        if (slot < 0)
            continue;
        // The two characters dropped are the underscore and the digit: "diaf_3" puts "diaf" into
        // slot 3. When two choices name the same slot, the later one replaces the earlier.
        m_symbol.suffixes[std::size_t(slot)] = value->file.left(value->file.size() - 2);
        anySuffix = true;
    }
    QString name = m_symbol.baseName;
    if (anySuffix) {
        // Suffixes are joined in slot order, not in the order of the choices: base "CM" with "A"
        // in slot 1 and "B" in slot 3 gives "CMAB".
        for (const QString& suffix : m_symbol.suffixes)
            name += suffix;
    }
    if (m_nTypeCode == SectionType::Fan) {
        if (GetAccessoryValue(kInletDiaphragmKind) == kNoInletDiaphragm)
            name += QStringLiteral("_noDiaf");
        if (GetAccessoryValue(kComponentOnlyKind) == kComponentOnly)
            name += QStringLiteral("-only");
    }
    name += kSymbolExtension;
    // The second attempt cuts eight characters, four of them the extension: "ABCD1234.emf" is
    // tried again as "ABCD.emf". fileName then keeps the shorter name whether or not it loads.
    if (!m_symbol.picture.Load(g_DrawingsPath + name)) {
        // the composed file is missing: the name without its last four characters
        name = name.left(name.size() - 8) + kSymbolExtension;
        m_symbol.picture.Load(g_DrawingsPath + name);
    }
    m_symbol.fileName = name.left(255);

    const SectionUnit& offer = Offer();
    // Positions count from 1 and the split index from 0: with a split index of 2, positions 1 and
    // 2 are the upper deck and position 3 is the split section itself.
    const bool upperDeck = offer.Unit().m_bVertical && offer.Unit().m_nSplitIndex >= 0 && m_nPosition <= offer.Unit().m_nSplitIndex;
    if (upperDeck || m_place.onTop || m_nPosition < offer.Unit().m_nVerticalCutPos)
        m_symbol.variant = SymbolState::kStackedCut;
    else
        CutSymbolFeet(offer.Unit().m_nArrangement);
}

// A code other than these three leaves the variant as it was.
void CBaseSect::CutSymbolFeet(int standCode)
{
    if (standCode == kStandsWithoutFeet)
        m_symbol.variant = SymbolState::kFeetCut;
    else if (standCode == kStandsOnFeet || standCode == kStandsOnFrame)
        m_symbol.variant = SymbolState::kWholeSymbol;
}

namespace {

// Whether the section is drawn mirrored: on a unit drawn with sections on top, the fans on the
// upper level decide which way the air runs through each level.
bool MirroredByFans(const SectionUnit& offer, const CBaseSect& section, bool mirrored)
{
    // The mirrored value passed in goes back unchanged where no rule applies. Without a split only
    // an upper section that is no fan can change, and one reversed upper fan is enough to mirror
    // it.
    const int split = offer.Unit().m_nSplitIndex;
    const int index = section.GetPosition() - 1;
    const bool isFan = section.GetTypeCode() == SectionType::Fan;
    const int count = offer.GetSectionCount();

    if (split < 0) {
        if (!section.m_place.onTop || isFan)
            return mirrored;
        for (int i = 0; i < count; ++i) {
            const CBaseSect* fan = offer.GetSection(i);
            if (IsType(fan, SectionType::Fan) && fan->m_place.onTop && fan->IsFanReversed())
                return true;
        }
        return mirrored;
    }
    if (!offer.Drawing().m_bUpperLevel)
        return mirrored;

    const CBaseSect* atSplit = SectionAtIndex(offer, split);
    const bool sideOpensAtSplit = IsType(atSplit, SectionType::RotaryRecovery) || IsType(atSplit, SectionType::ThreeDamperChamber);
    const bool beforeSplit = index < split;
    for (int i = 0; i < count; ++i) {
        const CBaseSect* fan = offer.GetSection(i);
        if (!IsType(fan, SectionType::Fan) || !fan->m_place.onTop)
            continue;
        // a reversed fan turns the air of the sections around it, not of the fans
        const bool flip = fan->IsFanReversed() && !isFan;
        // Here upper sections other than fans are mirrored by an upper fan that is not reversed
        // and unmirrored by one that is; lower sections are left to the second loop. The last fan
        // that applies decides, as it does below.
        if (sideOpensAtSplit) {
            if (section.m_place.onTop)
                mirrored = !flip;
            continue;
        }
        const bool fanBeforeSplit = i < split;
        // Upper sections before the split and lower ones from the split on follow the upper fans
        // before the split. The remaining sections follow the other upper fans, with the sense
        // turned round. With the split at 2, an upper section at index 4 and an unreversed upper
        // fan at index 3 give mirrored = true.
        const bool sameSideAsFan = section.m_place.onTop == beforeSplit;
        if (fanBeforeSplit && sameSideAsFan)
            mirrored = flip;
        else if (!fanBeforeSplit && !sameSideAsFan)
            mirrored = !flip;
    }

    // Reversed lower fans can only switch mirroring on, after the upper fans have been applied.
    // With a plate recovery at the split they reach just the lower sections strictly between fan
    // and split: a fan at 0 and a split at 3 mirror sections 1 and 2.
    const bool plateAtSplit = IsType(atSplit, SectionType::PlateRecovery);
    for (int i = 0; i < count; ++i) {
        const CBaseSect* fan = offer.GetSection(i);
        if (!IsType(fan, SectionType::Fan) || fan->m_place.onTop || !fan->IsFanReversed())
            continue;
        if (plateAtSplit) {
            if (i < split && !section.m_place.onTop && index > i && index < split)
                mirrored = true;
        } else if (!section.m_place.onTop && !isFan) {
            mirrored = true;
        }
    }
    return mirrored;
}

} // namespace

// Places the section in its band, draws it if asked and answers how much of the row it uses. With
// draw false the same placement runs without painting the section, yet the picture, the mirroring
// and the rectangle in m_symbol are still updated. The picture is loaded first because a scaled
// width comes from its proportions.
int CBaseSect::DrawSection(QPainter* painter, int left, int top, int right, int bottom, bool draw)
{
    const SectionUnit& offer = Offer();
    const int split = offer.Unit().m_nSplitIndex;
    const int index = m_nPosition - 1;
    UpdateSymbolName(false);

    double l = left;
    double t = top;
    double r = right;
    double b = bottom;
    if (m_place.onTop) {
        // the upper level stands on the row, as high as the split section's raise
        const CBaseSect* atSplit = SectionAtIndex(offer, split);
        // With a row top of 300 and a split section raised by 80, the upper band runs from 220 to
        // 300. An offset of 0 counts as not set and gives 100.
        const double raise = atSplit && atSplit->m_symbol.drawingOffset != 0.0 ? atSplit->m_symbol.drawingOffset : 100.0;
        b = t;
        t = b - raise;
    }
    t -= m_symbol.drawingOffset;

    int w;
    // A scaled print takes the width of the given band. An unscaled drawing takes widthPct of the
    // height, so 200 at 50 percent gives 100. Otherwise the picture's proportions decide, and
    // without a picture the section is square.
    if (g_bDrawPrintScaled && right != 0 && left != 0 && !offer.Drawing().m_bRightToLeft) {
        w = right - left;
    } else if (!g_bDrawScaled) {
        w = qRound((b - t) / 100.0 * m_symbol.widthPct);
    } else {
        const double aspect = m_symbol.picture.IsLoaded() ? m_symbol.picture.GetAspectRatio() : 1.0;
        w = qRound((b - t) / aspect);
    }

    if (offer.Drawing().m_bRightToLeft) {
        l = r - w;
    } else {
        r = l + w;
        // Position split + 1 is the split section itself, so when on top it is laid leftwards too:
        // from 500 with a width of 120 it covers 380 to 500.
        if (m_place.onTop && split >= 0 && m_nPosition <= split + 1) {
            // the upper sections before the split run leftwards from the split section
            r = l;
            l -= w;
            if (DrawClosingDoor(nullptr, {l, t, r, b}, true)) {
                l -= 6;
                r -= 6;
                w += 3;
            }
        }
    }

    // The stored flag is both input and result. AddSideAccessoryDrawings reads it as well, to
    // place a fan's accessories.
    m_symbol.mirrored = MirroredByFans(offer, *this, m_symbol.mirrored);
    if (draw)
        m_symbol.mirrored = MapSide(m_symbol.mirrored ? 1 : 0) != 0;
    if (m_nTypeCode == SectionType::Junction)
        m_symbol.mirrored = false;
    // Swapping the edges gives the picture a negative width: 100 to 150 becomes l = 150 and r =
    // 99. After drawing, they are turned back to 100 and 150 for the rectangle and the doors.
    if (m_symbol.mirrored) {
        const double start = l;
        r = start - 1;
        l = start + w;
    }

    // how far the opening door, drawn left of the symbol, moved the symbol right
    double openingDoorWidth = 0.0;
    // With a null painter the call only asks whether an opening door belongs here. The symbol
    // normally moves right to make room for it; behind the split of a vertical unit, lower
    // sections move left instead.
    if (DrawDoorSymbols(nullptr, {l, t, r, b}, true, false)) {
        const CEMF& door = FixedSymbol(QStringLiteral("apre"));
        const double d = WidthAtHeight(door, b - t);
        if (offer.Unit().m_bVertical && split >= 0 && index > split) {
            if (!m_place.onTop) {
                l -= d;
                r -= d;
            }
        } else {
            // In the mirrored case r is the left edge, so both branches move the left edge
            // outward.
            if (m_place.onTop && split < 0 && draw) {
                if (m_symbol.mirrored)
                    r -= d + 1;
                else
                    l -= d + 1;
            }
            if (!m_place.onTop || m_nPosition > offer.GetFrontUpperLastPos()) {
                l += d + 1;
                r += d + 1;
                openingDoorWidth = d + 1;
            }
        }
    }

    if (draw && painter && m_symbol.picture.IsLoaded())
        m_symbol.picture.Draw(*painter, EdgesToRect(l, t, r, b), m_symbol.crop, m_symbol.variant);

    if (m_symbol.mirrored) {
        const double mirroredLeft = l;
        l = r + 1;
        r = mirroredLeft;
    }
    // Set before the closing door is drawn, because DrawClosingDoor extends this rectangle by the
    // door's width. Built from two points, right() equals r, so the width below is right() minus
    // left(); width() would give one more.
    m_symbol.rect = QRect(QPoint(qRound(l), qRound(t)), QPoint(qRound(r), qRound(b)));

    if (draw) {
        t += m_symbol.drawingOffset;
        DrawDoorSymbols(painter, {l, t, r, b}, false, false);
        DrawClosingDoor(painter, {l, t, r, b}, false);
    }

    // These upper sections answer the symbol's width alone, without the room taken by doors.
    const bool upperWithoutSplit = m_place.onTop && split < 0;
    const bool upperDeck = offer.Unit().m_bVertical && split >= 0 && index < split;
    if (upperWithoutSplit || upperDeck)
        return w;
    // a row drawn left to right goes on after the opening door too, so that the next section
    // starts where this one's band ends instead of under its symbol
    const int drawnWidth = m_symbol.rect.right() - m_symbol.rect.left();
    return offer.Drawing().m_bRightToLeft ? drawnWidth : drawnWidth + qRound(openingDoorWidth);
}

// Answers whether an opening door belongs at this section even where painting it is suppressed, so
// DrawSection can ask without a painter. With openingDoor off the answer is false at once. rect
// holds left, top, right and bottom.
bool CBaseSect::DrawDoorSymbols(QPainter* painter, const std::array<double, 4>& rect, bool measure,
                                bool noDraw)
{
    const SectionUnit& offer = Offer();
    if (!m_symbol.openingDoor || offer.GetSectionCount() == 0)
        return false;
    const int p = m_nPosition;
    const int split = offer.Unit().m_nSplitIndex;

    // SectionAtIndex counts from 0, so index p is the section after this one.
    bool wanted = (p == 1 && !offer.Unit().m_bVertical)
                  || (offer.Unit().m_bVertical && IsType(SectionAtIndex(offer, p), SectionType::RotaryRecovery))
                  || IsAtRowStart()
                  || (m_place.onTop && (p == offer.GetRearLowerFirstPos() || p == offer.GetRearUpperFirstPos()))
                  || (!m_place.onTop && IsType(offer.GetPrevSection(p, 1), SectionType::ThreeDamperChamber));
    // For an upper section the result above is replaced, not extended: only the position right
    // after the first front upper one counts, and with a split it must also lie behind the split.
    if (m_place.onTop) {
        const bool afterFirstUpper = p == offer.GetFrontUpperFirstPos() + 1;
        wanted = afterFirstUpper && (split < 0 || p - 1 > split);
    }

    // A coil section goes by ShowsDoorSymbols and ignores measure; other sections paint no door
    // while measuring.
    const bool suppressed = noDraw || (SectionUnit::IsCoilSection(this, 0) ? !ShowsDoorSymbols() : measure);
    const bool componentOnlyFan = m_nTypeCode == SectionType::Fan && GetAccessoryValue(kComponentOnlyKind) == kComponentOnly;
    if (wanted && !suppressed && !componentOnlyFan && painter) {
        const bool lowerP = offer.Unit().m_nArrangement == 3 && !m_place.onTop;
        const CEMF& door = FixedSymbol(lowerP ? QStringLiteral("apreP") : QStringLiteral("apre"));
        // The lower door of arrangement 3 starts 4 further down, and its width is taken from that
        // shorter height.
        const double top = lowerP ? rect[1] + 4 : rect[1];
        const double width = WidthAtHeight(door, rect[3] - top);
        DrawFixedSymbol(painter, door, rect[0] - width, top, rect[0], rect[3]);
    }
    return wanted;
}

// Answers like DrawDoorSymbols, but closingDoor holds back only the painting, not the answer. It
// also changes state: an upper section on a unit with a split gets its drawing offset set to 0,
// even when nothing is painted, and a painted door widens m_symbol.rect.
bool CBaseSect::DrawClosingDoor(QPainter* painter, const std::array<double, 4>& rect, bool noDraw)
{
    const SectionUnit& offer = Offer();
    const int p = m_nPosition;
    const int count = offer.GetSectionCount();
    const int split = offer.Unit().m_nSplitIndex;
    const bool isFan = m_nTypeCode == SectionType::Fan;

    bool wanted = p == count || (isFan && p == count - 1)
                  || p == offer.GetLowerLastPos() + 1 || p == offer.GetRearUpperLastPos() + 1
                  || (p == 1 && !offer.Unit().m_bVertical)
                  || (isFan && (p == offer.GetRearUpperLastPos() || p == offer.GetLowerLastPos()))
                  || IsAtSplitPosition();
    if (isFan) {
        const CBaseSect* next = SectionAtIndex(offer, p);
        wanted = wanted || (m_symbol.mirrored && IsAtSplitPosition())
                 || (IsType(next, SectionType::Plenum) && next->IsAtSplitPosition()
                     && next->GetPosition() != offer.GetFrontUpperLastPos() + 1);
    }
    // Without a split a fan takes the door when it is itself the last front section, any other
    // section when it stands one position later. If the last front lower position is 4, that means
    // a fan at 4 or another section at 5.
    if (split < 0) {
        const int frontLowerLast = offer.GetFrontLowerLastPos();
        const int frontUpperLast = offer.GetFrontUpperLastPos();
        wanted = wanted
                 || (isFan ? p == frontLowerLast || p == frontUpperLast
                           : p == frontLowerLast + 1 || p == frontUpperLast + 1);
    }
    wanted = wanted || (m_nTypeCode == SectionType::PlateRecovery && !offer.Unit().m_bVertical);
    // Applied after the other conditions, so that none of them can bring the door back on upper
    // sections up to the split.
    if (m_place.onTop && split >= 0) {
        wanted = wanted && p - 1 > split;
        m_symbol.drawingOffset = 0.0;
    }

    const bool suppressed = noDraw || (SectionUnit::IsCoilSection(this, 0) && !ShowsDoorSymbols());
    const bool componentOnlyFan = isFan && GetAccessoryValue(kComponentOnlyKind) == kComponentOnly;
    if (wanted && !suppressed && !componentOnlyFan && m_symbol.closingDoor && painter) {
        const bool lowerP = offer.Unit().m_nArrangement == 3 && !m_place.onTop;
        const CEMF& door = FixedSymbol(lowerP ? QStringLiteral("chiudeP") : QStringLiteral("chiude"));
        const double width = WidthAtHeight(door, rect[3] - rect[1]);
        DrawFixedSymbol(painter, door, rect[2], rect[1], rect[2] + width, rect[3]);
        m_symbol.rect.setRight(m_symbol.rect.right() + qRound(width));
    }
    return wanted;
}

// Appends one drawing record to module for each side accessory present on the casing, measured
// from originX; value is the section's length. The table gives the general positions, and a fan
// then replaces the x values.
void CBaseSect::AddSideAccessoryDrawings(infoPannelliSezione& module, double originX, int value)
{
    const SectionUnit& offer = Offer();
    const double x0 = originX;
    const double length = value;
    const double profile = offer.GetProfileSize();
    const double partHeight = offer.GetHeight(m_nPosition);
    const double baseY = m_casing.drawingYMm + profile;

    struct Accessory
    {
        bool present;
        const char* block;
        double x;
        double y;
    };
    // The order matters, because the fan branch addresses the entries by index. With x0 = 0 and a
    // length of 1000, the x values are 500, 200, 1000 and 800. With a part height of 700, the last
    // three have y = baseY + 600.
    Accessory accessories[] = {
        {m_casing.side.porthole, "OBLOLAT", x0 + length / 2, baseY + partHeight / 2 + partHeight / 11},
        {m_casing.side.fitting, "MISPORTLAT", x0 + 200, baseY + partHeight * 6 / 7},
        {m_casing.side.microSwitch, "MICROLAT", x0 + length, baseY + partHeight * 6 / 7},
        {m_casing.side.light, "LUCELAT", x0 + length - 200, baseY + partHeight * 6 / 7},
    };

    if (m_nTypeCode == SectionType::Fan) {
        // the accessories follow the fan, which the drive's extra length moves along the section
        const double d = GetExtraProfileLength();
        const double f = length - d;
        const int arrangement = GetFanArrangement();
        const bool arranged = arrangement == 1 || arrangement == 2 || arrangement == 5;
        const bool upper = m_place.onTop;
        const bool before = offer.GetPrevSection(m_nPosition, 2) != nullptr;
        const bool after = offer.GetNextSection(m_nPosition, 2) != nullptr;
        // The whole or-chain is the condition. A lower fan with length 1200, d = 200 and a profile
        // of 40 has f = 1000 and b = 160.
        double b = !upper || before || (!m_symbol.mirrored && !arranged) ? d - profile : 0.0;
        // The branches also change b, which is added to the other three positions after this
        // block.
        if (m_casing.side.porthole) {
            double s = 0.0;
            if (upper && !arranged) {
                if (m_symbol.mirrored)
                    b = -b;
            } else if (upper && !before) {
                if (!m_symbol.mirrored)
                    b = d;
            } else if (upper && after) {
                if (m_symbol.mirrored)
                    b = 0.0;
                else
                    s = 300.0;
            } else if (upper && m_symbol.mirrored) {
                b = 0.0;
            }
            if (m_symbol.mirrored && !upper) {
                b = 0.0;
                s = -300.0;
            }
            // Only the form measured from the origin adds b. For the lower fan above, unmirrored
            // and with x0 = 0, the porthole lands at 200 + 666.7 + 40 = 906.7; mirrored and not
            // arranged, s = -300 brings it to 606.7.
            const bool fromOrigin = m_symbol.mirrored && (upper || arranged);
            accessories[0].x = fromOrigin ? x0 + f / 1.5 + s + b : x0 + d + f / 1.5 + s + profile;
        }
        // The fitting and the light change ends between the levels. For the same unmirrored lower
        // fan the fitting stands at 360, the switch at 910 and the light at 1110.
        accessories[1].x = upper ? x0 + f - 50 + b : x0 + 200 + b;
        accessories[2].x = upper ? x0 + 400 + b : x0 + f - 250 + b;
        accessories[3].x = upper ? x0 + 200 + b : x0 + f - 50 + b;
    }

    for (const Accessory& accessory : accessories) {
        if (!accessory.present)
            continue;
        infoDwg record;
        record.blockName = QString::fromLatin1(accessory.block);
        record.view = 2;
        record.insertX = accessory.x;
        record.insertY = accessory.y;
        record.sectionPos = m_nPosition;
        module.drawings.append(record);
    }
}

namespace {

// Where the mixing chamber's outside symbols go: left of it at the start of a row, right of it
// at the split; on the upper deck of a vertical unit, which runs right to left, the other way.
bool SymbolsOnTheLeft(const CBaseSect& chamber)
{
    // The unit is dereferenced unchecked, so callers test m_pUnit first.
    const SectionUnit& offer = *chamber.m_pUnit;
    const bool upperDeck = offer.Unit().m_bVertical && offer.Unit().m_nSplitIndex >= 0
                           && chamber.GetPosition() - 1 < offer.Unit().m_nSplitIndex;
    const bool left = chamber.IsAtRowStart() && !chamber.IsAtSplitPosition();
    return left != upperDeck;
}

bool PastSplitOrLast(const CBaseSect& chamber)
{
    // Also true for every chamber of a vertical unit, so a caller that treats the split position
    // differently has to test that first, as DrawVerticalDamperSymbols does.
    const SectionUnit& offer = *chamber.m_pUnit;
    const int split = offer.Unit().m_nSplitIndex;
    return offer.Unit().m_bVertical || (split >= 0 && chamber.GetPosition() - 1 > split)
           || chamber.GetPosition() == offer.GetSectionCount();
}

bool IsTwoOrOneDamperChamber(const CBaseSect& chamber)
{
    return chamber.GetTypeCode() == SectionType::MixingChamber || chamber.GetTypeCode() == SectionType::TwoDamperChamber;
}

// Puts a picture of that height beside rect on one side, at `edge` outward; answers its far
// edge and widens rect to hold it.
double PlaceBeside(QRect& rect, QPainter* painter, const CEMF& picture, double edge, double top,
                   double bottom, bool onTheLeft)
{
    // From edge 400, a picture 30 wide on the left ends at 370, where the next one can begin. A
    // picture that is not loaded has width 0 and gives the edge back, but rect still grows to span
    // top to bottom. It grows without a painter too.
    const double width = WidthAtHeight(picture, bottom - top);
    const double farEdge = onTheLeft ? edge - width : edge + width;
    DrawFixedSymbol(painter, picture, std::min(edge, farEdge), top, std::max(edge, farEdge), bottom);
    rect = rect.united(QRect(QPoint(qRound(std::min(edge, farEdge)), qRound(top)),
                             QPoint(qRound(std::max(edge, farEdge)), qRound(bottom))));
    return farEdge;
}

} // namespace

void CBaseSectGrid::DrawDamperSymbols(QRect& rect, QPainter* painter, CBaseSect& chamber, bool sideDamper)
{
    if (!chamber.m_pUnit)
        return;
    const SectionUnit& offer = *chamber.m_pUnit;
    const bool onTheLeft = SymbolsOnTheLeft(chamber);
    // Kept before rect grows, because the grille and the joint stand at the chamber's own height.
    // The damper reaches 52 percent higher: for a chamber from 100 to 300 it starts at -4.
    const double chamberTop = rect.top();
    const double chamberBottom = rect.bottom();
    double top = chamberTop - 0.52 * (chamberBottom - chamberTop);
    double bottom = chamberBottom;
    double edge = onTheLeft ? rect.left() : rect.right();

    QString damperName;
    if (sideDamper) {
        damperName = QStringLiteral("salorizzontale");
        // The shifts of the edge are plain coordinates, not outward distances: +4 goes right and
        // the -9 below goes left, whichever side the damper is on.
        if (chamber.GetPosition() == offer.GetSectionCount() || chamber.IsLastInModule()) {
            top += 20;
            bottom += 20;
            edge += 4;
        }
    } else if (chamber.IsAtRowStart()) {
        damperName = QStringLiteral("serrsupRecForoVertSx");
        edge -= 9;
    } else {
        damperName = QStringLiteral("serrsupRecForoVertDx");
    }
    // Each symbol starts at the far edge of the one before, so without a grille the joint stands
    // directly against the damper.
    edge = PlaceBeside(rect, painter, FixedSymbol(damperName), edge, top, bottom, onTheLeft);

    if (!IsTwoOrOneDamperChamber(chamber))
        return;
    if (chamber.GetAccessoryValue(kGrilleKind) == kGrille) {
        const QString grille = PastSplitOrLast(chamber) ? QStringLiteral("grigliaprot") : QStringLiteral("grigliap");
        edge = PlaceBeside(rect, painter, FixedSymbol(grille), edge, chamberTop, chamberBottom, onTheLeft);
    }
    if (chamber.GetAccessoryValue(kJointKind) == kJoint)
        PlaceBeside(rect, painter, FixedSymbol(QStringLiteral("giuntov")), edge, chamberTop, chamberBottom, onTheLeft);
}

void CBaseSectGrid::DrawVerticalDamperSymbols(QRect& rect, QPainter* painter, CBaseSect& chamber,
                                              bool sideDamper)
{
    if (!chamber.m_pUnit)
        return;
    const double chamberTop = rect.top();
    const double chamberBottom = rect.bottom();
    // Read before rect is widened: the damper can reach past the chamber's right edge, but the
    // joint must still start at the chamber itself.
    const double chamberRight = rect.right();
    const double width = chamberRight - rect.left();
    double start = 0.30;
    double extent = 0.65;
    // Fractions of the chamber's width. For a chamber from 100 to 300 the damper covers 160 to 290
    // by default, 130 to 270 at the split and 150 to 310 in the last case, 10 beyond the chamber.
    if (chamber.IsAtSplitPosition()) {
        start = 0.15;
        extent = 0.70;
    } else if (PastSplitOrLast(chamber)) {
        start = 0.25;
        extent = 0.80;
    }
    // the damper lies on the chamber's roof
    const CEMF& damper = FixedSymbol(sideDamper ? QStringLiteral("salverticale") : QStringLiteral("serrsupRecForo"));
    const double left = rect.left() + start * width;
    const double right = left + extent * width;
    const double top = chamberTop - (damper.IsLoaded() ? extent * width * damper.GetAspectRatio() : 0.0);
    DrawFixedSymbol(painter, damper, left, top, right, chamberTop);
    rect = rect.united(QRect(QPoint(qRound(left), qRound(top)), QPoint(qRound(right), qRound(chamberTop))));

    const int type = chamber.GetTypeCode();
    const bool joint = chamber.GetAccessoryValue(kJointKind) == kJoint;
    const CBaseSect* firstPart = chamber.GetChamberFirstPart();
    // Any value except the "without joint" one counts as a joint, unlike the chamber's own choice,
    // which must equal kJoint. No first part means no joint from it.
    const bool firstPartJoint = firstPart && firstPart->GetAccessoryValue(kFirstPartJointKind) != kFirstPartWithoutJoint;
    if ((type == SectionType::MixingChamber && joint) || (type == SectionType::TwoDamperChamber && (joint || firstPartJoint)))
        PlaceBeside(rect, painter, FixedSymbol(QStringLiteral("giunto")), chamberRight, chamberTop,
                    chamberBottom, false);
}
