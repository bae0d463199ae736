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
    m_fit.heightMm = heightMm;
    m_fit.airFlowM3s = airFlowM3s;
    SetPosition(position);
    m_kind.catalogueType = kCellFilterType;
    CalcFilterArrangement();
    if (m_arrangement.faceAreaM2 == 0.0) {
        m_kind.catalogueType = kSecondFilterType;
        CalcFilterArrangement();
    }
}

double CFiltriACellaRec::GetHeightWithService()
{
    return m_fit.heightMm + kServiceSpaceMm;
}
