/*
 * Exercises moving an offer between databases: rows are exported into a transfer file, written as
 * text, read back and imported under new keys, or a unit is copied straight into another offer.
 * The first fixture fills an offers session with awkward sample rows and uses the templates
 * session as the receiver, comparing both through key-free text dumps and row counts. The second
 * starts the whole program on sample databases, where an import is also checked against the known
 * section kinds, the accessory catalogue and the places of the units. Refused or cancelled imports
 * are expected to return -1 and leave the row counts unchanged. The user name, the profile and the
 * sessions are global state shared by the tests.
 */
#include "offer/OfferTransfer.h"

#include "offer/OfferTablesFixture.h"

#include "app/AppGlobals.h"
#include "app/CZEFApp.h"
#include "offer/UnitTables.h"
#include "platform/db/CRowset.h"
#include "platform/db/SchemaDescription.h"
#include "platform/messages/MessageBox.h"
#include "platform/settings/Profile.h"
#include "platform/values/Currency.h"
#include "sections/base/SectionTypeCodes.h"
#include "support/SourceTree.h"
#include "support/TestWorkingFolder.h"

#include <QDate>
#include <QFile>
#include <QHash>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <functional>

namespace {

// The offers database of a sending installation and an empty one of a receiving installation
// (the templates database has the same tables).
class OfferTransferTest : public OfferTablesTest
{
protected:
    void SetUp() override
    {
        // The base set-up has to come first. The user name is global and one test changes it to
        // "bruno", so it is set again for each test; the expected "[USER = anna]" line and the
        // "anna-P9" import code depend on it.
        OfferTablesTest::SetUp();
        g_UserName = QStringLiteral("anna");
    }

    // Adds an offer whose values are easy to damage on the way: a quote in the customer's name,
    // and 0.1 + 0.2, which is 0.30000000000000004 as a double and comes back equal only if its
    // full precision is kept. The number goes into both PROGR, the figure, and ProgrS, the text
    // users see.
    static qint32 AddSampleOffer(CDBCmdBase& session, int progr)
    {
        return AddOffer(session, {{QStringLiteral("DataOfferta"), QDate(2024, 3, 5)},
                                  {QStringLiteral("CLIENTE"), QStringLiteral("O'Brien")},
                                  {QStringLiteral("PROGR"), progr},
                                  {QStringLiteral("ProgrS"), QString::number(progr)},
                                  {QStringLiteral("SCONTO1"), 0.1 + 0.2}});
    }

    // A unit with a memo, two sections with accessories, a fan row and every kind of extra row.
    static qint32 AddSampleUnit(CDBCmdBase& session, qint32 offer, int place, qint32 key)
    {
        // The unit takes the key passed in, so tests can name its links beforehand. The reference
        // holds SQL syntax that must travel as plain data, the memo holds line breaks and quotes
        // that a line-based format has to escape, and 1.0 / 3.0 has no exact decimal form.
        const qint32 unit = AddUnit(session, offer, place,
                                    {{QStringLiteral("IDOFFERRIGHE"), key},
                                     {QStringLiteral("Riferimento"), QStringLiteral("AHU'); DROP TABLE OFFERTE; --")},
                                     {QStringLiteral("NOTE"), QStringLiteral("Line one\nit's 'quoted'\n''")},
                                     {QStringLiteral("cambio"), 1.0 / 3.0},
                                     {QStringLiteral("Portata"), 12000}});
        for (int position = 0; position < 2; ++position) {
            // Section keys follow from the unit's key: unit 57 gets sections 570 and 571, unit 58
            // gets 580 and 581. Tests that redirect links rely on this, for example -570 for the
            // first section of unit 57.
            const qint32 section = Insert(session, QStringLiteral("OFFERTA_SEZIONI"), QStringLiteral("IDSezOfferta"),
                                          {{QStringLiteral("IDSezOfferta"), key * 10 + position},
                                           {QStringLiteral("IDOfferRighe"), unit},
                                           {QStringLiteral("IDSezione"), position == 0 ? 21 : 9},
                                           {QStringLiteral("Posizione"), position}});
            AddAccessory(session, unit, section, 250 + position, 661);
            // The first section alone gets a fan row, so the export holds one fan row per unit.
            // Its text has a comma and quotes, both of which have a meaning in the comma-separated
            // rows of the file.
            if (position == 0)
                Insert(session, QStringLiteral("SEZIONE_VENTILATORI"), QStringLiteral("IDVENTILATORE"),
                       {{QStringLiteral("IDOfferRighe"), unit},
                        {QStringLiteral("IDSezOfferta"), section},
                        {QStringLiteral("TESTO4"), QStringLiteral("fan, 'plug'")}});
        }
        // Here the unit's key is stored in IDOFFERTA, in spite of that column's name. The price
        // has four decimals, so rounding to cents on the way would show in the dump.
        InsertRow(session, QStringLiteral("EXTRA_PREZZI"),
                  {{QStringLiteral("DESCR"), QStringLiteral("Transport")},
                   {QStringLiteral("PREZZO"), QVariant::fromValue(Currency(12, 3456))},
                   {QStringLiteral("IDOFFERTA"), unit}});
        // The table name contains a space and must be quoted in SQL. Its IDSEZOFFERTA column holds
        // the unit's key, not a section's, which Dump has to allow for.
        Insert(session, QStringLiteral("\"OFFERTE GLOSSARIO\""), QStringLiteral("IDGLOSSARIO"),
               {{QStringLiteral("IDSEZOFFERTA"), unit},
                {QStringLiteral("DESCR"), QStringLiteral("Glossary")},
                {QStringLiteral("PREZZO"), QVariant::fromValue(Currency(12, 5000))}});
        Insert(session, QStringLiteral("EXTRA_GIUNZIONI"), QStringLiteral("IDGIUNZIONE"),
               {{QStringLiteral("IDOFFERRIGHE"), unit}, {QStringLiteral("POSIZIONE"), 2}});
        return unit;
    }

