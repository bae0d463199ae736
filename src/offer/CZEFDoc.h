#pragma once

#include "app/DocumentHint.h"

#include <QList>
#include <memory>

class CBaseSect;
class COffer;
class CPrnGridView;
class DocumentView;
class OfferPrinting;
class ProgressIndicator;
class UpdateHint;
class WaitIndicator;

namespace platform {
struct CommandState;
}

// The program's one document: it owns the offer that the whole user interface works on and
// passes changes to the views as update hints. Offers live in the offers database and are saved
// by their own command, so the document never reads or writes a file and closing the program
// never asks to save it.
class CZEFDoc
{
public:
    CZEFDoc();
    ~CZEFDoc();
    CZEFDoc(const CZEFDoc&) = delete;
    CZEFDoc& operator=(const CZEFDoc&) = delete;

    // A new offer with its defaults, linked to this document; the copy-unit key becomes -1.
    // Start-up runs it once; the new-offer command resets the existing offer instead.
    void OnNewDocument();

    // The offer; null before OnNewDocument.
    COffer* GetOffer() const { return m_pOffer.get(); }

    // A section of the type code at a 0-based index of the row (-1 appends) through the offer's
    // section factory; the views get HintSectionAdded. When the factory makes none, the user is
    // told and the result is null; an index outside the row throws std::out_of_range.
    CBaseSect* AddSection(int code, int index);
    // HintFanReselection to every view with the two flags (see CVentHint).
    void SendVentHint(bool beforeSplit, bool sectionFlag);
    // HintReportAboutToBeBuilt to every view, then the offer's report into the view (arguments
    // passed unchanged).
    void BuildOfferReport(CPrnGridView* view, int mode, WaitIndicator* wait, ProgressIndicator* progress);
    // The offer's price detail: 1 previews, any other mode prints.
    int PrintPriceDetail(int mode);
    // Where the two above go; not owned. Without it they build nothing.
    void SetOfferPrinting(OfferPrinting* printing) { m_pPrinting = printing; }

    // Update handlers of the price calculation, print and print preview commands.
    void OnUpdatePriceCalculation(platform::CommandState& state) const;
    void OnUpdatePrint(platform::CommandState& state) const;
    void OnUpdatePrintPreview(platform::CommandState& state) const;

    // Views that follow the document; not owned, a view removes itself before it goes.
    void AddView(DocumentView* view);
    void RemoveView(DocumentView* view);
    // The hint to every view but the sender.
    void UpdateAllViews(DocumentView* sender, int hint, const UpdateHint* object = nullptr);

    // The unit the offer transfer commands work on; -1 the whole offer.
    qint32 m_nCopyUnitKey = -1;
    // Text height of the production drawing's dimensions, mm: 0 after a new document, then taken
    // from the drawing at its first dimension and kept.
    double m_dDimensionTextHeight = 0.0;

private:
    // the print commands work on a priced unit, or on an empty unit with glossary price lines
    bool CanPrint() const;

    std::unique_ptr<COffer> m_pOffer;
    QList<DocumentView*> m_views;
    OfferPrinting* m_pPrinting = nullptr;
};
