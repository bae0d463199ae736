/*
 * Checks how an offer passes through the bytes of a transfer file: reading typed values, writing
 * them back, accepting older forms and refusing altered or cut files. Many tests take kSample,
 * change a piece of it, encode it as UTF-16 and read it, so an edit to that text reaches them too;
 * others build a file from the table descriptions and send it through write and read. A refused
 * file gives an empty result with an error: NotRecognised for an unknown sender or empty data,
 * Invalid for the broken contents tried here.
 */
#include "offer/TransferFile.h"

#include "platform/db/SchemaDescription.h"
#include "platform/values/Currency.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QStringDecoder>
#include <QStringEncoder>
#include <cmath>
#include <limits>

namespace {

// A file as the export writes it: an offer, one unit with a memo, two sections and a price
// line of a table without a key, and the end line.
const QString kSample = QStringLiteral(
    "[ID = 110]\n"
    "[VERSION = 1;END]\n"
    "[USER = anna]\n"
    "[TABLE = OFFERTE]\n"
    "[IDFIELD = IDOFFER]\n"
    "1\n"
    "[CLIENTE],[ANNO],[PROGR],[DataOfferta],[SCONTO1],[SCONTO2]\n"
    "[IDVALUE = 12]\n"
    "'Rossi''s',2024,7,#03-05-2024#,0.1,NULL\n"
    "[MACCHINA = 57]\n"
    "[TABLE = OFFERTE_RIGHE]\n"
    "[IDFIELD = IDOFFERRIGHE]\n"
    "1\n"
    "[IDOffer],[Riferimento],[POSMACCHINA]\n"
    "[IDVALUE = 57]\n"
    "-12,'AHU 1',1\n"
    "[MEMO=NOTE]\n"
    "'first line\n"
    "it''s second'\n"
    "[TABLE = OFFERTA_SEZIONI]\n"
    "[IDFIELD = IDSezOfferta]\n"
    "2\n"
    "[IDOfferRighe],[IDSezione],[Posizione],[Crea],[MTOP],[DOUBLEUNIT]\n"
    "[IDVALUE = 301]\n"
    "-57,21,1,-1,0,0\n"
    "[IDVALUE = 302]\n"
    "-57,9,2,-1,0,0\n"
    "[TABLE = EXTRA_PREZZI]\n"
    "1\n"
    "[DESCR],[PREZZO],[IDOFFERTA]\n"
    "[IDVALUE = 1]\n"
    "'Transport',12.50000,-57\n"
    "\n"
    "[END = 1]\n");

// The same file as older programs write it: no end mark, no end line.
QString OlderForm(const QString& file)
{
    QString older = file;
    // Both marks have to go together: the version line announces an end line, and the reader of
    // the newer form looks for it.
    older.replace(QStringLiteral(";END]"), QStringLiteral("]"));
    // The leading line break belongs to the empty line before the end mark. The price row keeps
    // its own line break, so the text still ends with a complete line.
    older.replace(QStringLiteral("\n[END = 1]\n"), QString());
    return older;
}
QByteArray Utf16(const QString& text)
{
    // The encoder writes no byte-order mark unless it is told to, which matches the files the
    // export writes.
    QStringEncoder encoder(QStringConverter::Utf16LE);
    return encoder(text);
}

std::optional<TransferFile> Read(const QString& text, TransferFile::ReadError* error = nullptr, QString* message = nullptr)
{
    return TransferFile::read(Utf16(text), error, message);
}

const TableDescription& Table(const char* name)
{
    // The result is dereferenced at once, so the name must be a table that the schema description
    // of "offerte" holds.
    return *SchemaDescription::program().table(QStringLiteral("offerte"), QString::fromLatin1(name));
}

} // namespace

