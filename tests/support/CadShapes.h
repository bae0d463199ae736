#pragma once

#include "production/infoPannelliSezione.h"
#include "support/CadSvgPicture.h"
#include "support/TestArtefacts.h"

#include <gtest/gtest.h>

#include <QList>
#include <QSet>

#include <algorithm>
#include <array>
#include <optional>

// The lines and rectangles a producer appended to a module, to compare with coordinates worked by
// hand: a line as x1 y1 x2 y2, a rectangle as left, width, lower y, upper y.
struct CadShape
{
    int kind;
    std::array<double, 4> v;
};

inline CadShape L(double x1, double y1, double x2, double y2) { return {1, {x1, y1, x2, y2}}; }
inline CadShape R(double left, double width, double bottom, double top)
{
    return {2, {left, width, bottom, top}};
}

inline CadShape ShapeOf(const infoOggettiCad& o)
{
    return o.kind == 2 ? CadShape{2, {o.x1, o.x2, o.y1, o.y2}} : CadShape{o.kind, {o.x1, o.y1, o.x2, o.y2}};
}

inline QList<CadShape> Shapes(const infoPannelliSezione& module, int view)
{
    QList<CadShape> found;
    for (const infoOggettiCad& o : module.cadObjects)
        if (o.view == view)
            found.append(ShapeOf(o));
    return found;
}

inline void ExpectShapes(const QList<CadShape>& actual, const QList<CadShape>& expected,
                         const char* label)
{
    ASSERT_EQ(actual.size(), expected.size()) << label;
    for (qsizetype i = 0; i < actual.size(); ++i) {
        EXPECT_EQ(actual[i].kind, expected[i].kind) << label << " #" << i;
        for (int c = 0; c < 4; ++c)
            EXPECT_NEAR(actual[i].v[c], expected[i].v[c], 1e-9) << label << " #" << i << " [" << c << "]";
    }
}

// the first rectangle of a view
inline std::optional<CadShape> FirstRectangle(const infoPannelliSezione& module, int view)
{
    for (const CadShape& shape : Shapes(module, view))
        if (shape.kind == 2)
            return shape;
    return std::nullopt;
}

// the views that hold CAD objects
inline QSet<int> Views(const infoPannelliSezione& module)
{
    QSet<int> views;
    for (const infoOggettiCad& o : module.cadObjects)
        views.insert(o.view);
    return views;
}

inline void WritePicture(const infoPannelliSezione& module, int view, const QString& name)
{
    EXPECT_TRUE(CadSvgPicture::WriteModuleView(module, view, TestArtefactPath(name)));
}

// A picture of a view that must show something: a producer that stops drawing into the view
// fails here, not only in the eyes of whoever looks at the picture.
inline void WriteDrawnPicture(const infoPannelliSezione& module, int view, const QString& name)
{
    const bool objects = !Shapes(module, view).isEmpty();
    const bool records = std::any_of(module.drawings.cbegin(), module.drawings.cend(),
                                     [view](const infoDwg& record) { return record.view == view; });
    EXPECT_TRUE(objects || records) << "nothing drawn in view " << view << " of " << qPrintable(name);
    WritePicture(module, view, name);
}
