#pragma once

#include "sections/coils/CoilListModel.h"
#include "sections/coils/RecoveryPairCalculation.h"
#include "sections/coils/widgets/CoilFormWidget.h"

class CBatteriaRecuperoSect;
class CZEFDoc;

// The form of a run-around recovery coil (type 29) on dialog 13110: the section's own coil and
// the second coil of the pair in two rows, the glycol loop, the calculate button and the pair's
// results. The second coil is the partner section's when the unit holds one; else the section
// describes it, on the unit or on another unit model of the machine list. The role says which air
// the own coil serves; two forms of a pair keep their geometries in step by HintPairGeometry.
//
// The creator sets m_pSect and m_nTypeCode, then runs OnInitialUpdate.
class CBatteriaRecuperoView : public CoilFormWidget, private RecoveryPairForm
{
    Q_OBJECT
public:
    static constexpr const char* kClassName = "CBatteriaRecuperoView";
    static constexpr int kDialogId = 13110;
    enum ControlId {
        IDC_ROLE = 11910,
        IDC_TOLERANCE = 10540,
        IDC_SELECTION_MODE = 12170,
        IDC_MAKER = 12380,
        IDC_SEPARATOR = 1161,
        IDC_OWN_GEOMETRY = 10140,
        IDC_SECOND_GEOMETRY = 10180,
        IDC_OWN_PITCH = 10150,
        IDC_SECOND_PITCH = 10200,
        IDC_OWN_TUBE = 10160,
        IDC_SECOND_TUBE = 14970,
        IDC_OWN_FIN = 10270,
        IDC_SECOND_FIN = 10280,
        IDC_OWN_FRAME = 10191,
        IDC_SECOND_FRAME = 10530,
        IDC_OWN_ROWS = 11920,
        IDC_SECOND_ROWS = 11980,
        IDC_OWN_CIRCUITS = 10570,
        IDC_SECOND_CIRCUITS = 10550,
        IDC_OWN_WIDTH = 10810,
        IDC_OWN_HEIGHT = 12660,
        IDC_SECOND_WIDTH = 10290,
        IDC_SECOND_HEIGHT = 10300,
        IDC_MACHINE = 12680,
        IDC_OWN_INLET_TEMP = 10100,
        IDC_OWN_INLET_HUMIDITY = 10120,
        IDC_OWN_AIR_FLOW = 14680,
        IDC_SECOND_INLET_TEMP = 10110,
        IDC_SECOND_INLET_HUMIDITY = 10210,
        IDC_SECOND_AIR_FLOW = 10220,
        IDC_FLUID = 10470,
        IDC_GLYCOL = 10480,
        IDC_GLYCOL_PERCENT = 10170,
        IDC_LOOP_FLOW = 14690,
        IDC_CIRCUIT_MODE = 10440,
        IDC_MAX_PRESSURE_DROP = 10320,
        IDC_SAFETY = 14681,
        IDC_MIN_EFFICIENCY = 14682,
        IDC_COMPONENT_ONLY = 10173,
        IDC_PREPARATION_ONLY = 12270,
        IDC_DRAIN_TRAY = 12271,
        IDC_THERMOSTAT = 12273,
        IDC_OWN_TEXT = 10571,
        IDC_SECOND_TEXT = 10551,
        IDC_FLUID_INLET_TEMP = 10130,
        IDC_PRICE = 1097,
        IDC_MESSAGE = 1152,
        IDC_CALCULATE = 10450,
        // results
        IDC_OWN_DESIGNATION = 10460,
        IDC_SECOND_DESIGNATION = 10461,
        IDC_OWN_DESIGNATION_CAPTION = 10490,
        IDC_SECOND_DESIGNATION_CAPTION = 10491,
        IDC_OWN_OUTLET_TEMP = 10520,
        IDC_OWN_OUTLET_HUMIDITY = 11460,
        IDC_OWN_AIR_PRESSURE_DROP = 10750,
        IDC_OWN_FACE_VELOCITY = 11100,
        IDC_SECOND_OUTLET_TEMP = 10610,
        IDC_SECOND_OUTLET_HUMIDITY = 11470,
        IDC_SECOND_AIR_PRESSURE_DROP = 10760,
        IDC_SECOND_FACE_VELOCITY = 11130,
        IDC_SECOND_CIRCUITS_OUT = 10580,
        IDC_FLUID_OUTLET_TEMP = 11120,
        IDC_FLUID_VELOCITY = 11070,
        IDC_FLUID_PRESSURE_DROP = 11090,
        IDC_FLUID_FLOW = 11080,
        IDC_SURFACE = 10700,
        IDC_CAPACITY = 10680,
        IDC_EFFICIENCY = 10681,
        IDC_SENSIBLE_RATIO = 10690,
        IDC_PAIR_EFFICIENCY = 10682,
        IDC_STATUS = 10500,
        // captions that change with the role, and the geometry inputs' heading and line
        IDC_OWN_ROW_CAPTION = 10630,
        IDC_OWN_SIZE_ROW_CAPTION = 10640,
        IDC_OWN_TEXT_CAPTION = 10631,
        IDC_SECOND_ROW_CAPTION = 10430,
        IDC_SECOND_SIZE_ROW_CAPTION = 10560,
        IDC_SECOND_TEXT_CAPTION = 10431,
        IDC_GEOMETRY_CAPTION = 10230,
        IDC_PITCH_CAPTION = 10240,
        IDC_TUBE_CAPTION = 10250,
        IDC_FIN_CAPTION = 10260,
        IDC_FRAME_CAPTION = 14880,
        IDC_GEOMETRY_LINE = 10194,
        IDC_MAKER_CAPTION = 12000,
        IDC_SAFETY_CAPTION = 12081,
    };
    // roles of the own coil (TipoRecupero)
    enum Role { OutdoorAir = 0, ExhaustAir = 1, NoCalculation = 2 };
    // "Options" "Uso interno" from this level on shows the maker.
    static constexpr int kInternalUseLevel = 10;