TEST(TransferFile, ReadsEveryValueByTheDeclaredTypeOfItsColumn)
{
    QString message;
    const std::optional<TransferFile> file = Read(kSample, nullptr, &message);
    ASSERT_TRUE(file) << qPrintable(message);
    EXPECT_EQ(file->senderId, QStringLiteral("110"));
    EXPECT_EQ(file->user, QStringLiteral("anna"));
    ASSERT_EQ(file->offer.rows.size(), 1);
    // Values stand in the order of the column line, so place 0 is CLIENTE, 3 is DataOfferta and 5
    // is SCONTO2.
    const QVariantList offer = file->offer.rows[0].values;
    EXPECT_EQ(file->offer.rows[0].id, 12);
    // A doubled apostrophe inside a quoted text stands for a single one.
    EXPECT_EQ(offer[0], QVariant(QStringLiteral("Rossi's")));
    EXPECT_EQ(offer[1], QVariant(2024));
    // Dates are written month first: #03-05-2024# is 5 March, not 3 May.
    EXPECT_EQ(offer[3], QVariant(QDate(2024, 3, 5)));
    EXPECT_EQ(offer[4], QVariant(0.1));
    EXPECT_TRUE(offer[5].isNull());

    ASSERT_EQ(file->units.size(), 1);
    const TransferUnit& unit = file->units[0];
    EXPECT_EQ(unit.id, 57);
    // The tables keep the order of the file: the unit's own row first, then its sections, then the
    // price lines.
    ASSERT_EQ(unit.tables.size(), 3);
    const TransferTable::Row& unitRow = unit.tables[0].rows[0];
    // A link to another row of the file is written as the negative of that row's id: -12 points to
    // the offer with IDVALUE 12, and -57 in the tables below points to unit 57.
    EXPECT_EQ(unitRow.values[0], QVariant(-12));
    ASSERT_EQ(unitRow.memos.size(), 1);
    EXPECT_EQ(unitRow.memos[0].first, QStringLiteral("NOTE"));
    // The memo runs over two lines of the file and ends at the apostrophe that is not doubled; the
    // line break between them belongs to the text.
    EXPECT_EQ(unitRow.memos[0].second, QStringLiteral("first line\nit's second"));
    EXPECT_EQ(unit.tables[1].keyColumn(), QStringLiteral("IDSezOfferta"));
    EXPECT_EQ(unit.tables[1].rows[1].id, 302);
    EXPECT_EQ(unit.tables[1].rows[1].values, (QVariantList{-57, 9, 2, -1, 0, 0}));
    // Column 0 is IDOfferRighe, which refers to a unit of this file. Column 1, IDSezione, holds a
    // plain number that must not be taken for a reference.
    EXPECT_TRUE(unit.tables[1].isLink(0));
    EXPECT_FALSE(unit.tables[1].isLink(1));
    // EXTRA_PREZZI has no IDFIELD line in the sample, so its key column is empty although its row
    // still carries an IDVALUE.
    EXPECT_TRUE(unit.tables[2].keyColumn().isEmpty());
    // The second argument counts ten-thousandths, so 12.50000 in the file equals 12 and
    // 5000/10000.
    EXPECT_EQ(unit.tables[2].rows[0].values[1].value<Currency>(), Currency(12, 5000));
}

TEST(TransferFile, WritesBackTheBytesItRead)
{
    const std::optional<TransferFile> file = Read(kSample);
    ASSERT_TRUE(file);
    const QByteArray bytes = file->write();
    // UTF-16LE, no byte-order mark
    ASSERT_GE(bytes.size(), 2);
    EXPECT_EQ(bytes[0], '[');
    EXPECT_EQ(bytes[1], '\0');
    // Comparing whole byte arrays also fixes what the value checks cannot see, such as the five
    // decimals of a price, the order of the columns and the empty line before the end mark.
    EXPECT_EQ(bytes, Utf16(kSample));
}

