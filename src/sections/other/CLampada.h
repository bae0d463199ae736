#pragma once

#include "sections/other/CAccessSect.h"

// UV-lamp section: a short section holding a UV lamp; it keeps no price lines of its own.
class CLampada : public CAccessSect
{
public:
    CLampada();

    // Once per model: the model's length and the kind's sheet-metal pieces.
    void LoadMachineData(int idModel) override;
    // "/v1" and "/v2" by the choice of accessory kind 0; other codes one blank.
    void GetTechnicalDescription(int start, const QString& cellText, QString& text) override;
    // The lamp is priced by its sheet-metal pieces and accessories alone.
    void BuildPriceItems() override;

protected:
    QString SymbolStem() const override;
};
