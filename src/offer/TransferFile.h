#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

class CRowset;
struct TableDescription;

// One table block of an offer transfer file: some rows of one table of the offers database.
struct TransferTable
{
    struct Row
    {
        qint64 id = 0;       // the row's key in the sending database; its place for a table without one
        QVariantList values;  // one per listed column, typed by the column; a null value is NULL
        QList<QPair<QString, QString>> memos;  // long-text columns and their texts; a NULL one is left out
    };

    const TableDescription* table = nullptr;  // the schema's description; gives names and types
    QStringList columns;  // the listed columns as the schema spells them: every one but the row key and the long texts
    QList<Row> rows;

    // An empty block of a table of the schema, with its columns listed.
    static TransferTable of(const TableDescription& table);
    // the table's row key column; empty when it has none
    QString keyColumn() const;
    // The current row of a row set that selected every column of the table in the schema's
    // order, as the file carries it: the links to the offer, the unit and the sections negated.
    // A table without a row key gives the row its 1-based place.
    Row rowFrom(const CRowset& rows) const;
    // Whether a listed column links to the offer, a unit or a section: a 32-bit whole number
    // named IDSezOfferta, IDOFFER, IDOFFERRIGHE or IDOFFERTA, which the file carries negated.
    bool isLink(int columnIndex) const;
};

// The rows of the units of an offer, as the file carries them after a "[MACCHINA" line.
struct TransferUnit
{
    qint32 id = 0;  // the unit's key in the sending database
    QList<TransferTable> tables;
};

// The offer transfer file (".txp"): an offer's rows, unit by unit, as tagged text in UTF-16LE
// without a byte-order mark, every line ended by a single line feed. The values are kept as the
// file carries them: the links to the offer, the unit and the sections are negated keys of the
// sending database.
//
// The version line of a file this program writes carries ";END" after the release, and the file
// closes with an empty line and "[END = <units>]": such a file cut anywhere is refused. Older files
// without that mark are read when they hold at least one unit.
//
// A real value that is no number is written "nan", "inf" or "-inf" and read back as it is, so that
// the import refuses it by its field instead of taking another value.
//
// Values lines are read into typed values by the declared types of the schema (data/sql/tables.json):
// only the offer table in the offer block, only the tables that hold a unit's rows in the unit
// blocks, and only the columns those tables have. Nothing of a file's text ever becomes SQL.
class TransferFile
{
public:
    // sender identifiers a file may carry
    static bool isKnownSender(const QString& id);

    QString senderId;
    QString version;  // the sender's release, without the end mark
    QString user;
    TransferTable offer;  // the one OFFERTE row
    QList<TransferUnit> units;

    // the file's bytes
    QByteArray write() const;

    enum class ReadError { None, NotRecognised, Invalid };
    // Reads a whole file; nothing on any fault, with the fault in `error` (NotRecognised when the
    // first line names no known sender, Invalid otherwise) and `message` (which line, what is wrong).
    // Files written as 8-bit text (one byte one character, CR LF line ends) are read too.
    static std::optional<TransferFile> read(const QByteArray& bytes, ReadError* error = nullptr,
                                            QString* message = nullptr);
};
