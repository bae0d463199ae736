#pragma once

#include "sections/recovery/CRecuperatoreSect.h"
#include "sections/recovery/RecuperatoriMacchine.h"
#include "sections/recovery/SRecuResult.h"

#include <QList>

#include <array>
#include <functional>

// Plate heat exchanger section: a cross-flow plate pack between the outdoor and the exhaust air.
// The model's catalogue lists the packs it allows; the plate selection chooses one, and the
// section answers the unit's questions from that chosen pack.
struct infoOggettiCad;

class CRecupStaticoSect : public CRecuperatoreSect
{
public:
    // Accessory kinds and values the plate reads.
    static constexpr int kLevelsOption = 86;              // 230 one level, 231 both levels
    static constexpr int kOneLevel = 230;
    static constexpr int kTwoLevels = 231;
    static constexpr int kBypassOption = 89;              // 236 and 726 have a bypass damper
    static constexpr int kBypassWithDamper = 236;
    static constexpr int kExternalBypass = 237;
    static constexpr int kSecondBypassWithDamper = 726;
    static constexpr int kOptionalPartOption = 265;       // 720: answers HasAccessoryOption
    static constexpr int kOptionalPart = 720;
    static constexpr int kArrangementOption = 266;        // a one-level pack's arrangement
    static constexpr int kArrangementStandard = 722;
    static constexpr int kArrangementUpperRight = 723;
    static constexpr int kArrangementLowerLeft = 724;
    static constexpr int kArrangementOutside = 725;
    static constexpr int kSideFittingOption = 267;        // 728: no side fitting drawn
    static constexpr int kNoSideFitting = 728;
    static constexpr int kSidePortholeOption = 268;       // 729: no side porthole drawn
    static constexpr int kNoSidePorthole = 729;
    static constexpr int kPlateTypeOption = 272;          // 761 the first plate type
    static constexpr int kFirstPlateType = 761;
    static constexpr int kExtensionOption = 297;          // 822 none, 823 to 826 one to four lengths
    static constexpr int kNoExtension = 822;

    // The plate's own state.
    struct Plate
    {
        qint16 bypassWidthMm = 0;           // LARGHBYPASS, 0 or more
        int chosenIndex = -1;               // POS: row of the selection's list, -1 no choice
        // 1, or 0 for a row stored before it had a version: the selection then takes its own
        // limits instead of the stored ones
        int rowVersion = 1;
        int bypassTextNumber = 0;           // found by the bypass coefficient, 0 none
        // Values of the last catalogue row read: [0] column 2, [1] 0, [2] column 4, [3] the plate
        // size, [4] the installation width, [5] the exchanger height; [6] to [9] unused.
        std::array<int, 10> lastRowIntegers{};
        std::array<double, 4> lastRowValues{};   // catalogue values A to D
        int lastRowPlateCount = 0;
        QList<RecuperatoriMacchine> catalogue;   // the model's packs, in catalogue order
        SRecuResult chosen;                      // empty until chosen; after a load its stored part
        // Left by the frame profiles for the production drawing: the section's height, and how
        // far it reaches above the net height of its part, mm.
        double drawingHeightMm = 0.0;
        double heightDifferenceMm = 0.0;
    };

    // The form's answer to a refresh request: checked after the readiness check, else before a
    // selection.
    using GridRefreshRequest = std::function<void(bool checked)>;

    CRecupStaticoSect();

    // Whether a unit model takes a plate pack: the models up to 17, except 16, which is too narrow.
    static bool FitsModel(int idModel);

