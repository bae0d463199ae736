#pragma once

#include "sections/base/CBaseSect.h"

#include <array>

// What the multi-zone section keeps beside its coils as a plain record: its top damper in the
// base's first damper record, the separator type its sheet-metal formulas read and the model's
// catalogue values. It reads no catalogue of its own.
class CSer : public CBaseSect
{
public:
    void LoadMachineData(int) override {}

    qint16 catalogueMark = 0;             // 0 after every catalogue read
    qint32 separatorType = 0;             // TIPOSEP: the cooling coil's, taken when the prices are built
    std::array<qint16, 7> catalogue{};    // the MULTIZONA columns 2 to 8 of the unit's model
    static constexpr std::size_t kHeightColumn = 1; // column 3: the section's height, mm
};
