// The side view of the unit: the sections' symbols laid out in a row, on two decks or with
// sections on top, and their status icons.
#include "offer/COffer.h"

#include "app/AppGlobals.h"
#include "app/CEMF.h"
#include "app/CPicture.h"
#include "sections/base/CBaseSect.h"
#include "sections/base/SectionTypeCodes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QScopedValueRollback>
#include <QSvgGenerator>

#include <algorithm>
#include <vector>

namespace {

constexpr int kRecordedPictureDrop = 12;
constexpr int kIconHalfWidth = 6;
// a former split candidate after the split counts 14 pixels less
constexpr int kCandidateOverlap = 14;
constexpr int kWidthMargin = 18;
constexpr int kSvgReaderDpi = 90;
// room round a recorded picture for the half of a line that lies outside what it covers
constexpr int kLineRoom = 2;
// white paper between a report's unit picture and its cell's edges, in inches
constexpr double kPictureMarginInch = 0.03;

bool IsFormerSplitCandidate(const CBaseSect& section)
{
    return section.m_place.groupIndex == -2;
}

// The bounds of what draw paints, in drawing units, measured on an image of the recording's
// resolution and proportions (the sections size their symbols by their device) three times the
// extent's size, the extent in its middle.
template <typename Draw>
QRect PaintedBounds(const QRect& extent, Draw draw)
{
    const QPoint shift = QPoint(extent.width(), extent.height()) - extent.topLeft();
    QImage image(extent.size() * 3, QImage::Format_ARGB32_Premultiplied);
    const int dotsPerMetre = qRound(kSvgReaderDpi / 0.0254);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.translate(shift);
    draw(painter);
    painter.end();
    int left = image.width();
    int right = -1;
    int top = image.height();
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom)).translated(-shift);
}

} // namespace

