#pragma once

#include <QIcon>
#include <QList>
#include <QStatusBar>

class QLabel;

namespace platform {

// The main window's status bar, divided into panes addressed by index. Pane 0 takes the room
// that the others leave and carries the prompt texts; the others are fixed-width indicators on
// the right. Temporary messages (status tips) cover pane 0 while they show.
class StatusBar : public QStatusBar
{
    Q_OBJECT
public:
    explicit StatusBar(QWidget* parent = nullptr);

    // Adds a pane of the given width and returns its index.
    int addPane(int width);
    int paneCount() const { return int(m_panes.size()); }

    // The pane's widget (its rectangle, in the status bar's coordinates, is the pane's); null for
    // an index out of range, as are the text operations below.
    QLabel* paneWidget(int pane) const;
    QRect paneRect(int pane) const;
    QString paneText(int pane) const;
    void setPaneText(int pane, const QString& text);
    // A small image at the left of the pane, before its text; a null icon removes it.
    void setPaneIcon(int pane, const QIcon& icon);
    QIcon paneIcon(int pane) const;
    // The prompt pane names a file the program wrote by its full path, so that the user can find
    // it.
    void showWrittenFile(const QString& path);

private:
    QList<QLabel*> m_panes;
};

} // namespace platform
