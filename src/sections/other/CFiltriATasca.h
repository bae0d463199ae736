#pragma once

#include "sections/other/CFiltri.h"

// Bag filter section: a bag class (its efficiency and pressure-drop table) and a bag length
// (the depth and subrange the selection asks for, the section length).
class CFiltriATasca : public CFiltri
{
public:
    CFiltriATasca();

    // The bag stage, the class, the bag length and the frame text; a choice of the class or the
    // length moves the cells, so the unit's views follow.
    void OnAccessoryChanged(int kind, int value) override;
    double GetPressureDrop() override;
    double GetLength() override;
    void SetAttenuation(double key, double add) override;
    // The preset cells of the model; a reference filter of the ecodesign figures then takes the
    // class and frame of its settings.
    void LoadMachineData(int idModel) override;
    void GetExtraDescription(QStringList& texts) override;
    void GetClassText(QString& text, bool secondBank) override;
    // The composition, the class and length and the frame material; the pressure drops as every
    // filter with cells.
    std::optional<QString> KindLine(int code) override;
    // The kind's row before the cells.
    void FillDetailGrid(CCoreGrid& grid) override;
};
