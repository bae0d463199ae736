/*
 * Asks for a transfer file and an offer number and, on OK, copies both fields into public members
 * for the caller. The constructor builds the controls, and OnInitDialog puts translated captions
 * over the Italian ones set there. After Cancel the members keep the values they had before.
 */
#include "offer/widgets/CDlgImportOfferta.h"

#include "app/InterfaceText.h"
#include "platform/uikit/BrowseEdit.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

constexpr int kNumberWidth = 25;  // ProgrS

} // namespace

CDlgImportOfferta::CDlgImportOfferta(QWidget* parent)
    : platform::Dialog(parent)
    , m_fileLabel(new QLabel(QStringLiteral("Offerta"), this))
    , m_file(new platform::BrowseEdit(this))
    , m_numberLabel(new QLabel(QStringLiteral("Numero offerta"), this))
    , m_number(new QLineEdit(this))
{
    setFont(QFont(QStringLiteral("Verdana"), 8));
    m_file->setObjectName(QStringLiteral("File"));
    m_file->EnableFileBrowseButton(QStringLiteral("Offer transfer file (*.txp)"));
    m_file->setMinimumWidth(m_file->fontMetrics().averageCharWidth() * 60);
    m_number->setObjectName(QStringLiteral("Number"));
    m_number->setMaxLength(kNumberWidth);
    auto* fields = new QFormLayout;
    fields->addRow(m_fileLabel, m_file);
    fields->addRow(m_numberLabel, m_number);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // accept is virtual, so this pointer to the base method still reaches the override below,
    // which stores the fields.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(buttons);
}

bool CDlgImportOfferta::OnInitDialog()
{
    setWindowTitle(InterfaceText(60030));
    m_fileLabel->setText(InterfaceText(60050));
    m_numberLabel->setText(InterfaceText(28010));
    return true;
}

void CDlgImportOfferta::accept()
{
    // The members are filled before the base class closes the dialog. The path loses its
    // surrounding blanks; the number stays exactly as typed.
    m_strFilePath = m_file->text().trimmed();
    m_strProgrs = m_number->text();
    platform::Dialog::accept();
}
