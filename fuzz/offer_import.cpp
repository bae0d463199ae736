// Arbitrary bytes as an offer transfer file, read and imported into an offers database. None may
// crash; an import that fails leaves every table as it was, and no import writes a table other
// than the offer table and the tables that hold a unit's rows. Every row an import writes belongs
// to a unit of the new offer, and a row that names a section names one of its own unit.
// Run: scripts/fuzz.sh offer_import
#include "offer/OfferTransfer.h"
#include "offer/UnitTables.h"
#include "platform/db/CDBSessions.h"
#include "platform/db/CDataSource.h"
#include "platform/db/DatabaseSchema.h"
#include "platform/db/SchemaDescription.h"
#include "platform/messages/MessageBox.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

struct Fixture
{
    Fixture()
    {
        platform::setMessageHandler([](const platform::Message&) { return platform::MessageAnswer::Ok; });
        settings.provider = QStringLiteral("SQLite");
        settings.folder = folder.path();
        if (!DatabaseSchema::prepare(QStringLiteral("offerte"), settings)
            || !OpenDatabase(QStringLiteral("offerte"), data, settings) || !session.Open(data))
            std::abort();
        tables = SchemaDescription::program().tables(QStringLiteral("offerte"));
    }

    // the rows of every table of the offers database
    QList<int> counts()
    {
        QList<int> result;
        for (const QString& name : std::as_const(tables)) {
            CRowset rows;
            const TableDescription* table = SchemaDescription::program().table(QStringLiteral("offerte"), name);
            if (!session.query(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table->sqlName()), {}, rows))
                std::abort();
            result.append(rows.toLong(1));
        }
        return result;
    }

    // rows of a unit's tables outside the offer's units, or naming a section of another unit
    int strayRows(qint32 offer)
    {
        int stray = 0;
        for (const UnitTable& listed : UnitTables()) {
            const TableDescription* table = SchemaDescription::program().table(QStringLiteral("offerte"), listed.name);
            if (!table || listed.name == QLatin1String("OFFERTE_RIGHE"))
                continue;
            QString sql = QStringLiteral("SELECT COUNT(*) FROM %1 t WHERE t.%2 IS NULL OR t.%2 NOT IN "
                                         "(SELECT IDOFFERRIGHE FROM OFFERTE_RIGHE WHERE IDOffer = ?)")
                              .arg(table->sqlName(), listed.unitColumn);
            QVariantList values{offer};
            if (table->ordinalOf(QStringLiteral("IDSezOfferta")) > 0 && listed.name != QLatin1String("OFFERTA_SEZIONI")
                && listed.unitColumn.compare(QLatin1String("IDSezOfferta"), Qt::CaseInsensitive) != 0) {
                sql += QStringLiteral(" OR (t.IDSezOfferta <> 0 AND NOT EXISTS (SELECT 1 FROM OFFERTA_SEZIONI s "
                                      "WHERE s.IDSezOfferta = t.IDSezOfferta AND s.IDOfferRighe = t.%1))")
                           .arg(listed.unitColumn);
            }
            CRowset rows;
            if (!session.query(sql, values, rows))
                std::abort();
            stray += rows.toLong(1);
        }
        return stray;
    }

    static bool mayChange(const QString& table)
    {
        if (table == QLatin1String("OFFERTE"))
            return true;
        for (const UnitTable& listed : UnitTables()) {
            if (listed.name == table)
                return true;
        }
        return false;
    }

    int argc = 1;
    char name[8] = "fuzz";
    char* argv[2] = {name, nullptr};
    QCoreApplication application{argc, argv};
    QTemporaryDir folder;
    DbConnectionSettings settings;
    CDataSource data;
    CDBOfferte session;
    QStringList tables;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Fixture fixture;
    const std::optional<TransferFile> file =
        TransferFile::read(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (!file)
        return 0;
    // each input starts from the same database: its import runs inside a transaction undone afterwards
    if (!fixture.session.startTransaction())
        std::abort();
    const QList<int> before = fixture.counts();
    OfferTransfer transfer(fixture.session);
    const qint32 offer = transfer.ImportOffer(*file, {});
    const bool imported = offer != -1;
    const QList<int> after = fixture.counts();
    for (int i = 0; i < before.size(); ++i) {
        if (before[i] != after[i] && (!imported || !Fixture::mayChange(fixture.tables[i])))
            std::abort();
    }
    if (imported && fixture.strayRows(offer) != 0)
        std::abort();
    fixture.session.abort();
    return 0;
}
