/*
 * Checks the statements that list stored offers, their units and the unit templates, by inserting
 * rows and comparing the keys that come back with the order expected. Each test starts on
 * databases the inherited fixture has prepared and opened, and it runs once per database engine.
 * The offer tests turn a list query and an optional search into SQL with bound values, while the
 * template test reads ready-made entries. Rows are inserted in an order that differs from the
 * expected one, so a list sorted by key would fail.
 */
#include "offer/OfferLists.h"
#include "offer/OfferTablesFixture.h"
#include "offer/StoredOffers.h"
#include "offer/TemplateOffers.h"

namespace {

class OfferListsTest : public OfferTablesTest
{
protected:
    // the keys a list's statement reads, with a search
    QList<qint32> Keys(const OfferListQuery& query, const OfferListSearch& search = {})
    {
        QVariantList values;
        const QString sql = query.Statement(search.condition, search.values, values);
        CRowset rows;
        // EXPECT rather than ASSERT, since GoogleTest's fatal assertions need a function returning
        // void.
        EXPECT_TRUE(Offers().query(sql, values, rows)) << qPrintable(sql);
        QList<qint32> keys;
        // Column 1 has to be the row's key in every list passed here. A result without rows gives
        // an empty list, which several cases expect.
        for (bool more = rows.moveFirst(); more; more = rows.moveNext())
            keys.append(rows.toLong(1));
        return keys;
    }

