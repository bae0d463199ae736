#pragma once

#include "sections/humidifiers/CUmidificatore.h"

// Evaporative pack humidifier section: its efficiency follows from the pack's thickness, a droplet
// separator follows the pack, and with a pump the water is recirculated from a tank.
class CUmidifPacco : public CUmidificatore
{
public:
    static constexpr int kPumpKind = 66;
    static constexpr int kWithPump = 180;
    static constexpr int kMaterialKind = 68;
    static constexpr int kThicknessKind = 118;
    static constexpr int kThickPack = 309;          // the 200 mm pack; every other is 100 mm
    static constexpr int kSizeKind = 207;
    static constexpr int kLowVelocitySize = 624;
    static constexpr int kFrameOptionKind = 247;    // 651: no pack support frame drawn
    static constexpr int kTankOptionKind = 248;     // 654: no water tank drawn

    CUmidifPacco();

    // Efficiency in % of the chosen pack.
    double GetPackEfficiency() const;
    // Pack thickness, mm.
    double GetPackThickness() const;

    bool ComputeHumidifier(bool givenQuantity) override;
    // Below 2.4 m/s the separator for low velocities is chosen, and the efficiency follows the pack.
    void LoadMachineData(int idModel) override;
    void OnAccessoryChanged(int kind, int value) override;
    // The pack's own drop (its thickness row) plus the separator's.
    double GetPressureDrop() override;
    double GetWeight() override;
    double GetFormulaVariable(const QString& name) override;
    // the recirculation pump stands beside the casing
    double GetSideExtra1() override;
    void FillDetailGrid(CCoreGrid& grid) override;
    double GetStoredDimension(const infoPannelliSezione* module) override;
    void GetExtraDescription(QStringList& texts) override;
    void GetTechnicalDescription(int start, const QString& cellText, QString& text) override;
    // The pack has no price lines of its own: its accessories price it.
    void BuildPriceItems() override;
    void BuildProductionParts(infoPannelliSezione& module) override;
    void ComputeFrameProfiles(infoPannelliSezione& module) override;

    // Set by the production parts: the pack's support frame and its water tank are drawn.
    bool m_bDrawFrame = true;
    bool m_bDrawTank = true;
};
