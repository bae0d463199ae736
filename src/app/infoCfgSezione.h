#pragma once

#include <QList>
#include <QString>

// The catalogue's configuration of one section type (table SEZIONI), read once at start-up.
struct infoCfgSezione
{
    qint32 NUMACC = 0;      // number of accessory kinds of the type
    qint32 IDPERDITE = 0;   // pressure-drop rule: -10 the section's own value, 0 none, else a loss-table row
    qint32 LEN = 0;         // configured length, mm
    qint32 POSLEN = 0;      // column of LUNGHEZZE that holds the type's model-specific length
    qint32 IDSEZIONE = 0;   // section type code
    QString FILEGEN;        // base name of the type's symbol picture
};

// One record per section type code, at index code - 1.
extern QList<infoCfgSezione> g_SectionConfig;

// The record of a section type code; null when the configuration has none.
const infoCfgSezione* FindSectionConfig(int typeCode);
