#pragma once

#include "platform/uikit/Dialog.h"
#include "offer/widgets/StartSheetFrame.h"

class CDBCmdBase;
class CDlgStartPage2;
class CDlgStartPage3;
class CMainFrame;
class CSelOfferDlg;
class CZEFDoc;
class QListWidget;
class QPushButton;
class QStackedWidget;

// The start sheet: a new offer's header, a new unit from a catalogue model or a unit template,
// or a stored offer to open, as pages chosen from a list at its left. Its kind fixes the pages.
// The open offer changes only when the sheet ends with OK; its caller then reads Result().
class CDlgStart : public platform::Dialog, public StartSheetFrame
{
    Q_OBJECT
public:
    enum Kind {
        NewOfferAndUnit = 0,  // new offer, new unit
        OpenOffer = 1,        // open offer
        NewUnit = 2,          // new unit
        AllPages = 3,         // new offer, new unit, open offer
    };
    // What the sheet did, read after OK.
    enum Result {
        NoResult = 0,
        UnitPrepared = 1,          // a new unit was prepared in the offer (kinds 0 and 3)
        UnitPreparedAlone = 3,     // the same for kind 2
        OfferChosen = 4,           // an offer was chosen on the open-offer page
        UnitFromTemplate = 77,     // the new unit was built from a unit template
    };

    // frame: the main window the open-offer page calls; null none. catalogue: the session the
    // model list reads. startPage: 0-based; a page the kind lacks opens the first.
    CDlgStart(const QString& caption, CZEFDoc& document, CDBCmdBase& catalogue, CMainFrame* frame,
              int kind, QWidget* parent = nullptr, int startPage = 0);
    ~CDlgStart() override;

    bool OnInitDialog() override;
    // OK as the sheet's button does it, by the page shown
    void OnOK();

    int Kind() const { return m_nKind; }
    int Result() const { return m_nResult; }
    int ActivePage() const;
    void SetActivePage(int index);
    // the pages; null where the kind has none
    CSelOfferDlg* OfferPage() const { return m_offerPage; }
    CDlgStartPage2* NewUnitPage() const { return m_newUnitPage; }
    CDlgStartPage3* NewOfferPage() const { return m_newOfferPage; }
    QListWidget& Navigation() const { return *m_navigation; }
    QPushButton& OkButton() const { return *m_ok; }
    QPushButton& CancelButton() const { return *m_cancel; }

    // StartSheetFrame
    void FinishStartSheet() override;
    void CancelStartSheet() override;
    void StartNewOffer() override;
    void UpdateUnitBar() override;
    qint32 CopyUnitIntoOffer(qint32 idUnitRow) override;

private:
    void AddPage(QWidget* page, int image);
    // OK on the new-unit page: false keeps the sheet open
    bool FinishNewUnit(bool withOffer);

    CZEFDoc& m_document;
    CMainFrame* m_pFrame;
    const int m_nKind;
    int m_nResult = NoResult;
    int m_nStartPage;
    // the new offer's page was confirmed: the unit that follows starts that offer
    bool m_bNewOfferConfirmed = false;
    QListWidget* m_navigation;
    QStackedWidget* m_pages;
    CSelOfferDlg* m_offerPage = nullptr;
    CDlgStartPage2* m_newUnitPage = nullptr;
    CDlgStartPage3* m_newOfferPage = nullptr;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};
