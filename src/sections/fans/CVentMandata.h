#pragma once

#include "platform/fanlib/FanRecords.h"
#include "platform/fanlib/FanSelectLibrary.h"
#include "sections/base/CBaseSectGrid.h"
#include "sections/fans/ComefriFanChart.h"
#include "sections/fans/FanAccessoryCodes.h"
#include "sections/fans/FanCandidateRows.h"
#include "sections/fans/infoMotore.h"
#include "sections/fans/infoVentTabella.h"

#include <QList>
#include <QVariantList>
#include <array>
#include <optional>
#include <vector>

struct infoOggettiCad;

// Supply or return fan section: one fan or a fan array with its motor. The section stores the
// inputs its fan was chosen with and the chosen candidate row; the selection view finds the fan
// and its motor again from them.
class CVentMandata : public CBaseSectGrid
{
public:
    // fan makers (MARCAVENT)
    static constexpr int kMakerComefri = 1;
    static constexpr int kMakerZiehlAbegg = 3;
    static constexpr int kMakerNicotra = -999;     // priced from the NICOTRA table
    // motor technologies (SERIE)
    static constexpr int kBasicMotor = 1;
    static constexpr int kPremiumMotor = 2;
    static constexpr int kEcMotor = 3;
    static constexpr int kPermanentMagnetMotor = 4;
    static constexpr int kComefriFan = 5;
    // the accessory kind of the motor efficiency class and its two values
    static constexpr int kEfficiencyKind = FanAccessory::EfficiencyClass;
    static constexpr int kEfficiencyIE2 = FanAccessory::EfficiencyIE2;
    static constexpr int kEfficiencyIE3 = FanAccessory::EfficiencyIE3;

    CVentMandata();

    // Electrical input power of the section: one fan's times the number of fans, kW.
    double GetTotalAbsorbedPower() const;

    // --- Duty inputs (CVentMandataInputs.cpp) ---------------------------------------------------
    // The numbers the fan is searched with. Each enters through SetInput, which refuses by the one
    // input rule (AcceptInput) a value that is not finite or lies outside its field's range; the
    // section then keeps its value. The air flow is the unit's, the others are typed.
    enum class Field {
        UsefulStaticPressure,   // staticautile
        ExtraPressure,          // extrapress
        MotorMargin,            // selection.motorMarginPercent
        AirTemperature,         // selection.airTemperatureC
        Altitude,               // selection.altitudeM
        AirFlow,                // selection.airFlowM3h
    };
    double Input(Field field) const;
    InputField InputFieldOf(Field field) const;
    bool SetInput(Field field, double value);
    QList<HeldInput> HeldInputs() const override;
    // The stored choice's figures, each within what a search gives.
    QList<HeldInput> HeldResults() const override;

    bool IsFanReversed() const override { return m_bReversed; }
    int GetFanArrangement() const override { return m_nArrangement; }
    bool IsReturnFan() const override { return m_bReturnFan; }
    bool HasSecondLayout() const override { return m_bSecondLayout; }
    // the dampers of a fan section are motorised
    bool HasDamperActuator() override { return true; }

    // Keeps the level; a section that knows its model loads it again (the level decides supply or
    // return), then the offer learns whether a return fan stands on the upper level.
    void SetOnTop(bool onTop) override;
    int GetSpecialFlags() const override;
    // The outlet and the rain hood offer the fan's own values only: the multi-zone section's
    // arrangement shares the two kinds.
    std::optional<int> ChoiceTextNumber(int kind, int valueId, int catalogueText) const override;
    double GetAuxValue(double x) const override;
    bool NeedsPartition(bool flag) override;
    // the fan's louvre strips stop 50 mm short
    double GetDefault160(double x) override;
    double GetStoredDimension(const infoPannelliSezione* module) override;
    double GetComponentOffset(const infoPannelliSezione& module) override;
    // A reversed fan blows the other way: the side flips.
    int MapSide(int side) override;
    // Loaded and calculated, a candidate and a motor chosen, and no calculation error.
    bool IsCompleteAsIs() const override;
    // The last search listed its candidates and one of them is the section's fan, whether or not
    // a motor fits it.
    bool HasChosenFan() const;
    // The fan no longer chosen (the stored one left, or a search found none): no fan, no motor,
    // no absorbed power, no price.
    void ForgetChosenFan();

