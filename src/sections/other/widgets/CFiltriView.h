#pragma once

#include "controls/CEditH.h"
#include "sections/base/widgets/CBaseGrid.h"

#include <array>

class CFiltri;

// The form of the filter sections (types 9 to 14) on dialog 132: the grid form with a variant
// line, a five-line summary in the title label and the block of filter data typed by hand, shown
// when the filter's model option asks for them.
class CFiltriView : public CBaseGrid
{
    Q_OBJECT
public:
    static constexpr const char* kClassName = "CFiltriView";
    // Control ids of dialog 132 beside the header's.
    enum ControlId {
        IDC_VARIANT = 1010,
        IDC_PRESSURE_DROP = 1018,
        IDC_PRICE = 1020,
        IDC_EFFICIENCY = 1021,
        IDC_BAG_LENGTH = 1026,
        IDC_ENERGY_CLASS = 1027,
        IDC_FINAL_PRESSURE_DROP = 1081,
        IDC_FINAL_PRESSURE_DROP_CAPTION = 1084,
        IDC_PRICE_CAPTION = 1085,
        IDC_EFFICIENCY_CAPTION = 1086,
        IDC_BAG_LENGTH_CAPTION = 1087,
        IDC_ENERGY_CLASS_CAPTION = 1088,
        IDC_PRESSURE_DROP_CAPTION = 1280,
        IDC_CALCULATE = 1286,
        IDC_POCKETS = 1290,
        IDC_POCKETS_CAPTION = 1291,
    };
    // the profile value Options\"Uso interno" from which the filter price can be typed
    static constexpr int kPriceEntryLevel = 10;

    explicit CFiltriView(CZEFDoc* document, QWidget* parent = nullptr);

    void OnInitialUpdate() override;
    void OnUpdate(DocumentView* sender, int hint, const UpdateHint* object) override;
    // The typed filter data with the grid rows.
    bool UpdateData(bool save) override;
    // "Calcola": the manual filter data are taken as the section's calculation.
    void OnCalculate();
    // The filter's five summary lines into the title label.
    void UpdateFilterSummary();

    // the edits of the typed filter data, in the order of the block's lines
    std::array<CEditH, 7> m_edits;

protected:
    // A model option shows or hides the block of typed data; a bag filter's class and length
    // follow the pair rule; the unit is checked again after a choice of model or size.
    void OnAccessoryChosen(int kind, int value) override;

private:
    void LayOutFilterBlock();
    // the section as a filter (types 9 to 14), else null
    CFiltri* Filter() const;
    void ShowVariantLine();
    void ShowManualBlock(bool show);
    // the filter size and second value from the chosen options of the filter
    void SetFilterCriteria();
    // A typed value waits for Calculate; one refused puts back the rating the filter had with
    // the value held before the typing.
    void OnValueEditChanged(CEditH& edit);
};
