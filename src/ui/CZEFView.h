#pragma once

#include "app/DocumentView.h"
#include "platform/uikit/CommandRouter.h"

#include <QWidget>

class CZEFDoc;

// The main view in the main window's client area; it shows the document's unit and follows the
// document's update hints.
class CZEFView : public QWidget, public DocumentView, public platform::CommandTarget
{
    Q_OBJECT
public:
    explicit CZEFView(CZEFDoc& document, QWidget* parent = nullptr);
    ~CZEFView() override;

    CZEFDoc& GetDocument() const { return m_document; }

    // Every hint repaints the view.
    void OnUpdate(DocumentView* sender, int hint, const UpdateHint* object) override;
    // The view sees the main window's commands first; it claims none of them yet.
    bool OnCmdMsg(int id, platform::CommandState* state) override;

private:
    CZEFDoc& m_document;
};