TEST(TransferFile, KeepsEveryValueThroughWriteAndRead)
{
    TransferFile file;
    file.senderId = QStringLiteral("110");
    file.offer = TransferTable::of(Table("OFFERTE"));
    TransferTable::Row offer;
    offer.id = 1;
    // A row needs one value for each column, so the columns not under test are filled with NULL.
    for (int i = 0; i < file.offer.columns.size(); ++i)
        offer.values.append(QVariant());
    file.offer.rows.append(offer);

    // These reals are hard to carry as text: 1/3 has no finite decimal form, and the exponents go
    // far beyond what a fixed number of decimals could show.
    const QList<double> reals{0.1, 1.0 / 3.0, -1e-300, 123456789.123456789, 1e300, 0.0};
    // Row i takes reals[i] and memos[i], so this list must be at least as long as the one above.
    // The texts put apostrophes where they could be mistaken for the end of the memo.
    const QStringList memos{QString(), QStringLiteral("'"), QStringLiteral("a'\nb"), QStringLiteral("line\r\nbreak"),
                            QStringLiteral("ends with '"), QStringLiteral("''"), QStringLiteral("'x\n\n'y'\n")};
    TransferUnit unit{5, {TransferTable::of(Table("OFFERTE_RIGHE"))}};
    // The reference fills the unit in place. This has to happen before the unit is appended to the
    // file, because the file takes a copy.
    TransferTable& rows = unit.tables[0];
    const int cambio = int(rows.columns.indexOf(QStringLiteral("cambio")));
    const int reference = int(rows.columns.indexOf(QStringLiteral("Riferimento")));
    for (int i = 0; i < reals.size(); ++i) {
        TransferTable::Row row;
        row.id = 5;
        for (int c = 0; c < rows.columns.size(); ++c)
            row.values.append(QVariant());
        row.values[cambio] = reals[i];
        // The text holds a comma, quotes and an apostrophe, which would split or end the value if
        // it were not quoted properly.
        row.values[reference] = QStringLiteral("it's a \"unit\", no. %1").arg(i);
        row.memos.append({QStringLiteral("NOTE"), memos[i]});
        rows.rows.append(row);
    }
    file.units.append(unit);

    QString message;
    const std::optional<TransferFile> back = TransferFile::read(file.write(), nullptr, &message);
    ASSERT_TRUE(back) << qPrintable(message);
    const TransferTable& read = back->units[0].tables[0];
    ASSERT_EQ(read.rows.size(), reals.size());
    for (int i = 0; i < reals.size(); ++i) {
        // The comparison is exact, without a tolerance, so the text must carry enough digits to
        // give back the same double.
        EXPECT_EQ(read.rows[i].values[cambio].toDouble(), reals[i]);
        EXPECT_EQ(read.rows[i].values[reference], rows.rows[i].values[reference]);
        // value(0) gives an empty text when the row has no memo, so the empty memo of the first
        // row passes whether it comes back as an entry or not.
        EXPECT_EQ(read.rows[i].memos.value(0).second, memos[i]);
        // The column after cambio was left NULL; a value there would mean that the columns had
        // shifted.
        EXPECT_TRUE(read.rows[i].values[cambio + 1].isNull());
    }
    EXPECT_TRUE(back->offer.rows[0].values[0].isNull());
}

// A value that is no number is not turned into another one on the way: it arrives as it left, for
// the import to refuse by its field.
TEST(TransferFile, CarriesNumbersThatAreNoneAsTheyAre)
{
    const double values[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity()};
    for (const double value : values) {
        SCOPED_TRACE(value);
        TransferFile file;
        file.senderId = QStringLiteral("110");
        file.offer = TransferTable::of(Table("OFFERTE"));
        TransferTable::Row row;
        for (const QString& column : file.offer.columns)
            row.values.append(column == QLatin1String("SCONTO1") ? QVariant(value) : QVariant());
        file.offer.rows.append(row);
        QString problem;
        const std::optional<TransferFile> back = TransferFile::read(file.write(), nullptr, &problem);
        ASSERT_TRUE(back) << qPrintable(problem);
        const QVariantList& read = back->offer.rows[0].values;
        for (int i = 0; i < read.size(); ++i) {
            if (back->offer.columns[i] != QLatin1String("SCONTO1")) {
                EXPECT_TRUE(read[i].isNull()) << qPrintable(back->offer.columns[i]);
            } else if (std::isnan(value)) {
                // NaN is unequal even to itself, so an equality check would fail on a correct
                // result.
                EXPECT_TRUE(std::isnan(read[i].toDouble()));
            } else {
                EXPECT_EQ(read[i].toDouble(), value);
            }
        }
    }
}

TEST(TransferFile, ReadsFilesOfTheOldRules)
{
    // 8-bit text with CR LF line ends, blanks around the id, reals with three decimals, the old
    // NULL date, and a memo whose apostrophes are not doubled
    QString old = OlderForm(kSample);
    old.replace(QStringLiteral("[ID = 110]"), QStringLiteral("[ID =  100 ]"));
    // The date becomes the old mark for NULL, while the last value changes from NULL to a real
    // zero; the checks below make sure that the two are not confused.
    old.replace(QStringLiteral("#03-05-2024#,0.1,NULL"), QStringLiteral("#12-31-88#,2.500,0.0"));
    old.replace(QStringLiteral("it''s second'"), QStringLiteral("it's second'"));
    // This also turns the line break inside the memo into CR LF, yet the memo is expected back
    // with a plain line feed.
    old.replace(u'\n', QStringLiteral("\r\n"));
    QString message;
    // toLatin1 gives one byte per character, so the reader has to tell this form from UTF-16 by
    // the bytes themselves.
    const std::optional<TransferFile> file = TransferFile::read(old.toLatin1(), nullptr, &message);
    ASSERT_TRUE(file) << qPrintable(message);
    EXPECT_EQ(file->senderId, QStringLiteral("100"));
    EXPECT_TRUE(file->offer.rows[0].values[3].isNull());
    EXPECT_EQ(file->offer.rows[0].values[4], QVariant(2.5));
    EXPECT_EQ(file->offer.rows[0].values[5], QVariant(0.0));
    EXPECT_EQ(file->units[0].tables[0].rows[0].memos[0].second, QStringLiteral("first line\nit's second"));
}

