#pragma once

#include <array>

// Sizes of the second fan library's plug fans by fan size, mm. Only some columns have a known
// use; the others keep their column number.
struct ZiehlDimensions
{
    int fanSize;
    int column2;
    int column3;
    int outletMm;                 // outlet length and height of the fan section
    int column5;                  // kept on the chosen fan
    int column6;
    int column7;
    int column8;
    int installationHeightMm;     // where the library answers 0
    int installationWidthMm;      // where the library answers 0
    int column11;
};

inline constexpr std::array<ZiehlDimensions, 15> g_ZiehlDimensionTable{{
    {225, 307, 265, 0, 142, 172, 0, 0, 0, 0, 0},
    {250, 307, 265, 320, 155, 215, 160, 500, 0, 0, 500},
    {280, 322, 280, 340, 171, 215, 160, 600, 0, 0, 600},
    {315, 322, 280, 370, 197, 215, 180, 600, 450, 450, 600},
    {355, 407, 365, 420, 216, 270, 180, 700, 500, 500, 700},
    {400, 407, 365, 490, 244, 270, 220, 820, 550, 550, 600},
    {450, 487, 445, 540, 273, 335, 240, 860, 600, 600, 600},
    {500, 487, 445, 600, 309, 335, 260, 940, 670, 670, 700},
    {560, 682, 640, 630, 342, 433, 300, 1020, 730, 730, 700},
    {630, 682, 640, 700, 378, 433, 340, 1080, 840, 840, 700},
    {710, 772, 730, 0, 435, 543, 0, 0, 0, 0, 0},
    {800, 772, 730, 0, 487, 543, 0, 0, 0, 0, 0},
    {900, 982, 920, 0, 551, 674, 0, 0, 0, 0, 0},
    {1000, 982, 920, 0, 616, 674, 0, 0, 0, 0, 0},
    {1120, 1232, 1170, 0, 760, 810, 0, 0, 0, 0, 0},
}};

// The first row of that fan size; null when the table has none.
constexpr const ZiehlDimensions* FindZiehlDimensions(int fanSize)
{
    for (const ZiehlDimensions& row : g_ZiehlDimensionTable) {
        if (row.fanSize == fanSize)
            return &row;
    }
    return nullptr;
}
