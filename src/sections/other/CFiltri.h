#pragma once

#include "platform/values/Currency.h"
#include "sections/base/CBaseSectGrid.h"
#include "sections/other/FilterCodes.h"
#include "sections/other/FilterState.h"

#include <QList>
#include <QStringList>
#include <array>
#include <initializer_list>
#include <optional>


// The base of the filter sections: the unit model's filter catalogue data, the four stages of
// equal cells of the filter arrangement, the filter data typed by hand in the section's
// SEZIONE_FILTRI row, the formula variables and the price lines of the filter cells. Each kind
// gives its type code, name, symbol width, catalogue filter type and size templates.
class CFiltri : public CBaseSectGrid
{
public:
    enum FilterType {
        CarbonFilter = 9,
        CellFilter = 10,
        BagFilter = 11,
        CellBagFilter = 12,
        AbsoluteFilter = 13,
        RollFilter = 14,
    };
    // The filter options (accessory kinds) that the rules name, with their values for filter data
    // typed by hand.
    enum Option {
        CellModelOption = 1,      // 2 a catalogue cell, 845 typed by hand
        BagModelOption = 6,       // the bag filter class; 752 typed by hand
        CellBagModelOption = 11,  // 866 typed by hand
        AbsoluteModelOption = 13, // 753 typed by hand
        CellSizeOption = 251,     // 751 typed by hand
        BagLengthOption = 252,
        CarbonSizeOption = 307,
        CarbonModelOption = 308,  // 868 typed by hand
    };

    // One candidate arrangement of the model selection: groups A (main), B (second size), C (an
    // extra row) and D (corner cells); dimensions in mm, height along the unit's height.
    struct ResultFiltro
    {
        qint32 countA = 0;
        qint32 idA = 0;
        qint32 countB = 0;
        qint32 heightA = 0, widthA = 0, depthA = 0;
        qint32 countC = 0;
        qint32 idC = 0;
        qint32 countD = 0;
        qint32 heightB = 0, widthB = 0, depthB = 0;
        qint32 heightC = 0, widthC = 0, depthC = 0;
        qint32 heightD = 0, widthD = 0, depthD = 0;
        qint32 rowsA = 0;
        qint32 columnsA = 0;
        qint32 columnsB = 0; // beside the A cells
        qint32 rowsB = 0;    // above the A cells
        qint32 columnsD = 0;
        qint32 rowsC = 0;
        qint32 idB = 0, idD = 0;
        qint32 leftWidth = 0, leftHeight = 0;
        qint32 flowA = 0, flowB = 0; // m3/h of one cell
        qint32 frameA = 0, frameB = 0;
        QString frameCodeA, frameCodeB;
        QString priceCodeA, priceCodeB, priceCodeC, priceCodeD;
        QString articleCodeC, articleCodeD, articleCodeA, articleCodeB;
        qint32 outerHeightA = 0, outerWidthA = 0, frameDepthA = 0;
        qint32 outerHeightB = 0, outerWidthB = 0, frameDepthB = 0;
        QString descriptionA, descriptionB, descriptionC, descriptionD;
        double dropCoefficient = 0.0, dropExponent = 0.0; // of the last A or B model read
        double weightA = 0.0, weightB = 0.0, weightC = 0.0, weightD = 0.0; // kg of one cell
        double frameWeightA = 0.0, frameWeightB = 0.0;                      // kg of its frame
    };

    // --- Filter operations --------------------------------------------------------------------
    // The filter variant's name from the accessory options, as " %s "; two blanks when the
    // options name no variant.
    virtual QString GetVariantText();
    // the same in the print language, for the data sheet
    QString GetPrintedVariantText();
    // The list price of one filter set: the price lines built again, then price x quantity of
    // those of the first four lines that have a quantity.
    virtual Currency GetPriceTotal();
    // A bag filter whose bags are shorter than the catalogue's 635 mm: 525 mm.
    bool HasShortBags() const;
    // The kind's filter option holds its value for filter data typed by hand.
    bool IsSpecialFilter() const;
    // Filter sets priced per cell, from the kind's set option: roll filters 2, no choice 0.
    int GetFilterSetCount() const;
    // The cells of the set in the unit with their frames, kg: none when no set is supplied or
    // the section is only prepared for a filter (further sets travel apart).
    double GetCellsWeight() const;

