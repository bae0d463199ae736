/*
 * Adds one browse button to a line edit and puts the chosen path into its text; whichever Enable
 * method runs first fixes what the button opens.
 */
#include "platform/uikit/BrowseEdit.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QStyle>

namespace platform {

BrowseEdit::BrowseEdit(QWidget* parent)
    : QLineEdit(parent)
{
}

QAction* BrowseEdit::AddBrowseButton()
{
    // Null stops the caller connecting again, so one click opens one chooser.
    if (m_browse)
        return nullptr;
    m_browse = addAction(style()->standardIcon(QStyle::SP_DirOpenIcon), QLineEdit::TrailingPosition);
    m_browse->setToolTip(QStringLiteral("Browse"));
    return m_browse;
}

void BrowseEdit::EnableFolderBrowseButton()
{
    if (QAction* button = AddBrowseButton())
        connect(button, &QAction::triggered, this, &BrowseEdit::BrowseFolder);
}

void BrowseEdit::EnableFileBrowseButton(const QString& filter)
{
    // Set before the button check, so a later call in file mode still changes the filter.
    m_filter = filter;
    if (QAction* button = AddBrowseButton())
        connect(button, &QAction::triggered, this, &BrowseEdit::BrowseFile);
}

void BrowseEdit::BrowseFile()
{
    const QString file = QFileDialog::getOpenFileName(this, QString(), text(), m_filter);
    // Cancelling returns an empty string; the text then stays.
    if (!file.isEmpty())
        setText(QDir::toNativeSeparators(file));
}

void BrowseEdit::BrowseFolder()
{
    const QString folder = QFileDialog::getExistingDirectory(this, QString(), QString(), QFileDialog::ShowDirsOnly);
    if (!folder.isEmpty())
        setText(QDir::toNativeSeparators(folder));
}

} // namespace platform
