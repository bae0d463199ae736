/*
 * Evaluates a formula text to a number in one pass from left to right. Each evaluation creates a
 * FormulaEvaluation, whose Run reads the first token and then descends from Expression through
 * Term, Power and SignFactor to Factor; each level stops at the first token it cannot use and
 * leaves it to its caller. Functions about sections start from the parser's owner, which must be
 * set beforehand, and table functions go through CurrentFormulaTables. Message, last text and
 * nesting depth are kept in the parser, while a nested argument gets a parser of its own with the
 * same owner and depth.
 */
#include "sections/base/CFormulaParser.h"

#include "offer/UnitRow.h"
#include "platform/values/NumberHelpers.h"
#include "sections/base/CBaseSect.h"
#include "sections/base/FormulaTables.h"
#include "sections/base/SectionUnit.h"

#include <QList>
#include <cmath>
#include <exception>
#include <string_view>

// One shared instance: the owner and the last text stay from one evaluation to the next, so a
// caller that needs neighbours sets its own owner first.
CFormulaParser g_FormulaParser;

namespace {

// At also returns this past the end of the text, so the reading loops need no length check of
// their own.
constexpr QChar kTerminator = QChar(0);

// Nesting deeper than this reads as an unreadable factor, so that no text exhausts the stack.
// Catalogue formulas nest a few levels.
constexpr int kMaxNesting = 200;

// Returned by a look-up that cannot run or finds no row.
constexpr double kLookupFailed = -999.0;

enum class Function {
    Abs, Sqr, Ln, Log, Exp, Sin, Cos, Tan, Int, PrTable, DbTable, IsBatteria, IsTrattamento,
    IsFilter, IsPlenum, If, Max, TipoSect, TmTable, IsPez, IsOmega, IsIspezione, GetSezDato,
    SectType, IsVerticale
};

// Names must be in upper case, because NameMatches converts only the formula's characters.
struct FunctionName
{
    std::string_view name;
    Function function;
};

// In the order in which they are tried: the first name that matches as many characters wins, so
// "INTERNO" reads as INT followed by "ERNO".
constexpr FunctionName kFunctions[] = {
    {"ABS", Function::Abs},
    {"SQR", Function::Sqr},
    {"LN", Function::Ln},
    {"LOG", Function::Log},
    {"EXP", Function::Exp},
    {"SIN", Function::Sin},
    {"COS", Function::Cos},
    {"TAN", Function::Tan},
    {"INT", Function::Int},
    {"PRTABLE", Function::PrTable},
    {"DBTABLE", Function::DbTable},
    {"ISBATTERIA", Function::IsBatteria},
    {"ISTRATTAMENTO", Function::IsTrattamento},
    {"ISFILTER", Function::IsFilter},
    {"ISPLENUM", Function::IsPlenum},
    {"IF", Function::If},
    {"MAX", Function::Max},
    {"TIPOSECT", Function::TipoSect},
    {"TMTABLE", Function::TmTable},
    {"ISPEZ", Function::IsPez},
    {"ISOMEGA", Function::IsOmega},
    {"ISISPEZIONE", Function::IsIspezione},
    {"GETSEZDATO", Function::GetSezDato},
    {"SECTTYPE", Function::SectType},
    {"ISVERTICALE", Function::IsVerticale},
};

// Functions whose arguments are ";"-separated texts, with their argument count.
int ArgumentCount(Function function)
{
    switch (function) {
    case Function::PrTable:
    case Function::GetSezDato:
        return 4;
    case Function::DbTable:
    case Function::If:
    case Function::TmTable:
        return 3;
    case Function::Max:
        return 2;
    default:
        return 0;
    }
}

// A plain-number argument taken as a whole number: the number the text begins with, cut toward
// zero; 0 when the text does not begin with one.
int WholeNumber(QStringView text)
{
    return TruncateToInt32(StringToDouble(text.toString()));
}

bool IsDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

double Flag(bool value)
{
    return value ? 1.0 : 0.0;
}

} // namespace

