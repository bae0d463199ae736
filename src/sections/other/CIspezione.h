#pragma once

#include "sections/other/CAccessSect.h"

// Inspection section: a short access section whose price is its drain pan.
class CIspezione : public CAccessSect
{
public:
    // Accessory kinds and values that its data sheet reads.
    static constexpr int kPortholeKind = 46;
    static constexpr int kPorthole = 104;
    static constexpr int kLightKind = 163;
    static constexpr int kNoLight = 420;
    static constexpr int kLight = 421;

    CIspezione();

    // The plain picture on every call; the model's data once per model (no table to read).
    void LoadMachineData(int idModel) override;
    // "/v1" the porthole, "/v2" the light; other codes one blank.
    void GetTechnicalDescription(int start, const QString& cellText, QString& text) override;
    void FillDetailGrid(CCoreGrid& grid) override;
    // One line: the drain pan under the section when the unit has drain pans, else nothing.
    void BuildPriceItems() override;

    double drainPanWeightKg = 0.0;   // of the last price computation

protected:
    // "IspezioneA" at a row start or after a section shorter than 30 mm, else "Ispezione"
    QString SymbolStem() const override;
};
