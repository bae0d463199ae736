#include "app/WorkingFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

TEST(CreateFolderIfMissing, MakesOneMissingFolderAndLeavesWhatExists)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString charts = root.filePath(QStringLiteral("charts"));

    CreateFolderIfMissing(charts);
    EXPECT_TRUE(QFileInfo(charts).isDir());

    // an existing folder keeps what it holds
    QFile chart(QDir(charts).filePath(QStringLiteral("fan.png")));
    ASSERT_TRUE(chart.open(QIODevice::WriteOnly));
    chart.close();
    CreateFolderIfMissing(charts);
    EXPECT_TRUE(chart.exists());

    // a file of that name stays a file
    const QString file = root.filePath(QStringLiteral("taken"));
    QFile taken(file);
    ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
    taken.close();
    CreateFolderIfMissing(file);
    EXPECT_TRUE(QFileInfo(file).isFile());

    // one level only: a missing parent is not made
    const QString nested = root.filePath(QStringLiteral("missing/charts"));
    CreateFolderIfMissing(nested);
    EXPECT_FALSE(QFileInfo::exists(nested));
}
