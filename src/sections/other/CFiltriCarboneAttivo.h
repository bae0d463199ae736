#pragma once

#include "sections/other/CFiltri.h"

// Activated carbon filter section: a class and a cartridge length (the depth and subrange the
// selection asks for, the section length).
class CFiltriCarboneAttivo : public CFiltri
{
public:
    CFiltriCarboneAttivo();

    // The stage, the class, the cartridge length and the frame text.
    void OnAccessoryChanged(int kind, int value) override;
    double GetPressureDrop() override;
    double GetLength() override;
    void SetAttenuation(double key, double add) override;
    void LoadMachineData(int idModel) override;
    void GetExtraDescription(QStringList& texts) override;
    void GetClassText(QString& text, bool secondBank) override;
    // An empty description takes the kind's standard text first.
    void ShowDescriptionText(int mode, RichTextTarget& target) override;
    // The composition, the class and length and the frame material; the pressure drops as every
    // filter with cells.
    std::optional<QString> KindLine(int code) override;
    // The kind's row before the cells.
    void FillDetailGrid(CCoreGrid& grid) override;
};
