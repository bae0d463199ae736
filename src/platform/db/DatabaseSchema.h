#pragma once

#include "platform/db/DbConnectionSettings.h"

#include <QStringList>

class CDBCmdBase;

// The program's six databases and the scripts that build them. The scripts are the files
// data/sql/<database>/NNNN-name.sql, built into the program as resources (":/sql/..."), run in
// name order; the templates database runs the offers database's scripts. A database records
// each script it has run in its table SCHEMA_SCRIPTS (SCRIPT, VERSION = the script's number), so
// a newer program runs only the scripts an older database lacks: an upgrade in place that keeps
// every row. Each subsystem adds its tables in scripts of its own.
namespace DatabaseSchema {

// "macchine", "offerte", "prezzi", "language", "glossario", "template"
const QStringList& databaseNames();

// The resource paths of a database's scripts, in the order they run.
QStringList scripts(const QString& database);

// Runs, in order, each of the given scripts that the session's database has not run yet, each in a
// transaction of its own together with its record. False when one fails: its changes are undone,
// the scripts before it stay, and the failure has been shown.
bool runScripts(CDBCmdBase& session, const QStringList& scriptPaths);

// The given scripts that the session's database has not run yet, in their order. Reading needs no
// right to change the database.
QStringList pendingScripts(CDBCmdBase& session, const QStringList& scriptPaths);

// The highest script number the session's database has run (0 when none has).
int version(CDBCmdBase& session);

// Creates database `name` where the settings say when it is missing and runs its pending scripts.
// An existing database is never replaced. False after showing the failure. created, when given,
// tells whether the database was new: it had no record of scripts run.
bool prepare(const QString& name, const DbConnectionSettings& settings, bool* created = nullptr);

} // namespace DatabaseSchema
