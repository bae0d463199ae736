#pragma once

#include <QString>

struct DbError;
struct DbErrorRecord;

// The message boxes through which database failures reach the user; nothing is logged and
// nothing is retried. Each runs right after the failure with the error it left.

// For a data source or session that cannot be opened: when code is not 0, a first box
// "OLE DB Error Record dump for hr = 0x%x"; then one box per record (source, description, help
// file, help context, GUID), or "No OLE DB Error Information found" when there is none. Caption
// "OLE DB Error Message".
void DumpOleDbErrors(qint32 code, const DbError& error);

// For every other failed operation: one ShowErrorRecord box per record; nothing when the
// operation did not fail.
void ReportComError(const DbError& error);

// One record: its own result code, description, SQL state when it has one, source, and the
// reporting routine's source position.
void ShowErrorRecord(const DbErrorRecord& record, const char* sourceFile, int line);
