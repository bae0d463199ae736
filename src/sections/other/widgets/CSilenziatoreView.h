#pragma once

#include "sections/base/widgets/CBaseGrid.h"

// The form of the silencer (type 20) on dialog 242: the accessory grid with the splitter length,
// the section length and the pressure drop that follow from it, and the title box. The octave-band
// box and the two splitter values below it stay hidden. Every value is the section's; the form
// only shows them.
class CSilenziatoreView : public CBaseGrid
{
    Q_OBJECT
public:
    static constexpr const char* kClassName = "CSilenziatoreView";
    static constexpr int kDialogId = 242;
    // Control ids of dialog 242 beside the ones it shares with dialog 132.
    enum ControlId {
        IDC_PRESSURE_DROP = 1018,
        IDC_PRESSURE_DROP_CAPTION = 1083,
        IDC_FIRST_BAND = 1010,      // to 1017, the eight octave bands
        IDC_SPLITTER_LENGTH = 1032,
        IDC_PASSAGE_WIDTH = 1033,
        IDC_BANDS = 1173,
        IDC_SPLITTER_LENGTH_CAPTION = 1174,
        IDC_PASSAGE_WIDTH_CAPTION = 1175,
    };

    explicit CSilenziatoreView(CZEFDoc* document, QWidget* parent = nullptr);

    // The section's length, pressure drop and splitter values into the controls, then the chosen
    // values of the grid; towards the section only the grid's rows.
    bool UpdateData(bool save) override;
    // A new splitter length reaches every view of the unit and the unit is recomputed; the form
    // shows the section again.
    void OnGridValueChanged(int row, int parameter) override;

private:
    void LayOutDialog242();
};
