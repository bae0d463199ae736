#include "sections/other/CFiltri.h"

namespace {

constexpr int kShortBagFilter = 16;
constexpr int kShortBagLength = 667;

} // namespace

CFiltri::CFiltri(int typeCode)
    : CBaseSectGrid(typeCode)
{
    ApplyKind(typeCode);
}

QString CFiltri::GetVariantText()
{
    return QStringLiteral("  ");
}

Currency CFiltri::GetPriceTotal()
{
    return Currency(-1, -1);
}

bool CFiltri::HasShortBags() const
{
    return GetTypeCode() == BagFilter && GetAccessoryValue(BagModelOption) == kShortBagFilter
           && GetAccessoryValue(BagLengthOption) == kShortBagLength;
}