    qint32 UserOffer(const QString& user, const QString& customer, const QString& number, int year = 2024)
    {
        // The number is stored twice, as the text given and as an integer: " 5 " keeps its spaces
        // in ProgrS but becomes 5 in PROGR.
        return AddOffer(Offers(), {{QStringLiteral("OPER"), user},
                                   {QStringLiteral("CLIENTE"), customer},
                                   {QStringLiteral("ProgrS"), number},
                                   {QStringLiteral("PROGR"), number.trimmed().toInt()},
                                   {QStringLiteral("ANNO"), year},
                                   {QStringLiteral("IDAGENZIA"), 1}});
    }
};

TEST_P(OfferListsTest, TheOffersOfAUserAreSearchedByCustomerOrByNumberOfTheYear)
{
    const qint32 acme = UserOffer(QStringLiteral("anna"), QStringLiteral("Acme Oy"), QStringLiteral("17"));
    const qint32 north = UserOffer(QStringLiteral("anna"), QStringLiteral("ACME_North"), QStringLiteral("9"), 2023);
    const qint32 percent = UserOffer(QStringLiteral("anna"), QStringLiteral("100% Air"), QStringLiteral(" 5 "));
    UserOffer(QStringLiteral("bruno"), QStringLiteral("Acme Oy"), QStringLiteral("99"));
    // Bruno's offer shares Acme's customer name, so it would show up in the results below if the
    // restriction to the user were lost.
    const OfferListQuery offers = offerlists::Offers(false, QStringLiteral("anna"));

    EXPECT_EQ(Keys(offers), (QList<qint32>{north, acme, percent}));  // numbers are texts: "9" first
    // Customer searches ignore case and take % and _ literally: as a wildcard, the underscore in
    // "ACME_" would also match the space in "Acme Oy". A number search matches the beginning of a
    // number, as "1" finds "17", within the given year only.
    const struct
    {
        OfferListSearch search;
        QList<qint32> keys;
    } cases[] = {
        {offerlists::CustomerSearch(QStringLiteral("acme")), {north, acme}},
        {offerlists::CustomerSearch(QStringLiteral("acme%")), {}},
        {offerlists::CustomerSearch(QStringLiteral("ACME_")), {north}},
        {offerlists::CustomerSearch(QString()), {north, acme, percent}},
        {offerlists::NumberSearch(2024, QStringLiteral("1")), {acme}},
        {offerlists::NumberSearch(2024, QStringLiteral(" 5")), {percent}},
        {offerlists::NumberSearch(2023, QStringLiteral("9")), {north}},
        {offerlists::NumberSearch(2024, QStringLiteral("9")), {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Keys(offers, c.search), c.keys) << qPrintable(c.search.condition);

    // by place, not by key: a unit saved again takes a new key but keeps its place
    const qint32 second = AddUnit(Offers(), acme, 2);
    // Place 1 is inserted after place 2, so its key is the later one although it must be listed
    // first.
    const qint32 first = AddUnit(Offers(), acme, 1);
    const qint32 third = AddUnit(Offers(), acme, 3);
    EXPECT_EQ(Keys(offerlists::UnitsOf(acme)), (QList<qint32>{first, second, third}));
    ASSERT_TRUE(Offers().ExecuteSQL(QStringLiteral("DELETE FROM OFFERTE_RIGHE WHERE IDOFFERRIGHE = ?"), {first}));
    const qint32 savedAgain = AddUnit(Offers(), acme, 1);
    EXPECT_EQ(Keys(offerlists::UnitsOf(acme)), (QList<qint32>{savedAgain, second, third}));
    EXPECT_TRUE(Keys(offerlists::UnitsOf(north)).isEmpty());

    EXPECT_EQ(TakeNextOfferNumber(Offers(), 2024), std::nullopt) << "only inside a transaction";
    CLocalTransaction transaction(Offers());
    ASSERT_TRUE(transaction.started());
    // The next number follows the year's highest across all users: Bruno's 99 gives 100, though
    // Anna's own highest is 17. In 2023 the 9 gives 10, and a year without offers starts at 1.
    EXPECT_EQ(TakeNextOfferNumber(Offers(), 2024), 100);
    EXPECT_EQ(TakeNextOfferNumber(Offers(), 2023), 10);
    EXPECT_EQ(TakeNextOfferNumber(Offers(), 1999), 1);
}

TEST_P(OfferListsTest, TemplateOffersComeWithTheirTemplatesAndTheirSplits)
{
    CDBCmdBase& templates = appSessions().m_dbTemplate;
    const qint32 school = AddOffer(templates, {{QStringLiteral("CLIENTE"), QStringLiteral("School")}});
    const qint32 hall = AddOffer(templates, {{QStringLiteral("CLIENTE"), QStringLiteral("Hall")}});
    const qint32 split = AddUnit(templates, hall, 1, {{QStringLiteral("Riferimento"), QStringLiteral("Supply")}, {QStringLiteral("PosRipresa"), 3}});
    const qint32 whole = AddUnit(templates, hall, 2, {{QStringLiteral("Riferimento"), QStringLiteral("Exhaust")}});

    const QList<TemplateOfferEntry> entries = ReadTemplateOffers(templates);
    // Stops the test on a wrong count, as the lines below index into the list.
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0].offer.text, u"Hall");
    EXPECT_EQ(entries[0].offer.node.kind, TemplateTreeNode::Kind::TemplateOffer);
    EXPECT_EQ(entries[0].offer.node.idOffer, hall);
    ASSERT_EQ(entries[0].templates.size(), 2);
    EXPECT_EQ(entries[0].templates[0].text, u"Exhaust");  // by reference
    EXPECT_EQ(entries[0].templates[0].node.idUnitRow, whole);
    // PosRipresa was not given for this unit and is NULL in its row, which reads as -1, no split.
    EXPECT_EQ(entries[0].templates[0].node.splitIndex, -1);
    EXPECT_EQ(entries[0].templates[1].node.idUnitRow, split);
    EXPECT_EQ(entries[0].templates[1].node.splitIndex, 3);
    EXPECT_EQ(entries[1].offer.node.idOffer, school);
    // An offer without units still gets its entry, with no templates under it.
    EXPECT_TRUE(entries[1].templates.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Engines, OfferListsTest, testing::Values(DbEngine::SQLite, DbEngine::PostgreSQL),
                         [](const testing::TestParamInfo<DbEngine>& info) {
                             return TestDatabases::engineName(info.param).toStdString();
                         });

} // namespace
