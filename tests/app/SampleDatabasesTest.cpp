/*
 * Runs queries on the prepared sample databases and checks that their rows fit what the program
 * relies on: models for each air flow, fixed keys, prices and texts in three languages. The
 * fixture prepares the SQLite databases before each test and hands out open sessions by database
 * name. Most checks read columns by position, counted from 1, so they also depend on the column
 * order of the tables. The text checks join the two sides: numbers are collected from the source
 * files and from the tables, then looked up through CLanguage.
 */
#include "app/CLanguage.h"
#include "platform/db/CDBSessions.h"
#include "platform/db/CDataSource.h"
#include "platform/settings/Profile.h"
#include "support/SourceTree.h"
#include "support/TestDatabases.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

namespace {

// The sample content that run.sh installs: large enough that every feature runs on it.
class SampleDatabasesTest : public testing::Test
{
protected:
    // A fatal failure here keeps the test body from running, so no test goes on to query databases
    // that were not prepared.
    void SetUp() override
    {
        ASSERT_TRUE(databases.ready());
        ASSERT_TRUE(databases.prepareSampleDatabases());
    }

    // Opens a new source and session on each call and keeps both in the fixture. The reference
    // stays valid when later calls add more, because a std::list does not move its elements. The
    // checks are EXPECT since ASSERT needs a function that returns void.
    CDBCmdBase& session(const char* database)
    {
        CDataSource& source = sources.emplace_back();
        CDBCmdBase& s = sessions.emplace_back();
        EXPECT_TRUE(OpenDatabase(QString::fromLatin1(database), source, databases.settings()));
        EXPECT_TRUE(s.Open(source));
        return s;
    }

    // Gathers the first column of the result as a set, so row order and repeated values make no
    // difference to the comparisons. A failed query is reported here and does not stop the test.
    QSet<qint32> column(CDBCmdBase& db, const QString& sql)
    {
        CRowset rows;
        EXPECT_TRUE(db.query(sql, {}, rows));
        QSet<qint32> result;
        for (bool row = rows.moveFirst(); row; row = rows.moveNext())
            result.insert(rows.toLong(1));
        return result;
    }

