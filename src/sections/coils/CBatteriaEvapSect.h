#pragma once

#include "sections/coils/CBatteriaSect.h"
#include "sections/coils/RefrigerantCoilState.h"

// Direct-expansion cooling coil section. Its condensing temperature is its own
// (refrigerant.condensingTempC); the water coil's fluid-side value means nothing to an evaporator
// and keeps its start value.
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
    // A coil's figures and the refrigerant side's: its pressures, drop and distributor.
    QList<HeldInput> HeldResults() const override;
    // The geometry and the refrigerant, as the evaporator form's lists offer them.
    QList<HeldChoice> HeldChoices() const override;
    // The coil and its own drain pan, priced in the material chosen on the form.
    void BuildPriceItems() override;
    // The drain pan keeps the material chosen on the form.
    bool TakesUnitDrainPan() const override { return false; }

    // --- State (RefrigerantCoilState.h), beside the water coil's -------------------------------
    EvaporatorInputs refrigerant;
    EvaporatorRating refrigerantRating;
};
