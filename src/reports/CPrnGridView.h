#pragma once

#include "sections/base/DataSheetRows.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>

class CCoreGrid;
class CGXFanGraphControl;
class COffer;
struct GridParam;
class PageTags;
class ProgressIndicator;
class QImage;
class ReportPagePrinter;
class ReportValueTags;

// The report of an offer: one grid of 44 columns assembled from page templates (layout files of
// the report folder). Each template is loaded into a loader grid, its tagged cells are resolved
// against the offer, and its rows are appended to the report, which keeps its own count of the
// rows placed on the current page and its forced page breaks. The report has no window: it prints
// itself on a printer or into a file, and the preview window shows its pages. The sections append
// their data sheets through the rows they know of it (`DataSheetRows`).
class CPrnGridView : public DataSheetRows
{
public:
    // cell controls the report's cells name besides the data sheets' pictures
    static constexpr int kCadControlId = 59150;      // a temporary production drawing
    static constexpr int kRichTextControlId = 52534; // a cell text in rich text
    static constexpr int kColumns = 44;
    // A page holds one row less: a page reaching this count starts a new page.
    static constexpr int kRowsPerPage = 57;

    enum class Output { Printer, Pdf, Rtf };

    // The report grid takes the layout "empty.ogl" of the report folder; a stale unit picture
    // "Disegno.emf" of the working folder is deleted.
    CPrnGridView();
    // deletes the temporary pictures and drawings the report named
    ~CPrnGridView() override;
    CPrnGridView(const CPrnGridView&) = delete;
    CPrnGridView& operator=(const CPrnGridView&) = delete;

    // another offer starts a new run of the value tags
    void SetOffer(COffer* offer);
    COffer* GetOffer() const { return m_pOffer; }
    // what the value tags of this report's pages read, one run until BeginRun
    ReportValueTags& ValueTags();
    void SetOutput(Output output) { m_output = output; }
    Output GetOutput() const { return m_output; }
    // the printer of the printer output; empty: the user chooses it in the print set-up
    void SetPrinter(const QString& name) { m_strPrinter = name; }
    // the report shows the prices alone, which its file name tells
    void SetPricesOnly(bool pricesOnly) { m_bPricesOnly = pricesOnly; }
    bool PricesOnly() const { return m_bPricesOnly; }
    const CCoreGrid& GetGrid() const { return *m_grid; }

    int GetPageRows() const override;
    void SetPageRows(int rows) override;
    // Appends the page grid's rows (row heights, composed cell styles, covered cells, chart
    // cells); only the first 44 columns of a page are taken, and a page that would reach the
    // page's row limit counts as filling the current page.
    void AppendGrid(const CCoreGrid& page, bool breakBefore, int insertAt, bool flow) override;
    // A forced break after the last row, or, while the heading is kept, before the last three
    // rows, which go to the new page with what follows.
    void AddPageBreak();
    // Empties the report down to one row, without breaks or drawing pages.
    void ClearReport();

    // Resolves the tags of a page grid against the offer.
    void FillSpecialCells(CCoreGrid& page);

    // The page builders; each template that does not load is left out and remembered.
    void AddCoverPages(COffer& offer, ProgressIndicator* progress);
    void AddSectionPages(COffer& offer, ProgressIndicator* progress);
    void AddGlossaryPages();
    void AddDrawingPage();
    void AddPriceSummaryPages();

    // The templates that did not load so far, each named once, in the order they were missed.
    const QStringList& MissingTemplates() const { return m_missingTemplates; }
    // Tells the user in one message which templates were missing, and forgets them.
    void ReportMissingTemplates();

    // Prints the report to its output: a printer by name or the one the user chooses, or a PDF
    // or RTF file of the output folder with the report's file name (asked for when the settings
    // say so). True when a print job or a file was written; a failure has been told to the user,
    // a cancel is silent.
    bool Print();
    // Writes the pages as a PDF file at the path, asking nothing; false with why when it cannot.
    bool WritePdf(const QString& path, QString* error);
    // the file the last Print wrote; empty when it wrote none
    const QString& LastWrittenFile() const { return m_strLastFile; }
    // The pages as they print on A4 paper, for the preview: how many, and one (0-based) at that
    // resolution in its orientation.
    int PageCount();
    QImage PageImage(int page, int dpi);
    // the file name the output kind writes when the report names none
    QString DefaultOutputFileName() const;

    // The hooks a special report replaces.
    // The output file name to use; empty for the default name.
    virtual QString GetOutputFileName();
    // Fills a fan chart cell's chart, its curves cleared; a picture name left in the chart
    // makes the cell show that picture.
    virtual void FillFanChart(CGXFanGraphControl& chart);
    // The text of the tag that starts at position in the cell text; the tag number follows the
    // two tag characters. Text tags: a text of the print language, a single blank when it has
    // none.
    virtual void ResolveTextTag(int position, const QString& cellText, QString& text);
    // Value tags: the offer's report value.
    virtual void ResolveValueTag(int position, const QString& cellText, QString& text);

    // the template names: module sheet, then the three cover pages (an empty name is skipped)
    std::array<QString, 4> m_strTemplates;
    QString m_strFooterTemplate;
    // set between a module sheet and the first section of the module, so that a page break
    // takes the module heading along
    bool m_bKeepHeading = false;
    // unit number of the page header of the page being printed
    int m_nHeaderUnit = 0;

    // the report rows that preceded each drawing page
    const QList<int>& DrawingPageRows() const { return m_aDrawingPageRows; }
    // files the report's cells name, deleted with the report
    const QStringList& TempPictures() const { return m_astrTempPictures; }
    const QStringList& TempDrawings() const { return m_astrTempDrawings; }

private:
    friend class PageTags;
    friend class ReportPagePrinter;

    bool PrintOnPrinter(ReportPagePrinter& pages);
    bool PrintToFile(ReportPagePrinter& pages);
    // the report as an RTF document; error says why it could not be written
    bool WriteRtf(const ReportPagePrinter& pages, const QString& path, QString* error) const;

    // Loads the template of the report folder into the loader grid, fills its tags and appends
    // it; false, and the name remembered, when it does not load.
    bool AppendTemplate(const QString& name, bool breakBefore, int insertAt, bool flow);
    void InsertEmptyRows(int row, int count);
    // the offer whose report this is; throws std::logic_error while none is set
    COffer& Offer() const;

    std::unique_ptr<CCoreGrid> m_grid;
    std::unique_ptr<CCoreGrid> m_gridLoader;
    std::unique_ptr<GridParam> m_emptyLayout; // what a cleared report starts from
    COffer* m_pOffer = nullptr;
    std::unique_ptr<ReportValueTags> m_valueTags;
    Output m_output = Output::Printer;
    QString m_strPrinter;
    bool m_bPricesOnly = false;
    QString m_strLastFile;
    int m_nPageRows = 0;
    // rows the price summary put before the report's first page
    int m_nSummaryRows = 0;
    QList<int> m_aDrawingPageRows;
    QStringList m_astrTempPictures;
    QStringList m_astrTempDrawings;
    QStringList m_missingTemplates;
};
