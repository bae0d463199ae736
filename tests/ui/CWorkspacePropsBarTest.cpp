/*
 * Checks the property pane that shows the customer, the ecodesign figures and the casing modules
 * of the current unit. A test builds a row of sections, completes them with LoadAll, writes
 * figures into the offer and calls Fill; the rows are then read back by group and caption. The
 * order matters, because a refill with an incomplete section updates only the customer and leaves
 * the other groups as they were. Expected figures are worked out from small inputs, and several
 * tests repeat the refill in Italian.
 */
#include "ui/UnitFrameFixture.h"

#include "app/CLanguage.h"
#include "platform/uikit/PropertyList.h"
#include "production/CasingModel.h"
#include "sections/recovery/CRecuperatoreSect.h"
#include "support/ScopedLocale.h"
#include "support/TestArtefacts.h"
#include "ui/CWorkspacePropsBar.h"

namespace {

class UnitPropertyPaneTest : public UnitFrameTest
{
protected:
    platform::PropertyList& List() const { return *frame->GetPropertiesPane()->GetPropertyList(); }
    void Fill() const { frame->GetPropertiesPane()->FillUnitProperties(); }

    // Returns the captions in row order, so a comparison with a list checks the order of the rows
    // as well as their presence.
    QStringList Captions(int group) const
    {
        QStringList captions;
        for (int row = 0; row < List().GetPropertyCount(group); ++row)
            captions.append(List().GetPropertyCaption(group, row));
        return captions;
    }
    QString Value(int group, const QString& caption) const
    {
        const qsizetype row = Captions(group).indexOf(caption);
        return row < 0 ? QStringLiteral("<none>") : List().GetPropertyValue(group, int(row));
    }

    // Describes one casing module: length is the bare length in mm, listed decides whether the
    // module gets a row, and flag 1 of labelFlags turns the row into a labelled one.
    static infoPannelliSezione Module(double length, bool listed = true, bool labelled = false)
    {
        infoPannelliSezione module;
        module.length = length;
        module.listed = listed ? 1 : 0;
        module.labelFlags[1] = labelled ? 1 : 0;
        return module;
    }
};

// Group indexes in the list after a refill; the customer group is at 0, in front of both.
constexpr int kEcodesign = CWorkspacePropsBar::EcodesignGroup;
constexpr int kModules = CWorkspacePropsBar::ModuleGroup;

} // namespace

TEST_F(UnitPropertyPaneTest, BeforeTheFirstRefillOnlyTheCustomerGroupIsThere)
{
    ASSERT_EQ(List().GetGroupCount(), 1);
    EXPECT_EQ(List().GetGroupCaption(0), QStringLiteral("Unit"));
    EXPECT_EQ(Captions(0), QStringList{QStringLiteral("Customer")});
    EXPECT_TRUE(List().GetPropertyValue(0, 0).isEmpty());

    // The customer is entered before Build and is still shown after the refill, so building a row
    // keeps the offer's header.
    Offer().EditHeader().m_strCustomer = QStringLiteral("Aalto Ltd");
    Build({});
    Fill();
    // The refill replaces the single starting group by three, and the first is now headed "Offer"
    // instead of "Unit".
    ASSERT_EQ(List().GetGroupCount(), 3);
    EXPECT_EQ(List().GetGroupCaption(0), QStringLiteral("Offer"));
    EXPECT_EQ(List().GetPropertyValue(0, 0), QStringLiteral("Aalto Ltd"));
    EXPECT_FALSE(List().IsPropertyEditable(0, 0));
}

