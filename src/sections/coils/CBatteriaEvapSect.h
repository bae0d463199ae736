#pragma once

#include "sections/coils/CBatteriaSect.h"

// Direct-expansion cooling coil section. Its condensing temperature is its own; the water coil's
// fluid-side value (Tlout) means nothing to an evaporator and keeps its start value.
class CBatteriaEvapSect : public CBatteriaSect
{
public:
    CBatteriaEvapSect();

    // The evaporator's row of SEZIONE_BATTERIEEVAP, as the water coil keeps its own (CoilStorage.cpp).
    bool LoadFromOffer(CRowset& accessoryRows, int idOffer, int idSezOfferta) override;
    bool SaveToOffer(int idOfferRighe, int idSezOfferta, int index, CDBCmdBase& session) override;

    // Loads the evaporator's own picture ("edsep" with a separator, else "ed"), then draws as
    // every section does, which composes the symbol again.
    int DrawSection(QPainter* painter, int left, int top, int right, int bottom, bool draw) override;

    // The kind's own "/v" codes of its data sheet; the others as the water coil answers them.
    void GetTechnicalDescription(int start, const QString& cellText, QString& text) override;
    // The evaporator form's numbers: those of every direct-expansion coil, its own duty and
    // condensing temperature, superheat and subcooling.
    QList<HeldInput> HeldInputs() const override;
    // The coil and its own drain pan, priced in the material chosen on the form.
    void BuildPriceItems() override;
    // The drain pan keeps the material chosen on the form.
    bool TakesUnitDrainPan() const override { return false; }

    double PresCond = 0.0;        // condensing pressure of the rating
    double PresEvap = 0.0;        // evaporating pressure of the rating
    double Surrisc = 5.0;         // superheat, K
    double Sottoraff = 5.0;       // subcooling, K
    double DiametroDistr = 0.0;   // distributor diameter, mm (stored without decimals)
    double DPLIQC = 0.0;          // refrigerant-side pressure drop, K
    double condensingTempC = 50.0;    // stored in the column Tlout
};
