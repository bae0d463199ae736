#pragma once

#include "sections/coils/CBatteriaSect.h"
#include "sections/coils/RecoveryPairState.h"

#include <QString>

// Run-around recovery coil section: the pair of coils of a recovery loop. The water coil's
// structs describe coil A, coilB the second coil.
class CBatteriaRecuperoSect : public CBatteriaSect
{
public:
    CBatteriaRecuperoSect();

    // Takes the air flow and both coils' finned sizes from the unit; a changed air flow or unit
    // size voids the pair's rating, except while the offer loads.
    void LoadMachineData(int idModel) override;
    // Valid, rated, with a role that is rated, within its face velocity limit and priced.
    bool IsCompleteAsIs() const override;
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
    // What the coil exchanges with its air, sensible and latent, kW: the loop's heat. Rows stored
    // before the rating's own figure was kept have the whole kW of Potenza only.
    double GetDutyKw() const override;

    // --- Data sheet ---------------------------------------------------------------------------------
    // The recovery coil's own "/v" codes: its role, capacity in kW, efficiencies and, in the exhaust
    // air only, its drain pan; the others as the water coil answers them.
    void GetTechnicalDescription(int start, const QString& cellText, QString& text) override;
    // The coil's role in the pair, then the marks of every coil.
    bool AddWordSpecification(platform::word::WordDocument* document) override;
    // The numbers the pair's form takes by its fields: coil A's finned size, inlet air, glycol,
    // fluid drop and safety margin, coil B's inlet air, air flow, finned size and fin pitch.
    QList<HeldInput> HeldInputs() const override;
    // Coil A's rating figures as every coil's, the pair's efficiencies and capacity, and coil B's
    // figures where this section holds them (CBatteriaSectInputs.cpp).
    QList<HeldInput> HeldResults() const override;
    // Both coils' geometries, as the pair's form's lists offer them.
    QList<HeldChoice> HeldChoices() const override;

    // --- Storage in SEZIONE_BATTERIERECUPERO (CoilStorage.cpp) ----------------------------------
    // The accessory rows, then the coil's row: both coils' inputs and the pair's results, older
    // rows mended by the read rules and given coil B's defaults. A missing row leaves the coil as
    // the unit made it; false only on a database failure.
    bool LoadFromOffer(CRowset& accessoryRows, int idOffer, int idSezOfferta) override;
    // The accessory rows, then the row of a valid coil.
    bool SaveToOffer(int idOfferRighe, int idSezOfferta, int index, CDBCmdBase& session) override;

    // --- State (RecoveryPairState.h) ------------------------------------------------------------
    // Coil A in the water coil's structs; stored with the section but for velocityCheck.
    RecoveryCoilB coilB;
    RecoveryPairInputs pairInputs;
    RecoveryVelocityCheck velocityCheck;
    RecoveryPairRating pair;

    // The pair's figures that the partner section holds (coil B's outlet air and air drop).
    static constexpr double kHeldByPartner = -99.0;
    // What a stored row leaves out: rows from before coil B was stored have its rows and the
    // maximum fluid drop of these, rows without a glycol share or a valid tolerance class these.
    static constexpr double kDefaultMaxFluidDropKpa = 100.0;
    static constexpr qint16 kDefaultCoilBRows = 12;
    static constexpr qint32 kDefaultGlycolPct = 20;
    static constexpr qint32 kDefaultToleranceClass = 1;
};
