// The offer transfer commands of the main window: the current offer to a transfer file, and a
// transfer file to a new offer.
#include "ui/CMainFrame.h"

#include "app/AppDatabases.h"
#include "app/AppGlobals.h"
#include "offer/CZEFDoc.h"
#include "app/InterfaceText.h"
#include "controls/CWaitDialog.h"
#include "offer/COffer.h"
#include "offer/OfferTransfer.h"
#include "offer/widgets/CDlgImportOfferta.h"
#include "platform/messages/MessageBox.h"
#include "platform/settings/Profile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// what an imported offer is known by when the user typed no number, or one another offer has
constexpr int kStoredAsText = 993440;
constexpr int kNumberInUseText = 993441;

// The wait dialog follows the operation: the unit, the table and both bars; false once cancelled.
OfferTransfer::Progress FollowIn(CWaitDialog& wait, const bool& proceed, const QString& unitText)
{
    return [&wait, &proceed, unitText](const TransferProgress& progress) {
        wait.SetMessageText(unitText.arg(progress.unit), progress.table);
        wait.SetProgress(100 * (progress.unit - 1) / qMax(progress.units, 1),
                         100 * (progress.block - 1) / qMax(progress.blocks, 1));
        return CWaitDialog::Pump() && proceed;
    };
}

} // namespace

void CMainFrame::OnOfferExport()
{
    COffer& offer = *m_document.GetOffer();
    // an offer stored without the part of its number after the year leaves no "-" behind
    QString number = offer.Header().m_strOfferNumber;
    if (number.endsWith(u'-'))
        number.chop(1);
    QString name = g_UserName + number + QStringLiteral(".txp");
    COffer::MakeValidFileName(name);
    const QString folder = platform::profile().readText(QStringLiteral("Path"), QStringLiteral("ExportPath"),
                                                        QStringLiteral("./EXPORT/"));
    const QString path = QDir(folder).absoluteFilePath(name);

    // a template's key is a key of the templates database
    OfferTransfer transfer(offer.GetSession());
    bool written = false;
    {
        bool proceed = true;
        CWaitDialog wait(&proceed);
        wait.SetMessageText(QStringLiteral("Exporting OFFERTE..."));
        transfer.SetProgress(FollowIn(wait, proceed, QStringLiteral("[MACCHINA %1]")));
        written = QDir().mkpath(folder) && transfer.ExportToFile(offer.Header().m_nIdOffer, -1, path);
    }
    if (transfer.cancelled())
        return;
    if (!written) {
        // the file the user looks for, and why it is not there where the export knows
        QString message = InterfaceText(60000) + u'\n' + QDir::toNativeSeparators(path);
        if (!transfer.error().isEmpty())
            message += u'\n' + transfer.error();
        platform::showMessage(message);
        return;
    }
    // the text names the file where it has "%s", or else its first "%"
    QString done = InterfaceText(60020);
    const qsizetype percent = done.indexOf(u'%');
    if (!done.contains(QLatin1String("%s")) && percent >= 0)
        done.replace(percent, 1, QStringLiteral("%s"));
    platform::showMessage(done.replace(QLatin1String("%s"), QDir::toNativeSeparators(path)));
}

void CMainFrame::OnOfferImport()
{
    CDBCmdBase& offers = appSessions().m_dbOfferte;
    CDlgImportOfferta dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    QFile input(dialog.m_strFilePath);
    TransferFile::ReadError error = TransferFile::ReadError::NotRecognised;
    QString problem;
    const std::optional<TransferFile> file =
        input.open(QIODevice::ReadOnly) ? TransferFile::read(input.readAll(), &error, &problem) : std::nullopt;
    if (!file) {
        platform::showMessage(error == TransferFile::ReadError::Invalid
                                  ? QStringLiteral("Not a valid file") + u'\n' + problem
                                  : InterfaceText(60060));
        return;
    }

    OfferTransfer transfer(offers);
    qint32 imported = -1;
    {
        bool proceed = true;
        CWaitDialog wait(&proceed, InterfaceText(60080));
        wait.SetMessageText(QStringLiteral("Importing OFFERTE..."));
        transfer.SetProgress(FollowIn(wait, proceed, InterfaceText(60070).replace(QLatin1String("%d"), QLatin1String("%1"))));
        imported = transfer.ImportOffer(*file, {dialog.m_nIdAgenzia, dialog.m_strSerieAg,
                                                dialog.m_strProgrs, QFileInfo(dialog.m_strFilePath).absoluteFilePath()});
    }
    if (imported == -1) {
        if (!transfer.error().isEmpty())
            platform::showMessage(transfer.error());
        return;
    }
    QString done = InterfaceText(60090);
    if (dialog.m_strProgrs.trimmed().isEmpty())
        done += u'\n' + InterfaceText(kStoredAsText).arg(transfer.offerNumber());
    else if (transfer.offerNumber() != transfer.wantedNumber())
        done += u'\n' + InterfaceText(kNumberInUseText).arg(transfer.wantedNumber(), transfer.offerNumber());
    platform::showMessage(done);
}
