#pragma once

#include "sections/recovery/CRecuperatoreSect.h"
#include "sections/recovery/sRecup.h"

#include <QList>

#include <array>
#include <optional>

// Rotary heat exchanger (heat wheel) section. The wheel selection picks one of the model's
// candidate diameters; the section answers the unit's questions from that chosen wheel.
class CRecupRotativoSect : public CRecuperatoreSect
{
public:
    // Accessory kinds and values the wheel reads.
    static constexpr int kExecutionOption = 167;          // 449: horizontal execution
    static constexpr int kHorizontalExecution = 449;
    static constexpr int kSpeedControlOption = 169;       // 455: with speed regulator
    static constexpr int kWithSpeedRegulator = 455;
    static constexpr int kRotorTypeOption = 254;
    static constexpr int kMotorOption = 264;              // 718: the motor is an option
    static constexpr int kMotorAsOption = 718;
    static constexpr int kBeltOption = 270;               // 747: two belts
    static constexpr int kTwoBelts = 747;
    static constexpr int kPurgeOption = 273;              // 769: with purge sector
    static constexpr int kWithPurgeSector = 769;
    static constexpr int kWaveHeightOption = 253;
    static constexpr int kFirstExtraOption = 274;         // 274 to 278, ticked 770 to 774
    static constexpr int kFirstExtraTicked = 770;
    static constexpr int kExtraOptions = 5;

    static constexpr int kDiameterSlots = 13;             // catalogue gives 12, a 0 ends the list

    // The wheel's own state.
    struct Wheel
    {
        qint16 rotorType = 0;             // stored as TIPOROTORE; the rotor reaches the library by option 254
        int productionCount = 0;
        std::array<int, kDiameterSlots> diametersMm{};   // candidates in the order tried; 0 ends them
        std::array<double, 2> productionLengthsMm{};
        sRecup chosen;                    // empty until the selection chooses (also after a load)
        int chosenIndex = -1;             // POSIZIONE: row of the selection's list, -1 no choice
    };

    CRecupRotativoSect();

    // The wheel factors of the discount row: Ke, and the price factor of a wheel (Kc up to
    // 2500 mm, Ks above).
    static double FactorKe();
    static bool TakesFactorKc(int diameterMm);
    static double PriceFactor(int diameterMm);
    // Both unit parts and two panels of the unit's own thickness, mm: the height the wheel spans.
    double SpannedHeight() const;

    // --- Answers to the unit -----------------------------------------------------------------------
    // Both unit parts and two panels: the wheel spans the whole height.
    double GetHeight() override;
    // 420 mm for a wheel of 1901 to 2600 mm, else 380; -1 before the catalogue is loaded.
    double GetLength() override;
    // The casing for the chosen diameter; the short one before a diameter is chosen.
    double GetKindLength() override;
    // How far a wheel and its 120 mm casing allowance stand out of the unit's width, mm.
    double GetSideExtra2() override;
    bool IsCompleteAsIs() const override;
    // The row of the selection's list the wheel was chosen at, as the selection gives it.
    QList<HeldInput> HeldResults() const override;
    // The chosen wheel and the sheet-metal pieces, kg; 0 while incomplete.
    double GetWeight() override;
    // Nothing on the unit's line: the wheel's drops are its side drops.
    double GetPressureDrop() override;
    double GetSidePressureDrop(int side) override;
    double GetThermalEfficiency() override;
    // Winter: the chosen wheel's supply air. Summer: the unit's summer outdoor air through the
    // wheel's temperature ratio and humidity efficiency.
    AirState GetSupplyOutletState(bool summer) const override;
    // A wheel chosen whose results are at hand: a load keeps only its row index.
    bool HasSelection() const override;
    bool HasAccessoryOption() override;
    // A wheel above the unit's module height limit leaves only the profile.
    double GetComponentDepth(CBaseSect* section, int index, const infoSerranda* damper) override;
    double GetDrainPanLength() override;
    double GetStoredLength() override;
    // The wheel's casing has no panels of the section's own; in a unit of two levels its module
    // keeps them.
    void AddFrameParts(infoPannelliSezione& module) override;
    // How far the wheel's casing stands from the section's start, mm: the fixed length centred on
    // the casing depth, behind the frame profile.
    double GetWheelOffset();
    // Nothing while incomplete; the module is no frame module and is a second production module
    // for face 0 only, which the wheel widens by what it stands out of the unit.
    void ComputeFrameProfiles(infoPannelliSezione& module) override;
    // Face 0 the casing outline, the drain pans and the panel divisions; face 1 the dampers;
    // faces 2 and 3 nothing. The production lengths carry the chosen casing depth and diameter
    // through the call and are 0 again after it.
    void BuildProductionParts(infoPannelliSezione& module) override;