// EU 1253/2014, annex III: a unidirectional unit with its filter has SFPint limits of 250 and
// 230 W/(m3/s) in the two tiers.
TEST_F(UnitPropertyPaneTest, WithoutHeatRecoveryOnlyTheSupplySideIsShown)
{
    // no fan: the minimum fan efficiencies are the stored ones
    Build({10, 20});
    // Without complete sections the refill would not bring the ecodesign figures up to date.
    LoadAll();
    // A last fan efficiency above zero is what brings up the two minimum efficiency rows; setting
    // it to 0.0 further down removes them.
    Offer().EditEcodesign().m_dLastFanEff = 55.0;
    Offer().EditEcodesign().m_dMinFanEffTier1 = 48.25;
    Offer().EditEcodesign().m_dMinFanEffTier2 = 52.5;
    Fill();
    EXPECT_EQ(Captions(kEcodesign),
              (QStringList{"Type of ventilation unit", "SFPint limit, tier 1", "SFPint limit, tier 2", "SFPint",
                           "Minimum fan efficiency, tier 1", "Minimum fan efficiency, tier 2", "Pressure drop F7",
                           "PDint"}));
    EXPECT_EQ(Value(kEcodesign, "Type of ventilation unit"), QStringLiteral("NRVU;UVU"));
    EXPECT_EQ(Value(kEcodesign, "SFPint limit, tier 1"), QStringLiteral("250.00 W/(m³/s)"));
    EXPECT_EQ(Value(kEcodesign, "SFPint limit, tier 2"), QStringLiteral("230.00 W/(m³/s)"));
    // no fan power: no internal SFP
    EXPECT_EQ(Value(kEcodesign, "SFPint"), QStringLiteral("- W/(m³/s)"));
    EXPECT_EQ(Value(kEcodesign, "Minimum fan efficiency, tier 1"), QStringLiteral("48.25 %"));
    EXPECT_EQ(Value(kEcodesign, "PDint"), QStringLiteral("0.00 Pa"));
    // Only row 1, the SFPint limit of tier 1, can be edited by the user.
    for (int row = 0; row < List().GetPropertyCount(kEcodesign); ++row)
        EXPECT_EQ(List().IsPropertyEditable(kEcodesign, row), row == 1) << row;

    // no fan efficiency computed: no minimum efficiencies
    Offer().EditEcodesign().m_dLastFanEff = 0.0;
    Fill();
    EXPECT_FALSE(Captions(kEcodesign).contains(QStringLiteral("Minimum fan efficiency, tier 1")));
    // the supply part alone with its parts exchanged takes the F5 reference filter
    Offer().EditUnit().m_bSwapParts = 1;
    Fill();
    EXPECT_TRUE(Captions(kEcodesign).contains(QStringLiteral("Pressure drop F5")));
}

// EU 1253/2014, annex III, for 5 kW: 6.2 ln 5 + 35 = 44.98 % and + 42 = 51.98 %; the supply fan
// moves 18000 m3/h (5 m3/s) at 500 Pa on 5 kW: 50 %.
TEST_F(UnitPropertyPaneTest, ACompleteFanHasItsMinimumEfficienciesComputed)
{
    Build({10, 21, 24});
    LoadAll();
    Offer().EditUnit().m_nAirFlow = 18000;
    auto* fan = dynamic_cast<CVentMandata*>(Offer().GetSection(1));
    ASSERT_NE(fan, nullptr);
    // The input power is in kW: 5 m³/s at 500 Pa is 2500 W, and against 5000 W that gives the 50 %
    // expected below.
    fan->m_dFanInputPower = 5.0;
    fan->m_dTotalPressure = 500.0;
    Offer().EditEcodesign().m_dLastFanEff = 55.0;
    // 11 and 22 lie far from the computed 44.98 and 51.98, so finding the latter in the pane shows
    // that stored limits are replaced when the fan is complete.
    Offer().EditEcodesign().m_dMinFanEffTier1 = 11.0;
    Offer().EditEcodesign().m_dMinFanEffTier2 = 22.0;
    Fill();
    EXPECT_EQ(Value(kEcodesign, "Fan system efficiency - Supply"), QStringLiteral("50.00 %"));
    EXPECT_EQ(Value(kEcodesign, "Minimum fan efficiency, tier 1"), QStringLiteral("44.98 %"));
    EXPECT_EQ(Value(kEcodesign, "Minimum fan efficiency, tier 2"), QStringLiteral("51.98 %"));
    // The refill also writes to the offer: the 55 entered above has become the computed 50.
    EXPECT_EQ(Offer().Ecodesign().m_dLastFanEff, 50.0);

    // for review: the pane in both languages
    List().resize(380, 420);
    List().grab().save(TestArtefactPath(QStringLiteral("unit-property-pane-fan-en.png")));
    // an Italian interface writes its decimal comma, as its forms do
    const ScopedLocale italian("it_IT");
    ASSERT_TRUE(g_Language.Open(QStringLiteral("Italiano")));
    Fill();
    EXPECT_EQ(Value(kEcodesign, "Efficienza minima del ventilatore, livello 1"), QStringLiteral("44,98 %"));
    EXPECT_EQ(Value(kEcodesign, "Efficienza minima del ventilatore, livello 2"), QStringLiteral("51,98 %"));
    List().grab().save(TestArtefactPath(QStringLiteral("unit-property-pane-fan-it.png")));

    // a fan without power computes no limits: the rows go
    fan->m_dFanInputPower = 0.0;
    Fill();
    EXPECT_FALSE(Captions(kEcodesign).contains(QStringLiteral("Efficienza minima del ventilatore, livello 1")));
    // The limits in the offer go back to zero too; neither the computed 44.98 nor the 11 entered
    // at the start survives.
    EXPECT_EQ(Offer().Ecodesign().m_dMinFanEffTier1, 0.0);
}

