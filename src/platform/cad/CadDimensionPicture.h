#pragma once

#include "platform/cad/CadExtents.h"

#include <QLineF>
#include <QList>
#include <QPolygonF>
#include <QRectF>
#include <QString>

#include <optional>

class CadGraphicList;

class CadGraphic;

// What a dimension or a leader shows, in the coordinates of its vertices.
//
// A dimension (vertices 1 and 2 the measured points, the dimension line through vertex 3
// parallel to the measured axis, the text at vertex 4): extension lines from the measured points
// to the dimension line, the line between them with an arrow of "$DIMASZ" at each end ("$DIMBLK1"
// 12: closed and filled, else open), and the text of height "$DIMTXT" centred on vertex 4, along
// the line, "$DIMGAP" above it when "$DIMTAD" is set. The text is "$DIMPREFIX", then "$DIMVALUE"
// or the measured length, then "$DIMPOST". A horizontal dimension measures along x, a vertical one
// along y, a linear one from the first measured point to the second. A text whose vertex 4 lies
// on the line beyond an extension line stands there, the line running on under it; one lifted off
// the line on its own side has a leader from the line.
//
// A leader: an arrow at vertex 2, lines on through vertex 3 to vertex 0, and its text
// "$DIMVALUE" beside vertex 0, "$DIMGAP" above the line, framed "$DIMGAP" off it when "$DIMTBST"
// is set.
class CadDimensionPicture
{
public:
    struct Label
    {
        QString text;
        QPointF anchor;                 // on the base line: its left end, middle or right end
        Qt::Alignment alignment = Qt::AlignLeft;
        double height = 0;              // of capital letters
        double angleDeg = 0;            // of the base line, counter-clockwise
        QString font;

        // as wide as a reader's sans-serif font runs: 0.8 of the height a character (a file
        // names no font metrics a reader would share)
        double EstimatedWidth() const;
        // the box the text covers, turned with its base line
        QRectF Box() const;
        // the four corners round the text when it runs that long, the margin off it all round
        QPolygonF Outline(double textWidth, double margin = 0) const;
    };

    // false for a graphic that is neither, or that has too few vertices
    static bool Of(const CadGraphic& graphic, CadDimensionPicture* picture);
    // the graphic's extents, with the box of its text for a dimension, a leader or a text (its
    // vertices leave the text out)
    static CadExtents ShownExtents(const CadGraphic& graphic);
    // the box round the graphics of the list from index first on (up to end, -1 the last), the
    // dimensions' texts with them
    static CadExtents ShownExtents(const CadGraphicList& graphics, int first = 0, int end = -1);
    // a text graphic's label: "Info" on the base line from vertex 0, "TextSize" high, in
    // "TextFont"; none without a vertex
    static std::optional<Label> TextLabel(const CadGraphic& text);

    QList<QLineF> lines;         // a dimension's: the extension lines, the run-out to a text
                                 // beside the line's end or the leader to a lifted one, the
                                 // dimension line last
    QList<QPolygonF> arrows;     // each: tip, then the two corners of its base
    bool filledArrows = true;
    Label label;

    // leaders only: the text stands in a frame this far off it
    bool framedText = false;
    double frameGap = 0;
    // the frame round the label when its text runs that long: its four corners
    QPolygonF TextFrame(double textWidth) const;

    // dimensions only
    double axisDeg = 0;         // direction of the measured axis
    QPointF firstPoint;
    QPointF secondPoint;
    QPointF lineAtSecond;       // where the second extension line meets the dimension line
    QPointF textMiddle;
    double measured = 0;
    // the text a reader shows instead of its own measurement: empty for the measurement alone,
    // "<>" standing for it
    QString overrideText;

    // a length as dimensions write it: at most two decimals, no trailing zeros
    static QString FormatLength(double value);
    // whether the segment passes through the inside of the box (along its border does not): a
    // line across a text
    static bool CrossesInside(const QLineF& line, const QRectF& box);
};
