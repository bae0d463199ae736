/*
 * Runs the form page for one mixing chamber or damper part: lays out the controls, moves values
 * between section and fields, and carries the user's edits back. A grid choice passes through the
 * chamber's rules before the section hears of it, and the page is then reloaded to show what the
 * rules altered. An air flow is written to the chamber while it is typed, but the fans are chosen
 * again only once the entry is finished. The page's section must be set before OnInitialUpdate.
 */
#include "sections/mixing/widgets/CBaseGridRT.h"

#include "app/widgets/NumberField.h"
#include "offer/CZEFDoc.h"
#include "offer/UnitRow.h"
#include "platform/grid/GridCore.h"
#include "platform/messages/MessageBox.h"
#include "platform/uikit/DialogUnits.h"
#include "sections/base/SectionChangedNotifier.h"
#include "sections/base/SectionUnit.h"
#include "sections/base/widgets/CTabFormView.h"
#include "sections/base/widgets/FormControls.h"
#include "sections/base/widgets/SectionViewClasses.h"
#include "sections/mixing/CCamereMiscela.h"
#include "sections/mixing/MixingChamberCodes.h"
#include "sections/mixing/MixingChamberRules.h"
#include "sections/base/widgets/FormTexts.h"

#include <QCheckBox>
#include <QLabel>

#include <cmath>

using namespace MixingChamberCode;

namespace {

constexpr int kAirFlowText = 15030;
constexpr int kVerticalExecutionText = 14875;

// The page's grid for the chamber's rules: both writes go through the grid's rows.
class PageGrid : public MixingChamberGrid
{
public:
    PageGrid(CSectionGrid& grid, int changedKind) : m_grid(grid), m_changedKind(changedKind) {}
    void Set(int kind, int value) override { m_grid.SetAccessoryValue(kind, value); }
    // Overwrites the choice just made. If the user picks kTopDamper for a part whose chamber has
    // kTopWall, the rules force kSideDamper into that same row.
    void Force(int value) override { m_grid.SetAccessoryValue(m_changedKind, value); }

private:
    CSectionGrid& m_grid;
    int m_changedKind;
};

} // namespace

void CBaseGridRT::RegisterViewClass()
{
    SectionViewClasses::RegisterClass<CBaseGridRT>();
}

CBaseGridRT::CBaseGridRT(CZEFDoc* document, QWidget* parent) : QWidget(parent), m_pDocument(document)
{
    LayOutDialog210();
    // textEdited fires for the user's keys but not for setText, so loading the field from the
    // chamber is not mistaken for typing.
    connect(&m_airFlow, &QLineEdit::textEdited, this,
            [this] { platform::reportExceptions([this] { OnAirFlowChanged(); }); });
    // Qt emits this both on Return and on loss of focus, so OnAirFlowEntered can run twice for one
    // entry.
    connect(&m_airFlow, &QLineEdit::editingFinished, this,
            [this] { platform::reportExceptions([this] { OnAirFlowEntered(); }); });
    connect(&m_grid, &CSectionGrid::gridValueChanged, this,
            [this](int row, int col) { platform::reportExceptions([&] { OnGridValueChanged(row, col); }); });
    connect(qobject_cast<QCheckBox*>(Control(IDC_VERTICAL)), &QCheckBox::clicked, this,
            [this] { platform::reportExceptions([this] { OnVerticalExecution(); }); });
    if (m_pDocument)
        m_pDocument->AddView(this);
}

CBaseGridRT::~CBaseGridRT()
{
    if (m_pDocument)
        m_pDocument->RemoveView(this);
}

void CBaseGridRT::LayOutDialog210()
{
    // The font has to be set first, because the dialog units below are measured from it.
    setFont(QFont(QStringLiteral("Verdana"), 8));
    const platform::DialogUnits units(font());
    setMinimumSize(units.toPixels(0, 0, 420, 135).size());
    const auto place = [&](QWidget& control, int id, QRect rect, bool visible) {
        PlaceControl(*this, units, control, id, rect, visible);
    };
    const FormHeader header{.grid = {7, 7, 273, 82},
                            .lengthCaption = {290, 9, 62, 8},
                            .length = {354, 7, 60, 12},
                            .viewButton = {354, 116, 60, 14},
                            .title = {290, 56, 124, 56}};
    header.Place(*this, units, m_grid, m_title);
    place(MakeTextControl<QLabel>(kAirFlowText), IDC_AIR_FLOW_CAPTION, {290, 25, 62, 8}, true);
    m_airFlow.m_bAllowDecimal = true;
    place(m_airFlow, IDC_AIR_FLOW, {354, 23, 60, 12}, true);
    place(MakeTextControl<QCheckBox>(kVerticalExecutionText), IDC_VERTICAL, {290, 41, 124, 10}, true);
}

