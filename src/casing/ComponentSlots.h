#pragma once

#include "production/ComponentTimeRow.h"
#include "production/infoCompStrut.h"
#include "production/infoPannelliSezione.h"

#include <QList>

#include <stdexcept>
#include <string>

// A module's structure bill row, or the offer's structure template, of a slot; std::out_of_range
// when the list stops before it.
inline infoCompStrut& ComponentSlot(QList<infoCompStrut>& rows, int slot)
{
    if (slot < 0 || slot >= rows.size())
        throw std::out_of_range("no component row of slot " + std::to_string(slot));
    return rows[slot];
}

inline const infoCompStrut& ComponentSlot(const QList<infoCompStrut>& rows, int slot)
{
    if (slot < 0 || slot >= rows.size())
        throw std::out_of_range("no component row of slot " + std::to_string(slot));
    return rows[slot];
}

// The work cycles a module keeps its work times of: 1 to 7.
constexpr qsizetype kModuleWorkCycles = 7;

// Adds the minutes of the module's work cycles to its work times.
inline void AddModuleWorkTimes(infoPannelliSezione& module, const CycleTimes& cycles)
{
    if (module.values.size() < kModuleWorkCycles)
        module.values.resize(kModuleWorkCycles, 0.0);
    for (qsizetype cycle = 0; cycle < kModuleWorkCycles; ++cycle)
        module.values[cycle] += cycles[size_t(cycle)];
}
