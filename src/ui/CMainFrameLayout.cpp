// The main window's size, place, bars and panes kept from one run to the next.
#include "ui/CMainFrame.h"

#include "platform/settings/Profile.h"

#include <QByteArray>

namespace {

const QString kSection = QStringLiteral("Settings");
const QString kGeometry = QStringLiteral("WindowGeometry");
const QString kBarsAndPanes = QStringLiteral("WindowLayout");
// a layout saved with other bars and panes than these is not restored
constexpr int kLayoutVersion = 1;

} // namespace

void CMainFrame::SaveWindowLayout() const
{
    platform::Profile& profile = platform::profile();
    profile.writeText(kSection, kGeometry, QString::fromLatin1(saveGeometry().toBase64()));
    profile.writeText(kSection, kBarsAndPanes, QString::fromLatin1(saveState(kLayoutVersion).toBase64()));
}

bool CMainFrame::RestoreWindowLayout()
{
    const platform::Profile& profile = platform::profile();
    const QByteArray geometry = QByteArray::fromBase64(profile.readText(kSection, kGeometry).toLatin1());
    if (geometry.isEmpty() || !restoreGeometry(geometry))
        return false;
    // the bars and panes as they were; a layout that cannot be read leaves them as built
    restoreState(QByteArray::fromBase64(profile.readText(kSection, kBarsAndPanes).toLatin1()), kLayoutVersion);
    return true;
}
