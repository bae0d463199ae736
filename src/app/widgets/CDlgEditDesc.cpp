/*
 * Lets the user edit one text in a dialog and hands back the result. SetText fills both the box
 * and m_text, while typing changes the box alone; accept copies the box into m_text, which is what
 * GetText returns.
 */
#include "app/widgets/CDlgEditDesc.h"

#include "app/CLanguage.h"
#include "controls/CEditH.h"
#include "controls/FormEnterKey.h"

#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kCaptionText = 991301;
// wide enough for a sentence; a longer text scrolls
constexpr int kEditWidthInCharacters = 70;

} // namespace

CDlgEditDesc::CDlgEditDesc(const CLanguage& texts, QWidget* parent)
    : QDialog(parent)
    , m_edit(new CEditH(this))
{
    QString caption;
    setWindowTitle(texts.GetText(kCaptionText, caption).trimmed());
    m_edit->setMinimumWidth(QFontMetrics(m_edit->font()).averageCharWidth() * kEditWidthInCharacters);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    m_cancel = buttons->button(QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &CDlgEditDesc::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CDlgEditDesc::reject);
    // Enter in the form calls focusNextChild, so this chain also decides where Enter goes: from
    // the text to OK, then to Cancel.
    setTabOrder(m_edit, m_ok);
    setTabOrder(m_ok, m_cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_edit);
    layout->addWidget(buttons);

    AddFormEnterKey(*this, [this] { focusNextChild(); });
}

void CDlgEditDesc::SetText(const QString& text)
{
    m_text = text;
    m_edit->setText(text);
    // Setting the text leaves the cursor at its end, which would show a long text's tail; this
    // brings its beginning into view.
    m_edit->setCursorPosition(0);
}

void CDlgEditDesc::accept()
{
    m_text = m_edit->text();
    QDialog::accept();
}
