/*
 * Derives measures for the drawing from a unit's sections and casing modules. The functions keep
 * no state of their own: they read what the casing has stored in each section and in
 * m_arrModulePanels, so the results are only as current as that layout. Many of them branch on
 * m_bVertical, because a vertical unit is divided at m_nSplitIndex while others go by the bottom
 * row's indexes. Missing sections or modules give a neutral result such as 0, null or false,
 * except in LastModule and FaceAt, which throw.
 */
#include "drawings/ModuleDrawingValues.h"

#include "offer/COffer.h"
#include "production/CasingModel.h"
#include "production/infoPannelliSezione.h"
#include "sections/base/CBaseSect.h"
#include "sections/base/SectionTypeCodes.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace ModuleDrawingValues {

namespace {
constexpr qint32 kBaseOnFeet = 3;
constexpr double kFeetHeight = 150.0;
} // namespace

double BaseDepth(const COffer& offer)
{
    return offer.GetBaseFrameHeight() + (offer.Unit().m_nBaseType == kBaseOnFeet ? kFeetHeight : 0.0);
}

double TopDamperProtrusion(const COffer& offer, int count)
{
    // Starting from 0 keeps negative extensions out of the result; empty section slots are skipped
    // below.
    double largest = 0.0;
    for (int i = 0; i < count; ++i)
        if (const CBaseSect* section = offer.GetSection(i))
            largest = std::max(largest, section->m_casing.damper.topExtensionMm);
    return largest;
}

double TopDamperAllowance(const COffer& offer, const infoPannelliSezione& module, double rowSpacing)
{
    const bool vertical = offer.Unit().m_bVertical;
    if (vertical && !module.upperRow && !module.returnSide)
        return 0.0;
    // the first part of a vertical unit stands on top, with the dampers above it
    const int count = vertical ? std::min(offer.Unit().m_nSplitIndex, offer.GetSectionCount()) : offer.GetSectionCount();
    // With a split index of -1 in a vertical unit the count is -1, the loop in TopDamperProtrusion
    // does not run and the allowance is 0. A protrusion of 40 with a row spacing of 10 gives 40 +
    // 2 * 10 = 60.
    const double largest = TopDamperProtrusion(offer, count);
    // a row for the dampers' lengths and one for a text lifted off them where it does not fit
    return largest > 0.0 ? largest + 2 * rowSpacing : 0.0;
}

double EndDamperProtrusion(const COffer& offer)
{
    // An index of -1 means the row names no last section; the search then starts at the unit's
    // last one.
    const int lastBottom = offer.Row().m_nRearLowerLast != -1 ? offer.Row().m_nRearLowerLast : offer.GetSectionCount() - 1;
    // Walks back past sections that are null or not laid out, and stops at the first usable one
    // even if its dampers do not stand out.
    for (int i = lastBottom; i >= 0; --i) {
        const CBaseSect* section = offer.GetSection(i);
        // the height the casing laid the section out at in the side elevation; -1 before
        if (section && section->m_casing.sideBoundsMm[3] > 0.0)
            return std::max(section->m_casing.damper.outletExtensionMm, 0.0);
    }
    return 0.0;
}

CBaseSect* SplitSection(const COffer& offer)
{
    return offer.Unit().m_nSplitIndex >= 0 ? offer.GetSection(offer.Unit().m_nSplitIndex) : nullptr;
}

const CBaseSect* StartSection(const COffer& offer)
{
    const int first = offer.Unit().m_bVertical ? offer.Unit().m_nSplitIndex : offer.Row().m_nFrontLowerFirst;
    return first >= 0 ? offer.GetSection(first) : nullptr;
}

double StartDamperProtrusion(const COffer& offer)
{
    const CBaseSect* section = StartSection(offer);
    return section ? std::max(section->m_casing.damper.inletExtensionMm, 0.0) : 0.0;
}

double LargestSideOffset(const COffer& offer)
{
    double largest = 0.0;
    for (const infoPannelliSezione& module : offer.UnitCasing().m_arrModulePanels)
        largest = std::max(largest, module.sideOffset);
    return largest;
}

const infoPannelliSezione& LastModule(const COffer& offer)
{
    if (offer.UnitCasing().m_arrModulePanels.isEmpty())
        throw std::out_of_range("the unit has no casing modules");
    return offer.UnitCasing().m_arrModulePanels.constLast();
}

bool IsLastModule(const COffer& offer, const infoPannelliSezione& module)
{
    // Compares addresses, not contents: the module must be a reference into m_arrModulePanels,
    // since a copy of the last module gives false.
    return !offer.UnitCasing().m_arrModulePanels.isEmpty() && &module == &offer.UnitCasing().m_arrModulePanels.constLast();
}

bool HasRaisedModules(const COffer& offer)
{
    const QList<infoPannelliSezione>& modules = offer.UnitCasing().m_arrModulePanels;
    return std::any_of(modules.cbegin(), modules.cend(), [&offer](const infoPannelliSezione& module) {
        return module.upperRow || (offer.Unit().m_bVertical && module.returnSide);
    });
}

double TallestModule(const COffer& offer)
{
    const auto& modules = offer.UnitCasing().m_arrModulePanels;
    double tallest = offer.GetHeightForSection(kWholeUnit);
    for (qsizetype i = 0; i < modules.size(); ++i) {
        const infoPannelliSezione& module = modules.at(i);
        double height = module.height;
        // The module before it in the list is the one beneath: a module 800 high on one of 1200
        // counts as 2000. The test i > 0 keeps the index in range.
        if (!offer.Unit().m_bVertical && module.slot == 1 && module.upperRow && i > 0)
            height += modules.at(i - 1).height;
        tallest = std::max(tallest, height);
    }
    return tallest;
}

const infoPareteSezione& FaceAt(const infoPannelliSezione& module, int index)
{
    if (index < 0 || index >= module.faces.size())
        throw std::out_of_range("the module has no face at index " + std::to_string(index));
    return module.faces[index];
}

bool IsUpperLevelOfThePack(const COffer& offer, qsizetype index)
{
    const QList<infoPannelliSezione>& modules = offer.UnitCasing().m_arrModulePanels;
    if (!offer.Unit().m_bVertical || index <= 0 || index >= modules.size())
        return false;
    // For index 1 this needs a slot-2 upper-row module whose first section is a PlateRecovery, and
    // at index 0 a slot-0 module of the lower row with the same firstSection. The shared
    // firstSection ties the two levels to one pack.
    const infoPannelliSezione& m = modules[index];
    if (m.slot != 2 || !m.upperRow || m.sections.isEmpty() || !m.sections.first()
        || m.sections.first()->GetTypeCode() != SectionType::PlateRecovery)
        return false;
    const infoPannelliSezione& through = modules[index - 1];
    return through.slot == 0 && !through.upperRow && through.firstSection == m.firstSection;
}

} // namespace ModuleDrawingValues
