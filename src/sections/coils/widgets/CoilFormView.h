#pragma once

#include "sections/coils/CoilCalculation.h"
#include "sections/coils/CoilListModel.h"
#include "sections/coils/KeptCoilState.h"
#include "sections/coils/widgets/CoilFormWidget.h"

#include <memory>
#include <optional>

class CBatteriaSect;

namespace platform {
class WaitCursor;
}

// What the forms of the water coils, condensers and evaporators share: the geometry, fin-pitch,
// tube and fin combo boxes bound to the coil's list model, the coil library they rate with, and
// what the calculation asks of a form.
class CoilFormView : public CoilFormWidget, protected CoilCalculationForm
{
    Q_OBJECT
public:
    // Ids every one of these forms gives the same control.
    enum SharedControlId {
        IDC_INLET_AIR_TEMP = 1009,
        IDC_DESIGN_VALUE = 1010,
        IDC_INLET_HUMIDITY = 1011,
        IDC_FLUID_INLET_TEMP = 1012,
        IDC_GEOMETRY = 1014,
        IDC_FIN_PITCH = 1015,
        IDC_TUBE = 1016,
        IDC_FIN = 1027,
        IDC_DUTY_KIND = 1029,
        IDC_HUMIDITY_KIND = 1031,
        IDC_CALCULATE = 1045,
        IDC_DESIGNATION = 1046,
        IDC_TOLERANCE = 1054,
        IDC_MAKER = 1238,
        IDC_ROWS = 1153,
        IDC_TITLE = 1149,
        IDC_GEOMETRY_CAPTION = 1023,
        IDC_FIN_PITCH_CAPTION = 1024,
        IDC_TUBE_CAPTION = 1025,
        IDC_FIN_CAPTION = 1026,
        IDC_MAKER_CAPTION = 1200,
        IDC_TOLERANCE_CAPTION = 1201,
    };

    ~CoilFormView() override;

    CoilListModel& Lists() override { return m_lists; }
    // The coil library in the program; tests give a scripted one.
    void SetRateFunction(CoilRateFunction rate) { m_rate = std::move(rate); }

    // Hint 4 as the form's own; after a load the stored tube and fin; before a save or a
    // recompute the typed controls into the section.
    void OnUpdate(DocumentView* sender, int hint, const UpdateHint* object) override;
    // The section pane shows the view: the section's values into the controls.
    void OnPaneViewShown(int code) override;

    // "Calcola": the controls into the coil, then the coil rated by its kind. A value refused on
    // the way changes nothing: the coil keeps what it held before.
    void OnCalculate();
    // The geometry changed: the lists refilled for it, then the fin rules.
    void OnGeometryChanged();
    // A fin pitch, tube or fin was chosen: the fin rules.
    void ApplyFinRules();
    void OnSelectionKindChanged();
    // The geometry controls show for a free selection and hide for the standard range.
    void ShowGeometryControls();
    // No tolerance class (an older coil's 0) is class 1; then the coil is rated.
    void OnToleranceChanged();
    // Another maker: its geometries, then a rating.
    virtual void OnMakerChanged();
    // The duty kind chosen: the duty field now means another figure. It shows the rated coil's
    // figure of that kind, or is cleared while the coil is not rated; nothing is rated until
    // "Calcola".
    void OnDutyKindChanged();
    // "?" and a calculated air treatment: the coil's inlet air from the offer's air treatment,
    // then the coil rated when complete. A multizone's coil stands at the multizone's place
    // meanwhile. Its messages name the section; a coil the air reaches already past the outlet
    // it aims at has nothing left to do, says so and keeps what it had, as a refused one does.
    void OnApplyDesignAir();
    // The 1-based place whose turn of the treatment's calculation the coil takes: its own, or
    // its multizone's.
    static int TreatmentPlace(const CBatteriaSect& coil);

protected:
    // selectionKindId: the control of the selection kind (free or standard range)
    CoilFormView(CZEFDoc* document, CoilForm form, int selectionKindId, QWidget* parent);

    // The tolerance, geometry, fin-pitch, tube, fin and frame lists with their captions, one
    // under the other from the form's top left.
    void LayOutCoilLists(int frameCaptionId, QWidget& frame, int frameId);
    // the four lists from the section, or into it
    void ExchangeLists(bool save);
    virtual void Rate() = 0;
    virtual void OnRecompute() = 0;
    // the rated results into their labels
    virtual void ShowResults() = 0;
    // the maker the fin rules are applied for (CoilListModel::ApplyFinRules)
    virtual int FinRulesMaker() const = 0;

    CBatteriaSect* Coil() const;
    // A typed input un-rates the coil at once: the rated coil is kept for the next command, which
    // puts it back when it refuses what was typed.
    void KeepRatedCoil();
    // A figure only a rating gives, as a result label shows it: empty while the coil is not rated.
    QString RatedNumberText(double value, int decimals) const;
    void ShowLists() { m_combos.Show(m_lists); }
    void TakeLists() { m_combos.Take(m_lists); }
    // the section's values into the controls, with the lists
    void ShowSectionValues() { UpdateData(false); }
    // The first showing of the section: the lists for its geometry and maker, then its values in
    // every control.
    void ShowStoredCoil();

    // CoilCalculationForm
    void ClearDesignation() override;
    void ShowSection() override { ShowSectionValues(); }
    void ShowRows(const QString& text) override;
    void RefreshTitle() override { UpdateTitleLabel(0, false); }
    void RefreshCheckPage() override {}
    void SetWaitCursor(bool on) override;
    void PutBackRefusedCoil() override;

    CoilListModel m_lists;
    CoilRateFunction m_rate;
    CDAOCombo* m_geometry;
    CDAOCombo* m_finPitch;
    CDAOCombo* m_tube;
    CDAOCombo* m_fin;

private:
    // The coil as a command of the form found it, while the command runs.
    class KeepForCommand;
    // The air already leaves at or past the outlet the coil is to reach: said, and true.
    bool TellsNothingLeftToDo(const CBatteriaSect& coil) const;

    std::optional<KeptCoilState> m_beforeCommand;
    std::optional<KeptCoilState> m_ratedBeforeTyping;
    int m_selectionKindId;
    CoilListCombos m_combos;
    std::unique_ptr<platform::WaitCursor> m_waitCursor;
};