QWidget* CBaseGridRT::Control(int id) const
{
    return FormControl(*this, id);
}

CCamereMiscela* CBaseGridRT::Chamber() const
{
    // Null both without a section and for a section of another class, so callers test the result.
    return dynamic_cast<CCamereMiscela*>(m_pSect);
}

bool CBaseGridRT::UpdateData(bool save)
{
    // A page without a section has nothing to exchange and counts as success.
    if (!m_pSect)
        return true;
    if (!save) {
        // Cut down, not rounded: 1249.9 shows as 1249, where formatting alone would give 1250. The
        // length is only shown here; saving does not read it back.
        if (auto* length = qobject_cast<CEditH*>(Control(IDC_LENGTH)))
            length->setText(QString::number(std::trunc(m_pSect->m_dLength), 'f', 0));
    }
    bool taken = true;
    if (CCamereMiscela* chamber = Chamber()) {
        if (save)
            taken = TakeAirFlow(*chamber);
        else
            m_airFlow.SetValue(chamber->airFlowM3h);
    }
    // The grid takes its turn even when the air flow was refused; the returned flag speaks for the
    // air flow alone.
    if (save)
        m_grid.FormatAllRows();
    else
        m_grid.LoadAccessoryValues();
    return taken;
}

bool CBaseGridRT::TakeAirFlow(CCamereMiscela& chamber)
{
    return ExchangeInput(m_airFlow, chamber, CCamereMiscela::Field::AirFlow, true);
}

void CBaseGridRT::OnAirFlowChanged()
{
    CCamereMiscela* chamber = Chamber();
    // A text ending in a dot or comma is still half a number: "1200." is passed over and "1200.5"
    // is taken.
    const QString text = m_airFlow.text();
    // a flow being typed is taken without a word while it lies inside the limits
    if (chamber && !text.isEmpty() && !text.endsWith(u'.') && !text.endsWith(u',')) {
        // Kept from the first key only. Later keys find the chamber already holding a typed flow,
        // which would be the wrong value to compare with at the end.
        if (!m_flowBeforeTyping)
            m_flowBeforeTyping = chamber->airFlowM3h;
        TakeTypedValue(m_airFlow, chamber->airFlowM3h, CCamereMiscela::AirFlowField().range);
    }
}

void CBaseGridRT::OnAirFlowEntered()
{
    CCamereMiscela* chamber = Chamber();
    if (!chamber)
        return;
    // Typing has already changed the chamber, so its present flow would show no difference. Going
    // from 1000 to 1500, the stored 1000 is what reveals the change. With nothing typed, the
    // present flow serves.
    const double before = m_flowBeforeTyping.value_or(chamber->airFlowM3h);
    // Cleared before the flow is taken, so that a refused entry leaves no old value behind for the
    // next one.
    m_flowBeforeTyping.reset();
    if (TakeAirFlow(*chamber) && chamber->airFlowM3h != before)
        ReselectFans(*chamber);
}

void CBaseGridRT::ReselectFans(const CCamereMiscela& chamber)
{
    // a damper part stands where its chamber stands
    const CCamereMiscela& placed = chamber.m_pParentChamber ? *chamber.m_pParentChamber : chamber;
    SectionUnit* offer = placed.m_pUnit;
    if (!offer)
        return;
    offer->ResetPriceTotal();
    // The first argument is a strict comparison: position 3 with split index 3 gives false.
    offer->UpdateViews(placed.GetPosition() < offer->GetSplitIndex(), placed.m_place.onTop);
    NotifySectionChanged();
}

void CBaseGridRT::OnInitialUpdate()
{
    UpdateData(false);
    // The rows are counted from the section before the grid is bound to it and set up.
    if (m_pSect)
        m_grid.SetRowCount(m_pSect->GetAccessoryCount());
    m_grid.SetSection(m_pSect);
    m_grid.SetupGrid(400);
    m_bActivated = true;
    Control(IDC_VERTICAL)->hide();

    const CCamereMiscela* chamber = Chamber();
    const CCamereMiscela* owner = chamber ? chamber->m_pParentChamber : nullptr;
    // CCameraMiscelaView::AddPage makes the object read as its page type during this call, so
    // GetTypeCode() answers with that type, which need not be the object's own.
    if (chamber && chamber->GetTypeCode() == SectionType::ThreeDamperChamber
        && (chamber->m_pDamper3 || (owner && owner->GetTypeCode() == SectionType::ThreeDamperChamber))) {
        // A chamber without a unit counts as not vertical and gets kTopDamper. In a vertical unit
        // only a part with an owner is moved to kVerticalUnitFront; the main chamber keeps its
        // choice.
        const bool vertical = chamber->m_pUnit && chamber->m_pUnit->Unit().m_bVertical;
        if (!vertical)
            m_grid.SetAccessoryValue(kDamperPositionKind, kTopDamper);
        else if (owner)
            m_grid.SetAccessoryValue(kDamperPositionKind, kVerticalUnitFront);
    }
}

