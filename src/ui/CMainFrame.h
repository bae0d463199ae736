#pragma once

#include <QList>
#include <QMainWindow>

class CZEFDoc;
class CZEFView;
class QMenu;

namespace platform {
class CommandRouter;
class StatusBar;
}

// The program's main window: the menu bar, the status bar and the main view of the document.
// Its commands go through its command router, whose update handlers keep menus and keys in step
// with the document.
class CMainFrame : public QMainWindow
{
    Q_OBJECT
public:
    explicit CMainFrame(CZEFDoc& document, QWidget* parent = nullptr);
    ~CMainFrame() override;

    CZEFDoc& GetDocument() const { return m_document; }
    CZEFView* GetMainView() const { return m_pMainView; }
    platform::CommandRouter& Commands() const { return *m_commands; }
    platform::StatusBar* GetStatusBar() const { return m_statusBar; }

    // The menu titles, items and prompts in the interface language; a text the table lacks
    // keeps the one the menu has.
    void TranslateMenuBar();
    // The caption: the firm's name and the program's title in the interface language.
    void OnUpdateFrameTitle();
    // The status bar prompt of a command.
    static QString GetMessageString(int command);

    // The current offer to a transfer file in the export folder, named after the user and the
    // offer's number; a transfer file to a new offer.
    void OnOfferExport();
    void OnOfferImport();

private:
    void CreateMenuBar();
    void CreateStatusBar();
    void SetCommandHandlers();
    void UpdateStatusPanes();

    CZEFDoc& m_document;
    platform::CommandRouter* m_commands;
    CZEFView* m_pMainView;
    platform::StatusBar* m_statusBar = nullptr;
    QList<QMenu*> m_menus;
    int m_userNamePane = -1;
};
