#pragma once

#include "sections/coils/widgets/RefrigerantCoilView.h"

class CBatteriaCondSect;

// The form of the condenser coils (type 2) on dialog 197: steam or a refrigerant condensing at a
// given temperature or pressure. A steam coil takes steel tubes and thick aluminium fins.
class CBatteriaCondView : public RefrigerantCoilView
{
    Q_OBJECT
public:
    static constexpr const char* kClassName = "CBatteriaCondView";
    static constexpr int kDialogId = 197;
    enum ControlId {
        IDC_CONDENSING_TEMP = 1012,
        IDC_CONDENSING_PRESSURE = 1013,
        IDC_FLUID_FLOW_VALUE = 1020,
        IDC_IMPOSED_CIRCUITS = 1021,
        IDC_FINNED_LENGTH = 1022,
        IDC_FINNED_HEIGHT = 1030,
        IDC_FRAME = 1032,
        IDC_FRAME_CAPTION = 1042,
        IDC_SAFETY = 1043,
        IDC_COMPONENT_ONLY = 1288,
        IDC_FINNED_SIZE_CAPTION = 1241,
        IDC_FINNED_SIZE_TIMES = 1243,
        // results
        IDC_REFRIGERANT_PRESSURE_DROP = 1112,
    };
    // the section's name for steam and for a refrigerant
    static constexpr int kSteamNameText = 10210;
    static constexpr int kRefrigerantNameText = 10215;

    explicit CBatteriaCondView(CZEFDoc* document, QWidget* parent = nullptr);

    void OnInitialUpdate() override;
    // Steam or a refrigerant: the section's name, the steam coil's tube and fin, the fin rules;
    // the condensing pressure is given again.
    void OnFluidChanged() override;
    void ShowResults() override;

private:
    CBatteriaCondSect* Condenser() const;
    bool ExchangeOwnFields(bool save) override;
    void Rate() override;
    // Typing one of the condensing temperature and pressure gives up the other.
    void OnCondensingValueTyped(int typedId);

    double m_fluidFlowValue = 0.0;   // the hidden fluid value the rating takes, kept by the form
};
