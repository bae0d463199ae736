#pragma once

#include <QtGlobal>

// The ecodesign figures of the loaded unit.
struct EcodesignFigures
{
    double m_dRecoveryEfficiency = 0.0; // thermal efficiency of the heat recovery, %
    double m_dRecoveryMinimum = 0.0;    // the efficiency the last tier check asked of it, %
    qint16 m_nRunAroundCoils = 0;
    double m_dSfpLimitTier1 = 0.0;      // W/(m3/s)
    double m_dSfpLimitTier2 = 0.0;
    double m_dRecoveryDropSupply = 0.0; // Pa
    double m_dRecoveryDropReturn = 0.0;
    double m_dInternalDropSupply = 0.0; // reference filter drop plus heat-recovery drop, Pa
    double m_dInternalDropReturn = 0.0;
    double m_dFanEffSupply = 0.0;       // fan system efficiency
    double m_dFanEffReturn = 0.0;
    double m_dFanPowerSupply = 0.0;     // kW
    double m_dFanPowerReturn = 0.0;
    double m_dFanPressureSupply = 0.0;  // external pressure, Pa
    double m_dFanPressureReturn = 0.0;
    double m_dSfpSupply = 0.0;          // W/(m3/s)
    double m_dSfpReturn = 0.0;
    double m_dSfpInt = 0.0;             // -1: a supply fan alone without a reference filter
    // minimum fan efficiencies of the two tiers, %, and the fan efficiency they were computed for
    double m_dMinFanEffTier1 = 0.0;
    double m_dMinFanEffTier2 = 0.0;
    double m_dLastFanEff = 0.0;
};