std::pair<int, int> COffer::DrawUnit(QPainter* painter, const QRect& band, bool icons, bool recording)
{
    const int count = GetSectionCount();
    if (count == 0)
        return {0, 0};
    // the sections that draw a recorded picture differently ask the offer
    const QScopedValueRollback<bool> recordingFlag(m_drawing.m_bRecordingPicture, recording);
    const int x0 = band.left();
    int top = band.top();
    const int bottom = band.bottom();
    m_drawing.m_nSplitSectionWidth = 0;
    m_drawing.m_nTallestSection = 0;
    m_drawing.m_anDrawingEdges.fill(0);
    m_drawing.m_nDrawingWidth = x0;

    const int s = m_unit.m_nSplitIndex;
    const bool twoDecks = m_unit.m_bVertical && s >= 0;
    if (m_unit.m_bVertical || recording)
        top += kRecordedPictureDrop;
    const int middle = int(top - (top - bottom) * 0.5);

    // The upper deck runs right to left from the split section's right edge. Its sections are
    // measured at the deck's height, as they are drawn: at the band's height they would come out
    // wider and leave a gap before the split section.
    // A section of the upper deck that opens with a door has the door on its left, towards the
    // split section, and its drawing moves its symbol right by the door. The door gets room of
    // its own: measured as that move, it widens the deck and the section is placed that much
    // further left, so that it neither covers its upper neighbour nor leaves the door under it.
    int xr = x0;
    int xl = x0;
    std::vector<int> doorRooms(std::size_t(count), 0);
    if (twoDecks) {
        m_drawing.m_bRightToLeft = false;
        for (int i = s; i >= 0; --i) {
            CBaseSect& section = *At(i);
            const int w = section.DrawSection(nullptr, xr, top, 0, i == s ? bottom : middle, false);
            if (i < s && !section.m_place.onTop)
                doorRooms[std::size_t(i)] = std::max(0, section.m_symbol.rect.normalized().left() - xr);
            xr += w + doorRooms[std::size_t(i)];
            if (i == s)
                xl += w;
        }
    }

    const int base = GetSplitIndex();
    const int upperSplit = GetSplitIndexUpper();
    int before = 0;  // widths of the top-mounted sections up to the upper split index
    int after = 0;   // and after it
    int xs = 0;
    int leftmost = x0;
    std::vector<int> widths(std::size_t(count), 0);

    const auto drawIcon = [&](CBaseSect& section, int x, int w, int iconTop, bool flagged) {
        // the drawing shows the section as it stands: asking it to bring its status up to date
        // would write the unit
        const CDib& bitmap = section.IsCompleteAsIs() ? m_drawing.m_bmpSectOk
                             : flagged && section.GetStatusFlag() ? m_drawing.m_bmpSectKoL
                                                                 : m_drawing.m_bmpSectKo;
        const int middleX = x + w / 2;
        bitmap.Draw(*painter, QRect(QPoint(middleX - kIconHalfWidth, iconTop),
                                    QPoint(middleX + kIconHalfWidth, iconTop + 13)), QRect());
    };

    for (int i = 0; i < count; ++i) {
        CBaseSect& section = *At(i);
        m_drawing.m_bRightToLeft = false;
        int left = m_drawing.m_nDrawingWidth;
        int rowTop = top;
        int right = 0;
        int rowBottom = bottom;
        const int doorRoom = doorRooms[std::size_t(i)];
        if (twoDecks && i < s) {
            left = 0;
            right = xr - doorRoom;
            rowBottom = middle;
            m_drawing.m_bRightToLeft = true;
        } else if (twoDecks && i > s) {
            left = xl;
            // a symbol lifted above its row (a multi-zone's dampers) keeps to the lower deck
            rowTop = middle + int(section.m_symbol.drawingOffset);
        }
        if (section.m_place.onTop) {
            const CBaseSect* baseSection = base >= 0 ? At(base) : nullptr;
            if (baseSection)
                left = i <= base ? baseSection->m_symbol.rect.left() - before : baseSection->m_symbol.rect.right() + after;
            right = 0;
        }
        section.m_symbol.mirrored = m_drawing.m_bRightToLeft;

        const bool paint = !(section.m_place.onTop && i <= upperSplit);
        const int w = section.DrawSection(paint ? painter : nullptr, left, rowTop, right, rowBottom, paint);
        widths[std::size_t(i)] = w;
        const QRect& drawn = section.m_symbol.rect;
        m_drawing.m_nTallestSection = std::max(m_drawing.m_nTallestSection, drawn.bottom() - drawn.top());
        if (i == 0)
            m_drawing.m_anDrawingEdges[0] = drawn.left();
        if (i == s) {
            m_drawing.m_anDrawingEdges[1] = drawn.right();
            xs = xr;
            m_drawing.m_nSplitSectionWidth = w;
        }
        if (i == s + 1)
            m_drawing.m_anDrawingEdges[2] = drawn.right();
        if (i == count - 1)
            m_drawing.m_anDrawingEdges[3] = drawn.left();
        leftmost = std::min(leftmost, drawn.left());

        if (section.m_place.onTop) {
            (i > upperSplit ? after : before) += w;
        } else if (twoDecks) {
            if (i <= s)
                xr -= w + doorRoom;
            else
                xl += w;
        } else {
            m_drawing.m_nDrawingWidth += w;
            xr += w;
            if (IsFormerSplitCandidate(section)) {
                if (i <= upperSplit) {
                    before += w;
                } else {
                    after += w;
                    const CBaseSect* twoBefore = GetPrevSection(i + 1, 2);
                    if (twoBefore && twoBefore->GetPosition() > s + 1)
                        after -= kCandidateOverlap;
                }
            }
        }

        if (icons && painter && paint && section.m_symbol.selectable && section.GetTypeCode() != SectionType::Junction) {
            const int x = twoDecks && i < s ? right - w + doorRoom : left;
            const int offset = int(section.m_symbol.drawingOffset);
            // the upper deck's above the unit even when it is stacked: below it they stood on the
            // lower deck's
            const bool aboveUnit = twoDecks ? i <= s : !m_unit.m_bStacked;
            if (section.m_place.onTop)
                drawIcon(section, x, w, drawn.top() - 16 - offset, true);
            else if (aboveUnit)
                drawIcon(section, x, w, top - 16 - offset, true);
            else
                drawIcon(section, x, w, bottom + 3, true);
        }
    }

    if (before > 0) {
        // the top-mounted sections up to the upper split index, left to right
        const auto overlapsSplit = [&](const CBaseSect& section) {
            const CBaseSect* twoAfter = GetNextSection(section.GetPosition(), 2);
            return section.GetPosition() < s && twoAfter && twoAfter->GetPosition() <= s;
        };
        for (int i = 0; i <= upperSplit && i < count; ++i) {
            if (IsFormerSplitCandidate(*At(i)) && overlapsSplit(*At(i)))
                before -= kCandidateOverlap;
        }
        const int baseX = s < 0 ? x0 : At(s)->m_symbol.rect.left();
        int run = 0;
        for (int i = 0; i <= upperSplit && i < count; ++i) {
            CBaseSect& section = *At(i);
            const bool candidate = IsFormerSplitCandidate(section);
            if (!section.m_place.onTop && !candidate)
                continue;
            const int x = s < 0 ? baseX + run : widths[std::size_t(i)] + baseX - before + run;
            int w;
            if (candidate && !section.m_place.onTop) {
                w = section.DrawSection(nullptr, x, top, 0, bottom, false);
                if (overlapsSplit(section))
                    w -= kCandidateOverlap;
            } else {
                w = section.DrawSection(painter, x, top, 0, bottom, true);
                if (icons && painter && section.m_symbol.selectable && section.GetTypeCode() != SectionType::Junction)
                    drawIcon(section, x, w, section.m_symbol.rect.top() - 16 - int(section.m_symbol.drawingOffset), false);
            }
            run += w;
        }
    }

    const int m = std::max(xr, xl);
    m_drawing.m_nDrawingWidth = std::max(after + kWidthMargin, m - m_drawing.m_nSplitSectionWidth - before - kWidthMargin)
                      + std::max(before + kWidthMargin, xs) + m_drawing.m_nSplitSectionWidth;
    m_drawing.m_nDrawingHeight = bottom - top;
    return {m_drawing.m_nDrawingWidth, leftmost};
}

