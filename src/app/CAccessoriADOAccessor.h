#pragma once

#include <QString>
#include <optional>

class CRowset;

// One row of the accessory catalogue: an accessory value (ACCESSORI) offered by a section type
// (ACCESSORI_PER_SEZIONE). Columns that may be NULL hold their "missing" meaning already (0 or an
// empty text), except CHECK, whose absence the accessory grid tells apart from 0.
struct CAccessoriADOAccessor
{
    // The catalogue's accessory rows: by section type and, within a type, in the order its
    // accessory grid lists the kinds and their values.
    static QString CatalogueQuery();
    // copies the current row of the accessories cache (its 20 columns by position)
    void Bind(const CRowset& row);

    qint32 textNumber = 0;      // IDDESCR: text number of the value's name
    qint32 isDefault = 0;       // DEFAULT: non-zero for the kind's default value
    qint32 kind = 0;            // IDACCESSORIO
    qint32 valueId = 0;         // IDVALACCESSORIO
    qint32 sectionType = 0;     // IDSEZIONE
    bool printAlways = false;   // PRINTALWAYS
    qint32 kindType = 0;        // TIPO; 1 a check box kind
    std::optional<qint32> check; // CHECK
    qint32 locked = 0;          // SELECT: the kind's row starts locked
    qint32 order = 0;           // ORDERACC
    QString enables;            // ABILITA
    QString disables;           // DISABILITA
    QString priceCode;          // CODPREZZO
    double time = 0.0;          // TEMPO, minutes
    qint32 textNumberDb = 0;    // IDDESCRDB
    double val1 = 0.0;
    double val2 = 0.0;
    double val3 = 0.0;
    QString file;               // FILE
    double val4 = 0.0;
};
