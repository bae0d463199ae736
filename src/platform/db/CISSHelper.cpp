/*
 * Appends bytes to one growing buffer and copies them out from a separate read position, so writes
 * and reads may alternate. Bytes already read stay in the buffer, and in length(), until Clear().
 */
#include "platform/db/CISSHelper.h"

#include "platform/db/ResultCodes.h"

#include <cstring>
#include <limits>
#include <new>

qint32 CISSHelper::Write(const void* source, quint32 count, quint32* written)
{
    if (!source)
        return hresult::STG_E_INVALIDPOINTER;
    if (written)
        *written = 0;
    if (count == 0)
        return hresult::S_OK;
    // the length is a 32-bit count
    if (quint64(m_buffer.size()) + count > std::numeric_limits<quint32>::max()) {
        Clear();
        return hresult::E_OUTOFMEMORY;
    }
    // A failed allocation becomes a result code here, so callers see no exception; written is
    // still 0 from above.
    try {
        m_buffer.append(static_cast<const char*>(source), qsizetype(count));
    } catch (const std::bad_alloc&) {
        Clear();
        return hresult::E_OUTOFMEMORY;
    }
    if (written)
        *written = count;
    return hresult::S_OK;
}

qint32 CISSHelper::Read(void* destination, quint32 count, quint32* read)
{
    if (read)
        *read = 0;
    if (!destination)
        return hresult::STG_E_INVALIDPOINTER;
    if (count == 0)
        return hresult::S_OK;
    // Only Read() advances the position, by at most what is left, so this unsigned difference
    // cannot wrap.
    const quint32 left = length() - m_readPosition;
    if (left == 0)
        return hresult::S_FALSE;
    const quint32 n = qMin(count, left);
    std::memcpy(destination, m_buffer.constData() + m_readPosition, n);
    m_readPosition += n;
    if (read)
        *read = n;
    // Asked for 16 bytes with 10 left, it copies 10, sets read to 10 and gives S_FALSE.
    return n == count ? hresult::S_OK : hresult::S_FALSE;
}

void CISSHelper::Clear()
{
    m_buffer.clear();
    m_status = 0;
    m_refCount = 0;
    m_readPosition = 0;
}