    // The wheel across both decks, raised by 100 above the row's top, as wide as high; drawn to
    // the left of left in a row drawn right to left.
    int DrawSection(QPainter* painter, int left, int top, int right, int bottom, bool draw) override;

    // --- Choices, catalogue, formulas, price ---------------------------------------------------------
    // The execution choice turns the unit's vertical flag; the drawing follows on its own.
    void OnAccessoryChanged(int kind, int value) override;
    // The air flows from the unit, then (once per model) the candidate diameters, pieces,
    // accessory options and the first built-in filter.
    void LoadMachineData(int idModel) override;
    // SELPOS, NBELT, DIAM and DIAMM; the rest from the base.
    double GetFormulaVariable(const QString& name) override;
    // One line: the chosen wheel's price.
    void BuildPriceItems() override;

    // --- Texts -------------------------------------------------------------------------------------
    // Name, size, weight and the two side drops.
    void GetTooltipText(QString& text) override;
    // The design conditions and the chosen wheel's values; the dampers' and casing's from the base.
    // the covers' description line: the wheel, its model and its dry efficiency once chosen
    void GetExtraDescription(QStringList& texts) override;
    void GetTechnicalDescription(int start, const QString& cellText, QString& text) override;
    // The wheel's paragraph with its rotor named as the data sheet names it.
    bool AddWordSpecification(platform::word::WordDocument* document) override;
    // The general block with the wheel's labels and the width its casing takes.
    void FillGeneralDataGrid(CCoreGrid& grid) override;
    // Model and price factors, rotor and speed regulator.
    void FillDetailGrid(CCoreGrid& grid) override;
    // The data sheet's rotor line: a condensation rotor of aluminium, or one of special execution.
    QString RotorText() const;

    // --- Storage -------------------------------------------------------------------------------------
    // The base rows and dampers, then the section's SEZIONE_RECUP_ROTATIVO row.
    bool LoadFromOffer(CRowset& accessoryRows, int idOffer, int idSezOfferta) override;
    // A stored choice is made again from the stored inputs: the wheel of the stored model name
    // (the stored row of the list for a row that has no name), with its results. Without that
    // model in the selection the section has no wheel and the answer names the model.
    QString RestoreStoredState() override;
    // The base rows and dampers, then the row when the catalogue is loaded or a template is edited.
    bool SaveToOffer(int idOfferRighe, int idSezOfferta, int index, CDBCmdBase& session) override;

    Wheel m_wheel;
    // The wheels of the selection that found the stored one again as its unit opened: the wheel's
    // form shows them rather than calculating again. Emptied once shown.
    std::optional<QList<sRecup>> m_restoredWheels;

protected:
    // Up to the unit's module height limit the exhaust-air damper before a junction and the
    // outdoor-air damper otherwise; above it the other way round.
    std::pair<CSerrandeSect*, CSerrandeSect*> FrontDampers() override;

private:
    void AddCasingOutline(infoPannelliSezione& module);
    void AddStackedCasingOutline(infoPannelliSezione& module);

    CEMF m_wheelPicture;  // rot1 or rot1P, kept apart from the kind's catalogue symbol
    void ReadCatalogueDiameters(int idModel);
};
