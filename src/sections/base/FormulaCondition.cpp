/*
 * Turns the text of a look-up condition into an SQL fragment and the values to bind to it. Tokens
 * cuts the text into names, numbers, texts and operators on demand, and TranslateCondition reads
 * them in a single pass, alternating between a comparison and a joining word. ValueFor converts
 * each compared value to the kind of its column. The SQL is put together only from column names
 * supplied by the callback, recognised operators and fixed words, and the first departure from the
 * grammar discards the whole result.
 */
#include "sections/base/FormulaCondition.h"

#include "platform/values/CNumbers.h"

#include <cmath>

namespace {

struct Token
{
    enum class Type { End, Name, Number, Text, Operator, Invalid };
    Type type = Type::End;
    QString text;   // a name without its brackets or quotes, a text without its quotes
    bool bare = false; // a name written without brackets or quotes (may be AND or OR)
};

// Reads forward only; a token cannot be put back. It keeps a reference to the text, which must
// therefore outlive it.
class Tokens
{
public:
    explicit Tokens(const QString& text) : m_text(text) {}

    Token Next()
    {
        while (m_index < m_text.size() && m_text[m_index].isSpace())
            ++m_index;
        // The index stays at the end, so further calls keep returning End and a caller may read
        // ahead without checking.
        if (m_index >= m_text.size())
            return {};
        const QChar c = m_text[m_index];
        if (c.isLetter() || c == u'_')
            return Bare();
        // A sign belongs to a number only when a digit or point follows; alone it is Invalid.
        // isDigit also admits digits of other scripts, which Number then turns into Invalid
        // because it counts only 0 to 9.
        if (c.isDigit() || c == u'.' || ((c == u'-' || c == u'+') && StartsNumber(m_index + 1)))
            return Number();
        if (c == u'\'')
            return Quoted(u'\'', Token::Type::Text, true);
        if (c == u'"')
            return Quoted(u'"', Token::Type::Name, false);
        if (c == u'[')
            return Bracketed();
        if (c == u'=' || c == u'<' || c == u'>')
            return Operator();
        return {Token::Type::Invalid, {}, false};
    }

private:
    bool StartsNumber(qsizetype index) const
    {
        return index < m_text.size() && (IsDigit(m_text[index]) || m_text[index] == u'.');
    }
    static bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }

    Token Bare()
    {
        const qsizetype start = m_index;
        while (m_index < m_text.size() && (m_text[m_index].isLetterOrNumber() || m_text[m_index] == u'_'))
            ++m_index;
        return {Token::Type::Name, m_text.mid(start, m_index - start), true};
    }

    // Takes forms such as -1, 2.5, .5 and 3. but no exponent: 1e5 is read as the number 1 and the
    // name e5, which is no joining word, so the condition is refused.
    Token Number()
    {
        const qsizetype start = m_index;
        if (m_text[m_index] == u'-' || m_text[m_index] == u'+')
            ++m_index;
        int digits = 0;
        while (m_index < m_text.size() && IsDigit(m_text[m_index])) {
            ++m_index;
            ++digits;
        }
        if (m_index < m_text.size() && m_text[m_index] == u'.') {
            ++m_index;
            while (m_index < m_text.size() && IsDigit(m_text[m_index])) {
                ++m_index;
                ++digits;
            }
        }
        // Catches a point without digits on either side.
        if (digits == 0)
            return {Token::Type::Invalid, {}, false};
        return {Token::Type::Number, m_text.mid(start, m_index - start), false};
    }

    // A quoted text; a doubled quote stands for one quote inside it.
    Token Quoted(QChar quote, Token::Type type, bool emptyAllowed)
    {
        QString content;
        for (++m_index; m_index < m_text.size(); ++m_index) {
            if (m_text[m_index] != quote) {
                content += m_text[m_index];
                continue;
            }
            // Must be tested before the quote is taken as the closing one: 'a''b' yields a'b
            // instead of ending after a.
            if (m_index + 1 < m_text.size() && m_text[m_index + 1] == quote) {
                content += quote;
                ++m_index;
                continue;
            }
            ++m_index;
            // An empty text is a valid value, but an empty quoted name is not and leaves the loop
            // for Invalid, where a quote that is never closed also ends.
            if (content.isEmpty() && !emptyAllowed)
                break;
            return {type, content, false};
        }
        return {Token::Type::Invalid, {}, false};
    }

    // The name runs to the first closing bracket and may hold blanks; there is no way to write a
    // closing bracket inside it.
    Token Bracketed()
    {
        const qsizetype close = m_text.indexOf(u']', m_index + 1);
        if (close < 0 || close == m_index + 1)
            return {Token::Type::Invalid, {}, false};
        const QString name = m_text.mid(m_index + 1, close - m_index - 1);
        m_index = close + 1;
        return {Token::Type::Name, name, false};
    }