    // The order of these three matters at the end: members are destroyed in reverse, so the
    // sessions go before their sources, and both before the databases.
    TestDatabases databases{DbEngine::SQLite};
    std::list<CDataSource> sources;
    std::list<CDBCmdBase> sessions;
};

TEST_F(SampleDatabasesTest, EveryAirFlowFindsSeveralModelsAroundTwoAndAHalfMetresPerSecond)
{
    CDBCmdBase& catalogue = session("macchine");
    CRowset models;
    // Read with SELECT *, so positions 3, 8 and 9 used below follow the order in which the table's
    // columns are defined.
    ASSERT_TRUE(catalogue.query(QStringLiteral("SELECT * FROM MACCHINE order by B1 * H1"), {}, models));
    ASSERT_GE(models.rowCount(), 10);
    // From 5000 to 30000 in steps of 500 makes 51 flows; each one walks the same rowset again from
    // its first row.
    for (int flow = 5000; flow <= 30000; flow += 500) {
        int candidates = 0;
        for (bool row = models.moveFirst(); row; row = models.moveNext()) {
            EXPECT_TRUE(models.text(3).startsWith(u"SAMPLE")) << qPrintable(models.text(3));
            // inner height and width (positions 8 and 9) in mm
            const double v = flow / (models.toLong(8) / 1000.0 * models.toLong(9) / 1000.0) / 3600.0;
            // For example 10000 m3/h through 1000 mm by 1000 mm is 10000 / 1 / 3600, about 2.78
            // m/s, and counts. At 15000 m3/h the same model reaches about 4.17 m/s and drops out.
            // Both limits are included.
            if (v >= 1.5 && v <= 3.5)
                ++candidates;
        }
        // The upper limit matters as much as the lower: a flow has to offer a choice, but no more
        // than eight models.
        EXPECT_GE(candidates, 3) << flow << " m3/h";
        EXPECT_LE(candidates, 8) << flow << " m3/h";
    }
}

TEST_F(SampleDatabasesTest, EverySectionTypeHasItsRowAndTheHardCodedKeysExist)
{
    CDBCmdBase& catalogue = session("macchine");
    QSet<qint32> types;
    for (int code = 1; code <= 32; ++code)
        types.insert(code);
    // Compared as whole sets, so a missing code fails and so does one outside 1 to 32.
    EXPECT_EQ(column(catalogue, QStringLiteral("SELECT IDSEZIONE FROM SEZIONI ORDER BY IDSEZIONE")), types);
    // the accessory values that the program names by number
    const QSet<qint32> values = column(catalogue, QStringLiteral("SELECT IDVALACCESSORIO FROM ACCESSORI ORDER BY IDVALACCESSORIO"));
    // Only these have to be there; other values in the table are allowed.
    for (qint32 value : {62, 473, 605, 661, 662, 668, 828, 843})
        EXPECT_TRUE(values.contains(value)) << value;
    // the section types' accessory counts match their accessory kinds
    CRowset counts;
    // The LEFT JOIN keeps section types without any accessory kind. COUNT on the joined column
    // skips the NULL of such a row and gives 0, where COUNT(*) would give 1, so their NUMACC has
    // to be 0.
    ASSERT_TRUE(catalogue.query(QStringLiteral("SELECT s.IDSEZIONE, s.NUMACC, COUNT(a.IDACCESSORIO) FROM SEZIONI s "
                                               "LEFT JOIN ACCESSORI_PER_SEZIONE a ON a.IDSEZIONE = s.IDSEZIONE "
                                               "GROUP BY s.IDSEZIONE, s.NUMACC ORDER BY s.IDSEZIONE"),
                                {}, counts));
    for (bool row = counts.moveFirst(); row; row = counts.moveNext())
        EXPECT_EQ(counts.toLong(2), counts.toLong(3)) << "section type " << counts.toLong(1);
    // The WHERE clause limits the result to the two keys, so the set is equal exactly when both
    // exist, whatever else the table holds.
    EXPECT_EQ(column(catalogue, QStringLiteral("SELECT IDATT FROM ATTENUAZIONI_SEZ WHERE IDATT IN (98, 99) ORDER BY IDATT")),
              (QSet<qint32>{98, 99}));
    EXPECT_EQ(column(catalogue, QStringLiteral("SELECT IDAGENZIA FROM AGENZIE ORDER BY IDAGENZIA")), QSet<qint32>{1});
    EXPECT_EQ(column(session("offerte"), QStringLiteral("SELECT IDAGENZIA FROM AGENZIE ORDER BY IDAGENZIA")), QSet<qint32>{1});

    CRowset named;
    // The table name contains a space and has to stand in double quotes.
    ASSERT_TRUE(catalogue.query(QStringLiteral("SELECT NOME FROM \"VALORI STANDARD\" ORDER BY NOME"), {}, named));
    QStringList names;
    for (bool row = named.moveFirst(); row; row = named.moveNext())
        names.append(named.text(1));
    for (const char* name : {"DIFFPANNELLOMINIMO", "MAXLENMODULO2", "ALTMONOBLOCCO", "DIVPANNELLIUGUALI", "VAT", "MOLTHEATEXPLATE"})
        EXPECT_TRUE(names.contains(QString::fromLatin1(name))) << name;
}

TEST_F(SampleDatabasesTest, PricesAreSampleDataAndTheFixedTablesHaveTheirRow)
{
    CDBCmdBase& prices = session("prezzi");
    CRowset rows;
    ASSERT_TRUE(prices.query(
        QStringLiteral("SELECT CODINTERNO, DESCRIZIONE, PREZZO, IDDESCRDB FROM PREZZI ORDER BY CODINTERNO"), {}, rows));
    QStringList codes;
    for (bool row = rows.moveFirst(); row; row = rows.moveNext()) {
        codes.append(rows.text(1));
        EXPECT_TRUE(rows.text(2).contains(u"(sample)")) << qPrintable(rows.text(1));
        EXPECT_GT(rows.toCurrency(3), Currency());
        // its description prints in the print language
        EXPECT_GE(rows.toLong(4), 1) << qPrintable(rows.text(1));
    }
    for (const char* code : {"LAMZN", "LAMAL", "LAMINOX", "LAMPREPLAST", "LAMPREV"})
        EXPECT_TRUE(codes.contains(QString::fromLatin1(code))) << code;
    // The same rowset is filled again by each query, so the price rows have to be read before this
    // point.
    ASSERT_TRUE(prices.query(QStringLiteral("SELECT * FROM SCONTI"), {}, rows));
    EXPECT_EQ(rows.rowCount(), 1);
    // The width is checked as well as the single row, since a SELECT * result is addressed by
    // position.
    EXPECT_EQ(rows.columnCount(), 33);
    ASSERT_TRUE(prices.query(QStringLiteral("SELECT * FROM TEMPI_FISSI"), {}, rows));
    EXPECT_EQ(rows.rowCount(), 1);
    EXPECT_GT(rows.toDouble(8), 0.0);
}

// Every text number that the program's code names, and every text number of the catalogue and
// the price table, has an English, an Italian and a Finnish text.
TEST_F(SampleDatabasesTest, EveryTextNumberInUseHasEnglishAndItalianTexts)
{
    QSet<qint32> numbers;
    // Finds calls whose first argument is a literal number, also when it follows on the next line,
    // since \s* spans line breaks: "GetText( 14900, out)" gives 14900. A number passed through a
    // variable or a constant is not seen. Longer function names that end in one of these match
    // too.
    const QRegularExpression use(QStringLiteral("(?:SetNameText|GetText|GetSecondText|SetCalcError|InterfaceText|interfaceText|uiText)\\(\\s*(\\d+)"));
    QDirIterator files(CheckoutPath(QStringLiteral("/src")), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                       QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        for (const QRegularExpressionMatch& m : use.globalMatch(text))
            numbers.insert(m.captured(1).toInt());
    }
    numbers.remove(0);  // SetCalcError(0) clears an error; it names no text
    // Without this, a search that found no files or no calls would leave the test with little to
    // check and let it pass.
    ASSERT_FALSE(numbers.isEmpty());
    numbers.unite(column(session("macchine"), QStringLiteral("SELECT IDDESCR FROM ACCESSORI ORDER BY IDDESCR")));
    // Prices with a number below 1 are left out here; another test requires each price to have a
    // number of at least 1.
    numbers.unite(column(session("prezzi"), QStringLiteral("SELECT IDDESCRDB FROM PREZZI WHERE IDDESCRDB >= 1")));

    QTemporaryDir profileFolder;
    // The shared profile has to name the test's database folder before the first CLanguage is
    // opened below. Its file lies in a temporary folder, which is removed when the test ends.
    platform::useProfileFile(profileFolder.filePath(QStringLiteral("ZEF.ini")));
    platform::profile().writeText(QStringLiteral("Path"), QStringLiteral("SharedMDBPathNew"), databases.settings().folder);
    for (const char* name : {"English", "Italiano", "Finnish"}) {
        CLanguage language;
        ASSERT_TRUE(language.Open(QString::fromLatin1(name)));
        for (qint32 number : numbers) {
            QString out;
            // Trimmed first, so a text of blanks alone counts as missing.
            EXPECT_FALSE(language.GetText(number, out).trimmed().isEmpty()) << name << " lacks text " << number;
        }
    }

    // the sample Finnish is a language of its own, not a copy of the English
    CLanguage english;
    CLanguage finnish;
    ASSERT_TRUE(english.Open(QStringLiteral("English")));
    ASSERT_TRUE(finnish.Open(QStringLiteral("Finnish")));
    // "Plenum"; the unit "kW"; the ecodesign regulation's own abbreviations (NRVU, UVU, BVU, SFPint)
    const QSet<qint32> sameWord{10355, 14900, 911101, 911102, 911103, 911119};
    // A text that reads the same in both languages fails unless its number is in sameWord, so a
    // new word that is rightly the same has to be added there.
    for (qint32 number : numbers) {
        QString englishText;
        QString finnishText;
        if (!sameWord.contains(number)) {
            EXPECT_NE(finnish.GetText(number, finnishText), english.GetText(number, englishText)) << "text " << number;
        }
    }
}

// The specification's second texts are translated too: none is missing or still the English.
TEST_F(SampleDatabasesTest, EverySecondTextHasItsOwnItalianAndFinnish)
{
    CDBCmdBase& texts = session("language");
    // If no English text had a second text, the query below would find nothing and the test would
    // pass without checking anything.
    EXPECT_FALSE(column(texts, QStringLiteral("SELECT IDDESCR FROM \"English\" WHERE DESCR2 <> ''")).isEmpty());
    for (const char* name : {"Italiano", "Finnish"}) {
        // Lists the numbers that fail. With the LEFT JOIN a number that the other table lacks
        // altogether shows up as a NULL second text; an empty text and one equal to the English
        // are caught by the other two conditions. The language is a table name, which cannot be a
        // bound parameter, so it is put into the statement itself.
        const QString sql = QStringLiteral("SELECT e.IDDESCR FROM \"English\" e LEFT JOIN \"%1\" t ON t.IDDESCR = e.IDDESCR "
                                           "WHERE e.DESCR2 <> '' AND (t.DESCR2 IS NULL OR t.DESCR2 = '' OR t.DESCR2 = e.DESCR2)")
                                .arg(QString::fromLatin1(name));
        QList<qint32> untranslated = column(texts, sql).values();
        // A QSet has no fixed order; sorting keeps the list in the failure message the same from
        // run to run.
        std::sort(untranslated.begin(), untranslated.end());
        QStringList numbers;
        for (qint32 number : untranslated)
            numbers << QString::number(number);
        EXPECT_TRUE(untranslated.isEmpty()) << name << " lacks the second texts " << numbers.join(u' ').toStdString();
    }
}

// Sample texts as they are stored, whatever older script wrote them first: the plenum's 250 mm
// length, the heat wheel's values with their apostrophes and the exchanger model column's header.
TEST_F(SampleDatabasesTest, StoredSampleTextsSayWhatTheirValuesAre)
{
    struct Case
    {
        const char* language;
        qint32 number;
        const char* text;
    };
    const Case cases[] = {
        {"English", 510604, "Length 250 mm, with an outlet opening (sample)"},
        {"Italiano", 510604, "Lunghezza 250 mm, con apertura di uscita (esempio)"},
        {"Finnish", 510604, "Pituus 250 mm, poistoaukon kanssa (esimerkki)"},
        {"English", 510719, "Wheel in the unit's casing (sample)"},
        {"Italiano", 510719, "Ruota nell'involucro dell'unità (esempio)"},
        {"Italiano", 510735, "Rotore resistente all'acqua di mare (esempio)"},
        {"English", 14629, "Model"},
        {"Italiano", 14629, "Modello"},
        {"Finnish", 14629, "Malli"},
    };
    CDBCmdBase& texts = session("language");
    for (const Case& c : cases) {
        CRowset row;
        // Only the number is bound; the language names the table and has to be part of the
        // statement.
        ASSERT_TRUE(texts.query(QStringLiteral("SELECT DESCR FROM \"%1\" WHERE IDDESCR = ?").arg(QLatin1String(c.language)),
                                {c.number}, row));
        // A missing row ends the test here, before a text is read from a rowset without a current
        // row.
        ASSERT_TRUE(row.moveFirst()) << c.language << " " << c.number;
        EXPECT_EQ(row.text(1), QString::fromUtf8(c.text)) << c.language << " " << c.number;
    }
}

// No Italian text lost the apostrophe of an elided article ("nellinvolucro dellunità" for
// "nell'involucro dell'unità"): after "dell", "nell", "sull", "dall", "quell" or "all" a vowel
// only goes on as the article's own ending or in a word of its own ("alluminio").
TEST_F(SampleDatabasesTest, NoItalianTextLostTheApostropheOfAnArticle)
{
    // Takes a whole word in which a vowel directly follows the article. "dellunità" matches as
    // dell + u + nità, while in "dell'unità" the apostrophe stands in between and nothing matches.
    // The Unicode option makes \w and \b treat accented letters as letters; without it the match
    // would break off before the "à".
    const QRegularExpression elided(QStringLiteral("\\b(?:dell|nell|sull|dall|quell|all)[aeiouàèéìòù]\\w*"),
                                    QRegularExpression::CaseInsensitiveOption
                                        | QRegularExpression::UseUnicodePropertiesOption);
    // Anchored at both ends, so the whole word has to be a permitted one. "della" passes as dell +
    // a and "alluminio" through allumin\w*, but "dellunità" fits no branch and is reported. A
    // correct word that starts like an article and is not listed fails too and needs a branch of
    // its own.
    const QRegularExpression fine(QStringLiteral("^(?:(?:dell|nell|sull|dall|quell|all)[aeo]|quelli|allumin\\w*|"
                                                 "allarm\\w*|allacci\\w*|allinea\\w*|alleg\\w*|allung\\w*)$"),
                                  QRegularExpression::CaseInsensitiveOption);
    CRowset rows;
    ASSERT_TRUE(session("language").query(QStringLiteral("SELECT IDDESCR, DESCR, DESCR2 FROM \"Italiano\""), {}, rows));
    int read = 0;
    for (bool row = rows.moveFirst(); row; row = rows.moveNext()) {
        ++read;
        // Positions 2 and 3 are DESCR and DESCR2; the number in position 1 only serves the
        // message.
        for (const int column : {2, 3}) {
            for (const QRegularExpressionMatch& word : elided.globalMatch(rows.text(column))) {
                EXPECT_TRUE(fine.match(word.captured()).hasMatch())
                    << "text " << rows.toLong(1) << ": " << qPrintable(word.captured());
            }
        }
    }
    // Shows that the loop really saw the language's texts: an empty or nearly empty table would
    // otherwise pass.
    EXPECT_GT(read, 1000);
}

} // namespace
