#pragma once

#include "sections/coils/CBatteriaSect.h"

// Condenser (heating) coil section.
class CBatteriaCondSect : public CBatteriaSect
{
public:
    CBatteriaCondSect();

    // The condenser's row of SEZIONE_BATTERIECOND, as the water coil keeps its own (CoilStorage.cpp).
    bool LoadFromOffer(CRowset& accessoryRows, int idOffer, int idSezOfferta) override;
    bool SaveToOffer(int idOfferRighe, int idSezOfferta, int index, CDBCmdBase& session) override;

    // The kind's own "/v" codes of its data sheet; the others as the water coil answers them.
    void GetTechnicalDescription(int start, const QString& cellText, QString& text) override;
    // The condensing pressure of its Tlout column, then the marks of every coil.
    bool AddWordSpecification(platform::word::WordDocument* document) override;
    // The condenser form's numbers: those of every direct-expansion coil, the duty, the condensing
    // pressure, superheat, subcooling and the circuits imposed.
    QList<HeldInput> HeldInputs() const override;

    double TempCond = 0.0;        // condensing temperature of the rating
    double TloutCond = 0.0;       // condensing pressure, bar, typed or rated (column Tlout)
    double Surrisc = 0.0;         // superheat, K
    double Sottoraff = 0.0;       // subcooling, K
    double Dpliqc = 0.0;          // refrigerant-side pressure drop, K
    qint16 NCimp = 0;             // circuits imposed
};
