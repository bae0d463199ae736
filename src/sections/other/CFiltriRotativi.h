#pragma once

#include "sections/other/CFiltri.h"

// Roll filter section: one roll of the model's own width, for models from the sixth size up.
class CFiltriRotativi : public CFiltri
{
public:
    CFiltriRotativi();

    // No option prepares a roll filter only.
    void OnAccessoryChanged(int kind, int value) override;
    void GetExtraDescription(QStringList& texts) override;
    // Also tells an error for a model too small for a roll.
    bool IsComplete() override;
    bool IsCompleteAsIs() const override;
    // One line: the roll of the model ("ROT" and the model), priced per filter set.
    void BuildPriceItems() override;
    // Code 1: the header with the pressure drop; the other codes as every filter.
    void GetTechnicalDescription(int start, const QString& cellText, QString& text) override;
    // A roll filter adds no detail rows.
    void FillDetailGrid(CCoreGrid& grid) override;

private:
    bool IsModelTooSmall() const;
};
