#pragma once

#include "app/AppDatabases.h"
#include "offer/COffer.h"
#include "offer/OfferTransfer.h"
#include "offer/OfferNumberPrompt.h"
#include "offer/OfferViews.h"
#include "platform/db/CDataSource.h"
#include "platform/db/DatabaseSchema.h"
#include "sections/base/CBaseSect.h"
#include "sections/base/SectionTypeCodes.h"
#include "support/TestDatabases.h"

#include <gtest/gtest.h>

#include <QMap>
#include <QStringList>
#include <memory>

// Records what the offer tells its views; a view can be refused from a given section on.
class RecordingViews : public OfferViews
{
public:
    void DestroySectionViews() override { events.append(QStringLiteral("destroy")); }
    bool AddSectionView(CBaseSect& section) override
    {
        events.append(QStringLiteral("view %1").arg(section.GetTypeCode()));
        return ++views != refuseView;
    }
    void UnitRebuilt() override { events.append(QStringLiteral("rebuilt")); }

    QStringList events;
    int views = 0;
    int refuseView = -1;  // 1-based count of the view that cannot be made
};

// Accepts every new offer's number, as a user who confirms the proposed one.
class AcceptingOfferNumber : public OfferNumberPrompt
{
public:
    bool AskOfferNumber(QString& number) override
    {
        number = QStringLiteral("45");
        return true;
    }
};

// The offers and templates databases of one test, opened as the application's sessions, with
// helpers that write offer rows the way the offer tables hold them.
class OfferTablesTest : public testing::TestWithParam<DbEngine>
{
protected:
    void SetUp() override
    {
        databases = std::make_unique<TestDatabases>(GetParam());
        ZEF_REQUIRE_DATABASES(*databases);
        for (const QString& name : {QStringLiteral("offerte"), QStringLiteral("template")})
            ASSERT_TRUE(DatabaseSchema::prepare(name, databases->settings()));
        ASSERT_TRUE(OpenDatabase(QStringLiteral("offerte"), g_DataSourceOfferte, databases->settings()));
        ASSERT_TRUE(OpenDatabase(QStringLiteral("template"), g_DataSourceTemplate, databases->settings()));
        ASSERT_TRUE(appSessions().m_dbOfferte.Open(g_DataSourceOfferte));
        ASSERT_TRUE(appSessions().m_dbTemplate.Open(g_DataSourceTemplate));
    }
    void TearDown() override { CloseDatabases(); }

    CDBCmdBase& Offers() { return appSessions().m_dbOfferte; }

    // The saved offer exported, read back from its file and imported into the templates: the
    // copy another office opens, loaded as a template into `copy`.
    void LoadTransferredCopy(qint32 offer, COffer& copy)
    {
        const std::optional<TransferFile> exported = OfferTransfer(Offers()).Export(offer);
        ASSERT_TRUE(exported);
        QString message;
        const std::optional<TransferFile> file = TransferFile::read(exported->write(), nullptr, &message);
        ASSERT_TRUE(file) << qPrintable(message);
        CDBCmdBase& receiving = appSessions().m_dbTemplate;
        OfferTransfer importer(receiving);
        const qint32 imported = importer.ImportOffer(*file, {1, QString(), QStringLiteral("9"), QString()});
        ASSERT_NE(imported, -1) << qPrintable(importer.error());
        CRowset units;
        ASSERT_TRUE(receiving.query(QStringLiteral("SELECT IDOFFERRIGHE FROM OFFERTE_RIGHE WHERE IDOffer = ?"),
                                    {imported}, units));
        ASSERT_TRUE(units.hasRow());
        copy.EditSession().m_bTemplateMode = true;
        ASSERT_TRUE(copy.LoadOffer(imported, units.toLong(1)));
        ASSERT_TRUE(copy.LoadUnitSections());
    }

    // The database a unit of the mode saves in: the templates' in template mode, else the offers'.
    CDBCmdBase& SavedIn(bool templateMode) { return templateMode ? appSessions().m_dbTemplate : Offers(); }

    // A new unit of the mode whose first section is a loaded panel filter, so that the section a
    // test adds next stands second, after a section of another kind.
    static void StartAfterFilter(COffer& offer, bool templateMode)
    {
        offer.EditSession().m_bTemplateMode = templateMode;
        offer.CreateSection(SectionType::PanelFilter, -1)->m_state.loaded = true;
    }

    // The rows the saved unit's sections own (Crea = 1), in the order of their keys: kind, place,
    // created, level and key.
    void QueryOwnedRows(const COffer& saved, CRowset& rows)
    {
        ASSERT_TRUE(SavedIn(saved.Session().m_bTemplateMode)
                        .query(QStringLiteral("SELECT IDSezione, Posizione, Crea, MTOP, IDSezOfferta FROM OFFERTA_SEZIONI "
                                              "WHERE IDOfferRighe = ? AND Crea = 1 ORDER BY IDSezOfferta"),
                               {saved.Units().m_nIdUnitRow}, rows));
    }

