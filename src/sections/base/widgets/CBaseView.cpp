/*
 * Builds the two texts a section view shows about its section: the title label and the caption of
 * the pane around it. UpdateTitleLabel keeps the highlight state in m_bHighlighted and touches the
 * label's style or text just when they change. FormatCaption is static and depends on nothing but
 * the section and the window it is given.
 */
#include "sections/base/widgets/CBaseView.h"

#include "app/CLanguage.h"
#include "platform/values/ColorRef.h"
#include "platform/values/LocaleNumbers.h"
#include "sections/base/CBaseSect.h"
#include "sections/base/SectionUnit.h"

#include <cmath>

namespace {

constexpr int kLengthText = 90110;
constexpr int kWeightText = 90097;
constexpr int kStatusTextMode = 1;

} // namespace

CBaseView::CBaseView() = default;

CBaseView::~CBaseView() = default;

void CBaseView::UpdateTitleLabel(qint16 mode, bool highlight)
{
    if (!m_pSect)
        return;
    // The flag starts false, so a first call without highlight leaves the style the view gave its
    // label, such as the dark red of CBaseGrid.
    if (highlight && !m_bHighlighted) {
        m_title.SetTextColor(colorRefFromRgb(128, 0, 0)).SetFontBold(true);
        m_bHighlighted = true;
    } else if (!highlight && m_bHighlighted) {
        m_title.SetTextColor(colorRefFromRgb(0, 0, 128)).SetFontBold(false);
        m_bHighlighted = false;
    }
    // Tested after the colours, so a filter section's title still follows the highlight.
    if (SectionUnit::IsFilterSection(m_pSect))
        return;
    QString text;
    if (mode == kStatusTextMode)
        text = m_pSect->GetStatusText();
    else
        g_Language.GetText(m_pSect->GetCalcError(), text);
    if (text != m_title.text())
        m_title.setText(text);
}

void CBaseView::FormatCaption(QWidget& window, CBaseSect* section)
{
    const auto setText = [&window](const QString& text) {
        if (auto* label = qobject_cast<QLabel*>(&window))
            label->setText(text);
        else
            window.setWindowTitle(text);
    };
    if (!section) {
        setText(QString());
        return;
    }
    // the pane is read on the screen: the name and the weight's decimal mark in the interface language
    QString caption;
    g_Language.GetText(section->m_nNameText, caption);
    caption += u' ';
    QString word;
    // A length of 1250.7 and a weight of 85.3 give the name, then "1250 mm" and "85.3 kg", each
    // after its word. A part that is zero or negative is left out. The test sees the uncut length,
    // so 0.4 still shows as 0 mm.
    if (const double length = section->GetShownLength(); length > 0)
        caption += QStringLiteral(" %1 %2 mm").arg(g_Language.GetText(kLengthText, word)).arg(std::trunc(length), 0, 'f', 0);
    if (const double weight = section->GetWeight(); weight > 0)
        caption += QStringLiteral(" - %1 %2 kg").arg(g_Language.GetText(kWeightText, word), ShownNumberText(weight, 1));
    setText(caption);
}