    // --- Filter data typed by hand (CFiltriInputs.cpp) --------------------------------------------
    // The numbers of a filter typed by hand. Each enters through SetInput, which refuses by the
    // one input rule (AcceptInput) a value that is not finite or lies outside its field's range;
    // the section then keeps its value. The drops and the bag length are taken whole, the price
    // to the cent, as they are stored.
    enum class Field {
        PressureDrop,        // m_typed.cleanPressureDropPa
        FinalPressureDrop,   // m_typed.finalPressureDropPa
        Price,               // m_typed.setPrice
        BagLength,           // m_typed.bagLengthMm
    };
    double Input(Field field) const;
    InputField InputFieldOf(Field field) const;
    bool SetInput(Field field, double value);
    // Whether a typed drop keeps the clean drop at most the final one: a filter's drop only grows
    // as it clogs. A drop of 0 is one not typed yet and bounds nothing.
    bool KeepsDropOrder(Field field, double value) const;
    QList<HeldInput> HeldInputs() const override;

    // --- Hooks of the model selection and the production parts --------------------------------
    // The selection keeps a candidate only when this accepts it.
    virtual bool AcceptCandidate(const ResultFiltro& candidate);
    // Appends the candidate arrangements of the catalogue cells that fit the face, the first the
    // best; the arrangement passes rotated false, the only form there is. Leaves the catalogue
    // cache unfiltered.
    virtual void SelectFilterModels(bool rotated, QList<ResultFiltro>& candidates);
    // true makes the arrangement select again.
    virtual bool NeedsReselection(const QList<ResultFiltro>& candidates);
    // Told the face (mm) and the model's size templates before the selection starts.
    virtual void AdjustSizeTemplates(double height, double width, std::array<qint16, 16>& templates);
    // The height and width of the section's own unit part with its service space, mm.
    virtual double GetHeightWithService();
    virtual double GetWidthWithService();
    virtual double GetFrameInnerHeight();
    // Where the cell frame stands from the section's start, mm.
    virtual double GetFrameSetback();
    // Play of a cell in its rails, mm.
    virtual double GetCellRailAllowance();
    // The framed height of a stage, mm.
    virtual double GetStageValue(int stage);
    // The size text of stage 0, 1 or (any other) 2; for filter data typed by hand its first 12
    // characters and the typed length.
    virtual void GetStageSizeText(QString& text, int stage);
    // The kind's class text; the base has none.
    virtual void GetClassText(QString& text, bool secondBank);

    // --- Production parts (CFiltriProduction.cpp) -----------------------------------------------
    // On the module's front face only: the drain pans of a unit that takes them, the filter bank
    // across the height (side view) and across the width (plan), centred in the section, and the
    // panel divisions.
    void BuildProductionParts(infoPannelliSezione& module) override;
    // One direction of the bank, vertical the side view's rows, else the plan's columns, offset
    // mm of free space before the first cell: the frame sides when the bank leaves space, then
    // per row or column its block, its frame or rails, its dimension line and the second bank's
    // block. Takes one number of the offer's object counter.
    void BuildFilterBankParts(infoPannelliSezione& module, bool vertical, double offset);
    // Where a stage's cells stand along the module, mm; rollOffset places a roll without frame.
    double GetStageFramePosition(const infoPannelliSezione& module, int stage, double rollOffset);
    // A frame side at x from y1 to y2 with a tick at each end (towards -x when flip), broken by
    // the bank's opening, which starts opening mm above its lower end.
    void AddFrameSideLines(infoPannelliSezione& module, double x, double y1, double y2, double opening, double tick,
                           qint16 view, bool flip);
    // The two guide rails of a cell, length long at y and y + height, with their end ticks turned
    // towards each other.
    void AddRailOutline(infoPannelliSezione& module, double x, double y, double length, double height, double tick,
                        qint16 view);

    // --- Texts ------------------------------------------------------------------------------------
    // The kind's line of a code (KindLine), else the data-sheet codes that every kind shares: the
    // header, the name, the side accessories, the third and fourth options, the filter sets and
    // the energy class; one blank otherwise.
    void GetTechnicalDescription(int start, const QString& cellText, QString& text) override;
    // After the accessory rows, unless only prepared for or without cells: the bank's rows and
    // columns, a row per stage of cells with its prices and frame, the face velocity.
    void FillDetailGrid(CCoreGrid& grid) override;

