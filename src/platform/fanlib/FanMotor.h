#pragma once

#include <array>
#include <string>

// Motors of the fan engine: efficiency at rated output from the IEC 60034-30-1 interpolation, a
// load-dependent loss model and the electrical input with or without an inverter.
namespace fanlib {

// Standard IEC motor ratings, kW, ascending.
inline constexpr std::array<double, 26> kIecRatingsKw{0.18, 0.25, 0.37, 0.55, 0.75, 1.1, 1.5, 2.2, 3, 4, 5.5, 7.5, 11,
                                                      15, 18.5, 22, 30, 37, 45, 55, 75, 90, 110, 132, 160, 200};

enum class MotorKind { Ac, Ec, PermanentMagnet };

struct MotorRating
{
    MotorKind kind = MotorKind::Ac;
    double ratedKw = 0.0;
    int poles = 4;
    std::string efficiencyClass; // "IE1" ... "IE5"
    bool premium = false;        // 15 % lower losses than the basic motor of its class
    int phases = 3;
    double voltage = 400.0;
};

class FanMotor
{
public:
    static constexpr double kInverterEfficiency = 0.97;
    static constexpr double kEcElectronicsEfficiency = 0.97;
    static constexpr double kNoLoadLossShare = 0.35;

    // Rated efficiency of a 50 Hz motor of an IEC class (2, 4, 6 or 8 poles), in %; NaN for a class or pole count
    // the table has no line for.
    static double iecEfficiencyPercent(const std::string& efficiencyClass, int poles, double ratedKw);

    explicit FanMotor(const MotorRating& rating);

    const MotorRating& rating() const { return m_rating; }
    // rated efficiency of the motor unit: motor, and for EC motors their electronics
    double ratedEfficiency() const { return m_ratedEfficiency; }
    // rated electrical input, kW, with the inverter of AC and PM motors
    double ratedInputKw() const;
    // electrical input at a shaft power, W
    double electricalInputW(double shaftPowerW) const;
    double powerFactor() const;
    // line current at the rated input and a supply voltage, A
    double currentA(double voltage) const;

private:
    bool hasInverter() const { return m_rating.kind != MotorKind::Ec; }

    MotorRating m_rating;
    double m_ratedEfficiency;
};

} // namespace fanlib
