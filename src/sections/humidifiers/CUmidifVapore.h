#pragma once

#include "sections/humidifiers/AtomiserDesign.h"
#include "sections/humidifiers/CUmidificatore.h"
#include "platform/values/Currency.h"

#include <QList>
#include <QString>
#include <array>

// Steam and atomising humidifier section. The value of accessory kind 78 chooses the variant: a
// plain steam humidifier (209), steam of the section's own resistance generator (210), a
// producer's humidifier with its lances from the catalogue (306), the compressed-air atomiser
// (558) and the high-pressure water atomiser (606). The variant decides the data-sheet layout,
// completeness, the texts and the production objects.
class CUmidifVapore : public CUmidificatore
{
public:
    static constexpr int kPlainSteam = 209;
    static constexpr int kCompressedAirAtomiser = 558;
    static constexpr int kHighPressureAtomiser = 606;
    // accessory kind of the distributors' material
    static constexpr int kMaterialKind = 80;
    // the humidifier's lances in the air stream, a row of "PERDITE DI CARICO"
    static constexpr int kLancePressureDropTable = 1001;
    // "The humidifier's catalogue data are missing."
    static constexpr int kCatalogueError = 30170;
    // "The producer's humidifier is not part of the supply."
    static constexpr int kProducerNotSuppliedError = 10520;

    CUmidifVapore();

    // The variant: the value of accessory kind 78, -1 without a choice.
    int Variant() const;
    // A variant chosen (kind 78), whoever chose it, is set up here, so that it prices and
    // prints alike on every path: its design no longer holds; with air through the unit part a
    // steam variant whose setup (equipment.steamSetup: 1 the generators, 2 the producer's) differs
    // from the last one starts without a steam flow, takes that setup and is calculated again as
    // "Calculate" left it; an atomiser starts without a steam flow and is designed. Not while the
    // unit loads: its stored values stand.
    void OnAccessoryChanged(int kind, int value) override;
    // The steam setup of a variant: 1 for the electrode and resistance generators, 2 for the
    // producer's humidifier, 0 for the others.
    static int SteamSetupOf(int variant);
    // The steam variants (209, 210, 306) give the air their steam's heat, the atomisers rate an
    // adiabatic humidification. A steam variant with a steam flow adds that steam to the dry air
    // of its unit part; without one it humidifies by its efficiency. The steam variants 210 and
    // 306 have no design of their own: a calculation makes them valid when it succeeds. A steam
    // variant without a steam flow takes the steam its efficiency calls for (whole kg/h, no more
    // than a producer's humidifier gives) as its flow and humidifies by it, so that the form, the
    // texts and a reopened unit give one flow. An atomiser is designed for the humidification a
    // successful calculation gives.
    bool ComputeHumidifier(bool givenQuantity) override;
    // The humidity ratio a steam flow (kg/h) adds to the air of the section's unit part at its
    // inlet state, g/kg; 0 without air.
    double SteamHumidityIncrease(double steamFlowKgh) const;
    // The water (kg/h, two decimals) that the air of the section's unit part takes up at the
    // calculated outlet: the dry air at the inlet state times the humidity added; 0 without air.
    double WaterTakenUpKgh() const;
    // The steam variants: the electrode and resistance generators, the producer's humidifier.
    static bool IsSteamVariant(int variant);
    // What keeps a steam variant from an outlet relative humidity wanted.
    enum class OutletAim { Reached, NotAboveInlet, Saturated, BeyondOutput };
    // The steam flow (whole kg/h, as it is stored: the first that gets there) that brings the
    // air of the section's unit part from its inlet to the outlet relative humidity wanted, into
    // feed.steamFlowKgh and the texts' flow; the outlet then follows from it. Steam only adds
    // water, the air cannot leave above saturation and a producer's humidifier gives no more
    // than its output: an aim at or below the inlet's humidity, at 100 % and above, or one that
    // takes more steam than the output, changes nothing and answers why (neededFlowKgh, when
    // given, takes the steam the aim takes).
    OutletAim AimAtOutletHumidity(double relHumidityPct, double* neededFlowKgh = nullptr);
    // The most steam the variant gives, kg/h: the output of the producer's humidifier chosen
    // (306); 0 where nothing limits it.
    double SteamOutputKgh() const;
    // The steam (whole kg/h) that the efficiency calls for at the inlet state; 0 when the
    // efficiency calculation fails.
    double SteamByEfficiencyKgh() const;