    // The unit's rows in every table, keys left out and links named by what they point to: the
    // same text for a unit and its copy.
    static QStringList Dump(CDBCmdBase& session, qint32 unit, bool withUnitRow = true)
    {
        // The schema description supplies the column names and the key for the rows read below, so
        // the same loop serves tables of different layouts.
        const SchemaDescription& schema = SchemaDescription::program();
        // Maps each section key to its position, so a link prints as the section's place in the
        // unit. Section 570 becomes "section at 0", and so does its copy under whatever key it was
        // given.
        QHash<qint32, QString> sections;
        CRowset rows;
        EXPECT_TRUE(session.query(QStringLiteral("SELECT IDSezOfferta, Posizione FROM OFFERTA_SEZIONI WHERE IDOfferRighe = ?"),
                                  {unit}, rows));
        for (rows.moveFirst(); rows.hasRow(); rows.moveNext())
            sections.insert(rows.toLong(1), QStringLiteral("section at %1").arg(rows.toLong(2)));
        QStringList dump;
        for (const UnitTable& listed : UnitTables()) {
            // Left out when a unit is compared with its copy in another offer, because the copy's
            // row rightly differs in its place.
            if (!withUnitRow && listed.name == QLatin1String("OFFERTE_RIGHE"))
                continue;
            const TableDescription& table = *schema.table(QStringLiteral("offerte"), listed.name);
            // Empty for a table without a key column; the query then sorts by its first column,
            // ORDER BY 1. Otherwise rows are sorted by key, so two dumps line up only if the
            // copy's keys rise in the same order as the originals'.
            const QString key = TransferTable::of(table).keyColumn();
            EXPECT_TRUE(session.query(QStringLiteral("SELECT * FROM %1 WHERE %2 = ? ORDER BY %3")
                                          .arg(table.sqlName(), listed.unitColumn, key.isEmpty() ? QStringLiteral("1") : key),
                                      {unit}, rows));
            for (rows.moveFirst(); rows.hasRow(); rows.moveNext()) {
                QStringList row{table.name};
                for (int c = 1; c <= rows.columnCount(); ++c) {
                    // Rowset columns count from 1 and the described columns from 0. The pairing
                    // holds only while SELECT * returns the columns in the order of the schema
                    // description.
                    const QString name = table.columns[c - 1].name;
                    // the unit's offer is the one its key was listed by
                    if (name == key || (listed.name == QLatin1String("OFFERTE_RIGHE") && name == QLatin1String("IDOffer")))
                        continue;
                    // A null is spelled out so that it differs in the dump from an empty string,
                    // which would otherwise print the same.
                    QString value = rows.isNull(c) ? QStringLiteral("NULL") : rows.value(c).toString();
                    // This test must stay ahead of the section test: in the glossary table the
                    // unit column is itself called IDSEZOFFERTA, and its value would otherwise be
                    // looked up as a section and print as "another section". Case is ignored
                    // because the tables spell these names differently.
                    if (name.compare(listed.unitColumn, Qt::CaseInsensitive) == 0)
                        value = rows.toLong(c) == unit ? QStringLiteral("the unit") : QStringLiteral("another unit");
                    else if (name.compare(QLatin1String("IDSezOfferta"), Qt::CaseInsensitive) == 0)
                        value = sections.value(rows.toLong(c), QStringLiteral("another section"));
                    else if (name == QLatin1String("PREZZO") && table.name == QLatin1String("EXTRA_PREZZI"))
                        value = rows.toCurrency(c).toString();
                    row.append(name + u'=' + value);
                }
                dump.append(row.join(u' '));
            }
        }
        return dump;
    }

    // the export of an offer of two sample units in the sending database
    std::optional<TransferFile> ExportTwoUnits()
    {
        // Units 57 and 58 each have rows in seven tables. Tests that alter the result count on
        // these keys and on the order of the tables within a unit.
        const qint32 offer = AddSampleOffer(source, 7);
        AddSampleUnit(source, offer, 1, 57);
        AddSampleUnit(source, offer, 2, 58);
        OfferTransfer exporter(source);
        return exporter.Export(offer);
    }

    static int Rows(CDBCmdBase& session, const QString& table)
    {
        return Count(session, QStringLiteral("SELECT COUNT(*) FROM %1").arg(table), {});
    }

    // rows of every table that the import may write
    static int CountAll(CDBCmdBase& session)
    {
        // The offer's own row is added separately because UnitTables lists the tables holding a
        // unit's rows. An import that leaves nothing behind in an empty database therefore gives 0
        // here.
        int count = Rows(session, QStringLiteral("OFFERTE"));
        for (const UnitTable& table : UnitTables())
            count += Rows(session, table.sqlName());
        return count;
    }

    // The units' keys in order of their place, so with places 1, 2 and 3 filled, index 2 is the
    // unit at place 3.
    static QList<qint32> Units(CDBCmdBase& session, qint32 offer)
    {
        CRowset rows;
        EXPECT_TRUE(session.query(QStringLiteral("SELECT IDOFFERRIGHE FROM OFFERTE_RIGHE WHERE IDOffer = ? ORDER BY POSMACCHINA"),
                                  {offer}, rows));
        QList<qint32> units;
        for (rows.moveFirst(); rows.hasRow(); rows.moveNext())
            units.append(rows.toLong(1));
        return units;
    }

    // References to the application's own sessions, bound when the fixture is constructed and thus
    // before SetUp runs. What a test changes through them is what the code under test sees.
    CDBCmdBase& source = appSessions().m_dbOfferte;
    CDBCmdBase& target = appSessions().m_dbTemplate;
};

} // namespace

