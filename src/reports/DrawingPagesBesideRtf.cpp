#include "reports/DrawingPagesBesideRtf.h"

#include "offer/COffer.h"
#include "platform/messages/MessageBox.h"
#include "platform/messages/UiTexts.h"
#include "platform/print/OutputFiles.h"
#include "platform/settings/Profile.h"
#include "reports/CPrnGridView.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

constexpr int kTextNotWritten = 993301;
constexpr int kTextDrawingKept = 993324;
constexpr int kTextCopyKept = 993325;

// The drawing pages name the unit of the offer's unit key while they are added.
class DrawnUnitKey
{
public:
    explicit DrawnUnitKey(COffer& offer) : m_offer(offer), m_loaded(offer.Units().m_nIdUnitRow) {}
    ~DrawnUnitKey() { m_offer.EditUnits().m_nIdUnitRow = m_loaded; }
    DrawnUnitKey(const DrawnUnitKey&) = delete;
    DrawnUnitKey& operator=(const DrawnUnitKey&) = delete;
    void Set(qint32 unitRow) { m_offer.EditUnits().m_nIdUnitRow = unitRow; }

private:
    COffer& m_offer;
    qint32 m_loaded;
};

} // namespace

void PrintDrawingPagesBesideRtf(COffer& offer, const QList<qint32>& unitRows)
{
    CPrnGridView drawing;
    drawing.SetOffer(&offer);
    drawing.SetOutput(CPrnGridView::Output::Pdf);
    // the report itself is written by now
    drawing.SetKeptFileText(platform::uiText(
        kTextDrawingKept, QStringLiteral("The report was written without its drawing pages: the file %1 is kept as it was.")));
    drawing.ClearReport();
    {
        DrawnUnitKey unitKey(offer);
        for (qsizetype i = 0; i < unitRows.size(); ++i) {
            unitKey.Set(unitRows[i]);
            if (i > 0)
                drawing.AddPageBreak();
            drawing.AddDrawingPage();
        }
    }
    drawing.ReportMissingTemplates();
    if (!drawing.Print())
        return;
    const QString pdf = drawing.LastWrittenFile();
    const QDir folder(platform::print::outputFolder(platform::profile(), platform::print::FileFormat::Rtf));
    const QString copy = folder.filePath(QFileInfo(pdf).fileName());
    // one folder for both outputs holds the file already
    if (QFileInfo(copy) == QFileInfo(pdf))
        return;
    if (!platform::print::askReplaceFile(
            copy, platform::uiText(kTextCopyKept,
                                   QStringLiteral("The drawing pages were written to %1; the file %2 beside the report is kept as it was."))
                      .arg(QDir::toNativeSeparators(pdf), QDir::toNativeSeparators(copy))))
        return;
    QFile::remove(copy);
    if (!folder.mkpath(QStringLiteral(".")) || !QFile::copy(pdf, copy))
        platform::showMessage(platform::uiText(kTextNotWritten, QStringLiteral("The report could not be written: %1")).arg(copy),
                              QString(), platform::MessageButtons::Ok, platform::MessageIcon::Error);
}
