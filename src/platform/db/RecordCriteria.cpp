/*
 * Parses a filter such as "PRICE > 10 AND NAME LIKE 'a*'" once into a tree and then tests rows
 * against it. The parser resolves column names to positions, so a criteria fits only row sets with
 * the column order it was parsed for. matches() walks the tree from the root, where each
 * comparison reads its value from the row and each junction combines two results. A blank text
 * gives a valid criteria without a tree, which accepts every row; a text that fails to parse gives
 * one that accepts none.
 */
#include "platform/db/RecordCriteria.h"

#include "platform/db/CRowset.h"

#include <QRegularExpression>
#include <QVariant>
#include <optional>
#include <variant>

namespace {

enum class Op { Equal, NotEqual, Less, Greater, LessOrEqual, GreaterOrEqual, Like };

// The kind tells which one of the other fields counts; the rest keep their defaults.
struct Literal
{
    enum class Kind { Number, Text, Boolean, Null } kind = Kind::Null;
    double number = 0.0;
    QString text;  // case-folded
    bool boolean = false;
};

// The pattern is set only for LIKE, which then leaves the folded text in value unused during
// evaluation.
struct Comparison
{
    int ordinal = 0;  // 1-based column of the row set
    Op op = Op::Equal;
    Literal value;
    QRegularExpression pattern;  // LIKE
};

// Joins two conditions with AND, or with OR when isAnd is false. Both sides are always set, since
// the parser joins only conditions it has read successfully, and evaluation follows them without a
// check.
struct Junction
{
    bool isAnd = true;
    std::shared_ptr<const RecordCriteria::Node> left;
    std::shared_ptr<const RecordCriteria::Node> right;
};

} // namespace

// A leaf holds a Comparison and an inner node a Junction. Brackets leave no node of their own;
// they only shape the tree. Nodes are const once built, so several holders can share them.
struct RecordCriteria::Node
{
    std::variant<Comparison, Junction> content;
};

namespace {

using NodePtr = std::shared_ptr<const RecordCriteria::Node>;

// "*" and "%" any run, "_" and "?" one character; everything else literal
QRegularExpression likePattern(const QString& text)
{
    // The anchors make the pattern cover the whole value: 'ab*' accepts "abc" but not "cab".
    QString expression = QStringLiteral("\\A");
    for (const QChar c : text) {
        if (c == u'*' || c == u'%')
            expression += QStringLiteral(".*");
        else if (c == u'_' || c == u'?')
            expression += u'.';
        else
            expression += QRegularExpression::escape(QString(c));
    }
    expression += QStringLiteral("\\z");
    // Without the dot option a wildcard would stop at a line break inside a value.
    return QRegularExpression(expression, QRegularExpression::CaseInsensitiveOption
                                              | QRegularExpression::DotMatchesEverythingOption);
}

// A recursive descent parser with one cursor, m_pos, that its methods move forward. A method
// returning a null node or false has already stored the reason in error, so callers just pass the
// failure up. It holds references to the text and the columns, which must outlive it, and reads
// its text once.
class Parser
{
public:
    Parser(const QString& text, const QStringList& columns) : m_text(text), m_columns(columns) {}

    // Three outcomes: nullopt for a failure, a null pointer for a blank text, otherwise the root
    // of the tree.
    std::optional<NodePtr> parseAll()
    {
        skipBlanks();
        if (atEnd())
            return NodePtr();
        NodePtr root = parseOr();
        skipBlanks();
        if (!root)
            return std::nullopt;
        // A complete condition may be followed by leftovers: "A = 1 B = 2" stops at B and reports
        // position 7, counted from 1.
        if (!atEnd()) {
            fail(QStringLiteral("unexpected text at position %1").arg(m_pos + 1));
            return std::nullopt;
        }
        return root;
    }

    QString error;

private:
    bool atEnd() const { return m_pos >= m_text.size(); }
    void skipBlanks()
    {
        while (!atEnd() && m_text[m_pos].isSpace())
            ++m_pos;
    }
    void fail(const QString& reason)
    {
        // The first reason is kept, as it is the one nearest to the cause.
        if (error.isEmpty())
            error = reason;
    }

    // a keyword followed by something that cannot continue a name
    bool takeKeyword(QLatin1StringView word)
    {
        skipBlanks();
        const qsizetype end = m_pos + word.size();
        if (end > m_text.size() || QStringView(m_text).mid(m_pos, word.size()).compare(word, Qt::CaseInsensitive) != 0)
            return false;
        // Keeps "ORDER" from being read as OR followed by "DER". A refused word moves the cursor
        // past blanks at most, so the caller can try another one.
        if (end < m_text.size() && (m_text[end].isLetterOrNumber() || m_text[end] == u'_'))
            return false;
        m_pos = end;
        return true;
    }

    NodePtr join(bool isAnd, NodePtr left, NodePtr right)
    {
        return std::make_shared<RecordCriteria::Node>(RecordCriteria::Node{Junction{isAnd, std::move(left), std::move(right)}});
    }