// One evaluation of one text: a view of the text, the position of the current token and the
// token. A parser evaluates an argument with a new parser, so nested evaluations have their own
// state and message; they read their argument in place, as a deep nesting of calls would
// otherwise hold a copy of it at every level.
class FormulaEvaluation
{
public:
    // Only a view is kept, so the caller's text must outlive the evaluation. Positions count from
    // the first character after the leading blanks.
    FormulaEvaluation(CFormulaParser& parser, QStringView formula)
        : m_parser(parser), m_text(formula.trimmed())
    {
    }

    double Run(int& errorPosition, QString& message)
    {
        // The first token must be read before anything else: until then m_position is 0 and the
        // index m_position - 1 would be negative.
        NextToken();
        const double value = Expression();
        // A token left over means the text was not fully read. "2+3)" returns 5 with error
        // position 4, so the value alone does not show an error. An arithmetic message, such as
        // for a division by zero, leaves the position at 0. An empty formula gives 0 without any
        // error.
        if (m_token != kTerminator) {
            errorPosition = m_position;
            message = QStringLiteral("Error an Position %1 gefunden").arg(m_position)
                      + m_parser.m_strMessage + u'!';
        } else {
            errorPosition = 0;
            message = m_parser.m_strMessage;
        }
        return value;
    }

    int Position() const { return m_position; }

private:
    // Counts one level of nesting while it lives.
    class Nesting
    {
    public:
        // The destructor takes the level back on every way out, including an exception, so a
        // failed formula does not use up depth for the next one.
        explicit Nesting(CFormulaParser& parser) : m_parser(parser) { ++m_parser.m_nDepth; }
        ~Nesting() { --m_parser.m_nDepth; }
        bool TooDeep() const { return m_parser.m_nDepth > kMaxNesting; }

    private:
        CFormulaParser& m_parser;
    };

    QChar At(qsizetype index) const { return index < m_text.size() ? m_text[index] : kTerminator; }

    // The character after the current one, blanks skipped; the terminator past the end.
    void NextToken()
    {
        // Blanks are skipped between tokens only: "1 2" is not 12 but the number 1 followed by an
        // unread token at position 3.
        do {
            ++m_position;
            m_token = At(m_position - 1);
        } while (m_token == u' ');
    }

    double Expression()
    {
        // Plus and minus are applied from left to right, but a comparison or logical sign takes
        // everything to its right as its operand. "5>3>1" is therefore 5 > (3>1), which is 5 > 1
        // and gives 1.
        double value = Term();
        for (;;) {
            const QChar op = m_token;
            if (op == u'+') {
                NextToken();
                value += Term();
            } else if (op == u'-') {
                NextToken();
                value -= Term();
            } else if (op == u'<' || op == u'>' || op == u'&' || op == u'|') {
                NextToken();
                // The right side calls Expression again without passing through a bracket, so a
                // long chain of comparisons has to be counted as nesting too.
                const Nesting nesting(m_parser);
                const double right = nesting.TooDeep() ? 0.0 : Expression();
                if (op == u'<')
                    value = Flag(value < right);
                else if (op == u'>')
                    value = Flag(value > right);
                else if (op == u'&')
                    value = Flag(value != 0.0 && right != 0.0);
                else
                    value = Flag(value != 0.0 || right != 0.0);
            } else {
                return value;
            }
        }
    }

    // Equality (=) and inequality (#) bind as tightly as * and /. "1+2=3" reads as 1 + (2=3) and
    // gives 1 + 0 = 1; to compare the sum it must be written "(1+2)=3". Both compare the doubles
    // exactly, without a tolerance.
    double Term()
    {
        double value = Power();
        for (;;) {
            const QChar op = m_token;
            if (op != u'*' && op != u'/' && op != u'#' && op != u'=')
                return value;
            NextToken();
            const double right = Power();
            if (op == u'*') {
                value *= right;
            } else if (op == u'/') {
                // The dividend stays as the result and only the message tells of it: "6/0" gives
                // 6.
                if (right == 0.0)
                    m_parser.m_strMessage = QStringLiteral(" (Division durch Null)");
                else
                    value /= right;
            } else if (op == u'#') {
                value = Flag(value != right);
            } else {
                value = Flag(value == right);
            }
        }
    }

