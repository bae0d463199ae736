#pragma once

#include <QtGlobal>

// The result codes through which database operations report, with the values the OLE DB and
// COM conventions give them: negative is a failure, 0 success, positive a qualified success.
namespace hresult {

constexpr qint32 S_OK = 0;
constexpr qint32 S_FALSE = 1;
// the row set has no further row
constexpr qint32 DB_S_ENDOFROWSET = 0x00040EC6;
// a failure for which the database driver gives no number of its own
constexpr qint32 E_FAIL = qint32(0x80004005u);
// an argument that the operation cannot take (a criteria it cannot read)
constexpr qint32 E_INVALIDARG = qint32(0x80070057u);
constexpr qint32 E_OUTOFMEMORY = qint32(0x8007000Eu);
constexpr qint32 STG_E_INVALIDPOINTER = qint32(0x80030009u);

constexpr bool failed(qint32 code) { return code < 0; }

} // namespace hresult
