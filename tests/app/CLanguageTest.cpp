/*
 * Checks how a language table is opened by name and how its texts are then read by number, first
 * through CLanguage and at the end through the statement that TranslationTexts builds over several
 * languages. Every test gets prepared sample databases and a profile in a temporary folder. The
 * profile carries the database folder and the provider, so CLanguage::Open needs little more than
 * a table name. Changes to the data go through a separate session, which lets a test tell texts
 * already loaded from texts read anew.
 */
#include "app/CLanguage.h"
#include "app/TranslationTexts.h"
#include "platform/db/CRowset.h"
#include "platform/db/CDBSessions.h"
#include "platform/db/CDataSource.h"
#include "platform/messages/MessageBox.h"
#include "platform/settings/Profile.h"
#include "support/TestDatabases.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using platform::MessageCapture;

namespace {

// The language database of the sample content, found through the profile as the program finds it.
class CLanguageTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(databases.ready());
        ASSERT_TRUE(databases.prepareSampleDatabases());
        platform::useProfileFile(profileFolder.filePath(QStringLiteral("ZEF.ini")));
        // CLanguage::Open is given no data source, so the folder and the provider have to reach it
        // through these two profile entries. The tests' own sessions take databases.settings()
        // directly instead.
        platform::profile().writeText(QStringLiteral("Path"), QStringLiteral("SharedMDBPathNew"),
                                      databases.settings().folder + QLatin1Char('/'));
        platform::profile().writeText(QStringLiteral("Options"), QStringLiteral("Provider"), QStringLiteral("SQLite"));
    }

    // runs a statement on the language database
    void change(const QString& sql, const QVariantList& values)
    {
        // Each call has its own source and session, so a CLanguage that is already open keeps what
        // it has loaded. A failing ASSERT leaves only this function; the test that called it goes
        // on with the failure recorded.
        CDataSource source;
        ASSERT_TRUE(OpenDatabase(QStringLiteral("language"), source, databases.settings()));
        CDBLanguage session;
        ASSERT_TRUE(session.Open(source));
        ASSERT_TRUE(session.ExecuteSQL(sql, values));
    }

    TestDatabases databases{DbEngine::SQLite};
    QTemporaryDir profileFolder;
};

TEST_F(CLanguageTest, AnUnopenedTableAnswersABlank)
{
    CLanguage language;
    // Starts as "old" so that the blank found afterwards must have been written by GetText.
    QString out = QStringLiteral("old");
    EXPECT_EQ(language.GetText(10230, out), u" ");
    EXPECT_EQ(out, u" ");
    EXPECT_EQ(language.GetSecondText(10230, out), u" ");
    // an empty name before any open keeps it closed
    EXPECT_TRUE(language.Open(QString(), -1));
    EXPECT_FALSE(language.IsOpen());
    EXPECT_EQ(language.GetText(10230, out), u" ");
}

TEST_F(CLanguageTest, TextsByNumber)
{
    CLanguage english;
    CLanguage italian;
    ASSERT_TRUE(english.Open(QStringLiteral("English"), -1));
    ASSERT_TRUE(italian.Open(QStringLiteral("Italiano"), -1));
    QString out;
    EXPECT_EQ(english.GetText(10230, out), u"Hot-water coil");
    EXPECT_EQ(out, u"Hot-water coil");
    EXPECT_EQ(italian.GetText(10230, out), u"Batteria ad acqua calda");
    EXPECT_EQ(italian.GetText(25060, out), u"30 giorni");

    // a number the table lacks: an empty result, the out text keeps its blank
    out = QStringLiteral("old");
    EXPECT_EQ(english.GetText(987654, out), QString());
    EXPECT_EQ(out, u" ");
}

TEST_F(CLanguageTest, NothingFallsBackToAnotherLanguage)
{
    // Inserted before either table is opened, because an open table does not notice later changes.
    // Number 990001 then exists in English alone, and Italiano has to answer it with an empty
    // result.
    change(QStringLiteral("INSERT INTO \"English\" (IDGRUPPO, IDDESCR, DESCR, DESCR2) VALUES (?, ?, ?, ?)"),
           {9, 990001, QStringLiteral("Only in English"), QStringLiteral("Second text")});
    CLanguage english;
    CLanguage italian;
    ASSERT_TRUE(english.Open(QStringLiteral("English")));
    ASSERT_TRUE(italian.Open(QStringLiteral("Italiano")));
    QString out;
    EXPECT_EQ(english.GetSecondText(990001, out), u"Second text");
    EXPECT_EQ(english.GetSecondText(10230, out), QString());  // a NULL second text
    EXPECT_EQ(italian.GetText(990001, out), QString());
    EXPECT_EQ(out, u" ");
}

