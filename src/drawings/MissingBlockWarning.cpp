/*
 * Collects the names of missing blocks while passes are open and shows them in one notice when the
 * last pass ends. Separately, it remembers unreadable files by absolute path with their time and
 * size, so a changed file counts as new.
 */
#include "drawings/MissingBlockWarning.h"

#include "app/InterfaceText.h"
#include "platform/messages/Notice.h"

#include <QFileInfo>

namespace {

constexpr int kMissingBlocksText = 995003;

} // namespace

MissingBlockWarning::Pass::~Pass()
{
    if (--m_warning.m_nOpenPasses == 0)
        m_warning.Tell();
}

MissingBlockWarning::FileStamp MissingBlockWarning::StampOf(const QString& path)
{
    const QFileInfo file(path);
    // A file that does not exist gets the default stamp with size -1, which differs from that of
    // an empty file.
    return file.exists() ? FileStamp{file.lastModified(), file.size()} : FileStamp{};
}

bool MissingBlockWarning::FirstUnreadable(const QString& path)
{
    if (KnownUnreadable(path))
        return false;
    m_unreadableFiles.insert(QFileInfo(path).absoluteFilePath(), StampOf(path));
    return true;
}

bool MissingBlockWarning::KnownUnreadable(const QString& path) const
{
    const auto known = m_unreadableFiles.constFind(QFileInfo(path).absoluteFilePath());
    return known != m_unreadableFiles.cend() && *known == StampOf(path);
}

void MissingBlockWarning::Add(const QString& blockName)
{
    if (!m_blocks.contains(blockName, Qt::CaseInsensitive))
        m_blocks.append(blockName);
    if (m_nOpenPasses == 0)
        Tell();
}

void MissingBlockWarning::Tell()
{
    if (m_blocks.isEmpty())
        return;
    const QString text = InterfaceText(kMissingBlocksText) + u'\n' + m_blocks.join(u'\n');
    // Emptied before the notice is shown, so a name added meanwhile starts a new list.
    m_blocks.clear();
    platform::showNotice(text);
}
