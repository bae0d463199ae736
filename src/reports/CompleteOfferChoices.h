#pragma once

#include "offer/WordDocumentChoice.h"

#include <array>

class COffer;

// What the complete offer's print dialog asks: what the print holds, where it goes and the three
// offer discounts of its price summary. Opening it clears the offer's CAD options; the service
// terminal reaches the offer at once, and so does a summary-only option cleared with the summary,
// so a Cancel keeps both. The rest reaches the offer on Apply. The Word choices write one
// specification document of every unit, with or without the print.
class CompleteOfferChoices : public WordDocumentChoice
{
public:
    enum class Mode { Print = 1, Preview = 3 };

    CompleteOfferChoices(COffer& offer, Mode mode);

    Mode mode() const { return m_mode; }
    // a preview shows the pages on the screen: no files, no CAD output
    bool PdfEnabled() const;
    bool RtfEnabled() const;
    bool CadEnabled() const { return m_mode == Mode::Print; }

    // The discounts and the summary-only option go with the summary.
    void SetPrintSummary(bool on);
    bool PrintSummary() const { return m_bPrintSummary; }
    bool SummaryControlsEnabled() const { return m_bPrintSummary; }
    void SetServiceTerminal(bool on);
    bool ServiceTerminal() const { return m_bServiceTerminal; }

    // Writes the confirmed choices into the offer; the outputs stay with the caller.
    void Apply();

    bool printDrawing = false;
    bool pdf = false;
    bool rtf = false;
    bool printPrices = false;
    bool summaryOnly = false;
    bool cadSheet = false;
    bool dwgFile = false;
    std::array<double, 3> discounts{};

private:
    COffer& m_offer;
    Mode m_mode;
    bool m_bPrintSummary = false;
    bool m_bServiceTerminal = false;
};
