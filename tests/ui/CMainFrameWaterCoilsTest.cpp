#include "ui/SavingFrameFixture.h"

#include "offer/COffer.h"
#include "platform/messages/MessageBox.h"
#include "platform/uikit/CommandRouter.h"
#include "sections/coils/CBatteriaSect.h"
#include "ui/CommandIds.h"

namespace {

// palette commands of the filter, the two water coils and the fan
constexpr int kAddFilter = 31010;
constexpr int kAddHeatingCoil = 31031;
constexpr int kAddCoolingCoil = 31025;
constexpr int kAddFan = 31015;

class WaterCoilsFrameTest : public SavingFrameTest
{
protected:
    COffer& Offer() const { return *document.GetOffer(); }
    bool Run(int command) { return frame->Commands().execute(command); }
    QList<int> Types() const
    {
        QList<int> types;
        for (int i = 0; i < Offer().GetSectionCount(); ++i)
            types.append(Offer().GetSection(i)->GetTypeCode());
        return types;
    }
};

} // namespace

// A unit with a heating and a cooling water coil, saved from the window, opens again with both
// coils and their forms.
TEST_P(WaterCoilsFrameTest, AUnitWithBothWaterCoilsIsSavedAndOpenedAgain)
{
    platform::MessageCapture capture;
    ASSERT_TRUE(Run(CommandId::NewOffer));
    for (const int command : {kAddFilter, kAddHeatingCoil, kAddCoolingCoil, kAddFan})
        ASSERT_TRUE(Run(command)) << command;
    frame->ApplySelectedModel(4);
    Offer().EditFigures().m_curUnitPrice = Currency(9800, 0);
    const QList<int> built = Types();
    ASSERT_TRUE(built.contains(SectionType::HeatingWaterCoil) && built.contains(SectionType::CoolingWaterCoil))
        << "the palette adds coils of both kinds";
    ASSERT_TRUE(Run(CommandId::SaveOffer));
    const qint32 idOffer = Offer().Header().m_nIdOffer;

    ASSERT_TRUE(Run(CommandId::NewOffer));
    ASSERT_EQ(Offer().GetSectionCount(), 0);
    ASSERT_TRUE(frame->OnOpenOfferById(idOffer));
    EXPECT_EQ(Types(), built);
    const QList<QWidget*>& views = frame->GetSectionViews();
    ASSERT_EQ(views.size(), built.size());
    for (qsizetype i = 0; i < views.size(); ++i)
        EXPECT_NE(views[i], nullptr) << "a form for the section at " << i;
    EXPECT_TRUE(capture.messages().isEmpty()) << qPrintable(capture.texts().join(u'|'));
}

// The kind's defaults come with the coil, not with its form: a form made later keeps what the
// user changed.
TEST_P(WaterCoilsFrameTest, AFormMadeLaterKeepsTheCoilsInputs)
{
    auto& coil = dynamic_cast<CBatteriaSect&>(*Offer().CreateSection(SectionType::HeatingWaterCoil, -1));
    coil.inputs.inletAirTempC = 12.5;
    coil.inputs.fluidInletTempC = 80.0;
    ASSERT_TRUE(frame->CreateSectionView(SectionType::HeatingWaterCoil, &coil, -1));
    EXPECT_EQ(coil.inputs.inletAirTempC, 12.5);
    EXPECT_EQ(coil.inputs.fluidInletTempC, 80.0);
    EXPECT_EQ(coil.GetTypeCode(), SectionType::HeatingWaterCoil);
}

INSTANTIATE_TEST_SUITE_P(Engines, WaterCoilsFrameTest, testing::Values(DbEngine::SQLite, DbEngine::PostgreSQL),
                         EngineName);
