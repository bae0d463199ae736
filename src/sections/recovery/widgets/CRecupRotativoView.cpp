/*
 * Connects the controls of the wheel form with a WheelSelection, which does the calculating and
 * keeps the rows, the warning and the refusal. A user action mostly runs one path: the controls
 * are saved into the section, the selection works on it, ShowResults refills the grid, and
 * UpdateData(false) writes the section's values back to the controls. OnInitialUpdate creates the
 * selection; until then, or without a wheel section, the handlers return at once. Document hints
 * arrive in OnUpdate, which either shows the rows restored with a loaded unit or calculates again.
 */
#include "sections/recovery/widgets/CRecupRotativoView.h"

#include "app/InterfaceText.h"
#include "controls/CEditHNum.h"
#include "offer/OfferSession.h"
#include "offer/UnitRow.h"
#include "platform/uikit/DialogUnits.h"
#include "platform/uikit/WaitCursor.h"
#include "platform/values/NumberHelpers.h"
#include "sections/base/SectionChangedNotifier.h"
#include "sections/base/SectionUnit.h"
#include "sections/recovery/CRecupRotativoSect.h"
#include "sections/recovery/RecoverySelectionRules.h"
#include "sections/recovery/WheelSelection.h"

#include <QPushButton>

namespace {

// The result grid's columns.
enum Column {
    // The numbers continue from the tick and model columns, 1 and 2. They must match the order of
    // the texts in ResultHeaders and ShowResults, and IndexColumn, which comes to 8, must equal
    // CGXGridWndRec::kIndexColumn, from which the grid reads the index back.
    PowerColumn = 3,
    SupplySideDropColumn,
    ReturnSideDropColumn,
    SpareColumn6,
    TemperatureRatioColumn,
    IndexColumn,
    PriceColumn,
    SupplyTempColumn,
    SupplyRhColumn,
    SpareColumn12,
    EfficiencyColumn,
    BonusColumn,
};

constexpr int kCalculateText = 47090;
// the accessory kinds the form acts on
constexpr int kDrawingKind = 230;
// The motor option's two values that matter to its companion accessories; the first is also looked
// for after a unit is loaded.
constexpr int kCompanionsOn = CRecupRotativoSect::kMotorAsOption;
constexpr int kCompanionsOff = 719;

} // namespace

CRecupRotativoView::CRecupRotativoView(CZEFDoc* document, QWidget* parent) : RecoveryFormView(document, parent)
{
    LayOutDialog144();
}

// Defined here, where WheelSelection is a complete type, because the unique_ptr member has to
// delete it and the header only declares the class.
CRecupRotativoView::~CRecupRotativoView() = default;

// Positions in dialog units of the form's font.
void CRecupRotativoView::LayOutDialog144()
{
    BeginLayout(494, 224);
    // The right edges line up: the air frame and the message end at 212 + 275 = 487, the results
    // at 7 + 480 = 487, inside the form's 494.
    PlaceShared({.frame = {212, 4, 275, 100},
                 .airCaption = {216, 8, 60, 12},
                 .outdoorCaption = {216, 24, 60, 10},
                 .exhaustCaption = {216, 39, 60, 10},
                 .flowCaption = {280, 8, 62, 12},
                 .tempCaption = {346, 8, 62, 12},
                 .outdoorFlow = {280, 23, 50, 12},
                 .exhaustFlow = {280, 38, 50, 12},
                 .outdoorTemp = {346, 23, 50, 12},
                 .exhaustTemp = {346, 38, 50, 12},
                 .dropCaption = {216, 57, 120, 8},
                 .zone = {216, 85, 110, 14},
                 .calculate = {412, 84, 60, 14},
                 .message = {212, 107, 275, 16},
                 .accessories = {7, 4, 198, 120},
                 .results = {7, 128, 480, 90}});
    PlaceLabel(IDC_RH_CAPTION, {412, 8, 66, 12});
    PlaceNumber(IDC_OUTDOOR_RH, {412, 23, 50, 12}, false);
    PlaceNumber(IDC_EXHAUST_RH, {412, 38, 50, 12}, false);
    PlaceNumber(IDC_MAX_DROP, {340, 55, 40, 12}, false);
    PlaceUnit(QStringLiteral("Pa"), {384, 57, 20, 8});
    PlaceLabel(IDC_EFFICIENCY_CAPTION, {216, 71, 120, 8});
    PlaceNumber(IDC_MIN_EFFICIENCY, {340, 69, 40, 12}, false);
    PlaceUnit(QStringLiteral("%"), {384, 71, 20, 8});
}

