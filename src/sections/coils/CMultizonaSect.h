#pragma once

#include "platform/grid/CCoreGrid.h"
#include "sections/base/CBaseSect.h"
#include "sections/coils/CBatteriaSect.h"
#include "sections/coils/CSer.h"

#include <array>

// Multi-zone section: a heating and a cooling water coil of its own feed several outlets. The
// coils are whole coil sections held inside it: they rate, price and store themselves, and the
// section adds their pressure drops, weights and prices to its own. In the offers database each
// coil has an owned row of OFFERTA_SEZIONI after the section's row, the heating coil first.
class CMultizonaSect : public CBaseSect
{
public:
    // The arrangement: option 57 = 125 with option 119 = 266 is the single-coil arrangement, in
    // which only the cooling coil counts for completeness; every other pair needs both coils.
    static constexpr int kArrangementKind = 57;
    static constexpr int kSingleCoilArrangement = 125;
    static constexpr int kHeatingCoilKind = 119;
    static constexpr int kNoHeatingCoil = 266;
    // the defaults of the two kinds, which the fan's outlet and rain hood share: both coils
    static constexpr int kBothCoilsArrangement = 160;
    static constexpr int kWithHeatingCoil = 310;
    static constexpr int kBothCoilsText = 105771;
    static constexpr int kWithHeatingCoilText = 105772;
    // the single-coil arrangement feeds at most this many outlets
    static constexpr int kMostSingleCoilOutlets = 5;
    static constexpr int kDescriptionText = 105770;

    CMultizonaSect();

    CBatteriaSect& HeatingCoil() { return m_heatingCoil; }
    CBatteriaSect& CoolingCoil() { return m_coolingCoil; }
    CSer& DamperHolder() { return m_holder; }
    // the report grids of the heating and the cooling coil's data (0 and 1); 2 is unused
    CCoreGrid& ReportGrid(int index) { return m_reportGrids.at(std::size_t(index)); }
    bool IsSingleCoilArrangement() const;
    // A choice that leaves the heating coil out: the cooling coil only (57 = 125) or no heating
    // coil (119 = 266).
    bool ShowsCoolingCoilOnly() const;
    // The coils (and the damper holder) take the section's offer; the tab view calls it too, so
    // that a coil form works before the unit has its model.
    void AttachCoils();
    // The multi-zone section of the unit that holds the coil; null for a coil of the unit's row.
    static CMultizonaSect* HolderOf(const SectionUnit& offer, const CBaseSect& coil);
    // A coil it holds as messages name it: "Multi-zone section: Chilled-water coil".
    QString NameOf(const CBatteriaSect& coil) const;

    // While it lives, the section's coils carry the section's place, as the air treatment reads
    // them (the air they take, the row of the treatment sheet they aim at); they stand at place
    // 1 again after it.
    class CoilsAtPlace
    {
    public:
        explicit CoilsAtPlace(CMultizonaSect& section);
        ~CoilsAtPlace();
        CoilsAtPlace(const CoilsAtPlace&) = delete;
        CoilsAtPlace& operator=(const CoilsAtPlace&) = delete;

    private:
        CMultizonaSect& m_section;
    };

