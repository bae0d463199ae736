#pragma once

#include <QLineF>
#include <QList>
#include <QRectF>
#include <QString>

// A named hatch pattern: families of parallel, possibly dashed lines, in pattern units that a
// graphic's "BrushScale" turns into drawing units. The names a drawing knows are "ANSI31" to
// "ANSI38" (line patterns) and "HONEY" and "HONEYCOMB" (hexagons).
class CadHatchPattern
{
public:
    // One family of lines: through origin at angleDeg, repeated by the offset (along the line,
    // across it); dashes are lengths along the line, drawn when positive, gaps when negative, a
    // dot when 0; no dashes is a solid line.
    struct Family
    {
        double angleDeg = 0;
        QPointF origin;
        QPointF offset;
        QList<double> dashes;
    };

    // null for a name that is no known pattern (names compare without regard to case)
    static const CadHatchPattern* Find(const QString& name);

    QString Name() const { return m_name; }
    const QList<Family>& Families() const { return m_families; }

    // The smallest distance between two lines of a family, in pattern units.
    double Spacing() const;

    // The pattern's dashes scaled by scale, as line segments covering bounds (a dot is a segment
    // of length 0); false, and nothing added, when that takes more than maxSegments.
    bool Segments(const QRectF& bounds, double scale, int maxSegments, QList<QLineF>* segments) const;

private:
    CadHatchPattern(QString name, QList<Family> families);

    QString m_name;
    QList<Family> m_families;
};
