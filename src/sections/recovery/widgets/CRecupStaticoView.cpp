/*
 * Connects the controls of the plate form with a PlateSelection, which calculates the packs and
 * holds the choice. User actions save the controls, let the selection work, refill the grid and
 * write the section's values back. Loading a unit takes two hints: HintSectionsLoaded sets the
 * selection's keep-choice flag, and the next HintRecompute brings the stored pack back through
 * ChooseStoredPlate, which clears the flag. While the flag is set, accessory rows are not applied
 * on HintWriteControls and OnCalculate shows no warning.
 */
#include "sections/recovery/widgets/CRecupStaticoView.h"

#include "app/InterfaceText.h"
#include "controls/CEditH.h"
#include "platform/uikit/DialogUnits.h"
#include "platform/values/ColorRef.h"
#include "sections/base/SectionUnit.h"
#include "sections/base/widgets/FormControls.h"
#include "sections/recovery/CRecupStaticoSect.h"
#include "sections/recovery/PlateSelection.h"
#include "sections/recovery/RecoverySelectionRules.h"

#include <QPointer>
#include <QPushButton>

namespace {

// The result grid's columns.
enum Column {
    // Counting goes on from the tick and model columns, and the order must match ResultHeaders and
    // ShowResults. IndexColumn comes to 8, where the grid looks for the index. Of the
    // efficiencies, ThermalEfficiencyColumn, 14, holds the dry one and is the column that gets
    // coloured.
    PowerColumn = 3,
    OutdoorDropColumn,
    ExhaustDropColumn,
    UnitCountColumn,
    EfficiencyColumn,
    IndexColumn,
    PriceColumn,
    CorrectedEfficiencyColumn,
    OutdoorTempColumn,
    OutdoorRhColumn,
    SpareColumn13,
    ThermalEfficiencyColumn,
    BonusColumn,
    ExtraLengthColumn,
};

constexpr int kCalculateText = 10450;
const quint32 kNavy = colorRefFromRgb(0, 0, 128);
// The values of the optional part's accessory that its companions follow; the first is also tested
// once a stored plate has been brought back.
constexpr int kCompanionsOn = CRecupStaticoSect::kOptionalPart;
constexpr int kCompanionsOff = 721;

} // namespace

CRecupStaticoView::CRecupStaticoView(CZEFDoc* document, QWidget* parent) : RecoveryFormView(document, parent)
{
    LayOutDialog146();
}

CRecupStaticoView::~CRecupStaticoView()
{
    // The section keeps a callback into this form, set in OnInitialUpdate; an empty one replaces
    // it when the form goes.
    if (CRecupStaticoSect* plate = Plate())
        plate->SetGridRefreshRequest({});
}

// Positions in dialog units of the form's font.
void CRecupStaticoView::LayOutDialog146()
{
    const platform::DialogUnits& units = BeginLayout(582, 265);
    // The frame and the message end at 244 + 331 = 575, as do the results at 7 + 568, inside the
    // form's width of 582.
    PlaceShared({.frame = {244, 4, 331, 122},
                 .airCaption = {248, 8, 70, 12},
                 .outdoorCaption = {248, 24, 70, 10},
                 .exhaustCaption = {248, 39, 70, 10},
                 .flowCaption = {322, 8, 76, 12},
                 .tempCaption = {402, 8, 76, 12},
                 .outdoorFlow = {322, 23, 50, 12},
                 .exhaustFlow = {322, 38, 50, 12},
                 .outdoorTemp = {402, 23, 50, 12},
                 .exhaustTemp = {402, 38, 50, 12},
                 .dropCaption = {248, 57, 150, 8},
                 .zone = {248, 85, 120, 14},
                 .calculate = {500, 84, 66, 14},
                 .message = {244, 129, 331, 18},
                 .accessories = {7, 4, 230, 143},
                 .results = {7, 151, 568, 108}});
    PlaceLabel(IDC_RH_CAPTION, {482, 8, 80, 12});
    PlaceNumber(IDC_OUTDOOR_RH, {482, 23, 50, 12}, false);
    PlaceNumber(IDC_EXHAUST_RH, {482, 38, 50, 12}, false);
    auto* maxDrop = new CEditH;
    maxDrop->setAlignment(Qt::AlignRight);
    PlaceControl(*this, units, *maxDrop, IDC_MAX_DROP, {402, 55, 50, 12}, true);
    PlaceUnit(QStringLiteral("Pa"), {456, 57, 20, 8});
    PlaceLabel(IDC_EFFICIENCY_CAPTION, {248, 71, 150, 8});
    PlaceNumber(IDC_MIN_EFFICIENCY, {402, 69, 50, 12}, false);
    PlaceUnit(QStringLiteral("%"), {456, 71, 20, 8});
    PlaceControl(*this, units, m_title, IDC_TITLE, {248, 102, 320, 20}, true);
}

