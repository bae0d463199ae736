#pragma once

#include <QWidget>

class CEditH;
class CGXOfferWnd;
class COffer;
class CZEFDoc;
class QLabel;
class QPushButton;
class StartSheetFrame;
struct OfferListQuery;
struct StoredOfferName;

// The page of the start sheet on which the user picks a stored offer and one of its units: the
// offers of the user (or, while the open offer is a unit template, the template offers) with a
// search by offer number and year or by customer, and the units of the offer chosen. From here
// the user can also delete the chosen offer and copy the chosen unit into the open offer.
class CSelOfferDlg : public QWidget
{
    Q_OBJECT
public:
    CSelOfferDlg(CZEFDoc& document, StartSheetFrame& frame, QWidget* parent = nullptr);
    ~CSelOfferDlg() override;

    // Fills both lists; when a list cannot be read the sheet ends as cancelled and the answer is
    // false.
    bool OnInitDialog();

    // The chosen offer and unit into m_nSelectedOffer and m_nSelectedUnit. A typed offer number
    // chooses the listed offer of that number and year, and no unit (the offer's first one).
    // False when nothing can be chosen.
    bool GetSelection();
    // Opens the choice in the offer: in template mode as a unit template (COffer::OpenTemplate);
    // no unit chosen opens the offer's first.
    bool LoadSelection(COffer& offer) const;

    // handlers of the page's controls
    void OnNumberChange();
    void OnCustomerChange();
    void OnCopyUnit();
    void OnDeleteProject();
    void OnLButtonUp();
    void OnLButtonDblClk();
    void OnOK();

    CGXOfferWnd& OfferList() const { return *m_gridOffers; }
    CGXOfferWnd& UnitList() const { return *m_gridUnits; }
    CEditH& NumberEdit() const { return *m_editNumber; }
    CEditH& YearEdit() const { return *m_editYear; }
    CEditH& CustomerEdit() const { return *m_editCustomer; }
    QPushButton& CopyButton() const { return *m_btnCopy; }
    QPushButton& DeleteButton() const { return *m_btnDelete; }

    int m_nSelectedOffer = -1;   // IDOFFER of the chosen offer
    int m_nSelectedUnit = -1;    // IDOFFERRIGHE of the chosen unit
    QString m_strSearchNumber;
    int m_nSearchYear = -1;
    QString m_strSearchCustomer;

private:
    void UpdateData();
    OfferListQuery OfferQuery() const;
    OfferListQuery UnitQuery() const;
    // how the offer list names one of its offers
    StoredOfferName ListedOfferName(qint32 idOffer) const;
    bool OpenOfferList();
    bool ReloadUnitList();
    // the unit list shows the units of the offer list's current row
    void FollowCurrentOffer();
    void LayoutOfferList();
    void LayoutUnitList();
    void SetTexts();

    CZEFDoc& m_document;
    StartSheetFrame& m_frame;
    const bool m_bTemplateMode;
    bool m_bUnitListOpen = false;
    qint32 m_nListedUnitsOffer = -1;  // the offer whose units the unit list shows
    QLabel* m_labelNumber;
    CEditH* m_editNumber;
    QLabel* m_labelSlash;
    CEditH* m_editYear;
    QLabel* m_labelCustomer;
    CEditH* m_editCustomer;
    CGXOfferWnd* m_gridOffers;
    CGXOfferWnd* m_gridUnits;
    QPushButton* m_btnCopy;
    QPushButton* m_btnDelete;
};