    explicit CBatteriaRecuperoView(CZEFDoc* document, QWidget* parent = nullptr);

    void OnInitialUpdate() override;
    // The controls from the section (false) or the section from the controls (true); false when a
    // number field holds a value the section refuses.
    bool UpdateData(bool save) override;
    void OnUpdate(DocumentView* sender, int hint, const UpdateHint* object) override;
    void OnPaneViewShown(int code) override;
    // The message line shows the pair's message, not the section's calculation error.
    void OnRefreshGrid(qint16, bool) override {}

    CoilListModel& OwnLists() override { return m_own; }
    CoilListModel& SecondLists() override { return m_second; }
    // The pair rating engine in the program; tests give a scripted one.
    void SetRateFunction(PairRateFunction rate) { m_rate = std::move(rate); }
    // the other unit's outer size, mm, of the second coil
    double GetOtherUnitWidth() const { return m_dOtherUnitWidth; }
    double GetOtherUnitHeight() const { return m_dOtherUnitHeight; }

    void OnCalculate();
    void OnRecoveryRoleChanged();
    void OnOwnGeometryChanged() { OnGeometryChanged(true); }
    void OnOtherGeometryChanged() { OnGeometryChanged(false); }
    void OnOwnPitchChanged() { OnPitchChanged(true); }
    void OnOtherPitchChanged() { OnPitchChanged(false); }
    void OnOwnFinChanged() { ApplyFinRules(true); }
    void OnOtherFinChanged() { ApplyFinRules(false); }
    void OnOwnRowsChanged();
    void OnSelectionModeChanged();
    void OnMakerChanged();
    void OnOtherUnitModelChanged();
    void OnToleranceChanged();
    void OnThermostatClicked();
    void OnDrainTrayClicked();
    void OnPreparationOnlyClicked();
    void OnTextKillFocus();

    // RecoveryPairForm
    void EnableInputs() override;
    void EnableLoopControls(bool enabled) override;
    void ShowSection() override { UpdateData(false); }
    void ShowResults() override;
    void ShowSecondCoil(double circuits, double outletTemperatureC, double outletHumidityPercent,
                        double airPressureDropPa) override;
    void ShowStatus(const QString& text) override;
    // white on dark red below the minimum, else black on grey
    void MarkEfficiency(bool belowMinimum) override;
    void MarkMessageLine() override;
    void Broadcast(DocumentHint hint) override;

    void ShowGeometryInputs(bool hide);
    void ShowSafetyMargin();
    // Selects the machine whose B1 and H1 are the second coil's size, else the unit's own model;
    // false for the latter.
    bool SelectOtherUnitModel();
    void UpdateOtherUnitSize();

private:
    void OwnGeometryChanged() override { OnOwnGeometryChanged(); }

    CBatteriaRecuperoSect* Pair() const;
    CBatteriaRecuperoSect* Partner() const;
    void LayOutDialog13110();
    void InitControls();
    void ApplyRoleCaptions();
    void RefreshCoilLists(bool own);
    void OnGeometryChanged(bool own);
    void OnPitchChanged(bool own);
    void OnTubeChanged(bool own) { ApplyFinRules(own); }
    void ApplyFinRules(bool own);
    // A rated pair shown again (a reopened offer): its stored results and efficiency mark.
    void ShowStoredResults();
    CoilListModel& Lists(bool own) { return own ? m_own : m_second; }
    const CoilListCombos& Combos(bool own) const { return own ? m_ownCombos : m_secondCombos; }
    CoilListFields Fields(bool own) const;
    int Maker() const;

    CoilListModel m_own;
    CoilListModel m_second;
    CoilListCombos m_ownCombos;
    CoilListCombos m_secondCombos;
    PairRateFunction m_rate;

    qint16 m_nDefaultRows = 8;
    qint16 m_nDefaultOwnGeometry = 94;
    qint16 m_nDefaultOtherGeometry = 94;
    double m_dExhaustInletTemp = 22.0;       // °C
    double m_dExhaustInletHumidity = 30.0;   // %
    double m_dExhaustFinPitch = 2.5;         // mm
    double m_dOutdoorFinPitch = 2.0;         // mm
    qint16 m_nDefaultOtherFinIndex = 4;
    qint16 m_nDefaultOwnFinIndex = 4;
    double m_dOtherUnitWidth = 0.0;          // mm
    double m_dOtherUnitHeight = 0.0;
};
