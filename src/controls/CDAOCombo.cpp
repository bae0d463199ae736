/*
 * Fills a combo box from database rows and later finds items or reads the row behind them. The
 * calls build on each other: OpenSession binds the session and the columns, OpenQuery fetches rows
 * and works out the kind of their columns, and FillFromRowset makes items of them through
 * GetColumnText. Query keeps the result, and its current row is shared state: GetColumnText reads
 * it, while FillFromRowset and GetSelectedValue move it. The key stored as item data leads from an
 * item back to its row. The Select methods and FillItems work on the items alone and need no
 * session.
 */
#include "controls/CDAOCombo.h"

#include "platform/messages/UiTexts.h"
#include "platform/values/NumberHelpers.h"
#include "platform/db/CDBCmdBase.h"
#include "platform/db/CDataSource.h"
#include "platform/db/SchemaDescription.h"
#include "platform/messages/MessageBox.h"
#include "platform/values/CNumbers.h"
#include "platform/values/ColorRef.h"

#include <QDateTime>
#include <QHash>
#include <QLineEdit>
#include <QRegularExpression>
#include <algorithm>
#include <optional>

namespace {

// answer of the value lookups when there is no value
constexpr double kNoValue = -999.9;

// The value types a list tells apart; a column's type is the one its table declares, so that a
// row looks the same on every database engine.
enum class ColumnKind { Int16, Int32, Int64, Single, Double, Text, DateTime, Other };

// the kind of a value that no table declares (an expression of the query)
ColumnKind kindOfValue(const QVariant& value)
{
    // Unsigned types share the kind of the signed type of the same width; a type not listed
    // becomes Other, which GetColumnText shows as empty text.
    switch (value.typeId()) {
    case QMetaType::Short:
    case QMetaType::UShort:
        return ColumnKind::Int16;
    case QMetaType::Int:
    case QMetaType::UInt:
        return ColumnKind::Int32;
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return ColumnKind::Int64;
    case QMetaType::Float:
        return ColumnKind::Single;
    case QMetaType::Double:
        return ColumnKind::Double;
    case QMetaType::QString:
        return ColumnKind::Text;
    case QMetaType::QDate:
    case QMetaType::QDateTime:
        return ColumnKind::DateTime;
    default:
        return ColumnKind::Other;
    }
}

// the kind of a type as the table description declares it
ColumnKind kindOfDeclaredType(const QString& declared)
{
    // Length and precision do not matter: "varchar(50)" becomes "VARCHAR", and trimming also
    // handles "CHAR (10)".
    const QString type = declared.section(u'(', 0, 0).trimmed().toUpper();
    if (type == u"SMALLINT")
        return ColumnKind::Int16;
    if (type == u"INTEGER" || type == u"AUTONUMBER")
        return ColumnKind::Int32;
    if (type == u"BIGINT")
        return ColumnKind::Int64;
    if (type == u"REAL")
        return ColumnKind::Single;
    if (type == u"DOUBLE PRECISION")
        return ColumnKind::Double;
    if (type == u"VARCHAR" || type == u"TEXT" || type == u"CHAR")
        return ColumnKind::Text;
    if (type == u"DATE" || type == u"TIMESTAMP")
        return ColumnKind::DateTime;
    // money (NUMERIC) and yes/no columns are not shown as text
    return ColumnKind::Other;
}

// The tables a query reads: the names after FROM and JOIN and in the comma list of a FROM.
QStringList tablesReadBy(const QString& sql)
{
    // The lazy match ends at the next clause keyword, at a closing bracket, so that a subquery's
    // FROM stops with the subquery, or at the end of the text.
    static const QRegularExpression fromClause(
        QStringLiteral(R"(\bFROM\b(.*?)(?=\bWHERE\b|\bORDER\b|\bGROUP\b|\bHAVING\b|\bUNION\b|\bLIMIT\b|\)|$))"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    // A name counts only at the start of the clause, after JOIN or after a comma, which passes
    // over aliases and ON conditions. "Sizes s JOIN Units u ON s.id = u.id" gives Sizes and Units.
    static const QRegularExpression tableName(QStringLiteral(R"((?:^|\bJOIN\b|,)\s*("[^"]+"|[A-Za-z_]\w*))"),
                                              QRegularExpression::CaseInsensitiveOption);
    QStringList tables;
    for (const auto& clause : fromClause.globalMatch(sql)) {
        for (const auto& name : tableName.globalMatch(clause.captured(1).trimmed())) {
            QString table = name.captured(1);
            if (table.startsWith(u'"'))
                table = table.mid(1, table.size() - 2);
            tables.append(table);
        }
    }
    return tables;
}

// Brings the forms a date can arrive in to one type. A plain date gets midnight as its time; a
// text that holds no date gives an invalid result.
QDateTime dateTimeOf(const QVariant& value)
{
    if (value.typeId() == QMetaType::QDate)
        return QDateTime(value.toDate(), QTime(0, 0));
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime();
    // SQLite keeps dates and stamps as ISO texts
    const QString text = value.toString();
    const QDateTime stamp = QDateTime::fromString(text, Qt::ISODate);
    // When the whole text does not parse as a stamp, its first ten characters, the yyyy-MM-dd
    // part, are tried alone.
    return stamp.isValid() ? stamp : QDateTime(QDate::fromString(text.left(10), Qt::ISODate), QTime(0, 0));
}

} // namespace

namespace {

// The one read session of the lists of a database, opened by the first list bound to it and
// closed when the last such list goes; null when it cannot be opened (the failure is shown).
std::shared_ptr<CDBCmdBase> SharedReadSession(const CDataSource& dataSource)
{
    // Weak pointers let the lists alone own a session: it ends with the last of them, while its
    // entry stays behind and is replaced on the next opening. The map has no lock, so calls belong
    // on one thread.
    static QHash<QString, std::weak_ptr<CDBCmdBase>> sessions;
    const DbConnectionSettings& settings = dataSource.settings();
    // Lists share a session only if all these parts agree. The null character between them keeps
    // "ab" + "c" apart from "a" + "bc".
    const QString key = QStringList{dataSource.name(), QString::number(int(dataSource.engine())), settings.folder,
                                    settings.host, QString::number(settings.port), settings.database, settings.user}
                            .join(QChar(0));
    std::shared_ptr<CDBCmdBase> session = sessions.value(key).lock();
    if (session)
        return session;
    session = std::make_shared<CDBCmdBase>();
    // A failed opening is not stored, so the next list tries again.
    if (!session->Open(dataSource))
        return nullptr;
    sessions.insert(key, session);
    return session;
}

} // namespace

struct CDAOCombo::Query
{
    QString database;
    CRowset rows;  // the rows of the last query
    // the kind each column of the last query's tables declares, by 0-based position; none for
    // an expression, which is told by its value
    QList<std::optional<ColumnKind>> kinds;

    // The declared kind wins; a column without one is judged by its value in the current row, so
    // its kind may differ from row to row. Ordinals start at 1 and the list at 0, and value()
    // gives no kind for a position outside the list.
    ColumnKind kindOf(const CRowset& rows, int ordinal) const
    {
        return kinds.value(ordinal - 1).value_or(kindOfValue(rows.value(ordinal)));
    }
};

CDAOCombo::CDAOCombo(QWidget* parent)
    : CFlatComboBox(parent)
    , m_query(std::make_unique<Query>())
{
    m_bDarkBorder = true;
    ApplyColors();
}

// Defined here because unique_ptr needs the complete Query to delete it. m_query is declared after
// m_session and so is destroyed first: the rows go before the list lets go of its session.
CDAOCombo::~CDAOCombo() = default;

void CDAOCombo::ApplyColors()
{
    const quint32 background = systemColorRef(SystemColor::ButtonHighlight);
    SetBkColor(background);
    QPalette colors = palette();
    colors.setColor(QPalette::Base, colorFromColorRef(background));
    colors.setColor(QPalette::Text, colorFromColorRef(systemColorRef(SystemColor::WindowText)));
    setPalette(colors);
}

// The base class goes first, so that this list's own colours are the last ones set.
void CDAOCombo::OnSysColorChange()
{
    CFlatComboBox::OnSysColorChange();
    ApplyColors();
}

QString CDAOCombo::GetCurText() const
{
    const int index = currentIndex();
    return index < 0 ? QString() : itemText(index);
}

// An item whose data is itself -1 cannot be told from no selection.
qint32 CDAOCombo::GetCurItemData() const
{
    const int index = currentIndex();
    // an item added without data carries 0
    return index < 0 ? -1 : itemData(index).toInt();
}

int CDAOCombo::SelectItemData(qint32 value)
{
    for (int i = 0; i < count(); ++i) {
        // An item without data reads as 0 here too, so a search for 0 can stop at it.
        if (itemData(i).toInt() == value) {
            setCurrentIndex(i);
            return i;
        }
    }
    setCurrentIndex(-1);
    return -1;
}

// The comparison is exact and uses the shown text: 0.333 does not find an item that reads 0.33.
void CDAOCombo::SelectNumber(double value)
{
    for (int i = 0; i < count(); ++i) {
        // "2.5 mm" reads as 2.5
        if (StringToDouble(itemText(i)) == value) {
            setCurrentIndex(i);
            return;
        }
    }
    setCurrentIndex(-1);
}

// A list without an edit field stays unchanged when no item matches.
void CDAOCombo::SelectTextOrSet(const QString& text)
{
    const int index = findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        setCurrentIndex(index);
    else if (lineEdit())
        lineEdit()->setText(text);
}

// Opens or joins the shared session and remembers which columns hold key and text.
void CDAOCombo::OpenSession(const CDataSource* dataSource, int keyColumn, int textColumn)
{
    if (m_bBound || !dataSource)
        return;
    m_nKeyColumn = keyColumn;
    m_nTextColumn = textColumn;
    m_query->database = dataSource->name();
    m_session = SharedReadSession(*dataSource);
    // Stays false when the session could not be opened, so a later call may try again, also with
    // other columns.
    m_bBound = m_session != nullptr;
}

// Besides running the query, this looks up the declared kind of each result column, on which all
// later reading depends.
bool CDAOCombo::OpenQuery(const QString& sql, const QVariantList& values)
{
    // Cleared before the query runs, so that a failure does not leave the kinds of an earlier
    // query behind.
    m_query->kinds.clear();
    m_query->rows.close();
    if (!m_session || !m_session->query(sql, values, m_query->rows))
        return false;
    const CRowset& rows = m_query->rows;
    const QStringList tables = tablesReadBy(sql);
    for (int ordinal = 1; ordinal <= rows.columnCount(); ++ordinal) {
        std::optional<ColumnKind> kind;
        // Tables are tried in the order the query names them, and the first with a column of that
        // name decides. If none has it, the kind stays empty and kindOf goes by the value.
        for (const QString& name : tables) {
            const TableDescription* table = SchemaDescription::program().table(m_query->database, name);
            const int column = table ? table->ordinalOf(rows.columnName(ordinal)) : 0;
            if (column > 0) {
                kind = kindOfDeclaredType(table->columns[column - 1].type);
                break;
            }
        }
        m_query->kinds.append(kind);
    }
    return true;
}

// Builds each item from the current row while stepping through the rows, so GetColumnText, or an
// override of it, needs no row argument.
void CDAOCombo::FillFromRowset(const QList<int>& columns, const QStringList& formats)
{
    clear();
    CRowset& rows = m_query->rows;
    // Without a column list the bound text column is shown. The key joins the list only for the
    // range check below.
    QList<int> read = columns.isEmpty() ? QList<int>{m_nTextColumn} : columns;
    read.append(m_nKeyColumn);
    const bool fits = std::all_of(read.cbegin(), read.cend(),
                                  [&rows](int ordinal) { return ordinal >= 1 && ordinal <= rows.columnCount(); });

    for (bool row = rows.moveFirst(); row; row = rows.moveNext()) {
        // Checked inside the loop, so the message appears once and only if there are rows; the
        // list then stays empty.
        if (!fits) {
            platform::showMessage(QStringLiteral("Error in daocombo"));
            break;
        }
        QString text;
        if (columns.isEmpty()) {
            text = GetColumnText(m_nTextColumn);
        } else {
            for (int i = 0; i < columns.size(); ++i) {
                // A missing format reads as empty and frames nothing. Formats "M;" and "x ;" with
                // the values 12 and 30 give "M12 x 30 ": each framed part ends in a space, also
                // the last, which matters for the exact match in SelectTextOrSet.
                const QString format = formats.value(i);
                const int semicolon = format.indexOf(u';');
                // a format without a semicolon frames nothing
                if (semicolon >= 0)
                    text += format.left(semicolon);
                text += GetColumnText(columns[i]);
                if (semicolon >= 0)
                    text += format.mid(semicolon + 1) + u' ';
            }
        }
        addItem(text, rows.toLong(m_nKeyColumn));
    }
    setCurrentIndex(count() > 0 ? 0 : -1);
    // The loop ran past the last row; going back lets GetColumnText read the first row again, the
    // one behind the selected item.
    rows.moveFirst();
}

// Reads the current row, so a caller has to place the rowset first. The kind picks the format.
QString CDAOCombo::GetColumnText(int ordinal) const
{
    const CRowset& rows = m_query->rows;
    switch (m_query->kindOf(rows, ordinal)) {
    case ColumnKind::Int16:
    case ColumnKind::Int32:
        return QString::number(rows.toLong(ordinal));
    case ColumnKind::Int64:
        return QString::number(qint32(rows.value(ordinal).toLongLong()));
    case ColumnKind::Single:
    case ColumnKind::Double:
        return cnumbers::formatFixed(rows.toDouble(ordinal), 2);
    case ColumnKind::Text:
        return rows.text(ordinal);
    case ColumnKind::DateTime:
        // A null date gives this fixed text, not an empty one.
        if (rows.isNull(ordinal))
            return QStringLiteral("#12-31-88#");
        return dateTimeOf(rows.value(ordinal)).toString(QStringLiteral("MM-dd-yyyy HH:mm:ss"));
    case ColumnKind::Other:
        break;
    }
    return QString();
}

// Finds the row again by its key, since items do not store row positions. If several rows share a
// key, the first one answers, whichever item is selected.
QVariant CDAOCombo::GetSelectedValue(int ordinal)
{
    const qint32 key = GetCurItemData();
    if (key == -1)
        return kNoValue;
    CRowset& rows = m_query->rows;
    // The search moves the shared current row and leaves it on the row found; GetColumnText reads
    // from there afterwards.
    for (bool row = rows.moveFirst(); row; row = rows.moveNext()) {
        if (rows.toLong(m_nKeyColumn) != key)
            continue;
        // Each number keeps the width of its kind inside the QVariant, so a caller can tell a
        // short from a long.
        switch (m_query->kindOf(rows, ordinal)) {
        case ColumnKind::Int16:
            return QVariant::fromValue(rows.toShort(ordinal));
        case ColumnKind::Int32:
            return QVariant::fromValue(rows.toLong(ordinal));
        case ColumnKind::Single:
            return QVariant::fromValue(float(rows.toDouble(ordinal)));
        case ColumnKind::Double:
            return rows.toDouble(ordinal);
        case ColumnKind::Text:
            return rows.text(ordinal);
        default:
            return kNoValue;
        }
    }
    return kNoValue;
}

// No selection is made here: QComboBox itself makes the first item added to an empty box current.
void CDAOCombo::FillItems(const QList<Item>& items)
{
    clear();
    // A text number of 0 means the item shows its own text; any other number is looked up with
    // uiText.
    for (const Item& item : items)
        addItem(item.textNumber ? platform::uiText(item.textNumber, QString::fromLatin1(item.text))
                                 : QString::fromLatin1(item.text), item.code);
}
