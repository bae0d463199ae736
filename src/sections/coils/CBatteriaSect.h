#pragma once

#include "platform/grid/CCoreGrid.h"
#include "sections/base/CBaseSect.h"
#include "sections/coils/CoilState.h"

#include <QString>


// Water coil section (heating or cooling), also the base of the other coil kinds. A new coil has
// no kind yet: the offer's factory gives a water coil its kind (SetCoilType) as it places it.
//
// The coil's state lives in the structs of CoilState.h: its inputs and options apart from its
// rating, the check's inputs apart from its results. Temperatures are in °C, air pressure drops
// in Pa, fluid pressure drops in kPa, lengths in mm.
class CBatteriaSect : public CBaseSect
{
public:
    CBatteriaSect();

    // Makes a coil without kind a cooling (3) or heating (4) water coil: its type code, name,
    // layout and the kind's design defaults. Another code sets that type code and the cooling
    // defaults and keeps the name and layout.
    void SetCoilType(int code);

    // Outer diameter in mm of the first or second fluid connection, from its size text: 0 for the
    // first connection of an evaporator, -1 for a size the table does not know. An empty second
    // connection is the first one: its text is copied into ConnectionSize2.
    double GetConnectionDiameter(bool first);
    // The designation of the rated coil.
    QString GetDesignation() const { return rating.designation; }

    // --- Typed inputs (CBatteriaSectInputs.cpp) -------------------------------------------------
    // The numbers a user gives a coil of any kind. Each enters through SetInput, which refuses by
    // the one input rule (AcceptInput) a value that is not finite or lies outside its field's
    // range; the coil then keeps its value.
    enum class Field {
        InletAirTemp,       // Tgin
        InletHumidity,      // Umgin, of the kind TipoUmgin
        GlycolShare,        // PercGlicole
        FluidInletTemp,     // Tlin: condensing or evaporating temperature of a DX coil
        MaxFluidDrop,       // CIRCUITIDPMAX, of the kind TipoCircuiti
        Safety,
        FinnedLength,       // BASE
        FinnedHeight,       // ALT
    };
    double Input(Field field) const;
    // the field's name and range; the kinds the coil has chosen decide those of some fields
    InputField InputFieldOf(Field field) const;
    bool SetInput(Field field, double value);
    // The fields whose kind a list of the form chooses, each with its range: the duty of the kind
    // TipoPotenza (a capacity, the outlet air or the rows), and the water coil's fluid side of the
    // kind TipoPortLiq (the fluid outlet temperature, never below the freezing point of the coil's
    // water or glycol mixture; the fluid's temperature change; its flow). A form refuses a value
    // typed outside the range; the calculation refuses a coil that holds one.
    InputField DutyField() const;
    InputField FluidSideField() const;
    // Aimed at an outlet air temperature that its inlet air already reaches: a heating coil's air
    // at or above it, a cooling coil's at or below it. Such a coil has nothing left to do.
    bool InletReachesOutletTarget() const;
    // the coil heats the air (CoilFunction 1); else it cools it
    bool IsHeatingCoil() const { return inputs.function == 1; }
    // A switch of what the duty or the fluid side field means: the rated coil's figure of the new
    // kind, so that the field goes on describing the same coil; 0 (the field cleared) while the
    // coil is not rated.
    double RatedDutyValue(qint16 dutyKind) const;
    double RatedFluidSideValue(qint16 fluidSideKind) const;
    // The refrigerant values of the direct-expansion coils' forms.
    static InputField CondensingTempField();
    static InputField CondensingPressureField();
    static InputField SuperheatField();
    static InputField SubcoolingField();
    static InputField ImposedCircuitsField();
    // The fin pitches a coil is built with, mm.
    static NumberRange FinPitchRangeMm();
    // The water coil form's numbers: every field above of the enum, the duty and the fluid side.
    QList<HeldInput> HeldInputs() const override;
    // The numbers of the direct-expansion coils' form that every such coil has: the inlet air,
    // its refrigerant temperature, the safety margin and the finned size.
    QList<HeldInput> RefrigerantCoilInputs() const;
    // What the rating gave beside the rows: drops, flows, the leaving air and fluid, the block's
    // sizes, weight and price, each within what a rating gives; and the fin pitch its list chose.
    QList<HeldInput> HeldResults() const override;
    // The geometry and the fluid, as the water coil form's lists offer them.
    QList<HeldChoice> HeldChoices() const override;
    // Whether the coil rates a refrigerant (evaporator, condenser) rather than water.
    bool IsRefrigerantCoil() const;

