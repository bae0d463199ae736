// The filter wall in the executive drawing: the frame sides above and below the filter bank, a
// block per row (side view) or column (plan) of cells named after the cell's article code, the
// cell frames or guide rails, and a dimension line per cell.
#include "sections/other/CFiltri.h"

#include "offer/UnitRow.h"
#include "platform/values/NumberHelpers.h"
#include "production/CadViews.h"
#include "production/infoPannelliSezione.h"
#include "sections/base/SectionUnit.h"

#include <cstdlib>

using namespace cad;

namespace {

constexpr qint16 kSideView = 1;
constexpr qint16 kPlanView = 4;
constexpr qint32 kLineObject = 1;
constexpr qint32 kRectangleObject = 2;

// the front face of the module: the only one that holds the filter wall
constexpr qint32 kFrontFace = 0;
// the unit's execution that takes drain pans under its sections
constexpr qint16 kDrainPanExecution = 1;

// frame sides: ticks 30 mm long, drawn 1.5 mm inside the panels
constexpr double kFrameSideTick = 30.0;
constexpr double kFrameSideInset = 1.5;
constexpr double kRailTick = 40.0;
// the frames of bag, carbon and roll cells stand 22 mm behind the cells' own x
constexpr double kCellFrameShift = 22.0;
// dimension lines stand 120 mm before the blocks, 1 mm from the measured points
constexpr double kDimensionBefore = 120.0;
constexpr double kDimensionDistance = 1.0;

// block records: the roll filter's and the second bank's blocks hang to the left of their point
constexpr qint32 kRightEdgeOnPoint = 0;
constexpr quint8 kMirrored = 1;

// the catalogue type of absolute filters
constexpr qint16 kAbsoluteTipo = 5;
// the absolute filter's frame stands this much before the section's end and its cells
constexpr double kAbsoluteFrameBack = 100.0;
// the roll without a frame: its roll stands 5 mm before the free end
constexpr double kRollSetback = 5.0;

// Integer at the start of text, as the C library reads it: 0 without digits.
int LeadingInteger(const QString& text)
{
    return int(std::strtol(text.toLatin1().constData(), nullptr, 10));
}

// The block of a cell lying turned: the two sizes around the code's first "X" change places
// ("592X287" becomes "287x592"). A code whose "X" has fewer than three characters before it,
// or that has none, names no size and stays as it is.
QString TurnedArticleCode(const QString& code)
{
    const qsizetype p = code.indexOf(u'X');
    if (p < 3)
        return code;
    return QStringLiteral("%1%2x%3%4")
        .arg(code.left(p - 3))
        .arg(LeadingInteger(code.mid(p + 1)))
        .arg(LeadingInteger(code.mid(p - 3)))
        .arg(code.mid(p + 4));
}

} // namespace

void CFiltri::BuildProductionParts(infoPannelliSezione& module)
{
    if (module.slot != kFrontFace)
        return;
    const SectionUnit& offer = Offer();
    const double length = GetLength();
    if (offer.Unit().m_nExecution == kDrainPanExecution) {
        // a joint with the next section takes the frame profile off the pan
        BuildDrainPans(module, GetNeighbourKind(2) != 0 ? length - offer.GetProfileSize() : length, this);
    }
    const FilterStage& main = m_arrangement.stages[0];
    const FilterStage& second = m_arrangement.stages[1];
    if (main.rows > 0) {
        const double rail = GetTypeCode() == CellFilter ? GetCellRailAllowance() : 0.0;
        const double neededHeight = rail * main.rows + m_arrangement.bankHeightM * 1000.0;
        double neededWidth = rail * main.columns + m_arrangement.bankWidthM * 1000.0;
        // the second cells that do not fit their rows lie turned beside the bank
        if (GetTypeCode() != CellFilter && second.rows * main.columns < second.cellCount && second.rows > 0)
            neededWidth += GetStageValue(1);
        const double height = module.topValue != 0.0 ? module.topValue : GetFrameInnerHeight();
        const double width = offer.GetWidthForSection(m_nPosition);
        BuildFilterBankParts(module, true, (height - neededHeight) / 2.0);
        BuildFilterBankParts(module, false, (width - neededWidth) / 2.0);
    }
    AddPanelDivisions(module, -2, 1);
}

