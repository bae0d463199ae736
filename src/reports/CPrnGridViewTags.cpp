#include "reports/CPrnGridView.h"

#include "app/CZEFApp.h"
#include "charts/CGXFanGraphControl.h"
#include "charts/CGXMollierControl.h"
#include "offer/COffer.h"
#include "platform/grid/CCoreGrid.h"
#include "platform/settings/Profile.h"
#include "platform/values/NumberHelpers.h"
#include "sections/base/ColumnPacking.h"

#include <QDir>
#include <optional>

namespace {

// Cuts a numbered tag ("/d227", "/v-3") that starts at `at` out of the working text.
void CutNumberedTag(QString& text, qsizetype at)
{
    qsizetype end = at + 2;
    if (end < text.size() && (text.at(end) == u'-' || text.at(end) == u'+'))
        ++end;
    while (end < text.size() && text.at(end).isDigit())
        ++end;
    text.remove(at, end - at);
}

// A picture name holding "classe" gets the unit class letter before its extension.
QString ClassPictureName(QString file, int unitClass)
{
    if (unitClass >= 1 && unitClass <= 3 && file.contains(QLatin1StringView("classe")) && file.size() >= 4)
        file.insert(file.size() - 4, QChar(u'A' + unitClass - 1));
    return file;
}

} // namespace

// The tags of one page, resolved cell by cell in reading order; rows are inserted below a
// repeating row and removed where "/n" empties them, so the row count grows and shrinks on the way.
class PageTags
{
public:
    PageTags(CPrnGridView& report, CCoreGrid& page);
    void Resolve();

private:
    // What the tags of a row decide about it: marked by "/n", blank while every resolved tag of
    // the row is empty and marked.
    struct RowState
    {
        bool marked = false;
        bool blank = true;
    };

    void ResolveCell(int row, int col, RowState& state);
    void SetControl(int row, int col, int control, const QString& value);
    void AddUnitDrawing(int row, int col);
    void AddUnitPicture(int row, int col, bool reversed);
    void AttachTreatmentChart(int row, int col);
    void FillFanChart(int row, int col);
    using TagHook = void (CPrnGridView::*)(int position, const QString& cellText, QString& text);
    // Resolves a numbered tag ("/d", "/v") through the report's hook into the cell and cuts it
    // from the working text; nothing when the text holds none.
    struct ResolvedTag
    {
        int number = 0;
        QString value;
    };
    std::optional<ResolvedTag> ResolveNumberedTag(int row, int col, QString& text, QLatin1StringView tag,
                                                  TagHook hook, bool cellMarked, RowState& state);
    void ResolveValueTag(int row, int col, QString& text, bool cellMarked, RowState& state);
    void AddClassPicture(int row, int col, const QString& text, qsizetype at);
    // Repeating rows: a resolved value writes the next tag number into the cell below; the
    // first value after "/t" first inserts that row.
    void RepeatBelow(int row, int col, int tagNumber);
    // A value of several lines in a cell that does not wrap (each currency's total): the first
    // line stays, each further line goes into the same column of a row of its own below.
    void SpreadLines(int row, int col);
    // A row inserted at `at` laid out as the row; a row for further lines takes neither the
    // row's texts nor its rule above.
    enum class Copy { Whole, Layout };
    void InsertRowLike(int row, int at, Copy copy);

    CPrnGridView& m_report;
    COffer& m_offer;
    CCoreGrid& m_page;
    ColumnPacking m_packing;
    bool m_repeating = false;
    bool m_rowToInsert = false;
    int m_lineRows = 0; // the rows of further lines below the row being resolved
};

PageTags::PageTags(CPrnGridView& report, CCoreGrid& page)
    : m_report(report), m_offer(report.Offer()), m_page(page)
{
}

void PageTags::Resolve()
{
    m_page.SetUndoEnabled(false);
    const int cols = m_page.GetColCount();
    for (int row = 1; row <= m_page.GetRowCount();) {
        RowState state;
        m_lineRows = 0;
        for (int col = 1; col <= cols; ++col)
            ResolveCell(row, col, state);
        if (state.marked && state.blank)
            m_page.RemoveRows(row, row); // the next row moves up into this number
        else
            row += 1 + m_lineRows;
    }
}