TEST_P(OfferTransferTest, WritesTheSectionsBlockOfTheWorkedExample)
{
    const qint32 offer = AddSampleOffer(source, 7);
    // The unit has no accessories, fan or extra rows. The expected text can then end with the
    // sections block, as a table in which the unit has no rows adds no block.
    AddUnit(source, offer, 1, {{QStringLiteral("IDOFFERRIGHE"), 57}});
    // Explicit keys make the text predictable: section 301 of type 21 at position 1, and section
    // 302 of type 9 at position 2. They are written as IDVALUE lines ahead of each row.
    for (const auto& [key, type, position] : {std::tuple{301, 21, 1}, std::tuple{302, 9, 2}})
        Insert(source, QStringLiteral("OFFERTA_SEZIONI"), QStringLiteral("IDSezOfferta"),
               {{QStringLiteral("IDSezOfferta"), key},
                {QStringLiteral("IDOfferRighe"), 57},
                {QStringLiteral("IDSezione"), type},
                {QStringLiteral("Posizione"), position},
                {QStringLiteral("Crea"), -1},
                {QStringLiteral("MTOP"), 0},
                {QStringLiteral("DOUBLEUNIT"), 0}});

    OfferTransfer transfer(source);
    const std::optional<TransferFile> file = transfer.Export(offer);
    ASSERT_TRUE(file);
    const QByteArray bytes = file->write();
    ASSERT_GE(bytes.size(), 2);
    // The length is given because the literal contains a zero byte, at which a plain conversion
    // from a C string would stop.
    EXPECT_EQ(bytes.left(2), QByteArray("[\0", 2));  // UTF-16LE without a byte-order mark
    const QString text = QStringDecoder(QStringConverter::Utf16LE)(bytes);
    EXPECT_TRUE(text.startsWith(QLatin1String("[ID = 110]\n[VERSION = ")));
    EXPECT_TRUE(text.contains(QLatin1String("\n[USER = anna]\n[TABLE = OFFERTE]\n[IDFIELD = IDOFFER]\n1\n")));
    EXPECT_TRUE(text.contains(QLatin1String("[MACCHINA = 57]\n[TABLE = OFFERTE_RIGHE]\n[IDFIELD = IDOFFERRIGHE]\n1\n")));
    // The key column is missing from the header since its value stands in the IDVALUE line. The
    // link to unit 57 is written negated, as -57, which marks it as a key of the file to be
    // replaced on import; plain values such as type 21 stay as they are. An empty line closes the
    // tables before the end mark.
    EXPECT_TRUE(text.endsWith(QStringLiteral("\n[TABLE = OFFERTA_SEZIONI]\n"
                                             "[IDFIELD = IDSezOfferta]\n"
                                             "2\n"
                                             "[IDOfferRighe],[IDSezione],[Posizione],[Crea],[MTOP],[DOUBLEUNIT]\n"
                                             "[IDVALUE = 301]\n"
                                             "-57,21,1,-1,0,0\n"
                                             "[IDVALUE = 302]\n"
                                             "-57,9,2,-1,0,0\n"
                                             "\n"
                                             "[END = 1]\n")))
        << qPrintable(text);
    // Lines end in a bare line feed on every platform, so the file must never pass through a
    // text-mode conversion.
    EXPECT_FALSE(text.contains(u'\r'));
}

TEST_P(OfferTransferTest, ExportThenImportGivesTheSameRowsWithNewKeys)
{
    const qint32 offer = AddSampleOffer(source, 7);
    const qint32 first = AddSampleUnit(source, offer, 1, 57);
    const qint32 second = AddSampleUnit(source, offer, 2, 58);
    OfferTransfer exporter(source);
    const std::optional<TransferFile> exported = exporter.Export(offer);
    ASSERT_TRUE(exported);
    QString message;
    // Going through the written bytes, not the exported object, makes the comparison below cover
    // the writer and the reader as well as the import.
    const std::optional<TransferFile> file = TransferFile::read(exported->write(), nullptr, &message);
    ASSERT_TRUE(file) << qPrintable(message);

    // Set after the export, so "P9" can come only from the receiving side. The import code then
    // joins the sender's user from the file with the receiver's price version: "anna-P9".
    platform::profile().writeText(QStringLiteral("SETTINGS"), QStringLiteral("VersionPrice"), QStringLiteral("P9"));
    g_UserName = QStringLiteral("bruno");
    OfferTransfer importer(target);
    const qint32 imported = importer.ImportOffer(*file, {1, QString(), QStringLiteral("O'8"), QStringLiteral("/in/anna.txp")});
    // Removed before the assertion below, which would leave the test on failure and let the
    // setting reach later tests.
    platform::profile().remove(QStringLiteral("SETTINGS"), QStringLiteral("VersionPrice"));
    ASSERT_NE(imported, -1) << qPrintable(importer.error());

    const QList<qint32> units = Units(target, imported);
    ASSERT_EQ(units.size(), 2);
    // The receiving database was empty, so keys 57 and 58 were free there; even so the import must
    // hand out its own keys and not take over those of the file.
    EXPECT_FALSE(units.contains(first) || units.contains(second));
    // Standard strings are compared so that a mismatch is printed as readable text.
    EXPECT_EQ(Dump(target, units[0]).join(u'\n').toStdString(), Dump(source, first).join(u'\n').toStdString());
    EXPECT_EQ(Dump(target, units[1]).join(u'\n').toStdString(), Dump(source, second).join(u'\n').toStdString());
    // Nine rows: the unit, two sections, two accessories, and one row each for fan, price,
    // glossary and junction. Without this count two empty dumps would compare equal.
    EXPECT_EQ(Dump(target, units[0]).size(), 9);

    CRowset row;
    // The values come from three sides: customer, discount and date from the sending offer;
    // agency, number and file path from the options of this import; and OPER from the user
    // importing. PROGR 7 of the sender is kept as PROGRIMPORT, while PROGR itself is numbered
    // anew.
    ASSERT_TRUE(target.query(QStringLiteral("SELECT CLIENTE, SCONTO1, DataOfferta, CODICEIMPORT, ANNOIMPORT, PROGRIMPORT, "
                                            "FILEIMPORT, PROGR, ProgrS, OPER, IDAGENZIA FROM OFFERTE WHERE IDOFFER = ?"),
                             {imported}, row));
    EXPECT_EQ(row.text(1), QStringLiteral("O'Brien"));
    EXPECT_EQ(row.toDouble(2), 0.1 + 0.2);
    EXPECT_EQ(row.toDate(3), QDate(2024, 3, 5));
    EXPECT_EQ(row.text(4), QStringLiteral("anna-P9"));
    EXPECT_EQ(row.toLong(5), 2024);
    EXPECT_EQ(row.toLong(6), 7);
    EXPECT_EQ(row.text(7), QStringLiteral("/in/anna.txp"));
    EXPECT_EQ(row.toLong(8), 1) << "the first offer of the year here";
    EXPECT_EQ(row.text(9), QStringLiteral("O'8"));
    EXPECT_EQ(row.text(10), QStringLiteral("bruno"));
    EXPECT_EQ(row.toLong(11), 1);

    // a second import is a second, independent offer
    const qint32 again = importer.ImportOffer(*file, {1, QString(), QStringLiteral("9"), QString()});
    ASSERT_NE(again, -1);
    EXPECT_NE(again, imported);
    // The second import is compared as well, since a link resolved with keys left over from the
    // first run would show up as "another section" or "another unit".
    EXPECT_EQ(Dump(target, Units(target, again)[1]).join(u'\n').toStdString(), Dump(source, second).join(u'\n').toStdString());
}

