#pragma once

#include "sections/recovery/CRecuperatoreSect.h"

#include <gtest/gtest.h>

// The design of a recovery section whose every stored value tells its rounding apart; its flows
// are those of a 10 000 m³/h unit (2.7777… m³/s).
inline void SetStoredDesign(CRecuperatoreSect& section, double minEfficiencyPct)
{
    section.m_design = {.zone = 2,
                        .outdoorFlowM3s = 10000.0 / 3600.0,
                        .exhaustFlowM3s = 9000.0 / 3600.0,
                        .minEfficiencyPct = minEfficiencyPct,
                        .outdoorTempC = -12.346,
                        .exhaustTempC = 21.5,
                        .outdoorRelHumidityPct = 85.004,
                        .exhaustRelHumidityPct = 35.0,
                        .maxPressureDropPa = 180.5};
}

// That design as a save gives it back: the flows as they were, the temperatures to two decimals,
// the humidities whole, the efficiency as the kind keeps it.
inline void ExpectStoredDesign(const CRecuperatoreSect& back, double minEfficiencyPct)
{
    EXPECT_DOUBLE_EQ(back.m_design.outdoorFlowM3s, 10000.0 / 3600.0) << "not rounded";
    EXPECT_DOUBLE_EQ(back.m_design.exhaustFlowM3s, 9000.0 / 3600.0);
    EXPECT_DOUBLE_EQ(back.m_design.outdoorTempC, -12.35);
    EXPECT_DOUBLE_EQ(back.m_design.exhaustTempC, 21.5);
    EXPECT_DOUBLE_EQ(back.m_design.outdoorRelHumidityPct, 85.0);
    EXPECT_DOUBLE_EQ(back.m_design.exhaustRelHumidityPct, 35.0);
    EXPECT_EQ(back.m_design.zone, 2);
    EXPECT_DOUBLE_EQ(back.m_design.minEfficiencyPct, minEfficiencyPct);
    EXPECT_DOUBLE_EQ(back.m_design.maxPressureDropPa, 180.5);
}