    Token Operator()
    {
        const QChar first = m_text[m_index++];
        const QChar second = m_index < m_text.size() ? m_text[m_index] : QChar();
        // The two-character operators are tried first, or <= would split into < and =. A pair such
        // as == stays two operators, and the second then fails where a value is expected.
        if ((first == u'<' && (second == u'>' || second == u'=')) || (first == u'>' && second == u'=')) {
            ++m_index;
            return {Token::Type::Operator, QString(first) + second, false};
        }
        return {Token::Type::Operator, QString(first), false};
    }

    const QString& m_text;
    qsizetype m_index = 0;
};

// Only a bare name counts, so a column called AND can still be written as [AND].
bool IsWord(const Token& token, const char* word)
{
    return token.type == Token::Type::Name && token.bare
           && token.text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

// A number as the database compares it: whole numbers as integers.
QVariant NumberValue(double x)
{
    // Below 9.0e15 a double holds every whole number exactly, so the conversion loses nothing: 3.0
    // is bound as the integer 3, while 2.5 stays a double.
    if (std::trunc(x) == x && std::fabs(x) < 9.0e15)
        return QVariant(qint64(x));
    return QVariant(x);
}

// The column's kind decides, not the way the value is written: 07 against a text column is bound
// as the text 07, and '12' against a number column as the integer 12.
std::optional<QVariant> ValueFor(const ConditionColumn& column, const Token& value)
{
    bool isNumber = value.type == Token::Type::Number;
    double number = 0;
    if (isNumber || column.kind != ConditionColumn::Kind::Text)
        number = cnumbers::parseDouble(value.text, &isNumber);
    switch (column.kind) {
    case ConditionColumn::Kind::Text:
        // an empty text is bound as a text, not as NULL
        return QVariant(value.text.isNull() ? QStringLiteral("") : value.text);
    case ConditionColumn::Kind::Number:
        if (!isNumber)
            return std::nullopt;
        return NumberValue(number);
    case ConditionColumn::Kind::Boolean:
        // The type is tested again because parsing has overwritten isNumber: a quoted '1' parses
        // but is still refused for a Boolean column.
        if (value.type != Token::Type::Number || !isNumber)
            return std::nullopt;
        return QVariant(number != 0.0);
    }
    return std::nullopt;
}

} // namespace

// With a number column B and a text column C, B >= 100 OR C = 'ab' becomes B >= ? OR UPPER(C) =
// UPPER(?) with the values 100 and ab. No parentheses are written, so AND binds before OR as usual
// in SQL.
std::optional<SqlCondition> TranslateCondition(const QString& condition, const ConditionColumns& columns)
{
    Tokens tokens(condition);
    SqlCondition result;
    // At the top of each round a comparison must start at the current token.
    for (Token token = tokens.Next();; ) {
        if (token.type == Token::Type::Number) {
            bool ok = false;
            const double truth = cnumbers::parseDouble(token.text, &ok);
            if (!ok)
                return std::nullopt;
            result.sql += truth != 0.0 ? QStringLiteral("1 = 1") : QStringLiteral("1 = 0");
        } else if (token.type == Token::Type::Name && !IsWord(token, "AND") && !IsWord(token, "OR")) {
            const std::optional<ConditionColumn> column = columns(token.text);
            const Token op = tokens.Next();
            const Token value = tokens.Next();
            if (!column || op.type != Token::Type::Operator
                || (value.type != Token::Type::Number && value.type != Token::Type::Text))
                return std::nullopt;
            const std::optional<QVariant> bound = ValueFor(*column, value);
            if (!bound)
                return std::nullopt;
            // texts compare without regard to case, as the catalogue databases always did
            if (column->kind == ConditionColumn::Kind::Text)
                result.sql += QStringLiteral("UPPER(%1) %2 UPPER(?)").arg(column->sql, op.text);
            else
                result.sql += column->sql + u' ' + op.text + QStringLiteral(" ?");
            // Appended in step with the question mark just written, since values are matched to
            // placeholders by order.
            result.values.append(*bound);
        } else {
            // An empty condition ends here, and so does one that stops after AND or OR.
            return std::nullopt;
        }
        token = tokens.Next();
        if (token.type == Token::Type::End)
            return result;
        if (IsWord(token, "AND"))
            result.sql += QStringLiteral(" AND ");
        else if (IsWord(token, "OR"))
            result.sql += QStringLiteral(" OR ");
        else
            return std::nullopt;
        token = tokens.Next();
    }
}