QRect COffer::FitUnitPicture(const QSize& picture, const QRect& area)
{
    if (g_nZoomFactor < 1 || g_nZoomFactor > 100)
        g_nZoomFactor = 100;
    if (g_dRatioYX <= 0.0)
        g_dRatioYX = 1.0;
    if (picture.isEmpty() || area.isEmpty())
        return QRect(area.topLeft(), QSize(0, 0));
    const double height = picture.height() / g_dRatioYX;
    const double k = std::max(picture.width() / double(area.width()), height / area.height());
    const double zoom = g_nZoomFactor / 100.0;
    const int width = int(picture.width() / k * zoom);
    const int zoomedHeight = int(height / k * zoom);
    QRect placed(area.topLeft(), QSize(width, zoomedHeight));
    if (width < area.width())
        placed.translate((area.width() - width) / 2, 0);
    if (zoomedHeight < area.height())
        placed.translate(0, (area.height() - zoomedHeight) / 2);
    return placed;
}

std::pair<int, int> COffer::DrawUnitPictureInRect(QPainter& painter, const QRect& rect, const QString& pictureFile)
{
    ComputeUnitHeight();
    // the unit's outer lines stay whole inside the cell
    const int margin = painter.device() ? qRound(painter.device()->logicalDpiY() * kPictureMarginInch) : 0;
    QRect area = rect.adjusted(margin, margin, -margin, -margin);
    area.setBottom(area.bottom() - 10);
    if (m_unit.m_dUnitHeight != m_unit.m_dHeight || m_unit.m_nSplitIndex != -1)
        area.setRight(area.right() - 30);

    const bool scaled = g_bDrawScaled;
    const bool fitToWidth = g_bDrawPrintScaled;
    const bool printScaled = g_bPrintScaledPrn;
    g_bDrawScaled = true;
    g_bDrawPrintScaled = false;
    g_bPrintScaledPrn = false;
    const auto restore = [&] {
        g_bDrawScaled = scaled;
        g_bDrawPrintScaled = fitToWidth;
        g_bPrintScaledPrn = printScaled;
        m_drawing.m_bReportPrinting = false;
    };

    const QString file = CPicture::FileFor(pictureFile);
    if (!QFileInfo::exists(file) && !RecordUnitPicture(file, QRect(QPoint(0, 15), QPoint(0, 50)))) {
        restore();
        return {0, 0};
    }
    CEMF picture;
    if (!picture.Load(pictureFile)) {
        restore();
        return {0, 0};
    }
    const QRect placed = FitUnitPicture(QSize(picture.GetWidth(painter.device()), picture.GetHeight(painter.device())), area);
    painter.save();
    picture.Draw(painter, placed);
    painter.restore();
    restore();
    return {m_drawing.m_nDrawingWidth, 0};
}

bool COffer::RecordUnitPicture(const QString& svgFile, const QRect& band)
{
    // The picture takes what the sections cover, measured first (the generator needs its size
    // before the first stroke), with room beside them for the door symbols, and whatever they
    // paint beyond it, such as a damper standing on a chamber.
    DrawUnit(nullptr, band, false, true);
    QRect extent;
    for (int i = 0; i < GetSectionCount(); ++i)
        extent |= At(i)->m_symbol.rect.normalized();
    const int doorRoom = (band.bottom() - band.top()) / 2;
    extent.adjust(-doorRoom, 0, doorRoom, 0);
    if (!extent.isEmpty())
        extent |= PaintedBounds(extent, [&](QPainter& painter) { DrawUnit(&painter, band, false, true); });
    extent.adjust(-kLineRoom, -kLineRoom, kLineRoom, kLineRoom);
    if (extent.isEmpty())
        extent = QRect(0, 0, 1, 1);
    QSvgGenerator generator;
    generator.setFileName(svgFile);
    // The generator writes the size in millimetres, which the SVG reader turns back into pixels
    // at 90 to the inch: at that resolution the picture reads back at the size it was drawn.
    generator.setResolution(kSvgReaderDpi);
    generator.setSize(extent.size());
    generator.setViewBox(extent);
    QPainter painter;
    if (!painter.begin(&generator))
        return false;
    DrawUnit(&painter, band, false, true);
    return painter.end();
}

bool COffer::WriteTemplatePicture()
{
    const QString file = CPicture::FileFor(TemplatePicturePath(m_units.m_nIdUnitRow));
    QFile::remove(file);
    if (!QDir().mkpath(QFileInfo(file).path()))
        return false;
    ComputeUnitHeight();
    return RecordUnitPicture(file, QRect(QPoint(0, 0), QPoint(0, m_unit.m_bVertical ? 200 : 120)));
}
