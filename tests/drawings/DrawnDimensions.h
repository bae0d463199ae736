#pragma once

#include "platform/cad/CadDrawing.h"
#include "platform/cad/CadGraphic.h"
#include "platform/cad/CadLayer.h"
#include "production/infoPannelliSezione.h"

#include <QString>

#include <ostream>
#include <vector>

// A horizontal or vertical dimension as its caller asked for it, read back from its vertices: the
// measured coordinates from and to, the line it is measured at (y of a horizontal one, x of a
// vertical one), the side code and the layer.
struct Span
{
    double from;
    double to;
    double at;
    int side;
    QString layer = QStringLiteral("QUOTEPANNELLI");
    bool operator==(const Span&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Span& s)
{
    return out << "{" << s.from << " to " << s.to << " at " << s.at << ", side " << s.side << ", "
               << s.layer.toStdString() << "}";
}

// A line from (x1, y1) to (x2, y2) on its layer.
struct Tick
{
    double x1;
    double y1;
    double x2;
    double y2;
    QString layer = QStringLiteral("profili");
    bool operator==(const Tick&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Tick& t)
{
    return out << "{(" << t.x1 << ", " << t.y1 << ") to (" << t.x2 << ", " << t.y2 << ") on "
               << t.layer.toStdString() << "}";
}

// Where a test case is drawn: cases lie side by side in rows, each row a view y offset lower,
// so that one picture shows them all. The readers below take the place back off.
struct CasePlace
{
    double dx;
    qint32 yv;
};

inline CasePlace PlaceOfCase(int index)
{
    return {(index % 3) * 4500.0, -(index / 3) * 3000};
}

// The horizontal dimensions made since graphic `first`, in drawing order: their measured points
// stand 100 above the points given, their line at the second point (side 3) or 200 above it.
inline std::vector<Span> HorizontalSpans(const CadDrawing& cad, int first, CasePlace place)
{
    std::vector<Span> spans;
    for (int i = first; i < cad.Graphics().Count(); ++i) {
        const CadGraphic* g = cad.Graphics().Item(i);
        if (g->Kind() != CadGraphicKind::HorizontalDimension)
            continue;
        const double at = g->Vertex(2).y - 100;
        spans.push_back({g->Vertex(1).x - place.dx, g->Vertex(2).x - place.dx, at - place.yv,
                         g->Vertex(3).y == at ? 3 : 4, g->Layer()->Name()});
    }
    return spans;
}

// The vertical dimensions made since graphic `first`: their points stand 50 right of the x
// given, their line 150 right of it (side 2) or 50 left.
inline std::vector<Span> VerticalSpans(const CadDrawing& cad, int first, CasePlace place)
{
    std::vector<Span> spans;
    for (int i = first; i < cad.Graphics().Count(); ++i) {
        const CadGraphic* g = cad.Graphics().Item(i);
        if (g->Kind() != CadGraphicKind::VerticalDimension)
            continue;
        const double at = g->Vertex(1).x - 50;
        spans.push_back({g->Vertex(1).y - place.yv, g->Vertex(2).y - place.yv, at - place.dx,
                         g->Vertex(3).x == at + 150 ? 2 : 1, g->Layer()->Name()});
    }
    return spans;
}

// The lines made since graphic `first`.
inline std::vector<Tick> Ticks(const CadDrawing& cad, int first, CasePlace place)
{
    std::vector<Tick> ticks;
    for (int i = first; i < cad.Graphics().Count(); ++i) {
        const CadGraphic* g = cad.Graphics().Item(i);
        if (g->Kind() == CadGraphicKind::Line)
            ticks.push_back({g->Vertex(0).x - place.dx, g->Vertex(0).y - place.yv, g->Vertex(1).x - place.dx,
                             g->Vertex(1).y - place.yv, g->Layer()->Name()});
    }
    return ticks;
}

// A module face's omega: vertical unless said, not division-only, not excluded.
inline infoOmega Omega(double x, double y, double length, bool horizontal = false)
{
    infoOmega omega;
    omega.positionX = x;
    omega.positionY = y;
    omega.length = length;
    omega.horizontal = horizontal ? 1 : 0;
    return omega;
}

inline infoOmega DivisionOnly(infoOmega omega)
{
    omega.divisionOnly = 1;
    return omega;
}

// A module of the casing: its length, outer height and width, with the unit's profiles.
inline infoPannelliSezione Module(double length, double height, double width)
{
    infoPannelliSezione module;
    module.length = length;
    module.height = height;
    module.width = width;
    return module;
}

// The outline of a module drawn at (x, y) of a case, for a person looking at the test picture
// (the frame drawing's, which these tests do without): its length and two 50 mm profiles by its
// height. Not a line, so no tick.
inline void ShowModuleOutline(CadDrawing& cad, CasePlace place, double x, double y, double length, double height)
{
    const double left = x + place.dx;
    const double bottom = y + place.yv;
    cad.Layer(QStringLiteral("int"))->AddBox({left, bottom}, {left + length + 100, bottom + height});
}
