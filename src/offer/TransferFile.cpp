/*
 * Turns an offer's rows into tagged text and back. Writing runs from TransferFile::write through
 * WriteBlock to ValueText; reading runs from TransferFile::read, which settles the encoding and
 * splits the lines, through Reader, which moves forward one line at a time and hands the first
 * fault back as false through its callers. Both directions choose a value's form with KindOf, from
 * the type the schema declares, so a change to one form has to be made in ValueText and in
 * Reader::value together. A block needs its table description set before its columns can be looked
 * up.
 */
#include "offer/TransferFile.h"

#include "offer/UnitTables.h"
#include "platform/db/CRowset.h"
#include "platform/db/SchemaDescription.h"
#include "platform/values/CNumbers.h"
#include "platform/values/Currency.h"

#include <QDate>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringEncoder>
#include <cmath>

namespace {

const QString kOffersDatabase = QStringLiteral("offerte");
const QString kOfferTable = QStringLiteral("OFFERTE");
const QString kNull = QStringLiteral("NULL");
const QString kNotANumber = QStringLiteral("nan");
const QString kInfinity = QStringLiteral("inf");
constexpr QChar kQuote = u'\'';
// Files of this program announce on the version line, which older readers skip, that they end
// with an "[END = <units>]" line after an empty one, where older readers stop: a file cut at a
// line end then lacks it and is refused.
const QString kEndMark = QStringLiteral(";END");
const QString kEndTag = QStringLiteral("END");

// How a column's values are written, by its declared type.
enum class Kind { RowKey, Integer16, Integer32, Boolean, Real, Money, Date, LongText, Text };

// Types are compared in upper case and as a whole, except NUMERIC, which is matched by its start
// so that a precision such as NUMERIC(19,4) may follow. A type not named here, VARCHAR(50) for
// one, counts as short text and is therefore written in apostrophes.
Kind KindOf(const ColumnDescription& column)
{
    const QString type = column.type.toUpper();
    if (type == QLatin1String("AUTONUMBER"))
        return Kind::RowKey;
    if (type == QLatin1String("SMALLINT"))
        return Kind::Integer16;
    if (type == QLatin1String("INTEGER"))
        return Kind::Integer32;
    if (type == QLatin1String("BOOLEAN"))
        return Kind::Boolean;
    if (type == QLatin1String("DOUBLE PRECISION") || type == QLatin1String("REAL"))
        return Kind::Real;
    if (type.startsWith(QLatin1String("NUMERIC")))
        return Kind::Money;
    if (type == QLatin1String("DATE"))
        return Kind::Date;
    if (type == QLatin1String("TEXT"))
        return Kind::LongText;
    return Kind::Text;
}

// Ordinals count from 1, hence the step back by one; zero or less means the table has no such
// column and gives a null pointer. The result points into the table's own list and is good only as
// long as that description.
const ColumnDescription* FindColumn(const TableDescription& table, const QString& name)
{
    const int ordinal = table.ordinalOf(name);
    return ordinal > 0 ? &table.columns[ordinal - 1] : nullptr;
}

// Doubling the apostrophes lets the reader tell one inside a text from the closing one: l'aria
// becomes 'l''aria'.
QString Quoted(const QString& text)
{
    QString doubled = text;
    doubled.replace(kQuote, QStringLiteral("''"));
    return kQuote + doubled + kQuote;
}

// A currency amount with five decimals, exactly: the stored ten-thousandths and a zero.
QString MoneyText(Currency amount)
{
    const qint64 value = amount.tenThousandths();
    // Subtracting in unsigned arithmetic also gives the right magnitude for the lowest 64-bit
    // value, whose plain negation would overflow.
    const quint64 magnitude = value < 0 ? 0 - quint64(value) : quint64(value);
    // The sign is written apart because the whole part can be 0 and would lose it: -5000
    // ten-thousandths give "-", 0 and "5000" plus the extra zero, so -0.50000. The padding to four
    // digits keeps 25 ten-thousandths as 0.00250.
    return QStringLiteral("%1%2.%3")
        .arg(value < 0 ? QStringLiteral("-") : QString())
        .arg(magnitude / Currency::kScale)
        .arg(QString::number(magnitude % Currency::kScale).rightJustified(4, u'0') + u'0');
}

QString ValueText(Kind kind, const QVariant& value)
{
    // The word goes out without apostrophes, which is how the reader tells a null value from a
    // text that reads NULL.
    if (value.isNull())
        return kNull;
    switch (kind) {
    case Kind::Integer16:
    case Kind::Integer32:
    case Kind::RowKey:
        return QString::number(value.toLongLong());
    case Kind::Boolean:
        // The reader takes any whole number other than 0 as true, so -1 and 1 both come back as
        // true.
        return value.toBool() ? QStringLiteral("-1") : QStringLiteral("0");
    case Kind::Real: {
        // a value that is no number travels as it is, for the import to refuse by its field
        const double x = value.toDouble();
        if (std::isnan(x))
            return kNotANumber;
        if (std::isinf(x))
            return x > 0 ? kInfinity : u'-' + kInfinity;
        return cnumbers::formatExact(x);
    }
    case Kind::Money:
        return MoneyText(value.value<Currency>());
    case Kind::Date: {
        const QDate date = value.toDate();
        // Month comes before day: 5 March 2024 is written #03-05-2024#. An invalid date is written
        // as NULL.
        return date.isValid() ? QLatin1Char('#') + date.toString(QStringLiteral("MM-dd-yyyy")) + QLatin1Char('#') : kNull;
    }
    case Kind::LongText:
    case Kind::Text:
        break;
    }
    // one line per values line: line breaks of a short text do not travel
    QString text = value.toString();
    text.remove(u'\r');
    text.remove(u'\n');
    return Quoted(text);
}

// --- Reading ------------------------------------------------------------------------------------

class Reader
{
public:
    explicit Reader(QStringList lines) : m_lines(std::move(lines)) {}

