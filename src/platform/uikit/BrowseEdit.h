#pragma once

#include <QLineEdit>

class QAction;

namespace platform {

// A text box with a browse button at its right end. In folder mode the button opens the
// folder chooser (file-system folders only, no title, no initial folder) and the chosen
// folder becomes the text; in file mode it opens the chooser of a file to open, with a filter
// ("Offer transfer file (*.txp)"), and the chosen file becomes the text.
class BrowseEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit BrowseEdit(QWidget* parent = nullptr);

    void EnableFolderBrowseButton();
    void EnableFileBrowseButton(const QString& filter);
    // the browse button; null before it is enabled
    QAction* browseAction() const { return m_browse; }

private:
    void BrowseFolder();
    void BrowseFile();
    QAction* AddBrowseButton();

    QAction* m_browse = nullptr;
    QString m_filter;
};

} // namespace platform
