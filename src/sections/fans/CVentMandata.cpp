#include "sections/fans/CVentMandata.h"

#include "offer/UnitRow.h"
#include "sections/base/SectionUnit.h"

namespace {
constexpr double kSectionLengthMm = 100.0;  // until GetLength has run
constexpr int kFanSpecialFlags = 16;
constexpr double kLouvreStripAllowanceMm = 50.0;
} // namespace

CVentMandata::CVentMandata()
    : CBaseSectGrid(SectionType::Fan)
{
    ApplyKind(SectionType::Fan);
    m_dLength = kSectionLengthMm;
    // the discharge, joint, outlet, inlet-diaphragm and component-only choices change the symbol
    m_state.redraw = true;
    UpdateSymbolName(true);
}

double CVentMandata::GetTotalAbsorbedPower() const
{
    return m_nFanCount * m_dFanInputPower;
}

void CVentMandata::SetOnTop(bool onTop)
{
    CBaseSectGrid::SetOnTop(onTop);
    if (m_catalogue.idModelLoaded > 0)
        LoadMachineData(m_catalogue.idModelLoaded);
    MarkTopReturnFan();
}

void CVentMandata::MarkTopReturnFan()
{
    if (m_pUnit)
        m_pUnit->EditUnit().m_bTopReturnFan = m_bReturnFan && m_place.onTop;
}

std::optional<int> CVentMandata::ChoiceTextNumber(int kind, int valueId, int catalogueText) const
{
    const bool own = (kind != FanAccessory::Outlet && kind != FanAccessory::RainHood)
                     || valueId == FanAccessory::OutletOnFan || valueId == FanAccessory::OutletDamper
                     || valueId == FanAccessory::Value119First || valueId == FanAccessory::RainHoodFitted;
    return own ? std::optional<int>(catalogueText) : std::nullopt;
}

int CVentMandata::GetSpecialFlags() const
{
    return kFanSpecialFlags;
}

double CVentMandata::GetAuxValue(double) const
{
    return 0.0;
}

bool CVentMandata::NeedsPartition(bool)
{
    return false;
}

double CVentMandata::GetDefault160(double)
{
    return kLouvreStripAllowanceMm;
}

double CVentMandata::GetStoredDimension(const infoPannelliSezione*)
{
    return framePanelLength;
}

double CVentMandata::GetComponentOffset(const infoPannelliSezione& module)
{
    return GetMinPanelDifference(&module);
}

int CVentMandata::MapSide(int side)
{
    if (!m_bReversed)
        return side;
    return side == 0 ? 1 : 0;
}

// The loaded flag doubles as the flag of the selection view's candidate list: the view clears it
// when a search starts and sets it once the list is complete, so the section stays incomplete
// (and without a length) until a search has listed its candidates. A calculation error, such as a
// motor that does not fit, keeps the fan out of the price as well.
bool CVentMandata::IsCompleteAsIs() const
{
    return HasChosenFan() && motor.rowNumber != infoMotore::kNoMotor && GetCalcError() == 0;
}

bool CVentMandata::HasChosenFan() const
{
    return CBaseSectGrid::IsCompleteAsIs() && selection.selectedRow != -1;
}
