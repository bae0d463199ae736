#pragma once

#include "sections/humidifiers/HumidifierDuty.h"
#include "sections/base/CBaseSectGrid.h"

#include <QString>
#include <memory>


// The base of the humidifier sections (steam and atomising, evaporative pack, spray nozzles): the
// humidification duty with its calculation, the equipment choices of the atomising and steam
// variants, one row per section in SEZIONE_UMIDVAPORE, and the section rules the three kinds share.
class CUmidificatore : public CBaseSectGrid
{
public:
    // The accessory kind whose value is the variant of the steam and atomising humidifier.
    static constexpr int kVariantKind = 78;
    static constexpr int kResistanceSteam = 210;   // steam of the section's own generator
    static constexpr int kNetworkSteam = 306;      // a producer's humidifier with lances

    // --- Humidifier operations ------------------------------------------------------------------
    // Largest humidification the form accepts, in % of the design value.
    virtual double GetMaxValuePercent();
    // The outlet state of the section's duty (ComputeHumidifier of the duty): from the given
    // humidity increase, or else from the efficiency. False, the outlet kept, when it cannot be
    // formed.
    virtual bool ComputeHumidifier(bool givenQuantity);
    // The forms' "Calculate": the outlet from the efficiency. Worked out from an inlet that was
    // given, it is the section's result (duty.calculated); from none it is not. False, as
    // ComputeHumidifier, when the outlet cannot be formed.
    bool Calculate();
    // The efficiency is typed on the section's form and stored with it; the other kinds take
    // theirs from their equipment or keep the start value.
    virtual bool KeepsTypedEfficiency() const;
    // The duty's outlet, in either season.
    std::optional<AirState> GetLeavingAir(bool summer) const override;
    // The air the calculated treatment brings the humidifier on the winter line, as its inlet:
    // what the nearest rated heating coil before it in its part of the unit leaves, or what
    // another section there hands on. False, the inlet kept, when none before it gives air or
    // the inlet refuses it.
    bool TakeUpstreamAir();
    // Complete once its duty was calculated (HumidifierDuty::calculated), beside the base's flags:
    // a humidifier never calculated has no outlet to give, nor anything to price.
    bool IsCompleteAsIs() const override;

    // --- Duty inputs (CUmidificatoreInputs.cpp) -------------------------------------------------
    // The numbers that come into a humidifier of any kind. Each enters through SetInput, which
    // refuses by the one input rule (AcceptInput) a value that is not finite or lies outside its
    // field's range; the section then keeps its value.
    enum class Field {
        InletTemperature,   // duty.inletTempC
        InletHumidity,      // duty.inletRelHumidityPct
        HumidityIncrease,   // duty.humidityIncreaseGPerKg
        Efficiency,         // duty.efficiencyPct
        WaterLoss,          // duty.waterLossPct
        SteamFlow,          // feed.steamFlowKgh
        WaterFlow,          // feed.waterFlowKgh
    };
    double Input(Field field) const;
    InputField InputFieldOf(Field field) const;
    bool SetInput(Field field, double value);
    QList<HeldInput> HeldInputs() const override;
    // What the atomiser's design chose: the overlap of its circuits' curves.
    QList<HeldInput> HeldResults() const override;

