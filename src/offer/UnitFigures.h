#pragma once

#include "platform/values/Currency.h"

#include <array>

// What the last pricing, weighing and length computation found for the loaded unit.
struct UnitFigures
{
    // results of the last pricing
    double m_dPackingVolume = 0.0;      // m3
    Currency m_curTransportCost;        // m_curTransport x m_dPackingVolume
    Currency m_curListPrice;            // base currency, before the discounts
    Currency m_curEuroPrice;            // base currency, after the discounts
    // the sections' accessory work hours and their extra weights, summed by the last pricing
    std::array<double, 2> m_dWeightTotals{};
    double m_dReturnFaceVelocity = 0.0;
    double m_dUnitLength = 0.0;
    qint32 m_nMaxModuleLength = -1;     // longest transport module, mm: TakeMaxModuleLength
    qint32 m_nReturnPartLength = 0;     // left by the last unit-length computation
    qint32 m_nSupplyPartLength = 0;
    Currency m_curUnitPrice;            // the unit has a price when above zero
    Currency m_curCostTotal;
    Currency m_curDetailValue1;
    Currency m_curDetailValue2;
    Currency m_curDetailValue3;
    double m_dUnitWeight = 0.0;
    double m_dSectionsWeight = 0.0;
    std::array<double, 50> m_dSoundSpectrum{};
    double m_dOfferTransportFactor = 0.0;  // the second shipping part's volume, m3, set with the price
};