CRecupStaticoSect* CRecupStaticoView::Plate() const
{
    return dynamic_cast<CRecupStaticoSect*>(m_pSect);
}

QStringList CRecupStaticoView::ResultHeaders()
{
    // Sixteen texts make sixteen columns. The empty ones stand for the index, the price and the
    // extra length, and keep the headings between them in place.
    return {QStringLiteral("X"), InterfaceText(kModelHeaderText), InterfaceText(14900), InterfaceText(14632),
            InterfaceText(14635), InterfaceText(14638), InterfaceText(14643), QString(), QString(),
            InterfaceText(14644), InterfaceText(14652), InterfaceText(14647), InterfaceText(14653),
            QStringLiteral("ηt_nrvu"), QStringLiteral("E"), QString()};
}

void CRecupStaticoView::OnInitialUpdate()
{
    CRecupStaticoSect* plate = Plate();
    if (!plate)
        return;
    Results().SetUpColumns({.widthSection = QString::fromLatin1(kWidthSection),
                     .headers = ResultHeaders(),
                     .hiddenColumns = {PriceColumn, SpareColumn13, ExtraLengthColumn},
                     .zeroWidthColumns = {IndexColumn, PriceColumn, SpareColumn13},
                     .efficiencyColumn = ThermalEfficiencyColumn,
                     .doubleHeaderHeight = true});
    SetUpControls(IDC_RH_CAPTION, IDC_EFFICIENCY_CAPTION, 14625, kCalculateText);
    StyleCaptions({IDC_FLOW_CAPTION, IDC_TEMP_CAPTION, IDC_RH_CAPTION, IDC_DROP_CAPTION});
    m_title.SetTextColor(kNavy);
    // The QPointer turns null when the form is destroyed, so a request the section still holds
    // then does nothing.
    plate->SetGridRefreshRequest([view = QPointer<CRecupStaticoView>(this)](bool checked) {
        if (view)
            view->OnRefreshGrid(0, checked);
    });
    // From here on the handlers work; they return early while the selection is null.
    m_selection = std::make_unique<PlateSelection>(*plate);
    UpdateData(false);
}

bool CRecupStaticoView::UpdateData(bool save)
{
    if (!Plate())
        return true;
    // as the wheel's form: a refused drop or efficiency is said, never left for the old value
    return ExchangeAir(save, IDC_OUTDOOR_RH, IDC_EXHAUST_RH)
           && ExchangeInput(IDC_MAX_DROP, CRecuperatoreSect::Field::SetPressureDrop, save)
           && ExchangeInput(IDC_MIN_EFFICIENCY, CRecuperatoreSect::Field::MinEfficiency, save);
}

void CRecupStaticoView::ShowResults()
{
    const QList<SRecuResult>& rows = m_selection->Rows();
    QList<QStringList> cells;
    // i is the position in Rows() and goes into the index column, so a tick leads back to the same
    // pack however the shown rows are ordered or filtered. Unlike the wheel's form, this method
    // leaves the warning line to its callers.
    for (const int i : m_selection->ShownRows()) {
        const SRecuResult& r = rows[i];
        cells.append({QString(), r.modelName, CGXGridWndRec::Number(r.powerKw, 2),
                      QString::number(r.outdoorPressureDropPa), QString::number(r.exhaustPressureDropPa),
                      QString::number(r.unitCount), CGXGridWndRec::Number(r.efficiencyPct, 2), QString::number(i),
                      // the whole pack's price
                      CGXGridWndRec::Number(r.price, 2), CGXGridWndRec::Number(r.correctedEfficiencyPct, 2),
                      CGXGridWndRec::Number(r.outdoorLeavingTempC, 2), QString::number(r.outdoorLeavingRhPct),
                      QString(), CGXGridWndRec::Number(r.dryEfficiencyPct, 2),
                      QString::number(RecoverySelectionRules::EfficiencyBonus(r.dryEfficiencyPct)),
                      QString::number(r.extraLengthMm)});
    }
    Results().SetRows(cells);
    // TickResult gives 0 when the chosen pack is not among the shown rows; the current cell then
    // stays where it is.
    if (const int row = Results().TickResult(Plate()->m_plate.chosenIndex))
        Results().Grid().SetCurrentCell(row, CGXGridWndRec::kChosenColumn);
}

void CRecupStaticoView::OnCalculate()
{
    // a refused input leaves the last selection as it was
    if (!m_selection || !UpdateData(true))
        return;
    // The rows are shown whether or not a pack was chosen, so after a refusal the grid matches the
    // new calculation and not the one before.
    const bool chosen = m_selection->Calculate();
    ShowResults();
    UpdateData(false);
    // A refusal is told in either case, but a warning waits while a stored choice is being
    // restored, where ChooseStoredPlate decides about it.
    if (!chosen)
        TellRefusal(m_selection->Refusal());
    else if (!m_selection->KeepChoice())
        ShowWarning(m_selection->Warning());
}