    // --- Inlet air and upstream sections (CBatteriaSectInletAir.cpp) ----------------------------
    // Marks a heating coil as a post-heating coil when a cooling coil, an evaporator or a
    // humidifier stands before it in its part of the unit (nothing stands there for a coil before
    // the split), and the coil as a second post-heating coil when an earlier heating water coil or
    // electric heater of that part is a post-heating coil. A heating coil held inside a multizone
    // section (it carries the multizone's position) is a post-heating coil that the offer sizes.
    void CheckUpstreamSections();
    // True when no fan stands before the coil in its part of the unit.
    bool HasNoFanBefore() const;
    // From the offer's enabled air treatment, for the summer or the winter line: the coil's inlet
    // air (on the check page its check inlet), the default of DesignValue from the coil's target,
    // and for a post-heating coil the air it reheats. False, leaving the coil's values as they
    // were, when the state the treatment would give the coil is one the humid-air model cannot
    // hold; the caller then shows kInletAirOutOfRangeText.
    bool ComputeInletAir(bool summer, bool fromCheckPage);
    static constexpr int kInletAirOutOfRangeText = 916000;
    // The air treatment was calculated: the coil takes its inlet air on the line of its role (a
    // cooling coil also its winter check inlet). False as ComputeInletAir, the coil unchanged.
    bool TakeTreatmentAir();
    // The pair of treatment cells (outlet air temperature, capacity) the coil aims at by its role
    // in the unit: heating, heating after a heating section, cooling, post-heating or second
    // post-heating.
    struct TreatmentTarget
    {
        int tempCell;
        int powerCell;
    };
    TreatmentTarget GetTreatmentTarget();
    // What the rated coil gives the air, kW.
    virtual double GetDutyKw() const;
    // Whether the coil's drain pan is of the unit's drain-pan material (else of its own MATBAC).
    virtual bool TakesUnitDrainPan() const { return true; }
    // The material code of the coil's drain pan: the unit's, or the coil's own choice.
    int DrainPanMaterial() const;
    // Brings the air states up to date where they follow from the inlet air alone (an electric
    // heater); a rated coil keeps the states its rating gave.
    virtual void UpdateAirStates() {}
    // Thermal efficiency of a run-around recovery coil, %; 0 for the other coils.
    virtual double GetRecoveryEfficiency();
    // Depth of the coil block, mm.
    virtual double GetCoilDepth();
    // The connection protrusion the coil's rating leaves.
    qint16 GetConnectionProtrusion() const override { return rating.connectionProtrusionMm; }

    // --- Section operations --------------------------------------------------------------------
    // A long module that holds more than seven sections ends after a coil that a cooling water
    // coil follows, unless an air treatment section stands before it; otherwise the rule of
    // every section.
    bool IsModuleBreakAfter(double moduleLength, int count) override;
    // The inlet and outlet air states of a rated (complete) coil on its line; with an active check
    // also the check's two states, on the other season's line.
    void AddConnectionPoints() override;
    // Whether the coil's states lie on the winter line. A heating coil's line follows its role:
    // winter, a post-heating coil when the unit sizes it in winter, a second post-heating coil
    // summer. Other coils keep the line their form rated them on.
    bool IsOnWinterLine();
    // Whether a changed connection side voids the design: a heating coil by its post-heating
    // role and the unit's sizing flags, another coil whenever flag is set. Voiding clears the
    // design value and the rows.
    void SetConnectionSide(bool flag) override;
    // The section length with the coil's minimum for many rows: 395 mm for a heating coil of
    // more than 4 rows, 610 mm for a coil of more than 8 (a heating coil only when it is a
    // recovery coil). Kept in the section.
    double GetLength() override;
    double GetSideExtra1() override;
    // Room for the connections beside the unit, from the deepest coil of the unit, in whole
    // tens of mm; this coil's depth becomes that deepest one.
    double GetSideExtra2() override;
    double GetRowDimension() override;
    // Takes the air flow and the finned size from the coil's part of the unit; a changed air
    // flow voids the rating. On a new model also the catalogue length and the sheet-metal
    // pieces; the coil is valid when its finned face is not empty.
    void LoadMachineData(int idModel) override;
    // Valid, rated with 1 to 12 rows and no status flag.
    bool IsCompleteAsIs() const override;
    bool IsTypeEligible() override;
    // The frame profile plus 20 mm.
    double GetDrainPanWidth() override;