TEST_F(UnitPropertyPaneTest, WithHeatRecoveryBothSidesAreShown)
{
    // Type 22 at index 3 is the exchanger, with a filter, a fan and its companion on either side
    // of it.
    Build({10, 21, 24, 22, 10, 21, 24});
    LoadAll();
    Offer().EditEcodesign().m_dLastFanEff = 55.0;
    Offer().EditEcodesign().m_dMinFanEffTier1 = 48.25;
    Fill();
    const QStringList captions = Captions(kEcodesign);
    EXPECT_EQ(Value(kEcodesign, "Type of ventilation unit"), QStringLiteral("NRVU;BVU"));
    EXPECT_TRUE(captions.contains(QStringLiteral("Pressure drop M5")));
    EXPECT_EQ(captions.last(), QStringLiteral("PDint-rip"));
    // Stored figures are not enough once the row holds fans: 55 and 48.25 are set above, yet the
    // row stays away, unlike in the unit without a fan.
    EXPECT_FALSE(captions.contains(QStringLiteral("Minimum fan efficiency, tier 1")));

    // for review: the pane in both languages
    Offer().EditHeader().m_strCustomer = QStringLiteral("Aalto Ltd");
    // The second module is labelled and the first is not, so the saved pictures contain both forms
    // of row.
    Offer().UnitCasing().m_arrModulePanels = {Module(1200.0), Module(900.0, true, true)};
    Fill();
    List().resize(380, 420);
    List().grab().save(TestArtefactPath(QStringLiteral("unit-property-pane-en.png")));
    ASSERT_TRUE(g_Language.Open(QStringLiteral("Italiano")));
    Fill();
    EXPECT_EQ(List().GetGroupCaption(0), QStringLiteral("Offerta"));
    EXPECT_EQ(Captions(0), QStringList{QStringLiteral("Cliente")});
    EXPECT_EQ(List().GetPropertyValue(0, 0), QStringLiteral("Aalto Ltd"));
    EXPECT_EQ(List().GetGroupCaption(kEcodesign), QStringLiteral("Ecodesign"));
    EXPECT_EQ(Value(kEcodesign, "Tipo di unità di ventilazione"), QStringLiteral("UVNR;UVB"));
    EXPECT_TRUE(Captions(kEcodesign).contains(QStringLiteral("Perdita di carico M5")));
    List().grab().save(TestArtefactPath(QStringLiteral("unit-property-pane-it.png")));
}

