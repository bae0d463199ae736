#pragma once

#include <QString>
#include <QStringList>

class CDBCmdBase;
class CRowset;

// The one row a section kind keeps in a table of its own (SEZIONE_UMIDVAPORE, SEZIONE_VENTILATORI,
// ...), found by the section's key IDSezOfferta and written with the columns the kind names.

// Reads the columns of the section's row into row; false when the table cannot be read. A
// section stored incomplete has no row: true with an empty row set. Where a table may hold more
// rows of one section, orderBy names the column whose first row counts.
bool ReadSectionKindRow(CDBCmdBase& session, const QString& table, const QStringList& columns, int idSezOfferta,
                        CRowset& row, const QString& orderBy = {});
// The insert of a row of those columns, a bound value for each.
QString SectionKindRowInsert(const QString& table, const QStringList& columns);
