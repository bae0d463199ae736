#pragma once

#include "sections/coils/widgets/RefrigerantCoilView.h"

class CBatteriaEvapSect;

// The form of the direct-expansion coils (type 1) on dialog 198: a refrigerant evaporating at a
// given temperature, with a droplet separator and a drain pan.
class CBatteriaEvapView : public RefrigerantCoilView
{
    Q_OBJECT
public:
    static constexpr const char* kClassName = "CBatteriaEvapView";
    static constexpr int kDialogId = 198;
    enum ControlId {
        IDC_EVAPORATING_TEMP = 1012,
        IDC_CONDENSING_TEMP = 1013,
        IDC_FINNED_LENGTH = 1021,
        IDC_FINNED_HEIGHT = 1022,
        IDC_FRAME = 1030,
        IDC_FRAME_CAPTION = 1036,
        IDC_SAFETY = 1042,
        IDC_SEPARATOR = 1161,
        IDC_DRAIN_PAN = 1163,
        IDC_SEPARATOR_AUX = 1164,
        IDC_COMPONENT_ONLY = 1289,
        IDC_FINNED_SIZE_CAPTION = 1240,
        // results
        IDC_OUTLET_HUMIDITY = 1144,
        IDC_SENSIBLE_RATIO = 1069,
        IDC_REFRIGERANT_PRESSURE_DROP = 1162,
        IDC_COILS = 1147,
    };

    explicit CBatteriaEvapView(CZEFDoc* document, QWidget* parent = nullptr);

    void OnInitialUpdate() override;
    void OnMakerChanged() override;
    // The fin rules, which start from the tube that refrigerant R410A needs.
    void OnFluidChanged() override;
    void ShowResults() override;
    // The separator or the drain pan changed: the coil's price and symbol.
    void OnAccessoryChanged();

private:
    CBatteriaEvapSect* Evaporator() const;
    bool ExchangeOwnFields(bool save) override;
    void Rate() override;
};
