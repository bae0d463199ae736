#pragma once

#include "app/DocumentView.h"
#include "sections/base/widgets/CBaseView.h"
#include "sections/coils/CoilCalculation.h"
#include "sections/coils/CoilListModel.h"

#include <QWidget>

#include <memory>

class CBatteriaSect;
class CDAOCombo;
class CZEFDoc;
class QComboBox;

namespace platform {
class WaitCursor;
}

// The form of the water coils (type 4 heating, type 3 cooling) on dialog 138: the coil's
// geometry, fin pitch, tube and fin lists kept within the coil library's rules, its duty on the
// air and the fluid side, the calculate button and the rated results. It has no accessory grid.
// Controls carry their dialog control id as object name. The view borrows its section.
//
// The creator sets m_pSect and m_nTypeCode, then runs OnInitialUpdate, which shows the section's
// values and never sets them. The view follows the document's update hints from construction until
// it is destroyed.
class CBatteriaBaseView : public QWidget, public CBaseView, public DocumentView, private CoilCalculationForm
{
    Q_OBJECT
public:
    static constexpr const char* kClassName = "CBatteriaBaseView";
    static constexpr int kDialogId = 138;
    // Control ids of dialog 138.
    enum ControlId {
        IDC_INLET_AIR_TEMP = 1009,
        IDC_DESIGN_VALUE = 1010,
        IDC_INLET_HUMIDITY = 1011,
        IDC_FLUID_INLET_TEMP = 1012,
        IDC_FLUID_SIDE_VALUE = 1013,
        IDC_GEOMETRY = 1014,
        IDC_FIN_PITCH = 1015,
        IDC_TUBE = 1016,
        IDC_GLYCOL_PERCENT = 1017,
        IDC_FLUID_SIDE_KIND = 1018,
        IDC_FINNED_LENGTH = 1019,
        IDC_SELECTION_KIND = 1020,
        IDC_FINNED_HEIGHT = 1021,
        IDC_CLIMATE_ZONE = 1022,
        IDC_FIN = 1027,
        IDC_DUTY_KIND = 1029,
        IDC_FRAME = 1030,
        IDC_HUMIDITY_KIND = 1031,
        IDC_CIRCUIT_VALUE = 1032,
        IDC_SAFETY = 1042,
        IDC_CIRCUIT_KIND = 1044,
        IDC_CALCULATE = 1045,
        IDC_FLUID = 1047,
        IDC_GLYCOL = 1048,
        IDC_TOLERANCE = 1054,
        IDC_SEPARATOR = 1161,
        IDC_THERMOSTAT = 1162,
        IDC_SEPARATOR_AUX = 1164,
        IDC_PROVIDED_ONLY = 1227,
        IDC_MAKER = 1238,
        IDC_DESIGN_AIR = 1254,
        IDC_COMPONENT_ONLY = 1287,
        // results
        IDC_DESIGNATION = 1046,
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
        IDC_ROWS = 1153,
        IDC_TITLE = 1149,
        // captions
        IDC_GEOMETRY_CAPTION = 1023,
        IDC_FIN_PITCH_CAPTION = 1024,
        IDC_TUBE_CAPTION = 1025,
        IDC_FIN_CAPTION = 1026,
        IDC_COIL_HEADING = 1028,
        IDC_FLUID_CAPTION = 1035,
        IDC_FRAME_CAPTION = 1036,
        IDC_INLET_AIR_TEMP_CAPTION = 1041,
        IDC_MAKER_CAPTION = 1200,
        IDC_TOLERANCE_CAPTION = 1201,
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
    ~CBatteriaBaseView() override;

    QWidget* Control(int id) const;
    CoilListModel& Lists() override { return m_lists; }

    void OnInitialUpdate() override;
    // The controls from the section (false) or the section from the controls (true); false when a
    // number field holds a value the section refuses (a message has said why). The results show
    // only for a section of an offer.
    bool UpdateData(bool save) override;
    void OnUpdate(DocumentView* sender, int hint, const UpdateHint* object) override;
    // The section pane shows the view: the section's values into the controls.
    void OnPaneViewShown(int code) override;

    // "Calcola": the controls into the coil, then the coil rated.
    void OnCalculate();
    // The geometry changed: the lists refilled for it, then the fin rules.
    void OnGeometryChanged();
    // A fin pitch, tube or fin was chosen: the fin rules.
    void ApplyFinRules();
    void OnSelectionKindChanged();
    void OnZoneChanged();
    void OnToleranceChanged();
    void OnSeparatorChanged();
    void OnMakerChanged();
    // "?": the coil's inlet air from the offer's air treatment, then the coil rated when complete.
    void OnApplyDesignAir();
    // The geometry controls show for a free selection and hide for the standard range.
    void ShowGeometryControls();
    // The rated results into the labels.
    void ShowResults();

    // The coil library in the program; tests give a scripted one.
    void SetRateFunction(CoilRateFunction rate) { m_rate = std::move(rate); }

private:
    void LayOutDialog138();
    void InitLists();
    CBatteriaSect* Coil() const;
    bool IsCoolingCoil() const;
    // the model's four lists into their combo boxes, and the combo boxes' choices into the model
    void ShowLists();
    void TakeLists();
    // the section's values into the controls, with the lists
    void ShowSectionValues() { UpdateData(false); }
    // The main window redraws and the other views learn of the changed coil.
    void TellChanged();

    // CoilCalculationForm
    void ClearDesignation() override;
    void ShowSection() override { ShowSectionValues(); }
    void ShowRows(const QString& text) override;
    void RefreshTitle() override { UpdateTitleLabel(0, false); }
    void RefreshCheckPage() override;
    void SetWaitCursor(bool on) override;

    CZEFDoc* m_pDocument;
    CoilListModel m_lists;
    CoilRateFunction m_rate;
    std::unique_ptr<platform::WaitCursor> m_waitCursor;
    CDAOCombo* m_geometry;
    CDAOCombo* m_finPitch;
    CDAOCombo* m_tube;
    CDAOCombo* m_fin;
};