    // OR binds loosest because its operands are whole AND chains: "A=1 OR B=2 AND C=3" becomes A=1
    // OR (B=2 AND C=3). Equal operators group from the left.
    NodePtr parseOr()
    {
        NodePtr left = parseAnd();
        while (left && takeKeyword(QLatin1StringView("OR"))) {
            NodePtr right = parseAnd();
            if (!right)
                return nullptr;
            left = join(false, left, right);
        }
        return left;
    }

    NodePtr parseAnd()
    {
        NodePtr left = parseTerm();
        while (left && takeKeyword(QLatin1StringView("AND"))) {
            NodePtr right = parseTerm();
            if (!right)
                return nullptr;
            left = join(true, left, right);
        }
        return left;
    }

    NodePtr parseTerm()
    {
        skipBlanks();
        if (!atEnd() && m_text[m_pos] == u'(') {
            ++m_pos;
            // Brackets start again at the loosest level, so an OR inside them is complete before
            // an AND outside takes it as an operand.
            NodePtr inner = parseOr();
            skipBlanks();
            if (!inner)
                return nullptr;
            if (atEnd() || m_text[m_pos] != u')') {
                fail(QStringLiteral("missing \")\""));
                return nullptr;
            }
            ++m_pos;
            return inner;
        }
        return parseComparison();
    }

    NodePtr parseComparison()
    {
        skipBlanks();
        const qsizetype start = m_pos;
        while (!atEnd() && (m_text[m_pos].isLetterOrNumber() || m_text[m_pos] == u'_' || m_text[m_pos] == u'.'))
            ++m_pos;
        const QString name = m_text.mid(start, m_pos - start);
        if (name.isEmpty()) {
            fail(QStringLiteral("a column name is expected at position %1").arg(start + 1));
            return nullptr;
        }
        Comparison comparison;
        // Resolved here so that an unknown column fails the parse and evaluation needs no search
        // by name.
        comparison.ordinal = ordinalOf(name);
        if (comparison.ordinal == 0) {
            fail(QStringLiteral("no column \"%1\"").arg(name));
            return nullptr;
        }
        if (!parseOperator(comparison.op) || !parseLiteral(comparison.value))
            return nullptr;
        // "= NULL" and "<> NULL" are the tests for an empty and a filled column; an order against
        // NULL has no meaning and is refused.
        const bool nullTest = comparison.value.kind == Literal::Kind::Null;
        if (nullTest && comparison.op != Op::Equal && comparison.op != Op::NotEqual) {
            fail(QStringLiteral("NULL is compared only with = or <>"));
            return nullptr;
        }
        if (comparison.op == Op::Like) {
            if (comparison.value.kind != Literal::Kind::Text) {
                fail(QStringLiteral("LIKE takes a text"));
                return nullptr;
            }
            // Built once per parse, not once per row.
            comparison.pattern = likePattern(comparison.value.text);
        }
        return std::make_shared<RecordCriteria::Node>(RecordCriteria::Node{std::move(comparison)});
    }

    int ordinalOf(const QString& name) const
    {
        // "TABLE.COLUMN" names the column
        const QString column = name.section(u'.', -1);
        // The first match wins when two columns have the same name, and 0 stays free to mean "not
        // found".
        for (int i = 0; i < m_columns.size(); ++i) {
            if (m_columns[i].compare(column, Qt::CaseInsensitive) == 0)
                return i + 1;
        }
        return 0;
    }

    bool parseOperator(Op& op)
    {
        skipBlanks();
        if (takeKeyword(QLatin1StringView("LIKE"))) {
            op = Op::Like;
            return true;
        }
        // The two-character operators come first: with "<" ahead of "<=", the text "<= 5" would
        // leave "= 5" to be read as a value and fail.
        static const std::pair<QLatin1StringView, Op> operators[] = {
            {QLatin1StringView("<>"), Op::NotEqual}, {QLatin1StringView("<="), Op::LessOrEqual},
            {QLatin1StringView(">="), Op::GreaterOrEqual}, {QLatin1StringView("="), Op::Equal},
            {QLatin1StringView("<"), Op::Less}, {QLatin1StringView(">"), Op::Greater}};
        for (const auto& [text, value] : operators) {
            if (QStringView(m_text).mid(m_pos).startsWith(text)) {
                m_pos += text.size();
                op = value;
                return true;
            }
        }
        fail(QStringLiteral("an operator is expected at position %1").arg(m_pos + 1));
        return false;
    }

