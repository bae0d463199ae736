#pragma once

#include "platform/uikit/Dialog.h"

#include "offer/widgets/WordChoiceChecks.h"

#include <QHash>
#include <optional>

class CEditHNum;
class CompleteOfferChoices;
class QCheckBox;
class QLabel;
class QPushButton;

// The complete offer's print dialog: what the print holds, PDF or RTF output, the CAD output and
// the three offer discounts of the price summary, and the Word specification of every unit.
class CDlgStampaTutti : public platform::Dialog
{
    Q_OBJECT
public:
    enum Control {
        OfferDiscount1 = 1009,
        OfferDiscount2 = 1010,
        OfferDiscount3 = 1011,
        PrintDrawing = 1168,
        ExportPdf = 1169,
        PrintPrices = 1170,
        PrintSummary = 1171,
        SummaryOnly = 1172,
        CadSheet = 1173,
        DwgFile = 1174,
        DiscountLabel = 1219,
        WordDocument = 1228,
        WordDocumentOnly = 1229,
        PercentLabel = 1220,
        ServiceTerminal = 1230,
        ExportRtf = 1249,
    };

    CDlgStampaTutti(CompleteOfferChoices& choices, QWidget* parent = nullptr);

    bool OnInitDialog() override;
    void OnPrintSummary();
    void OnServiceTerminal();
    void OnOK();

    QCheckBox& Check(int id) const { return *m_checks.value(id); }
    CEditHNum& Discount(int id) const { return *m_discounts.value(id); }
    QPushButton& OkButton() const { return *m_ok; }
    QPushButton& CancelButton() const { return *m_cancel; }

private:
    void ShowChoices();

    CompleteOfferChoices& m_choices;
    QHash<int, QCheckBox*> m_checks;
    QHash<int, CEditHNum*> m_discounts;
    QLabel* m_discountLabel;
    QLabel* m_percentLabel;
    QPushButton* m_ok;
    QPushButton* m_cancel;
    std::optional<WordChoiceChecks> m_wordChecks;
};
