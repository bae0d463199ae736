#pragma once

#include "app/CZEFApp.h"
#include "offer/UnitRow.h"
#include "sections/base/AccessoryKindRow.h"
#include "sections/base/SectionTypeCodes.h"
#include "sections/fans/CVentMandata.h"

// A fan section alone in a unit of sample model 3 (1400 x 1200 mm) at airFlowM3h: its outlet free,
// so that nothing else puts a drop against it, the IE3 efficiency class, and the catalogue data
// of the motor technology read. Null when the section cannot be made. The offer is an offer or a
// test's unit that holds one.
template <class Offer>
CVentMandata* AddSampleFanUnit(Offer& offer, int airFlowM3h, int technology)
{
    constexpr int kSampleModel = 3;
    offer.EditUnit().m_nIdModel = kSampleModel;
    offer.LoadMachinePanelLimits();
    offer.EditUnit().m_dWidth = 1400.0;
    offer.EditUnit().m_dHeight = 1200.0;
    offer.EditUnit().m_nInnerWidth = 1300;
    offer.EditUnit().m_nInnerHeight = 1100;
    offer.EditUnit().m_nAirFlow = airFlowM3h;
    auto* fan = dynamic_cast<CVentMandata*>(offer.CreateSection(SectionType::Fan, -1));
    if (!fan)
        return nullptr;
    offer.RenumberSections(false);
    fan->LoadAccessoryCatalogue(theApp.m_pRsAccessories);
    fan->selection.technology = technology;
    fan->LoadMachineData(kSampleModel);
    fan->SetAccessoryValue(CVentMandata::kOutletKind, CVentMandata::kOutletOnFan);
    fan->SetAccessoryValue(CVentMandata::kEfficiencyKind, CVentMandata::kEfficiencyIE3);
    return fan;
}