    // Supply or return from the level and the split, the name that says so, the air flow of the
    // unit part; once per model (or again while no candidate list stands) the catalogue data,
    // the sheet-metal pieces, the fan opening of CAMERE_MISCELA and the allowed EC fans.
    void LoadMachineData(int idModel) override;
    // Read once the model is loaded: the fan's loaded flag says whether a search has run.
    bool HasCatalogueData() const override;
    // The accessory choices, then the SEZIONE_VENTILATORI row. A section stored incomplete has
    // no row and keeps its start values; false only when the rows cannot be read.
    bool LoadFromOffer(CRowset& accessoryRows, int idOffer, int idSezOfferta) override;
    // Once the unit is whole: supply or return again by the unit's split, then the stored fan
    // found again by a search at the unit's duty, with its motor (a fan stored in error comes
    // back in the same error). A stored fan, or separate motor, that the catalogue no longer
    // holds leaves the section without a fan; the answer names it. A duty that changed since the
    // fan was chosen keeps the fan rated at the new duty where the search lists it, else leaves
    // the section without a fan, and RestoredChange says so, as it says which motor the
    // catalogue now gives a fan in place of one it still holds.
    QString RestoreStoredState() override;
    QString RestoredChange() const override;
    // The accessory choices, then the SEZIONE_VENTILATORI row with the typed inputs; the chosen
    // fan only when the section is complete or the unit is a template. The offer's save removes a
    // changed unit's old rows first.
    bool SaveToOffer(int idOfferRighe, int idSezOfferta, int index, CDBCmdBase& session) override;

    // The insert of the section's row; values receives what it binds, in order. Without the
    // choice the row names no fan (selected row -1).
    QString BuildInsertStatement(QVariantList& values, int idOfferRighe, int idSezOfferta,
                                 bool withChoice = true) const;
    // The EC fans of the motor technology and efficiency class that the loaded model may carry;
    // false, with an empty list, when the technology has none or the catalogue cannot be read.
    bool LoadAllowedFans();

    // The chart of the chosen fan from the second fan library at the section's duty, copied to
    // the file of FanSelectChartName (created in the bitmap folder's "Z" folder). 0 when the
    // library answers nothing, and an earlier chart stays; else 1, with the earlier chart
    // replaced by the library's, or gone when the reply names none.
    int GetFanSelectChart(const FanSelectLibrary::Entry& library = &FanSelectLibrary::Call);
    // The picture name of the section's chart: "<bitmap folder>/Z/<position>-<unit key>.emf".
    QString FanSelectChartName() const;

    // --- Chart --------------------------------------------------------------------------------------
    // The chosen fan's chart, added to what the chart holds: a ZIEHL-ABEGG fan's picture from the
    // second fan library (the chart then shows only that); a COMEFRI fan's curves from the record
    // library; then the operating point, unless a COMEFRI call failed. Nothing without a chart.
    // In a data sheet the curves are then stored into the chart's cell.
    void DrawViewSymbol(CGXFanGraphControl* chart) override;
    void DrawFanChart(CGXFanGraphControl* chart, const ComefriFanChart::Calls& recordLibrary,
                      const FanSelectLibrary::Entry& selectLibrary);

