#include "drawings/ProductionDrawing.h"

#include "app/InterfaceText.h"
#include "offer/COffer.h"
#include "platform/cad/CadDrawing.h"
#include "platform/cad/CadDrawingFile.h"
#include "platform/cad/CadDxfWriter.h"
#include "platform/messages/MessageBox.h"
#include "platform/values/FileNames.h"
#include "reports/ReportValueTags.h"

#include <QDir>
#include <QFileInfo>

namespace {

constexpr int kTextDwgAsDxf = 996200;        // "... save it as %1 in the DXF format?"
constexpr int kTextDrawingNotSaved = 996201; // "The drawing could not be saved: %1"

const QString kOfferDrawingsFolder = QStringLiteral("DWG");
const QString kDxfExtension = QStringLiteral(".dxf");
const QString kNativeExtension = QStringLiteral(".tcw");

QString ValidFileName(QString name)
{
    COffer::MakeValidFileName(name);
    return name;
}

// "<customer>-Off<year><number>", the offer's part of its drawing folder and file names
QString OfferStem(const COffer& offer)
{
    return QStringLiteral("%1-Off%2%3").arg(offer.Header().m_strCustomer, QString::number(offer.Header().m_nYear), offer.Header().m_strProgrs);
}

} // namespace

ProductionDrawing::~ProductionDrawing() = default;

ProductionDrawing::FileFormat ProductionDrawing::FileFormatOf(const QString& path)
{
    const QString extension = QFileInfo(path).suffix().toLower();
    if (extension == QLatin1String("tcw"))
        return FileFormat::Native;
    if (extension == QLatin1String("dxf"))
        return FileFormat::Dxf;
    if (extension == QLatin1String("dwg"))
        return FileFormat::Dwg;
    return FileFormat::Unknown;
}

QString ProductionDrawing::DefaultFileName() const
{
    // what tells the drawings of an offer apart stays whole when the name is cut to fit; each
    // unit's six views have a name of their own
    if (m_bAllViews)
        return platform::FitFileName(ValidFileName(QStringLiteral("Off%1-%2-%3-%4").arg(QString::number(m_offer.Header().m_nYear),
                                                                                       m_offer.Header().m_strProgrs,
                                                                                       m_offer.Header().m_strCustomer,
                                                                                       m_offer.Unit().m_strReference)),
                                     QStringLiteral("-Pannelli") + kDxfExtension);
    return platform::FitFileName(ValidFileName(QStringLiteral("%1-%2").arg(OfferStem(m_offer), m_offer.Unit().m_strReference)),
                                 QStringLiteral("-%1").arg(QChar(u'A' + m_nCurrentViewType)) + kDxfExtension);
}

bool ProductionDrawing::SaveDrawingAs(QString answer)
{
    if (!m_pDrawing || answer.isEmpty())
        return false;
    FileFormat format = FileFormatOf(answer);
    if (format == FileFormat::Unknown) {
        answer += kNativeExtension;
        format = FileFormat::Native;
    }
    if (format == FileFormat::Dwg) {
        // no DWG writer exists here: the same name as DXF, which every CAD program reads
        answer = answer.chopped(kDxfExtension.size()) + kDxfExtension;
        if (platform::showMessage(InterfaceText(kTextDwgAsDxf).arg(QDir::toNativeSeparators(answer)), QString(),
                                  platform::MessageButtons::YesNo, platform::MessageIcon::Question)
            != platform::MessageAnswer::Yes)
            return false;
        format = FileFormat::Dxf;
    }
    return WriteDrawing(answer, format);
}

bool ProductionDrawing::WriteDrawing(const QString& path, FileFormat format) const
{
    // written beside the active drawing: its full name stays the template's, so the drawing is
    // kept for the unit
    QString reason;
    const bool written = format == FileFormat::Dxf ? CadDxfWriter::Write(*m_pDrawing, path, &reason)
                                                   : CadDrawingFile::Write(*m_pDrawing, path, &reason);
    if (!written)
        platform::showMessage(InterfaceText(kTextDrawingNotSaved).arg(reason), QString(), platform::MessageButtons::Ok,
                              platform::MessageIcon::Error);
    return written;
}

QString ProductionDrawing::OfferDrawingPath() const
{
    const QString stem = OfferStem(m_offer);
    // a long customer's name or unit reference is cut to what a file system takes; the unit's
    // key stays whole
    return kOfferDrawingsFolder + u'/' + platform::FitFileName(ValidFileName(stem)) + u'/'
           + platform::FitFileName(ValidFileName(QStringLiteral("%1-%2").arg(stem, m_offer.Unit().m_strReference)),
                                   QStringLiteral("-%1").arg(m_offer.Units().m_nIdUnitRow) + kDxfExtension);
}

QString ProductionDrawing::TemporaryDrawingPath(qint32 unitRow)
{
    return QStringLiteral("DWG/TEMP/dwg%1.tcw").arg(unitRow);
}

bool ProductionDrawing::SaveDrawingToFolder(qint32 request)
{
    if (!m_pDrawing)
        return false;
    const bool toOfferFolder = request == kSaveToOfferFolder;
    const QString path = toOfferFolder ? OfferDrawingPath() : TemporaryDrawingPath(m_offer.Units().m_nIdUnitRow);
    // a folder that cannot be made fails the write, which tells why
    QDir().mkpath(QFileInfo(path).path());
    return WriteDrawing(path, toOfferFolder ? FileFormat::Dxf : FileFormat::Native);
}

bool ProductionDrawing::OpenDrawingFile(const QString& path, QString* error)
{
    m_pPreviewDrawing = CadDrawingFile::Read(path.isEmpty() ? TemporaryDrawingPath(m_offer.Units().m_nIdUnitRow) : path, error);
    return m_pPreviewDrawing != nullptr;
}
