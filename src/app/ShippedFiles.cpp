/*
 * Brings the working folder up to date with the shipped files without overwriting what a user
 * changed. For each file Install compares contents: a missing one is copied, an identical one left
 * alone, one whose hash matches a listed shipped version replaced, and any other kept.
 * ReadVersions supplies those hashes and Write does the replacing.
 */
#include "app/ShippedFiles.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QSet>

namespace ShippedFiles {

namespace {

QByteArray Sha256(const QByteArray& contents)
{
    // Lower-case hex, the form ReadVersions brings the listed hashes to, so that the two compare
    // equal.
    return QCryptographicHash::hash(contents, QCryptographicHash::Sha256).toHex();
}

// each relative path's shipped versions by their hashes
QHash<QString, QSet<QByteArray>> ReadVersions(const QString& path)
{
    QHash<QString, QSet<QByteArray>> versions;
    QFile file(path);
    // Without a readable list no version is known, so Install still copies missing files but keeps
    // every file that differs.
    if (!file.open(QIODevice::ReadOnly))
        return versions;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        // A line holds the hash, two spaces and the path. Only the first gap splits it, so a path
        // may contain spaces, and several lines for one path add up in its set.
        const qsizetype gap = line.indexOf("  ");
        if (line.startsWith('#') || gap <= 0)
            continue;
        versions[QString::fromUtf8(line.mid(gap + 2))].insert(line.left(gap).toLower());
    }
    return versions;
}

bool Write(const QString& path, const QByteArray& contents, QString* error)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        *error = QStringLiteral("cannot create the folder of %1").arg(path);
        return false;
    }
    // written beside the file, then put in its place whole
    QSaveFile file(path);
    // If a step fails, nothing is committed and the target keeps its old contents.
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size() || !file.commit()) {
        *error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

} // namespace

bool IsShipped(const QString& relativePath)
{
    // The slash belongs to the prefix: "sql/a.txt" is left out, "sqlite.txt" is not.
    return !relativePath.startsWith(QLatin1String("sql/")) && !relativePath.startsWith(QLatin1String("paragraph-sources/"))
           && relativePath != QLatin1String("README.md") && relativePath != QLatin1String(kVersionsList);
}

bool Install(const QString& shippedFolder, const QString& workingFolder, Outcome* outcome)
{
    const QDir shipped(shippedFolder);
    const QDir working(workingFolder);
    const QHash<QString, QSet<QByteArray>> versions = ReadVersions(shipped.filePath(QLatin1String(kVersionsList)));
    // Keeps the first error only, while the loop goes on with the remaining files. The outcome
    // must come in with an empty error, or Install returns false.
    const auto fail = [outcome](const QString& error) {
        if (outcome->error.isEmpty())
            outcome->error = error;
    };
    QDirIterator files(shippedFolder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    QStringList relatives;
    while (files.hasNext())
        relatives.append(shipped.relativeFilePath(files.next()));
    // The iterator promises no order; sorting fixes the order of the result lists and which error
    // comes first.
    relatives.sort();
    for (const QString& relative : std::as_const(relatives)) {
        if (!IsShipped(relative))
            continue;
        QFile source(shipped.filePath(relative));
        if (!source.open(QIODevice::ReadOnly)) {
            fail(QStringLiteral("cannot read %1: %2").arg(source.fileName(), source.errorString()));
            continue;
        }
        const QByteArray contents = source.readAll();
        const QString target = working.filePath(relative);
        QString error;
        QFile present(target);
        if (!present.exists()) {
            if (Write(target, contents, &error))
                outcome->copied.append(relative);
            else
                fail(error);
            continue;
        }
        if (!present.open(QIODevice::ReadOnly)) {
            fail(QStringLiteral("cannot read %1: %2").arg(target, present.errorString()));
            continue;
        }
        const QByteArray held = present.readAll();
        // Closed before Write, because Windows does not let an open file be replaced.
        present.close();
        if (held == contents)
            continue;
        // A path missing from the list yields an empty set, so its differing file is kept.
        if (!versions.value(relative).contains(Sha256(held))) {
            outcome->kept.append(relative);
            continue;
        }
        if (Write(target, contents, &error))
            outcome->upgraded.append(relative);
        else
            fail(error);
    }
    return outcome->error.isEmpty();
}

} // namespace ShippedFiles
