#pragma once

#include "production/infoDwg.h"
#include "sections/base/CBaseSect.h"
#include "sections/base/BuiltInFilter.h"
#include "sections/recovery/CSerrandeSect.h"

#include <QRect>

#include <functional>
#include <memory>
#include <utility>

class CCachedRecordset;

// The base of the heat recovery sections (plate and rotary exchangers): the design states of the
// two air streams, the efficiency and pressure drop the selection must meet, the two built-in cell
// filters and the three dampers on the section's top, which the section owns and stores with its
// own rows.
class CRecuperatoreSect : public CBaseSect
{
public:
    // Accessory kinds of the dampers that the base reads.
    static constexpr int kRecirculationOption = 121;    // 656: the section has no recirculation damper
    static constexpr int kNoRecirculationDamper = 656;
    // Options of the outdoor-air and exhaust-air dampers that the executive drawing reads: the
    // damper at the section's front instead of its top, and no damper drawn.
    static constexpr int kDamperExecutionOption = 220;
    static constexpr int kDamperAtFront = 9999;
    static constexpr int kDamperDrawingOption = 9999;
    static constexpr int kDamperNotDrawn = 5455;

    // Dry thermal efficiency of the chosen exchanger, %; 0 while nothing is chosen.
    virtual double GetThermalEfficiency() { return 0.0; }
    // The supply air that the chosen exchanger gives in summer or in winter; zeros while nothing
    // is chosen (HasSelection false).
    virtual AirState GetSupplyOutletState(bool /*summer*/) const { return {}; }
    // The season's supply air of the chosen exchanger; none while nothing is chosen.
    std::optional<AirState> GetLeavingAir(bool summer) const override;
    // Gives a stream without a flow the flow of its unit part (the supply part's to the outdoor
    // air, the return part's to the exhaust air): nothing is rated at no flow; with
    // `replaceStored` every stream whose part has a flow takes it. True when a flow was taken.
    bool TakeUnitFlows(bool replaceStored = false);
    // Whether an exchanger has been chosen and its results are at hand (not before the selection
    // runs again after a load).
    virtual bool HasSelection() const { return false; }

    // --- Design inputs (CRecuperatoreSectInputs.cpp) --------------------------------------------
    // The numbers the exchanger is selected with. Each enters through SetInput, which refuses by
    // the one input rule (AcceptInput) a value that is not finite or lies outside its field's
    // range; the section then keeps its value.
    enum class Field {
        OutdoorFlow,        // m_design.outdoorFlowM3s
        ExhaustFlow,        // m_design.exhaustFlowM3s
        OutdoorTemp,        // m_design.outdoorTempC
        ExhaustTemp,        // m_design.exhaustTempC
        OutdoorRH,          // m_design.outdoorRelHumidityPct
        ExhaustRH,          // m_design.exhaustRelHumidityPct
        MinEfficiency,      // m_design.minEfficiencyPct
        SetPressureDrop,    // m_design.maxPressureDropPa
    };
    double Input(Field field) const;
    InputField InputFieldOf(Field field) const;
    bool SetInput(Field field, double value);
    QList<HeldInput> HeldInputs() const override;
    // an exchanger is never cut between transport modules
    double GetMaxModuleLength() override { return 90000.0; }
    bool CanChangeTo(bool) override { return true; }

    // The dampers take the section's offer with its place.
    void SetPosition(int position) override;
    // The outdoor-air, recirculation and exhaust-air dampers, which renumbering places with it.
    QList<CBaseSect*> GetDamperParts() override;
    // The model's lengths, then the accessory options of the section and its dampers.
    void LoadMachineData(int idModel) override;
    // With the offer's recovery chart flag: the outdoor state and the chosen exchanger's winter
    // supply state (the outdoor state again while nothing is chosen), then the winter
    // recirculated state when the unit recirculates air.
    void AddConnectionPoints() override;
    // The values of the dampers and the casing; a single blank for any other code.
    void GetTechnicalDescription(int start, const QString& cellText, QString& text) override;
    // 1001 to 1999: the choice of accessory kind code - 1000; others the base's.
    void ExpandTextCode(int start, const QString& cellText, QString& text) override;
    // The section's accessory choices, then each damper's choices from the section's owned rows
    // in stored order. A damper without a row keeps what it holds.
    bool LoadFromOffer(CRowset& accessoryRows, int idOffer, int idSezOfferta) override;
    // The section's accessory choices, then per damper (outdoor air, recirculation, exhaust air)
    // an owned OFFERTA_SEZIONI row at the section's place and the damper's choices under its key.
    // False at the first failure; the offer's save then rolls the unit back.
    bool SaveToOffer(int idOfferRighe, int idSezOfferta, int index, CDBCmdBase& session) override;

    // Places the three dampers on the section's top, each sized for its air flow at the model's
    // damper face velocity: the outdoor-air and exhaust-air dampers as single dampers, the
    // recirculation damper as a top damper by its option. With offsetsOnly not 0 the sizes stay
    // and the dampers are placed again.
    virtual void UpdateDamperSizes(int offsetsOnly);
    // The selection sizes the dampers; a section read back from an offer (which keeps no damper
    // sizes) has them sized here, before they are drawn or printed.
    void SizeUnsizedDampers();

