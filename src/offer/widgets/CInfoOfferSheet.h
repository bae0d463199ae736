#pragma once

#include "platform/uikit/Dialog.h"

class CInfoOfferPage1;
class CInfoOfferPage2;
class OfferInfoChoices;
class QPushButton;
class QTabWidget;

// The offer information sheet that the save, print and preview commands show first: the offer's
// header and output choices on the first page, its commercial terms on the second (not for a
// unit template). OK writes what the user entered into the offer; Cancel leaves it as it was.
class CInfoOfferSheet : public platform::Dialog
{
    Q_OBJECT
public:
    CInfoOfferSheet(const QString& caption, OfferInfoChoices& choices, QWidget* parent = nullptr);

    bool OnInitDialog() override;
    // OK as the sheet's button does it
    void OnOK();

    CInfoOfferPage1& Page1() const { return *m_page1; }
    // null for a unit template
    CInfoOfferPage2* Page2() const { return m_page2; }
    QTabWidget& Tabs() const { return *m_tabs; }
    QPushButton& OkButton() const { return *m_ok; }
    QPushButton& CancelButton() const { return *m_cancel; }

private:
    OfferInfoChoices& m_choices;
    QTabWidget* m_tabs;
    CInfoOfferPage1* m_page1;
    CInfoOfferPage2* m_page2 = nullptr;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};
