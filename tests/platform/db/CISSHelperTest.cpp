/*
 * Checks the byte stream's contract: bytes from several writes come back as one sequence, a read
 * that can't be filled returns S_FALSE with the count it did deliver, and null or zero-length
 * arguments have results of their own. Each test builds its own stream.
 */
#include "platform/db/CISSHelper.h"
#include "platform/db/ResultCodes.h"

#include <gtest/gtest.h>

namespace {

TEST(CISSHelper, BytesComeBackInOrderThenEndOfStream)
{
    CISSHelper stream;
    // Starts at 99 so that a count left unstored can't pass for a right one.
    quint32 written = 99;
    EXPECT_EQ(stream.Write("abc", 3, &written), hresult::S_OK);
    EXPECT_EQ(written, 3u);
    EXPECT_EQ(stream.Write("defg", 4, &written), hresult::S_OK);
    EXPECT_EQ(stream.length(), 7u);

    char buffer[8] = {};
    quint32 read = 99;
    // Five bytes span both writes: three from "abc", two from "defg".
    EXPECT_EQ(stream.Read(buffer, 5, &read), hresult::S_OK);
    EXPECT_EQ(read, 5u);
    EXPECT_EQ(QByteArray(buffer, 5), "abcde");
    // fewer bytes left than asked for
    EXPECT_EQ(stream.Read(buffer, 5, &read), hresult::S_FALSE);
    EXPECT_EQ(read, 2u);
    EXPECT_EQ(QByteArray(buffer, 2), "fg");
    // at the end
    EXPECT_EQ(stream.Read(buffer, 5, &read), hresult::S_FALSE);
    EXPECT_EQ(read, 0u);
}

TEST(CISSHelper, EmptyAndNullArguments)
{
    CISSHelper stream;
    quint32 written = 7;
    EXPECT_EQ(stream.Write(nullptr, 3, &written), hresult::STG_E_INVALIDPOINTER);
    EXPECT_EQ(written, 7u);  // left untouched
    EXPECT_EQ(stream.Write("x", 0, &written), hresult::S_OK);
    EXPECT_EQ(written, 0u);
    EXPECT_EQ(stream.length(), 0u);

    quint32 read = 7;
    // Unlike Write, Read sets the count to 0 when it refuses a null buffer.
    EXPECT_EQ(stream.Read(nullptr, 3, &read), hresult::STG_E_INVALIDPOINTER);
    EXPECT_EQ(read, 0u);
    char c = 0;
    EXPECT_EQ(stream.Read(&c, 0, &read), hresult::S_OK);
}

TEST(CISSHelper, ClearEmptiesAndResets)
{
    CISSHelper stream;
    stream.m_status = 4;
    EXPECT_EQ(stream.AddRef(), 1u);
    EXPECT_EQ(stream.AddRef(), 2u);
    EXPECT_EQ(stream.Release(), 1u);
    stream.Write("abc", 3, nullptr);
    char c = 0;
    stream.Read(&c, 1, nullptr);
    stream.Clear();
    EXPECT_EQ(stream.length(), 0u);
    EXPECT_EQ(stream.m_status, 0u);
    // The count stood at 1 before Clear, so a kept count would give 2 here.
    EXPECT_EQ(stream.AddRef(), 1u);
    stream.Write("xy", 2, nullptr);
    quint32 read = 0;
    char buffer[2];
    EXPECT_EQ(stream.Read(buffer, 2, &read), hresult::S_OK);
    EXPECT_EQ(QByteArray(buffer, 2), "xy");
}

} // namespace