CRecupRotativoSect* CRecupRotativoView::Wheel() const
{
    // Null when no section is set or the section is of another kind, so callers test the result
    // before using it.
    return dynamic_cast<CRecupRotativoSect*>(m_pSect);
}

QStringList CRecupRotativoView::ResultHeaders()
{
    // The length of this list sets the grid's column count, 14 here. Columns without a visible
    // heading still need their empty string, or the later headings would move to the left.
    return {QStringLiteral("X"), InterfaceText(kModelHeaderText), InterfaceText(14900), InterfaceText(14632),
            InterfaceText(14635), InterfaceText(14638), InterfaceText(14642), QString(), QString(),
            InterfaceText(14652), InterfaceText(14647), InterfaceText(14653), QStringLiteral("ηt_nrvu"),
            QStringLiteral("E")};
}

void CRecupRotativoView::OnInitialUpdate()
{
    CRecupRotativoSect* wheel = Wheel();
    if (!wheel)
        return;
    Results().SetUpColumns({.widthSection = QString::fromLatin1(kWidthSection),
                     .headers = ResultHeaders(),
                     .hiddenColumns = {SpareColumn6, PriceColumn, SpareColumn12},
                     .zeroWidthColumns = {IndexColumn, PriceColumn},
                     .efficiencyColumn = EfficiencyColumn});
    SetUpControls(IDC_RH_CAPTION, IDC_EFFICIENCY_CAPTION, 14520, kCalculateText);
    Grid().UnlockAccessoryRow(CRecupRotativoSect::kSpeedControlOption);
    StyleCaptions({IDC_FLOW_CAPTION, IDC_TEMP_CAPTION, IDC_RH_CAPTION});
    // Created before the notification below, since OnUpdate ignores hints as long as the selection
    // is null.
    m_selection = std::make_unique<WheelSelection>(*wheel);
    NotifySectionChanged();
    if (wheel->m_pUnit)
        wheel->m_pUnit->EditUnit().m_bStacked = true;
    m_selection->Clear();
    UpdateData(false);
}

bool CRecupRotativoView::UpdateData(bool save)
{
    CRecupRotativoSect* wheel = Wheel();
    if (!wheel)
        return true;
    // The chain stops at the first exchange that fails, so later inputs are not taken over once
    // one is refused.
    return ExchangeAir(save, IDC_OUTDOOR_RH, IDC_EXHAUST_RH)
           && ExchangeInput(IDC_MAX_DROP, CRecuperatoreSect::Field::SetPressureDrop, save)
           && ExchangeInput(IDC_MIN_EFFICIENCY, CRecuperatoreSect::Field::MinEfficiency, save);
}

void CRecupRotativoView::ShowResults()
{
    const QList<sRecup>& rows = m_selection->Rows();
    QList<QStringList> cells;
    // i is a position in Rows(), not in the price order. With the order 4, 0, 2 the first grid row
    // stores index 4, and ticking it chooses rows[4].
    for (const int i : m_selection->PriceOrder()) {
        const sRecup& r = rows[i];
        cells.append({QString(), r.modelName, CGXGridWndRec::Number(r.firstPowerKw, 2),
                      QString::number(TruncateToInt32(r.side2PressureDropPa)),
                      QString::number(TruncateToInt32(r.side3PressureDropPa)), QString(),
                      CGXGridWndRec::Number(r.libraryValue5, 2), QString::number(i), QString::number(r.wheelPrice),
                      CGXGridWndRec::Number(r.supplyTempC, 2), CGXGridWndRec::Number(r.supplyRhPct, 2), QString(),
                      CGXGridWndRec::Number(r.dryEfficiencyPct, 2),
                      QString::number(RecoverySelectionRules::EfficiencyBonus(r.dryEfficiencyPct))});
    }
    Results().SetRows(cells);
    // The refill cleared the ticks, so the chosen wheel is marked again from the section's index;
    // an index that no row holds leaves all boxes empty.
    Results().TickResult(Wheel()->m_wheel.chosenIndex);
    ShowWarning(m_selection->Warning());
}

