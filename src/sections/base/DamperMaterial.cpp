/*
 * Looks up a material's print text by its 1-based code: 1 takes the first entry, 5 the last.
 */
#include "sections/base/DamperMaterial.h"

#include "app/InterfaceText.h"

#include <array>

namespace {

constexpr std::array<int, 5> kMaterialTexts{11630, 11640, 11641, 11642, 11643};

} // namespace

QString DamperMaterialText(int material)
{
    return material >= 1 && material <= int(kMaterialTexts.size()) ? PrintText(kMaterialTexts[std::size_t(material - 1)]) : QString();
}
