#pragma once

#include <QLineEdit>

class QAction;

namespace platform {

// A text box with a browse button at its right end. In folder mode the button opens the
// folder chooser (file-system folders only, no title, no initial folder) and the chosen
// folder becomes the text.
class BrowseEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit BrowseEdit(QWidget* parent = nullptr);

    void EnableFolderBrowseButton();
    // the browse button; null before it is enabled
    QAction* browseAction() const { return m_browse; }

private:
    void BrowseFolder();

    QAction* m_browse = nullptr;
};

} // namespace platform
