#pragma once

#include <QHash>
#include <QWidget>
#include <array>

class CDAOCombo;
class CEditHNum;
class CGenGridWnd;
class CLabel;
class COffer;
class CTrackLookButton;
class CZEFDoc;
class QLabel;
class QPushButton;

// The page of the unit price sheet: the loaded unit's currency and exchange rate, its three
// discounts, the transport price per m3 of packing volume and its extra price lines, with the
// prices of the last calculation. Values reach the unit at each calculation, currency change,
// OK and Cancel, never on their own. The controls are known by the numbers of the dialog they
// come from.
class CDlgPrezzi : public QWidget
{
    Q_OBJECT
public:
    enum Control {
        CurrencyList = 1014,
        ExchangeRate = 1010,
        Discount1 = 1009,
        Discount2 = 1011,
        Discount3 = 1012,
        TransportPerM3 = 1267,
        Calculate = 1141,
        AddRow = 1397,
        DeleteRow = 1398,
        ExtraGrid = 10101,
        // value labels
        UnitPrice = 1098,
        CurrencyName = 1237,
        EuroPrice = 1233,
        ListPrice = 1235,
        PreviousPrice = 1239,
        PackingVolume = 1110,
        Progress = 1148,
        Notes = 914899,
    };

    CDlgPrezzi(CZEFDoc& document, QWidget* parent = nullptr);

    // Captions, the currency list and the unit's values into the controls, then the price.
    void OnInitDialog();
    // The controls into the unit, the price computed and shown. False after a message when an
    // extra amount does not read as a number (nothing priced) or the price is below zero.
    bool OnCalculatePrice();
    void OnAddRow();
    // Removes the current cell's row; nothing with no current row.
    void OnDeleteRow();
    // The unit takes the chosen currency and its exchange rate from the currency list.
    void OnCurrencyChanged();
    // The extra price lines of the grid replace the unit's, each amount read from its text in
    // the interface language's form (written back as the unit now holds it). An amount that
    // does not read leaves the unit's lines as they were and its text as typed: false, said
    // with a message when `report`.
    bool StoreExtraPrices(bool report);
    // What OK does before the sheet closes: the controls and lines into the unit, priced. False
    // after a message when a line does not read or the price is below zero: the sheet stays.
    bool OnOK();
    // What Cancel does: the lines as edited stay in the unit, which is priced again.
    void OnCancel();

    CDAOCombo& CurrencyCombo() const { return *m_currency; }
    CEditHNum& Edit(Control id) const { return *m_edits.value(id); }
    CGenGridWnd& Grid() const { return *m_grid; }
    QLabel& Value(Control id) const;
    QPushButton& CalculateButton() const { return *m_calculate; }

protected:
    // the grid's columns follow its width
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetCaptions();
    void InitExtraPriceGrid();
    void ReadControls();
    // The terms as typed, before a price: a text that does not read, or a fraction in a field
    // that takes whole numbers, is refused with its message, and false.
    bool TakeControls();
    void WriteControls();
    void ShowPrices();
    void ShowNotes();
    // a price below zero said with a message: true then
    bool RefuseNegativePrice();
    void FitGridColumns();

    CZEFDoc& m_document;
    COffer& m_offer;
    CDAOCombo* m_currency;
    QHash<int, CEditHNum*> m_edits;
    QHash<int, QLabel*> m_captions;
    QHash<int, CLabel*> m_values;
    CGenGridWnd* m_grid;
    CLabel* m_gridTitle;
    CTrackLookButton* m_addRow;
    CTrackLookButton* m_deleteRow;
    QPushButton* m_calculate;
};