    // --- Answers to the unit -----------------------------------------------------------------------
    // Production: the fixed height unless 0, else the last catalogue row's pack. Otherwise -1
    // before the catalogue; one level the pack's height, both levels the unit's two parts and
    // two panels, 0 without a level choice.
    double GetHeight() override;
    // Both parts and two frame profiles when the pack is taller than 2600 mm, else -1.
    double GetPartHeight() override;
    double GetFirstPartLength() override;
    double GetSecondPartLength() override;
    // Up to 2400 mm whole. Longer: halved on a unit without upper level; with one, the length
    // less the recirculation damper and 100 mm, or without that damper halved above a height of
    // 2600 mm.
    double GetTransportLength() override;
    // Any next section but a junction closes the module; else the base rule.
    bool IsModuleBreakAfter(double moduleLength, int count) override;
    // The chosen pack and the sheet-metal pieces, kg; 0 while incomplete.
    double GetWeight() override;
    // The bypass damper's drop, whole Pa; 0 without a bypass damper or a face.
    double GetPressureDrop() override;
    double GetSidePressureDrop(int side) override;
    double GetThermalEfficiency() override;
    // Winter: the chosen pack's supply air. Summer: the unit's summer outdoor air through the
    // pack's temperature ratio; a plate passes no moisture.
    AirState GetSupplyOutletState(bool summer) const override;
    // A pack chosen, also one a load gave back with its stored figures.
    bool HasSelection() const override;
    bool HasAccessoryOption() override;
    // False before the catalogue; marks the section incomplete without a chosen pack, asks the
    // form to refresh and answers whether a pack is chosen and the section was visited.
    bool IsComplete() override;
    bool IsCompleteAsIs() const override;
    // Every panel of the module's first and third face is taken by the pack.
    void AddFrameParts(infoPannelliSezione& module) override;
    // The base's pans, then the pack's block in the side elevation and twice in the plan.
    void BuildDrainPans(infoPannelliSezione& module, double length, CBaseSect* section) override;
    // k 0: the section's start and the outdoor-air damper's height; k 1: the outdoor-air
    // damper's far end and the exhaust-air damper's height; other k leave values alone.
    void GetDamperRect(std::array<double, 2>& values, int mode) override;
    // A stacked unit in modules of its own draws only the exhaust-air damper's height chain,
    // against the outdoor-air damper; else the base's lines.
    void AddDimensionLines(const std::array<double, 4>& rect, int view, CBaseSect& holder, bool secondRow,
                           infoPannelliSezione& module) override;

    // --- Choices, catalogue, formulas, price ---------------------------------------------------------
    // The level choice clears the sections on top and the unit's vertical flag for one level;
    // any choice marks the section modified. The main window is not told.
    void OnAccessoryChanged(int kind, int value) override;
    // The air flows from the unit, then (once per model) the packs, the base's length, the first
    // built-in filter, the accessory options and the sheet-metal pieces.
    void LoadMachineData(int idModel) override;
    // SERRRIC, EXTRALENRECUP, EXTRALARGRECUP, NUMEXTRALARG and LATOREC; the rest from the base.
    double GetFormulaVariable(const QString& name) override;
    // The pieces' area for its effects; the plate prices none of it as area.
    double ComputeSheetMetalArea() override;
    // One line: the chosen pack's price, which is the whole pack's.
    void BuildPriceItems() override;

    // How far the pack reaches past the casing, mm, by the extension choice: row -1 the chosen
    // pack's base length, else the catalogue row's. std::out_of_range for a row outside the list.
    virtual int GetExtensionLength(int row) const;

    // --- The plate selection -----------------------------------------------------------------------
    void ChooseResult(const SRecuResult& result, int index);
    // The form shows the selection afresh.
    void PrepareSelection();
    // Marks the section incomplete without a chosen pack and asks the form to show it.
    bool CheckReady();
    // Installed by the section's form while it shows the section; empty clears it.
    void SetGridRefreshRequest(GridRefreshRequest request);

    // --- The production drawing ----------------------------------------------------------------------
    // Nothing while incomplete. Face 0 makes the pack's module (its end faces take the pack, the
    // stored dimension 600, the width with the extension, the drawing height, a bypass of 160 mm)
    // and adds the omegas of its height; the other faces are no frame modules.
    // std::out_of_range for a module of fewer than four faces.
    void ComputeFrameProfiles(infoPannelliSezione& module) override;
    // Face 1 the dampers. The pack on face 0, or on face 1 instead when a pack taller than a
    // module stands in a unit of two levels before anything but a junction, and on face 2 too in
    // a unit of two levels; after it the panel divisions and the drain pans.
    void BuildProductionParts(infoPannelliSezione& module) override;
    // How far the pack's diagonal stands in from the section's start, mm.
    double GetDiagonalOffset();
    // 3, 2, 1, 0 for the arrangements 722 to 725; -1 for another.
    int GetArrangementIndex() const;