    // --- Section rules of the three kinds ------------------------------------------------------
    // A module that already holds more than seven sections and is longer than the unit allows
    // ends before a heating section; otherwise the rule of every section.
    bool IsModuleBreakAfter(double moduleLength, int count) override;
    // Every "/d" number names an accessory kind (or a text from 2000 up).
    void ExpandTextCode(int start, const QString& cellText, QString& text) override;
    // Once per model: the longest steam lance that fits across the unit and the sheet-metal
    // pieces; the section counts as loaded from then on.
    void LoadMachineData(int idModel) override;
    // The inlet and then the outlet state, both winter states of one line.
    void AddConnectionPoints() override;
    // false forgets the inlet state.
    void SetConnectionSide(bool flag) override;
    // The stored duty and equipment choices of the section's SEZIONE_UMIDVAPORE row, after the
    // accessory choices; members stay as they are when the section has no row (it was stored
    // incomplete). False only when the rows cannot be read.
    bool LoadFromOffer(CRowset& accessoryRows, int idOffer, int idSezOfferta) override;
    // The outlet is worked out, not stored: the unit opened again calculates it from the stored
    // duty as the form's "Calculate" did, before the sections after it and the fans read it.
    QString RestoreStoredState() override;
    // The accessory choices, then one SEZIONE_UMIDVAPORE row under the unit's key when the
    // section is complete (none otherwise). Real values are stored as typed, every digit: the
    // outlet worked out of them again is the one shown. The offer's save removes a changed
    // unit's old rows before it writes the new ones.
    bool SaveToOffer(int idOfferRighe, int idSezOfferta, int index, CDBCmdBase& session) override;
    // On the module's first level: the 100 mm block of the humidifier's components at the end
    // of the section, 50 mm further in when no coil follows.
    void BuildProductionParts(infoPannelliSezione& module) override;
    // The section's paragraph with the unit material and the steam flow placeholders filled
    // (164, 180 to 182), then the accessory placeholders; false when the type has no paragraph.
    bool AddWordSpecification(platform::word::WordDocument* document) override;
    // Each kind prices its own equipment.
    void BuildPriceItems() override = 0;

    // --- Humidifier data ---------------------------------------------------------------------------
    HumidifierDuty duty;             // inlet, water added, outlet; outlet not stored, efficiency
                                     // stored and read back where the kind keeps it typed
    // The water or steam the humidifier is given (portata, portataVapore).
    struct Feed
    {
        double waterFlowKgh = 0.0;   // water to atomise
        double steamFlowKgh = 0.0;
    };
    // The equipment the user chose for the steam and atomising variants (the columns named).
    struct Equipment
    {
        qint32 producerId = -1;        // IdProduttore: producer row of PRODUTTORI
        qint32 producerListPlace = 0;  // posComboProduttori: place of the producer in its list
        qint32 controlType = 0;        // tipoControllo: of the producer's humidifier, 0 to 2
        qint32 steamSetup = 0;         // tipoUmidif: variant last set up, 1 resistance, 2 network steam
        qint16 probeType = 0;          // tipoSonda: 0 or 1
        qint16 kitType = 0;            // tipokit: 0 or 1
        QString electricalSupply = QStringLiteral("230V/1f/50Hz");   // not stored
    };
    // The choices of the high-pressure atomiser.
    struct AtomiserChoice
    {
        qint32 nozzleCircuits = 0;     // ncircuiti
        qint32 nozzleSize = 0;         // portataind: 0 or 1
        qint32 pumpMaterial = 0;       // matpompa
        qint32 pumpDamping = 0;        // smorzpompa
        // sovrCurve: the overlap of the circuit curves; 0 lets the design choose
        double curveOverlapPct = 0.0;
    };
    // What the unit's size and the production make of the section; not stored.
    struct Fit
    {
        qint32 longestLanceMm = 0;     // longest steam lance that fits: unit width - 50
        double frameSpacingMm = 0.0;   // between the humidifier's two frame profiles
        double firstFrameMm = 0.0;     // position of the first of them
    };
    Feed feed;
    Equipment equipment;
    AtomiserChoice atomiserChoice;
    Fit fit;
    bool printsTreatment = false;    // "Stampa trattamenti": print this humidifier's treatment

protected:
    // --- Shared by the pack and the nozzles ------------------------------------------------------
    // The section's pressure-drop row becomes the one that a chosen value's catalogue record
    // names (VAL1); 0, no drop, for a value the section does not know.
    void TakePressureDropTable(int value);
    // The casing sheet under the section, m².
    double SectionCasingSheetArea();
    // kg: the sheet-metal pieces, the casing sheet under the section in the unit material and
    // the droplet separator of those classes.
    double SeparatorSectionWeight(int materialClass, int sizeClass);

protected:
    explicit CUmidificatore(int typeCode);
};
