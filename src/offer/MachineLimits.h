#pragma once

#include <QtGlobal>

// Panel, fan and damper limits and the packing time of the unit's model (MACCHINE).
struct MachineLimits
{
    double m_dPackingTime = 0.0;        // TEMPOIMBALLO of the model
    double m_dPanel1 = 0.0;
    double m_dPanel2 = 0.0;
    qint32 m_nFanMax = 0;
    qint32 m_nFanMin = 0;
    qint32 m_nFanMaxAT = 0;
    qint32 m_nFanMinAT = 0;
    qint32 m_nFanMaxZH = 0;
    double m_dDamperVelocity = 4.65;
    double m_dDamperPanel3 = 275.0;
    double m_dDamperCut = 0.0;
};
