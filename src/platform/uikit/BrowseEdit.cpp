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

void BrowseEdit::EnableFolderBrowseButton()
{
    if (m_browse)
        return;
    m_browse = addAction(style()->standardIcon(QStyle::SP_DirOpenIcon), QLineEdit::TrailingPosition);
    m_browse->setToolTip(QStringLiteral("Browse"));
    connect(m_browse, &QAction::triggered, this, &BrowseEdit::BrowseFolder);
}

void BrowseEdit::BrowseFolder()
{
    const QString folder = QFileDialog::getExistingDirectory(this, QString(), QString(), QFileDialog::ShowDirsOnly);
    if (!folder.isEmpty())
        setText(QDir::toNativeSeparators(folder));
}

} // namespace platform