    // --- Catalogue selections and designs ------------------------------------------------------------
    // The producer's humidifier of equipment.producerId and the longest of its lances that fits
    // across the unit (fit.longestLanceMm; the 54 mm AISI 316 lance is made from 850 mm up). Without either
    // the section shows error 30170 and is not loaded; with both it is loaded and shows 10520
    // for a producer's humidifier that the unit row does not supply, else no error. The steam
    // view refreshes its title afterwards.
    bool SelectProducerAndLance();
    // The high-pressure water atomiser from the section's duty and choices and the unit part at
    // the section; atomiserChoice.curveOverlapPct keeps the overlap the design used.
    void DesignHighPressureAtomiser();
    // The compressed-air atomiser for feed.waterFlowKgh with the heads of the catalogue for the
    // unit's height. Any result but Designed sets the status flag (error 30170 when no head
    // serves the height); the main window is told in every case.
    AtomisingHeadsResult SelectAtomisingHeads();
    // The compressed-air atomiser for the water the air takes up (WaterTakenUpKgh, kept in
    // feed.waterFlowKgh), as SelectAtomisingHeads.
    AtomisingHeadsResult DesignCompressedAirAtomiser();

    // --- Section contract ------------------------------------------------------------------------
    // "umidifvaporefog.ogl" for 606, "umidifvaporeCOMP.ogl" for 558, else "umidifvapore.ogl".
    bool LoadGridTemplate() override;
    // The variants 210, 306, 558 and 606 stay incomplete (status flag set) without a valid design.
    bool IsComplete() override;
    bool IsCompleteAsIs() const override;
    // A design is worked out, not stored: the unit opened again takes the producer's humidifier
    // and its lance from the catalogue again and calculates (and so designs) the variant anew
    // from its stored duty, before the fans are chosen against the humidifier's drop. The texts
    // state the stored steam flow. A steam variant takes its own steam setup, whatever was stored.
    QString RestoreStoredState() override;
    // -1 when incomplete, else the rule of the type plus the lances' drop.
    double GetPressureDrop() override;
    double GetWeight() override;
    bool NeedsPartition(bool flag) override;
    int GetExtraRows() override;
    void FillDetailGrid(CCoreGrid& grid) override;
    // the room between the humidifier's two frame profiles, less one profile
    double GetStoredDimension(const infoPannelliSezione* module) override;
    // the humidifier's components start 100 mm after its first frame profile
    double GetComponentOffset(const infoPannelliSezione& module) override;
    // The variant's line and the distributors' material.
    void GetExtraDescription(QStringList& texts) override;
    // "/v" codes: the variant's description (1), the unit material (2), the compressed-air
    // design (21 to 24), the steam flow, inlet and outlet air and humidity added (30 to 33), the
    // high-pressure design (100 to 110), quantity and prices (401 to 405), probe and kit (550,
    // 560). Other codes give one blank.
    void GetTechnicalDescription(int start, const QString& cellText, QString& text) override;
    // The producer's model or the steam flow (316) and the producer's control (183), then the
    // humidifier's placeholders.
    bool AddWordSpecification(platform::word::WordDocument* document) override;
    // Lances, the producer's cabinet, the component block and, for the atomisers, the side
    // accessories.
    void BuildProductionParts(infoPannelliSezione& module) override;
    // The atomisers stand between two profiles of their own.
    void ComputeFrameProfiles(infoPannelliSezione& module) override;
    // The section has no price lines of its own.
    void BuildPriceItems() override;

    // --- Steam equipment -----------------------------------------------------------------------------
    AtomiserDesign design;               // the high-pressure results and the compressed-air counts
    // The lances the catalogue gave; not stored.
    struct Lances
    {
        qint32 count = 0;                // of the variants without producer
        qint32 producerCount = 0;        // of the producer's humidifier
        qint32 materialCode = 2;
        qint32 diameterCode = -1;
        qint32 lengthMm = -1;            // of the chosen lance
        qint32 resistanceLengthMm = -1;  // of the resistance variant (210) in production
    };
    // The producer's humidifier the catalogue gave; not stored.
    struct ProducerUnit
    {
        qint32 model = -1;                  // the producer's model number
        double steamOutputKgh = 0.0;
        std::array<double, 3> cabinetMm{};  // in the drawing: width, height, depth
        qint32 listPlace = 0;               // of the producer last chosen
    };
    Lances lances;
    ProducerUnit producerUnit;
    double printedSteamFlowKgh = 0.0;    // the steam flow in the texts
    QList<Currency> extraPrices;         // extra amounts summed by code 403
    QString atomiserModel;               // atomiser model text of code 405

private:
    void SetUpVariant(int variant);
    // a variant that is designed, without a valid design
    bool LacksDesign() const;
    // The dry air of the section's unit part at the inlet state, kg/h; 0 without air.
    double DryAirFlowKgh() const;
    // The steam (kg/h) that adds that humidity ratio to the dry air.
    double SteamFlowKgh(double humidityIncreaseGPerKg) const;
    // The steam flow the texts give, kg/h: the flow the form took, else the steam the air takes up.
    double TextSteamFlowKgh() const;
    QString VariantDescription();
    QString UnitMaterialLine();
    // the unit's discount applied to an amount
    Currency Discounted(Currency amount) const;
};