void CFiltri::BuildFilterBankParts(infoPannelliSezione& module, bool vertical, double offset)
{
    SectionUnit& offer = *m_pUnit;
    const int type = GetTypeCode();
    const qint16 view = vertical ? kSideView : kPlanView;
    const double available = vertical ? (module.topValue != 0.0 ? module.topValue : GetFrameInnerHeight())
                                      : offer.GetWidthForSection(m_nPosition);
    const double bank = (vertical ? m_arrangement.bankHeightM : m_arrangement.bankWidthM) * 1000.0;
    const double length = GetLength();
    const double start = module.length;
    const double fifty = offer.GetFixedReal50();
    const double halfPanel = offer.PanelThicknessFromCode(-1) / 2;
    const double rail = type == CellFilter ? GetCellRailAllowance() : 0.0;
    const FilterStage* stages = m_arrangement.stages.data();

    // roll and absolute filters stand at the section's end, a profile further in before a joint
    double rollOffset = 0.0;
    if (type == RollFilter || type == AbsoluteFilter) {
        rollOffset = TruncateToInt32(length - fifty);
        if (GetNeighbourKind(2) != 0)
            rollOffset -= fifty;
    }

    if (available - bank > 0.0) {
        const double first = GetStageFramePosition(module, 0, rollOffset);
        double x = first + kCellFrameShift - stages[0].frameDepthMm;
        if (type == CellFilter)
            x = first - rail / 2.0;
        else if (type == AbsoluteFilter)
            x = GetOptionalValueA() + length + start + fifty - stages[0].frameDepthMm;
        AddFrameSideLines(module, x, halfPanel + kFrameSideInset, available + halfPanel - kFrameSideInset, offset,
                          kFrameSideTick, view, true);
    }

    int positions = vertical ? stages[0].rows : stages[0].columns;
    const int secondPositions = vertical ? stages[1].rows : stages[1].columns;
    // the second cells that do not fit their rows: one more cell lying turned after the others
    const bool turnedCell = !vertical && type != CellFilter && stages[1].cellCount > stages[0].columns * stages[1].rows
                            && stages[1].rows > 0;
    if (turnedCell)
        ++positions;
    offer.NextObjectGroup();

    const QString suffix = vertical ? QStringLiteral("_L") : QStringLiteral("_P");
    for (int i = 0; i < positions; ++i) {
        const bool turned = turnedCell && i == positions - 1;
        int s = turned || i >= positions - secondPositions ? 1 : 0;
        if (!m_choices.secondBank && stages[2].rows > 0 && vertical && i >= positions - stages[2].rows)
            s = 2;
        const FilterStage& stage = stages[s];
        const double outer = vertical || turned ? stage.outerHeightMm : stage.outerWidthMm;
        const double cell = vertical || turned ? stage.cellHeightMm : stage.cellWidthMm;
        const double x = GetStageFramePosition(module, s, rollOffset);
        const double y = (outer - cell + rail) / 2.0 + offset + halfPanel;
        offset += outer + rail;
        const double bottom = y - (outer - cell) / 2.0;

        infoDwg block;
        block.blockName = (turned ? TurnedArticleCode(stage.articleCode) : stage.articleCode) + suffix;
        block.insertX = x;
        block.insertY = y;
        block.view = view;
        block.sectionPos = m_nPosition;
        if (type == RollFilter) {
            block.placement = kRightEdgeOnPoint;
            block.flag = kMirrored;
        }
        module.drawings.append(block);

        if (type == CellFilter) {
            AddRailOutline(module, x - rail / 2.0, bottom - (vertical ? 0.0 : rail / 2.0), stage.depthMm + rail,
                           outer + rail, kRailTick, view);
        } else if (stage.frameDepthMm > 0) {
            const double left = type == AbsoluteFilter ? length + start + fifty - stage.frameDepthMm
                                                       : x - stage.frameDepthMm + kCellFrameShift;
            module.cadObjects.append(
                infoOggettiCad::Make(view, kRectangleObject, left, stage.frameDepthMm, bottom, bottom + outer,
                                     qint16(m_nPosition)));
        }

        module.cadObjects.current = infoOggettiCad{};
        module.cadObjects.AddDimensionObject(x - kDimensionBefore, bottom, bottom + outer, kDimensionDistance, view,
                                             qint16(m_nPosition), 0.0, kDimensionLayer, -1);

        if (m_choices.secondBank) {
            const QString& code = stages[s + 2].articleCode;
            infoDwg prefilter;
            prefilter.blockName = (turned ? TurnedArticleCode(code) : code) + suffix;
            prefilter.insertX = 0.0;
            prefilter.insertY = y;
            prefilter.view = view;
            prefilter.sectionPos = m_nPosition;
            prefilter.placement = kRightEdgeOnPoint;
            // placed against the first block of the bank
            prefilter.mode1 = qint16(2 * i + 1);
            module.drawings.append(prefilter);
        }
    }
}

