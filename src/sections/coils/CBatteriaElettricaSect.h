#pragma once

#include "app/InputField.h"
#include "sections/coils/CBatteriaSect.h"
#include "sections/coils/ElectricHeaterState.h"

// Electric heater section: no rating, the user types its power in its form and calculates it
// there. It prices itself from the power, keeps one row of SEZIONE_BATTELETTRICA and is valid on a
// model whose part gives the heater a face; everything else it does as a heating water coil.
class CBatteriaElettricaSect : public CBatteriaSect
{
public:
    CBatteriaElettricaSect();

    // kg: the sheet-metal pieces of a valid heater; it has no rows and no coil block.
    double GetWeight() override;
    // A new model voids the power. The model's row in "BATTERIE ELETTRICHE" gives the powers its
    // heaters are made in. A model without a row has its heaters built to order within the range
    // of the whole catalogue; it clears the valid flag, which the water coil's load then sets
    // again from the part's face: such a model only makes the heater load its catalogue data once
    // more.
    void LoadMachineData(int idModel) override;
    // The layout the heater names, not the water coil's choice.
    bool LoadGridTemplate() override;
    // "<heater> KW 12.50 N° 2 <stages>" in the print language.
    void GetExtraDescription(QStringList& texts) override;
    // The heater's own "/v" codes; a code it does not know is empty.
    void GetTechnicalDescription(int start, const QString& cellText, QString& text) override;
    // Two rows at the end of the price detail, after the accessory rows: the heater's label, its
    // price line and its power. std::out_of_range without a price line, once the label is set.
    void FillDetailGrid(CCoreGrid& grid) override;
    // Complete when valid, calculated since the power was last edited and of a power the model's
    // heaters are made in; the status flag shows a heater waiting for its calculation or its power.
    bool IsComplete() override;
    bool IsCompleteAsIs() const override;
    // The heater's air drop does not follow from its power: it is known once the heater is valid
    // on its model, calculated or not, so that a fan behind it can be chosen before. -1 while the
    // heater is not valid.
    double GetPressureDrop() override;
    // The accessory rows, then the heater's row. A heater without a row (it was saved before it
    // was calculated) keeps its values; false only when the rows cannot be read.
    bool LoadFromOffer(CRowset& accessoryRows, int idOffer, int idSezOfferta) override;
    // A heater is stored calculated: opened again it is calculated when its power lies in its
    // catalogue row's range. One whose power was never typed (a template's) stays to be calculated.
    QString RestoreStoredState() override;
    // The accessory rows, then the heater's row when it is complete (none otherwise). The offer's
    // save removes a changed unit's old rows before it writes the new ones.
    bool SaveToOffer(int idOfferRighe, int idSezOfferta, int index, CDBCmdBase& session) override;
    // The heater's paragraph with its power [316] and stages [317], then the water coil's marks;
    // false when the heater has no paragraph.
    bool AddWordSpecification(platform::word::WordDocument* document) override;
    // One line priced from the power; an existing first line keeps its other fields.
    void BuildPriceItems() override;
    // The inlet air as a heating coil takes it, from the treatment and the sections before; the
    // outlet that air heated by the power at the same humidity ratio. An inlet the treatment
    // cannot give leaves the states as they were.
    void UpdateAirStates() override;
    // The heater's electric power, kW.
    double GetDutyKw() const override { return heater.powerKw; }

    // The power field (kW) on the model last loaded: the powers its heaters are made in; nothing
    // is taken before a model is.
    const InputField& PowerField() const { return m_powerField; }
    // The heater's form takes its power alone.
    QList<HeldInput> HeldInputs() const override { return {{m_powerField, heater.powerKw}}; }
    // The heater's form has no geometry.
    QList<HeldChoice> HeldChoices() const override { return {}; }

    static constexpr const char* kCatalogueTable = "\"BATTERIE ELETTRICHE\"";
    static constexpr const char* kTable = "SEZIONE_BATTELETTRICA";
    // interface text that names the power field with its unit
    static constexpr int kPowerNameText = 975123;

    // --- State (ElectricHeaterState.h), beside the water coil's --------------------------------
    ElectricHeaterInputs heater;
    ElectricHeaterResult heaterResult;

private:
    // calculated since the power was last edited, and of a power the model's heaters are made in
    bool IsRated() const;
    InputField m_powerField{kPowerNameText, {0.0, 0.0}};
};