TEST_P(OfferTransferTest, TheImportedOfferTakesTheNextNumberOfTheYearWhenItIsStored)
{
    const qint32 offer = AddSampleOffer(source, 7);
    AddSampleUnit(source, offer, 1, 57);
    OfferTransfer exporter(source);
    const std::optional<TransferFile> file = exporter.Export(offer);
    ASSERT_TRUE(file);
    const int year = QDate::currentDate().year();
    // The check inside is an EXPECT because the lambda returns a value, and an ASSERT can only be
    // used where the function returns nothing.
    const auto progrOf = [this](qint32 key) {
        CRowset row;
        EXPECT_TRUE(target.query(QStringLiteral("SELECT PROGR FROM OFFERTE WHERE IDOFFER = ?"), {key}, row));
        return row.toLong(1);
    };
    OfferTransfer importer(target);
    AddOffer(target, {{QStringLiteral("ANNO"), year}, {QStringLiteral("PROGR"), 41}});
    // A higher number in the previous year must have no influence: the result is 41 + 1 = 42, not
    // 91.
    AddOffer(target, {{QStringLiteral("ANNO"), year - 1}, {QStringLiteral("PROGR"), 90}});
    // what another user stored after the import dialog was opened counts
    const qint32 first = importer.ImportOffer(*file, {});
    EXPECT_EQ(progrOf(first), 42);
    // Stored between two imports by the same importer. The result 51 shows that the number is
    // worked out at each import and not remembered from the first.
    AddOffer(target, {{QStringLiteral("ANNO"), year}, {QStringLiteral("PROGR"), 50}});
    EXPECT_EQ(progrOf(importer.ImportOffer(*file, {})), 51);
    // a number beyond any plausible one counts as none
    AddOffer(target, {{QStringLiteral("ANNO"), year}, {QStringLiteral("PROGR"), 20000}});
    // The number 51 is still stored, yet the next one is 1 and not 52: once the highest number is
    // implausible, counting starts over.
    EXPECT_EQ(progrOf(importer.ImportOffer(*file, {})), 1);
}

