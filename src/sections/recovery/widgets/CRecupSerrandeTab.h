#pragma once

#include "app/DocumentView.h"
#include "sections/base/widgets/CBaseView.h"
#include "sections/base/widgets/CSectionGrid.h"

#include <QWidget>

#include <array>
#include <functional>

class CRecuperatoreSect;
class CSerrandeSect;
class CZEFDoc;

// The damper page of a heat recovery section (dialog 237), the second tab of its tab view: one
// accessory grid for each of the section's three dampers on its top, outdoor air, recirculation
// and exhaust air from left to right. The section owns the dampers; the page only shows and edits
// their choices. A change of the recirculation damper's option asks the section's selection form
// to select again.
class CRecupSerrandeTab : public QWidget, public CBaseView, public DocumentView
{
    Q_OBJECT
public:
    static constexpr const char* kClassName = "CRecupSerrandeTab";
    static constexpr int kDialogId = 237;
    // the grids' control ids, in page order
    enum ControlId { IDC_OUTDOOR_GRID = 1004, IDC_RECIRCULATION_GRID = 1006, IDC_EXHAUST_GRID = 1008 };
    // the grids' numbers, which their value changes carry
    enum GridNumber { OutdoorGrid = 1, RecirculationGrid, ExhaustGrid };
    // Grid titles (interface texts) as a plate section's page shows them; a heat wheel's page
    // swaps the outer two.
    static constexpr int kOutdoorDamperText = 15000;
    static constexpr int kRecirculationDamperText = 15015;
    static constexpr int kExhaustDamperText = 15020;
    static constexpr int kValueColumnWidth = 250;

    // What the page asks of the selection form beside it: select again.
    using SelectionRequest = std::function<void()>;

    // The document may be null.
    explicit CRecupSerrandeTab(CZEFDoc* document, QWidget* parent = nullptr);
    ~CRecupSerrandeTab() override;

    // grid 1, 2 or 3
    CSectionGrid& Grid(int gridNumber);
    bool IsSkippingNextFormat() const { return m_bSkipNextFormat; }

    // Each grid on its damper of the view's section with the damper kind's rows, the dampers'
    // choices shown and the plate's titles. A grid whose kind has no rows stays hidden.
    void OnInitialUpdate() override;
    // Titles over the outdoor-air, recirculation and exhaust-air grids (interface texts).
    void SetTitles(int outdoorText, int recirculationText, int exhaustText);
    // Set by the tab view.
    void SetSelectionRequest(SelectionRequest request) { m_selectionRequest = std::move(request); }
    // saving applies every row of the three grids to its damper; loading shows each damper's
    // choices
    bool UpdateData(bool save) override;
    // The dampers' choices come back on a recompute and once the unit is loaded; the rows are
    // applied again when the views write their controls, except right after a load.
    void OnUpdate(DocumentView* sender, int hint, const UpdateHint* object) override;
    // The user chose a value in a row of a grid (grid numbers other than 2 and 3 mean grid 1):
    // the unit's price is gone; a choice about the recirculation damper selects again.
    void OnGridValueChanged(int row, int gridNumber) override;

private:
    void LayOutDialog237();
    CRecuperatoreSect* Recovery() const;
    // the section's dampers in page order; null without a recovery section
    std::array<CSerrandeSect*, 3> Dampers() const;

    CZEFDoc* m_pDocument;
    std::array<CSectionGrid, 3> m_grids;
    bool m_bSkipNextFormat = false;
    SelectionRequest m_selectionRequest;
};
