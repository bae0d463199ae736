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
    int image = 0;
    for (const int command : buttons) {
        if (command == 0) {
            addSeparator();
        } else {
            QAction* action = commands.addCommand(command);
            action->setIcon(hotImages ? images.iconWithHotImage(image) : images.icon(image));
            addAction(action);
            ++image;
        }
        m_commands.append(command);
    }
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
    insertAction(button, replacement);
    removeAction(button);
    m_commands[index] = 0;
    return replacement;
}

} // namespace platform