    bool read(TransferFile& file);
    const QString& message() const { return m_message; }

private:
    // Keeps the first message, so the innermost fault survives when a caller fails again on the
    // way out. It returns false for callers to pass straight on. take has already moved m_next
    // past the faulty line, which makes it that line's 1-based number.
    bool fail(const QString& what)
    {
        if (m_message.isEmpty())
            m_message = QStringLiteral("Line %1: %2").arg(m_next).arg(what);
        return false;
    }
    bool atEnd() const { return m_next >= m_lines.size(); }
    // Must not be called at the end of the lines; the callers test atEnd first.
    const QString& peek() const { return m_lines[m_next]; }
    bool take(QString& line);
    // reads a "[NAME = value]" line of that tag
    bool tag(const QString& name, QString& value);
    bool number(const QString& text, qint64 min, qint64 max, qint64& value);
    bool block(const QString& tableName, bool unitTable, TransferTable& into);
    bool columnList(const TableDescription& table, TransferTable& into);
    bool valuesLine(const TransferTable& table, TransferTable::Row& row);
    bool value(const ColumnDescription& column, const QString& token, bool quoted, QVariant& into);
    bool memo(const TableDescription& table, TransferTable::Row& row);

    QStringList m_lines;
    int m_next = 0;  // 0-based index of the next line, so 1-based number of the last one read
    QString m_message;
};

// The value of a tagged line "[NAME = value]": the name and the value trimmed; false when the line
// is not tagged.
bool SplitTag(const QString& line, QString& name, QString& value)
{
    // The first equals sign divides the line, so a value may hold more of them. In "[TABLE =
    // OFFERTE]" it stands at index 7 of 17 characters: the name is the 6 characters after the
    // bracket and the value the 17 - 7 - 2 = 8 before the closing one, both then trimmed.
    const qsizetype equals = line.indexOf(u'=');
    if (!line.startsWith(u'[') || !line.endsWith(u']') || equals < 0)
        return false;
    name = line.mid(1, equals - 1).trimmed();
    value = line.mid(equals + 1, line.size() - equals - 2).trimmed();
    return true;
}

// The one place that moves m_next on, which keeps the line number in messages in step with what
// was read.
bool Reader::take(QString& line)
{
    if (atEnd())
        return fail(QStringLiteral("the file ends too early"));
    line = m_lines[m_next++];
    return true;
}

bool Reader::tag(const QString& name, QString& value)
{
    QString line;
    QString found;
    if (!take(line))
        return false;
    if (!SplitTag(line, found, value) || found.compare(name, Qt::CaseInsensitive) != 0)
        return fail(QStringLiteral("\"[%1 = ...]\" expected").arg(name));
    return true;
}

bool Reader::number(const QString& text, qint64 min, qint64 max, qint64& value)
{
    // Eighteen digits fit in 64 bits whatever they are, so the conversion cannot overflow; a
    // longer number is refused even where min and max would admit it. Blanks are not skipped, so
    // callers must pass trimmed text or mean to refuse them.
    static const QRegularExpression digits(QStringLiteral("^[+-]?[0-9]{1,18}$"));
    bool ok = digits.match(text).hasMatch();
    value = ok ? text.toLongLong(&ok) : 0;
    if (!ok || value < min || value > max)
        return fail(QStringLiteral("\"%1\" is not a whole number from %2 to %3").arg(text.left(40)).arg(min).arg(max));
    return true;
}

bool Reader::read(TransferFile& file)
{
    QString line;
    // The three header lines are required in this order, since each call takes the next line.
    if (!tag(QStringLiteral("ID"), file.senderId) || !tag(QStringLiteral("VERSION"), file.version)
        || !tag(QStringLiteral("USER"), file.user))
        return false;
    // The mark is taken off so that version holds the release alone, and it is remembered because
    // it decides how the end of the file is checked below.
    const bool endMarked = file.version.endsWith(kEndMark);
    if (endMarked)
        file.version.chop(kEndMark.size());
    QString table;
    if (!tag(QStringLiteral("TABLE"), table) || !block(table, false, file.offer))
        return false;
    if (file.offer.rows.size() != 1)
        return fail(QStringLiteral("the offer block must hold one row"));
    // An empty line or the end of the lines closes the list of units. Empty lines within a long
    // text do not end it, because memo has consumed them by then.
    while (!atEnd() && !peek().isEmpty()) {
        TransferUnit unit;
        QString id;
        qint64 key = 0;
        // The range starts at 1 and ends at the 32-bit maximum, so the narrowing below loses
        // nothing.
        if (!tag(QStringLiteral("MACCHINA"), id) || !number(id, 1, std::numeric_limits<qint32>::max(), key))
            return false;
        unit.id = qint32(key);
        // A unit needs at least one table block. After each block the next line decides: another
        // "[TABLE" belongs to this unit, anything else goes back to the outer loop.
        do {
            TransferTable block;
            if (!tag(QStringLiteral("TABLE"), table) || !this->block(table, true, block))
                return false;
            unit.tables.append(block);
        } while (!atEnd() && peek().startsWith(QLatin1String("[TABLE")));
        file.units.append(unit);
    }
    if (endMarked) {
        QString units;
        qint64 count = 0;
        // The steps run in file order and stop at the first that fails; a message already set by
        // take, tag or number is kept.
        if (!take(line) || !line.isEmpty() || !tag(kEndTag, units) || !number(units, 0, std::numeric_limits<int>::max(), count))
            return fail(QStringLiteral("the file is cut short: it lacks its end line"));
        // The count catches a file that has its end line but lost or gained whole units before it.
        if (count != file.units.size())
            return fail(QStringLiteral("the file ends after %1 of its %2 units").arg(file.units.size()).arg(count));
        // Even an empty line is refused here: the last line feed was taken off before the split,
        // so a complete file leaves nothing after the end line.
        if (!atEnd())
            return fail(QStringLiteral("text after the end line"));
        return true;
    }
    // an older file has no end line: it must at least hold a unit
    if (file.units.isEmpty())
        return fail(QStringLiteral("the file holds no unit"));
    // empty lines may close the file; nothing may follow them
    while (!atEnd()) {
        if (!take(line))
            return false;
        if (!line.isEmpty())
            return fail(QStringLiteral("text after the end of the blocks"));
    }
    return true;
}

// Reads what WriteBlock writes, in the same order: the key's name if the table has one, the row
// count, the column list and then the rows. The caller has already taken the "[TABLE" line and
// passes its value.
bool Reader::block(const QString& tableName, bool unitTable, TransferTable& into)
{
    const TableDescription* table = SchemaDescription::program().table(kOffersDatabase, tableName);
    // The name must be in the schema and also suit the place: the offer table in the offer block,
    // a listed unit table in a unit block. A unit table in the offer block is refused, and so is
    // the reverse.
    bool allowed = !unitTable && tableName.compare(kOfferTable, Qt::CaseInsensitive) == 0;
    for (const UnitTable& listed : UnitTables())
        allowed = allowed || (unitTable && listed.name.compare(tableName, Qt::CaseInsensitive) == 0);
    if (!table || !allowed)
        return fail(QStringLiteral("the table \"%1\" cannot be imported here").arg(tableName.left(80)));
    // Set before keyColumn and valuesLine, which both look up columns through it.
    into.table = table;
    const QString key = into.keyColumn();
    if (!key.isEmpty()) {
        QString field;
        if (!tag(QStringLiteral("IDFIELD"), field))
            return false;
        if (field.compare(key, Qt::CaseInsensitive) != 0)
            return fail(QStringLiteral("the key of \"%1\" is %2").arg(table->name, key));
    }
    QString line;
    qint64 count = 0;
    // Exactly this many rows are read. With fewer in the file, the next "[IDVALUE" line is found
    // missing; with more, the caller meets an "[IDVALUE" line where it expects a table, a unit or
    // the end, and refuses it.
    if (!take(line) || !number(line, 0, std::numeric_limits<int>::max(), count) || !columnList(*table, into))
        return false;
    for (qint64 i = 0; i < count; ++i) {
        TransferTable::Row row;
        QString id;
        if (!tag(QStringLiteral("IDVALUE"), id) || !number(id, std::numeric_limits<qint64>::min() + 1,
                                                           std::numeric_limits<qint64>::max(), row.id)
            || !valuesLine(into, row))
            return false;
        // Long texts follow their row's values line, none or several; a column without one is
        // simply absent from row.memos, which stands for NULL.
        while (!atEnd() && peek().startsWith(QLatin1String("[MEMO"))) {
            if (!memo(*table, row))
                return false;
        }
        into.rows.append(row);
    }
    return true;
}

bool Reader::columnList(const TableDescription& table, TransferTable& into)
{
    QString line;
    if (!take(line))
        return false;
    // Items are not trimmed, so a blank after a comma is refused, as is an empty line, which
    // splits into one empty item. The list may leave out columns of the table and may give them in
    // any order; the values lines then follow that order.
    for (const QString& item : line.split(u',')) {
        if (item.size() < 3 || !item.startsWith(u'[') || !item.endsWith(u']'))
            return fail(QStringLiteral("a column list of names in square brackets expected"));
        const QString name = item.mid(1, item.size() - 2);
        const ColumnDescription* column = FindColumn(table, name);
        // the row key is the receiving database's to give; long texts follow in memo blocks
        if (!column || KindOf(*column) == Kind::RowKey || KindOf(*column) == Kind::LongText)
            return fail(QStringLiteral("\"%1\" is not a column of %2").arg(name.left(80), table.name));
        // Both the test and the list use the schema's spelling rather than the file's.
        if (into.columns.contains(column->name))
            return fail(QStringLiteral("the column %1 is listed twice").arg(column->name));
        into.columns.append(column->name);
    }
    return true;
}

// Walks the line by hand because commas and apostrophes may stand inside a quoted text. For
// 'l''aria, fredda',-1 the first token is l'aria, fredda and the second is -1. Row values end up
// in the order of table.columns, one for each.
bool Reader::valuesLine(const TransferTable& table, TransferTable::Row& row)
{
    QString line;
    if (!take(line))
        return false;
    qsizetype at = 0;
    for (const QString& name : table.columns) {
        // The lookup cannot fail here, since columnList stored only names it had found in this
        // table.
        const ColumnDescription& column = *FindColumn(*table.table, name);
        while (at < line.size() && line[at] == u' ')
            ++at;
        QString token;
        const bool quoted = at < line.size() && line[at] == kQuote;
        if (quoted) {
            // Two apostrophes in a row stand for one and are both stepped over; a single one
            // closes the text and leaves the position on it.
            for (++at;; ++at) {
                if (at >= line.size())
                    return fail(QStringLiteral("a text of %1 is not closed").arg(name));
                if (line[at] != kQuote) {
                    token += line[at];
                } else if (at + 1 < line.size() && line[at + 1] == kQuote) {
                    token += kQuote;
                    ++at;
                } else {
                    break;
                }
            }
            ++at;
            while (at < line.size() && line[at] == u' ')
                ++at;
        } else {
            // A value without apostrophes runs to the next comma, so it cannot contain one. An
            // empty one gets through here, but no kind of column accepts it in value().
            const qsizetype comma = line.indexOf(u',', at);
            const qsizetype end = comma < 0 ? line.size() : comma;
            token = line.mid(at, end - at).trimmed();
            at = end;
        }
        QVariant value;
        if (!this->value(column, token, quoted, value))
            return false;
        row.values.append(value);
        const bool last = row.values.size() == table.columns.size();
        // After the last value the line must be used up, and after any other a comma must stand;
        // this catches both too few and too many values.
        if (last ? at != line.size() : (at >= line.size() || line[at] != u','))
            return fail(QStringLiteral("%1 values expected, separated by commas").arg(table.columns.size()));
        ++at;
    }
    return true;
}

bool Reader::value(const ColumnDescription& column, const QString& token, bool quoted, QVariant& into)
{
    const Kind kind = KindOf(column);
    const bool textual = kind == Kind::Text || kind == Kind::LongText;
    // Tested before the kind, so each kind of column accepts it, but only in capitals and without
    // apostrophes.
    if (!quoted && token == kNull) {
        into = QVariant();
        return true;
    }
    // Texts must be in apostrophes and other values must not, so a text that lands in a number's
    // column is refused even if it holds digits.
    if (quoted != textual)
        return fail(QStringLiteral("\"%1\" does not suit the column %2").arg(token.left(40), column.name));
    qint64 whole = 0;
    bool ok = true;
    switch (kind) {
    case Kind::Integer16:
    case Kind::Integer32: {
        // A whole number beyond what the column holds is read as it stands: the import refuses it
        // naming the field that takes it.
        if (!number(token, std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max(), whole))
            return false;
        const qint64 limit = kind == Kind::Integer16 ? std::numeric_limits<qint16>::max() : std::numeric_limits<qint32>::max();
        // For a SMALLINT the limit is 32767, so -32768 to 32767 become an int, while 40000 stays a
        // 64-bit value instead of being narrowed.
        into = whole >= -limit - 1 && whole <= limit ? QVariant(int(whole)) : QVariant(qlonglong(whole));
        return true;
    }
    case Kind::RowKey:
        if (!number(token, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max(), whole))
            return false;
        into = int(whole);
        return true;
    case Kind::Boolean:
        if (!number(token, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max(), whole))
            return false;
        into = whole != 0;
        return true;
    case Kind::Real: {
        // NaN and the infinities are read as such: the import refuses them naming their field
        const double x = token.isEmpty() ? 0.0 : cnumbers::parseDouble(token, &ok);
        // ok is still true for an empty token, as nothing was parsed, so emptiness has to be
        // tested again.
        if (token.isEmpty() || !ok)
            return fail(QStringLiteral("\"%1\" is not a number for %2").arg(token.left(40), column.name));
        into = x;
        return true;
    }
    case Kind::Money: {
        // five decimals are written; the fifth is always 0
        static const QRegularExpression money(QStringLiteral("^([+-]?[0-9]{1,15}(\\.[0-9]{0,4}))0*$|^[+-]?[0-9]{1,15}$"));
        // The first group holds at most four decimals and the zeros after it are dropped: 12.34560
        // is passed on as 12.3456, while 12.34567 does not match and is refused rather than
        // rounded. An amount without a point matches the second form, captures nothing and is
        // passed on whole.
        const QRegularExpressionMatch match = money.match(token);
        const Currency amount = Currency::fromString(match.hasCaptured(1) ? match.captured(1) : token, &ok);
        if (!match.hasMatch() || !ok)
            return fail(QStringLiteral("\"%1\" is not an amount for %2").arg(token.left(40), column.name));
        into = QVariant::fromValue(amount);
        return true;
    }
    case Kind::Date: {
        // a date that could not be written, and the old files' NULL date with its two-digit year
        if (token == QLatin1String("#Invalid DateTime#") || token == QLatin1String("#12-31-88#")) {
            into = QVariant();
            return true;
        }
        // The two spellings above had to be tested first, since neither fits this pattern with its
        // four-digit year.
        const QDate date = QDate::fromString(token, QStringLiteral("#MM-dd-yyyy#"));
        if (!date.isValid())
            return fail(QStringLiteral("\"%1\" is not a date for %2").arg(token.left(40), column.name));
        into = date;
        return true;
    }
    case Kind::Text:
    case Kind::LongText:
        break;
    }
    if (token.contains(QChar::Null))
        return fail(QStringLiteral("the text for %1 holds a NUL character, which no database stores").arg(column.name));
    // A width of zero or less sets no limit. The length is counted in UTF-16 units, so a character
    // outside the basic plane counts as two.
    const int width = column.width();
    if (width > 0 && token.size() > width)
        return fail(QStringLiteral("the text for %1 is longer than %2 characters").arg(column.name).arg(width));
    into = token;
    return true;
}

// Whether a line ends in an odd run of apostrophes: the closing one after the doubled ones.
bool EndsMemo(QStringView line)
{
    // A line ending in dell'' has a run of two, one doubled apostrophe, and the text goes on;
    // dell''' has three, the doubled one and the closing one. An empty line has a run of 0 and
    // goes on too.
    qsizetype run = 0;
    while (run < line.size() && line[line.size() - 1 - run] == kQuote)
        ++run;
    return run % 2 == 1;
}

// Reads the tag line and then as many lines as the text needs, until one closes it. What looks
// like a tag inside the text is taken as text.
bool Reader::memo(const TableDescription& table, TransferTable::Row& row)
{
    QString line;
    QString name;
    QString value;
    if (!take(line) || !SplitTag(line, name, value) || name != QLatin1String("MEMO"))
        return fail(QStringLiteral("\"[MEMO=...]\" expected"));
    const ColumnDescription* column = FindColumn(table, value);
    if (!column || KindOf(*column) != Kind::LongText)
        return fail(QStringLiteral("\"%1\" is not a long text of %2").arg(value.left(80), table.name));
    // Names are compared in the schema's spelling, which is also what is stored below.
    for (const auto& memo : std::as_const(row.memos)) {
        if (memo.first == column->name)
            return fail(QStringLiteral("the long text %1 is given twice").arg(column->name));
    }
    if (!take(line) || !line.startsWith(kQuote))
        return fail(QStringLiteral("a long text in apostrophes expected"));
    QString text;
    // The opening apostrophe is taken off before the end is looked for. An empty text, written '',
    // then leaves a run of one and closes at once; with both counted the run would be even and the
    // text would go on.
    QStringView part = QStringView(line).mid(1);
    while (!EndsMemo(part)) {
        // part is a view into line, so it must be copied before take replaces line, and set again
        // afterwards. The line feed removed by the split is put back.
        text += part;
        text += u'\n';
        if (!take(line))
            return false;
        part = line;
    }
    text += part.chopped(1);
    if (text.contains(QChar::Null))
        return fail(QStringLiteral("the long text %1 holds a NUL character, which no database stores").arg(column->name));
    // doubled apostrophes, as written; older files carry them single
    text.replace(QStringLiteral("''"), QStringLiteral("'"));
    row.memos.append({column->name, text});
    return true;
}

// The id on the first line of a text, or nothing when the line is no "[ID = ...]".
bool Recognised(const QString& text)
{
    QString name;
    QString id;
    // Only the value is judged here; that the tag is named ID is tested when Reader::read takes
    // the line.
    return SplitTag(text.section(u'\n', 0, 0), name, id) && TransferFile::isKnownSender(id);
}

// Reader::block expects exactly this order of lines. The block needs its table set and columns
// that the table has, as TransferTable::of gives them, because both are dereferenced without a
// test.
void WriteBlock(QString& out, const TransferTable& block)
{
    out += QStringLiteral("[TABLE = %1]\n").arg(block.table->name);
    const QString key = block.keyColumn();
    if (!key.isEmpty())
        out += QStringLiteral("[IDFIELD = %1]\n").arg(key);
    out += QString::number(block.rows.size()) + u'\n';
    QStringList names;
    QList<Kind> kinds;
    for (const QString& column : block.columns) {
        names.append(u'[' + column + u']');
        kinds.append(KindOf(*FindColumn(*block.table, column)));
    }
    out += names.join(u',') + u'\n';
    for (const TransferTable::Row& row : block.rows) {
        out += QStringLiteral("[IDVALUE = %1]\n").arg(row.id);
        QStringList values;
        // A row with fewer values than columns gets NULL for the rest, so each values line has the
        // number of values the reader asks for.
        for (int i = 0; i < kinds.size(); ++i)
            values.append(ValueText(kinds[i], row.values.value(i)));
        out += values.join(u',') + u'\n';
        // The text is joined on after the tag is filled in, so a percent sign in it is not taken
        // for a placeholder. Its line breaks stay, unlike those of a short text.
        for (const auto& memo : row.memos)
            out += QStringLiteral("[MEMO=%1]\n").arg(memo.first) + Quoted(memo.second) + u'\n';
    }
}

} // namespace