double CFiltri::GetStageFramePosition(const infoPannelliSezione& module, int stage, double rollOffset)
{
    const SectionUnit& offer = Offer();
    const FilterStage& cells = m_arrangement.stages.at(std::size_t(stage));
    const double start = module.length;
    const double length = GetLength();
    double x = 0.0;
    if (m_kind.catalogueType == kAbsoluteTipo) {
        x = length + 2.0 * offer.GetFixedReal50() + start - cells.depthMm - kAbsoluteFrameBack;
    } else {
        const double frame = GetFrameSetback() + cells.frameDepthMm + start;
        if (offer.GetFixedIntZero() > length)
            x = frame - (offer.GetFixedInt50() + m_arrangement.stages[0].depthMm); // not loaded yet: no length
        else if (GetTypeCode() == CellFilter)
            x = length - cells.frameDepthMm + frame;
        else
            x = frame;
    }
    if (GetTypeCode() == RollFilter && cells.frameDepthMm == 0)
        x += offer.GetFixedReal50() + rollOffset - kRollSetback;
    return GetOptionalValueA() + x;
}

void CFiltri::AddFrameSideLines(infoPannelliSezione& module, double x, double y1, double y2, double opening,
                                double tick, qint16 view, bool flip)
{
    const double tickEnd = flip ? x - tick : x + tick;
    const double openingStart = y1 - kFrameSideInset + opening;
    const qint16 position = qint16(m_nPosition);
    CArrayCad& objects = module.cadObjects;
    objects.append(infoOggettiCad::Make(view, kLineObject, x, tickEnd, y1, y1, position));
    objects.append(infoOggettiCad::Make(view, kLineObject, x, tickEnd, y2, y2, position));
    objects.append(infoOggettiCad::Make(view, kLineObject, x, x, y1 - kFrameSideInset, openingStart, position));
    // the side goes on after the opening of the bank, as high (side view) or wide as the bank
    const double sideStart = openingStart + GetMaxDimension(view != kPlanView ? 1.0 : 0.0);
    objects.append(infoOggettiCad::Make(view, kLineObject, x, x, sideStart, y2 + kFrameSideInset, position));
}

void CFiltri::AddRailOutline(infoPannelliSezione& module, double x, double y, double length, double height,
                             double tick, qint16 view)
{
    const qint16 position = qint16(m_nPosition);
    CArrayCad& objects = module.cadObjects;
    const double top = y + height;
    const double end = x + length;
    objects.append(infoOggettiCad::Make(view, kLineObject, x, end, y, y, position));
    objects.append(infoOggettiCad::Make(view, kLineObject, x, x, y, y + tick, position));
    objects.append(infoOggettiCad::Make(view, kLineObject, end, end, y, y + tick, position));
    objects.append(infoOggettiCad::Make(view, kLineObject, x, end, top, top, position));
    objects.append(infoOggettiCad::Make(view, kLineObject, x, x, top, top - tick, position));
    objects.append(infoOggettiCad::Make(view, kLineObject, end, end, top, top - tick, position));
}
