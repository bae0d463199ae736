#pragma once

#include "drawings/ProductionDrawing.h"
#include "offer/COffer.h"
#include "platform/cad/CadDrawing.h"
#include "platform/cad/CadGraphic.h"
#include "platform/cad/CadLayer.h"
#include "platform/cad/CadRenderer.h"
#include "support/SampleUnit.h"
#include "support/TestArtefacts.h"

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <optional>

// A template-like drawing with the layers the production drawing addresses ("int", "quote",
// "profili", the dimension layers), the production drawing on it for a unit of 1400 x 1200 mm
// (net width 1300), and a new document's text height.
class DrawingFixture : public testing::Test
{
protected:
    DrawingFixture()
    {
        for (const char* name : {"int", "quote", "profili", "QUOTEESECUTIVO", "QUOTEPANNELLI"})
            cad.AddLayer(QLatin1String(name));
        cad.Layer(QStringLiteral("profili"))->SetColor(Qt::blue);
        cad.Layer(QStringLiteral("quote"))->SetColor(Qt::darkGreen);
        drawing.TakeDrawing(&cad, 7);
    }

    int Count() const { return cad.Graphics().Count(); }
    CadGraphic* Last() const { return cad.Graphics().Item(Count() - 1); }

    // the drawing as a picture among the test artefacts, for a person to look at
    void SavePicture(const QString& name) const
    {
        EXPECT_TRUE(CadRenderer(cad).ToImage(QSize(1600, 1000)).save(TestArtefactPath(name + QStringLiteral(".png"))));
    }

    SampleUnit unit;
    double documentTextHeight = 0.0;
    CadDrawing cad;
    ProductionDrawing drawing{unit.Offer(), documentTextHeight};
};

// A property of a graphic, absent as an empty optional.
inline std::optional<CadValue> Prop(const CadGraphic* graphic, const char* name)
{
    return graphic->Property(QLatin1String(name));
}