    // --- The arrangement of the filter cells ------------------------------------------------------
    // The cell groups of a candidate: A main cells, B the second size, C the extra row, D corners.
    enum class CellGroup { A, B, C, D };
    // Fills the four stages, the face area and the bank size from the first candidate of the
    // selection. With no candidate, or one without a cell: error 166640, no cells, no face.
    // Either way the form is told and the catalogue cache left unfiltered.
    void CalcFilterArrangement();
    // The catalogue cache's current row into a group of the candidate, the cell widthMm x
    // heightMm (a width other than the row's DIMB turns the framed size).
    static void FillCandidateModel(ResultFiltro& candidate, CellGroup group, int widthMm, int heightMm);
    // The second bank's model of stage 2 or 3 by type, efficiency, cell size (either way round)
    // and depth; the stage takes the model and the count. Returns count x the model's cell flow
    // (m3/h); 0, with the stage emptied, when there is no such model.
    int LookupStageModel(int stage, int widthMm, int heightMm, int depthMm, int count, int efficiency, int tipo);
    // true: the cells counted again from the catalogue (roll filters keep theirs); answers
    // IsComplete. false: true.
    bool CanChangeTo(bool flag) override;
    // A section whose arrangement failed is not complete.
    bool IsCompleteAsIs() const override;

    // --- Section rules --------------------------------------------------------------------------
    // The attached inspection section goes up or down with the filter.
    void SetOnTop(bool onTop) override;
    // A module of more than five sections that is too long ends before anything but a junction.
    bool IsModuleBreakAfter(double moduleLength, int count) override;
    // The sheet-metal pieces, the kind's addition and the cells in the unit.
    double GetWeight() override;
    // Once per model: the sheet-metal pieces, the kind's fixed choice and the model's row of
    // SEZIONI_FILTRANTI (preset cell counts and size templates). A model without a row is told
    // once and still counts as loaded.
    void LoadMachineData(int idModel) override;
    // "/d71" is empty.
    void ExpandTextCode(int start, const QString& cellText, QString& text) override;
    // Filters add no service space to the unit.
    double GetSideExtra1() override;
    double GetSideExtra2() override;
    // The typed filter data of the section's SEZIONE_FILTRI row, after the accessory choices;
    // without a row the values stay. False only when the rows cannot be read.
    bool LoadFromOffer(CRowset& accessoryRows, int idOffer, int idSezOfferta) override;
    // The accessory choices, then the SEZIONE_FILTRI row, complete or not, so that typed data
    // waiting for "Calcola" are kept. The offer's save removes a changed unit's old rows.
    bool SaveToOffer(int idOfferRighe, int idSezOfferta, int index, CDBCmdBase& session) override;
    double GetFormulaVariable(const QString& name) override;
    // A filter only prepared for has no pieces.
    double ComputeSheetMetalArea() override;
    // flag: the bank's height, else its width, mm.
    double GetMaxDimension(double flag) override;
    // A filter only prepared for takes no work.
    double ComputeWorkHours() override;
    void ShowDescriptionText(int mode, RichTextTarget& target) override;
    // Nine lines: the cells of the four stages times the filter sets; empty lines for typed
    // filter data; none for absolute filters. Sets the side-accessory flags on the way.
    void BuildPriceItems() override;
    // The filter bank: width, height, mm.
    void GetFaceSize(std::array<int, 2>& size) override;

    // --- State ----------------------------------------------------------------------------------
    FilterModelCells m_modelCells;   // the unit model's catalogue row
    FilterKindSettings m_kind;
    FilterChoices m_choices;
    FilterArrangement m_arrangement; // what the cell selection worked out
    FilterTypedData m_typed;
    void FollowFanSideFlag(bool sideFlag) override;

protected:
    explicit CFiltri(int typeCode);
    // What the kind selects: its catalogue type, the indexes of its four size templates (-1 none)
    // and its first efficiency code.
    void SetCellSelection(qint16 tipo, std::array<qint16, 4> templateIndexes, qint32 efficiency);
    // the number of the variant's text, 0 when the options name no variant
    int VariantTextNumber();

