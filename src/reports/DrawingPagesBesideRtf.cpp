/*
 * Writes the drawing pages of the given units into a PDF with the folder and base name of the RTF
 * report. The question about replacing a file comes first, so a refusal ends the job before any
 * page is made. One CPrnGridView then collects a page per unit while a scope guard switches the
 * offer's unit key, and the PDF is written once the guard has put the key back.
 */
#include "reports/DrawingPagesBesideRtf.h"

#include "offer/COffer.h"
#include "platform/messages/MessageBox.h"
#include "platform/messages/UiTexts.h"
#include "platform/print/OutputFiles.h"
#include "reports/CPrnGridView.h"

#include <QDir>
#include <QFileInfo>

namespace {

constexpr int kTextDrawingKept = 993324;
constexpr int kTextReplaceWithDrawing = 993340;
constexpr int kTextDrawingNotWritten = 993341;

// The drawing pages name the unit of the offer's unit key while they are added.
class DrawnUnitKey
{
public:
    explicit DrawnUnitKey(COffer& offer) : m_offer(offer), m_loaded(offer.Units().m_nIdUnitRow) {}
    // Puts the key back on every way out of the scope, an exception included.
    ~DrawnUnitKey() { m_offer.EditUnits().m_nIdUnitRow = m_loaded; }
    DrawnUnitKey(const DrawnUnitKey&) = delete;
    DrawnUnitKey& operator=(const DrawnUnitKey&) = delete;
    void Set(qint32 unitRow) { m_offer.EditUnits().m_nIdUnitRow = unitRow; }

private:
    COffer& m_offer;
    qint32 m_loaded;
};

} // namespace

void PrintDrawingPagesBesideRtf(COffer& offer, const QList<qint32>& unitRows, const QString& rtfFile)
{
    // completeBaseName drops only the last suffix, so "A.12.RTF" leads to "A.12.PDF".
    const QFileInfo rtf(rtfFile);
    // beside the report under its name, which with one folder for both outputs is the PDF report's
    const QString path = rtf.dir().filePath(rtf.completeBaseName() + QStringLiteral(".PDF"));
    if (!platform::print::askReplaceFile(
            path,
            platform::uiText(kTextDrawingKept, QStringLiteral("The report was written without its drawing pages: the file %1 is kept as it was."))
                .arg(QDir::toNativeSeparators(path)),
            platform::uiText(kTextReplaceWithDrawing, QStringLiteral("The file %1 exists already. Replace it with the drawing pages of the report?"))))
        return;
    CPrnGridView drawing;
    drawing.SetOffer(&offer);
    drawing.SetOutput(CPrnGridView::Output::Pdf);
    drawing.ClearReport();
    {
        DrawnUnitKey unitKey(offer);
        for (qsizetype i = 0; i < unitRows.size(); ++i) {
            // Only the key changes here; no unit is loaded between the pages.
            unitKey.Set(unitRows[i]);
            // Breaks go between pages only: three units get two breaks and none at the end.
            if (i > 0)
                drawing.AddPageBreak();
            drawing.AddDrawingPage();
        }
    }
    drawing.ReportMissingTemplates();
    QString error;
    if (!drawing.WritePdf(path, &error))
        platform::showMessage(platform::uiText(kTextDrawingNotWritten,
                                               QStringLiteral("The report was written without its drawing pages, which could not be written: %1"))
                                  .arg(error),
                              QString(), platform::MessageButtons::Ok, platform::MessageIcon::Error);
}
