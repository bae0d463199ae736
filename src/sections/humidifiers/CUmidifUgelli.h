#pragma once

#include "sections/humidifiers/CUmidificatore.h"

// Spray-nozzle humidifier section: nozzles on racks fed by a collector, with an optional pump,
// and a droplet separator after them.
class CUmidifUgelli : public CUmidificatore
{
public:
    static constexpr int kPumpKind = 71;
    static constexpr int kWithPump = 193;
    static constexpr int kMaterialKind = 73;
    static constexpr int kSizeKind = 203;
    static constexpr int kNozzleTypeKind = 204;
    // the spray chamber's own drop, added to the separator's
    static constexpr int kSprayChamberDropTable = 1011;

    CUmidifUgelli();

    // 300 % with the pump, else 100 %.
    double GetMaxValuePercent() override;
    // The nozzles humidify by the efficiency typed on their form.
    bool KeepsTypedEfficiency() const override;
    void OnAccessoryChanged(int kind, int value) override;
    // The nozzle type's drop, the separator's (by its material and size) and the spray chamber's.
    double GetPressureDrop() override;
    double GetWeight() override;
    double GetStoredDimension(const infoPannelliSezione* module) override;
    double GetComponentOffset(const infoPannelliSezione& module) override;
    void GetExtraDescription(QStringList& texts) override;
    void GetTechnicalDescription(int start, const QString& cellText, QString& text) override;
    // Nozzles, racks, collector and pump from the rack table, then the separator and sheet-metal
    // lines.
    void BuildPriceItems() override;
    void BuildProductionParts(infoPannelliSezione& module) override;
    void ComputeFrameProfiles(infoPannelliSezione& module) override;

    // The rack the last price build chose; not stored.
    struct Rack
    {
        qint16 nozzleCount = 0;
        qint16 quantity = 0;        // column 4 of the chosen rack row
        qint32 column7Value = 0;    // column 7 of the chosen rack row
    };
    Rack chosenRack;
};
