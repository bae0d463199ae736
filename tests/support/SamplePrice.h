#pragma once

#include "app/CZEFApp.h"
#include "platform/db/CRowset.h"

#include <QString>

#include <gtest/gtest.h>

// The price of an article of the open sample price table, for tests that work out the price a
// section should reach from the sample rows themselves.
inline Currency SamplePrice(const QString& code)
{
    CRowset rows;
    EXPECT_TRUE(theApp.m_dbPrezzi.query(QStringLiteral("SELECT PREZZO FROM PREZZI WHERE CODINTERNO = ?"), {code}, rows));
    EXPECT_TRUE(rows.moveFirst()) << qPrintable(code);
    return rows.toCurrency(1);
}
