#pragma once

#include <QPoint>
#include <QString>

class QMenu;
class QWidget;

namespace platform {
class CommandTarget;
}

// The production drawing's context menu on the selected panel place or end face: a heading that
// says what was selected, then the commands that ask the production data editor to edit it (an
// omega or a cut added at the panel, the panel removed or put back, its machining). The target
// answers each command's state and runs it.
class ProductionDrawingMenu
{
public:
    enum Command : int {
        AddVerticalOmega = 32869,
        AddHorizontalOmega = 32872,
        AddVerticalCut = 32871,
        AddHorizontalCut = 32873,
        RemovePanel = 32876,
        AddPanel = 32877,
        PanelMachining = 32881,
    };

    // The menu at globalPoint, deleted when it closes; what the target throws while it answers a
    // state leaves here, what a command throws is shown to the user.
    static QMenu* Popup(QWidget* parent, const QString& heading, platform::CommandTarget& target,
                        const QPoint& globalPoint);
};
