#pragma once

#include "sections/base/CBaseSectGrid.h"

#include <memory>

// Mixing chamber section with one (type 6), two (7) or three (8) dampers. The chamber carries its
// first damper itself; each further damper is a damper section (type 27 or 28) that the chamber
// owns and that never stands in the unit's row of sections.
class CCamereMiscela : public CBaseSectGrid
{
public:
    CCamereMiscela(int typeCode, bool createDamperSections);
    ~CCamereMiscela() override;

    QList<CBaseSect*> GetDamperParts() override;
    // The unit's vertical execution: its two parts stand one above the other.
    void SetUnitVertical(bool vertical);

    std::unique_ptr<CCamereMiscela> m_pDamper2;  // kind 7: type 27; kind 8: type 28
    std::unique_ptr<CCamereMiscela> m_pDamper3;  // kind 8 only: type 27
    CCamereMiscela* m_pParentChamber = nullptr;   // in a damper section: its chamber, not owned
    qint32 m_nDamperNumber = 1;                   // 2 or 3 in a damper section
    double m_dPortata = 0.0;                      // air flow through this object's damper, m3/h
    // sizes of the first and the second damper, "count x first size x second size" (mm)
    QString m_strDamperSizeText1;
    QString m_strDamperSizeText2;
};
