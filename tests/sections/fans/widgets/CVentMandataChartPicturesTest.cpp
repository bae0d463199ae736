/*
 * Draws a fan section's chart into a FanGraphWidget and judges the grabbed picture by counting
 * pixels in the colours of its lines. Choose searches ComefriLibrary and leaves the matching
 * candidate in the section; Shown then clears the chart, lets the section draw and saves the
 * image. The second test fills in maker, model and duty by hand and expects a picture file instead
 * of lines. The library is loaded once for the suite, while offer, section and widget are new for
 * each test.
 */
#include "sections/fans/CVentMandata.h"

#include "app/CZEFApp.h"
#include "charts/widgets/FanGraphWidget.h"
#include "offer/COffer.h"
#include "offer/OfferFakes.h"
#include "platform/fanlib/ComefriLibrary.h"

#include "support/ImageColours.h"
#include "support/SourceTree.h"
#include "support/TestArtefacts.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include <cmath>
#include <memory>

namespace {

// The chart window of a fan section's chosen fan, kept as a picture among the test artefacts.
class CVentMandataChartPicturesTest : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // The archives are loaded before Initialise; 0 means success for both.
        ASSERT_EQ(ComefriLibrary::LoadArchives(DataPath(QStringLiteral("/database"))), 0);
        ASSERT_EQ(ComefriLibrary::Initialise(), 0);
    }
    void SetUp() override
    {
        // The offer takes the section over, so fan is a plain pointer that must not outlive it.
        fan = &Place(offer, std::make_unique<CVentMandata>());
        offer.RenumberSections(false);
        offer.EditUnits().m_nIdUnitRow = 12;
        // The pixel limits in the tests belong to a grab of this size.
        widget.resize(550, 700);
        widget.show();
    }

    // The record library's candidate of the model at the middle of its speed curve 7; false when
    // the library lists none.
    bool Choose(const char* model, const char* series)
    {
        fanlib::FanCurveSet speed;
        if (ComefriLibrary::SpeedCurves(model, speed) != 0)
            return false;
        const fanlib::FanCurve& curve = speed.curves[7];
        fanlib::FanSearchRequest request;
        // A curve from 2000 to 5001 m3/h gives 3500.5, rounded to 3501; the pressure is then read
        // at that rounded flow, so the duty stays on the curve.
        request.flowM3h = std::round((curve.xFrom + curve.xTo) / 2);
        request.pressurePa = std::round(curve.at(request.flowM3h));
        request.density = request.secondDensity = 1.204;
        request.series = series;
        const int found = ComefriLibrary::Search(request);
        for (int i = 0; i < found; ++i) {
            // Candidate writes straight into the section, so chosenFan already holds the match
            // when the loop stops, and may hold another model when there is none.
            if (ComefriLibrary::Candidate(fan->chosenFan, i) == 0 && fan->chosenFan.modelCode == model) {
                offer.EditUnit().m_nAirFlow = int(request.flowM3h);
                return true;
            }
        }
        return false;
    }

    QImage Shown(const QString& name)
    {
        // One widget serves several cases, so the curves of the previous one must go or they would
        // be counted again.
        widget.Chart().RemoveAllLines();
        fan->DrawViewSymbol(&widget.Chart());
        const QImage image = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
        image.save(TestArtefactPath(name + QStringLiteral(".png")));
        return image;
    }

    COffer offer;
    CVentMandata* fan = nullptr;
    FanGraphWidget widget;
};

TEST_F(CVentMandataChartPicturesTest, HousedFansOfTheRecordLibraryShowTheirCurvesAndDuty)
{
    struct Case
    {
        const char* model;
        const char* series;
    };
    const Case cases[] = {
        {"NPL400-S4", "NPL"},
        {"PTE400-S4", "PTE"},
        {"NPL400EC-M90L101-2.2", "NPL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        ASSERT_TRUE(Choose(c.model, c.series));
        const QImage chart = Shown(QStringLiteral("fan-chart-%1").arg(QLatin1String(c.model)));
        EXPECT_GT(CountPixelsOfColour(chart, Qt::black), 2000) << "speed curves, axes and labels";
        EXPECT_GT(CountPixelsOfColour(chart, QColor(0, 255, 0)), 50) << "efficiency lines";
        EXPECT_GT(CountPixelsOfColour(chart, QColor(255, 0, 0)), 50) << "power lines and the duty";
        EXPECT_GT(CountPixelsOfColour(chart, QColor(0, 0, 128)), 50) << "sound lines";
    }
}

TEST_F(CVentMandataChartPicturesTest, AnArticleOfTheJsonLibraryShowsTheLibrarysPicture)
{
    const QTemporaryDir bitmaps;
    const QString savedBitmaps = theApp.m_strBmpPath;
    // The path is global, hence the copy that is put back after drawing.
    theApp.m_strBmpPath = bitmaps.path();
    fan->selection.maker = CVentMandata::kMakerZiehlAbegg;
    fan->chosenFan.modelCode = "S3-40450";
    fan->selection.airFlowM3h = 5000.0;
    fan->m_dTotalPressure = 800.0;
    const QImage chart = Shown(QStringLiteral("fan-chart-S3-40450"));
    theApp.m_strBmpPath = savedBitmaps;

    EXPECT_EQ(widget.Chart().nomeImmagine, bitmaps.filePath(QStringLiteral("Z/1-12.emf")));
    EXPECT_TRUE(widget.Chart().Lines().isEmpty());
    EXPECT_GT(CountPixelsOfColour(chart, Qt::black), 200) << "the library's axes and texts";
}

} // namespace
