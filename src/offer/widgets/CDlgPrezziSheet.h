#pragma once

#include "platform/uikit/Dialog.h"

class CDlgPrezzi;
class CZEFDoc;
class QPushButton;
class QTabWidget;

// The unit price sheet of the price command: one page, the unit price page. OK prices the unit
// with what the page holds; Cancel keeps the extra price lines as edited and prices again.
class CDlgPrezziSheet : public platform::Dialog
{
    Q_OBJECT
public:
    CDlgPrezziSheet(const QString& caption, CZEFDoc& document, QWidget* parent = nullptr);

    bool OnInitDialog() override;
    void OnOK();
    void reject() override;

    CDlgPrezzi& Page() const { return *m_page; }
    QTabWidget& Tabs() const { return *m_tabs; }
    QPushButton& OkButton() const { return *m_ok; }
    QPushButton& CancelButton() const { return *m_cancel; }

private:
    QTabWidget* m_tabs;
    CDlgPrezzi* m_page;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};