    // --- Calculations over the unit ----------------------------------------------------------------
    // The side flag (INVERTI): the level, cleared for a fan before a split that neither a heat
    // wheel nor a three-damper chamber holds, then turned by the reversed-fan choice.
    bool UpdateAirSide();
    // What the sections of the fan's air path put against it: internalPressureDrop (Pa, rounded;
    // -1 when a section of the path or the exchanger at the split cannot give its drop), the
    // sound spectra before and after the fan, the filters' share; the sections on the path take
    // the fan's air side and the filters its side flag.
    void ComputeInternalPressureDrop();
    // Rows and columns of a fan array that fits the unit part with its gaps (mm); 0 x 0 when it
    // does not fit. A count outside the arrangement table keeps the rows and columns passed.
    void CheckFanArrayFit(int fans, int& rows, int& columns, int impellerDiameterMm,
                          const fanlib::FanCandidate& candidate, double& horizontalGapMm,
                          double& verticalGapMm);
    // The chosen fan's own spectrum into sound.fan, and into the section's bands negated, so
    // that the unit's spectrum adds it: x not 0 the outlet side (not for a "PTE" fan), else the
    // inlet side or, with accessory 51 at 672 on a COMEFRI fan, the total; add is unused.
    void SetAttenuation(double x, double add) override;
    // The drop through the fan opening; 0 with a free outlet, -1 without an opening.
    double GetPressureDrop() override;
    // Sheet metal, fans and motors; 0 while incomplete.
    double GetWeight() override;
    // A long next section ends the module only as a plenum that makes it too long; a short one
    // (50 mm or less) when a section follows it past the module length or the model key is above
    // 16; otherwise, and with no next section, the common rule.
    bool IsModuleBreakAfter(double moduleLength, int count) override;

    bool sideFlag = false;                   // INVERTI: set by UpdateAirSide

    // --- Symbol and geometry -------------------------------------------------------------------------
    // the discharge, the flexible joint's symbol, the outlet and the inlet diaphragm, with the
    // values that change the symbol or the geometry
    static constexpr int kDischargeKind = FanAccessory::Discharge;
    static constexpr int kHorizontalDischarge = FanAccessory::HorizontalDischarge;
    static constexpr int kVerticalDischarge = FanAccessory::VerticalDischarge;
    static constexpr int kDownwardDischarge = -2;
    static constexpr int kDischargeAtStart = -3;   // vertical, at the section's start
    static constexpr int kJointKind = FanAccessory::Joint;
    static constexpr int kJoint = FanAccessory::JointFitted;
    static constexpr int kOutletKind = FanAccessory::Outlet;
    static constexpr int kOutletOnFan = FanAccessory::OutletOnFan;
    static constexpr int kInletDiaphragmKind = FanAccessory::InletDiaphragm;
    static constexpr int kNoInletDiaphragm = FanAccessory::NoInletDiaphragm;

    // The base symbol with the fan's discharge before or beside it and its flexible joint; the
    // width the section takes along the row. Draws only with a painter and the draw flag, and
    // answers the same width without them.
    int DrawSection(QPainter* painter, int left, int top, int right, int bottom, bool draw) override;
    // An allowed EC fan's own length for a ZIEHL-ABEGG fan (the stored fan's while the search
    // no longer gives it), else the kind's; 305 mm less without
    // inlet diaphragm (395 mm above model 5). Kept as the section's length.
    double GetLength() override;
    // The length of the chosen fan's own casing where the catalogue lists one, else the kind's
    // configured length; shortened without the inlet diaphragm.
    double GetKindLength() override;
    // The height the fan on its base asks beyond the inner height, mm, at least 50; 0 when the
    // net height does not exceed the fan on its base.
    double GetSideExtra1() override;
    // The room across the unit beside the fan's outlet, mm, rounded up to 10.
    double GetSideExtra2() override;
    // Marks the panel of the discharge's face (the end wall, the top or the bottom) that the
    // outlet opening spans across the net width.
    void AddFrameParts(infoPannelliSezione& module) override;
    // x of the fan's outlet end in the production drawing, from the module's x origin.
    double GetValueOrSecond(int a, double x, int b) override;
    // The end walls take panels only around a vertical discharge at a row's start or split; the
    // frame panel is 560 mm; then the kind's profiles.
    void ComputeFrameProfiles(infoPannelliSezione& module) override;
    // The panel left before the fan's frame panel, mm.
    int GetMinPanelDifference(const infoPannelliSezione* module) override;
    // The drive's extra length by the net height, mm; 0 without fan or without inlet diaphragm.
    double GetExtraProfileLength() override;
    // Room for the motor base by the drive arrangement, mm.
    double GetMotorBaseAllowance() const;