    bool parseLiteral(Literal& literal)
    {
        skipBlanks();
        if (atEnd()) {
            fail(QStringLiteral("a value is expected at the end"));
            return false;
        }
        if (m_text[m_pos] == u'\'')
            return parseText(literal);
        // The words are taken whole, so "TRUE1" is no boolean and fails below as a number.
        for (const bool boolean : {true, false}) {
            if (takeKeyword(boolean ? QLatin1StringView("TRUE") : QLatin1StringView("FALSE"))) {
                literal.kind = Literal::Kind::Boolean;
                literal.boolean = boolean;
                return true;
            }
        }
        if (takeKeyword(QLatin1StringView("NULL"))) {
            literal.kind = Literal::Kind::Null;
            return true;
        }
        const qsizetype start = m_pos;
        while (!atEnd() && (m_text[m_pos].isDigit() || m_text[m_pos] == u'.' || m_text[m_pos] == u'-'
                            || m_text[m_pos] == u'+' || m_text[m_pos] == u'e' || m_text[m_pos] == u'E'))
            ++m_pos;
        bool ok = false;
        literal.number = m_text.mid(start, m_pos - start).toDouble(&ok);
        if (!ok) {
            fail(QStringLiteral("a value is expected at position %1").arg(start + 1));
            return false;
        }
        literal.kind = Literal::Kind::Number;
        return true;
    }

    bool parseText(Literal& literal)
    {
        ++m_pos;  // opening quote
        QString text;
        while (!atEnd()) {
            const QChar c = m_text[m_pos++];
            if (c != u'\'') {
                text += c;
                continue;
            }
            // A doubled quote stands for one quote in the text, so 'it''s' reads as it's; a single
            // one ends it.
            if (!atEnd() && m_text[m_pos] == u'\'') {
                text += c;
                ++m_pos;
                continue;
            }
            literal.kind = Literal::Kind::Text;
            // Folded once here, so that for each row only the column's value still has to be
            // folded.
            literal.text = text.toCaseFolded();
            return true;
        }
        fail(QStringLiteral("a text is not closed"));
        return false;
    }

    const QString& m_text;
    const QStringList& m_columns;
    qsizetype m_pos = 0;
};

// Serves numbers, booleans and texts alike. Texts are ordered by their characters, so "10" comes
// before "9" when the filter quotes its value.
template <typename T>
bool compare(const T& a, const T& b, Op op)
{
    switch (op) {
    case Op::Equal: return a == b;
    case Op::NotEqual: return a != b;
    case Op::Less: return a < b;
    case Op::Greater: return a > b;
    case Op::LessOrEqual: return a <= b;
    case Op::GreaterOrEqual: return a >= b;
    case Op::Like: break;
    }
    return false;
}

bool evaluate(const Comparison& c, const CRowset& row)
{
    const QVariant value = row.value(c.ordinal);
    // For "=" this is true when the column is null, for "<>" when it is not.
    if (c.value.kind == Literal::Kind::Null)
        return value.isNull() == (c.op == Op::Equal);
    // A null column fails every other comparison, "<>" included: "A <> 5" leaves out the rows
    // where A is null.
    if (value.isNull())
        return false;
    switch (c.value.kind) {
    // The literal's kind decides the comparison, not the column's type: a text column holding "12"
    // equals 12, and a value that is no number fails even "<>".
    case Literal::Kind::Number: {
        bool ok = false;
        const double number = value.toDouble(&ok);
        return ok && compare(number, c.value.number, c.op);
    }
    case Literal::Kind::Boolean:
        return compare(value.toBool(), c.value.boolean, c.op);
    case Literal::Kind::Text:
        if (c.op == Op::Like)
            return c.pattern.match(value.toString()).hasMatch();
        return compare(value.toString().toCaseFolded(), c.value.text, c.op);
    case Literal::Kind::Null: break;
    }
    return false;
}

// The right side is evaluated only when the left one has not settled the result.
bool evaluate(const RecordCriteria::Node& node, const CRowset& row)
{
    if (const auto* comparison = std::get_if<Comparison>(&node.content))
        return evaluate(*comparison, row);
    const Junction& j = std::get<Junction>(node.content);
    const bool left = evaluate(*j.left, row);
    if (left != j.isAnd)  // false AND ..., true OR ...
        return left;
    return evaluate(*j.right, row);
}

} // namespace

RecordCriteria::RecordCriteria() = default;
RecordCriteria::~RecordCriteria() = default;
RecordCriteria::RecordCriteria(const RecordCriteria&) = default;
RecordCriteria& RecordCriteria::operator=(const RecordCriteria&) = default;

// error may be null and is written only on failure, so after a success it still holds what the
// caller had in it.
RecordCriteria RecordCriteria::parse(const QString& text, const QStringList& columns, QString* error)
{
    Parser parser(text, columns);
    RecordCriteria criteria;
    if (std::optional<NodePtr> root = parser.parseAll()) {
        criteria.m_valid = true;
        criteria.m_root = std::move(*root);
    } else if (error) {
        *error = parser.error;
    }
    return criteria;
}

bool RecordCriteria::matches(const CRowset& row) const
{
    // Validity is checked first, because a failed parse also leaves the root null, which below
    // means that every row matches.
    if (!m_valid || !row.hasRow())
        return false;
    return !m_root || evaluate(*m_root, row);
}