    // The outdoor-air and exhaust-air dampers in the executive drawing, for the module's face
    // index 1, laid out from the module's own start: on the section's top, or at its front in a
    // unit of two levels where the kind stacks its dampers; the recirculation damper only takes
    // the section's position. Nothing in a unit of two levels when the section does not share a
    // module (module kind other than 0). The section keeps the larger inlet and top extensions
    // the dampers gave it. std::out_of_range for a damper without its offset.
    void BuildRecoveryDamperParts(infoPannelliSezione& module);

    // --- Design data of the two air streams --------------------------------------------------------
    // What the user and the unit give the selection: the winter states of the two streams and
    // the limits a chosen exchanger must meet.
    struct AirStreamDesign
    {
        qint16 zone = 0;                      // ZONA: preset of the outdoor temperature
        double outdoorFlowM3s = 0.0;
        double exhaustFlowM3s = 0.0;
        double minEfficiencyPct = 67.0;       // the least the selection accepts
        double outdoorTempC = -26.0;
        double exhaustTempC = 22.0;
        double outdoorRelHumidityPct = 80.0;
        double exhaustRelHumidityPct = 30.0;
        double maxPressureDropPa = 0.0;       // the most the selection accepts; each kind sets it
    };
    AirStreamDesign m_design;

    // The built-in cell filters.
    const std::unique_ptr<BuiltInFilter> m_filter1;
    const std::unique_ptr<BuiltInFilter> m_filter2;
    // The dampers on the section's top.
    CSerrandeSect m_outdoorDamper{SectionType::DamperPart};
    CSerrandeSect m_recircDamper{SectionType::RecoveryDamperPart};
    CSerrandeSect m_exhaustDamper{SectionType::DamperPart};

protected:
    CRecuperatoreSect();

    // The material of the casing around the exchanger, in the print language: the unit's
    // construction 1 to 3 (galvanised steel, aluminium, stainless steel), or for a unit of
    // standard or another construction its outer sheet.
    QString CasingMaterialText() const;

    // The summer supply air of a chosen exchanger. The selection rates the winter design only, so
    // the unit's summer outdoor air is moved towards its summer return (recirculated) air by the
    // exchanger's temperature ratio and humidity efficiency (EN 308:
    // t_s,out = t_s,in + ε_t (t_e,in − t_s,in), x_s,out = x_s,in + ε_x (x_e,in − x_s,in));
    // a supply state past saturation leaves saturated. Zeros without an offer.
    AirState SummerSupplyState(double temperatureRatioPct, double humidityEfficiencyPct) const;

    // Reloads the accessory catalogue of the section's type and of the dampers' types from the
    // application's accessory cache, keeping each choice held whose value the catalogue still
    // lists: the models' recompute loads again and must not reset the choices.
    void LoadAccessoryOptions(CCachedRecordset& accessories);
    // The base rows and dampers, then the kind's own row of those columns: false when one cannot
    // be read. A section stored before it had a row leaves row empty and keeps its values; with a
    // row it takes its key, and readRow takes the rest, before the streams follow the unit.
    bool LoadWithKindRow(CRowset& accessoryRows, int idOffer, int idSezOfferta, const QString& table,
                         const QStringList& columns, const std::function<void(const CRowset&)>& readRow, CRowset& row);
    // The chosen exchanger's drop of an air side (2 the supply side, 3 the return side), Pa; 100000
    // for another side.
    static double ChosenSideDrop(int side, double supplySidePa, double returnSidePa);
    // The flow of a unit part (m3/s) a stream takes: the part's flow on a refresh or when the
    // stored flow was the unit's nominal flow, else the stored flow.
    double FollowedFlow(double storedM3s, int partSelector, bool refresh) const;

    // Whether the dampers stand at the front of the section: in a unit of two levels or a
    // stacked one.
    virtual bool DampersStackAtFront();
    // The damper at the front before a junction, and the one at the front otherwise: the
    // outdoor-air and the exhaust-air damper.
    virtual std::pair<CSerrandeSect*, CSerrandeSect*> FrontDampers();
    static bool DrawsDamper(CSerrandeSect& damper);
    static bool DamperAtFront(CSerrandeSect& damper);
    // The exchanger's block in the executive drawing, centred at x, y of the view.
    static infoDwg RecoveryBlock(qint16 view, double x, double y);

    // --- The unit drawing ----------------------------------------------------------------------
    // The exchanger stands on the unit's frame base: its picture shows the frame and reaches lower.
    bool SymbolOnFrame() const;
    // Where the picture is drawn: from the top raised by the drawing offset to the bottom, lower
    // on a frame base; as wide as the printed band, else by the picture's aspect ratio in a scaled
    // drawing or the kind's symbol width in percent of the height, the height shared by `decks`
    // levels; from left on, or up to left in a right-to-left drawing.
    QRect SymbolRect(const CEMF& picture, int left, int top, int right, int bottom, double decks) const;
    // The section's symbol rectangle of the unit drawing, its right and bottom edges included.
    void KeepSymbolRect(const QRect& drawn);

private:
    void BuildTopRecoveryDampers(infoPannelliSezione& module);
    void BuildFrontRecoveryDampers(infoPannelliSezione& module);
    // the three dampers in page and storage order
    std::array<CSerrandeSect*, 3> Dampers();
};