    // Powers group from the left, so "2^3^2" is 8^2 = 64, and the sign belongs to the base, so
    // "-2^2" is 4.
    double Power()
    {
        double value = SignFactor();
        while (m_token == u'^') {
            NextToken();
            const double exponent = SignFactor();
            // A base of zero or below is raised only to a whole exponent beyond 1 in size: (-2)^3
            // gives -8, while (-8)^0.5 leaves -8 and sets the message.
            const bool wholeAboveOne = std::trunc(exponent) == exponent && std::fabs(exponent) > 1.0;
            if (value > 0.0 || wholeAboveOne)
                value = std::pow(value, exponent);
            else
                m_parser.m_strMessage = QStringLiteral(" (keine Wurzel aus neg. Zahl)");
        }
        return value;
    }

    // A sign may stand before any operand, not just at the start: "3*-2" gives -6 and "2--3" gives
    // 5.
    double SignFactor()
    {
        if (m_token == u'-') {
            NextToken();
            return -Factor();
        }
        return Factor();
    }

    // A factor that cannot be read counts as 0 and its token is not consumed, so it usually
    // surfaces in Run as an error position: "ABC" matches no name and is reported at position 1.
    double Factor()
    {
        const Nesting nesting(m_parser);
        if (nesting.TooDeep())
            return 0.0;
        if (IsDigit(m_token) || m_token == u'.')
            return Number();
        if (m_token == u'(') {
            NextToken();
            const double value = Expression();
            // The closing bracket is optional here: "(1+2" gives 3 and reports no error.
            if (m_token == u')')
                NextToken();
            return value;
        }
        for (const FunctionName& candidate : kFunctions) {
            if (!NameMatches(candidate.name))
                continue;
            const int start = m_position;
            const QChar first = m_token;
            // Moves to the last letter of the name, so that NextToken lands on what follows it. In
            // "LN(2)" the position goes from 1 to 2 and then to the bracket at 3.
            m_position += int(candidate.name.size()) - 1;
            NextToken();
            if (ArgumentCount(candidate.function) > 0 && m_token != u'(') {
                // a call without its "(" is unreadable, like a name that is no function
                m_position = start;
                m_token = first;
                return 0.0;
            }
            return Call(candidate.function);
        }
        return 0.0;
    }

    // A run of digits and points; its longest valid prefix is the number (1.2.3 reads as 1.2).
    double Number()
    {
        const qsizetype start = m_position - 1;
        qsizetype end = start;
        while (IsDigit(At(end)) || At(end) == u'.')
            ++end;
        // end is the 0-based index after the number, which is also the 1-based position of its
        // last character. For "12+3" it is 2, and NextToken goes on to the plus at 3.
        m_position = int(end);
        NextToken();
        return StringToDouble(m_text.mid(start, end - start).toString());
    }

    bool NameMatches(std::string_view name) const
    {
        const qsizetype start = m_position - 1;
        for (std::size_t i = 0; i < name.size(); ++i) {
            if (At(start + qsizetype(i)).toUpper() != QLatin1Char(name[i]))
                return false;
        }
        return true;
    }

    // The ";"-separated arguments of a call whose "(" is the current token, the last one taking
    // the rest up to the call's ")"; reading goes on after that ")". Parentheses inside an
    // argument nest. Fewer arguments than asked leave the rest empty.
    QList<QStringView> Arguments(int count)
    {
        // Commas of another call stay inside their argument because of the depth count:
        // "IF(MAX(1;2)>1;5;7)" splits into "MAX(1;2)>1", "5" and "7". The pieces are views into
        // m_text and are valid only as long as the formula.
        QList<QStringView> arguments;
        qsizetype start = m_position;   // just after the "("
        qsizetype index = start;
        int depth = 0;
        for (;; ++index) {
            const QChar c = At(index);
            if (c == kTerminator || (c == u')' && depth == 0))
                break;
            if (c == u'(') {
                ++depth;
            } else if (c == u')') {
                --depth;
            } else if (c == u';' && depth == 0 && arguments.size() < count - 1) {
                arguments.append(m_text.mid(start, index - start));
                start = index + 1;
            }
        }
        arguments.append(m_text.mid(start, index - start));
        while (arguments.size() < count)
            arguments.append(QStringView());
        // a missing ")" leaves reading at the terminator
        m_position = At(index) == u')' ? int(index) + 1 : int(index);
        NextToken();
        return arguments;
    }

