#pragma once

#include "sections/coils/CBatteriaSect.h"
#include "sections/coils/RefrigerantCoilState.h"

// Condenser (heating) coil section.
class CBatteriaCondSect : public CBatteriaSect
{
public:
    // A condenser is given its condensing temperature or its pressure. A new one, one whose fluid
    // changed with neither left and one switched between steam and a refrigerant condenses at its
    // fluid's usual temperature: a refrigerant at the one the evaporator's circuit condenses at,
    // steam at that of 2 bar, which heats from low-pressure mains.
    static constexpr double kDefaultCondensingTempC = 50.0;
    static constexpr double kDefaultSteamTempC = 120.0;
    static constexpr qint32 kSteamFluid = 9;
    static double DefaultCondensingTempC(qint32 fluidCode)
    {
        return fluidCode == kSteamFluid ? kDefaultSteamTempC : kDefaultCondensingTempC;
    }

    CBatteriaCondSect();

    // The condenser's row of SEZIONE_BATTERIECOND, as the water coil keeps its own (CoilStorage.cpp).
    bool LoadFromOffer(CRowset& accessoryRows, int idOffer, int idSezOfferta) override;
    bool SaveToOffer(int idOfferRighe, int idSezOfferta, int index, CDBCmdBase& session) override;

    // The kind's own "/v" codes of its data sheet; the others as the water coil answers them.
    void GetTechnicalDescription(int start, const QString& cellText, QString& text) override;
    // The condensing pressure (its Tlout column), then the marks of every coil.
    bool AddWordSpecification(platform::word::WordDocument* document) override;
    // The condenser form's numbers: those of every direct-expansion coil, the duty, the condensing
    // pressure, superheat, subcooling and the circuits imposed.
    QList<HeldInput> HeldInputs() const override;
    // The geometry and the fluid, as the condenser form's lists offer them.
    QList<HeldChoice> HeldChoices() const override;

    // --- State (RefrigerantCoilState.h), beside the water coil's -------------------------------
    CondenserInputs refrigerant;
    CondenserRating refrigerantRating;
};
