#pragma once

#include "sections/coils/CBatteriaSect.h"

#include <QString>

// Run-around recovery coil section: the pair of coils of a recovery loop. The water coil's
// members describe coil A, the members ending in 1 or Rec coil B.
class CBatteriaRecuperoSect : public CBatteriaSect
{
public:
    CBatteriaRecuperoSect();

    // Takes the air flow and both coils' finned sizes from the unit; a changed air flow or unit
    // size voids the pair's rating, except while the offer loads.
    void LoadMachineData(int idModel) override;
    // Valid, rated, with a role that is rated, within its face velocity limit and priced.
    bool IsComplete() override;
    // The coil works as its role makes it: a coil in the outdoor air heats on the winter line, any
    // other cools (a cooling coil is as long as its rows make it).
    void FollowRole();

    // --- Formula variables and the unit's heat recovery -----------------------------------------
    // EST (the role + 1) and BREC (the role); the others as every coil answers them.
    double GetFormulaVariable(const QString& name) override;
    // A coil in the outdoor or the exhaust air is one circuit of the unit's run-around pair.
    bool IsSingleCircuit() override;
    // The coil's air pressure drop for its own circuit (0 outdoor, 1 exhaust air), else -1.
    double GetCircuitValue(int circuit) override;
    // The pair's efficiency, %; before a pair rating the better of the two coils'.
    double GetRecoveryEfficiency() override;

    // --- Data sheet ---------------------------------------------------------------------------------
    // The recovery coil's own "/v" codes: its role, capacity in kW, efficiencies and, in the exhaust
    // air only, its drain pan; the others as the water coil answers them.
    void GetTechnicalDescription(int start, const QString& cellText, QString& text) override;
    // The coil's role in the pair, then the marks of every coil.
    bool AddWordSpecification(platform::word::WordDocument* document) override;
    // The numbers of coil A the pair's form takes by its fields: its finned size, inlet air,
    // glycol, fluid drop and safety margin.
    QList<HeldInput> HeldInputs() const override;

    // --- Storage in SEZIONE_BATTERIERECUPERO (CoilStorage.cpp) ----------------------------------
    // The accessory rows, then the coil's row: both coils' inputs and the pair's results, older
    // rows mended by the read rules and given coil B's defaults. A missing row leaves the coil as
    // the unit made it; false only on a database failure.
    bool LoadFromOffer(CRowset& accessoryRows, int idOffer, int idSezOfferta) override;
    // The accessory rows, then the row of a valid coil.
    bool SaveToOffer(int idOfferRighe, int idSezOfferta, int index, CDBCmdBase& session) override;

    // --- Stored with the section ------------------------------------------------------------------
    qint32 TipoRecupero = 2;      // role: 0 in the outdoor air, 1 in the exhaust air, 2 no calculation
    qint16 RANGHI1 = 8;           // rows of coil B
    qint16 TIPOBATT1 = 94;        // geometry of coil B
    double PASSOALETTE1 = 2.0;    // fin pitch of coil B, mm
    qint16 TIPOTUBO1 = 1;         // tube kind of coil B
    qint16 TIPOALETTA1 = 4;       // fin kind of coil B
    double TGIN1 = -26.0;         // inlet air of coil B, °C
    double UMGIN1Rec = 80.0;      // inlet relative humidity of coil B, %
    double PORTATA1 = 0.0;        // air flow of coil B, m³/h
    double BASE1 = 0.0;           // finned length of coil B, mm
    double ALTEZZA1 = 0.0;        // finned height of coil B, mm
    qint16 NCMANDATA = 0;         // circuits given for coil A, 0 not given
    qint16 NCRIPRESA = 0;         // circuits given for coil B, 0 not given
    qint32 CONVASCA = 1;          // with drain tray
    qint32 SELTUBOREC = -1;       // chosen tube of coil B, coded as SELTUBO
    qint32 SELALETTAREC = -1;     // chosen fin of coil B, coded as SELALETTA
    qint32 SELAHU = -1;           // the unit chosen in the recovery form; -1 none
    qint32 telaioRec = 3;         // frame kind of coil B
    QString APPSPEC;              // texts of coil A and coil B from the recovery form
    QString APPSPEC1;
    double EFFMINIMA = 68.0;      // minimum recovery efficiency, %

    // --- Not stored -------------------------------------------------------------------------------
    bool CheckVelocity = false;   // the face velocity limit is waived
    double VelocityLimit = 1000.0;     // face velocity limit, m/s
    double DefaultDpMax = 100.0;  // CIRCUITIDPMAX of rows stored without coil B data, kPa
    qint16 DefaultRowsB = 12;     // RANGHI1 of such rows
    qint32 DefaultGlycol = 20;    // PercGlicole of rows without a glycol value, %
    qint32 DefaultTolerance = 1;  // TOLLERANZA of rows without a valid one

    // --- Results of the pair's rating (kHeldByPartner where the partner section holds the figure),
    // stored ---
    static constexpr double kHeldByPartner = -99.0;
    bool RecoveryRated = false;   // the pair is rated
    QString SiglaB;               // designation of coil B
    QString RecoveryMessage;      // message of the last rating
    double CapacityKW = 0.0;      // capacity of the coil, kW
    double EfficiencyA = 0.0;     // efficiencies of the first and second coil, fractions
    double EfficiencyB = 0.0;
    double PairEfficiency = 0.0;  // recovery efficiency of the pair, fraction
    double TgoutPartner = 0.0;    // outlet air of the partner's coil, °C
    double TgoutB = 0.0;          // coil B without partner: outlet air °C and relative humidity %,
    double UmgoutB = 0.0;         // air pressure drop Pa and fluid pressure drop kPa
    double DpAirB = 0.0;
    double DpLiqB = 0.0;
};
