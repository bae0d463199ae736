/*
 * Turns command numbers into toolbar actions and keeps the numbers in a list parallel to the
 * toolbar's actions. Loading makes the actions, adds them in order and then appends the numbers,
 * so a second load continues both lists. Removing and replacing rely on one index meaning the same
 * entry in both, so an action inserted or removed by another route would shift them apart.
 */
#include "platform/uikit/ToolBar.h"

#include "platform/uikit/CommandRouter.h"
#include "platform/uikit/ImageStrip.h"

#include <QAction>
#include <QWidgetAction>

namespace platform {

ToolBar::ToolBar(const QString& title, QWidget* parent)
    : QToolBar(title, parent)
{
    setObjectName(title);
    setIconSize(QSize(16, 16));
}

void ToolBar::LoadToolBar(CommandRouter& commands, const QList<int>& buttons, const ImageStrip& images,
                          bool hotImages)
{
    for (QAction* action : CommandActions(commands, buttons, images, hotImages)) {
        if (action)
            addAction(action);
        else
            addSeparator();
    }
    m_commands.append(buttons);
}

QList<QAction*> ToolBar::CommandActions(CommandRouter& commands, const QList<int>& buttons, const ImageStrip& images,
                                        bool hotImages)
{
    QList<QAction*> actions;
    int image = 0;
    for (const int command : buttons) {
        QAction* action = command == 0 ? nullptr : commands.addCommand(command);
        if (action) {
            action->setIcon(hotImages ? images.iconWithHotImage(image) : images.icon(image));
            // The image number moves on only with an action: commands 5, 0, 7 get image 0, none
            // and image 1.
            ++image;
        }
        actions.append(action);
    }
    return actions;
}

int ToolBar::GetItemID(int index) const
{
    return index >= 0 && index < m_commands.size() ? m_commands[index] : -1;
}

void ToolBar::RemoveButton(int index)
{
    if (index < 0 || index >= m_commands.size())
        return;
    removeAction(actions().at(index));
    m_commands.removeAt(index);
}

QWidgetAction* ToolBar::ReplaceButton(int index, QWidget* control)
{
    if (index < 0 || index >= m_commands.size())
        return nullptr;
    QAction* button = actions().at(index);
    auto* replacement = new QWidgetAction(this);
    replacement->setDefaultWidget(control);
    // The control goes in before the button leaves, so it takes the button's index and the later
    // entries keep theirs.
    insertAction(button, replacement);
    removeAction(button);
    m_commands[index] = 0;
    return replacement;
}

} // namespace platform
