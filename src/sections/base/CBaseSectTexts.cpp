/*
 * Produces the texts of a section: a summary for the screen in the interface language, and printed
 * texts drawn from the print language. ExpandTextCode and ExpandAccessoryCode both get their
 * number from CellCodeNumber, and accessory codes from 2000 up are passed on as text codes. The
 * other methods hand out the stored name or description, a blank or empty text, or leave the
 * caller's text as it was.
 */
#include "sections/base/CBaseSect.h"

#include "app/CLanguage.h"
#include "platform/rtf/RichTextTarget.h"
#include "platform/values/LocaleNumbers.h"
#include "platform/values/NumberHelpers.h"
#include "sections/base/SectionUnit.h"

namespace {

double PositiveOrZero(double value)
{
    return value > 0.0 ? value : 0.0;
}

// one blank for a number the print language lacks
QString PrintTextOrBlank(int textNumber)
{
    QString text;
    g_PrintLanguage.GetText(textNumber, text);
    return text;
}

} // namespace

// The number begins two characters after start: with start 0, "XX123" gives 123.
int CBaseSect::CellCodeNumber(int start, const QString& cellText)
{
    return StringToLong(cellText.mid(start + 2));
}

void CBaseSect::GetTooltipText(QString& text)
{
    // read on the screen: the interface language's decimal mark
    const QString length = ShortNumberText(PositiveOrZero(GetLength()), 1);
    const QString width = ShortNumberText(PositiveOrZero(Offer().GetWidthPlusPanel(99)), 1);
    const QString height = ShortNumberText(PositiveOrZero(GetHeight()), 1);
    const double weight = PositiveOrZero(GetWeight());
    // Unlike the measures above, the pressure drop is not cut at zero, so a negative one is shown
    // with its sign.
    const double pressureDrop = GetPressureDrop();
    QString dimensions;
    QString weightLabel;
    g_Language.GetText(70720, dimensions);
    g_Language.GetText(90097, weightLabel);
    // the separators' mixed case is the summary's own
    text = QStringLiteral("%1\n%2: W%3XH%4xL%5 mm\n%6: %7 kg\nPD %8 Pa")
               .arg(m_strName, dimensions, width, height, length, weightLabel,
                    ShownNumberText(weight, 1), QString::asprintf("%.0f", pressureDrop));
}

void CBaseSect::ExpandTextCode(int start, const QString& cellText, QString& text)
{
    const int number = CellCodeNumber(start, cellText);
    // 0 is no text number; a code without one stands for the section's position.
    text = number != 0 ? PrintTextOrBlank(number) : QString::number(m_nPosition);
}

void CBaseSect::ExpandAccessoryCode(int start, const QString& cellText, QString& text)
{
    const int kind = CellCodeNumber(start, cellText);
    if (kind >= 2000) {
        // The qualified call keeps to this class's expansion, whatever a derived class defines.
        CBaseSect::ExpandTextCode(start, cellText, text);
        return;
    }
    const auto choice = m_accessories.choices.constFind(kind);
    const bool printAlways = choice != m_accessories.choices.constEnd() && choice->printAlways;
    // A default value prints nothing unless its choice is marked printAlways; a kind that has no
    // choice entry counts as unmarked.
    if (IsDefaultAccessoryValue(kind) && !printAlways) {
        text.clear();
        return;
    }
    const int value = GetAccessoryValue(kind);
    // A negative value and a value without an entry in texts give different error texts, so the
    // printout tells which step failed.
    if (value < 0) {
        text = QStringLiteral("Err#3");
        return;
    }
    const auto textNumber = m_accessories.texts.constFind(value);
    text = textNumber != m_accessories.texts.constEnd() ? PrintTextOrBlank(*textNumber)
                                                         : QStringLiteral("#Err 02");
}

void CBaseSect::GetTechnicalDescription(int, const QString&, QString&)
{
}

void CBaseSect::ExpandValueCode(int, const QString&, QString& text)
{
    text = QStringLiteral(" ");
}

void CBaseSect::GetExtraDescription(QStringList& texts)
{
    texts.append(QString());
}

void CBaseSect::GetPrintName(QString& name)
{
    GetPrintNameText(name);
}

void CBaseSect::GetPrintNameText(QString& name)
{
    g_PrintLanguage.GetText(m_nNameText, name);
}

void CBaseSect::ShowDescriptionText(int, RichTextTarget& target)
{
    target.ReplaceWithRichText(m_strDescription);
}
