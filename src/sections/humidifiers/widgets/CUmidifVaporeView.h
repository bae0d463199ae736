#pragma once

#include "sections/base/widgets/CBaseGrid.h"

#include <initializer_list>

class CDAOCombo;
class CUmidifVapore;
class CUmidificatore;

// The form of the steam and atomising humidifier (type 17) and of the evaporative pack (18) on
// dialog 143: the accessory grid, the inlet and outlet states, and the steam controls that the
// steam variant (row 1 of the grid, accessory kind 78) shows or hides. The view runs the
// section's calculation and the atomiser designs; it never owns the section.
class CUmidifVaporeView : public CBaseGrid
{
    Q_OBJECT
public:
    static constexpr const char* kClassName = "CUmidifVaporeView";
    static constexpr int kDialogId = 143;
    // Control ids of dialog 143 beside the ones it shares with dialog 132.
    enum ControlId {
        IDC_STEAM_FLOW = 1032,
        IDC_DX = 1033,
        IDC_CONTROL_TYPE = 1014,
        IDC_PRODUCER = 1015,
        IDC_TEMP_IN = 1010,
        IDC_HUMIDITY_IN = 1011,
        IDC_TEMP_OUT = 1012,
        IDC_HUMIDITY_OUT = 1013,
        IDC_SELECTION = 1175,
        IDC_STEAM_FLOW_CAPTION = 1195,
        IDC_STEAM_FLOW_UNIT = 1196,
        IDC_CONTROL_TYPE_CAPTION = 1197,
        IDC_PRODUCER_CAPTION = 1198,
        IDC_DX_CAPTION = 1199,
        IDC_PRINT_TREATMENTS = 1211,
        IDC_HUMIDITY_IN_UNIT = 1255,
        IDC_HUMIDITY_OUT_UNIT = 1257,
        IDC_TEMP_IN_UNIT = 1258,
        IDC_TEMP_OUT_UNIT = 1259,
        IDC_INLET_CAPTION = 1183,
        IDC_OUTLET_CAPTION = 1184,
        IDC_STEAM_CALCULATE = 1080,
        IDC_RECALCULATE = 1081,
    };

    explicit CUmidifVaporeView(CZEFDoc* document, QWidget* parent = nullptr);

    void OnInitialUpdate() override;
    bool UpdateData(bool save) override;
    void OnUpdate(DocumentView* sender, int hint, const UpdateHint* object) override;
    void OnGridValueChanged(int row, int parameter) override;
    // The section pane shows the view: the steam variant's layout is applied again.
    void OnPaneViewShown(int code) override;

    // "Calcola": the section told of the change, then calculated from its efficiency, or for a
    // steam variant given an outlet humidity to reach, from the steam that reaches it. A
    // producer's humidifier whose efficiency calls for more steam than it gives is calculated
    // with its output, and the form says so.
    void OnCalculateHumidifier();
    // "?": calculated again from the efficiency.
    void OnRecalculate();
    void OnControlTypeChosen();
    void OnProducerChosen();

private:
    void LayOutDialog143();
    void FillLists();
    CUmidificatore* Humidifier() const;
    // the section as a steam and atomising humidifier, else null
    CUmidifVapore* Steam() const;
    void ShowControls(std::initializer_list<int> ids, bool show);
    // A section calculated before is calculated again as "Calcola" does; one never calculated
    // waits for its inlet and "Calcola" rather than being worked out from the start values.
    void CalculateAgain();
    // The outlet worked out again for the inputs as they now stand, the result (calculated or
    // not) left as it was.
    void RecalculateOutlet();
    // The controls of a variant of row 1 (the steam flow, the producer, the humidity gain); a
    // variant without its own controls leaves them as they are.
    void ShowVariantControls(int variant, bool airFlows);
    // the section's views told that it changed, with where it lies in the unit
    void TellViews();
    // the main window told of the change, the title refreshed and the price total reset
    void AfterChange();
    void ResetPriceTotal();

    // A steam variant's outlet humidity typed since the form showed it: the steam flow that
    // reaches it (AimAtOutletHumidity); one out of reach or not a number is refused with the
    // reason and the outlet shown again. False when refused.
    bool AimAtTypedOutlet();
    // A producer's humidifier is given no more steam than its output: a flow above it is refused
    // with the reason, and the form and the texts keep the flow the form showed. False when
    // refused.
    bool SteamFlowWithinOutput();

    CDAOCombo* m_controlType;
    CDAOCombo* m_producer;
    // the outlet humidity and the steam flow as the form last showed them
    QString m_shownOutletHumidity;
    double m_shownSteamFlowKgh = 0.0;
};
