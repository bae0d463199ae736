/*
 * Keeps an accessory grid, a length field and a title label in step with one section. A choice in
 * the grid arrives through a signal, resets the price total of the section's unit, passes through
 * OnAccessoryChosen and ends with the controls written again from the section. Changes made
 * elsewhere arrive as document hints in OnUpdate. Without a section these paths return early, so
 * m_pSect has to be set before OnInitialUpdate.
 */
#include "sections/base/widgets/CBaseGrid.h"

#include "controls/CEditH.h"
#include "offer/CZEFDoc.h"
#include "platform/grid/GridCore.h"
#include "platform/messages/MessageBox.h"
#include "platform/uikit/DialogUnits.h"
#include "platform/values/NumberHelpers.h"
#include "sections/base/CBaseSect.h"
#include "sections/base/SectionUnit.h"
#include "sections/base/widgets/FormControls.h"

#include <cmath>

CBaseGrid::CBaseGrid(CZEFDoc* document, int dialogId, QWidget* parent)
    : QWidget(parent), m_pDocument(document), m_nDialogId(dialogId)
{
    if (dialogId == kDialogId)
        LayOutDialog132();
    // Qt does not support exceptions that leave a slot, so the handler runs inside
    // reportExceptions. The call is virtual: a derived view's override runs from here too.
    connect(&m_grid, &CSectionGrid::gridValueChanged, this,
            [this](int row, int col) { platform::reportExceptions([&] { OnGridValueChanged(row, col); }); });
    if (m_pDocument)
        m_pDocument->AddView(this);
}

CBaseGrid::~CBaseGrid()
{
    if (m_pDocument)
        m_pDocument->RemoveView(this);
}

// Positions in dialog units of the form's font, as the dialog template gives them.
void CBaseGrid::LayOutDialog132()
{
    setFont(QFont(QStringLiteral("Verdana"), 8));
    const platform::DialogUnits units(font());
    setMinimumSize(units.toPixels(0, 0, 523, 261).size());
    const FormHeader header{.grid = {7, 7, 273, 110},
                            .lengthCaption = {290, 9, 90, 8},
                            .length = {385, 7, 60, 12},
                            .viewButton = {452, 6, 60, 14},
                            .title = {290, 38, 222, 105}};
    header.Place(*this, units, m_grid, m_title);
}

QWidget* CBaseGrid::Control(int id) const
{
    return FormControl(*this, id);
}

void CBaseGrid::OnInitialUpdate()
{
    UpdateData(false);
    m_title.SetTextColor(kTitleColor).SetFontBold(true);

    if (m_pSect)
        m_grid.SetRowCount(m_pSect->GetAccessoryCount());
    // SetupGrid writes the section's name into the heading and loads its accessory rows, so the
    // grid needs the section first.
    m_grid.SetSection(m_pSect);
    m_grid.SetupGrid(kValueColumnWidth);
    OnFirstActivate();
}

void CBaseGrid::OnFirstActivate()
{
    m_bActivated = true;
}

void CBaseGrid::OnActivateView(bool activate)
{
    if (activate && !m_bActivated)
        OnFirstActivate();
}

void CBaseGrid::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    platform::reportExceptions([this] { OnActivateView(true); });
}

bool CBaseGrid::UpdateData(bool save)
{
    if (!m_pSect)
        return true;
    CBaseSect& s = *m_pSect;
    if (!save) {
        // A dialog without a length field gives null here and is passed over. The length is cut,
        // not rounded: 1250.9 shows as 1250.
        if (auto* length = qobject_cast<CEditH*>(Control(IDC_LENGTH)))
            length->setText(QString::number(std::trunc(s.GetShownLength()), 'f', 0));
    }
    // Saving just formats the rows again. The length field is not read back, and a grid choice has
    // already gone through the rows model when it was made.
    if (save)
        m_grid.FormatAllRows();
    else
        m_grid.LoadAccessoryValues();
    return true;
}

void CBaseGrid::OnUpdate(DocumentView*, int hint, const UpdateHint*)
{
    if (!m_pSect)
        return;
    switch (hint) {
    case HintWriteControls:
        // The hint can arrive before the view was first shown, and a derived view may load its
        // rows in OnFirstActivate.
        if (!m_bActivated)
            OnFirstActivate();
        m_grid.FormatAllRows();
        break;
    case HintRecompute:
        UpdateData(false);
        break;
    case HintLoadValues:
        m_grid.LoadAccessoryValues();
        break;
    default:
        break;
    }
}

void CBaseGrid::OnGridValueChanged(int row, int)
{
    if (!m_pSect)
        return;
    CBaseSect& s = *m_pSect;
    if (s.m_state.redraw && m_pDocument)
        m_pDocument->UpdateAllViews(this, HintSectionRedraw);
    SectionUnit* offer = s.m_pUnit;
    if (offer)
        offer->ResetPriceTotal();
    // Both numbers come from the cells of the row, the kind from a hidden column, and are read
    // before UpdateData rewrites the grid.
    const int value = m_grid.RowValue(row);
    const int kind = m_grid.RowKind(row);

    OnAccessoryChosen(kind, value);
    // Runs after the hook, so that whatever the hook changed in the section shows as well.
    UpdateData(false);
}

void CBaseGrid::OnAccessoryChosen(int, int)
{
}
