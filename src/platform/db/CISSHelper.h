#pragma once

#include <QByteArray>
#include <QtGlobal>

// An in-memory sequential byte stream: bytes are written at the end and read from the front.
// It served to pass long texts into memo columns; those are bound strings now, and the stream
// remains for the callers that build a text piece by piece. Results are the result codes of
// ResultCodes.h.
class CISSHelper
{
public:
    // the status of the value that the stream carries, set and read by its user
    quint32 m_status = 0;

    // counted for the stream's users; the stream lives on its user's stack or as a member and
    // is never freed by a count of zero
    quint32 AddRef() { return ++m_refCount; }
    quint32 Release() { return --m_refCount; }

    // Appends count bytes. STG_E_INVALIDPOINTER for a null source (written left untouched);
    // S_OK otherwise, with written = count. E_OUTOFMEMORY empties the stream.
    qint32 Write(const void* source, quint32 count, quint32* written);
    // Copies up to count bytes from the read position. S_OK when count bytes came, S_FALSE
    // when fewer were left (none at the end); STG_E_INVALIDPOINTER for a null destination.
    // read is set to 0 first.
    qint32 Read(void* destination, quint32 count, quint32* read);
    // empties the stream and resets the status, the count and both positions
    void Clear();

    quint32 length() const { return quint32(m_buffer.size()); }
    const QByteArray& bytes() const { return m_buffer; }

private:
    QByteArray m_buffer;
    quint32 m_refCount = 0;
    quint32 m_readPosition = 0;
};