    // --- Prices and formulas -------------------------------------------------------------------------
    // The motor's line (and the inverter's), then the fan's lines: the price table's columns by the
    // model for a COMEFRI fan, the selection's price for an EC or another maker's fan; the last
    // line discounted and described by the fan's second designation. No fan price row: the one
    // line without a price.
    void BuildPriceItems() override;
    // A component-only fan (298 at 828) is priced with its factor.
    void AdjustPrice(Currency& price) override;
    double GetFormulaVariable(const QString& name) override;
    // CONDGIUNTO: the fan's row of a price table, by article code or impeller diameter.
    void GetTableCondition(QString& text, const QString& name) override;

    // --- Texts ----------------------------------------------------------------------------------------
    // The data sheet "ventilatore.ogl", read afresh; true whatever the reading gives, once the
    // section has a layout name.
    bool LoadGridTemplate() override;
    // A complete fan's two lines: supply or return with its arrangement, and its motor.
    void GetExtraDescription(QStringList& texts) override;
    // "/d" numbers up to 1000 are accessory kinds; 0 the position, the others print texts.
    void ExpandTextCode(int start, const QString& cellText, QString& text) override;
    // "/v": the fan's duty, motor, supply, sound and options by value code; "#Err 01" for a
    // code it does not know.
    void GetTechnicalDescription(int start, const QString& cellText, QString& text) override;
    // The base rows, then the spectra after and before the fan and the unit's four.
    void FillProductionGrid(CCoreGrid& grid) override;
    // The fans, motor, inverter, opening and fan rows above the accessory rows.
    void FillDetailGrid(CCoreGrid& grid) override;
    // The fan's placeholders, then the base's; false when no paragraph opens.
    bool AddWordSpecification(platform::word::WordDocument* document) override;

    // --- Production drawing ----------------------------------------------------------------------
    // The production flags from the options and the fan's production values, then the records of
    // the side elevation and of the plan (with the unit's damper depth at 235 mm while they are
    // built, restored however they end) and the panel divisions.
    void BuildProductionParts(infoPannelliSezione& module) override;
    // The records of one view (the side elevation, else the plan): the fan blocks, the partition
    // and casing lines, the flexible joint's strips and the base dimension, then the objects that
    // mark the outlet, the outlet damper and the end-view objects. Nothing for a companion
    // module.
    void BuildFanSectionGeometry(bool sideElevation, infoPannelliSezione& module);
    // The chosen fan's own block in the block table; empty when it has none.
    QString GetFanBlockName() const;
    // Whether a block name of the block table starts with the name, ignoring case; false for an
    // empty name.
    static bool HasDrawingBlock(const QString& name);
    // Centres of the fans of an array along the height or across the width of the unit part, mm;
    // empty for a single fan.
    void ComputeFanArrayPositions(QList<double>& positions, bool alongHeight);
    // Dimension lines along a row of fans, each a copy of the template of kind 6 at the template's
    // x1: for every fan its own line (after the gap from the fan before), then the line from the
    // template's x2 to the first fan and the one from the last fan to the template's reference
    // value (y3). Appended to the module's CAD objects; nothing without fans.
    static void AddFanDimensionChain(infoPannelliSezione& module, const infoOggettiCad& pattern,
                                     const QList<double>& centres, double fanWidth);

    // What the production records are built from, and what they leave for the outlet damper.
    struct Production
    {
        qint32 diameterMm = 0;              // the impeller's, when the records were built
        double motorClearanceMm = 0.0;      // above the fan's base for its motor
        std::array<double, 2> outletFrame{};
        double lateralPositionMm = 0.0;     // y of the last fan block in the plan
    };
    Production production;

private:
    // the ZIEHL-ABEGG EC and permanent-magnet motor technologies
    bool IsEcDriven() const;
    // "n x text" for a fan array
    QString WithFanCount(const QString& text) const;
    QString FanCountPrefix() const;
    // the value codes by subject; false for a code not theirs
    bool FanText(int code, QString& text);
    bool MotorText(int code, QString& text) const;
    bool ControlText(int code, QString& text) const;
    const fanlib::Spectrum& SoundBands() const;
    QString MotorClassText() const;
    QString StarterText() const;
    QString InletGuardText() const;
    QString MotorDetailText() const;

    // the 710 mm type "T" fans that the price tables keep as 711 mm
    bool IsLargeTypeT() const;
    QString SecondDesignation() const;

