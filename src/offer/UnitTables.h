#pragma once

#include <QList>
#include <QString>

// A table of the offers (and templates) database that holds rows of one unit, with the column
// that holds the unit's key (IDOFFERRIGHE, whatever the column is called).
struct UnitTable
{
    QString name;        // as the schema spells it
    QString unitColumn;

    // the table's name as statements write it
    QString sqlName() const;
};

// Every table that holds a unit's rows, in the order the offer transfer file writes them: the
// unit row, its sections, its extras, the sections' accessory choices and the section-kind
// tables. Deleting a unit empties it from all of them; a section kind or a unit extra that
// stores rows of its own adds its table here.
const QList<UnitTable>& UnitTables();

// Tables whose rows of a unit the offer save does not write (the production data): a save that
// replaces the unit moves them to the unit's new key.
const QList<UnitTable>& UnitKeptTables();
