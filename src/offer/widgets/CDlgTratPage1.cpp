/*
 * Lays out the winter page of the air treatment and ties its controls to the offer's treatment
 * data through numeric ids. The constructor declares rows, boxes and reactions to edits; Value and
 * CheckFlag turn an id into the field behind it, and UpdateState enables what the unit's sections
 * call for. The controls hold a copy of the offer's values. Code that changes the offer therefore
 * shows the controls again before anything reads them back, and a calculation begins by reading
 * them.
 */
#include "offer/widgets/CDlgTratPage1.h"

#include "offer/CZEFDoc.h"
#include "offer/TreatmentMixtures.h"
#include "controls/CEditHNum.h"
#include "platform/messages/MessageBox.h"
#include "sections/base/SectionChangedNotifier.h"

#include <QCheckBox>
#include <QPushButton>

namespace {

constexpr quint32 kNavy = 0x800000;     // COLORREF of RGB(0, 0, 128)
constexpr quint32 kDarkRed = 0x000080;  // RGB(128, 0, 0)

} // namespace

CDlgTratPage1::CDlgTratPage1(COffer& offer, CZEFDoc& document, QWidget* parent)
    : TreatmentPage(offer, document, parent)
{
    AddTitle(21330, kNavy);
    AddRow(21300, {{1021, "°C"}, {1022, "%"}, {1032, "m³/h"}});
    AddRow(21310, {{1024, "°C"}, {1025, "%"}, {1026, "m³/h"}});
    AddRow(21320, {{1018, "°C"}, {1019, "%"}, {1020, "m³/h"}}, true, kNavy);
    AddRow(21420, {{1011, "°C"}, {1014, "kW"}});
    AddRow(909306, {{1012, "°C"}, {1015, "kW"}});
    AddRow(21410, {{1029, "g/kg"}});
    AddRow(21360, {{1027, "°C"}, {1028, "kW"}});
    AddRow(21370, {{1030, "°C"}, {1031, "%"}}, true, kDarkRed);
    // the cooling-coil check is not offered on this page
    AddRow(0, {{1009, "°C"}, {1010, "°C"}});
    AddCheck(1099, 21380);
    AddCheck(1201, 909302);
    AddCheck(1100, 21390);
    AddCheck(1202, 909303);
    // Hidden rather than left out: the ids still exist, so Value, CheckFlag and the Check(1202)
    // queries in UpdateState and the click handler keep working.
    SetShown({1009, 1010, 1202}, false);
    AddButtons();

    // Temperature and power of a coil are two ways to state one outlet, so an edit of either is
    // tied to the cell of the other: 1011 shows the temperature and names the power cell. The
    // lambda looks the cell up when it is called instead of keeping a reference from construction
    // time.
    ClearOnEdit(1011, [this]() -> double& { return m_offer.EditTreatment().m_dTreatmentValues[TreatmentDesign::HeatingCoilPower]; });
    ClearOnEdit(1014, [this]() -> double& { return m_offer.EditTreatment().m_dTreatmentValues[TreatmentDesign::HeatingCoilTemp]; });
    ClearOnEdit(1012, [this]() -> double& { return m_offer.EditTreatment().m_dTreatmentValues[TreatmentDesign::SecondHeatingPower]; });
    ClearOnEdit(1015, [this]() -> double& { return m_offer.EditTreatment().m_dTreatmentValues[TreatmentDesign::SecondHeatingTemp]; });
    ClearOnEdit(1027, [this]() -> double& { return m_offer.EditTreatment().m_dTreatmentValues[TreatmentDesign::PostHeatingPower]; });
    ClearOnEdit(1028, [this]() -> double& { return m_offer.EditTreatment().m_dTreatmentValues[TreatmentDesign::PostHeatingTemp]; });
    BalanceOnEdit(1032, COffer::TreatmentFlow::WinterOutdoor, true);
    BalanceOnEdit(1026, COffer::TreatmentFlow::WinterRecirc);

    connect(Check(1100), &QCheckBox::clicked, this,
            [this] { platform::reportExceptions([this] { OnSizePostHeaterClicked(); }); });
    connect(Check(1202), &QCheckBox::clicked, this,
            [this] { platform::reportExceptions([this] { OnCheckCoolingCoilClicked(); }); });
    connect(Button(1081), &QPushButton::clicked, this, [this] { platform::reportExceptions([this] { OnReset(); }); });
    connect(Button(1082), &QPushButton::clicked, this,
            [this] { platform::reportExceptions([this] { OnCalculate(); }); });
}

