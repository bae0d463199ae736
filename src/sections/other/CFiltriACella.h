#pragma once

#include "sections/other/CFiltri.h"

// Cell (panel) filter section: a cell class and a cell size (the depth and subrange the
// selection asks for, the section length). It links its inspection neighbour when it loads its
// model data; the recovery sections' own cell filters derive from it.
class CFiltriACella : public CFiltri
{
public:
    CFiltriACella();

    // The cell size, the class and the frame text.
    void OnAccessoryChanged(int kind, int value) override;
    double GetPressureDrop() override;
    double GetLength() override;
    void SetAttenuation(double key, double add) override;
    // The neighbour link first, by the section before; then, once per model, the preset cells.
    void LoadMachineData(int idModel) override;
    void GetExtraDescription(QStringList& texts) override;
    void GetClassText(QString& text, bool secondBank) override;
    // The stage's size with the depth of the chosen cell size.
    void GetStageSizeText(QString& text, int stage) override;
    // Also needs a clear status.
    bool IsCompleteAsIs() const override;
    // The composition, the class and length, the cell size and the frame; the pressure drops as
    // every filter with cells.
    std::optional<QString> KindLine(int code) override;
    // The kind's row before the cells.
    void FillDetailGrid(CCoreGrid& grid) override;
};
