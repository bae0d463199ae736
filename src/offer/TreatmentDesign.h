#pragma once

#include "charts/pnt.h"

#include <QList>
#include <array>

struct TreatmentDesign
{
    // The treatment sheet's values and flags are these members:
    //   winter outdoor, recirculated air      m_dWinterOutdoor..., m_dWinterRecirc...
    //   summer outdoor, recirculated air      m_dSummerOutdoor..., m_dSummerRecirc...
    //   summer mixture (coil inlet)           m_dTreatSummerTemp, m_dTreatSummerRH, m_dTreatSummerFlow
    //   winter mixture (coil inlet)           m_dTreatWinterTemp, m_dTreatWinterRH, cell WinterMixtureFlow
    //   the treatment data are in use         m_bTreatmentCalc
    //   consider the heat recovery            m_bSizeRecovery
    //   size the post-heating coil            m_bSizePostHeater
    //   size the summer post-heating coil     m_nTreatOptionA
    //   check the post-heating coil           m_nTreatOptionB
    //   check the cooling coil                m_bCheckCoolingCoil
    //   size the heat recovery                m_bDesignRecovery
    // and the cells of m_dTreatmentValues below (temperatures °C, humidities %, powers kW).
    enum TreatmentCell {
        WinterMixtureFlow = 0,      // m3/h
        WinterOutletTemp = 1,       // air leaving the unit, written by the coil calculations
        WinterOutletRH = 2,
        SummerOutletTemp = 3,
        SummerOutletRH = 4,
        HeatingCoilTemp = 5,        // outlet temperature wanted, or the coil's power
        HeatingCoilPower = 6,
        SecondHeatingTemp = 7,      // second heating coil of two in a row
        SecondHeatingPower = 8,
        CoolingCoilTemp = 9,
        CoolingCoilPower = 10,
        PostHeatingTemp = 11,
        PostHeatingPower = 12,
        SummerPostHeatingTemp = 13, // the second of two heating coils in a row, in summer
        SummerPostHeatingPower = 14,
        CheckWaterInletTemp = 15,   // water inlet and air outlet of the cooling-coil check
        // cell 16 is 45 after a reset; no value of the treatment sheet
        CheckAirOutletTemp = 17,
        // cell 18 is no value of the treatment sheet
        Humidification = 19,        // g/kg added by the humidifier
    };
    // The same outdoor and recirculated flows (m3/h) for both seasons.
    void SetSeasonFlows(double outdoorM3h, double recircM3h)
    {
        m_dWinterOutdoorFlow = m_dSummerOutdoorFlow = outdoorM3h;
        m_dWinterRecircFlow = m_dSummerRecircFlow = recircM3h;
    }

    qint32 m_bTreatmentCalc = 1;
    qint32 m_bSizeRecovery = 1;
    qint32 m_bSizePostHeater = 1;
    double m_dSummerOutdoorTemp = 0.0;
    double m_dSummerOutdoorRH = 0.0;
    double m_dSummerOutdoorFlow = 0.0;
    double m_dSummerRecircTemp = 0.0;
    double m_dSummerRecircRH = 0.0;
    double m_dSummerRecircFlow = 0.0;
    double m_dWinterOutdoorTemp = 0.0;
    double m_dWinterOutdoorRH = 0.0;
    double m_dWinterOutdoorFlow = 0.0;
    double m_dWinterRecircTemp = 0.0;
    double m_dWinterRecircRH = 0.0;
    double m_dWinterRecircFlow = 0.0;
    QList<pnt> m_arrTreatmentSteps;     // the states the treatment chart shows
    qint32 m_nTreatOptionA = 0;
    qint32 m_nTreatOptionB = 0;
    qint32 m_bCheckCoolingCoil = 0;
    double m_dTreatSummerTemp = 0.0;
    double m_dTreatSummerRH = 0.0;
    double m_dTreatSummerFlow = 0.0;
    double m_dTreatWinterTemp = 0.0;
    double m_dTreatWinterRH = 0.0;
    std::array<double, 20> m_dTreatmentValues{};
    qint32 m_bDesignRecovery = 0;
    // scratch list of the section whose treatment states are being collected
    QList<pnt> m_arrSectionPoints;
    double m_dAirPressure = 101325.0;   // Pa
};
