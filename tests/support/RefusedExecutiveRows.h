#pragma once

#include "platform/db/CDBCmdBase.h"
#include "support/TestDatabases.h"

#include <gtest/gtest.h>

// From now on the offers database refuses a section row of executive data of that length, as a
// full disk or a lost connection would. Call it with ASSERT_NO_FATAL_FAILURE.
inline void RefuseExecutiveSectionLength(CDBCmdBase& offers, DbEngine engine, double length)
{
    const QString value = QString::number(length);
    if (engine == DbEngine::SQLite) {
        ASSERT_TRUE(offers.ExecuteSQL(QStringLiteral("CREATE TRIGGER REFUSE_LENGTH BEFORE INSERT ON OFFERTE_ESECUTIVO "
                                                     "WHEN NEW.LENGTH = %1 BEGIN SELECT RAISE(ABORT, 'refused'); END")
                                          .arg(value)));
        return;
    }
    ASSERT_TRUE(offers.ExecuteSQL(QStringLiteral("CREATE FUNCTION REFUSE_LENGTH() RETURNS trigger LANGUAGE plpgsql "
                                                 "AS $$ BEGIN RAISE EXCEPTION 'refused'; END $$")));
    ASSERT_TRUE(offers.ExecuteSQL(QStringLiteral("CREATE TRIGGER REFUSE_LENGTH BEFORE INSERT ON OFFERTE_ESECUTIVO "
                                                 "FOR EACH ROW WHEN (NEW.LENGTH = %1) EXECUTE FUNCTION REFUSE_LENGTH()")
                                      .arg(value)));
}
