#pragma once

#include "sections/base/widgets/CBaseGrid.h"

#include <initializer_list>

class CUmidificatore;

// The form of the spray-nozzle humidifier (type 19) on dialog 132: the accessory grid with the
// nozzle rules (the nozzle type 546 needs the pump, option 71 = 193) and, for a pack, the
// separator for the face velocity of the unit part. A nozzle section also shows its duty below
// the title: the inlet air and the efficiency it humidifies with, and the outlet air that
// "Calculate" finds, which the sections after it take.
class CUmidificatoriView : public CBaseGrid
{
    Q_OBJECT
public:
    static constexpr const char* kClassName = "CUmidificatoriView";
    // Control ids of the duty block, beside those of dialog 132.
    enum ControlId {
        IDC_INLET_CAPTION = 1183,
        IDC_OUTLET_CAPTION = 1184,
        IDC_HUMIDIFIER_CALCULATE = 1300,
        IDC_TEMP_IN = 1301,
        IDC_HUMIDITY_IN = 1302,
        IDC_EFFICIENCY_IN = 1303,
        IDC_TEMP_OUT = 1304,
        IDC_HUMIDITY_OUT = 1305,
        IDC_EFFICIENCY_IN_CAPTION = 1306,
        IDC_TEMP_IN_UNIT = 1307,
        IDC_HUMIDITY_IN_UNIT = 1308,
        IDC_TEMP_OUT_UNIT = 1310,
        IDC_HUMIDITY_OUT_UNIT = 1311,
    };

    explicit CUmidificatoriView(CZEFDoc* document, QWidget* parent = nullptr);

    void OnInitialUpdate() override;
    // The grid rows, and for a nozzle section its duty: the inlet air and the efficiency by the
    // input rule, the outlet shown as the calculation left it. False when a value was refused.
    bool UpdateData(bool save) override;
    void OnUpdate(DocumentView* sender, int hint, const UpdateHint* object) override;
    // The nozzle and pack rules in place of the base handling.
    void OnGridValueChanged(int row, int parameter) override;
    // "Calculate": the typed duty into the section, its outlet air found and shown, and the unit
    // told; a refused value or an inlet the calculation cannot start from is said in words.
    void OnHumidifierCalculate();

private:
    void LayOutDutyBlock();
    // The calculated treatment reaches the nozzles: they start from the air brought to them and
    // humidify it again, so that a post-heating coil after them takes their new outlet.
    void TakeTreatmentAir();
    // the section as a spray-nozzle humidifier, else null
    CUmidificatore* Nozzles() const;
};
