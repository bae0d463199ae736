#pragma once

#include "sections/base/CBaseSectGrid.h"
#include "sections/other/SilencerSplitters.h"

// Silencer section (splitter attenuator): a row of absorbing splitters across the unit's width.
// Its length is one of four splitter lengths chosen as accessory kind 83; the length, the
// pressure drop, the attenuation and the texts follow from that choice and the unit part. It has
// no table of its own in the offers database: its accessory choices are all it stores.
class CSilenziatore : public CBaseSectGrid
{
public:
    static constexpr int kLengthKind = 83;
    // values of the length kind: splitters of 600, 900, 1200 and 1500 mm
    static constexpr int kLength600 = 225;
    static constexpr int kLength900 = 224;
    static constexpr int kLength1200 = 226;
    static constexpr int kLength1500 = 669;
    // the pressure-drop row of the silencer in "PERDITE DI CARICO"
    static constexpr int kPressureDropTable = 202;

    // The catalogue values of the unit model's SILENZIATORI row, 0 until read.
    struct Catalogue
    {
        double coefficient = 0.0;   // third column
        double divisor = 0.0;       // fifth column
    };

    CSilenziatore();

    // 1 to 4 for the four lengths in order, 0 without a length chosen.
    int LengthVariant() const;
    // "600" to "1500", empty without a length chosen.
    QString LengthText() const;

    // --- Section contract ------------------------------------------------------------------------
    // A new splitter length becomes the stored length; nothing else, and nobody is told.
    void OnAccessoryChanged(int kind, int value) override;
    // the sheet-metal pieces for the unit part's splitters when complete, else 0
    double GetWeight() override;
    // Once per model: the sheet-metal pieces and the model's SILENZIATORI row; the section
    // counts as loaded also when the model has no row (the catalogue values stay as they were).
    void LoadMachineData(int idModel) override;
    void GetExtraDescription(QStringList& texts) override;
    // every "/d" number names an accessory kind (or a text from 2000 up)
    void ExpandTextCode(int start, const QString& cellText, QString& text) override;
    // "/v1" the splitter length, "/v2" the pressure drop, "/v30" to "/v37" the attenuation of
    // the length in the eight octave bands; other codes one blank.
    void GetTechnicalDescription(int start, const QString& cellText, QString& text) override;
    void FillDetailGrid(CCoreGrid& grid) override;
    // -1 until loaded; the fixed length in production mode; else the chosen length (0 without
    // one) plus the extra length, less the frame profile when the section closes its module.
    double GetLength() override;
    // Pa, from the length's coefficient and the model's catalogue values; 0 without a length.
    double GetPressureDrop() override;
    // The row's drop at the free-area velocity; 0 when incomplete or without the row.
    double GetTablePressureDrop(int tableId) override;
    // LSIL, NSETTI, LARGSETTI, LARGSETTI1, ALTSETTI and TAMP in any case, else the base's.
    double GetFormulaVariable(const QString& name) override;
    // The panels of the top and the bottom: height cut below the unit's first panel limit and
    // thickness by the unit's net height.
    void AddFrameParts(infoPannelliSezione& module) override;
    // The module's base profiles, then the profiles that hold long splitters and wide units.
    void ComputeFrameProfiles(infoPannelliSezione& module) override;
    // The splitters and filler strips in the side elevation and the plan, with their dimensions.
    void BuildProductionParts(infoPannelliSezione& module) override;
    // The paragraph with the splitter length's wording ([195]; none for 600 mm).
    bool AddWordSpecification(platform::word::WordDocument* document) override;
    double ComputeWorkHours() override;
    double GetAccessoryWorkHours() override;
    double GetExtraWeightB() override;
    // The splitter geometry for the unit part and the sheet-metal pieces, then the accessory
    // lines of the base.
    void AddHinges() override;
    // The silencer is priced by its sheet-metal pieces and accessories: no lines of its own.
    void BuildPriceItems() override;
    // The eight bands of the chosen length's attenuation row, replacing; nothing without a length.
    void SetAttenuation(double key, double add) override;

    // Recomputed when the section is weighed or priced; until then the defaults.
    SilencerSplitters splitters;
    Catalogue catalogue;

private:
    // the splitters for the unit part's width, height and air flow, and the pieces they size
    void TakeSplitters();
    // the chosen length's catalogue record: VAL1 the section length, VAL2 the drop coefficient
    const CValAccessorioInfo* LengthRecord() const;
    // the attenuation row of the chosen length in the application's table; null when none
    const std::array<double, 10>* AttenuationRow() const;
};