// An imported offer is known by a number no other offer of its year has: the one typed, else the
// sending offer's, when free, else the next free one after it; the import says which it took.
// Importing an offer's own export into its database so gives a second offer apart from the first.
TEST_P(OfferTransferTest, AnImportedOfferNeverTakesTheNumberOfAnother)
{
    const qint32 offer = AddSampleOffer(source, 801);
    // The file is exported once with number 801 and reused by all the cases, so it keeps 801 even
    // where a case renumbers the stored offer.
    AddSampleUnit(source, offer, 1, 57);
    OfferTransfer exporter(source);
    const std::optional<TransferFile> file = exporter.Export(offer);
    ASSERT_TRUE(file);
    // Joins year and text number the way the importer reports them, such as "2024-801", so that
    // the stored row and the report can be compared directly.
    const auto numberOf = [this](qint32 key) {
        CRowset row;
        EXPECT_TRUE(source.query(QStringLiteral("SELECT ANNO, ProgrS FROM OFFERTE WHERE IDOFFER = ?"), {key}, row));
        return QStringLiteral("%1-%2").arg(row.toLong(1)).arg(row.text(2));
    };
    ASSERT_EQ(numberOf(offer), QStringLiteral("2024-801"));

    struct Case
    {
        const char* what;
        QStringList stored;  // the numbers other offers of 2024 have besides the sending offer
        const char* typed;
        const char* given;
        const char* sender = "801";  // the sending offer's number here
    };
    // Stored numbers are compared without surrounding blanks, so " 803" counts as taken and 801
    // moves on to 804. Trailing figures are counted up at their width, A-07 to A-08, and a number
    // without figures gets a suffix, X to X-2. Twenty-five characters leave no room for a suffix,
    // so there the number falls back to 1.
    const Case cases[] = {
        {"its own export, no number typed", {}, "", "802"},
        {"its own export, its number typed", {}, "801", "802"},
        {"blanks around a number in use", {}, " 801 ", "802"},
        {"the numbers after it in use too", {QStringLiteral("802"), QStringLiteral(" 803")}, "801", "804"},
        {"a free number typed", {}, "9", "9"},
        {"the sending offer's number, free here", {}, "801", "801", "800"},
        {"no number typed, the sending offer's free here", {}, "", "801", "800"},
        {"the figures of a number in use counted on, as wide", {QStringLiteral("A-07")}, "A-07", "A-08"},
        {"a number in use without figures", {QStringLiteral("X")}, "X", "X-2"},
        {"a number in use with no room after it", {QString(25, u'Z')}, "ZZZZZZZZZZZZZZZZZZZZZZZZZ", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts with the sending offer alone, since numbers taken in one case would
        // shift the results of the next. The units go before their offers, so that no unit row is
        // left pointing to a deleted offer.
        source.ExecuteSQL(QStringLiteral("DELETE FROM OFFERTE_RIGHE WHERE IDOffer <> ?"), {offer});
        source.ExecuteSQL(QStringLiteral("DELETE FROM OFFERTE WHERE IDOFFER <> ?"), {offer});
        for (const QString& number : c.stored)
            AddOffer(source, {{QStringLiteral("ProgrS"), number}});
        // Renumbering the stored offer to 800 is what makes 801 free again for the cases that
        // expect it to be kept.
        source.ExecuteSQL(QStringLiteral("UPDATE OFFERTE SET ProgrS = ? WHERE IDOFFER = ?"), {QString::fromUtf8(c.sender), offer});
        OfferTransfer importer(source);
        const qint32 imported = importer.ImportOffer(*file, {1, QString(), QString::fromUtf8(c.typed), QString()});
        ASSERT_NE(imported, -1) << qPrintable(importer.error());
        const QString given = QStringLiteral("2024-") + QString::fromUtf8(c.given);
        EXPECT_EQ(numberOf(imported), given);
        // The importer must report the number it really stored; callers compare it with the wanted
        // number to tell whether another one was taken.
        EXPECT_EQ(importer.offerNumber(), given);
        const QString typed = QString::fromUtf8(c.typed).trimmed();
        // The wanted number is what was asked for before any clash was resolved: the typed text
        // without blanks, or 801 from the file when nothing was typed. For " 801 " it is 2024-801
        // although 2024-802 was given.
        EXPECT_EQ(importer.wantedNumber(), QStringLiteral("2024-") + (typed.isEmpty() ? QStringLiteral("801") : typed));
        // Clashes are resolved on the imported side; the offer already stored keeps its number.
        EXPECT_EQ(numberOf(offer), QStringLiteral("2024-") + QString::fromUtf8(c.sender));
    }
}

TEST_P(OfferTransferTest, CopiesAUnitToTheNextPlaceOfAnotherOffer)
{
    const qint32 current = AddSampleOffer(source, 7);
    AddSampleUnit(source, current, 1, 57);
    AddSampleUnit(source, current, 2, 58);
    const qint32 other = AddSampleOffer(source, 9);
    // The unit stands at place 1 of its own offer, a place already taken in the target offer.
    // Keeping it would clash, so the copy has to become number 3.
    const qint32 unit = AddSampleUnit(source, other, 1, 90);
    const int offers = Rows(source, QStringLiteral("OFFERTE"));

    // Collects the messages the copy shows, so that the test can count them and none waits for an
    // answer.
    platform::MessageCapture messages;
    const qint32 copy = OfferTransfer::CopyUnitIntoOffer(source, unit, current);
    ASSERT_NE(copy, -1) << qPrintable(messages.texts().join(u'\n'));
    EXPECT_TRUE(messages.texts().isEmpty());
    // Reading with value(2) yields 0 when there are fewer than three units, so a missing copy
    // fails the comparison without an out-of-range access.
    EXPECT_EQ(Units(source, current).value(2), copy);
    // The unit's own row is left out because its place changed from 1 to 3; the columns that
    // matter are checked separately below.
    EXPECT_EQ(Dump(source, copy, false).join(u'\n').toStdString(), Dump(source, unit, false).join(u'\n').toStdString());
    CRowset row;
    ASSERT_TRUE(source.query(QStringLiteral("SELECT IDOffer, POSMACCHINA, Riferimento FROM OFFERTE_RIGHE WHERE IDOFFERRIGHE = ?"),
                             {copy}, row));
    EXPECT_EQ(row.toLong(1), current);
    EXPECT_EQ(row.toLong(2), 3);
    EXPECT_EQ(row.text(3), QStringLiteral("AHU'); DROP TABLE OFFERTE; --"));
    // the unit stays where it was, and no offer row is added or changed
    EXPECT_EQ(Units(source, other), QList<qint32>{unit});
    EXPECT_EQ(Rows(source, QStringLiteral("OFFERTE")), offers);
    // The import code stays null: copying a unit must not mark the receiving offer as imported.
    ASSERT_TRUE(source.query(QStringLiteral("SELECT CODICEIMPORT FROM OFFERTE WHERE IDOFFER = ?"), {current}, row));
    EXPECT_TRUE(row.isNull(1));

    // a unit or an offer that is not stored copies nothing
    EXPECT_EQ(OfferTransfer::CopyUnitIntoOffer(source, 4711, current), -1);
    EXPECT_EQ(OfferTransfer::CopyUnitIntoOffer(source, unit, 4711), -1);
    EXPECT_EQ(messages.texts().size(), 2);
    EXPECT_EQ(Units(source, current).size(), 3);
}

TEST_P(OfferTransferTest, AFailedOrCancelledImportLeavesNothing)
{
    const std::optional<TransferFile> exported = ExportTwoUnits();
    ASSERT_TRUE(exported);

    // the second unit's fan row links to a section the file does not hold
    TransferFile broken = *exported;
    // The fans come last of the seven blocks of a sample unit. The break is placed there so that
    // the first unit and most of the second are in order, and the import has to undo or hold back
    // all of it.
    TransferTable& fans = broken.units[1].tables[6];
    ASSERT_EQ(fans.table->name, QStringLiteral("SEZIONE_VENTILATORI"));
    // The second unit's sections are 580 and 581, so -999 matches nothing in the file. The error
    // must name the link column, here IDSezOfferta.
    fans.rows[0].values[1] = -999;
    OfferTransfer importer(target);
    EXPECT_EQ(importer.ImportOffer(broken, {}), -1);
    EXPECT_TRUE(importer.error().contains(QLatin1String("IDSezOfferta"))) << qPrintable(importer.error());
    EXPECT_EQ(CountAll(target), 0);

    // a link that is not negated would point into the receiving database
    broken = *exported;
    // The first value of a section row is its link to the unit. As a positive 1 it no longer reads
    // as a key of the file but as an ordinary key of the receiving database.
    broken.units[0].tables[1].rows[0].values[0] = 1;
    EXPECT_EQ(importer.ImportOffer(broken, {}), -1);
    EXPECT_EQ(CountAll(target), 0);

    int blocks = 0;
    // Returning false asks the import to stop; this happens at the ninth call, after work has
    // begun. An empty error text together with cancelled() is how a caller tells a stop by the
    // user from a failure.
    importer.SetProgress([&blocks](const TransferProgress&) { return ++blocks < 9; });
    EXPECT_EQ(importer.ImportOffer(*exported, {}), -1);
    EXPECT_TRUE(importer.cancelled());
    EXPECT_TRUE(importer.error().isEmpty());
    EXPECT_EQ(CountAll(target), 0);
}

TEST_P(OfferTransferTest, RefusesRowsOfNoUnitAndLinksToAnotherUnitsSection)
{
    const std::optional<TransferFile> exported = ExportTwoUnits();
    ASSERT_TRUE(exported);
    // Finds a table by name, independent of its index in the unit. A lambda that returns a
    // reference must return something even on failure, so it records the failure and hands back
    // the first table.
    const auto block = [](TransferFile& file, int unit, const char* table) -> TransferTable& {
        for (TransferTable& candidate : file.units[unit].tables) {
            if (candidate.table->name == QLatin1String(table))
                return candidate;
        }
        ADD_FAILURE() << table;
        return file.units[unit].tables[0];
    };
    // Changes the first row alone. The column must be spelled as in the file and be present,
    // because the index found is used unchecked.
    const auto set = [](TransferTable& table, const char* column, const QVariant& value) {
        table.rows[0].values[table.columns.indexOf(QLatin1String(column))] = value;
    };
    // Each case makes one change to a fresh copy of the export, so a refusal can be put down to
    // that change.
    struct Case
    {
        const char* what;
        std::function<void(TransferFile&)> change;
    };
    // Links must stay within their own unit, even when the target is in the file: -57 is a real
    // unit and -570 a real section, but both belong to the first unit while the changed rows
    // belong to the second. Zero and null count as no unit.
    const Case cases[] = {
        {"a section of unit 0", [&](TransferFile& f) { set(block(f, 1, "OFFERTA_SEZIONI"), "IDOfferRighe", 0); }},
        {"a section of no unit", [&](TransferFile& f) { set(block(f, 1, "OFFERTA_SEZIONI"), "IDOfferRighe", QVariant()); }},
        {"a section of the other unit", [&](TransferFile& f) { set(block(f, 1, "OFFERTA_SEZIONI"), "IDOfferRighe", -57); }},
        {"an accessory of no unit", [&](TransferFile& f) { set(block(f, 0, "SEZIONE_ACCESSORI"), "IDOfferRighe", 0); }},
        {"an accessory of the other unit's section",
         [&](TransferFile& f) { set(block(f, 1, "SEZIONE_ACCESSORI"), "IDSezOfferta", -570); }},
        {"a fan row of the other unit's section",
         [&](TransferFile& f) { set(block(f, 1, "SEZIONE_VENTILATORI"), "IDSezOfferta", -570); }},
        {"a price row without its unit column",
         [&](TransferFile& f) {
             TransferTable& prices = block(f, 0, "EXTRA_PREZZI");
             const qsizetype link = prices.columns.indexOf(QStringLiteral("IDOFFERTA"));
             // The heading and the value are removed together, so the row still has as many values
             // as columns and the missing link is the one thing wrong.
             prices.columns.removeAt(link);
             prices.rows[0].values.removeAt(link);
         }},
    };
    OfferTransfer importer(target);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TransferFile hostile = *exported;
        c.change(hostile);
        EXPECT_EQ(importer.ImportOffer(hostile, {}), -1);
        EXPECT_FALSE(importer.error().isEmpty());
        EXPECT_EQ(CountAll(target), 0);
    }
    // The same importer then takes the unchanged file, which shows that the refusals came from the
    // changes and left nothing behind in the importer.
    EXPECT_NE(importer.ImportOffer(*exported, {}), -1) << qPrintable(importer.error());
}