    struct ProductionRun;
    void AddFanBlocks(const ProductionRun& run, infoPannelliSezione& module);
    void AddPartitionLines(const ProductionRun& run, infoPannelliSezione& module);
    void AddCasingLines(const ProductionRun& run, infoPannelliSezione& module) const;
    void AddJointStrips(const ProductionRun& run, infoPannelliSezione& module);
    void AddBaseDimension(const ProductionRun& run, infoPannelliSezione& module) const;
    // x of the vertical outlet's edge where the joint's strips stand, mm
    double VerticalOutletEdge(const ProductionRun& run) const;
    // the view-1 pass: the objects marking the outlet in the side elevation; the y of the first
    double AddOutletReferences(const ProductionRun& run, infoPannelliSezione& module);
    void AddOutletDamper(const ProductionRun& run, double outletY, infoPannelliSezione& module);
    void AddEndViewObjects(const ProductionRun& run, infoPannelliSezione& module) const;
    // one fan: the object itself; an array: a chain of the object along the run's fans
    void AddPerFan(const ProductionRun& run, infoPannelliSezione& module, const infoOggettiCad& object,
                   double fanWidth) const;

    // The sections of the fan's air path by the unit's split and the levels.
    struct AirPath
    {
        int split;          // the unit's split index, -1 none
        bool vertical;
        bool stacked;       // a heat wheel or a three-damper chamber at the split
        int fans;           // fan sections of the unit
        bool returnFan;
        bool Takes(int index, const CBaseSect& section) const;
    };
    // a section's attenuation off the spectrum before the fan, or after it once the sections
    // after the fan are longer than 50 mm
    void Attenuate(CBaseSect& section, bool upstream);
    // the drop of the fan's side of a complete plate or wheel at the split; -1 when incomplete
    double AddExchangerShare(CBaseSect& exchanger, bool swapped, double total) const;
    void PlaceSectionAtSplit(CBaseSect& atSplit, int split, int own);

public:
    // --- Fan data ------------------------------------------------------------------------------------
    // The search inputs and the candidate the user chose.
    struct Selection
    {
        qint32 maker = kMakerComefri;        // MARCAVENT; -999 prices from the NICOTRA table
        qint32 technology = kEcMotor;        // SERIE
        qint32 selectedRow = -1;             // rigaselezionata: row of the candidate grid, -1 none
        double airTemperatureC = 20.0;
        qint32 altitudeM = 0;
        double airFlowM3h = 0.0;             // of the unit part that holds the section
        double motorMarginPercent = 20.0;    // incrpotenza: added to the absorbed power
        // CLASSEVENT: the motor efficiency class (accessory 54) asked for a first-library fan,
        // which every choice starts from; 0 none yet
        qint32 askedEfficiency = 0;
    };
    // Sizes of the chosen fan, mm, as the fan choice writes them.
    struct Dimensions
    {
        qint32 outletLength = 0;             // LBOCCA
        qint32 outletHeight = 0;             // ABOCCA
        qint32 lalto = 0;                    // LALTO
        qint32 fanHeight = 0;
        qint32 c1 = 0;
        qint32 c2 = 0;
        double column20 = 0.0;               // the dimension grid's columns
        qint32 column21 = 0;
        qint32 column25 = 0;
        qint32 column26 = 0;
        qint32 column29 = 0;
    };
    // The base under fan and motor, mm.
    struct BaseFrame
    {
        double offsetA = 50.0;
        double halfWidth1 = 0.0;
        double offsetB = 0.0;
        double halfWidth2 = 0.0;
        double profileHeight = 0.0;
    };
    // Sound power per octave band, dB.
    struct Sound
    {
        fanlib::Spectrum beforeFan{};
        fanlib::Spectrum afterFan{};
        fanlib::Spectrum fan{};              // the chosen fan's own
    };

    // What the stored row says the chosen fan is: a unit opened again chooses this fan of the
    // search, whatever its place in the list. Empty for a row stored without it.
    struct StoredChoice
    {
        QString modelCode;                   // CODICEVENT
        qint32 diameterMm = 0;               // DIAMETROVENT
        QString motor;                       // MOTOREVENT: the motor's designation
        double airFlowM3h = 0.0;             // PORTATAVENT: the operating point it was chosen at
        double totalPressurePa = 0.0;        // PRESSIONEVENT: the fan's total pressure there
        // PRESSIONERICHVENT: the pressure the fan was searched at; 0 in a row written before it was kept
        double requiredPressurePa = 0.0;

