/*
 * Finds the folder for report files and puts printing's questions to the user through two
 * replaceable prompts, one for the file to save and one for the printer. Without a prompt the
 * proposal or the device is taken as it stands. askPrinter() passes a PDF file named in the dialog
 * on to askReplaceFile(), which asks through showMessage() whether an existing file may be written
 * over.
 */
#include "platform/print/OutputFiles.h"

#include "platform/messages/MessageBox.h"
#include "platform/messages/UiTexts.h"
#include "platform/print/PrinterDevice.h"
#include "platform/settings/Profile.h"

#include <QDir>
#include <QFileInfo>
#include <utility>

namespace platform::print {

namespace {

constexpr int kTextReplaceFile = 993318;
constexpr int kTextFileKept = 993319;

SaveFilePrompt& saveFilePrompt()
{
    static SaveFilePrompt prompt;
    return prompt;
}

PrinterPrompt& printerPrompt()
{
    static PrinterPrompt prompt;
    return prompt;
}

QString withoutTrailingSeparator(QString folder)
{
    // Stops at one character, so that the root folder "/" is not cut to nothing.
    while (folder.size() > 1 && (folder.endsWith(u'/') || folder.endsWith(u'\\')))
        folder.chop(1);
    return folder;
}

} // namespace

QString outputFolder(const Profile& profile, FileFormat format)
{
    const QString path = QStringLiteral("Path");
    const QString subfolder = format == FileFormat::Pdf ? QStringLiteral("PDF") : QStringLiteral("RTF");
    const QString setting = format == FileFormat::Pdf ? QStringLiteral("PDFPath") : QStringLiteral("RTFPATH");
    const QString installation = withoutTrailingSeparator(
        profile.readText(path, QStringLiteral("Installation"), QDir::currentPath()));
    const QString own = installation + u'/' + subfolder;
    // A stored ".\PDF\" is cut to ".\PDF" and compared as "./PDF", so with the installation in
    // "D:/App" it gives "D:/App/PDF".
    const QString stored = withoutTrailingSeparator(profile.readText(path, setting, own));
    // the installation's own folder, however the separators were written
    if (stored.isEmpty() || QString(stored).replace(u'\\', u'/') == QStringLiteral("./") + subfolder)
        return own;
    return stored;
}

SaveFilePrompt setSaveFilePrompt(SaveFilePrompt prompt)
{
    return std::exchange(saveFilePrompt(), std::move(prompt));
}

std::optional<QString> askSaveFile(const QString& proposedPath)
{
    if (const SaveFilePrompt& prompt = saveFilePrompt())
        return prompt(proposedPath);
    return proposedPath;
}

PrinterPrompt setPrinterPrompt(PrinterPrompt prompt)
{
    return std::exchange(printerPrompt(), std::move(prompt));
}

bool askPrinter(PrinterDevice& device)
{
    if (const PrinterPrompt& prompt = printerPrompt())
        // the dialog names its file without asking about one that exists, as every print asks
        return prompt(device) && (device.pdfFile.isEmpty() || askReplaceFile(device.pdfFile));
    // No dialog was shown here, so an existing PDF file raises no question about replacing it.
    return !device.printerName.isEmpty() || !device.pdfFile.isEmpty();
}

bool askReplaceFile(const QString& path)
{
    // The file name is filled in here, because the other overload shows keptMessage as it comes
    // and fills %1 in the question alone.
    return askReplaceFile(path, uiText(kTextFileKept, QStringLiteral("Nothing was printed: the file %1 is kept as it was."))
                                    .arg(QDir::toNativeSeparators(path)));
}

bool askReplaceFile(const QString& path, const QString& keptMessage, const QString& question)
{
    if (!QFileInfo::exists(path))
        return true;
    const QString asked =
        question.isEmpty() ? uiText(kTextReplaceFile, QStringLiteral("The file %1 exists already. Replace it?")) : question;
    // Any answer other than Yes keeps the file.
    if (showMessage(asked.arg(QDir::toNativeSeparators(path)), QString(), MessageButtons::YesNo, MessageIcon::Question)
        == MessageAnswer::Yes)
        return true;
    showMessage(keptMessage, QString(), MessageButtons::Ok, MessageIcon::Information);
    return false;
}

} // namespace platform::print
