#include "sections/recovery/CRecupStaticoSect.h"

#include "offer/COffer.h"
#include "offer/SampleTemplates.h"
#include "platform/values/NumberHelpers.h"
#include "sections/base/SectionTypeCodes.h"

#include "support/CompletedSections.h"
#include "support/FixedOfferNumber.h"
#include "support/SampleTemplateUnit.h"

#include <QLocale>
#include <QStringList>

#include <gtest/gtest.h>

// The plate sample template as a user opens it in the window: its form chooses the pack at the
// form's own limits, and the unit made of it, saved, shows and prices that pack alike when the
// program opens it again, with or without its form.

namespace {

const QString kPlateSample = QStringLiteral("Supply and return unit with plate heat recovery (sample)");

CRecupStaticoSect* PlateOf(COffer& offer)
{
    for (int i = 0; i < offer.GetSectionCount(); ++i) {
        if (auto* plate = dynamic_cast<CRecupStaticoSect*>(offer.GetSection(i)))
            return plate;
    }
    return nullptr;
}

QString Exact(double value)
{
    return QLocale::c().toString(value, 'g', QLocale::FloatingPointShortest);
}

// What the unit shows and prices of its pack: the price line and every figure the data sheet
// prints of the chosen pack, every digit.
QStringList PackFigures(CRecupStaticoSect& plate)
{
    const SRecuResult& chosen = plate.m_plate.chosen;
    QStringList figures{chosen.modelName, QStringLiteral("price %1").arg(plate.m_price.total.toDouble())};
    for (const double value : {chosen.price, chosen.outdoorLeavingTempC, chosen.exhaustLeavingTempC,
                               chosen.outdoorFaceVelocityMs, chosen.exhaustFaceVelocityMs, chosen.powerKw,
                               chosen.efficiencyPct, chosen.correctedEfficiencyPct, chosen.dryEfficiencyPct})
        figures.append(Exact(value));
    figures << QString::number(chosen.outdoorPressureDropPa) << QString::number(chosen.exhaustPressureDropPa);
    return figures;
}

class PlateSampleTemplateTest : public SampleTemplatesWindowTest
{
protected:
    COffer& Offer() { return *document.GetOffer(); }

    // The unit of the window completed, priced and saved as a new offer; its key.
    qint32 CompletePriceAndSave()
    {
        COffer& offer = Offer();
        EXPECT_EQ(CompleteSections(offer), QList<int>()) << qPrintable(capture.texts().join(u'\n'));
        offer.EditSession().m_bTemplateMode = false;
        offer.EditSession().m_bNewOffer = true;
        offer.EditSession().m_bNewUnit = true;
        offer.ComputeUnitLength();
        offer.PriceLoadedUnit();
        EXPECT_TRUE(offer.HasPrice());
        FixedOfferNumber number(QStringLiteral("41"));
        EXPECT_TRUE(offer.SaveOffer(number)) << qPrintable(capture.texts().join(u'\n'));
        return offer.Header().m_nIdOffer;
    }
};

INSTANTIATE_TEST_SUITE_P(Engines, PlateSampleTemplateTest, testing::Values(DbEngine::SQLite, DbEngine::PostgreSQL),
                         [](const testing::TestParamInfo<DbEngine>& info) {
                             return TestDatabases::engineName(info.param).toStdString();
                         });

} // namespace

TEST_P(PlateSampleTemplateTest, ThePlateSampleChoosesItsPackWithinItsOwnLimits)
{
    ASSERT_NO_FATAL_FAILURE(OpenSampleTemplate(Offer(), *frame, kPlateSample));
    const CRecupStaticoSect* plate = PlateOf(Offer());
    ASSERT_NE(plate, nullptr);
    const CRecupStaticoSect fresh;
    // the form's first limits, as a new plate has them
    EXPECT_EQ(plate->m_design.minEfficiencyPct, fresh.m_design.minEfficiencyPct);
    EXPECT_EQ(plate->m_design.maxPressureDropPa, fresh.m_design.maxPressureDropPa);
    ASSERT_GE(plate->m_plate.chosenIndex, 0) << qPrintable(capture.texts().join(u'\n'));
    const SRecuResult& chosen = plate->m_plate.chosen;
    EXPECT_GE(chosen.dryEfficiencyPct, plate->m_design.minEfficiencyPct);
    EXPECT_LE(chosen.outdoorPressureDropPa, plate->m_design.maxPressureDropPa);
    EXPECT_LE(chosen.exhaustPressureDropPa, plate->m_design.maxPressureDropPa);
    EXPECT_TRUE(capture.messages().isEmpty()) << qPrintable(capture.texts().join(u'\n'));
}

TEST_P(PlateSampleTemplateTest, TheSavedPackShowsAndPricesAlikeWhenOpenedAgain)
{
    ASSERT_NO_FATAL_FAILURE(OpenSampleTemplate(Offer(), *frame, kPlateSample));
    const qint32 offerKey = CompletePriceAndSave();
    CRecupStaticoSect* saved = PlateOf(Offer());
    ASSERT_NE(saved, nullptr);
    ASSERT_GE(saved->m_plate.chosenIndex, 0);
    const QStringList figures = PackFigures(*saved);

    // the program started anew: the unit opened without a window, from its stored row alone
    CZEFDoc reopened;
    std::unique_ptr<CMainFrame> reopenedFrame;
    ASSERT_NO_FATAL_FAILURE(RestartProgram(frame, reopened, reopenedFrame, capture));
    {
        COffer stored;
        ASSERT_TRUE(stored.LoadOffer(offerKey, -1));
        ASSERT_TRUE(stored.LoadUnitSections());
        stored.ComputeUnitLength();
        stored.PriceLoadedUnit();
        CRecupStaticoSect* plate = PlateOf(stored);
        ASSERT_NE(plate, nullptr);
        EXPECT_EQ(PackFigures(*plate).join(u' ').toStdString(), figures.join(u' ').toStdString());
    }

    // and in the window, whose form chooses the stored pack again
    ASSERT_TRUE(reopenedFrame->OnOpenOfferById(offerKey));
    COffer& offer = *reopened.GetOffer();
    offer.ComputeUnitLength();
    offer.PriceLoadedUnit();
    CRecupStaticoSect* plate = PlateOf(offer);
    ASSERT_NE(plate, nullptr);
    EXPECT_EQ(PackFigures(*plate).join(u' ').toStdString(), figures.join(u' ').toStdString());
    EXPECT_TRUE(capture.messages().isEmpty()) << qPrintable(capture.texts().join(u'\n'));
}
