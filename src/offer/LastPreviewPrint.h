#pragma once

class COffer;

// The reports that print preview shows.
enum class PreviewKind {
    None = 0,           // no preview since the program started
    PriceDetail = 1,
    UnitReport = 2,
    CompleteOffer = 3,
    PanelList = 4,
};

// How the main frame prints each kind of report; the report code provides it.
class ReportPrintCommands
{
public:
    virtual ~ReportPrintCommands() = default;

    virtual void PrintPriceDetail() = 0;
    // the unit report, after the print options are shown again
    virtual void PrintUnitReport() = 0;
    // every unit of the offer
    virtual void PrintCompleteOffer() = 0;
    virtual void PrintPanelList() = 0;
};

// File Print of the main frame prints the kind of report last shown in print preview, which
// the previews record here.
class LastPreviewPrint
{
public:
    void SetPreviewed(PreviewKind kind) { m_kind = kind; }
    PreviewKind Previewed() const { return m_kind; }

    // Nothing before the first preview.
    void OnFilePrint(COffer& offer, ReportPrintCommands& commands) const;

private:
    PreviewKind m_kind = PreviewKind::None;
};
