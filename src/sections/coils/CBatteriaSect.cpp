#include "sections/coils/CBatteriaSect.h"

#include "offer/COffer.h"
#include "sections/base/SectionTypeCodes.h"

CBatteriaSect::CBatteriaSect()
{
    SetNameText(10230);
    m_strLayoutFile = QStringLiteral("batteria0.ogl");
    m_nSymbolWidth = 60;
}

void CBatteriaSect::SetCoilType(int code)
{
    ApplyKind(code);
    CoilFunction = code == SectionType::HeatingWaterCoil ? 1 : 2;
    UpdateSymbolName(true);
}

// The scan covers the sections before the coil in its own part, nearest first.
void CBatteriaSect::CheckUpstreamSections()
{
    PostHeating = false;
    UpstreamHeated = false;
    if (!m_pOffer || m_nPosition < 1)
        return;
    COffer& offer = *m_pOffer;
    const int index = m_nPosition - 1;
    const int split = offer.m_nSplitIndex;
    const int partStart = split != -1 && index >= split ? split : 0;
    const bool heating = CoilFunction == 1;

    for (int i = index - 1; i >= partStart; --i) {
        const CBaseSect* before = offer.GetSection(i);
        if (heating && before && IsWetTypeCode(before->GetTypeCode()))
            PostHeating = true;
    }
    // Only a coil held inside a multizone section finds the multizone at its own place.
    const CBaseSect* place = offer.GetSection(index);
    if (heating && place && place->GetTypeCode() == SectionType::MultiZone) {
        PostHeating = true;
        offer.m_bSizePostHeater = 1;
        UpstreamHeated = false;
        return;
    }
    for (int i = index - 1; i >= partStart; --i) {
        const auto* coil = dynamic_cast<const CBatteriaSect*>(offer.GetSection(i));
        if (coil && (coil->GetTypeCode() == SectionType::HeatingWaterCoil || coil->GetTypeCode() == SectionType::ElectricHeater) && coil->PostHeating)
            UpstreamHeated = true;
    }
}

double CBatteriaSect::GetRecoveryEfficiency()
{
    return 0.0;
}
