#pragma once

#include "sections/recovery/widgets/RecoveryFormView.h"

#include <memory>

class CRecupStaticoSect;
class PlateSelection;

// The plate exchanger form of a plate recovery section (type 22) on dialog 146: the design air,
// the maximum pressure drop and minimum efficiency, the zone list, the accessory grid and every
// plate the selection found, the best thermal efficiency first. "Calcola", the zone and the
// choices select again; ticking a plate chooses it. The logic is PlateSelection's; the form
// shows what it keeps and passes the user's choices on.
class CRecupStaticoView : public RecoveryFormView
{
    Q_OBJECT
public:
    static constexpr const char* kClassName = "CRecupStaticoView";
    static constexpr int kDialogId = 146;
    enum ControlId {
        IDC_OUTDOOR_RH = 1019,
        IDC_EXHAUST_RH = 1020,
        IDC_MIN_EFFICIENCY = 1032,
        IDC_TITLE = 1062,
        IDC_EFFICIENCY_CAPTION = 1074,
        IDC_RH_CAPTION = 1077,
    };
    // the profile section of the result grid's column widths
    static constexpr const char* kWidthSection = "RecuperatoreStat";

    explicit CRecupStaticoView(CZEFDoc* document, QWidget* parent = nullptr);
    ~CRecupStaticoView() override;

    // the form's logic; null before the initial update
    PlateSelection* Selection() { return m_selection.get(); }

    void OnInitialUpdate() override;
    bool UpdateData(bool save) override;
    void OnUpdate(DocumentView* sender, int hint, const UpdateHint* object) override;
    void OnGridValueChanged(int row, int col) override;
    void OnCalculate() override;

private:
    // the results grid's headings in the interface language
    static QStringList ResultHeaders();
    void OnZoneChosen(int index) override;
    void OnModelChosen(int index) override;
    void LayOutDialog146();
    CRecupStaticoSect* Plate() const;
    // the plates shown, the chosen one ticked
    void ShowResults();
    // the arrangement the unit's fans ask for, into the grid
    void DeriveArrangement();
    // after a reload: the stored plate chosen again from the new rows
    void ChooseStoredPlate();

    std::unique_ptr<PlateSelection> m_selection;
};
