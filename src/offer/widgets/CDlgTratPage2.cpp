/*
 * Lays out the summer page of the air treatment and ties its controls to the offer by id, as the
 * winter page does. One row has two meanings: m_bSummerPostHeating decides which cells and which
 * flag the post-heating controls stand for. EvaluateSummerPostHeating therefore has to run before
 * the controls are shown or read for another unit. OnInitDialog also works out from the sections
 * whether there is anything to calculate, and OnCalculate goes past the mixture and the leaving
 * air only if there is.
 */
#include "offer/widgets/CDlgTratPage2.h"

#include "app/AppGlobals.h"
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

CDlgTratPage2::CDlgTratPage2(COffer& offer, CZEFDoc& document, QWidget* parent)
    : TreatmentPage(offer, document, parent)
{
    AddTitle(21290, kDarkRed);
    AddRow(21300, {{1009, "°C"}, {1010, "%"}, {1011, "m³/h"}});
    AddRow(21310, {{1012, "°C"}, {1013, "%"}, {1014, "m³/h"}});
    AddRow(21320, {{1015, "°C"}, {1016, "%"}, {1017, "m³/h"}}, true, kDarkRed);
    AddRow(21350, {{1018, "°C"}, {1019, "kW"}});
    AddRow(21360, {{1020, "°C"}, {1021, "kW"}});
    AddRow(21370, {{1024, "°C"}, {1025, "%"}}, true, kNavy);
    // ticked where the winter page's boxes are clear: the words say so
    AddCheck(1099, 909304);
    AddCheck(1100, 909305);
    AddCheck(1101, 21400);
    AddButtons();

    ClearOnEdit(1018, [this]() -> double& { return m_offer.EditTreatment().m_dTreatmentValues[TreatmentDesign::CoolingCoilPower]; });
    ClearOnEdit(1019, [this]() -> double& { return m_offer.EditTreatment().m_dTreatmentValues[TreatmentDesign::CoolingCoilTemp]; });
    // Goes through Value instead of naming a cell, so that the partner is chosen at the time of
    // the edit. With m_bSummerPostHeating set, an edit of 1020 leads to SummerPostHeatingPower,
    // otherwise to PostHeatingPower.
    ClearOnEdit(1020, [this]() -> double& { return Value(1021); });
    ClearOnEdit(1021, [this]() -> double& { return Value(1020); });
    BalanceOnEdit(1011, COffer::TreatmentFlow::SummerOutdoor);
    BalanceOnEdit(1014, COffer::TreatmentFlow::SummerRecirc);

    connect(Check(1100), &QCheckBox::clicked, this,
            [this] { platform::reportExceptions([this] { OnSizePostHeaterClicked(); }); });
    connect(Check(1101), &QCheckBox::clicked, this,
            [this] { platform::reportExceptions([this] { OnCheckPostHeaterClicked(); }); });
    connect(Button(1081), &QPushButton::clicked, this, [this] { platform::reportExceptions([this] { OnReset(); }); });
    connect(Button(1082), &QPushButton::clicked, this,
            [this] { platform::reportExceptions([this] { OnCalculate(); }); });
}

double& CDlgTratPage2::Value(int id)
{
    TreatmentDesign& t = m_offer.EditTreatment();
    auto& cells = t.m_dTreatmentValues;
    switch (id) {
    case 1009: return t.m_dSummerOutdoorTemp;
    case 1010: return t.m_dSummerOutdoorRH;
    case 1011: return t.m_dSummerOutdoorFlow;
    case 1012: return t.m_dSummerRecircTemp;
    case 1013: return t.m_dSummerRecircRH;
    case 1014: return t.m_dSummerRecircFlow;
    case 1015: return t.m_dTreatSummerTemp;
    case 1016: return t.m_dTreatSummerRH;
    case 1017: return t.m_dTreatSummerFlow;
    case 1018: return cells[TreatmentDesign::CoolingCoilTemp];
    case 1019: return cells[TreatmentDesign::CoolingCoilPower];
    // The same edit reaches two different cells, depending on m_bSummerPostHeating. If the flag
    // changed between showing and reading, a value shown from one cell would be written into the
    // other.
    case 1020: return cells[m_bSummerPostHeating ? TreatmentDesign::SummerPostHeatingTemp : TreatmentDesign::PostHeatingTemp];
    case 1021: return cells[m_bSummerPostHeating ? TreatmentDesign::SummerPostHeatingPower : TreatmentDesign::PostHeatingPower];
    case 1024: return cells[TreatmentDesign::SummerOutletTemp];
    default: return cells[TreatmentDesign::SummerOutletRH];
    }
}

TreatmentPage::Flag CDlgTratPage2::CheckFlag(int id)
{
    switch (id) {
    case 1099: return {&m_offer.EditTreatment().m_bSizeRecovery, true};
    // The true inverts the box: a stored 0 shows as ticked, a stored 1 as clear. With summer
    // post-heating the box works on m_nTreatOptionA and leaves the winter page's m_bSizePostHeater
    // alone.
    case 1100: return {m_bSummerPostHeating ? &m_offer.EditTreatment().m_nTreatOptionA : &m_offer.EditTreatment().m_bSizePostHeater, true};
    default: return {&m_offer.EditTreatment().m_nTreatOptionB, false};
    }
}

void CDlgTratPage2::EvaluateSummerPostHeating()
{
    // Only the result 2 counts. With 0 or 1 the post-heating row stays on the cells it shares with
    // the winter page.
    m_bSummerPostHeating = m_offer.HasTreatmentKind(8) == 2;
}

