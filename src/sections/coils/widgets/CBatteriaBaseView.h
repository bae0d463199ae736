#pragma once

#include "sections/coils/widgets/CoilFormView.h"

class CZEFDoc;

// The form of the water coils (type 4 heating, type 3 cooling) on dialog 138: the coil's
// geometry, fin pitch, tube and fin lists kept within the coil library's rules, its duty on the
// air and the fluid side, the calculate button and the rated results. It has no accessory grid.
//
// The creator sets m_pSect and m_nTypeCode, then runs OnInitialUpdate, which shows the section's
// values and never sets them. The view follows the document's update hints from construction until
// it is destroyed.
class CBatteriaBaseView : public CoilFormView
{
    Q_OBJECT
public:
    static constexpr const char* kClassName = "CBatteriaBaseView";
    static constexpr int kDialogId = 138;
    // Control ids of dialog 138 beside the shared ones.
    enum ControlId {
        IDC_FLUID_SIDE_VALUE = 1013,
        IDC_GLYCOL_PERCENT = 1017,
        IDC_FLUID_SIDE_KIND = 1018,
        IDC_FINNED_LENGTH = 1019,
        IDC_SELECTION_KIND = 1020,
        IDC_FINNED_HEIGHT = 1021,
        IDC_CLIMATE_ZONE = 1022,
        IDC_FRAME = 1030,
        IDC_CIRCUIT_VALUE = 1032,
        IDC_SAFETY = 1042,
        IDC_CIRCUIT_KIND = 1044,
        IDC_FLUID = 1047,
        IDC_GLYCOL = 1048,
        IDC_SEPARATOR = 1161,
        IDC_THERMOSTAT = 1162,
        IDC_SEPARATOR_AUX = 1164,
        IDC_PROVIDED_ONLY = 1227,
        IDC_DESIGN_AIR = 1254,
        IDC_COMPONENT_ONLY = 1287,
        // results
        IDC_OUTLET_AIR_TEMP = 1052,
        IDC_OUTLET_HUMIDITY = 1146,
        IDC_FACE_VELOCITY = 1110,
        IDC_AIR_FLOW = 1111,
        IDC_AIR_PRESSURE_DROP = 1075,
        IDC_FLUID_OUTLET_TEMP = 1112,
        IDC_FLUID_FLOW = 1108,
        IDC_FLUID_VELOCITY = 1107,
        IDC_FLUID_PRESSURE_DROP = 1109,
        IDC_CAPACITY = 1068,
        IDC_SURFACE = 1070,
        IDC_SENSIBLE_RATIO = 1069,
        IDC_INTERNAL_VOLUME = 1271,
        // captions
        IDC_COIL_HEADING = 1028,
        IDC_FLUID_CAPTION = 1035,
        IDC_FRAME_CAPTION = 1036,
        IDC_INLET_AIR_TEMP_CAPTION = 1041,
        IDC_AIR_HEADING = 1205,
        IDC_FLUID_INLET_TEMP_CAPTION = 1236,
        IDC_FINNED_SIZE_CAPTION = 1241,
        IDC_SAFETY_CAPTION = 1245,
    };
    // The climate zones' winter design temperatures, °C, by zone position.
    static constexpr double kZoneInletTempC[] = {-26.0, -29.0, -32.0, -38.0};
    // the cooling coil's calculation error without a droplet separator at a high face velocity
    static constexpr int kSeparatorNeededText = 102750;
    static constexpr double kMostVelocityWithoutSeparator = 2.5;  // m/s

    explicit CBatteriaBaseView(CZEFDoc* document, QWidget* parent = nullptr);

    void OnInitialUpdate() override;
    // The controls from the section (false) or the section from the controls (true); false when a
    // number field holds a value the section refuses (a message has said why). The results show
    // only for a section of an offer.
    bool UpdateData(bool save) override;

    void OnZoneChanged();
    void OnSeparatorChanged();
    // The fluid side's kind chosen: as the duty kind (OnDutyKindChanged), its field shows the rated
    // coil's figure of the new kind or is cleared.
    void OnFluidSideKindChanged();
    // The rated results into the labels.
    void ShowResults() override;

private:
    void Rate() override;
    // enables "Calcola" and shows the section
    void OnRecompute() override;
    int FinRulesMaker() const override;
    void LayOutDialog138();
    void InitLists();
    bool IsCoolingCoil() const;
    // CoilCalculationForm
    void RefreshCheckPage() override;
};