TEST_P(OfferTransferTest, RefusesARealExportCutAtTheEndOfAnyLine)
{
    const std::optional<TransferFile> exported = ExportTwoUnits();
    ASSERT_TRUE(exported);
    const QByteArray whole = exported->write();
    int cuts = 0;
    // Steps by two bytes, one UTF-16 unit at a time, so that a line feed is recognised only as the
    // pair 0x0A 0x00 at an even offset and a cut never splits a character.
    for (qsizetype end = 0; end + 1 < whole.size(); end += 2) {
        // The line feed that ends the file is skipped, since cutting after it gives the whole
        // file, which must be accepted.
        if (whole.at(end) != '\n' || whole.at(end + 1) != '\0' || end + 2 == whole.size())
            continue;
        ++cuts;
        EXPECT_FALSE(TransferFile::read(whole.left(end + 2))) << "cut after the line ending at byte " << end;
    }
    // Makes sure that the loop really tried many cuts; if the line ends were not recognised, it
    // would pass without testing anything.
    EXPECT_GT(cuts, 40);
    EXPECT_TRUE(TransferFile::read(whole));
}

TEST_P(OfferTransferTest, ACancelledExportLeavesTheFileAsItWas)
{
    const qint32 offer = AddSampleOffer(source, 7);
    AddSampleUnit(source, offer, 1, 57);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("anna2024-7.txp"));
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // Existing content makes an early overwrite visible: if the export emptied the file before it
    // was complete, "old" would be gone after the stop.
    old.write("old");
    old.close();

    OfferTransfer transfer(source);
    // Stops at the third block, when part of the offer has already been gathered.
    transfer.SetProgress([](const TransferProgress& progress) { return progress.block < 3; });
    EXPECT_FALSE(transfer.ExportToFile(offer, -1, path));
    EXPECT_TRUE(transfer.cancelled());
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("old"));
    old.close();

    // Clears the callback, so the same object can then run the export to its end.
    transfer.SetProgress({});
    ASSERT_TRUE(transfer.ExportToFile(offer, -1, path));
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    // With -1 in place of a unit the file equals the export of the whole offer, byte for byte. The
    // comparison also needs two exports of unchanged rows to give the same bytes.
    EXPECT_EQ(old.readAll(), transfer.Export(offer)->write());
}

// Runs each test above once on SQLite and once on PostgreSQL, so anything added to the fixture has
// to work in both SQL dialects.
INSTANTIATE_TEST_SUITE_P(Engines, OfferTransferTest, testing::Values(DbEngine::SQLite, DbEngine::PostgreSQL),
                         EngineTestName);

