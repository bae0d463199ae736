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
    // The efficiency is typed on the section's form and stored with it; the other kinds take
    // theirs from their equipment or keep the start value.
    virtual bool KeepsTypedEfficiency() const;
    // The duty's outlet, in either season.
    std::optional<AirState> GetLeavingAir(bool summer) const override;

    // --- Duty inputs (CUmidificatoreInputs.cpp) -------------------------------------------------
    // The numbers that come into a humidifier of any kind. Each enters through SetInput, which
    // refuses by the one input rule (AcceptInput) a value that is not finite or lies outside its
    // field's range; the section then keeps its value.
    enum class Field {
        InletTemperature,   // duty.tempin
        InletHumidity,      // duty.umrel
        HumidityIncrease,   // duty.deltax
        Efficiency,         // duty.rendimento
        WaterLoss,          // duty.fattsic
        SteamFlow,          // portataVapore
        WaterFlow,          // portata
    };
    double Input(Field field) const;
    InputField InputFieldOf(Field field) const;
    bool SetInput(Field field, double value);
    QList<HeldInput> HeldInputs() const override;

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
    qint32 lungMaxLancia = 0;        // longest steam lance that fits, mm: unit width - 50
    qint32 IdProduttore = -1;        // producer row of PRODUTTORI
    qint32 tipoControllo = 0;        // control of the producer's humidifier: 0, 1 or 2
    qint32 tipoUmidif = 0;           // steam variant last set up: 1 resistance, 2 network steam
    double portata = 0.0;            // water flow to atomise, kg/h
    double portataVapore = 0.0;      // steam flow, kg/h
    qint32 posComboProduttori = 0;   // place of the producer in its list
    qint32 ncircuiti = 0;            // nozzle circuits of the high-pressure atomiser
    qint32 portataind = 0;           // nozzle choice of the high-pressure atomiser: 0 or 1
    qint32 matpompa = 0;             // pump material choice
    qint32 smorzpompa = 0;           // pump damping choice
    qint16 tipoSonda = 0;            // probe type: 0 or 1
    qint16 tipokit = 0;              // kit type: 0 or 1
    double sovrCurve = 0.0;          // overlap of the circuit curves, %; 0 lets the design choose
    QString alimentazione = QStringLiteral("230V/1f/50Hz"); // electrical supply, not stored
    double largTelaio = 0.0;         // distance between the humidifier's two frame profiles, mm
    double posTelaio = 0.0;          // position of the first of them, mm
    bool stampaTrattamenti = false;  // "Stampa trattamenti": print this humidifier's treatment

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
