/*
 * Checks which casing service an offer calls when it weighs its unit, and in what order. A
 * RecordingCasing logs its calls as "divide" and "build" and supplies the weight, so a test can
 * compare both the returned number and the steps behind it. The offer's own service comes first,
 * then the process-wide default; with neither, weighing throws.
 */
#include "offer/CasingService.h"

#include "offer/COffer.h"
#include "offer/RecordingCasing.h"
#include "platform/messages/MessageBox.h"
#include "production/CasingModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

namespace {

// A unit with a model and no sections: the sections weigh nothing, so the weight is the casing's
// first five items, all 0 until a build sets one.
void PrepareWeighing(COffer& offer)
{
    offer.EditUnit().m_nIdModel = 3;
    offer.EditUnit().m_nBaseType = 1;
    offer.EditUnit().m_nConstruction = 0;
    std::fill(offer.UnitCasing().m_arrCasingWeights.begin(), offer.UnitCasing().m_arrCasingWeights.end(), 0.0);
}

// Puts the process-wide service back, whatever a test set.
class DefaultServiceGuard
{
public:
    // Reads the current default by reference, so the guard has to be made before a test replaces
    // or clears it.
    DefaultServiceGuard() : m_saved(&CasingService::Default()) {}
    ~DefaultServiceGuard() { CasingService::SetDefault(m_saved); }
    // A copy would restore the default a second time, at the end of its own scope.
    DefaultServiceGuard(const DefaultServiceGuard&) = delete;
    DefaultServiceGuard& operator=(const DefaultServiceGuard&) = delete;

private:
    CasingService* m_saved;
};

} // namespace

TEST(CasingService, AnOfferWeighsItsCasingThroughItsOwnService)
{
    platform::MessageCapture capture;
    RecordingCasing casing;
    COffer offer;
    offer.SetCasingService(&casing);
    PrepareWeighing(offer);
    EXPECT_EQ(offer.ComputeUnitWeight(true), 7.0);
    EXPECT_EQ(casing.calls, (QStringList{"divide", "build"})) << "divided, then built without dividing again";

    // The log grows from call to call, so it is emptied before each step.
    casing.calls.clear();
    EXPECT_EQ(offer.ComputeUnitWeight(false), 0.0) << "the sections alone";
    EXPECT_EQ(casing.calls, QStringList{"divide"});

    casing.calls.clear();
    // A refused division ends the weighing: no "build" follows and the result is 0.0.
    casing.divides = false;
    EXPECT_EQ(offer.ComputeUnitWeight(true), 0.0) << "a casing not divided weighs nothing";
    EXPECT_EQ(casing.calls, QStringList{"divide"});

    casing.calls.clear();
    casing.builtWeightKg = 5.0;
    // The casing still refuses to divide at this point, so 5.0 shows that production mode skips
    // the division altogether.
    offer.EditSession().m_bProductionMode = true;
    EXPECT_EQ(offer.ComputeUnitWeight(true), 5.0) << "the production views' casing is built as it stands";
    EXPECT_EQ(casing.calls, QStringList{"build"});
    EXPECT_TRUE(capture.messages().isEmpty());
}

TEST(CasingService, AnOfferWithoutItsOwnUsesTheDefault)
{
    const DefaultServiceGuard guard;
    RecordingCasing fallback;
    CasingService::SetDefault(&fallback);
    COffer offer;
    PrepareWeighing(offer);
    EXPECT_EQ(offer.ComputeUnitWeight(true), 7.0);
    EXPECT_EQ(fallback.calls, (QStringList{"divide", "build"}));

    RecordingCasing own;
    offer.SetCasingService(&own);
    EXPECT_EQ(&offer.CasingComputations(), &own);
    // Null removes the offer's own service and does not leave it without one.
    offer.SetCasingService(nullptr);
    EXPECT_EQ(&offer.CasingComputations(), &fallback) << "back to the default";
}

TEST(CasingService, AnOfferWithoutAnyServiceFailsLoudly)
{
    const DefaultServiceGuard guard;
    CasingService::SetDefault(nullptr);
    COffer offer;
    PrepareWeighing(offer);
    EXPECT_THROW(offer.ComputeUnitWeight(true), std::logic_error) << "not a weight without the casing";
}
