#include "app/ShippedFiles.h"

#include "support/SourceTree.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <optional>

namespace {

bool Put(const QString& path, const QByteArray& contents)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
}

QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

QByteArray Sha256(const QByteArray& contents)
{
    return QCryptographicHash::hash(contents, QCryptographicHash::Sha256).toHex();
}

} // namespace

// A working folder made by an earlier version: each file as the install finds it, and what it
// holds afterwards.
TEST(ShippedFiles, ReplacesOnlyEarlierShippedVersionsTheUserHasNotChanged)
{
    QTemporaryDir shipped, working;
    const QByteArray layout = "layout of this version\n";
    const QByteArray oldLayout = "layout of the version before\n";
    const QByteArray olderLayout = "layout of two versions before\n";
    const QByteArray edited = "layout the user arranged\n";
    const struct
    {
        const char* what;
        const char* path;
        std::optional<QByteArray> present;  // in the working folder before the install
        QByteArray after;
        const char* outcome;                // "copied", "upgraded", "kept" or "" (nothing to do)
    } cases[] = {
        {"missing", "rpt/new.ogl", std::nullopt, layout, "copied"},
        {"missing in a folder of its own", "DWG/fans/PAEF.dwg", std::nullopt, layout, "copied"},
        {"the same as shipped", "rpt/same.ogl", layout, layout, ""},
        {"the version before, unchanged", "rpt/emptydmp.ogl", oldLayout, layout, "upgraded"},
        {"two versions before, unchanged", "rpt/older.ogl", olderLayout, layout, "upgraded"},
        {"changed by its user", "rpt/edited.ogl", edited, edited, "kept"},
        {"another file's earlier version", "rpt/swapped.ogl", QByteArray("another file's old text\n"),
         QByteArray("another file's old text\n"), "kept"},
    };
    QByteArray versions = "# every version shipped\n";
    for (const auto& c : cases) {
        ASSERT_TRUE(Put(QDir(shipped.path()).filePath(QString::fromUtf8(c.path)), layout));
        if (c.present) {
            ASSERT_TRUE(Put(QDir(working.path()).filePath(QString::fromUtf8(c.path)), *c.present));
        }
        for (const QByteArray& version : {layout, oldLayout, olderLayout})
            versions += Sha256(version) + "  " + c.path + "\n";
    }
    versions += Sha256("another file's old text\n") + "  rpt/other.ogl\n";
    ASSERT_TRUE(Put(QDir(shipped.path()).filePath(QStringLiteral("shipped-versions.txt")), versions));

    ShippedFiles::Outcome outcome;
    ASSERT_TRUE(ShippedFiles::Install(shipped.path(), working.path(), &outcome)) << outcome.error.toStdString();
    for (const auto& c : cases) {
        const QString path = QString::fromUtf8(c.path);
        EXPECT_EQ(Contents(QDir(working.path()).filePath(path)), c.after) << c.what;
        const QString outcomeName = QString::fromUtf8(c.outcome);
        EXPECT_EQ(outcome.copied.contains(path), outcomeName == QLatin1String("copied")) << c.what;
        EXPECT_EQ(outcome.upgraded.contains(path), outcomeName == QLatin1String("upgraded")) << c.what;
        EXPECT_EQ(outcome.kept.contains(path), outcomeName == QLatin1String("kept")) << c.what;
    }
}

// The database scripts are built into the program, the paragraph sources and notes serve its
// sources: none of them lands in a working folder.
TEST(ShippedFiles, CopiesNeitherScriptsNorSourcesNorNotes)
{
    QTemporaryDir shipped, working;
    for (const char* path : {"sql/language/0001-texts.sql", "paragraph-sources/coil.md", "README.md",
                             "shipped-versions.txt", "rpt/report.ogl"})
        ASSERT_TRUE(Put(QDir(shipped.path()).filePath(QString::fromUtf8(path)), "x\n"));
    ShippedFiles::Outcome outcome;
    ASSERT_TRUE(ShippedFiles::Install(shipped.path(), working.path(), &outcome));
    QStringList found;
    QDirIterator files(working.path(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext())
        found.append(QDir(working.path()).relativeFilePath(files.next()));
    EXPECT_EQ(found, QStringList{QStringLiteral("rpt/report.ogl")});
}

// A file that cannot be written is named; the files after it are installed still.
TEST(ShippedFiles, AFileThatCannotBeWrittenIsNamedAndTheOthersInstalled)
{
    QTemporaryDir shipped, working;
    ASSERT_TRUE(Put(QDir(shipped.path()).filePath(QStringLiteral("DWG/a.dwg")), "a\n"));
    ASSERT_TRUE(Put(QDir(shipped.path()).filePath(QStringLiteral("rpt/b.ogl")), "b\n"));
    // a file where the drawings' folder should be
    ASSERT_TRUE(Put(QDir(working.path()).filePath(QStringLiteral("DWG")), "in the way\n"));
    ShippedFiles::Outcome outcome;
    EXPECT_FALSE(ShippedFiles::Install(shipped.path(), working.path(), &outcome));
    EXPECT_TRUE(outcome.error.contains(QDir(working.path()).filePath(QStringLiteral("DWG/a.dwg"))))
        << outcome.error.toStdString();
    EXPECT_EQ(Contents(QDir(working.path()).filePath(QStringLiteral("rpt/b.ogl"))), QByteArray("b\n"));
}

// The list of shipped versions holds every shipped file as it stands now, so that the next change
// of a file upgrades the folders that hold this one (scripts/shipped-versions.sh writes it).
TEST(ShippedFiles, TheShippedVersionsListHoldsEveryFileAsItStandsNow)
{
    QFile list(DataPath(QStringLiteral("/shipped-versions.txt")));
    ASSERT_TRUE(list.open(QIODevice::ReadOnly));
    const QByteArray listed = list.readAll();
    const QDir data(DataPath(QStringLiteral("/")));
    QDirIterator files(data.path(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString relative = data.relativeFilePath(files.next());
        if (!ShippedFiles::IsShipped(relative))
            continue;
        EXPECT_TRUE(listed.contains("\n" + Sha256(Contents(data.filePath(relative))) + "  " + relative.toUtf8() + "\n"))
            << relative.toStdString() << ": run scripts/shipped-versions.sh";
    }
}