    // --- Symbol and production records ------------------------------------------------------
    // The base's symbol, then on its base name: a cooling coil adds "sep" with a separator,
    // "vert" in the unit's upper row and "-only" when supplied loose; a heating or recovery coil
    // changes only when supplied loose. The composed picture is loaded from the drawings folder.
    void UpdateSymbolName(bool initialise) override;
    // A complete coil takes the place of the first panel on the inspection side that is as high
    // as the part's net height and as wide as the coil less 50 mm (its length at a module's end).
    // std::out_of_range when the module lacks that face.
    void AddFrameParts(infoPannelliSezione& module) override;
    // A complete coil in a module that counts a built item only clears the module's frame flag.
    void ComputeFrameProfiles(infoPannelliSezione& module) override;
    // The coil block in the side elevation and the plan (AddCoilDrawingParts), then its outline
    // detached from the section; an electric heater adds its side accessories first. Nothing in
    // a module that counts a built item.
    void BuildProductionParts(infoPannelliSezione& module) override;
    // One view's records of the coil: its block outline (dashed when prepared only) and block,
    // the fluid connections, the corner marks and, in the elevation of a cooling coil with a
    // separator, the separator's dampers. Each call takes a new object group.
    void AddCoilDrawingParts(infoPannelliSezione& module, bool elevation, double sizeMm);

    // Where BuildProductionParts placed the coil block, mm.
    struct ProductionPlace
    {
        double offsetX = 0.0;     // from the section's start in its module to the block
        double offsetY = 0.0;     // from the part's floor to the finned height
        double offsetZ = 0.0;     // from the near side to the finned length
        double x0 = 0.0;          // the block's left edge in the module
        double planNearY = 0.0;   // the block's edges across the plan
        double planFarY = 0.0;
    };
    ProductionPlace productionPlace;

    // --- Prices, formula variables, pressure drop and weight ------------------------------------
    // Line 0 the flange article when the coil gets flanges (an empty line when no article fits
    // its connection), then the coil's own line: the rating's price with the coil factor of the
    // discount row, and the component-only factor for a coil supplied loose.
    void BuildPriceItems() override;
    // QUOTAD, NRANGHI, CONDB, TIPOSEP and SOLOCOMPONENTE; the others as every section answers them.
    double GetFormulaVariable(const QString& name) override;
    // Pa, -1 while the coil is incomplete: a cooling coil adds its droplet separator's drop at the
    // unit's face velocity; the others answer their rated drop in whole pascals.
    double GetPressureDrop() override;
    // kg: the sheet-metal pieces with the unit's drain-pan material and the coil block; 0 for a
    // coil that is not valid or not rated.
    double GetWeight() override;

    // --- Texts, value codes and data sheets (CBatteriaSectTexts.cpp) ----------------------------
    // Line 1: the kind's name (its prepared-only name for a coil only provided for), the rows and
    // the row word; line 2, for a cooling water coil or an evaporator with a droplet separator,
    // the separator's material. Texts of the print language.
    void GetExtraDescription(QStringList& texts) override;
    // The water coil's "/v" codes, which the other kinds answer for the codes they do not have
    // themselves; a code no coil knows gives an empty text.
    void GetTechnicalDescription(int start, const QString& cellText, QString& text) override;
    // Six rows at the end of the price detail: the flanges when the coil has a flange line, the
    // designation with the coil's price, the block depth, the tube and the fin.
    // std::out_of_range when a price line the rows name is missing.
    void FillDetailGrid(CCoreGrid& grid) override;
    // A second post-heating coil, and a post-heating coil that such a coil follows, print no
    // check. A water coil takes its sheet by function and, with a check to print, also loads the
    // check sheet into DataGrid; the other kinds keep their own sheet.
    bool LoadGridTemplate() override;
    // The sheet's codes, and the check sheet's when it is printed.
    void ApplyGridCellCodes(CCoreGrid* grid) override;
    // The designation is the code the coil is ordered by, the same in every language: its cells
    // are static, which the report prints as they stand, not in the print language's marks.
    void KeepDesignationAsBuilt(CCoreGrid& grid) const;
    // The sheet, then the check sheet flowing on after it.
    void PrintDataGrid(DataSheetRows* report) override;
    static constexpr const char* kCheckSheetLayout = "bRaffreddamentoVer.ogl";