    // An expression argument, read by a parser of its own for the same section.
    double Evaluate(QStringView text) const
    {
        // The position and message of the nested run are dropped, so an error inside an argument
        // reaches the outer formula only as a value. A last text set in there is not handed back
        // either.
        CFormulaParser nested;
        nested.SetOwner(m_parser.GetOwner());
        // Passing the depth on makes kMaxNesting a limit for the whole formula; starting at 0
        // would let each nested call use the full allowance again.
        nested.m_nDepth = m_parser.m_nDepth;
        int errorPosition = 0;
        QString message;
        return nested.Evaluate(text, errorPosition, message);
    }

    double Call(Function function)
    {
        const int count = ArgumentCount(function);
        // These functions take just the next factor: "SQR 9+7" is 3 + 7 = 10. A signed argument
        // needs brackets, as Factor reads no minus.
        if (count == 0)
            return Call(function, Factor());
        const QList<QStringView> args = Arguments(count);
        switch (function) {
        case Function::If:
            // Only the condition is evaluated as an expression. The two results are read as plain
            // numbers, so "IF(1;2+3;0)" gives 2 and not 5.
            return StringToDouble((Evaluate(args[0]) != 0.0 ? args[1] : args[2]).toString());
        case Function::Max: {
            const double x = Evaluate(args[0]);
            const double y = Evaluate(args[1]);
            return x >= y ? x : y;
        }
        case Function::DbTable:
            return CatalogueLookup(args[0].trimmed().toString(), args[1].toString(), WholeNumber(args[2]));
        case Function::PrTable:
            return PriceLookup(args[0].trimmed().toString(), args[1].toString(), WholeNumber(args[2]),
                               WholeNumber(args[3]));
        case Function::TmTable: {
            FormulaTables* tables = CurrentFormulaTables();
            const double size = Evaluate(args[1]);
            // Without tables the result is 0 here and for GETSEZDATO, while DBTABLE gives
            // kLookupFailed.
            return tables ? tables->ComponentTime(args[0].toString(), size, WholeNumber(args[2])) : 0.0;
        }
        case Function::GetSezDato: {
            FormulaTables* tables = CurrentFormulaTables();
            return tables ? tables->SectionData(WholeNumber(args[0]), StringToDouble(args[1].toString()),
                                                StringToDouble(args[2].toString()), WholeNumber(args[3]))
                          : 0.0;
        }
        default:
            return 0.0;
        }
    }

