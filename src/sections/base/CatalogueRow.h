#pragma once

#include <QString>
#include <QVariantList>

class CRowset;

// Reads the catalogue row of a unit model that a section kind needs (sql with its bound values,
// on the catalogue database) into row; true when there is one. A query that fails has said why
// itself (the database's error, or the one message of a server that cannot be reached), so the
// section adds nothing; a model the table has no row for is told with missingMessage.
bool ReadModelCatalogueRow(const QString& sql, const QVariantList& values, CRowset& row,
                           const QString& missingMessage);
