/*
 * Ties three accessory grids to the three dampers of a recovery section. The grids, the dampers
 * and the titles are arrays in the same order, so one position links all three, while callers and
 * signals use grid numbers one higher. The page registers with the document on construction and
 * then reacts to its hints by loading the dampers' choices into the grids or applying the grids'
 * rows. A user's change clears the unit's price total and may ask the selection form, through a
 * callback, to select again.
 */
#include "sections/recovery/widgets/CRecupSerrandeTab.h"

#include "offer/CZEFDoc.h"
#include "platform/messages/MessageBox.h"
#include "platform/uikit/DialogUnits.h"
#include "sections/base/SectionUnit.h"
#include "sections/base/widgets/FormControls.h"
#include "sections/recovery/CRecuperatoreSect.h"

namespace {

constexpr int kGridIds[] = {CRecupSerrandeTab::IDC_OUTDOOR_GRID, CRecupSerrandeTab::IDC_RECIRCULATION_GRID,
                            CRecupSerrandeTab::IDC_EXHAUST_GRID};

// the grid's place in the page's array; any other number means the first grid
int GridIndex(int gridNumber)
{
    // Grid 2 gives position 1 and grid 3 gives 2, while 0, 1 or 7 gives 0, so the result stays
    // inside the array of three.
    return gridNumber == CRecupSerrandeTab::RecirculationGrid || gridNumber == CRecupSerrandeTab::ExhaustGrid
               ? gridNumber - 1
               : 0;
}

} // namespace

CRecupSerrandeTab::CRecupSerrandeTab(CZEFDoc* document, QWidget* parent) : QWidget(parent), m_pDocument(document)
{
    LayOutDialog237();
    for (int i = 0; i < int(m_grids.size()); ++i) {
        // i is captured by value, so a grid keeps its own number; the first one reports as grid 1.
        connect(&m_grids[i], &CSectionGrid::gridValueChanged, this, [this, i](int row, int) {
            platform::reportExceptions([this, i, row] { OnGridValueChanged(row, i + 1); });
        });
    }
    if (m_pDocument)
        m_pDocument->AddView(this);
}

CRecupSerrandeTab::~CRecupSerrandeTab()
{
    // The document holds this page as a view until now and is reached through a plain pointer, so
    // it must still exist when the page is destroyed.
    if (m_pDocument)
        m_pDocument->RemoveView(this);
}

// Positions in dialog units of the page's font, as the dialog template gives them.
void CRecupSerrandeTab::LayOutDialog237()
{
    setFont(QFont(QStringLiteral("Verdana"), 8));
    // The units are derived from the font, so the font has to be set first.
    const platform::DialogUnits units(font());
    setMinimumSize(units.toPixels(0, 0, 469, 129).size());
    constexpr int kLeft[] = {6, 167, 326};
    for (int i = 0; i < int(m_grids.size()); ++i)
        PlaceControl(*this, units, m_grids[i], kGridIds[i], {kLeft[i], 6, 140, 86}, true);
}

CSectionGrid& CRecupSerrandeTab::Grid(int gridNumber)
{
    return m_grids[GridIndex(gridNumber)];
}

CRecuperatoreSect* CRecupSerrandeTab::Recovery() const
{
    return dynamic_cast<CRecuperatoreSect*>(m_pSect);
}

std::array<CSerrandeSect*, 3> CRecupSerrandeTab::Dampers() const
{
    CRecuperatoreSect* recovery = Recovery();
    if (!recovery)
        return {};
    return {&recovery->m_outdoorDamper, &recovery->m_recircDamper, &recovery->m_exhaustDamper};
}

void CRecupSerrandeTab::OnInitialUpdate()
{
    const std::array<CSerrandeSect*, 3> dampers = Dampers();
    // Dampers() returns either three pointers or three nulls, so testing the first is enough.
    if (!dampers[0])
        return;
    for (int i = 0; i < int(m_grids.size()); ++i) {
        CSectionGrid& grid = m_grids[i];
        grid.SetRowCount(dampers[i]->GetAccessoryCount());
        grid.SetSection(dampers[i]);
        grid.SetupGrid(kValueColumnWidth);
        // the set-up read the damper kind's catalogue, which gave the damper its defaults
        grid.LoadAccessoryValues();
    }
    SetTitles(kOutdoorDamperText, kRecirculationDamperText, kExhaustDamperText);
}

void CRecupSerrandeTab::SetTitles(int outdoorText, int recirculationText, int exhaustText)
{
    const int texts[] = {outdoorText, recirculationText, exhaustText};
    for (int i = 0; i < int(m_grids.size()); ++i)
        m_grids[i].SetHeaderText(texts[i]);
}

bool CRecupSerrandeTab::UpdateData(bool save)
{
    if (!Recovery())
        return true;
    for (CSectionGrid& grid : m_grids) {
        if (save)
            grid.FormatAllRows();
        else
            grid.LoadAccessoryValues();
    }
    return true;
}

void CRecupSerrandeTab::OnUpdate(DocumentView*, int hint, const UpdateHint*)
{
    switch (hint) {
    case HintRecompute:
    case HintSectionsLoaded:
        UpdateData(false);
        // Both hints show the dampers' choices, but only a load arms the skip.
        if (hint == HintSectionsLoaded)
            m_bSkipNextFormat = true;
        break;
    case HintWriteControls:
        // The flag is used up by one hint: after a load the first write is passed over and the
        // second applies the rows again.
        if (m_bSkipNextFormat)
            m_bSkipNextFormat = false;
        else
            UpdateData(true);
        break;
    default:
        break;
    }
}

void CRecupSerrandeTab::OnGridValueChanged(int row, int gridNumber)
{
    CRecuperatoreSect* recovery = Recovery();
    if (!recovery)
        return;
    // The price is dropped before the checks below, so it goes whichever grid or kind was changed.
    if (SectionUnit* offer = recovery->m_outdoorDamper.m_pUnit)
        offer->ResetPriceTotal();
    const CSectionGrid& grid = Grid(gridNumber);
    // The row's kind is not asked for until the rows are loaded.
    if (!grid.Rows().IsLoaded())
        return;
    const int kind = grid.RowKind(row);
    // An empty std::function throws when called, so a page without a request set skips this.
    if (kind == CRecuperatoreSect::kRecirculationOption && m_selectionRequest)
        m_selectionRequest();
}
