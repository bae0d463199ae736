/*
 * Runs the query on the catalogue session; a failed query and an empty result both return false,
 * but only the empty one shows missingMessage.
 */
#include "sections/base/CatalogueRow.h"

#include "app/AppDatabases.h"
#include "platform/db/CDBCmdBase.h"
#include "platform/db/CRowset.h"
#include "platform/messages/MessageBox.h"

bool ReadModelCatalogueRow(const QString& sql, const QVariantList& values, CRowset& row,
                           const QString& missingMessage)
{
    if (!appSessions().m_dbMacchine.query(sql, values, row))
        return false;
    if (row.hasRow())
        return true;
    platform::showMessage(missingMessage);
    return false;
}