TransferTable TransferTable::of(const TableDescription& table)
{
    TransferTable block;
    // The block keeps a pointer, not a copy, so the description must outlive it.
    block.table = &table;
    for (const ColumnDescription& column : table.columns) {
        const Kind kind = KindOf(column);
        if (kind != Kind::RowKey && kind != Kind::LongText)
            block.columns.append(column.name);
    }
    return block;
}

bool TransferTable::isLink(int columnIndex) const
{
    const ColumnDescription* column = table ? FindColumn(*table, columns.value(columnIndex)) : nullptr;
    if (!column || KindOf(*column) != Kind::Integer32)
        return false;
    for (const char* link : {"IDSezOfferta", "IDOFFER", "IDOFFERRIGHE", "IDOFFERTA"}) {
        if (column->name.compare(QLatin1String(link), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// Fits a block made by of(): values are appended in the schema's order without looking at columns,
// so a block with fewer or reordered columns would get values in the wrong places.
TransferTable::Row TransferTable::rowFrom(const CRowset& rows) const
{
    Row row;
    // Stands unless the table has a row key that is not null, which replaces it below.
    row.id = rows.position() + 1;
    for (int ordinal = 1; ordinal <= table->columns.size(); ++ordinal) {
        const ColumnDescription& column = table->columns[ordinal - 1];
        if (rows.isNull(ordinal)) {
            // A null keeps its place among the values, so that later ones stay aligned with
            // columns; the row key and long texts are not listed and get no place.
            if (columns.contains(column.name))
                row.values.append(QVariant());
            continue;
        }
        switch (KindOf(column)) {
        case Kind::RowKey:
            row.id = rows.toLong(ordinal);
            break;
        case Kind::LongText:
            row.memos.append({column.name, rows.text(ordinal)});
            break;
        case Kind::Integer16:
        case Kind::Integer32:
            row.values.append(int(rows.toLong(ordinal)));
            // The index is that of the value just appended, which is its column's index because
            // the two lists grow in step. A link of 7 becomes -7, and a null link has already been
            // handled above.
            if (isLink(int(row.values.size()) - 1))
                row.values.last() = -row.values.last().toInt();
            break;
        case Kind::Boolean:
            row.values.append(rows.toBool(ordinal));
            break;
        case Kind::Real:
            row.values.append(rows.toDouble(ordinal));
            break;
        case Kind::Money:
            row.values.append(QVariant::fromValue(rows.toCurrency(ordinal)));
            break;
        case Kind::Date:
            row.values.append(rows.toDate(ordinal));
            break;
        case Kind::Text:
            row.values.append(rows.text(ordinal));
            break;
        }
    }
    return row;
}

// The empty result makes both the writer and the reader leave out the "[IDFIELD" line, so the two
// agree on tables without a row key.
QString TransferTable::keyColumn() const
{
    if (table) {
        for (const ColumnDescription& column : table->columns) {
            if (KindOf(column) == Kind::RowKey)
                return column.name;
        }
    }
    return {};
}

bool TransferFile::isKnownSender(const QString& id)
{
    return id == QLatin1String("110") || id == QLatin1String("100");
}

QByteArray TransferFile::write() const
{
    // All four texts are filled in by one call, so a percent sign in the user or the version is
    // not replaced in turn.
    QString out = QStringLiteral("[ID = %1]\n[VERSION = %2%3]\n[USER = %4]\n").arg(senderId, version, kEndMark, user);
    WriteBlock(out, offer);
    for (const TransferUnit& unit : units) {
        out += QStringLiteral("[MACCHINA = %1]\n").arg(unit.id);
        for (const TransferTable& table : unit.tables)
            WriteBlock(out, table);
    }
    // The empty line ends the list of units for the reader, and the count lets it check that all
    // of them arrived.
    out += QStringLiteral("\n[%1 = %2]\n").arg(kEndTag).arg(units.size());
    QStringEncoder encoder(QStringConverter::Utf16LE);
    return encoder(out);
}

std::optional<TransferFile> TransferFile::read(const QByteArray& bytes, ReadError* error, QString* message)
{
    const auto failed = [&](ReadError kind, const QString& text) -> std::optional<TransferFile> {
        if (error)
            *error = kind;
        if (message)
            *message = text;
        return std::nullopt;
    };
    // Stateless makes the decoder report an incomplete character at the end as an error instead of
    // holding it back for a further call.
    QStringDecoder utf16(QStringConverter::Utf16LE, QStringConverter::Flag::Stateless);
    QString text = utf16(bytes);
    // The first line decides the encoding: the bytes are tried as UTF-16LE and, if no known sender
    // appears, as 8-bit text. Only the second way turns CR LF into LF, so a UTF-16 file with CR LF
    // ends is not recognised, its first line ending in a carriage return instead of a bracket.
    if (!Recognised(text)) {
        text = QString::fromLatin1(bytes);
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        if (!Recognised(text))
            return failed(ReadError::NotRecognised, QStringLiteral("The file is no offer transfer file"));
    } else if (bytes.size() % 2 != 0 || utf16.hasError()) {
        // Reached only when the first line was recognised as UTF-16, so a damaged file is reported
        // as Invalid and not as an unknown one.
        return failed(ReadError::Invalid, QStringLiteral("The file is cut inside a character"));
    }
    // every line ends with a line feed, the last one too: a file without it is cut short
    if (!text.endsWith(u'\n'))
        return failed(ReadError::Invalid, QStringLiteral("The file is cut inside its last line"));
    // Without this the split would add an empty line at the end, which Reader::read would refuse
    // after the end line.
    text.chop(1);
    TransferFile file;
    Reader reader(text.split(u'\n'));
    // The reader fills file as it goes, so after a failure it may be half filled; it is local and
    // dropped here.
    if (!reader.read(file))
        return failed(ReadError::Invalid, reader.message());
    if (error)
        *error = ReadError::None;
    return file;
}