    // The functions of one argument, given the value of the factor after the name.
    double Call(Function function, double x) const
    {
        // For several functions an argument outside the accepted range comes back unchanged and
        // without a message: SQR(-4) gives -4 and EXP(42) gives 42.
        switch (function) {
        case Function::Abs:
            return std::fabs(x);
        case Function::Sqr:
            return x >= 0.0 ? std::sqrt(x) : x;
        case Function::Ln:
            return x >= 0.0 ? std::log(x) : x;
        case Function::Log:
            return x >= 0.0 ? std::log10(x) : x;
        case Function::Exp:
            return x <= 41.0 ? std::exp(x) : x;
        case Function::Sin:
            return std::sin(x);
        case Function::Cos:
            return std::cos(x);
        case Function::Tan:
            return std::cos(x) != 0.0 ? std::tan(x) : x;
        case Function::Int:
            return std::trunc(x);
        case Function::IsBatteria: {
            // 1 and -1 ask about the next section, any other number about the previous one. The
            // sign chooses the question: ISBATTERIA(2) is 1 if the previous section is a coil,
            // ISBATTERIA(-2) if it is not.
            const CBaseSect* s = std::fabs(x) == 1.0 ? Next(1) : Previous();
            const bool coil = SectionUnit::IsCoilSection(s, 0);
            // 0 counts as a negated question here and in ISPLENUM, but as a plain one in
            // ISTRATTAMENTO and ISFILTER.
            return Flag(x > 0.0 ? coil : !coil);
        }
        case Function::IsTrattamento: {
            const CBaseSect* s = std::fabs(x) == 1.0 ? Next(1) : Previous();
            const bool treatment = SectionUnit::IsTreatmentSection(s);
            return Flag(x < 0.0 ? !treatment : treatment);
        }
        case Function::IsFilter: {
            const CBaseSect* s = std::fabs(x) == 1.0 ? Next(1) : Previous();
            const bool filter = SectionUnit::IsFilterSection(s);
            return Flag(x < 0.0 ? !filter : filter);
        }
        case Function::IsPlenum: {
            const CBaseSect* s = std::fabs(x) == 1.0 ? Next(1) : Previous();
            const bool plenum = SectionUnit::IsPlenumKind(s);
            return Flag(x > 0.0 ? plenum : !plenum);
        }
        case Function::TipoSect: {
            // A positive number, cut to a whole one, says how many sections ahead to look; zero
            // and negative numbers give the previous section. A missing section gives 0.
            const CBaseSect* s = x > 0.0 ? Next(TruncateToInt32(x)) : Previous();
            return s ? s->GetTypeCode() : 0.0;
        }
        case Function::IsPez: {
            // 0 asks about the owner itself. A missing section gives -1, so it can be told from a
            // section that is not eligible.
            CBaseSect* s = x > 0.0 ? Next(TruncateToInt32(x)) : x < 0.0 ? Previous() : m_parser.GetOwner();
            return s ? Flag(s->IsTypeEligible()) : -1.0;
        }
        case Function::IsOmega: {
            const bool next = std::fabs(x) == 1.0;
            CBaseSect* s = next ? Next(1) : Previous();
            // a missing neighbour asks for no profile
            const int v = s ? s->GetNeighbourKind(next ? 1 : 2) : 0;
            // A positive argument caps the kind at 1 but lets 0 and negative kinds through, a
            // negative one asks whether the kind is 0, and 0 returns the previous section's kind
            // unchanged.
            if (x > 0.0)
                return v < 1 ? v : 1;
            if (x < 0.0)
                return Flag(v == 0);
            return v;
        }
        case Function::IsIspezione:
            return IsInspection(x);
        case Function::SectType: {
            // Only 0, 1 and 2, with either sign, name a section. Any other number and a missing
            // section give 5555, where TIPOSECT would give 0.
            const double magnitude = std::fabs(x);
            const CBaseSect* s = magnitude == 1.0 ? Next(1)
                                 : magnitude == 2.0 ? Previous()
                                 : x == 0.0        ? m_parser.GetOwner()
                                                   : nullptr;
            return s ? s->GetTypeCode() : 5555.0;
        }
        case Function::IsVerticale: {
            const CBaseSect* owner = m_parser.GetOwner();
            const bool vertical = owner && owner->m_pUnit && owner->m_pUnit->Unit().m_bVertical;
            // Only exactly 1 asks for a vertical unit; every other argument asks for the opposite.
            // Without an owner in a unit the answer is "not vertical".
            return Flag(x == 1.0 ? vertical : !vertical);
        }
        default:
            return 0.0;
        }
    }

