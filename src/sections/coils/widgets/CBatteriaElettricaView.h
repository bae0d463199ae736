#pragma once

#include "sections/coils/widgets/CoilFormWidget.h"

class CBatteriaElettricaSect;
class CZEFDoc;

// The form of the electric heater (type 5) on dialog 142: the heater's power and the calculate
// button, which takes the power into the heater and marks it calculated. The heater's stage count
// is exchanged with a hidden field the user never sees.
//
// The creator sets m_pSect and m_nTypeCode, then runs OnInitialUpdate. The view follows the
// document's update hints from construction until it is destroyed.
class CBatteriaElettricaView : public CoilFormWidget
{
    Q_OBJECT
public:
    static constexpr const char* kClassName = "CBatteriaElettricaView";
    static constexpr int kDialogId = 142;
    enum ControlId {
        IDC_POWER_CAPTION = 1181,
        IDC_STAGES = 1182,
        IDC_POWER = 1183,
        IDC_CALCULATE = 1045,
    };
    static constexpr int kPowerText = 14560;
    static constexpr int kCalculateText = 47090;

    explicit CBatteriaElettricaView(CZEFDoc* document, QWidget* parent = nullptr);

    // The section's values into the controls.
    void OnInitialUpdate() override;
    // The power and the stages from the section (false) or into it (true); false when the power
    // typed lies outside the power range of the heater's model (a message names it). A power shown
    // and left as it is stays, also one not yet given.
    bool UpdateData(bool save) override;
    // Hint 4: the calculate button is enabled, and a heater being opened with its unit is
    // calculated first; nothing while the production data are edited. Hint 5 shows the section's
    // values, hint 1045 takes the controls into it.
    void OnUpdate(DocumentView* sender, int hint, const UpdateHint* object) override;

    // "Calcola": the controls into the heater, which counts as calculated once its power lies in
    // the model's range; the unit's price no longer holds and the rest of the program learns of
    // the change.
    void OnCalcola();
    // The user typed in a field: the heater waits for its calculation again.
    void OnInputChanged();

private:
    CBatteriaElettricaSect* Heater() const;
    void LayOutDialog142();
};
