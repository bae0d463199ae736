/*
 * Holds the section records and finds one by type code.
 */
#include "app/infoCfgSezione.h"

QList<infoCfgSezione> g_SectionConfig;

const infoCfgSezione* FindSectionConfig(int typeCode)
{
    // Code 1 is index 0; code 0 falls out as -1.
    const qsizetype index = qsizetype(typeCode) - 1;
    if (index < 0 || index >= g_SectionConfig.size())
        return nullptr;
    return &g_SectionConfig.at(index);
}
