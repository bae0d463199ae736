/*
 * Turns a code into a text number, and tests a text number for membership, by the code's place in
 * one table. The search is linear because the codes are not sorted: 41100 stands last, after
 * 41190.
 */
#include "sections/coils/CoilWarningTexts.h"

#include <array>
#include <cstddef>

namespace {

// Codes in table order; the first names text 1140000, the others follow from 1140640 in steps
// of 10.
constexpr std::array<int, 65> kCodes{
    -99,   130,   131,   150,   151,   10100, 10200, 10300, 10305, 10306, 10310, 10400, 10500,
    10600, 10700, 10750, 10800, 10900, 11000, 11010, 11020, 11030, 11040, 11050, 11070, 11080,
    11090, 11100, 11200, 11300, 11310, 11320, 11330, 11340, 11350, 11360, 11370, 11380, 11390,
    11400, 11401, 11402, 11403, 11404, 11405, 11410, 11420, 11430, 11440, 11450, 11460, 11470,
    11480, 19000, 40000, 41000, 41110, 41120, 41140, 41150, 41160, 41170, 41180, 41190, 41100,
};
constexpr int kFirstText = 1140000;
constexpr int kSecondText = 1140640;
constexpr int kTextStep = 10;

constexpr int TextOfIndex(std::size_t index)
{
    // Code 130 at index 1 gives 1140640 and 150 at index 3 gives 1140660, so a code inserted
    // between others would shift the texts of those after it.
    return index == 0 ? kFirstText : kSecondText + kTextStep * int(index - 1);
}

} // namespace

namespace CoilWarningTexts {

int TextNumber(int code)
{
    for (std::size_t i = 0; i < kCodes.size(); ++i) {
        if (kCodes[i] == code)
            return TextOfIndex(i);
    }
    return 0;
}

bool Contains(int code)
{
    return TextNumber(code) != 0;
}

bool IsRemarkText(int textNumber)
{
    for (std::size_t i = 0; i < kCodes.size(); ++i) {
        if (TextOfIndex(i) == textNumber)
            return true;
    }
    return false;
}

} // namespace CoilWarningTexts
