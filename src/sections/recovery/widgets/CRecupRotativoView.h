#pragma once

#include "sections/recovery/widgets/RecoveryFormView.h"

#include <memory>

class CRecupRotativoSect;
class WheelSelection;

// The heat wheel form of a rotary recovery section (type 23) on dialog 144: the design air, the
// set pressure drop and minimum efficiency, the zone list, the accessory grid and the accepted
// wheels by price. "Calcola" and any choice select again; ticking a wheel chooses it. The logic
// is WheelSelection's; the form shows what it keeps and passes the user's choices on.
class CRecupRotativoView : public RecoveryFormView
{
    Q_OBJECT
public:
    static constexpr const char* kClassName = "CRecupRotativoView";
    static constexpr int kDialogId = 144;
    enum ControlId {
        IDC_OUTDOOR_RH = 1013,
        IDC_EXHAUST_RH = 1016,
        IDC_RH_CAPTION = 1074,
        IDC_EFFICIENCY_CAPTION = 1160,
        IDC_MIN_EFFICIENCY = 1241,
    };
    // the profile section of the result grid's column widths
    static constexpr const char* kWidthSection = "RecuperatoreRot";

    explicit CRecupRotativoView(CZEFDoc* document, QWidget* parent = nullptr);
    ~CRecupRotativoView() override;

    // the form's logic; null before the initial update
    WheelSelection* Selection() { return m_selection.get(); }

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
    void LayOutDialog144();
    CRecupRotativoSect* Wheel() const;
    // the accepted wheels by price, the chosen one ticked, and the warning line
    void ShowResults();

    std::unique_ptr<WheelSelection> m_selection;
};