    // --- Section contract ----------------------------------------------------------------------
    // The names of the section and of its coils in the interface language.
    void TranslateName() override;
    // The unit drawing redraws the section, the unit's price is void and, unless the unit is
    // loading, the main window recomputes the unit.
    void OnAccessoryChanged(int kind, int value) override;
    // The arrangement kinds offer only the section's own two values each, the defaults under
    // texts of the section's own.
    std::optional<int> ChoiceTextNumber(int kind, int valueId, int catalogueText) const override;
    // The symbol of the choices; without the heating coil the picture of the cooling coil alone.
    void UpdateSymbolName(bool initialise) override;
    // When complete: the sheet-metal pieces and both coil blocks; else 0.
    double GetWeight() override;
    // Once per model: the coils at the section's place read their data for the model, then the
    // model's MULTIZONA row (no row leaves the section not loaded), the standard length and the
    // sheet-metal pieces.
    void LoadMachineData(int idModel) override;
    // "multizona.ogl" into the own sheet, "MultizonaC.ogl" and "MultizonaF.ogl" into the coils'
    // report grids, each from its pristine layout; false without a layout name.
    bool LoadGridTemplate() override;
    // The section's codes in its own sheet and both coil grids.
    void ApplyGridCellCodes(CCoreGrid* grid) override;
    // The own sheet and both coil grids appended one after the other.
    void PrintDataGrid(DataSheetRows* report) override;
    // text 105770 when complete and longer than 50 mm
    void GetExtraDescription(QStringList& texts) override;
    // "/v1" the description, "/v2" the damper line with the unit's damper material and the air
    // flow, "/v1000" to "/v1999" the heating coil's field n - 1000, from "/v2000" the cooling
    // coil's field n - 2000; other codes leave the text as it is.
    void GetTechnicalDescription(int start, const QString& cellText, QString& text) override;
    // the coils print their own rows; the section adds none
    void FillDetailGrid(CCoreGrid& grid) override;
    // The section's paragraph followed by those of the coils it holds (the heating coil unless
    // the arrangement leaves it out, then the cooling coil), each filled by its coil.
    bool AddWordSpecification(platform::word::WordDocument* document) override;
    // 0 until loaded, then the model's section height
    double GetHeight() override;
    // False with a calculation error; the single-coil arrangement needs the section loaded, at
    // most five outlets, the cooling coil complete and the section valid; the other arrangements
    // need the section loaded and valid and both coils complete.
    bool IsComplete() override;
    bool IsCompleteAsIs() const override;
    // The outlets, then each coil under its owned row: the first owned key the heating coil's,
    // the second the cooling coil's.
    bool LoadFromOffer(CRowset& accessoryRows, int idOffer, int idSezOfferta) override;
    // The accessory rows, the SEZIONE_MULTIZONA row, then per coil an owned OFFERTA_SEZIONI row
    // and the coil's own rows under its key; false at the first failure.
    bool SaveToOffer(int idOfferRighe, int idSezOfferta, int index, CDBCmdBase& session) override;
    // The numbers and rated figures of both coils.
    QList<HeldInput> HeldInputs() const override;
    // Both coils' codes, as their water coil forms' lists offer them.
    QList<HeldChoice> HeldChoices() const override;
    QList<HeldInput> HeldResults() const override;
    // The treatment's states of the coils at the section's place, the heating coil's first.
    void AddConnectionPoints() override;
    // Pa, -1 when incomplete: the coils' drops; a coil without a rating adds nothing.
    double GetPressureDrop() override;
    // the lower level: the unit's part height with its panel
    double GetPartHeight() override;
    // TIPOSEP, in any case: the cooling coil's separator type, taken into the damper holder; the
    // others as every section answers them
    double GetFormulaVariable(const QString& name) override;
    // Only when complete: face index 0 holds the whole section, its lower level up to the part
    // height; the other face indexes are not used (no companion module).
    void ComputeFrameProfiles(infoPannelliSezione& module) override;
    // Only when complete: the coils that count (the cooling coil alone when the choice leaves the
    // heating coil out) drawn as coil sections of their own at the section's place, the heating
    // coil first, each centred in an equal share of the section's length.
    void BuildProductionParts(infoPannelliSezione& module) override;
    // The sheet-metal pieces evaluated, then the accessory lines of the base.
    void AddHinges() override;
    // The sheet-metal pieces with the cooling coil's separator, the top damper sized, then one
    // line per coil: its rating's price by the multi-zone price factors; each coil prices itself.
    void BuildPriceItems() override;

    qint16 outlets = 2;   // npartenze

private:
    CBatteriaSect m_heatingCoil;
    CBatteriaSect m_coolingCoil;
    std::array<CCoreGrid, 3> m_reportGrids;
    CSer m_holder;
};