void CDlgTratPage2::OnInitDialog()
{
    m_bInitialised = true;
    EvaluateSummerPostHeating();
    ShowControls();
    // Off until the sections have been asked below, so a calculation set off in between would stop
    // after the leaving air.
    m_bCanCalculate = false;
    ShowMixture();
    const bool mixing = m_offer.HasMixingOrRecoveryPart(0);
    SetEnabled({1012, 1013}, mixing);
    // as on the winter page: the flows are shared out only where the unit mixes them
    SetEnabled({1011, 1014}, mixing && m_offer.Unit().m_nSplitIndex == -1);
    const bool cooling = m_offer.HasTreatmentKind(4) != 0;
    SetEnabled({1018, 1019}, cooling);
    m_bHasPostHeating = m_offer.HasTreatmentKind(2) != 0;
    SetEnabled({1020, 1021, 1100, 1101}, m_bHasPostHeating);
    const bool recovery = m_offer.HasTreatmentKind(6) != 0;
    SetEnabled({1099}, recovery);
    // One of the three is enough. A unit with a heat recovery but neither coil still calculates.
    m_bCanCalculate = cooling || m_bHasPostHeating || recovery;
    if (m_bSummerPostHeating) {
        // Undoes part of the enabling above, so it has to follow it. The outlet edits 1020 and
        // 1021 stay usable: option A set to 0 shows box 1100 as ticked, through the inversion in
        // CheckFlag, and EnablePostHeatingOutlet goes by that tick even though the box itself is
        // disabled.
        SetEnabled({1100, 1101}, false);
        m_offer.EditTreatment().m_nTreatOptionA = 0;
        m_offer.EditTreatment().m_nTreatOptionB = 0;
        // Brings the two cleared options into the boxes before OnSizePostHeaterClicked reads them
        // back.
        ShowControls();
    }
    EnableCalculation();
    OnSizePostHeaterClicked();
    ReadControls();
    ShowControls();
}

void CDlgTratPage2::OnSetActive()
{
    // Comes first because ShowControls picks the post-heating cells by this flag.
    EvaluateSummerPostHeating();
    ShowMixture();
    ShowControls();
    OnSizePostHeaterClicked();
}

void CDlgTratPage2::OnSheetActivated()
{
    // Like OnSetActive but without the calculation, so bringing the window to the front starts
    // none from here.
    EvaluateSummerPostHeating();
    ShowMixture();
    ShowControls();
}

void CDlgTratPage2::ShowMixture()
{
    TreatmentPage::ShowMixture({1015, 1016, 1017}, {1011, 1014});
}

void CDlgTratPage2::OnFlowsBalanced()
{
    ShowMixture();
}

void CDlgTratPage2::EnablePostHeatingOutlet()
{
    // Either flag will do beside the tick: m_bHasPostHeating for a section of kind 2,
    // m_bSummerPostHeating for the second of two heating coils.
    SetEnabled({1020, 1021}, Check(1100)->isChecked() && (m_bHasPostHeating || m_bSummerPostHeating));
}

void CDlgTratPage2::OnSizePostHeaterClicked()
{
    // Read first, so that the test below sees the flag as the user has just set it. Ticking 1100
    // stores 0 in m_bSizePostHeater; the outlet becomes editable, option B is cleared and 1101 is
    // disabled. Clearing the tick stores 1 and makes 1101 available again where there is a
    // post-heating coil.
    ReadControls();
    EnablePostHeatingOutlet();
    if (m_offer.Treatment().m_bSizePostHeater == 0 || m_bSummerPostHeating) {
        m_offer.EditTreatment().m_nTreatOptionB = 0;
        SetEnabled({1101}, false);
        // Option B was changed in the offer, so its box has to follow; the next ReadControls would
        // otherwise bring the old tick back.
        ShowControls();
    } else {
        SetEnabled({1101}, m_bHasPostHeating);
    }
    update();
    if (m_bCanCalculate)
        OnCalculate();
}

void CDlgTratPage2::OnCheckPostHeaterClicked()
{
    ReadControls();
    if (m_offer.Treatment().m_bSizePostHeater == 0)
        EnablePostHeatingOutlet();
    OnCalculate();
}

void CDlgTratPage2::OnReset()
{
    m_offer.ResetAirDesignData();
    UpdateAllViews(HintTreatmentReset);
    NotifySectionChanged();
    // The edits still hold the values from before the reset, and the sheet reads them when the
    // page is left. Showing the defaults keeps them from being overwritten.
    ShowControls();
}

void CDlgTratPage2::OnCalculate()
{
    ReadControls();
    ComputeTreatmentMixtures(m_offer);
    if (m_bCanCalculate)
        TakeTreatmentAir();
    ComputeLeavingAir(m_offer);
    if (!m_bCanCalculate) {
        // Nothing to calculate: the mixture and the leaving air are shown on this page, and no
        // hint goes out to the other views.
        ShowControls();
        return;
    }
    UpdateAllViews(HintTreatmentRead);
    UpdateAllViews(HintTreatmentReset);
    // The flag is global, so its value is kept and put back instead of being set to true: a false
    // found here stays false. It is off just for the summer hint, and ReselectFans runs with the
    // earlier setting again.
    const bool refreshFans = g_bAggiornaVentilatori;
    g_bAggiornaVentilatori = false;
    UpdateAllViews(HintSummerTreatment);
    g_bAggiornaVentilatori = refreshFans;
    ReselectFans();
}
