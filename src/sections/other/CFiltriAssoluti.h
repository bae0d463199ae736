#pragma once

#include "sections/other/CFiltri.h"

// Absolute (HEPA) filter section: a class whose pressure-drop table gives the drop.
class CFiltriAssoluti : public CFiltri
{
public:
    CFiltriAssoluti();

    // The stage, the class and the frame text.
    void OnAccessoryChanged(int kind, int value) override;
    // By the class's pressure-drop table, or the typed drops.
    double GetPressureDrop() override;
    void SetAttenuation(double key, double add) override;
    // The preset cells of the absolute columns, then the section's picture.
    void LoadMachineData(int idModel) override;
    void GetExtraDescription(QStringList& texts) override;
    // The filter's weight with the weight addition counted once more; 0 before the model data.
    double GetWeight() override;
    // Also needs a clear status.
    bool IsCompleteAsIs() const override;
    // The composition, the class and length and the frame material; the pressure drops as every
    // filter with cells.
    std::optional<QString> KindLine(int code) override;
    // The kind's row before the cells.
    void FillDetailGrid(CCoreGrid& grid) override;
};
