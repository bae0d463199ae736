#pragma once

#include "app/CatalogueTables.h"

#include <QList>
#include <algorithm>

// Gives a test an attenuation table of its own and puts the program's back afterwards. Rows are
// repeated from the last to the end, as the program loads a shorter table. By default an
// A-weighting row (98) and a casing row (99) that take nothing off, so that a unit priced without
// the catalogue computes its sound without telling of missing rows.
class ScopedAttenuationTable
{
public:
    using Row = std::array<double, 10>;  // key, section id, the eight bands

    // the row of that key with every band at that value
    static Row Flat(double key, double bandDb)
    {
        Row row{};
        row[0] = key;
        std::fill(row.begin() + 2, row.end(), bandDb);
        return row;
    }

    explicit ScopedAttenuationTable(const QList<Row>& rows = {Flat(98.0, 0.0), Flat(99.0, 0.0)})
        : m_saved(g_SectionAttenuation)
    {
        Set(rows);
    }
    ~ScopedAttenuationTable() { g_SectionAttenuation = m_saved; }
    ScopedAttenuationTable(const ScopedAttenuationTable&) = delete;
    ScopedAttenuationTable& operator=(const ScopedAttenuationTable&) = delete;

    static void Set(const QList<Row>& rows)
    {
        std::size_t i = 0;
        for (const Row& row : rows)
            g_SectionAttenuation[i++] = row;
        for (; i < g_SectionAttenuation.size(); ++i)
            g_SectionAttenuation[i] = i > 0 ? g_SectionAttenuation[i - 1] : Row{};
    }

private:
    std::array<Row, 38> m_saved;
};