        bool IsEmpty() const { return modelCode.isEmpty(); }
        bool Names(const fanlib::FanCandidate& candidate) const;

        // The duty the fan was chosen at and the one the unit asks now (m³/h, Pa).
        struct Duty
        {
            double airFlowM3h;
            double airFlowM3hNow;
            double pressurePa;
            double pressurePaNow;
        };
        // The two duties when the unit asks the fan another flow or pressure than it was chosen
        // at; listed is the stored fan as the search at the unit's duty gives it, null when it
        // does not list it.
        std::optional<Duty> ChangedDuty(double airFlowM3hNow, double requiredPaNow,
                                        const fanlib::FanCandidate* listed) const;
    };

    // The list of the search that found the stored fan again as its unit opened: the fan's form
    // shows it rather than searching again, which might choose another. Emptied once shown.
    struct FoundList
    {
        std::vector<fanlib::FanCandidate> candidates;
        FanCandidateRows rows;
        QList<infoMotore> motors;
    };

    Selection selection;
    StoredChoice storedChoice;
    std::optional<FoundList> restoredList;
    fanlib::FanCandidate chosenFan;          // assigning {} empties it
    infoMotore motor;
    Dimensions dimensions;
    BaseFrame baseFrame;
    Sound sound;
    QString articleText;                     // second designation of a ZIEHL-ABEGG fan
    bool comefriEcFan = false;               // "ECPA" or "ECPL" in the designation
    bool ziehlAbeggEcFan = false;            // maker 3 with technology 3 or 4
    QList<infoVentTabella> allowedFans;
    infoSerranda openingCopy;                // of the section's opening, for the production parts
    double framePanelLength = 0.0;           // mm
    qint16 impellerDiameter = 0;             // mm; 0 no fan chosen
    qint32 internalPressureDrop = 0;         // Pa, of the last search; -1 while computed
    // 0-based place of the section on the air path whose drop is not known; -1 when none
    int unknownDropAt = -1;
    Currency fanPrice;
    double fanWeightKg = 0.0;                // one fan
    double kFactor = 0.0;                    // flow coefficient of the inlet nozzle
    double operatingFrequencyHz = 0.0;
    double maxFrequencyHz = 0.0;
    double electricInputKw = 0.0;            // at the duty; the search clears it
    double downstreamLengthMm = 0.0;
    double filterShare = 0.0;                // the filters' pressure drops on the fan's path / 1.5

    bool m_bReturnFan = false;      // the section serves the return (extract) air
    bool m_bSecondLayout = false;   // the fan row's second layout; no choice sets it yet
    bool m_bReversed = false;       // "Inverti ventilatore": the fan blows against the row
    qint32 m_nArrangement = 2;      // drive arrangement: the motor base allowance
    qint16 m_nFanCount = 1;         // fans of the fan array (ZWALL)
    double m_dFanInputPower = 0.0;  // electrical input power of one fan, kW
    double m_dTotalPressure = 0.0;  // Pa at which the fan was chosen
    double m_dDynamicPressure = 0.0; // Pa
    qint32 extrapress = 0;          // additional pressure entered by the user, Pa
    double staticautile = 300.0;    // useful static pressure for the installation, Pa

private:
    // the length the catalogue's allowed fans give the chosen (or stored) ZIEHL-ABEGG fan
    std::optional<double> AllowedFanLength() const;
    // tells the offer whether this section is a return fan on the upper level
    void MarkTopReturnFan();
    // the unit part's air flow, supply or return and the name that says so; false when the
    // split index holds no section
    bool TakeUnitPart();
    // supply or return by the level and the section at the split; false when the split index
    // holds no section
    bool DecideReturnFan(bool& returnFan) const;
    // the fan opening of the model from CAMERE_MISCELA into the section's own opening record
    void LoadFanOpening(int idModel);

    QString m_restoreNote;          // what the last RestoreStoredState found changed
};
