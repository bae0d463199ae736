#pragma once

#include "sections/base/CBaseSectGrid.h"

// Supply or return fan section: one fan or a fan array with its motor.
class CVentMandata : public CBaseSectGrid
{
public:
    CVentMandata();

    // Electrical input power of the section: one fan's times the number of fans, kW.
    double GetTotalAbsorbedPower() const;

    bool IsFanReversed() const override { return m_bReversed; }
    int GetFanArrangement() const override { return m_nArrangement; }
    bool IsReturnFan() const override { return m_bReturnFan; }
    // the dampers of a fan section are motorised
    bool HasDamperActuator() override { return true; }

    bool m_bReturnFan = false;      // the section serves the return (extract) air
    bool m_bReversed = false;       // "Inverti ventilatore": the fan blows against the row
    qint32 m_nArrangement = 0;      // drive arrangement code of the fan form
    qint16 m_nFanCount = 1;         // fans of the fan array (ZWALL)
    double m_dFanInputPower = 0.0;  // electrical input power of one fan, kW
    double m_dTotalPressure = 0.0;  // Pa at which the fan was chosen
    double m_dDynamicPressure = 0.0; // Pa
    qint32 extrapress = 0;          // additional pressure entered by the user, Pa
    double staticautile = 300.0;    // useful static pressure for the installation, Pa
};
