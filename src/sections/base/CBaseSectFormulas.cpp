// The section's formula vocabulary and the evaluation of its catalogue formulas.
#include "sections/base/CBaseSect.h"

#include "offer/OfferHeader.h"
#include "offer/OfferUnitList.h"
#include "offer/UnitRow.h"
#include "platform/messages/MessageBox.h"
#include "platform/values/NumberHelpers.h"
#include "sections/base/SectionUnit.h"

// Evaluates formula texts in which variables stand between @ marks and table conditions between ?
// marks. EvaluateFormula first replaces each @name@ with the number GetFormulaVariable finds in
// the section or its unit, then each ?...? with the text from GetTableCondition, and gives the
// result to the parser. A mark without its partner stops the work: the user sees the formula in a
// message and the caller gets kFormulaError as an ordinary double.
double CBaseSect::ReportFormulaError(const QString& formula)
{
    platform::showMessage(QStringLiteral("Error evaluating variable in formula %1").arg(formula));
    return kFormulaError;
}

// Names match whole and in any letter case. An unknown name gives -1 without a message, and the
// formula goes on with that number.
double CBaseSect::GetFormulaVariable(const QString& name)
{
    const SectionUnit& offer = Offer();
    const auto is = [&name](const char* candidate) {
        return name.compare(QLatin1String(candidate), Qt::CaseInsensitive) == 0;
    };
    const int p = m_nPosition;
    if (is("IDOFFER"))
        return offer.Header().m_nIdOffer;
    if (is("IDRIGA"))
        return offer.Units().m_nIdUnitRow;
    if (is("IDMAC"))
        return offer.Unit().m_nIdModel;
    if (is("SECT"))
        return m_nTypeCode;
    if (is("PROF"))
        return offer.GetProfileSize();
    if (is("OMEGA"))
        return offer.GetFixedInt50();
    if (is("ALETTAOMEGA"))
        return offer.GetFixedIntZero();
    if (is("LEN"))
        return m_dLength;
    if (is("BASE"))
        return offer.GetWidth(p);
    if (is("ALT"))
        return offer.GetHeight(p);
    if (is("BASE1"))
        return offer.GetRowBaseWidth(p);
    if (is("ALT1"))
        return offer.GetInnerHeight(p);
    if (is("BASEOMEGA"))
        return offer.GetNetWidth(p);
    if (is("ALTOMEGA"))
        return offer.GetNetHeight(p);
    if (is("TIPOESEC"))
        return offer.Unit().m_nExecution;
    if (is("MATCARP"))
        return offer.Unit().m_nScrews;
    if (is("SECPOS"))
        return p;
    if (is("NCOMP"))
        return offer.GetSectionCount();
    if (is("ISVERT"))
        return offer.Unit().m_bVertical ? 1 : 0;
    if (is("ISULTIMAINMODULO"))
        return IsLastInModule() ? 1 : 0;
    if (is("LBASAMENTO")) {
        // metres of base frame, with 50 mm at each module end the section closes or opens
        double metres = GetLength() / 1000.0;
        if (IsLastInModule())
            metres += 0.05;
        if (IsFirstInModule())
            metres += 0.05;
        // A section of 2400 mm that is alone in its module gives 2.4 + 0.05 + 0.05 = 2.50.
        return RoundToDecimals(metres, 2);
    }
    if (is("BAS"))
        return offer.Unit().m_nBaseType - 1;
    if (is("ONTOP"))
        return m_place.onTop ? 1 : 0;
    if (is("NPANNELLI"))
        return offer.GetSectionPanelCount(*this);
    // The digits after the prefix are the accessory's number, so ACC12 reads accessory 12. A new
    // variable whose name begins with ACC has to be tested above this line.
    if (name.startsWith(QLatin1String("ACC"), Qt::CaseInsensitive))
        return GetAccessoryValue(StringToInt(name.mid(3)));
    if (is("MATPAN"))
        return offer.Unit().m_nInnerMaterial;
    if (is("MATPANEST"))
        return offer.Unit().m_nOuterMaterial;
    if (is("HYGIENE"))
        return offer.Unit().m_nExecution;
    if (is("NOCASING"))
        return offer.HasComponentOnlySection() ? 1 : 0;
    return -1.0;
}

double CBaseSect::EvaluateFormula(const QString& text)
{
    QString formula = text;
    // Variables go first, so a condition between ? marks may itself contain them.
    for (qsizetype at = formula.indexOf(u'@'); at >= 0; at = formula.indexOf(u'@')) {
        const qsizetype close = formula.indexOf(u'@', at + 1);
        if (close < 0)
            return ReportFormulaError(formula);
        const double value = GetFormulaVariable(formula.mid(at + 1, close - at - 1));
        // The replaced stretch includes both marks: in "=@LEN@*2" the marks stand at 1 and 5, the
        // name is 3 characters and 5 are replaced.
        formula.replace(at, close - at + 1, FormatNumber(value, 4));
    }
    // A condition text is not searched again: it may hold "?" of its own (a fan's designation).
    for (qsizetype mark = formula.indexOf(u'?'); mark >= 0; ) {
        const qsizetype close = formula.indexOf(u'?', mark + 1);
        if (close < 0)
            return ReportFormulaError(formula);
        QString condition;
        GetTableCondition(condition, formula.mid(mark + 1, close - mark - 1));
        formula.replace(mark, close - mark + 1, condition);
        // The search resumes behind the inserted text, whose length may differ from that of the
        // marked one.
        mark = formula.indexOf(u'?', mark + condition.size());
    }
    m_parser.SetOwner(this);
    if (formula.startsWith(u'='))
        formula.remove(0, 1);
    int errorPosition = 0;
    QString message;
    return m_parser.Calculation(formula, errorPosition, message);
}