    // The unit opened into `loaded`; its section at `index` when the unit opens and the section is
    // of the kind asked, else null.
    template <typename Section = CBaseSect>
    static Section* OpenedSection(COffer& loaded, qint32 offer, qint32 unit, int index)
    {
        const bool opened = loaded.LoadOffer(offer, unit) && loaded.LoadUnitSections();
        EXPECT_TRUE(opened) << "offer " << offer << ", unit " << unit;
        return opened ? dynamic_cast<Section*>(loaded.GetSection(index)) : nullptr;
    }

    // The saved unit opened again into `loaded` in the same mode; its section at `index`, as
    // OpenedSection.
    template <typename Section = CBaseSect>
    static Section* Reloaded(const COffer& saved, COffer& loaded, int index)
    {
        loaded.EditSession().m_bTemplateMode = saved.Session().m_bTemplateMode;
        return OpenedSection<Section>(loaded, saved.Header().m_nIdOffer, saved.Units().m_nIdUnitRow, index);
    }

    // An offer row with a year and a progressive text; other columns as given.
    static qint32 AddOffer(CDBCmdBase& session, const QVariantMap& columns = {})
    {
        QVariantMap values{{QStringLiteral("ANNO"), 2024}, {QStringLiteral("ProgrS"), QStringLiteral("17")}};
        values.insert(columns);
        return Insert(session, QStringLiteral("OFFERTE"), QStringLiteral("IDOFFER"), values);
    }

    // A unit row of an offer at a place in it; other columns as given (NULL where not given).
    static qint32 AddUnit(CDBCmdBase& session, qint32 offer, int place, const QVariantMap& columns = {})
    {
        QVariantMap values{{QStringLiteral("IDOffer"), offer},
                           {QStringLiteral("POSMACCHINA"), place},
                           {QStringLiteral("Riferimento"), QStringLiteral("AHU %1").arg(place)}};
        values.insert(columns);
        return Insert(session, QStringLiteral("OFFERTE_RIGHE"), QStringLiteral("IDOFFERRIGHE"), values);
    }

    static qint32 AddSection(CDBCmdBase& session, qint32 unit, int type, int position, int crea = 0,
                             int onTop = 0, int doubleUnit = 0)
    {
        return Insert(session, QStringLiteral("OFFERTA_SEZIONI"), QStringLiteral("IDSezOfferta"),
                      {{QStringLiteral("IDOfferRighe"), unit},
                       {QStringLiteral("IDSezione"), type},
                       {QStringLiteral("Posizione"), position},
                       {QStringLiteral("Crea"), crea},
                       {QStringLiteral("MTOP"), onTop},
                       {QStringLiteral("DOUBLEUNIT"), doubleUnit}});
    }

    static void AddAccessory(CDBCmdBase& session, qint32 unit, qint32 section, int kind, int value)
    {
        Insert(session, QStringLiteral("SEZIONE_ACCESSORI"), QStringLiteral("IDSEZACCESSORIO"),
               {{QStringLiteral("IDOfferRighe"), unit},
                {QStringLiteral("IDSezOfferta"), section},
                {QStringLiteral("IDAccessorio"), kind},
                {QStringLiteral("IDValAccessorio"), value}});
    }

    // Inserts one row and answers its key; the values are bound.
    static qint32 Insert(CDBCmdBase& session, const QString& table, const QString& key, const QVariantMap& values)
    {
        const QString sql = InsertSql(table, values);
        const qint32 id = session.InsertAndGetNewId(sql, table, key, values.values());
        EXPECT_NE(id, -1) << qPrintable(sql);
        return id;
    }
    // the same into a table without a key
    static void InsertRow(CDBCmdBase& session, const QString& table, const QVariantMap& values)
    {
        const QString sql = InsertSql(table, values);
        EXPECT_TRUE(session.ExecuteSQL(sql, values.values())) << qPrintable(sql);
    }
    static QString InsertSql(const QString& table, const QVariantMap& values)
    {
        const QStringList marks(values.size(), QStringLiteral("?"));
        return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(table, values.keys().join(QLatin1String(", ")), marks.join(QLatin1String(", ")));
    }

    static int Count(CDBCmdBase& session, const QString& sql, const QVariantList& values)
    {
        CRowset rows;
        EXPECT_TRUE(session.query(sql, values, rows)) << qPrintable(sql);
        return rows.toLong(1);
    }

    std::unique_ptr<TestDatabases> databases;
};

inline std::string EngineTestName(const testing::TestParamInfo<DbEngine>& info)
{
    return TestDatabases::engineName(info.param).toStdString();
}
