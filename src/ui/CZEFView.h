#pragma once

#include "app/DocumentView.h"

#include <QWidget>

class CZEFDoc;

// The main view in the main window's client area; it shows the document's unit and follows the
// document's update hints.
class CZEFView : public QWidget, public DocumentView
{
    Q_OBJECT
public:
    explicit CZEFView(CZEFDoc& document, QWidget* parent = nullptr);
    ~CZEFView() override;

    CZEFDoc& GetDocument() const { return m_document; }

    // Every hint repaints the view.
    void OnUpdate(DocumentView* sender, int hint, const UpdateHint* object) override;

private:
    CZEFDoc& m_document;
};
