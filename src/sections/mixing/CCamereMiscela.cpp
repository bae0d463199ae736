#include "sections/mixing/CCamereMiscela.h"

#include "offer/COffer.h"

namespace {

std::unique_ptr<CCamereMiscela> MakeDamperSection(int typeCode, int nameText,
                                                  CCamereMiscela* parent, int number)
{
    auto damper = std::make_unique<CCamereMiscela>(typeCode, false);
    damper->SetNameText(nameText);
    damper->m_pParentChamber = parent;
    damper->m_nDamperNumber = number;
    return damper;
}

} // namespace

CCamereMiscela::CCamereMiscela(int typeCode, bool createDamperSections)
    : CBaseSectGrid(typeCode)
{
    m_nSymbolWidth = 20; // the damper sections' too, which are no kind of their own
    ApplyKind(typeCode);
    if (typeCode == SectionType::ThreeDamperChamber)
        m_dampers[0].alignB = 3;

    if (createDamperSections && typeCode == SectionType::TwoDamperChamber) {
        m_pDamper2 = MakeDamperSection(27, 10260, this, 2);
    } else if (createDamperSections && typeCode == SectionType::ThreeDamperChamber) {
        m_pDamper2 = MakeDamperSection(28, 10270, this, 2);
        m_pDamper3 = MakeDamperSection(27, 10270, this, 3);
        m_pDamper3->m_dampers[0].alignB = 3;
    }
}

// The second damper section goes before the third.
CCamereMiscela::~CCamereMiscela()
{
    m_pDamper2.reset();
    m_pDamper3.reset();
}

QList<CBaseSect*> CCamereMiscela::GetDamperParts()
{
    QList<CBaseSect*> parts;
    for (CCamereMiscela* damper : {m_pDamper2.get(), m_pDamper3.get()}) {
        if (damper)
            parts.append(damper);
    }
    return parts;
}

void CCamereMiscela::SetUnitVertical(bool vertical)
{
    if (m_pOffer)
        m_pOffer->m_bVertical = vertical;
}
