#pragma once

#include <QString>
#include <functional>
#include <optional>

namespace platform {
class Profile;
}

namespace platform::print {

struct PrinterDevice;

enum class FileFormat { Pdf, Rtf };

// The folder that reports of the format are written to: Path\PDFPath or Path\RTFPATH, by default
// the folder "PDF" or "RTF" of the installation (Path\Installation, the working folder when it is
// not set). A stored "./PDF/" or "./RTF/" is that folder of the installation; the trailing
// separator is cut.
QString outputFolder(const Profile& profile, FileFormat format);

// The questions printing asks the user; the window side installs the dialogs, tests answer them.
// Each set function returns the one installed before.
//
// The file to write, proposed as a full path: the path chosen, or nothing when the user cancels.
using SaveFilePrompt = std::function<std::optional<QString>(const QString& proposedPath)>;
SaveFilePrompt setSaveFilePrompt(SaveFilePrompt prompt);
// Without a prompt installed, the proposal.
std::optional<QString> askSaveFile(const QString& proposedPath);

// The printer to print on, starting from the device given, which the answer changes: false when
// the user cancels, or keeps the file the dialog names where one exists (askReplaceFile).
using PrinterPrompt = std::function<bool(PrinterDevice& device)>;
PrinterPrompt setPrinterPrompt(PrinterPrompt prompt);
// Without a prompt installed: the device as it is, when it names a printer or a PDF file.
bool askPrinter(PrinterDevice& device);

// Whether a print may write the file: true when none exists at the path or the user says Yes to
// replacing it; on No the user is told that nothing was printed and the file is left as it is.
bool askReplaceFile(const QString& path);
// The same, telling keptMessage on No, for a file whose print goes on or was partly written;
// question, %1 the file, in place of the plain one when it is not empty.
bool askReplaceFile(const QString& path, const QString& keptMessage, const QString& question = QString());

} // namespace platform::print