    // --- Word specification (CBatteriaSectWord.cpp) ---------------------------------------------
    // Opens the paragraph of the coil's kind when none is given (false when there is none), fills
    // the coil's marks: texts of the print language (prepared only, tube, fin, fin pitch,
    // geometry, the unit's execution, glycol, the unit's drain pan, separator, refrigerant) and
    // numbers (capacity, rows, air and fluid states), then hands it to the base, which fills the
    // accessory marks and copies the paragraph. Every coil kind ends here.
    bool AddWordSpecification(platform::word::WordDocument* document) override;

    // --- Storage in the coil tables (CoilStorage.cpp) -----------------------------------------
    // The accessory rows, then the coil's row of its kind's table (SEZIONE_BATTERIE for a water
    // coil): its inputs and its rating's results, older rows mended by the read rules. Without a
    // row the stored members take their start values and the key 0. False on a database failure.
    // The electric heater keeps only its accessory rows here.
    bool LoadFromOffer(CRowset& accessoryRows, int idOffer, int idSezOfferta) override;
    // The accessory rows, then the row of a valid coil, rated or not; a water coil of a unit
    // template is written in any state.
    bool SaveToOffer(int idOfferRighe, int idSezOfferta, int index, CDBCmdBase& session) override;
    // A water coil that heats after a wet section gives the offer's check its stored target back
    // (the offer keeps it in no row of its own).
    QString RestoreStoredState() override;

    // --- State -------------------------------------------------------------------------------------
    CoilInputs inputs;
    CoilOptions options;

    // --- Rating results --------------------------------------------------------------------------
    CoilRating rating;

    // --- Coil check ----------------------------------------------------------------------------
    CoilCheckInputs checkInputs;
    CoilCheckResult checkResult;
    CCoreGrid DataGrid;           // second data sheet: the water coil's check layout

protected:
    // Glycol or a connection from 2" up takes flanges (none for a size in millimetres): the price's
    // line 0 is then the flange article's.
    bool HasFlanges() const;
    // A water coil with an active check that met its value prints the check sheet (DataGrid).
    bool PrintsCheckSheet() const;
    // The drain pan's line of the sheet.
    QString DrainPanText() const;
    // The tube (material, outer diameter by geometry and wall) and the fin (material and
    // thickness) of the coil library's coils.
    QString TubeText() const;
    QString FinText() const;
    // The glycol of the fluid as the printed sentences name it ("propylene glycol"), empty for
    // plain water; a run-around coil's kinds name the glycol its pair is rated with.
    QString GlycolName() const;
    // The fluid line of the sheet: water, or water with its glycol and share by volume.
    QString FluidText() const;
    // A sheet title: the text, and the component-only remark for a coil supplied loose.
    QString SheetTitle(int textNumber) const;
    // The codes a refrigerant coil answers alike: 14 its refrigerant flow as the rating gives it,
    // 29 the superheat and 30 the subcooling, K. False, and the text left, for another code.
    static bool RefrigerantCodeText(int code, double flow, double superheatK, double subcoolingK, QString& text);
    // What a coil of a new model takes from the catalogue: the section length and its sheet-metal
    // pieces; the model is kept as the one loaded.
    void LoadModelCatalogue(int idModel);
    // A refrigerant coil (evaporator, condenser) starts without duty, air states or results.
    void ClearDutyAndResults();
};