// Maps a control id to the number behind it, as a reference, so one table serves both reading and
// writing. The default branch is the one for 1010; an id without its own case would land in that
// cell too, so a new edit needs a case here.
double& CDlgTratPage1::Value(int id)
{
    TreatmentDesign& t = m_offer.EditTreatment();
    auto& cells = t.m_dTreatmentValues;
    switch (id) {
    case 1021: return t.m_dWinterOutdoorTemp;
    case 1022: return t.m_dWinterOutdoorRH;
    case 1032: return t.m_dWinterOutdoorFlow;
    case 1024: return t.m_dWinterRecircTemp;
    case 1025: return t.m_dWinterRecircRH;
    case 1026: return t.m_dWinterRecircFlow;
    case 1018: return t.m_dTreatWinterTemp;
    case 1019: return t.m_dTreatWinterRH;
    case 1020: return cells[TreatmentDesign::WinterMixtureFlow];
    case 1011: return cells[TreatmentDesign::HeatingCoilTemp];
    case 1014: return cells[TreatmentDesign::HeatingCoilPower];
    case 1012: return cells[TreatmentDesign::SecondHeatingTemp];
    case 1015: return cells[TreatmentDesign::SecondHeatingPower];
    case 1029: return cells[TreatmentDesign::Humidification];
    case 1027: return cells[TreatmentDesign::PostHeatingTemp];
    case 1028: return cells[TreatmentDesign::PostHeatingPower];
    case 1030: return cells[TreatmentDesign::WinterOutletTemp];
    case 1031: return cells[TreatmentDesign::WinterOutletRH];
    case 1009: return cells[TreatmentDesign::CheckWaterInletTemp];
    default: return cells[TreatmentDesign::CheckAirOutletTemp];
    }
}

// The second member is false throughout this page: a ticked box means a set flag. The summer page
// gives true for m_bSizeRecovery and m_bSizePostHeater, which both pages share, and so shows them
// the other way round.
TreatmentPage::Flag CDlgTratPage1::CheckFlag(int id)
{
    switch (id) {
    case 1099: return {&m_offer.EditTreatment().m_bSizeRecovery, false};
    case 1201: return {&m_offer.EditTreatment().m_bDesignRecovery, false};
    case 1100: return {&m_offer.EditTreatment().m_bSizePostHeater, false};
    default: return {&m_offer.EditTreatment().m_bCheckCoolingCoil, false};
    }
}

void CDlgTratPage1::ShowMixture()
{
    // without a mixing chamber or a heat recovery nothing is mixed: the coils take the outdoor air
    TreatmentPage::ShowMixture({1018, 1019, 1020}, {1032, 1026});
}

