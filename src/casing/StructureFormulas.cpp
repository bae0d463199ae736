// The structure formulas of the catalogue, the offer's formula variables and the development of
// sheet-metal pieces into developed sizes, counts and areas.
#include "casing/StructureFormulas.h"

#include "offer/COffer.h"
#include "platform/values/NumberHelpers.h"
#include "production/CasingModel.h"
#include "sections/base/CBaseSect.h"
#include "sections/base/CFormulaParser.h"

#include <optional>

namespace {

constexpr double kSkinSheetMm = 0.8;        // SPESPAN
constexpr double kDrainPanHeightMm = 100.0; // ALTBAC
// a developed piece larger than a sheet is made of two halves
constexpr double kSheetWidthMm = 2990.0;
constexpr double kSheetHeightMm = 1470.0;
constexpr int kAreaPiece = 1;               // a piece given by its area alone
constexpr qsizetype kBaseWidth = 0;         // value indices of a bent piece
constexpr qsizetype kBaseHeight = 1;
constexpr qsizetype kFirstWidthFlange = 2;
constexpr qsizetype kFirstHeightFlange = 6;
constexpr qsizetype kFlangesPerSide = 4;
constexpr qsizetype kCount = 14;
// One more than kCount: entry 14 of the values list is Value(15), so the two constants must change
// together.
constexpr int kCountValue = 15;             // the count as CQuotaLamiera::Value numbers it

// The formula with each "@name@" replaced by its value; nothing when an at-sign has no partner.
std::optional<QString> ExpandVariables(const StructureFormulas& formulas, QString formula, CBaseSect* section)
{
    // Each pass replaces the first pair and searches again from the start; a number put in holds
    // no at-sign, so the loop ends when the last pair is gone.
    for (qsizetype at = formula.indexOf(u'@'); at >= 0; at = formula.indexOf(u'@')) {
        const qsizetype close = formula.indexOf(u'@', at + 1);
        if (close < 0) {
            CBaseSect::ReportFormulaError(formula);
            return std::nullopt;
        }
        const QString name = formula.mid(at + 1, close - at - 1);
        // With a section the name is looked up among that section's variables; without one it goes
        // to StructureFormulas::Variable, which knows the offer's.
        const double value = section ? section->GetFormulaVariable(name) : formulas.Variable(name);
        ReplaceFirst(QLatin1Char('@') + name + QLatin1Char('@'), formula, FormatNumber(value, 4));
    }
    return formula;
}

double Calculate(QString formula, CBaseSect* section)
{
    // the parser's functions that look at neighbours ask this section
    CBaseSect* previous = g_FormulaParser.GetOwner();
    // The parser is shared by all formulas, so the owner is set for this calculation alone and the
    // previous one put back after it; otherwise later formulas would ask the wrong section.
    g_FormulaParser.SetOwner(section);
    if (formula.startsWith(u'='))
        formula.remove(0, 1);
    int errorPosition = 0;
    QString message;
    const double value = g_FormulaParser.Calculation(formula, errorPosition, message);
    g_FormulaParser.SetOwner(previous);
    return value;
}

// nothing after a formula error that has been shown
std::optional<double> EvaluateOrNothing(const StructureFormulas& formulas, const QString& formula, CBaseSect* section)
{
    const std::optional<QString> expanded = ExpandVariables(formulas, formula, section);
    if (!expanded)
        return std::nullopt;
    return Calculate(*expanded, section);
}

// A flange of 0 is not bent, so it must not take a bend deduction.
int NonZeroFlanges(const QList<double>& values, qsizetype first)
{
    int count = 0;
    for (qsizetype i = first; i < first + kFlangesPerSide; ++i)
        count += values.at(i) != 0.0 ? 1 : 0;
    return count;
}

double FlangeSum(const QList<double>& values, qsizetype first)
{
    double sum = 0.0;
    for (qsizetype i = first; i < first + kFlangesPerSide; ++i)
        sum += values.at(i);
    return sum;
}

// Each flange bent off a side takes the bend deduction off the developed side.
void Develop(CQuotaLamiera& piece, double deductionMm)
{
    // Needs at least 10 values: the base sizes, then four flanges for the width and four for the
    // height. With width 500, flanges 30, 30, 0, 0 and a deduction of 0.5, value3 is 500 + 60 - 2
    // * 0.5 = 559.
    const QList<double>& v = piece.values;
    piece.value3 = v.at(kBaseWidth) + FlangeSum(v, kFirstWidthFlange)
                   - NonZeroFlanges(v, kFirstWidthFlange) * deductionMm;
    piece.value4 = v.at(kBaseHeight) + FlangeSum(v, kFirstHeightFlange)
                   - NonZeroFlanges(v, kFirstHeightFlange) * deductionMm;
}

} // namespace

// An error comes back as the number kFormulaError, so callers must compare with it before
// calculating further.
double StructureFormulas::Evaluate(const QString& formula, CBaseSect* section) const
{
    return EvaluateOrNothing(*this, formula, section).value_or(CBaseSect::kFormulaError);
}

