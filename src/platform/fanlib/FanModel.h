#pragma once

#include <array>
#include <optional>

// One fan: a family's dimensionless characteristics at one impeller size. The affinity laws carry
// a point of the family to any speed and density: at fixed flow coefficient phi, Q ~ n D^3,
// p ~ rho n^2 D^2, P ~ rho n^3 D^5. Units: SI inside (m, m/s, m3/s, Pa, W); flows in m3/h only at
// the library interfaces.
namespace fanlib {

using OctaveBands = std::array<double, 8>; // 63 ... 8000 Hz, dB

// Static pressure and power coefficients of one fan family, valid on [phiMin, phiMax] only.
struct FanFamily
{
    std::array<double, 4> psiStatic{}; // psi_s(phi) = a0 + a1 phi + a2 phi^2 + a3 phi^3
    std::array<double, 3> lambdaRef{}; // power coefficient at the reference size 0.5 m
    double outletAreaRatio = 1.0;      // housing outlet area / impeller disc area
    double phiMin = 0.0;
    double phiMax = 0.0;
    int blades = 0;
    double inletOffsetDb = 0.0; // inlet sound power relative to the outlet's
};

// Specific sound power levels (dB re 1 cfm and 1 in. wg) and the blade-pass increment.
struct FanSoundRow
{
    OctaveBands specificLevels{};
    double bladePassIncrement = 0.0;
};

struct FanSound
{
    OctaveBands outlet{};
    OctaveBands inlet{};
    OctaveBands total{}; // inlet and outlet together
    double outletA = 0.0; // dB(A)
    double inletA = 0.0;
};

struct FanOperatingPoint
{
    double flowM3s = 0.0;
    double density = 0.0;
    double tipSpeed = 0.0; // m/s
    double speedRpm = 0.0;
    double phi = 0.0;
    double staticPressurePa = 0.0;
    double dynamicPressurePa = 0.0; // at the fan outlet
    double totalPressurePa = 0.0;
    double shaftPowerW = 0.0;
    double staticEfficiency = 0.0;
    double totalEfficiency = 0.0;
};

// The A-weighting the fan libraries rate their fans' A-weighted levels with, as subtracted per
// octave band, 63 Hz to 8 kHz (dB, IEC 61672-1).
inline constexpr OctaveBands kFanRatingAWeightingDb{26.2, 16.1, 8.6, 3.2, 0.0, -1.2, -1.0, 1.1};

double energySumDb(const OctaveBands& bands);
double aWeightedDb(const OctaveBands& bands);
// 10 lg(10^(a/10) + 10^(b/10)) band by band
OctaveBands energySum(const OctaveBands& a, const OctaveBands& b);

class FanModel
{
public:
    static constexpr double kReferenceDiameterM = 0.5;
    static constexpr double kMaxPressurePa = 3000.0;
    static constexpr double kMaxFlowM3h = 200000.0;

    enum class SizeEffect { On, Off };

    FanModel(const FanFamily& family, const FanSoundRow& sound, double diameterM,
             SizeEffect sizeEffect = SizeEffect::On);

    const FanFamily& family() const { return m_family; }
    double diameterM() const { return m_diameter; }
    double discAreaM2() const { return m_area; }

    double psiStatic(double phi) const;
    double psiDynamic(double phi) const;
    // with the size effect on the total efficiency (Ackeret) when it is on
    double lambda(double phi) const;
    double staticEfficiency(double phi) const;
    double totalEfficiency(double phi) const;
    // peak static efficiency on the range and where it lies
    double bestStaticEfficiency() const { return m_bestEfficiency; }
    double bestEfficiencyPhi() const { return m_bestPhi; }
    // the flow coefficient where eta_s reaches a level left or right of the peak; none when it
    // does not on the range
    std::optional<double> phiAtStaticEfficiency(double level, bool leftOfPeak) const;

    // The point at flow coefficient phi and tip speed u.
    FanOperatingPoint pointAt(double phi, double tipSpeed, double density) const;
    // The point that makes static pressure p at flow q: none outside the fan's range (right of
    // phiMax, left of phiMin) or outside the model's range (pressure, flow, density).
    std::optional<FanOperatingPoint> solveDuty(double flowM3s, double staticPressurePa, double density) const;

    // Outlet sound power per octave band at a point (ASHRAE specific levels, efficiency
    // correction, blade-pass increment in the band of z n / 60).
    OctaveBands outletSound(const FanOperatingPoint& point) const;
    // outlet, inlet and total spectra, each band raised by extraDb
    FanSound sound(const FanOperatingPoint& point, double extraDb = 0.0) const;
    // the off-peak correction C(r), r = eta_s / eta_s,max
    static double efficiencyCorrectionDb(double efficiencyRatio);

    double tipSpeedOf(double speedRpm) const;
    double speedOf(double tipSpeed) const;

private:
    struct OutletLevel
    {
        double baseDb = 0.0;    // the point's level over the specific levels
        int bladePassBand = -1; // the band the blade-pass frequency falls in, if any
    };
    OutletLevel outletLevel(const FanOperatingPoint& point) const;
    OctaveBands outletBands(const OutletLevel& level) const;

    FanFamily m_family;
    FanSoundRow m_sound;
    double m_diameter;
    double m_area;
    double m_ackeretFactor;
    double m_bestPhi = 0.0;
    double m_bestEfficiency = 0.0;
    // sound energies of the specific levels less the A-weighting, 10^((K_w - A) / 10), by band
    OctaveBands m_weightedBandEnergy{};
    double m_bladePassFactor = 1.0;  // 10^(BFI / 10)
    double m_inletAndOutletDb = 0.0; // the total over the outlet, band by band
};

} // namespace fanlib