void PageTags::ResolveCell(int row, int col, RowState& state)
{
    const QString cellText = m_page.GetValueRowCol(row, col);
    if (cellText.isEmpty())
        return;
    QString text = cellText;
    m_packing.TakeCodes(text, row, col);
    if (TakeCellCode(text, QLatin1StringView("/Z")) >= 0)
        AddUnitDrawing(row, col);
    if (TakeCellCode(text, QLatin1StringView("/w")) >= 0)
        AddUnitPicture(row, col, false);
    else if (TakeCellCode(text, QLatin1StringView("/x")) >= 0)
        AddUnitPicture(row, col, true);
    const bool cellMarked = TakeCellCode(text, QLatin1StringView("/n")) >= 0;
    state.marked = state.marked || cellMarked;
    if (TakeCellCode(text, QLatin1StringView("/t")) >= 0) {
        m_repeating = true;
        m_rowToInsert = true;
    }
    ResolveNumberedTag(row, col, text, QLatin1StringView("/d"), &CPrnGridView::ResolveTextTag, cellMarked, state);
    if (TakeCellCode(text, QLatin1StringView("/M")) >= 0)
        AttachTreatmentChart(row, col);
    if (TakeCellCode(text, QLatin1StringView("/Y")) >= 0)
        FillFanChart(row, col);
    ResolveValueTag(row, col, text, cellMarked, state);
    if (const qsizetype at = text.indexOf(QLatin1StringView("/b")); at >= 0)
        AddClassPicture(row, col, text, at);
    // a cell that no tag gave a value prints what is left of its text, without the tags
    if (text != cellText && m_page.GetValueRowCol(row, col) == cellText)
        m_page.SetValueRange(GridRange(row, col), text);
    m_packing.Pack(m_page, row, col);
}

void PageTags::SetControl(int row, int col, int control, const QString& value)
{
    GridStyle style;
    style.control = control;
    style.value = value;
    m_page.SetStyleRange(GridRange(row, col), style);
}

void PageTags::AddUnitDrawing(int row, int col)
{
    // written by the production drawing before the report prints
    const QString file = QStringLiteral("DWG/TEMP/dwg%1.tcw").arg(m_offer.Units().m_nIdUnitRow);
    SetControl(row, col, CPrnGridView::kCadControlId, file);
    m_report.m_astrTempDrawings.append(file);
}

void PageTags::AddUnitPicture(int row, int col, bool reversed)
{
    const QString folder = platform::profile().readText(QStringLiteral("Path"), QStringLiteral("INSTALLATION"));
    const QString name = reversed ? QStringLiteral("disegno%1R.bmp") : QStringLiteral("disegno%1.bmp");
    const QString file = QDir(folder).filePath(name.arg(m_offer.Units().m_nIdUnitRow));
    SetControl(row, col, CPrnGridView::kPictureControlId, file);
    m_report.m_astrTempPictures.append(file);
}

void PageTags::AttachTreatmentChart(int row, int col)
{
    // the unit's own air states: the treatment sheet may last have collected another unit's
    m_offer.BuildTreatmentPoints();
    auto chart = std::make_shared<CGXMollierControl>(&m_page);
    chart->listaPunti = &m_offer.Treatment().m_arrTreatmentSteps;
    m_page.RegisterControl(CGXMollierControl::kControlId, chart);
    GridStyle style;
    style.control = CGXMollierControl::kControlId;
    m_page.SetStyleRange(GridRange(row, col), style);
}

void PageTags::FillFanChart(int row, int col)
{
    auto chart = std::dynamic_pointer_cast<CGXFanGraphControl>(
        m_page.GetRegisteredControl(CGXFanGraphControl::kControlId));
    if (!chart) {
        chart = std::make_shared<CGXFanGraphControl>(&m_page);
        m_page.RegisterControl(CGXFanGraphControl::kControlId, chart);
    }
    chart->RemoveAllLines();
    // a picture named for an earlier chart is not this chart's
    chart->nomeImmagine.clear();
    m_report.FillFanChart(*chart);
    // a picture cell would draw the unit in place of a chart picture that is not there
    if (!chart->HasPicture())
        SetControl(row, col, CGXFanGraphControl::kControlId,
                   CGXFanGraphControl::LinesToCellText(chart->Lines(), chart->logaritmico));
    else
        SetControl(row, col, CPrnGridView::kPictureControlId, chart->nomeImmagine);
}