TEST(TransferFile, RefusesHostileAndBrokenFiles)
{
    struct Case
    {
        const char* what;
        const char* from;
        const char* to;
    };
    // Each case makes one change to a file that is otherwise valid, so a refusal can be traced to
    // that change. The rules tried cover table and column names, value types and lengths, row and
    // value counts, memo ends, key lines and the end mark. For example, "a row too few" announces
    // 3 sections where 2 follow.
    const Case cases[] = {
        {"a table outside the list", "[TABLE = EXTRA_PREZZI]", "[TABLE = AGENZIE]"},
        {"a table name carrying SQL", "[TABLE = EXTRA_PREZZI]", "[TABLE = EXTRA_PREZZI; DROP TABLE OFFERTE; --]"},
        {"a unit table as the offer", "[TABLE = OFFERTE]", "[TABLE = OFFERTE_RIGHE]"},
        {"a column name carrying SQL", "[DESCR],[PREZZO]", "[DESCR) VALUES (1); DROP TABLE OFFERTE; --],[PREZZO]"},
        {"a column the table lacks", "[DESCR],[PREZZO]", "[DESCRIPTION],[PREZZO]"},
        {"the row key as a column", "[IDOfferRighe],[IDSezione]", "[IDSezOfferta],[IDSezione]"},
        {"a long text in the column list", "[IDOffer],[Riferimento]", "[IDOffer],[NOTE]"},
        {"a column listed twice", "[DESCR],[PREZZO]", "[DESCR],[descr]"},
        {"a number carrying SQL", "-57,9,2,-1,0,0", "-57,9,2,-1,0,0); DELETE FROM OFFERTE; --"},
        {"SQL after a text", "'Transport',12.50000", "'Transport'); DROP TABLE OFFERTE; --',12.50000"},
        {"a text for a number", "-57,9,2", "-57,'9',2"},
        {"a whole number beyond any column", "-57,21,1,", "-57,21,99999999999999999999,"},
        {"a text longer than its column", "'AHU 1'", "'AHU 1 ................................................................................'"},
        {"a row too few", "2\n[IDOfferRighe]", "3\n[IDOfferRighe]"},
        {"a row too many", "2\n[IDOfferRighe]", "1\n[IDOfferRighe]"},
        {"a value too few", "-57,9,2,-1,0,0", "-57,9,2,-1,0"},
        {"a trailing comma", "-57,9,2,-1,0,0", "-57,9,2,-1,0,0,"},
        {"an open text", "'AHU 1'", "'AHU 1"},
        {"no date", "#03-05-2024#", "#13-45-2024#"},
        {"an amount finer than the currency", "12.50000", "12.50001"},
        {"a memo that never ends", "it''s second'", "it''s second"},
        {"a memo of a short text column", "[MEMO=NOTE]", "[MEMO=Riferimento]"},
        {"another key column", "[IDFIELD = IDSezOfferta]", "[IDFIELD = IDSezione]"},
        {"no key line", "[IDFIELD = IDSezOfferta]\n", ""},
        {"a key line for a table without key", "[TABLE = EXTRA_PREZZI]\n", "[TABLE = EXTRA_PREZZI]\n[IDFIELD = DESCR]\n"},
        {"a unit key that is no number", "[MACCHINA = 57]", "[MACCHINA = 57 OR 1=1]"},
        {"text after the blocks", "'Transport',12.50000,-57\n", "'Transport',12.50000,-57\n\nrubbish\n"},
        {"text after the end line", "[END = 1]\n", "[END = 1]\nrubbish\n"},
        {"an end line that counts another number of units", "[END = 1]", "[END = 2]"},
        {"an end line without the empty line", "\n\n[END = 1]", "\n[END = 1]"},
        {"a line break inside a line", "-57,21,1,-1,0,0", "-57,21,1,\n-1,0,0"},
        {"a NUL character in a text", "'AHU 1'", "'AHU<NUL>1'"},
        {"a NUL character in a long text", "'first line\n", "'first<NUL>line\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QString text = kSample;
        // Guards the table against edits of kSample: a piece that no longer occurs would leave the
        // file unchanged and the case would test nothing.
        ASSERT_TRUE(text.contains(QString::fromUtf8(c.from)));
        text.replace(QString::fromUtf8(c.from), QString::fromUtf8(c.to));
        // A C string ends at its first NUL, so the cases spell the character as a marker, which is
        // exchanged here after their text is in place.
        text.replace(QStringLiteral("<NUL>"), QString(QChar::Null));
        TransferFile::ReadError error = TransferFile::ReadError::None;
        QString message;
        EXPECT_FALSE(Read(text, &error, &message));
        // Invalid, not NotRecognised: the sender is known in these cases and the fault lies in
        // what follows.
        EXPECT_EQ(error, TransferFile::ReadError::Invalid);
        EXPECT_TRUE(message.startsWith(QLatin1String("Line "))) << qPrintable(message);
    }
}

// A whole number beyond what its column holds reads as it stands, so that the import can refuse
// it naming the field that takes it; one within stays a plain number.
TEST(TransferFile, ReadsAWholeNumberBeyondItsColumnAsItStands)
{
    QString text = kSample;
    ASSERT_TRUE(text.contains(QStringLiteral("-57,21,1,")));
    // 40000 is above 32767, the largest signed 16-bit number, but still fits a 64-bit one. The
    // twenty-digit number among the refused cases above fits neither and is rejected on reading.
    text.replace(QStringLiteral("-57,21,1,"), QStringLiteral("-57,21,40000,"));
    QString message;
    const std::optional<TransferFile> file = Read(text, nullptr, &message);
    ASSERT_TRUE(file) << qPrintable(message);
    const TransferTable& sections = file->units[0].tables[1];
    ASSERT_EQ(sections.table->name, QStringLiteral("OFFERTA_SEZIONI"));
    const qsizetype place = sections.columns.indexOf(QStringLiteral("Posizione"));
    EXPECT_EQ(sections.rows[0].values[place], QVariant(qlonglong(40000)));
    // The second section was not changed and shows that its neighbour's large value leaves it
    // alone.
    EXPECT_EQ(sections.rows[1].values[place], QVariant(2));
}

TEST(TransferFile, RecognisesOnlyTheKnownSenders)
{
    // The id is compared as a whole: "110 OR 1" begins with a known sender and is still refused.
    for (const char* id : {"111", "", "110 OR 1"}) {
        QString text = kSample;
        text.replace(QStringLiteral("[ID = 110]"), QStringLiteral("[ID = %1]").arg(QLatin1String(id)));
        TransferFile::ReadError error = TransferFile::ReadError::None;
        EXPECT_FALSE(Read(text, &error)) << id;
        EXPECT_EQ(error, TransferFile::ReadError::NotRecognised) << id;
    }
    TransferFile::ReadError error = TransferFile::ReadError::None;
    EXPECT_FALSE(TransferFile::read(QByteArray(), &error));
    EXPECT_EQ(error, TransferFile::ReadError::NotRecognised);
}

TEST(TransferFile, RefusesAFileCutAnywhere)
{
    const QByteArray whole = Utf16(kSample);
    // The cut moves by single bytes, so odd sizes also split a UTF-16 character in half. Even the
    // loss of the final line break must be noticed.
    for (qsizetype size = 0; size < whole.size(); ++size)
        EXPECT_FALSE(TransferFile::read(whole.left(size))) << size;
    EXPECT_TRUE(TransferFile::read(whole));
}

TEST(TransferFile, ReadsAnOlderFileOnlyWithAUnit)
{
    const QString older = OlderForm(kSample);
    QString message;
    ASSERT_TRUE(Read(older, nullptr, &message)) << qPrintable(message);
    // cut before its first unit, an older file is no offer
    EXPECT_FALSE(Read(older.left(older.indexOf(QLatin1String("[MACCHINA"))), nullptr, &message));
    EXPECT_TRUE(message.contains(QLatin1String("no unit"))) << qPrintable(message);
}