void CRecupRotativoView::OnCalculate()
{
    // a refused input leaves the last selection as it was
    if (!m_selection || !UpdateData(true))
        return;
    bool chosen = false;
    {
        // The block ends the wait cursor before the results are shown and before a refusal is told
        // to the user.
        const platform::WaitCursor wait;
        chosen = m_selection->Calculate();
    }
    ShowResults();
    UpdateData(false);
    // The refusal comes last, when the grid and the controls already show the state it speaks of.
    if (!chosen)
        TellRefusal(m_selection->Refusal());
}

void CRecupRotativoView::OnZoneChosen(int index)
{
    if (!m_selection)
        return;
    // Typed values are saved before the preset is applied, because the closing UpdateData(false)
    // rewrites the controls from the section and would drop text not yet taken over.
    UpdateData(true);
    m_selection->ApplyPreset(index);
    ShowResults();
    UpdateData(false);
}

void CRecupRotativoView::OnModelChosen(int index)
{
    if (!m_selection)
        return;
    // The grid has already moved the tick to the clicked row, so the rows are not filled again;
    // the inputs and the warning line are.
    m_selection->Choose(index);
    UpdateData(false);
    ShowWarning(m_selection->Warning());
}

void CRecupRotativoView::OnUpdate(DocumentView*, int hint, const UpdateHint* object)
{
    CRecupRotativoSect* wheel = Wheel();
    if (!wheel || !m_selection)
        return;
    switch (hint) {
    case HintLanguageChanged:
        Results().SetHeaders(ResultHeaders());
        ShowMessageLineAgain();
        break;
    case HintRecompute: {
        CalculateButton().setEnabled(true);
        UpdateData(false);
        const SectionUnit* offer = wheel->m_pUnit;
        // While a unit is being loaded and is ready, its stored rows are preferred and a
        // calculation runs only when there are none to show.
        if (offer && offer->Session().m_bLoading && offer->Session().m_bUnitReady) {
            // the wheel the unit opened with, among the wheels that found it
            if (m_selection->ShowRestoredRows()) {
                ShowResults();
                UpdateData(false);
            } else {
                OnCalculate();
            }
            if (wheel->GetAccessoryValue(CRecupRotativoSect::kMotorOption) == kCompanionsOn)
                FixCompanions();
            // Leaves the case here, so a loading unit does not also go through the size selection
            // below.
            break;
        }
        // Other recomputes leave the list as it is; a size selection calculates with the unit's
        // flows.
        if (IsSizeSelection(object))
            CalculateWithUnitFlows();
        break;
    }
    case HintWriteControls:
        Grid().FormatAllRows();
        break;
    default:
        break;
    }
}

void CRecupRotativoView::OnGridValueChanged(int row, int)
{
    CRecupRotativoSect* wheel = Wheel();
    if (!wheel || !m_selection)
        return;
    // Value and kind are read before the focus moves and the controls are saved, so the steps
    // below work with the choice that raised this call.
    const int value = Grid().RowValue(row);
    const int kind = Grid().RowKind(row);
    focusNextChild();
    UpdateData(true);
    m_selection->OnAccessoryChanged(kind, value);
    if (kind == kDrawingKind && wheel->m_pUnit)
        wheel->m_pUnit->UpdateViews(0, 0);
    // The selection may ask for a redraw through the section's state; the other views are told
    // before this form refreshes its own results.
    if (wheel->m_state.redraw)
        TellAllViews(HintSectionRedraw);
    ShowResults();
    UpdateData(false);
    // Comes after the form is refreshed, as the companions follow the motor choice that the
    // selection has already taken in.
    if (kind == CRecupRotativoSect::kMotorOption)
        FollowCompanionChoice(value, kCompanionsOn, kCompanionsOff);
}