void CDlgTratPage1::UpdateState()
{
    ShowMixture();
    // An index of -1 means that the unit is not split.
    const bool noSplit = m_offer.Unit().m_nSplitIndex == -1;
    // flows are the user's to share between outdoor and recirculated air only where the unit
    // mixes them; with a split they are the parts' flows
    const bool flowsEditable = noSplit && m_offer.HasMixingOrRecoveryPart(0);
    SetEnabled({1032, 1026}, flowsEditable);
    SetEnabled({1024, 1025}, noSplit);
    // The kinds are asked one by one, and a result other than 0 enables the controls of that kind.
    // The results are also compared as numbers further down, so they are more than yes or no.
    SetEnabled({1011, 1014}, m_offer.HasTreatmentKind(3) != 0);
    SetEnabled({1029}, m_offer.HasTreatmentKind(1) != 0);
    SetEnabled({1027, 1028, 1100}, m_offer.HasTreatmentKind(2) != 0);
    SetEnabled({1099, 1201}, m_offer.HasTreatmentKind(6) != 0);
    SetEnabled({1012, 1015}, m_offer.HasTreatmentKind(7) != 0);
    // Has to come after the line for kind 2, which may just have enabled 1100.
    if (m_offer.HasTreatmentKind(8) == 2) {
        // the second of two heating coils in a row is sized on the summer page
        SetEnabled({1100}, false);
        m_offer.EditTreatment().m_bSizePostHeater = 1;
        m_offer.EditTreatment().m_nTreatOptionA = 0;
        m_offer.EditTreatment().m_nTreatOptionB = 0;
        // The box must show the flag just set to 1. OnInitDialog reads the controls soon after
        // this method, and a box still clear would put the old state back into the offer.
        ShowControls();
    }
    SetEnabled({1009, 1010}, Check(1202)->isChecked());
}

void CDlgTratPage1::EnableRecirculation()
{
    SetEnabled({1024, 1025}, m_offer.Treatment().m_dSummerRecircFlow > 0.0);
}

void CDlgTratPage1::OnFlowsBalanced()
{
    EnableRecirculation();
    ShowMixture();
}

void CDlgTratPage1::OnInitDialog()
{
    // The offer's values go into the controls first and are read back only after UpdateState, so
    // the read cannot bring empty edits into the offer. The last ShowControls shows the values as
    // the offer now holds them.
    m_bInitialised = true;
    ShowControls();
    UpdateState();
    EnableCalculation();
    ReadControls();
    ShowControls();
}

void CDlgTratPage1::FollowUnit()
{
    // A page not opened yet has nothing to refresh: the sheet calls OnInitDialog at its first
    // activation, and that does the same set-up.
    if (!m_bInitialised)
        return;
    UpdateState();
    EnableCalculation();
    ShowControls();
    EnableRecirculation();
}

void CDlgTratPage1::OnSetActive()
{
    // The first activation follows directly on OnInitDialog, which has just shown the values, so
    // it only counts. From the second one on (the counter reaches 2) the other pages may have
    // changed the offer, and the page shows it again and recalculates.
    if (++m_nActivations > 1) {
        // Needed before the call below, which starts with ReadControls and would otherwise write
        // this page's older values over the offer's.
        ShowControls();
        OnSizePostHeaterClicked();
    }
    EnableRecirculation();
    ShowMixture();
}

void CDlgTratPage1::OnSizePostHeaterClicked()
{
    ReadControls();
    // The outlet edits need both the tick and a section of kind 2. A tick alone, on a unit without
    // that section, leaves them disabled.
    SetEnabled({1027, 1028}, Check(1100)->isChecked() && m_offer.HasTreatmentKind(2) != 0);
    update();
    OnCalculate();
}

void CDlgTratPage1::OnCheckCoolingCoilClicked()
{
    ReadControls();
    SetEnabled({1009, 1010}, Check(1202)->isChecked());
    update();
    OnCalculate();
}

void CDlgTratPage1::OnReset()
{
    UpdateState();
    m_offer.ResetAirDesignData();
    UpdateAllViews(HintTreatmentReset);
    NotifySectionChanged();
    // the page shows the defaults, so that leaving it does not write the old values back
    ShowControls();
    EnableRecirculation();
}

void CDlgTratPage1::OnCalculate()
{
    // The order matters. What the user typed goes into the offer first, because the steps below
    // work on the offer and not on the controls. The mixtures come before TakeTreatmentAir and the
    // leaving air, and the second hint goes out once the results are in place. ReselectFans comes
    // last and so meets the finished figures.
    ReadControls();
    UpdateAllViews(HintTreatmentRead);
    m_offer.ResetSummerDesignData();
    ComputeTreatmentMixtures(m_offer);
    TakeTreatmentAir();
    ComputeLeavingAir(m_offer);
    UpdateAllViews(HintTreatmentReset);
    ReselectFans();
}
