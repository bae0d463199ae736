#pragma once

#include <QString>

struct DbConnectionSettings;
struct DbError;
struct DbErrorRecord;

// The message boxes through which database failures reach the user, in words; the technical
// record (result code, SQL state, driver, where it was reported) goes to the log. Each runs right
// after the failure with the error it left.

// For a data source or session that cannot be opened: when code is not 0, a first box
// "OLE DB Error Record dump for hr = 0x%x"; then one box per record (source, description, help
// file, help context, GUID), or "No OLE DB Error Information found" when there is none. Caption
// "OLE DB Error Message".
void DumpOleDbErrors(qint32 code, const DbError& error);

// For every other failed operation: one ShowErrorRecord box per record; nothing when the
// operation did not fail.
void ReportComError(const DbError& error);

// One record: the box says that the database refused the operation and gives the database's own
// description; the log gets the record's own result code, SQL state, source and the reporting
// routine's source position.
void ShowErrorRecord(const DbErrorRecord& record, const char* sourceFile, int line);

// Writes every record of a failure to the log only: one the user is told of in other words.
void LogDbError(const DbError& error);

// The words for a database server that cannot be reached: the server, the database and the
// reason (the password never).
QString UnreachableServerText(const DbConnectionSettings& settings, const DbError& error);
// Tells the user that the server of a broken connection cannot be reached: what is on screen
// stays, and the next try opens the connection again. Within a OneUnreachableServerMessage a
// server is told of once; later failures to reach it go to the log.
void ReportUnreachableServer(const DbConnectionSettings& settings, const DbError& error);

// While one lives (they nest), an operation that asks several databases of a server, or one
// database many times, tells the user once that the server cannot be reached: opening a unit
// reads the offers and the catalogue, section by section.
class OneUnreachableServerMessage
{
public:
    OneUnreachableServerMessage();
    ~OneUnreachableServerMessage();
    OneUnreachableServerMessage(const OneUnreachableServerMessage&) = delete;
    OneUnreachableServerMessage& operator=(const OneUnreachableServerMessage&) = delete;
};

// Shows why a database could not be opened: a PostgreSQL server that took no connection in
// words (ReportUnreachableServer), any other failure as its error records (DumpOleDbErrors).
void ReportDatabaseOpenFailure(const DbConnectionSettings& settings, const DbError& error);
