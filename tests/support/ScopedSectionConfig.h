#pragma once

#include "app/infoCfgSezione.h"

#include <QList>

// Gives a test a section-type configuration of its own and puts the program's back afterwards:
// types 1 to 32, each 500 mm long, with no model-specific length and no pressure drop.
class ScopedSectionConfig
{
public:
    ScopedSectionConfig() : m_saved(g_SectionConfig)
    {
        g_SectionConfig.clear();
        for (int code = 1; code <= 32; ++code) {
            infoCfgSezione record;
            record.IDSEZIONE = code;
            record.LEN = 500;
            g_SectionConfig.append(record);
        }
    }
    ~ScopedSectionConfig() { g_SectionConfig = m_saved; }
    ScopedSectionConfig(const ScopedSectionConfig&) = delete;
    ScopedSectionConfig& operator=(const ScopedSectionConfig&) = delete;

    infoCfgSezione& operator[](int typeCode) { return g_SectionConfig[typeCode - 1]; }

private:
    QList<infoCfgSezione> m_saved;
};
