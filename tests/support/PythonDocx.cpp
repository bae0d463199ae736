/*
 * Runs a caller's script in the system's python3, after a fixed opening that loads the document,
 * and sorts the outcome into reader not available, failure with a message, or success with the
 * printed output.
 */
#include "support/PythonDocx.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>

OutsideRead ReadWithPythonDocx(const QString& docx, const QString& script)
{
    // Debian's python3-docx belongs to Debian's interpreter, whatever else the PATH offers
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"), {QStringLiteral("/usr/bin")});
    if (python.isEmpty())
        return {};
    QProcess reader;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PYTHONIOENCODING"), QStringLiteral("utf-8"));
    reader.setProcessEnvironment(environment);
    // Opening and script join into one program, so the script has to start unindented. The path
    // follows the code as sys.argv[1].
    reader.start(python, {QStringLiteral("-c"),
                          QStringLiteral("import sys\n"
                                         "try:\n"
                                         "    import docx\n"
                                         "except ImportError:\n"
                                         "    sys.exit(77)\n"
                                         "document = docx.Document(sys.argv[1])\n")
                              + script,
                          docx});
    if (!reader.waitForFinished(60000))
        return {true, false, QStringLiteral("python3 did not finish")};
    // 77 is the opening's own sign for a failed import, so a missing python-docx counts as not
    // available and not as a failed read. A script that exits with 77 itself is taken the same
    // way.
    if (reader.exitCode() == 77)
        return {};
    const bool ok = reader.exitStatus() == QProcess::NormalExit && reader.exitCode() == 0;
    return {true, ok, QString::fromUtf8(ok ? reader.readAllStandardOutput() : reader.readAllStandardError())};
}
