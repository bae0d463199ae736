#include "drawings/MissingBlockWarning.h"

#include "app/InterfaceText.h"
#include "platform/messages/Notice.h"

namespace {

constexpr int kMissingBlocksText = 995003;

} // namespace

MissingBlockWarning::Pass::~Pass()
{
    if (--m_warning.m_nOpenPasses == 0) {
        m_warning.m_unreadableFiles.clear();
        m_warning.Tell();
    }
}

bool MissingBlockWarning::FirstUnreadable(const QString& path)
{
    if (m_unreadableFiles.contains(path))
        return false;
    if (m_nOpenPasses > 0)
        m_unreadableFiles.insert(path);
    return true;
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
    m_blocks.clear();
    platform::showNotice(text);
}
