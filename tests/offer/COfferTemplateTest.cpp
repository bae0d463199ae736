/*
 * Checks how a unit is saved as a template offer, and how the fixed article's price line is built,
 * on both SQLite and PostgreSQL. The template tests fill an offer through NewUnit, store it with
 * SaveUnitAsTemplate and read the rows back over the template session, so the stored data is
 * compared as well as the object. The price test drives the application-wide price recordset
 * instead, because the line is built from that shared object and not from an argument.
 */
#include "offer/COffer.h"
#include "offer/OfferTablesFixture.h"

#include "app/CZEFApp.h"
#include "platform/db/CDBSessions.h"

#include <QDate>

namespace {

class OfferTemplateTest : public OfferTablesTest
{
protected:
    CDBCmdBase& Templates() { return appSessions().m_dbTemplate; }

    // a unit with a section and terms, to be saved as a new template offer
    static void NewUnit(COffer& offer)
    {
        // Has to come first: starting an offer empties the reference, the terms and the section
        // list, so anything filled in before it would be lost.
        offer.StartNewOffer(true);
        offer.EditUnit().m_strReference = QStringLiteral("roof unit");
        offer.EditHeader().m_strValidity = QStringLiteral("30 days");
        offer.CreateSection(21, -1);
    }

    QString Number(qint32 offer)
    {
        // Column positions count from 1, so text(1) is ProgrS and toLong(2) is PROGR. Joining
        // them, as in "TMP1 1", checks the printed number and the numeric one together.
        CRowset row;
        EXPECT_TRUE(Templates().query(QStringLiteral("SELECT ProgrS, PROGR FROM OFFERTE WHERE IDOFFER = ?"), {offer}, row));
        return QStringLiteral("%1 %2").arg(row.text(1)).arg(row.toLong(2));
    }
};

} // namespace

TEST_P(OfferTemplateTest, TemplatesAreNumberedOnAfterTheLargestNumberOfTheYear)
{
    const int year = QDate::currentDate().year();
    COffer first;
    NewUnit(first);
    ASSERT_TRUE(first.SaveUnitAsTemplate());
    EXPECT_EQ(Number(first.Header().m_nIdOffer), QStringLiteral("TMP1 1"));
    EXPECT_EQ(first.Header().m_strOfferNumber, QStringLiteral("%1-TMP1").arg(year));

    COffer second;
    NewUnit(second);
    ASSERT_TRUE(second.SaveUnitAsTemplate());
    EXPECT_EQ(Number(second.Header().m_nIdOffer), QStringLiteral("TMP2 2"));

    // numbers written by other means count; other years do not
    AddOffer(Templates(), {{QStringLiteral("ANNO"), year}, {QStringLiteral("PROGR"), 7}});
    // The next number is this year's largest plus one: 7 gives 8. Were last year's row counted,
    // its 20 would give 21.
    AddOffer(Templates(), {{QStringLiteral("ANNO"), year - 1}, {QStringLiteral("PROGR"), 20}});
    COffer third;
    NewUnit(third);
    ASSERT_TRUE(third.SaveUnitAsTemplate());
    EXPECT_EQ(Number(third.Header().m_nIdOffer), QStringLiteral("TMP8 8"));
}

TEST_P(OfferTemplateTest, ATemplateGoesToTheTemplatesDatabaseWithoutItsTerms)
{
    COffer offer;
    NewUnit(offer);
    // Switched off so that the check after the save shows the save itself turning template mode
    // on.
    offer.EditSession().m_bTemplateMode = false;
    ASSERT_TRUE(offer.SaveUnitAsTemplate());
    EXPECT_TRUE(offer.Session().m_bTemplateMode);
    EXPECT_FALSE(offer.Session().m_bNewOffer);
    EXPECT_EQ(Count(Offers(), QStringLiteral("SELECT COUNT(*) FROM OFFERTE"), {}), 0);
    EXPECT_EQ(Count(Templates(), QStringLiteral("SELECT COUNT(*) FROM OFFERTA_SEZIONI WHERE IDOfferRighe = ?"),
                    {offer.Units().m_nIdUnitRow}),
              1);
    // NewUnit set a validity of 30 days, so a NULL here means that the save dropped the term.
    EXPECT_EQ(Count(Templates(), QStringLiteral("SELECT COUNT(*) FROM OFFERTE_RIGHE WHERE VALIDITA IS NULL AND IDOffer = ?"),
                    {offer.Header().m_nIdOffer}),
              1);

    // saved again, the template keeps its number and holds the unit once
    const qint32 templateOffer = offer.Header().m_nIdOffer;
    // Marks the unit as already stored. The second save must then leave a single unit row and not
    // take number 2.
    offer.EditSession().m_bNewUnit = false;
    ASSERT_TRUE(offer.SaveUnitAsTemplate());
    EXPECT_EQ(offer.Header().m_nIdOffer, templateOffer);
    EXPECT_EQ(Number(templateOffer), QStringLiteral("TMP1 1"));
    EXPECT_EQ(Count(Templates(), QStringLiteral("SELECT COUNT(*) FROM OFFERTE_RIGHE"), {}), 1);
}

TEST_P(OfferTemplateTest, TheFixedArticleLineTakesItsPriceOrNone)
{
    COffer offer;
    offer.EditUnit().m_nIdCurrency = 3;
    offer.EditLines().m_arrPriceLines.append(offer.FixedArticlePriceLine());  // no price list
    ASSERT_TRUE(DatabaseSchema::prepare(QStringLiteral("prezzi"), databases->settings()));
    CDataSource prices;
    CDBPrezzi session;
    ASSERT_TRUE(OpenDatabase(QStringLiteral("prezzi"), prices, databases->settings()));
    ASSERT_TRUE(session.Open(prices));
    ASSERT_TRUE(theApp.m_pRsPrices.Open(session, QStringLiteral("SELECT * FROM PREZZI ORDER BY CODINTERNO, 1")));
    // FixedArticlePriceLine takes no arguments; it reaches the price through these shared
    // application objects, so they must be opened and bound before the second call.
    theApp.m_pRsPrices.Bind(theApp.m_accPrices);
    theApp.m_pRsPrices.SetIndex(QStringLiteral("CODINTERNO"));
    offer.EditLines().m_arrPriceLines.append(offer.FixedArticlePriceLine());
    // The recordset outlives this test but reads through a local session and data source, so it is
    // closed while both still exist.
    theApp.m_pRsPrices.Close();

    ASSERT_EQ(offer.Lines().m_arrPriceLines.size(), 2);
    for (const cip1& line : offer.Lines().m_arrPriceLines) {
        EXPECT_EQ(line.m_strCode, QStringLiteral("A-G-247NW"));
        EXPECT_EQ(line.m_nIdCurrency, COffer::kBaseCurrency) << "the price list's currency, not the unit's";
        EXPECT_EQ(line.m_nCount, 1);
        EXPECT_EQ(line.m_nPosition, cip1::kArticlePosition);
    }
    EXPECT_TRUE(offer.Lines().m_arrPriceLines[0].m_bNoPrice);
    EXPECT_EQ(offer.Lines().m_arrPriceLines[0].m_curPrice, Currency());
    EXPECT_FALSE(offer.Lines().m_arrPriceLines[1].m_bNoPrice);
    EXPECT_EQ(offer.Lines().m_arrPriceLines[1].m_curPrice, Currency(95, 0));
}

INSTANTIATE_TEST_SUITE_P(Engines, OfferTemplateTest, testing::Values(DbEngine::SQLite, DbEngine::PostgreSQL),
                         EngineTestName);
