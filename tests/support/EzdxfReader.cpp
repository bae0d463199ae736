/*
 * Runs the checkout's Python script on a DXF in a child process, blocking the test until it ends,
 * and turns the JSON it prints to standard output into an object.
 */
#include "support/EzdxfReader.h"
#include "support/SourceTree.h"

#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

#include <gtest/gtest.h>

QJsonObject ReadWithEzdxf(const QString& dxf, const QString& png)
{
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"), {QStringLiteral("/usr/bin")});
    if (python.isEmpty())
        return {};
    QStringList arguments{CheckoutPath(QStringLiteral("/tests/support/dxf_check.py")), dxf};
    if (!png.isEmpty())
        arguments.append(png);
    QProcess reader;
    reader.start(python, arguments);
    if (!reader.waitForFinished(120000)) {
        ADD_FAILURE() << "ezdxf did not finish";
        return {};
    }
    // Code 77 gives an empty object without a test failure, so it must be tested before the next
    // check, which fails on every other nonzero code.
    if (reader.exitCode() == 77)
        return {};
    if (reader.exitStatus() != QProcess::NormalExit || reader.exitCode() != 0) {
        ADD_FAILURE() << "ezdxf could not read the file: " << reader.readAllStandardError().toStdString();
        return {};
    }
    return QJsonDocument::fromJson(reader.readAllStandardOutput()).object();
}