void CBaseGridRT::OnActivateView(bool activate)
{
    if (activate)
        m_bActivated = true;
}

void CBaseGridRT::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    OnActivateView(true);
}

void CBaseGridRT::OnUpdate(DocumentView*, int hint, const UpdateHint*)
{
    switch (hint) {
    case HintWriteControls:
    case HintReportAboutToBeBuilt:
    case HintWriteGrids:
        // The result is dropped, so a refused air flow does not stop the document's update.
        UpdateData(true);
        break;
    case HintRecompute:
        UpdateData(false);
        break;
    case HintSectionsLoaded:
        m_bNeedsRefresh = true;
        UpdateData(false);
        break;
    case HintLoadValues:
        // Refreshes the grid alone; the length and air flow fields stay as they are.
        m_grid.LoadAccessoryValues();
        break;
    default:
        break;
    }
}

void CBaseGridRT::OnVerticalExecution()
{
    CCamereMiscela* chamber = Chamber();
    if (!chamber)
        return;
    const bool vertical = qobject_cast<QCheckBox*>(Control(IDC_VERTICAL))->isChecked();
    (chamber->m_pParentChamber ? chamber->m_pParentChamber : chamber)->SetUnitVertical(vertical);
    // A three-damper chamber's damper positions depend on the execution, so this page and the
    // linked tab are switched together. Both also go back to the standard second damper, whichever
    // way the box was clicked.
    if (chamber->GetTypeCode() == SectionType::ThreeDamperChamber) {
        QList<CSectionGrid*> grids{&m_grid};
        // A tab widget keeps its pages in an inner stack, so the tab view is not the direct parent
        // and has to be searched for upwards.
        for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
            if (auto* tabs = qobject_cast<CTabFormView*>(w)) {
                auto* linked = dynamic_cast<CBaseGridRT*>(tabs->GetTabView(kLinkedTab));
                // This page may itself be the linked tab; its grid is already in the list.
                if (linked && linked != this)
                    grids.append(&linked->Grid());
                break;
            }
        }
        for (CSectionGrid* grid : grids) {
            grid->SetAccessoryValue(kDamperPositionKind, vertical ? kVerticalUnitFront : kTopDamper);
            grid->SetAccessoryValue(kSecondDamperKind, kStandardSecondDamper);
        }
    }
    if (chamber->m_pUnit)
        chamber->m_pUnit->ResetPriceTotal();
    NotifySectionChanged();
}

void CBaseGridRT::OnGridValueChanged(int row, int)
{
    if (!m_pSect)
        return;
    SectionUnit* offer = m_pSect->m_pUnit;
    if (offer)
        offer->ResetPriceTotal();
    // Read before the rules run, since they may put another value in this very row.
    const int value = m_grid.RowValue(row);
    const int kind = m_grid.RowKind(row);
    if (CCamereMiscela* chamber = Chamber()) {
        PageGrid grid(m_grid, kind);
        // Without a unit the width stays 0 and the execution not vertical, so no wide-unit rule
        // applies. At 3400 mm, above the 3350 limit, a choice of kNoExecution is turned into
        // kMaterialExecution.
        MixingChamberUnit unit;
        if (offer) {
            unit.netWidth = offer->GetNetWidth(m_pSect->GetPosition());
            unit.vertical = offer->Unit().m_bVertical;
        }
        ApplyMixingChamberRules(*chamber, kind, value, grid, unit);
    }
    // Told after the rules, when the other rows are settled, and given the value the user chose.
    m_pSect->OnAccessoryChanged(kind, value);
    if (m_pSect->m_state.redraw) {
        if (m_pDocument)
            m_pDocument->UpdateAllViews(this, HintSectionRedraw);
        NotifySectionChanged();
    }
    NotifyGridValueChanged();
    // Loads the rows again so that values set by the rules appear.
    UpdateData(false);
}