namespace {

// The program started on the sample databases of one engine, its texts in English.
class OfferImportAppTest : public testing::TestWithParam<DbEngine>
{
protected:
    OfferImportAppTest() : folder(GetParam()) {}
    void SetUp() override
    {
        // Has to stand before the start of the program, which opens the databases of this folder.
        // If the start fails, the captured messages are printed as the reason.
        ZEF_REQUIRE_DATABASES(folder);
        ASSERT_TRUE(theApp.InitInstance()) << qPrintable(capture.texts().join(u'\n'));
    }
    // Googletest calls this even when SetUp failed or a test stopped at an ASSERT, so it may
    // follow a start that was not completed.
    void TearDown() override { theApp.ExitInstance(); }

    // The sample databases can already hold offers, so tests take this count before an import and
    // compare the difference, not the absolute number.
    static int Rows(const QString& table)
    {
        CRowset rows;
        EXPECT_TRUE(theApp.m_dbOfferte.query(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table), {}, rows));
        return rows.toLong(1);
    }

    // Members are built in this order and destroyed in reverse, so the capture exists before the
    // folder is set up and outlasts it.
    platform::MessageCapture capture;
    TestWorkingFolder folder;
};

} // namespace

// An older file of two units whose second unit holds a section of code 99, which no kind of the
// program has: opened, the unit would lack that section, so nothing of the file is imported.
TEST_P(OfferImportAppTest, AFileWithASectionOfAnUnknownKindIsRefusedWhole)
{
    QFile fixture(CheckoutPath(QStringLiteral("/tests/offer/fixtures/unknown-section.txp")));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    QString problem;
    const std::optional<TransferFile> file = TransferFile::read(fixture.readAll(), nullptr, &problem);
    // Reading succeeds although code 99 is unknown: the reader checks the form of the file, and
    // the importer judges whether the program knows its contents.
    ASSERT_TRUE(file) << qPrintable(problem);
    const int offers = Rows(QStringLiteral("OFFERTE"));
    const int units = Rows(QStringLiteral("OFFERTE_RIGHE"));
    const int sections = Rows(QStringLiteral("OFFERTA_SEZIONI"));
    const QString refusal = QStringLiteral("The file cannot be imported: unit 2 (AHU-2) holds, as its section 2, a "
                                           "section of a kind this program does not know (code 99). Nothing has been "
                                           "imported.");

    OfferTransfer importer(theApp.m_dbOfferte);
    EXPECT_EQ(importer.ImportOffer(*file, {}), -1);
    EXPECT_EQ(importer.error(), refusal);
    EXPECT_EQ(Rows(QStringLiteral("OFFERTE")), offers);
    EXPECT_EQ(Rows(QStringLiteral("OFFERTE_RIGHE")), units);
    EXPECT_EQ(Rows(QStringLiteral("OFFERTA_SEZIONI")), sections);

    // the same units with a known kind in its place import whole, the damper part of the first
    // unit's mixing chamber (a row the chamber owns, of a code that makes no section) with them
    TransferFile known = *file;
    TransferTable& unknownBlock = known.units[1].tables[1];
    ASSERT_EQ(unknownBlock.table->name, QStringLiteral("OFFERTA_SEZIONI"));
    // Row index 1 of unit index 1 is what the message calls section 2 of unit 2. Replacing its
    // code is the single change, so the import that follows shows the code was the reason for the
    // refusal.
    unknownBlock.rows[1].values[unknownBlock.columns.indexOf(QStringLiteral("IDSezione"))] = SectionType::PanelFilter;
    const qint32 imported = importer.ImportOffer(known, {});
    ASSERT_NE(imported, -1) << qPrintable(importer.error());
    // Six section rows come in for the two units, the damper part included; a check that refused
    // or dropped rows making no section of their own would give a lower count.
    EXPECT_EQ(Rows(QStringLiteral("OFFERTA_SEZIONI")), sections + 6);

    // nor are the units added to a stored offer
    EXPECT_EQ(importer.ImportUnits(*file, imported), -1);
    EXPECT_EQ(importer.error(), refusal);
    EXPECT_EQ(Rows(QStringLiteral("OFFERTE_RIGHE")), units + 2);
}