// Names match in any letter case. An unknown name gives -1, which enters the formula like any
// other value and raises no error here.
double StructureFormulas::Variable(const QString& name) const
{
    const auto is = [&name](const char* candidate) {
        return name.compare(QLatin1String(candidate), Qt::CaseInsensitive) == 0;
    };
    const CasingModel& casing = m_offer.UnitCasing();
    // Without a valid current panel its width and height count as 0, and the list is not read out
    // of range.
    const bool hasCurrentPanel = casing.m_nCurrentPanel >= 0 && casing.m_nCurrentPanel < casing.m_arrPanels.size();
    if (is("NTOTPANNELLI")) {
        double total = 0.0;
        for (const PannelliDim& panel : casing.m_arrPanels)
            total += panel.quantity;
        return total;
    }
    if (is("LPANN"))
        return hasCurrentPanel ? casing.m_arrPanels.at(casing.m_nCurrentPanel).width : 0.0;
    if (is("HPANN"))
        return hasCurrentPanel ? casing.m_arrPanels.at(casing.m_nCurrentPanel).height : 0.0;
    if (is("SPESPAN"))
        return kSkinSheetMm;
    if (is("ALTBAC"))
        return kDrainPanHeightMm;
    if (is("PANN"))
        return m_offer.PanelThicknessFromCode(-1) / 2;
    if (is("BASEOMEGA"))
        return m_offer.GetNetWidth(99);
    if (is("LENGTHTOT"))
        return m_offer.Figures().m_dUnitLength;
    return -1.0;
}

// Works in place on the section's pieces, or on the edit row's when there is no section, and
// returns the developed area in square metres. The first formula error ends the run: pieces before
// it keep their new figures, those after it their previous ones.
double StructureFormulas::EvaluateSheetPieces(CBaseSect* section) const
{
    QList<CQuotaLamiera>& pieces = section ? section->m_price.sheetMetal : m_offer.EditRow().m_arrSheetMetal;
    double total = 0.0;
    for (CQuotaLamiera& piece : pieces) {
        const double deductionMm = piece.thickness / 2.0;
        // Cleared first, so that a piece that does not apply or whose formula fails keeps no area
        // from an earlier run.
        piece.quantity = 0.0;
        // Gives every formula its entry before any value is written; the count is written even
        // when the condition rules the piece out, so a piece needs at least 15 formulas.
        piece.values.resize(piece.formulas.size());
        if (!piece.condition.isEmpty()) {
            const std::optional<double> applies = EvaluateOrNothing(*this, piece.condition, section);
            if (!applies)
                return CBaseSect::kFormulaError;
            if (*applies == 0.0) {
                piece.Value(kCountValue) = 0.0;
                continue;
            }
        }
        // An area piece evaluates only from the count on; its earlier entries stay as they were.
        for (qsizetype i = piece.kind == kAreaPiece ? kCount : 0; i < piece.formulas.size(); ++i) {
            // A copy, because the fold allowance is replaced in the text and the piece must keep
            // its formula as entered.
            QString formula = piece.formulas.at(i);
            if (formula.isEmpty()) {
                piece.values[i] = 0.0;
                continue;
            }
            if (!CQuotaLamiera::ReplaceFoldAllowance(formula, deductionMm))
                return CBaseSect::ReportFormulaError(formula);
            const std::optional<double> value = EvaluateOrNothing(*this, formula, section);
            if (!value)
                return CBaseSect::kFormulaError;
            piece.values[i] = *value;
        }
        // A reference into the piece's values, so the rounding and doubling below are stored with
        // the piece; the list must not be resized while it is in use. A count of 2.3 becomes 3,
        // one of 2.005 becomes 2.
        double& count = piece.Value(kCountValue);
        // The value is taken as the quantity unrounded, and is not added to the returned total.
        if (piece.kind == kAreaPiece) {
            piece.quantity = count;
            continue;
        }
        // a count goes up to the next whole piece unless it is within 0.01 above one
        count = TruncateToInt32(RoundToDecimals(count + 0.49, 0));
        Develop(piece, deductionMm);
        // Only the base width is halved, as each half keeps all its flanges, so the sizes are
        // developed again. Base 4000 with flanges 50 and 50 and a deduction of 0.5 develops to
        // 4099; halved, it is two pieces of 2099.
        if (piece.value3 > kSheetWidthMm) {
            piece.values[kBaseWidth] /= 2.0;
            count *= 2.0;
            Develop(piece, deductionMm);
        }
        // Tested after the width and independently of it, so a piece too large both ways ends with
        // four times its count.
        if (piece.value4 > kSheetHeightMm) {
            piece.values[kBaseHeight] /= 2.0;
            count *= 2.0;
            Develop(piece, deductionMm);
        }
        piece.quantity = piece.value3 * piece.value4 * count / 1'000'000.0;
        total += piece.quantity;
    }
    return total;
}
