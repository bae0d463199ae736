#pragma once

#include "platform/db/CDBSessions.h"
#include "platform/db/CDataSource.h"
#include "platform/db/DatabaseSchema.h"
#include "support/TestDatabases.h"

#include <gtest/gtest.h>

#include <memory>

// The offers database of one test, on the engine of its parameter, opened in a session of the
// test's own.
class OffersSessionTest : public testing::TestWithParam<DbEngine>
{
protected:
    void SetUp() override
    {
        databases = std::make_unique<TestDatabases>(GetParam());
        ZEF_REQUIRE_DATABASES(*databases);
        ASSERT_TRUE(DatabaseSchema::prepare(QStringLiteral("offerte"), databases->settings()));
        ASSERT_TRUE(OpenDatabase(QStringLiteral("offerte"), source, databases->settings()));
        ASSERT_TRUE(session.Open(source));
    }

    std::unique_ptr<TestDatabases> databases;
    CDataSource source;
    CDBOfferte session;
};
