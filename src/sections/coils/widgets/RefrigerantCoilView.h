#pragma once

#include "sections/coils/widgets/CoilFormView.h"

#include <initializer_list>
#include <vector>

class CDAOCombo;

// What the condenser and evaporator forms share beyond every coil form: the air side, the
// refrigerant list, the hidden superheat and subcooling, the finned size and maker shown only for
// internal use, the input changes that clear a rated coil, and the update hints. Each form lays
// out its fluid side, exchanges its own members and shows its own results.
class RefrigerantCoilView : public CoilFormView
{
    Q_OBJECT
public:
    // Ids both refrigerant forms give the same control.
    enum RefrigerantControlId {
        IDC_FLUID_OTHER_VALUE = 1013,
        IDC_SUPERHEAT = 1017,
        IDC_SUBCOOLING = 1018,
        IDC_FLUID = 1044,
        IDC_SELECTION_KIND = 1047,
        // results
        IDC_OUTLET_AIR_TEMP = 1052,
        IDC_FACE_VELOCITY = 1110,
        IDC_AIR_FLOW = 1111,
        IDC_AIR_PRESSURE_DROP = 1075,
        IDC_FLUID_FLOW = 1108,
        IDC_FLUID_VELOCITY = 1107,
        IDC_FLUID_PRESSURE_DROP = 1109,
        IDC_CAPACITY = 1068,
        IDC_CAPACITY_KCALH = 1067,
        IDC_SURFACE = 1070,
        // captions
        IDC_COIL_HEADING = 1028,
        IDC_FLUID_CAPTION = 1035,
        IDC_AIR_HEADING = 1205,
    };
    // "Options" "Uso interno" from this level on shows the finned size and the maker.
    static constexpr int kInternalUseLevel = 10;

    void OnInitialUpdate() override;
    bool UpdateData(bool save) override;
    // UM_TABPAGEACTIVATED: the section's values into the controls.
    void OnTabPageActivated() override;
    // The section pane shows the form: a coil never given its inlet air takes the design air.
    void OnPaneViewShown(int code) override;

    virtual void OnFluidChanged() = 0;
    // A duty input changed: a rated coil is rated no longer.
    void OnInputChanged();
    void ShowResults() override;

protected:
    // The ids that differ between the two forms' dialogs.
    struct Ids
    {
        int frame;
        int frameCaption;
        int safety;
        int componentOnly;
        int finnedLength;
        int finnedHeight;
        std::vector<int> finnedSizeCaptions;
    };

    RefrigerantCoilView(CZEFDoc* document, CoilForm form, const Ids& ids, QWidget* parent);

    // The coil, the air side and the results both forms show; the fluid side is the form's own,
    // placed from fluidX on in rows of row(r).
    void LayOutCommon();
    static int Row(int r) { return 1 + 13 * r; }
    static constexpr int kFluidX = 346;
    static constexpr int kFluidEditX = 436;
    static constexpr int kResultX = 500;
    static constexpr int kResultColumnWidth = 124;
    void ResultRow(int captionId, int captionText, int resultId, int column, int row);
    // A coil never given its inlet air (never rated, 0 °C and 0 %) takes the unit's design air.
    void TakeDesignAirOnce();

    // the maker list's item data: the section's maker, which the list shows and stores
    int FinRulesMaker() const override;
    // enables "Calcola", shows the geometry for the selection kind and clears an error that no
    // rating warning holds
    void OnRecompute() override;
    void FillRefrigerants(bool steam, const char* r410aText);
    // Typing in these edits is an input change.
    void InputChangeOnEdits(std::initializer_list<int> ids);

    // The form's own members: the duty value, the fluid inputs and the form's own lists.
    virtual bool ExchangeOwnFields(bool save) = 0;

    Ids m_ids;
};