TEST_F(UnitPropertyPaneTest, ModulesCountEvenWhenNotListedAndKeepTheirGroupShut)
{
    Build({});
    Offer().EditUnit().m_nProfileSeries = 2;  // 50 mm profiles on either end
    Offer().EditUnit().m_nTechCompartment = 1;
    // The second module is not listed but still uses up its number, which is why the rows read
    // Module 1 and Module 3.
    Offer().UnitCasing().m_arrModulePanels = {Module(1200.0), Module(900.0, false), Module(600.5, true, true)};
    Fill();
    EXPECT_EQ(Captions(kModules), (QStringList{"Module 1", "Module 3 (VT)"}));
    // Both end profiles are added to the bare length: 1200 + 2 × 50 = 1300, and for the third
    // module 600.5 + 100 = 700.5.
    EXPECT_EQ(List().GetPropertyValue(kModules, 0), QStringLiteral("Length 1300 mm"));
    EXPECT_EQ(List().GetPropertyValue(kModules, 1), QStringLiteral("Length (labelled) 700.5 mm"));

    // the user shut the module group: a refill keeps it shut and the ecodesign group open
    List().SetGroupExpanded(kModules, false);
    // Without the technical compartment the labelled module loses its "(VT)"; module 1 has none in
    // either case.
    Offer().EditUnit().m_nTechCompartment = 0;
    Fill();
    EXPECT_EQ(Captions(kModules), (QStringList{"Module 1", "Module 3"}));
    EXPECT_FALSE(List().IsGroupExpanded(kModules));
    EXPECT_TRUE(List().IsGroupExpanded(kEcodesign));

    // an incomplete section leaves the unit's figures as they were; the customer is the offer's
    Build({10});
    Offer().EditHeader().m_strCustomer = QStringLiteral("changed");
    Offer().UnitCasing().m_arrModulePanels = {Module(500.0)};
    Fill();
    EXPECT_EQ(Captions(kModules), (QStringList{"Module 1", "Module 3"}));
    EXPECT_EQ(List().GetPropertyValue(0, 0), QStringLiteral("changed"));
}

// An exchanger that has no figure for its side drops (-1) lowers neither internal drop.
TEST_F(UnitPropertyPaneTest, AnExchangerWithoutSideDropsAddsNothingToTheInternalDrops)
{
    Build({10, 21, 24, 22, 10, 21, 24});
    LoadAll();
    auto* exchanger = dynamic_cast<CRecuperatoreSect*>(Offer().GetSection(3));
    ASSERT_NE(exchanger, nullptr);
    ASSERT_TRUE(exchanger->IsComplete());
    // the chosen pack tells no side drop
    auto* plate = dynamic_cast<CRecupStaticoSect*>(exchanger);
    ASSERT_NE(plate, nullptr);
    // Both sides are set to -1, the mark for no figure; the assertion below makes sure that the
    // exchanger reports it.
    plate->m_plate.chosen.outdoorPressureDropPa = plate->m_plate.chosen.exhaustPressureDropPa = -1;
    ASSERT_EQ(exchanger->GetSidePressureDrop(2), -1.0);
    // Indexes 1 and 5 are the two fans of the row, one before and one after the exchanger at index
    // 3; each gets power and pressure, so that neither is incomplete for want of them.
    for (const int index : {1, 5}) {
        auto* fan = dynamic_cast<CVentMandata*>(Offer().GetSection(index));
        ASSERT_NE(fan, nullptr);
        fan->m_dFanInputPower = 2.0;
        fan->m_dTotalPressure = 400.0;
    }
    Fill();
    // Taken as a number, the -1 would pull the sum below zero; both drops have to stay at exactly
    // 0.00.
    EXPECT_EQ(Value(kEcodesign, "PDint"), QStringLiteral("0.00 Pa"));
    EXPECT_EQ(Value(kEcodesign, "PDint-rip"), QStringLiteral("0.00 Pa"));
}