    // --- What the kinds' option rules share (CFiltriKindRules.cpp) --------------------------------
    // the pressure-drop table that stands for the drops typed by hand
    static constexpr int kTypedDropsTable = -10;
    // the clean drop grows to about twice over the filter's life: its mean is half as much again
    static constexpr double kMeanToCleanDrop = 1.5;
    // The mean of the typed clean and final drops, Pa.
    double TypedMeanDrop() const;
    // VAL1 to VAL4 of a value of the section's value map; all 0 for a value it does not hold.
    CValAccessorioInfo ValueData(int value) const;
    // The unit's views follow a change of the cells: the side and level of the section.
    void UpdateUnitViews();
    // The unit drawing redraws, and the unit is recomputed unless it is loading.
    void AnnounceChange();
    // The selection's depth and subrange from the size value's VAL3 and VAL4, or from the class
    // value's when the size value has no data.
    void TakeSizeCriteria(int sizeValue, int classValue);
    // The pressure-drop table of a class with a length: the class's table (VAL2) plus the length's
    // step (VAL1), the same in whichever order they were chosen; the typed drops' table alone.
    int ClassLengthTable(int classValue, int lengthValue) const;
    // Stages 0 and 1 take the preset cell counts of the model at two of its indexes.
    void TakePresetCells(std::size_t mainIndex, std::size_t secondIndex);
    // The mean drop over the filter's life, Pa: the mean of the typed clean and final drops for
    // filter data typed by hand, else 1.5 x the clean drop of the cells' law at the face
    // velocity times velocityFactor. 0 while only prepared for a filter.
    double MeanPressureDrop(double velocityFactor);
    // The section length from the option's length (mm), or the typed bag length's section for
    // filter data typed by hand, less the closing profile at the end of a module; kept and
    // returned.
    double FilterSectionLength(double lengthMm);
    // A value of the option and the attenuation row it selects.
    struct AttenuationRow
    {
        int value;
        int row;
    };
    // Sets the section's attenuation from the row of the option's chosen value; any other value
    // leaves it.
    void SetAttenuationOf(int option, std::initializer_list<AttenuationRow> rows);
    // A value of an option and the text it gives.
    struct ValueText
    {
        int value;
        const char* text;
    };
    // The text of the option's chosen value; the filter description typed by hand for the
    // typed-data value (kNoTypedValue: none); empty for any other value.
    static constexpr int kNoTypedValue = 0;
    QString ChosenValueText(int option, int typedValue, std::initializer_list<ValueText> texts) const;
    // The class typed by hand as the class texts print it: after a blank, none when empty.
    QString TypedClassText() const;
    // Loads a picture of the drawings folder into the section's symbol.
    void LoadSymbolPicture(const QString& fileName);
    // Re-applies an option's rule with its current choice; an option without a choice stays as
    // it is, so that no empty choice is stored.
    void ReapplyChoice(int option);
    // The stage option's choice: only a frame prepared for filters (the unit's views follow), or
    // the cells again, whose options' rules then apply once more.
    void TakeStageChoice(bool preparedOnly, std::initializer_list<int> optionsAgain);

    // --- What the kinds' texts share (CFiltriTexts.cpp) -------------------------------------------
    // The kind's own line of a data-sheet code (1 its composition, 2 its class and length, 10 its
    // frame material, ...); none leaves the code to the lines every filter writes. The base gives
    // the pressure-drop lines of the filters with cells (codes 4 and 5).
    virtual std::optional<QString> KindLine(int code);
    // the text of a frame prepared for filters only
    static constexpr int kPreparedFrameText = 992700;
    // the frame materials' texts
    static constexpr int kStainlessSteelText = 98150;
    static constexpr int kGalvanisedSteelText = 98160;
    // the first detail row of a cell-and-bag or carbon frame prepared for filters only
    static constexpr int kPreparedOnlyRowText = 975813;
    // A value of an option and the number of the text it gives.
    struct ValueTextNumber
    {
        int value;
        int text;
    };
    // The number of the text of the option's chosen value; 0 for any other value.
    int ChosenTextNumber(int option, std::initializer_list<ValueTextNumber> texts) const;
    // The kind's stage option leaves only a frame prepared for filters.
    bool IsPreparedOnlyChoice() const;
    // How the stage list of the composition writes its parts.
    enum class StageListForm {
        Described,               // each part with its description or typed dimensions
        DescribedBlankBeforeSecond, // the same, the second part with a blank when it comes first
        Absolute,                // sizes in mm, typed dimensions only
    };
    // The composition: the template text (0: one blank) with the class text at "(V1)" unless
    // withoutClass, and the stage list at "(V2)"; packedCells drops every "/" and gives the
    // second cells their framed sizes.
    QString CompositionText(int templateText, bool withClass, StageListForm form, bool packedCells = false);
    // The composition of the kinds that describe each stage, with the class; the text of a frame
    // prepared for filters only when the stage option asks for no cells.
    QString DescribedCompositionText();
    // The class line: text 16140 and the class text, a blank unless the kind joins them, and
    // the length text (0: none), which typed filter data leave out.
    QString ClassLengthText(int lengthText, bool blankBeforeLength);
    // Code 4 the clean, code 5 the final pressure drop line; the typed drops for filter data
    // typed by hand.
    QString PressureDropText(int code);
    // The frame material line with its material text (0: none).
    QString FrameMaterialText(int materialText);
    // The kind's first detail row, its text left unwritten without one, then the base's rows.
    void FillKindDetailGrid(CCoreGrid& grid, const std::optional<QString>& kindText);
};
