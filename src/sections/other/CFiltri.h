#pragma once

#include "sections/base/CBaseSectGrid.h"

// The base of the filter sections; each kind gives its type code, name and symbol width.
class CFiltri : public CBaseSectGrid
{
public:
    double m_dFaceArea = 0.0;  // filter face area of the arrangement, m2; 0 none found
    // The two settings that the offer gives a reference filter of the ecodesign figures; the
    // filter arrangement takes the class and frame they select.
    std::array<qint32, 2> m_anReferenceSettings{};

protected:
    explicit CFiltri(int typeCode);
};