TEST_F(CLanguageTest, OpeningTheOpenTableChangesNothing)
{
    CLanguage language;
    ASSERT_TRUE(language.Open(QStringLiteral("English")));
    // Changes the row behind the open object. The second Open of the same name succeeds without
    // reading again, so 10230 still gives the old text until Reload fetches "Edited".
    change(QStringLiteral("UPDATE \"English\" SET DESCR = ? WHERE IDDESCR = ?"), {QStringLiteral("Edited"), 10230});
    QString out;
    ASSERT_TRUE(language.Open(QStringLiteral("English")));
    EXPECT_EQ(language.GetText(10230, out), u"Hot-water coil");
    ASSERT_TRUE(language.Reload());
    EXPECT_EQ(language.GetText(10230, out), u"Edited");
    EXPECT_EQ(language.Name(), u"English");
}

TEST_F(CLanguageTest, AFailedOpenAnswersAsClosedAndIsTriedAgain)
{
    CLanguage language;
    // A table is loaded first, so that the failed open is seen to drop it: 10230 then gives a
    // blank and not the Italian text.
    ASSERT_TRUE(language.Open(QStringLiteral("Italiano")));
    MessageCapture capture;
    // the name comes from the settings; it reaches SQL only as a quoted name
    EXPECT_FALSE(language.Open(QStringLiteral("Klingon\"; DROP TABLE \"English")));
    EXPECT_EQ(capture.messages().size(), 1);
    EXPECT_FALSE(language.IsOpen());
    QString out;
    EXPECT_EQ(language.GetText(10230, out), u" ");
    // The same name as before the failure must not pass for already open; its texts have to be
    // loaded again.
    ASSERT_TRUE(language.Open(QStringLiteral("Italiano")));
    EXPECT_EQ(language.GetText(10230, out), u"Batteria ad acqua calda");
    CLanguage english;
    ASSERT_TRUE(english.Open(QStringLiteral("English")));
    EXPECT_EQ(english.GetText(10230, out), u"Hot-water coil");
}

TEST_F(CLanguageTest, OnlyTheNameOfAnExistingTableReachesAStatement)
{
    // a name that looks quoted, or carries SQL, opens nothing
    for (const char* name : {"\"English\"", "[English]", "English\"; --"}) {
        CLanguage language;
        MessageCapture capture;
        EXPECT_FALSE(language.Open(QString::fromUtf8(name))) << name;
        EXPECT_FALSE(language.IsOpen()) << name;
        EXPECT_EQ(capture.messages().size(), 1) << name;
    }
    // The plain name opens, so the names above fail through their extra characters and not because
    // the table is gone.
    CLanguage english;
    ASSERT_TRUE(english.Open(QStringLiteral("English")));
}

TEST_F(CLanguageTest, TheFinnishTableExists)
{
    CLanguage finnish;
    ASSERT_TRUE(finnish.Open(QStringLiteral("Finnish")));
    QString out;
    // A number the table lacks would give an empty result, so any text at all proves that the row
    // is there.
    EXPECT_FALSE(finnish.GetText(10230, out).isEmpty());
}

TEST_F(CLanguageTest, TheEditorsTextsLineUpEveryLanguagesTextOfANumber)
{
    CDataSource source;
    ASSERT_TRUE(OpenDatabase(QStringLiteral("language"), source, databases.settings()));
    CDBLanguage session;
    ASSERT_TRUE(session.Open(source));
    // Leaves 10240 without an Italian row. The combined statement must still return that number,
    // with NULL as its Italian text.
    ASSERT_TRUE(session.ExecuteSQL(QStringLiteral("DELETE FROM \"Italiano\" WHERE IDDESCR = 10240"), {}));
    // The second value counts all columns of the result, two of which are not texts: 4 leaves two
    // text columns for Finnish, 5 leaves three for Italiano, with as many write-backs.
    for (const auto& [third, columns] : {std::pair{"Finnish", 4}, std::pair{"Italiano", 5}}) {
        const TranslationTexts texts = TranslationTexts::For(session, QString::fromLatin1(third));
        EXPECT_EQ(texts.textColumns, columns - 2) << third;
        EXPECT_EQ(texts.writeBacks.size(), columns - 2) << third;
        CRowset rows;
        ASSERT_TRUE(session.query(texts.statement, {}, rows)) << qPrintable(texts.statement);
        ASSERT_EQ(rows.columnCount(), columns) << third;
        QHash<int, QVariantList> byNumber;
        for (bool more = rows.moveFirst(); more; more = rows.moveNext()) {
            QVariantList row;
            // Rowset columns count from 1 and the list from 0, so row[2] is column 3 and row[4] is
            // column 5. NULL is stored as an empty QVariant, which the isNull check below relies
            // on.
            for (int col = 1; col <= columns; ++col)
                row.append(rows.isNull(col) ? QVariant() : QVariant(rows.text(col)));
            byNumber.insert(rows.toLong(TranslationTexts::kNumberColumn), row);
        }
        ASSERT_TRUE(byNumber.contains(10230)) << third;
        EXPECT_EQ(byNumber[10230][2].toString(), u"Hot-water coil");
        // The Finnish rows end at index 3, so index 4 may be read only in the run with five
        // columns.
        if (columns == 5) {
            EXPECT_EQ(byNumber[10230][4].toString(), u"Batteria ad acqua calda");
            EXPECT_TRUE(byNumber[10240][4].isNull()) << "a text the language lacks is empty";
        }
    }
}

} // namespace
