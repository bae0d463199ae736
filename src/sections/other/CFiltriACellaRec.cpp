#include "sections/other/CFiltriACellaRec.h"

namespace {

constexpr double kServiceSpaceMm = 100.0;
// The catalogue types of the cells: cells, else the second type when cells give no face.
constexpr qint16 kCellFilterType = 1;
constexpr qint16 kSecondFilterType = 12;

} // namespace

CFiltriACellaRec::CFiltriACellaRec()
{
    m_casing.door.hasHandles = false;
    m_casing.door.hasHinges = false;
}

void CFiltriACellaRec::FitTo(double heightMm, double airFlowM3s, int position)
{
    m_dStoredHeight = heightMm;
    m_dAirFlow = airFlowM3s;
    SetPosition(position);
    m_nTipo = kCellFilterType;
    CalcFilterArrangement();
    if (m_dFaceArea == 0.0) {
        m_nTipo = kSecondFilterType;
        CalcFilterArrangement();
    }
}

double CFiltriACellaRec::GetHeightWithService()
{
    return m_dStoredHeight + kServiceSpaceMm;
}
