#pragma once

#include "sections/other/CFiltri.h"

// Cell plus bag filter section: a bag class and, before the bags, a bank of prefilter cells
// (the second bank of stages 2 and 3) when a prefilter is chosen.
class CFiltriACellaTasca : public CFiltri
{
public:
    CFiltriACellaTasca();

    // The bag stage, the prefilter, the class and the frame text.
    void OnAccessoryChanged(int kind, int value) override;
    double GetPressureDrop() override;
    // A fixed 700 mm, or the section of the typed bag length.
    double GetLength() override;
    void SetAttenuation(double key, double add) override;
    void LoadMachineData(int idModel) override;
    void GetExtraDescription(QStringList& texts) override;
    // secondBank: the prefilter's class.
    void GetClassText(QString& text, bool secondBank) override;
    // The composition, the class and length and the frame material; the pressure drops as every
    // filter with cells.
    std::optional<QString> KindLine(int code) override;
    // The kind's row before the cells.
    void FillDetailGrid(CCoreGrid& grid) override;
};