    // Asks whether a partition is needed at the next section (1), the previous one (2) or the
    // owner (0); a negative number inverts the answer.
    double IsInspection(double n) const
    {
        const double magnitude = std::fabs(n);
        CBaseSect* owner = m_parser.GetOwner();
        CBaseSect* neighbour = magnitude == 1.0 ? Next(1) : magnitude == 2.0 ? Previous() : nullptr;
        // A junction or a section without length is treated like a missing neighbour. The answer
        // is then fixed by the sign alone, 1 for a positive and 0 for a negative number, and the
        // owner is not asked.
        const bool counts = neighbour && neighbour->GetTypeCode() != SectionType::Junction && neighbour->GetLength() > 0.0;
        if ((magnitude == 1.0 || magnitude == 2.0) && !counts)
            return Flag(n > 0.0);
        bool r = false;
        if (magnitude == 1.0)
            r = neighbour->NeedsPartition(false);
        else if (magnitude == 2.0)
            r = neighbour->NeedsPartition(true);
        // The owner can supply the partition its neighbour does not need. For -1, if the next
        // section needs none but the owner does, r becomes true and the result is 0.
        if ((!r || n == 0.0) && owner)
            r = owner->NeedsPartition(true);
        return n < 0.0 ? Flag(!r) : Flag(r);
    }

    double CatalogueLookup(const QString& table, const QString& condition, int column) const
    {
        FormulaTables* tables = CurrentFormulaTables();
        const std::optional<double> value =
            tables ? tables->CatalogueValue(table, condition, column) : std::nullopt;
        return value.value_or(kLookupFailed);
    }

    double PriceLookup(const QString& table, const QString& condition, int valueColumn,
                       int textColumn)
    {
        FormulaTables* tables = CurrentFormulaTables();
        // PREZZI is looked up by code alone, so both column numbers are ignored, and a missing
        // code gives -1 instead of kLookupFailed.
        if (table.compare(QLatin1String("PREZZI"), Qt::CaseInsensitive) == 0) {
            const auto row = tables ? tables->PriceOfCode(condition.trimmed()) : std::nullopt;
            if (!row)
                return -1.0;
            m_parser.m_strLastText = row->text;
            return CurrencyToDouble(row->value);
        }
        const auto row = tables ? tables->PriceTableValue(table, condition, valueColumn, textColumn)
                                : std::nullopt;
        if (!row)
            return kLookupFailed;
        // The text is replaced only when a row is found; after a failed look-up the one from an
        // earlier formula is still there.
        m_parser.m_strLastText = row->text;
        return CurrencyToDouble(row->value);
    }

    // The owner's neighbours on its level; none without an owner in an offer.
    CBaseSect* Next(int n) const
    {
        // A null result is normal for a parser without an owner or an owner without a unit, so
        // callers have to allow for it.
        const CBaseSect* owner = m_parser.GetOwner();
        return owner && owner->m_pUnit ? owner->m_pUnit->GetNextSection(owner->GetPosition(), n)
                                        : nullptr;
    }

    CBaseSect* Previous() const
    {
        const CBaseSect* owner = m_parser.GetOwner();
        return owner && owner->m_pUnit ? owner->m_pUnit->GetPrevSection(owner->GetPosition(), 1)
                                        : nullptr;
    }

    CFormulaParser& m_parser;
    QStringView m_text;  // trimmed; the terminator is read past its end
    int m_position = 0;  // 1-based index of the current token
    QChar m_token;
};

double CFormulaParser::Calculation(const QString& formula, int& errorPosition, QString& message)
{
    return Evaluate(formula, errorPosition, message);
}

double CFormulaParser::Evaluate(QStringView formula, int& errorPosition, QString& message)
{
    // Cleared for each evaluation, as Run appends this message to its own error text; the last
    // text is left alone.
    m_strMessage.clear();
    // Created outside the try block because the handler still asks it for the position reached.
    FormulaEvaluation evaluation(*this, formula);
    try {
        return evaluation.Run(errorPosition, message);
    } catch (const std::exception& e) {
        // An exception gives 0 and the position where reading stood. One thrown inside an
        // evaluated argument is caught by the nested parser, so the outer formula carries on with
        // 0 for that argument.
        errorPosition = evaluation.Position();
        message = QStringLiteral("Error in Calculation() weil ") + QString::fromLocal8Bit(e.what());
        return 0.0;
    }
}
