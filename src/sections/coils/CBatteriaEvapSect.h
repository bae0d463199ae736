#pragma once

#include "sections/coils/CBatteriaSect.h"

// Direct-expansion cooling coil section.
//
// Condensa, RappST, Tlout and DesignValue are the evaporator's own and hide the water coil's
// members of those names: the evaporator's own operations (its constructor, storage, value codes,
// form and rating) use these four, while what it inherits from the water coil (the connection
// side, the Word specification, ...) uses the water coil's, which keep their defaults here.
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
    double& DutyValue() override { return DesignValue; }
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
    double Condensa = 0.0;        // condensate
    double RappST = 0.0;          // sensible to total capacity
    double Tlout = 50.0;          // condensing temperature
    double DesignValue = 0.0;     // the duty value of the kind TipoPotenza
};