// The accessory choices of a unit's sections come with it only when the catalogue has them: a
// choice it does not have would open without its price and its text, so the file is refused
// whole, naming the unit, the section, the accessory and the value.
TEST_P(OfferImportAppTest, AFileWithAnAccessoryChoiceTheCatalogueLacksIsRefusedWhole)
{
    QFile fixture(CheckoutPath(QStringLiteral("/tests/offer/fixtures/unknown-section.txp")));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    QString problem;
    std::optional<TransferFile> read = TransferFile::read(fixture.readAll(), nullptr, &problem);
    ASSERT_TRUE(read) << qPrintable(problem);
    // the units as they import whole
    TransferTable& unknownKind = read->units[1].tables[1];
    // Without this the unknown section kind would refuse the file first, and the accessory check
    // would never be reached.
    unknownKind.rows[1].values[unknownKind.columns.indexOf(QStringLiteral("IDSezione"))] = SectionType::PanelFilter;
    // a choice the catalogue has (one of a panel filter)
    CRowset choice;
    // The pair is looked up in the catalogue of the running program so that the test does not
    // depend on fixed numbers. Sorting by value makes the choice repeatable.
    ASSERT_TRUE(theApp.m_dbMacchine.query(
        QStringLiteral("SELECT ACCESSORI.IDACCESSORIO, ACCESSORI.IDVALACCESSORIO FROM ACCESSORI_PER_SEZIONE "
                       "INNER JOIN ACCESSORI ON ACCESSORI_PER_SEZIONE.IDACCESSORIO = ACCESSORI.IDACCESSORIO "
                       "WHERE ACCESSORI_PER_SEZIONE.IDSEZIONE = ? ORDER BY ACCESSORI.IDVALACCESSORIO"),
        {SectionType::PanelFilter}, choice));
    ASSERT_TRUE(choice.hasRow());
    const qint32 kind = choice.toLong(1);
    const qint32 value = choice.toLong(2);

    struct Case
    {
        const char* what;
        qint32 kind, value;
        bool imported;
    };
    // Both halves of a choice are tried: a known accessory with an unknown value, and an unknown
    // accessory with a known value. The accepted case shows that the added block is itself well
    // formed.
    const Case cases[] = {
        {"a choice of the catalogue", kind, value, true},
        {"a value the catalogue does not have", kind, 987654, false},
        {"a kind the catalogue does not have", 98765, value, false},
    };
    const TableDescription& accessories =
        *SchemaDescription::program().table(QStringLiteral("offerte"), QStringLiteral("SEZIONE_ACCESSORI"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TransferFile file = *read;
        // Starts from the described table, so the block has the columns an export would give it.
        // Each case appends it to a new copy of the file and so never sees the row of an earlier
        // case.
        TransferTable block = TransferTable::of(accessories);
        TransferTable::Row row;
        // This is the row's key within the file only; the import assigns its own.
        row.id = 1;
        for (const QString& column : block.columns) {
            // the links to the unit and to its section 571 are negated, as the file carries them
            const QVariant cell = column.compare(QLatin1String("IDOfferRighe"), Qt::CaseInsensitive) == 0  ? QVariant(-57)
                                  : column.compare(QLatin1String("IDSezOfferta"), Qt::CaseInsensitive) == 0 ? QVariant(-571)
                                  : column.compare(QLatin1String("IDAccessorio"), Qt::CaseInsensitive) == 0 ? QVariant(c.kind)
                                                                                                             : QVariant(c.value);
            row.values.append(cell);
        }
        block.rows.append(row);
        file.units[0].tables.append(block);
        const int units = Rows(QStringLiteral("OFFERTE_RIGHE"));
        const int choices = Rows(QStringLiteral("SEZIONE_ACCESSORI"));

        OfferTransfer importer(theApp.m_dbOfferte);
        const qint32 imported = importer.ImportOffer(file, {});
        if (c.imported) {
            EXPECT_NE(imported, -1) << qPrintable(importer.error());
            // One more row, since the file brings no accessory choices apart from the one added
            // above.
            EXPECT_EQ(Rows(QStringLiteral("SEZIONE_ACCESSORI")), choices + 1);
        } else {
            EXPECT_EQ(imported, -1);
            EXPECT_EQ(importer.error(),
                      QStringLiteral("The file cannot be imported: unit 1 (AHU-1) holds, on its section 2, an accessory "
                                     "choice this program does not know (accessory %1, value %2). Nothing has been "
                                     "imported.")
                          .arg(c.kind)
                          .arg(c.value));
            // Units are counted too, because a refusal must also hold back the units themselves
            // and not merely the faulty choice.
            EXPECT_EQ(Rows(QStringLiteral("OFFERTE_RIGHE")), units);
            EXPECT_EQ(Rows(QStringLiteral("SEZIONE_ACCESSORI")), choices);
        }
    }
}

// Two units of a file that take one place of the offer would break the rule that each place holds
// one unit: the file is refused in the user's words before anything is written, whatever the
// engine would have said. Added to a stored offer the units take its next places, and come in.
TEST_P(OfferImportAppTest, AFileWhoseUnitsShareAPlaceIsRefusedInWords)
{
    QFile fixture(CheckoutPath(QStringLiteral("/tests/offer/fixtures/unknown-section.txp")));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    QString problem;
    std::optional<TransferFile> file = TransferFile::read(fixture.readAll(), nullptr, &problem);
    ASSERT_TRUE(file) << qPrintable(problem);
    TransferTable& unknownKind = file->units[1].tables[1];
    unknownKind.rows[1].values[unknownKind.columns.indexOf(QStringLiteral("IDSezione"))] = SectionType::PanelFilter;
    TransferTable& secondUnit = file->units[1].tables[0];
    ASSERT_EQ(secondUnit.table->name, QStringLiteral("OFFERTE_RIGHE"));
    // The first unit already has place 1. The reference points into the file, so this and the
    // later changes of place alter what the importer is given.
    secondUnit.rows[0].values[secondUnit.columns.indexOf(QStringLiteral("POSMACCHINA"))] = 1;
    const int offers = Rows(QStringLiteral("OFFERTE"));
    const int units = Rows(QStringLiteral("OFFERTE_RIGHE"));

    OfferTransfer importer(theApp.m_dbOfferte);
    EXPECT_EQ(importer.ImportOffer(*file, {}), -1);
    EXPECT_EQ(importer.error(), QStringLiteral("The file cannot be imported: its units 1 (AHU-1) and 2 (AHU-2) both take "
                                               "place 1 of the offer, which each unit holds alone. Nothing has been "
                                               "imported."));
    EXPECT_EQ(Rows(QStringLiteral("OFFERTE")), offers);
    EXPECT_EQ(Rows(QStringLiteral("OFFERTE_RIGHE")), units);
    // The refusal is reported through error() alone; the importer shows no message itself and
    // leaves that to its caller.
    EXPECT_TRUE(capture.messages().isEmpty()) << qPrintable(capture.texts().join(u'\n'));

    // the same units apart import whole; added to that offer they take its places 3 and 4
    secondUnit.rows[0].values[secondUnit.columns.indexOf(QStringLiteral("POSMACCHINA"))] = 2;
    const qint32 offer = importer.ImportOffer(*file, {});
    ASSERT_NE(offer, -1) << qPrintable(importer.error());
    // The same clash is set up again on purpose: when units are added to a stored offer the places
    // in the file are not used, so places 1 and 1 become 3 and 4.
    secondUnit.rows[0].values[secondUnit.columns.indexOf(QStringLiteral("POSMACCHINA"))] = 1;
    EXPECT_NE(importer.ImportUnits(*file, offer), -1) << qPrintable(importer.error());
    // Two units from the whole import and two from the addition make four; the refused attempt
    // added none.
    EXPECT_EQ(Rows(QStringLiteral("OFFERTE_RIGHE")), units + 4);
}

INSTANTIATE_TEST_SUITE_P(Engines, OfferImportAppTest, testing::Values(DbEngine::SQLite, DbEngine::PostgreSQL),
                         EngineTestName);
