#pragma once

#include "platform/cad/CadMatrix.h"

#include <QColor>
#include <QList>
#include <QString>

class CadDrawing;
class CadGraphic;
enum class CadGraphicKind;

// A named layer of a drawing. The entities made on it are added at the end of the drawing's
// graphics and returned.
class CadLayer
{
public:
    CadLayer(CadDrawing& drawing, QString name);

    QString Name() const { return m_name; }
    bool IsVisible() const { return m_visible; }
    void SetVisible(bool visible) { m_visible = visible; }
    QColor Color() const { return m_color; }
    void SetColor(const QColor& color) { m_color = color; }

    CadGraphic* AddLine(const CadPoint& from, const CadPoint& to);
    CadGraphic* AddCircle(const CadPoint& centre, const CadPoint& onCircle);
    // a rectangle with sides along the axes
    CadGraphic* AddBox(const CadPoint& corner, const CadPoint& oppositeCorner);
    // the arc from `from` to `to` with the bulge tan(a / 4) of its angle a (positive:
    // counter-clockwise; 0: a straight line; 1: a half circle)
    CadGraphic* AddArc(const CadPoint& from, const CadPoint& to, double bulge);
    CadGraphic* AddTwoPointLine(const CadPoint& from, const CadPoint& to);

private:
    CadGraphic* AddShape(CadGraphicKind kind, const QList<CadPoint>& points);

    CadDrawing& m_drawing;
    QString m_name;
    bool m_visible = true;
    QColor m_color = Qt::black;
};