std::optional<PageTags::ResolvedTag> PageTags::ResolveNumberedTag(int row, int col, QString& text,
                                                                  QLatin1StringView tag, TagHook hook,
                                                                  bool cellMarked, RowState& state)
{
    const qsizetype at = text.indexOf(tag);
    if (at < 0)
        return std::nullopt;
    ResolvedTag resolved;
    (m_report.*hook)(int(at), text, resolved.value);
    m_page.SetValueRange(GridRange(row, col), resolved.value);
    if (!cellMarked || !resolved.value.isEmpty())
        state.blank = false;
    resolved.number = StringToLong(text.mid(at + 2));
    CutNumberedTag(text, at);
    return resolved;
}

void PageTags::ResolveValueTag(int row, int col, QString& text, bool cellMarked, RowState& state)
{
    const std::optional<ResolvedTag> tag =
        ResolveNumberedTag(row, col, text, QLatin1StringView("/v"), &CPrnGridView::ResolveValueTag, cellMarked, state);
    if (tag)
        SpreadLines(row, col);
    if (!tag || !m_repeating)
        return;
    if (tag->value.isEmpty())
        m_repeating = false;
    else
        RepeatBelow(row, col, tag->number);
}

void PageTags::AddClassPicture(int row, int col, const QString& text, qsizetype at)
{
    const QString file = ClassPictureName(text.mid(at + 2), m_offer.m_reportValues.unitClass);
    SetControl(row, col, CPrnGridView::kBitmapControlId, theApp.m_strBmpPath + file);
}

void PageTags::RepeatBelow(int row, int col, int tagNumber)
{
    QString below = QStringLiteral("/v%1").arg(tagNumber + 1);
    if (m_rowToInsert) {
        InsertRowLike(row, row + 1, Copy::Whole);
        m_rowToInsert = false;
        below += QStringLiteral("/t");
    }
    // the whole text: the template cell's other tags stay with the template row
    m_page.SetValueRange(GridRange(row + 1, col), below);
}

void PageTags::SpreadLines(int row, int col)
{
    const QString value = m_page.GetValueRowCol(row, col);
    if (!value.contains(u'\n') || m_page.GetStyleRowCol(row, col).wrapText.value_or(false))
        return;
    const QStringList lines = value.split(u'\n');
    m_page.SetValueRange(GridRange(row, col), lines.first());
    for (int line = 1; line < int(lines.size()); ++line) {
        if (line > m_lineRows) {
            InsertRowLike(row, row + line, Copy::Layout);
            m_lineRows = line;
        }
        m_page.SetValueRange(GridRange(row + line, col), lines[line]);
    }
}

void PageTags::InsertRowLike(int row, int at, Copy copy)
{
    m_page.InsertRows(at, 1);
    m_page.SetRowHeight(at, at, m_page.GetRowHeight(row));
    for (int col = 1; col <= m_page.GetColCount(); ++col) {
        const GridCell* own = m_page.GetParam().Cell(row, col);
        if (!own)
            continue;
        GridStyle style = own->Style();
        if (copy == Copy::Layout) {
            style.value.reset();
            style.Border(GridSide::Top).reset();
        }
        m_page.SetStyleRange(GridRange(at, col), style, GridStyleMode::Copy);
    }
    // a copy: the loop adds coverings to the page
    const GridCoveredCells covers = m_page.GetParam().coveredCells;
    for (const GridRange& cover : covers) {
        if (cover.top == row && cover.bottom == row)
            m_page.SetCoveredCellsRowCol(at, cover.left, at, cover.right);
    }
}

void CPrnGridView::FillSpecialCells(CCoreGrid& page)
{
    PageTags(*this, page).Resolve();
}
