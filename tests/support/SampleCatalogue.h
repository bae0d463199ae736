#pragma once

#include "app/AppDatabases.h"
#include "platform/db/CDataSource.h"
#include "platform/db/DatabaseSchema.h"
#include "support/TestDatabases.h"

#include <QString>

// The catalogue that the program's scripts build with their sample content, open as the
// application's catalogue session (SQLite) while the object lives.
class SampleCatalogue
{
public:
    SampleCatalogue()
    {
        m_ready = m_databases.ready()
                  && DatabaseSchema::prepare(QStringLiteral("macchine"), m_databases.settings())
                  && OpenDatabase(QStringLiteral("macchine"), m_source, m_databases.settings())
                  && appSessions().m_dbMacchine.Open(m_source);
    }
    ~SampleCatalogue() { CloseDatabases(); }
    SampleCatalogue(const SampleCatalogue&) = delete;
    SampleCatalogue& operator=(const SampleCatalogue&) = delete;

    // false when the catalogue could not be built or opened
    bool ready() const { return m_ready; }

private:
    TestDatabases m_databases{DbEngine::SQLite};
    CDataSource m_source;
    bool m_ready = false;
};