void CRecupStaticoView::OnZoneChosen(int index)
{
    if (!m_selection)
        return;
    // Saved first, since the refresh at the end writes the section's values over the controls and
    // typed text would be lost.
    UpdateData(true);
    m_selection->ApplyZone(index);
    ShowResults();
    UpdateData(false);
    ShowWarning(m_selection->Warning());
}

void CRecupStaticoView::OnModelChosen(int index)
{
    if (!m_selection)
        return;
    // The clicked row is already ticked by the grid, so refreshing the inputs and the warning is
    // enough.
    m_selection->Choose(index);
    UpdateData(false);
    ShowWarning(m_selection->Warning());
}

void CRecupStaticoView::DeriveArrangement()
{
    // Without a result from the fans the arrangement in the accessory grid stays as it is. The
    // caller makes sure that the selection exists.
    if (const std::optional<int> arrangement = m_selection->DeriveArrangementFromFans())
        Grid().SetAccessoryValue(CRecupStaticoSect::kArrangementOption, *arrangement);
}

void CRecupStaticoView::ChooseStoredPlate()
{
    CRecupStaticoSect& plate = *Plate();
    // An index of 0 or more means a pack was stored, 0 being the first. Rows are calculated before
    // the pack is chosen again, and the keep-choice flag is still set meanwhile, so OnCalculate
    // holds back its warning.
    if (plate.m_plate.chosenIndex >= 0) {
        OnCalculate();
        if (m_selection->ChooseAgain()) {
            ShowResults();
            UpdateData(false);
            // the line keeps what it shows
            if (!m_selection->Warning().IsEmpty())
                ShowWarning(m_selection->Warning());
        }
    } else {
        // stored without a chosen pack (a template, or a unit saved before its plate was
        // calculated): the pack is chosen now, as a wheel is, so that the fans find its drop
        m_selection->SetKeepChoice(false);
        // The flag is cleared before this call, so the calculation runs as an ordinary one with
        // its warning shown.
        CalculateWithUnitFlows();
    }
    // The companions are fixed after the plate is settled, on both paths.
    if (plate.GetAccessoryValue(CRecupStaticoSect::kOptionalPartOption) == kCompanionsOn)
        FixCompanions();
    // Ends the restoring: the next recompute takes the ordinary path, and HintWriteControls
    // applies the accessory rows again.
    m_selection->SetKeepChoice(false);
}

void CRecupStaticoView::OnUpdate(DocumentView*, int hint, const UpdateHint* object)
{
    CRecupStaticoSect* plate = Plate();
    if (!plate || !m_selection)
        return;
    switch (hint) {
    case HintLanguageChanged:
        Results().SetHeaders(ResultHeaders());
        ShowMessageLineAgain();
        break;
    case HintSectionsLoaded:
        // Nothing is calculated yet; the flag waits for the next HintRecompute.
        m_selection->SetKeepChoice(true);
        break;
    case HintFanInverted:
        DeriveArrangement();
        break;
    case HintWriteControls:
        // Until the stored pack is back, the accessory rows are not applied, so this hint does not
        // act on a half restored plate.
        if (!m_selection->KeepChoice())
            Grid().FormatAllRows();
        break;
    case HintWriteGrids:
        UpdateData(true);
        break;
    case HintRecompute: {
        CalculateButton().setEnabled(true);
        UpdateData(false);
        // The arrangement is derived before any pack is selected, so both paths below start from
        // the one that fits the fans.
        DeriveArrangement();
        // A pending restore takes the place of the size selection for this hint.
        if (m_selection->KeepChoice()) {
            ChooseStoredPlate();
            break;
        }
        if (IsSizeSelection(object))
            CalculateWithUnitFlows();
        break;
    }
    default:
        break;
    }
}

void CRecupStaticoView::OnGridValueChanged(int row, int)
{
    CRecupStaticoSect* plate = Plate();
    if (!plate || !m_selection)
        return;
    const int value = Grid().RowValue(row);
    focusNextChild();
    const int kind = Grid().RowKind(row);
    UpdateData(true);
    // The selection takes in the change now, but its answer about a second bypass is kept until
    // the form is up to date.
    const bool secondBypass = m_selection->OnAccessoryChanged(kind, value);
    // The grid's rows are loaded again after a new arrangement, so that they show the values held
    // after the selection has handled it.
    if (kind == CRecupStaticoSect::kArrangementOption)
        Grid().LoadAccessoryValues();
    ShowResults();
    UpdateData(false);
    ShowWarning(m_selection->Warning());
    // The companions follow once the results and the warning for the new choice are shown.
    if (kind == CRecupStaticoSect::kOptionalPartOption)
        FollowCompanionChoice(value, kCompanionsOn, kCompanionsOff);
    // Set last, so that this further accessory change starts when the handling of the user's own
    // choice is complete.
    if (secondBypass)
        Grid().SetAccessoryValue(CRecupStaticoSect::kBypassOption, CRecupStaticoSect::kSecondBypassWithDamper);
}
