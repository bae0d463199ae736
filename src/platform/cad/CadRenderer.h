#pragma once

#include <QImage>
#include <QList>
#include <QPageSize>
#include <QRectF>
#include <QString>

class CadBlock;
class CadCamera;
class CadDrawing;
class CadGraphicList;
class QPagedPaintDevice;
class QPainter;
class QPrinter;

// Draws a drawing, or one of its blocks, with a QPainter as a camera shows it, on white paper:
// each graphic in its pen colour (its layer's unless it has its own), lines 0.25 mm wide on the
// device, dashed pens dashed, hatches in their pattern, texts in their font ("Arial" is Liberation
// Sans here), block references as their block placed, dimensions and leaders as
// CadDimensionPicture gives them. Graphics on hidden layers draw nothing, nor do their children.
// Texts smaller than a pixel and a half are left out, as are hatch lines closer than two pixels:
// such a hatch shows as a light tint of its colour.
class CadRenderer
{
public:
    explicit CadRenderer(const CadDrawing& drawing) : m_drawing(drawing) {}

    void Paint(QPainter& painter, const CadCamera& camera) const;
    // the block's graphics with the camera's drawing units taken as the block's own
    void PaintBlock(QPainter& painter, const CadCamera& camera, const CadBlock& block) const;

    // White paper in rect, and the drawing zoomed to its extents into rect, less a margin of 2 %
    // of its shorter side for texts, whose extents are their insertion points.
    void PaintPage(QPainter& painter, const QRectF& rect) const;

    // the page as a picture of that size
    QImage ToImage(const QSize& size) const;
    // One landscape page of that size with margins of 10 mm, written as a PDF file. False, with
    // the reason, when the file cannot be written.
    bool WritePdf(const QString& path, const QPageSize& pageSize, QString* error = nullptr) const;
    // one landscape page on the printer's printable area; false, with the reason, when the printer
    // does not start
    bool Print(QPrinter& printer, QString* error = nullptr) const;
    // Each drawing on a landscape page of its own of the device, in order; false, with the
    // reason, when a page does not start.
    static bool PrintPages(QPagedPaintDevice& device, const QList<const CadDrawing*>& drawings,
                           QString* error = nullptr);
    // how long a text of that height runs in the family's font as painted, blanks at its ends
    // left out, in drawing units
    static double TextLength(const QString& text, const QString& family, double height);

private:
    class Painting;
    void PaintList(QPainter& painter, const CadCamera& camera, const CadGraphicList& graphics) const;
    bool PaintOnePage(QPagedPaintDevice& device, QString* error) const;

    const CadDrawing& m_drawing;
};
