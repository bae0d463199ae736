#pragma once

#include <QString>

// PostgreSQL connections that sessions have finished with, kept open for the next session on the
// same database and schema: a server starts a process for every new connection, which costs tens
// of milliseconds (over a hundred on a busy machine) where a whole query costs a fraction of one.
// Qt connections belong to the thread that made them, so every thread keeps its own; they close
// when their thread ends, and the main thread's when the application object goes.
namespace IdleConnections {

// The name of an idle connection kept under `key` that still answers, taken out of the keeping;
// empty when there is none (a connection that no longer answers is closed on the way).
QString take(const QString& key);
// Keeps the open connection `name` under `key`; the longest idle one closes when too many wait.
void keep(const QString& key, const QString& name);
// Closes every idle connection of this thread (a database that is to be copied or dropped must
// have none).
void closeAll();
// Closes and forgets the Qt connection `name`.
void close(const QString& name);

} // namespace IdleConnections