    // --- Symbol ------------------------------------------------------------------------------------
    // The kind's symbol with ".emf", or on a later call with "R.emf" while the section has a
    // recirculation damper; "stat1.emf" when the composed picture is missing.
    void UpdateSymbolName(bool initialise) override;
    // The symbol of the level, arrangement and bypass choices, raised 100 above the row, on a
    // base frame 4 lower; drawn left of left in a row drawn right to left. Nothing while the
    // offer loads. Without a painter or the draw flag it only measures.
    int DrawSection(QPainter* painter, int left, int top, int right, int bottom, bool draw) override;

    // --- Texts -------------------------------------------------------------------------------------
    // Name, size, weight and the two side drops, the outdoor side with the bypass.
    void GetTooltipText(QString& text) override;
    // the covers' description line: the plate, its pack and its dry efficiency once chosen
    void GetExtraDescription(QStringList& texts) override;
    // The design conditions, the chosen pack's values and the choices' lines; the dampers' and
    // the casing's from the base.
    void GetTechnicalDescription(int start, const QString& cellText, QString& text) override;
    // The accessory lines, then the pack, its model and price, the pack count and, with a bypass
    // damper, the damper's size and face velocity. std::out_of_range without a price line.
    void FillDetailGrid(CCoreGrid& grid) override;
    // The plate's paragraph with the casing, the pack's and the dampers' materials, the design
    // and the chosen pack's figures, and the marks of the outdoor-air, exhaust-air and
    // recirculation dampers.
    bool AddWordSpecification(platform::word::WordDocument* document) override;
    // The data sheet's line of the plates' material: aluminium, embossed for a counter-flow pack.
    QString PlatesText() const;

    // --- Storage -------------------------------------------------------------------------------------
    // The base rows and dampers, then the section's SEZIONE_RECUP_STATICO row, when it has one.
    bool LoadFromOffer(CRowset& accessoryRows, int idOffer, int idSezOfferta) override;
    // The base rows and dampers, then the row when the catalogue is loaded or a template is edited.
    bool SaveToOffer(int idOfferRighe, int idSezOfferta, int index, CDBCmdBase& session) override;
    // The chosen pack's stored figures, each within what a selection gives.
    QList<HeldInput> HeldResults() const override;

    Plate m_plate;

protected:
    // In a unit of two levels; in a stacked one only with both outer dampers at the front.
    bool DampersStackAtFront() override;

private:
    void ReadCatalogue(int idModel);
    void AddPackProfiles(infoPannelliSezione& module);
    // The casing walk's slot of the pack's upper level in a unit of two levels.
    static constexpr int kUpperLevelSlot = 2;
    // How high the section stands above the lower level of a unit of two levels, mm.
    double UpperLevelHeight();
    void TakeUpperLevelModule(infoPannelliSezione& module);
    // The gap above the pack standing on its edge, mm.
    double PackGap(double packSideMm);
    // The pack in the side elevation of a module whose frame is that high, and across the plan.
    void AddPackDrawing(infoPannelliSezione& module, double levelHeightMm);
    // The pack's units across the plan from the pack's left corner, and the bypass beside them
    // when its line was drawn.
    void AddPackRectangles(infoPannelliSezione& module, qint16 view, double left, const infoOggettiCad* bypassLine);
    // The symbol's name without its ending: by arrangement for one level, by bypass for both.
    QString SymbolBaseName() const;
    // The face of every bypass damper together, m²; 0 without a size.
    double BypassFaceM2() const;
    void RequestGridRefresh(bool checked);

    GridRefreshRequest m_gridRefreshRequest;
};
