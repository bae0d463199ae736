/*
 * Answers the height with service space added.
 */
#include "sections/recovery/CFiltriACellaRec.h"

namespace {

constexpr double kServiceSpaceMm = 100.0;

} // namespace

double CFiltriACellaRec::GetHeightWithService()
{
    // A stored 500 answers 600.
    return m_dStoredHeight + kServiceSpaceMm;
}
