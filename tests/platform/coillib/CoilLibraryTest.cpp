// The process-wide coil library: start-up, the override file, the refusal before start-up.
#include "CoilFixtures.h"

#include "platform/coillib/CoilCatalogue.h"
#include "platform/coillib/CoilCodes.h"
#include "platform/coillib/CoilLibrary.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <cstdlib>

namespace {

using namespace coiltest;

// Rates through the process-wide library, so the result depends on the last Initialise call. That
// makes it a probe for which tables are in force.
double ratedCapacity()
{
    CoilRatingResult out;
    EXPECT_EQ(CoilLibrary::Rate(HeatingCoil(), out), 1);
    return CapacityKW(out);
}

// The assertion makes this a void function, and a failed open leaves only the helper, not the
// calling test.
void writeOverride(const QString& folder, const QByteArray& text)
{
    QDir(folder).mkpath(QStringLiteral("coillib"));
    QFile file(folder + QStringLiteral("/coillib/catalogue.json"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file is flushed and closed when it goes out of scope, so an Initialise after this call
    // reads the whole text.
    file.write(text);
}

TEST(CoilLibraryDeathTest, RefusesToRateBeforeStartUp)
{
    // The threadsafe style runs the test binary again for the child process, so no start-up done
    // by another test can leak into it.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Expectations inside the child do not reach the parent, so the child reports through its exit
    // code: 0 when both calls refuse.
    EXPECT_EXIT(
        {
            CoilRatingResult out;
            const int rated = CoilLibrary::Rate(HeatingCoil(), out);
            PairRatingResult pairOut;
            const int pairCode = CoilLibrary::RatePair(PairRatingInput{}, pairOut);
            std::exit(rated == 0 && out[CoilOut::ErrorCode] == double(NotInitialised) && pairCode == NotInitialised ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

TEST(CoilLibrary, OverrideFileReplacesTablesAndAMalformedOneIsRefused)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.path() + QLatin1Char('/');

    // The folder holds no override yet, so this start-up gives the baseline from the built-in
    // tables.
    EXPECT_EQ(CoilLibrary::Initialise(path), 0);
    EXPECT_EQ(CoilLibrary::DataFolder(), path);
    const double builtIn = ratedCapacity();

    // a catalogue that credits the P3012 fins with 20 % more heat transfer
    QJsonObject root = QJsonDocument::fromJson(CoilCatalogue::builtIn().toJson()).object();
    QJsonArray geometries = root.value(QStringLiteral("geometries")).toArray();
    // Qt's JSON values are copies: a changed row has to be put back into the array, and the array
    // back into the root below.
    for (qsizetype i = 0; i < geometries.size(); ++i) {
        QJsonArray row = geometries.at(i).toArray();
        if (row.at(2).toInt() == 2) {
            row.replace(13, 1.2);
            geometries.replace(i, row);
        }
    }
    root.insert(QStringLiteral("geometries"), geometries);
    writeOverride(folder.path(), QJsonDocument(root).toJson());
    EXPECT_EQ(CoilLibrary::Initialise(path), 0);
    // The air side is one of several resistances in series, so 20 % there gives a smaller gain in
    // capacity; 1 % is enough to show that the file was read.
    EXPECT_GT(ratedCapacity(), builtIn * 1.01);

    // One text that does not parse, one fin row with only three values, and one tube row with a
    // negative value.
    for (const QByteArray& bad : {QByteArray("{ not json"), QByteArray(R"({"fins": [[1, 220, 2710]]})"),
                                  QByteArray(R"({"tubes": [[0, -390, 8930, 10, 160]]})")}) {
        writeOverride(folder.path(), bad);
        EXPECT_EQ(CoilLibrary::Initialise(path), -2) << bad.constData();
        // The previous start-up had the 1.2 factor in force. A refused file therefore returns the
        // library to the built-in tables and does not keep the ones loaded before.
        EXPECT_DOUBLE_EQ(ratedCapacity(), builtIn);
    }
}

TEST(CoilLibrary, CatalogueSurvivesItsOwnJson)
{
    CoilCatalogue copy = CoilCatalogue::builtIn();
    // The copy starts as the built-in catalogue, so this shows that its own JSON is accepted and
    // alters nothing.
    ASSERT_TRUE(copy.applyOverride(CoilCatalogue::builtIn().toJson()));
    EXPECT_EQ(copy.toJson(), CoilCatalogue::builtIn().toJson());
}

} // namespace
