/*
 * Checks the start and the end of the whole program on sample databases: which databases have to
 * open, what is copied into the globals and caches, which messages appear and what is written to
 * the profile. A test changes files, rows or settings first and then calls InitInstance, because
 * start-up is when they are read. The application object and the globals are shared by all tests,
 * so TearDown calls ExitInstance each time. The later groups upgrade an older offers database and
 * search the filter cache with FindFilter.
 */
#include "app/AppGlobals.h"
#include "app/CLanguage.h"
#include "app/CZEFApp.h"
#include "app/CatalogueTables.h"
#include "app/infoCfgSezione.h"
#include "platform/db/DatabaseSchema.h"
#include "platform/db/ResultCodes.h"
#include "platform/messages/MessageBox.h"
#include "platform/settings/Profile.h"
#include "support/TestDatabases.h"
#include "support/TestWorkingFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

using platform::MessageCapture;

namespace {

const QString kOptions = QStringLiteral("Options");

platform::Profile& Settings()
{
    return platform::profile();
}

// Runs a statement on a database of the program folder before start-up.
bool Execute(const QString& database, const QString& sql)
{
    // The source is declared first and so destroyed last, after the session opened on it. The &&
    // chain keeps the statement from running on a session that did not open.
    CDataSource source;
    CDBCmdBase session;
    return OpenDatabase(database, source, DatabaseSettings(Settings(), database)) && session.Open(source)
        && session.ExecuteSQL(sql);
}

class StartupTest : public testing::Test
{
protected:
    void SetUp() override { ZEF_REQUIRE_DATABASES(folder); }
    // Some tests call ExitInstance themselves, and others end after a failed start, so it has to
    // bear a second call and a call with little or nothing open.
    void TearDown() override { theApp.ExitInstance(); }

    TestWorkingFolder folder;
};

class StartupOnEngines : public testing::TestWithParam<DbEngine>
{
protected:
    void SetUp() override { ZEF_REQUIRE_DATABASES(folder); }
    void TearDown() override { theApp.ExitInstance(); }

    // The parameter is already set when gtest builds the fixture, so a member can take the engine
    // of the run from it.
    TestWorkingFolder folder{GetParam()};
};

TEST_P(StartupOnEngines, TheSampleDatabasesStartWithoutAMessageAndFillTheCaches)
{
    MessageCapture capture;
    ASSERT_TRUE(theApp.InitInstance());
    EXPECT_TRUE(capture.messages().isEmpty()) << qPrintable(capture.texts().join(u'\n'));

    // sessions, text tables and settings
    EXPECT_TRUE(theApp.m_dbMacchine.isOpen());
    EXPECT_TRUE(theApp.m_dbLanguage.isOpen());
    EXPECT_TRUE(theApp.m_dbOfferte.isOpen());
    EXPECT_TRUE(theApp.m_dbPrezzi.isOpen());
    EXPECT_TRUE(theApp.m_dbTemplate.isOpen());
    // Of the sessions checked here, this is the one that start-up leaves closed.
    EXPECT_FALSE(theApp.m_dbGlossario.isOpen());
    EXPECT_EQ(g_LanguageName, u"English");
    EXPECT_EQ(g_Language.Name(), u"English");
    EXPECT_EQ(g_PrintLanguage.Name(), u"English");
    EXPECT_EQ(g_UserName, u"User");
    EXPECT_EQ(g_DrawingsPath, u"./DWG/");
    EXPECT_EQ(theApp.m_strReportPath, u"./rpt/");
    EXPECT_EQ(theApp.m_strBmpPath, u"./bmp/");
    EXPECT_TRUE(g_bDrawScaled);
    EXPECT_TRUE(g_bPdfAvailable);
    EXPECT_EQ(Settings().readText(QStringLiteral("Path"), QStringLiteral("Installation")), QDir::currentPath());
    for (const char* name : {"PDF", "RTF", "DWG", "DWG/TEMP", "EXPORT", "dmp"})
        EXPECT_TRUE(QFileInfo(QString::fromLatin1(name)).isDir()) << name;

    // tables copied into memory
    ASSERT_EQ(g_SectionConfig.size(), 32);
    // The argument is a section id and not an index into g_SectionConfig, which the id of the row
    // found confirms.
    EXPECT_EQ(FindSectionConfig(21)->IDSEZIONE, 21);
    EXPECT_EQ(GetNamedSetting(QStringLiteral("DIFFPANNELLOMINIMO")), 100.0);
    EXPECT_EQ(GetNamedSetting(QStringLiteral("MAXLENMODULO2")), 2500.0);
    EXPECT_EQ(GetNamedSetting(QStringLiteral("vat")), -1.0);  // names are matched as spelt
    // -1 stands for a name that is not found. "vat" in small letters therefore counts as unknown,
    // although VAT is stored as 22.
    EXPECT_EQ(GetNamedSetting(QStringLiteral("NOTHING")), -1.0);
    EXPECT_DOUBLE_EQ(VatFactor(), 0.22);  // the sample's 22 %
    EXPECT_EQ(g_SheetMetalPrices[0], Currency(2, 1000));     // LAMZN
    EXPECT_EQ(g_SheetMetalPrices[4], Currency(2, 9000));     // LAMPREV
    // An array made with {} is all zeros, so this asks only that at least one value was loaded.
    // The same holds for the fixed times.
    EXPECT_NE(g_Discounts, decltype(g_Discounts){});
    EXPECT_NE(g_FixedTimes, decltype(g_FixedTimes){});
    // twenty attenuation rows in id order (the filters' between the casing and the silencers),
    // the last repeated to the 38th
    EXPECT_EQ(g_SectionAttenuation[0][0], 98.0);
    EXPECT_EQ(g_SectionAttenuation[0][2], 26.2);  // the A-weighting as the totals subtract it
    EXPECT_EQ(g_SectionAttenuation[2][0], 101.0);
    EXPECT_EQ(g_SectionAttenuation[19][0], 204.0);
    EXPECT_EQ(g_SectionAttenuation[37], g_SectionAttenuation[19]);

    // the caches answer
    ASSERT_EQ(theApp.m_pRsAccessories.SetFilter(QStringLiteral("IDSEZIONE = 21")), hresult::S_OK);
    EXPECT_GT(theApp.m_pRsAccessories.GetRecordCount(), 0);
    // SetFilter has also moved to the first matching row and filled the accessor, so the fields
    // can be read without a move.
    EXPECT_EQ(theApp.m_accAccessories.sectionType, 21);

    // The cursor goes to the first row before Find, so that the whole cache lies ahead of the
    // search.
    theApp.m_pRsPressureDrops.MoveFirst();
    ASSERT_EQ(theApp.m_pRsPressureDrops.Find(QStringLiteral("IDSEZIONE = 10")), hresult::S_OK);
    EXPECT_FALSE(theApp.m_pRsPressureDrops.IsEOF());
    EXPECT_EQ(theApp.m_accPressureDrops.IDSEZIONE, 10);

    // Seek ignores the case of letters: "lamal" lands on LAMAL. A code that is not there gives the
    // end-of-rowset code and no error.
    ASSERT_EQ(theApp.m_pRsPrices.Seek(QStringLiteral("lamal")), hresult::S_OK);
    EXPECT_EQ(theApp.m_accPrices.CODINTERNO, u"LAMAL");
    EXPECT_EQ(theApp.m_pRsPrices.Seek(QStringLiteral("NO SUCH CODE")), hresult::DB_S_ENDOFROWSET);

    // The first two brackets each pair an id of the third with 99. The count of 4 holds only if
    // both halves of an AND must match; an AND taken for an OR could let in other rows.
    ASSERT_EQ(theApp.m_pRsSheetMetal.SetFilter(
                  QStringLiteral("(IDSEZIONE = 21 AND IDMACCHINA = 99) OR (IDSEZIONE = 99 AND IDMACCHINA = 3) "
                                 "OR (IDSEZIONE = 21 AND IDMACCHINA = 3)")),
              hresult::S_OK);
    EXPECT_EQ(theApp.m_pRsSheetMetal.GetRecordCount(), 4);
    EXPECT_EQ(theApp.m_accSheetMetal.IDSEZIONE, 21);
    EXPECT_EQ(theApp.m_accSheetMetal.F[0], u"@BASE1@/2");
    EXPECT_EQ(theApp.m_accSheetMetal.MATERIALE, u"1");

    ASSERT_EQ(theApp.m_pRsAttenuation.SetFilter(QStringLiteral("IDSEZIONE = 202")), hresult::S_OK);
    EXPECT_EQ(theApp.m_accAttenuation.bands[4], 16.0);

    theApp.m_pRsDrawingFiles.MoveFirst();
    // The pattern has * for any run of characters, where standard SQL writes %.
    ASSERT_EQ(theApp.m_pRsDrawingFiles.Find(QStringLiteral("NOMEBLOCCO LIKE 'MANI*'")), hresult::S_OK);
    EXPECT_EQ(theApp.m_accDrawingFiles.FILEDISEGNO, u"BlocchiAccessori.tcw");

    ASSERT_EQ(theApp.m_pRsPanelDivisions.SetFilter(QStringLiteral("IDSEZIONE = 26")), hresult::S_OK);
    EXPECT_EQ(theApp.m_pRsPanelDivisions.GetRecordCount(), 1);
    EXPECT_EQ(theApp.m_accPanelDivisions.FACCIA, -5.0);

    ASSERT_EQ(theApp.m_pRsPlateCoefficients.SetFilter(QStringLiteral("LARGHEZZA = 1070")), hresult::S_OK);
    EXPECT_EQ(theApp.m_accPlateCoefficients.COEFF, 0.95);

    theApp.m_pRsSpecification.SetFilter(QString());
    ASSERT_EQ(theApp.m_pRsSpecification.SetFilter(QStringLiteral("IDSEZIONE = 1000")), hresult::S_OK);
    EXPECT_EQ(theApp.m_accSpecification.DOCUMENTO, u"UnitClosing.docx");

    ASSERT_TRUE(theApp.FindFilter(QStringLiteral("IDFILTRO = 3"), 2));
    EXPECT_EQ(theApp.m_accFilters.EFFICIENZA, 2);
    EXPECT_EQ(theApp.m_accFilters.SUBRANGE, 1);
    EXPECT_EQ(theApp.m_accFilters.DIMATEL, 595);
    EXPECT_EQ(theApp.m_accFilters.CODPREZZOTELAIO, u"TELAIO595");
    EXPECT_EQ(theApp.m_accFilters.CODARTICOLOTELAIO, u"T-595");
    // The argument is not the frame's own id: 25 leads to the frame with IDTELAIO 3, and 30 leads
    // to none.
    ASSERT_TRUE(theApp.FindFilterFrame(25));
    EXPECT_EQ(theApp.m_accFilterFrames.IDTELAIO, 3);
    EXPECT_FALSE(theApp.FindFilterFrame(30));

    // the warm-up has sent its search
    theApp.m_fanWarmUpJob.WaitForEnd();
    // The job runs on its own thread beside the rest of start-up, so before the wait the state
    // could still be kRunning.
    EXPECT_EQ(theApp.m_fanWarmUpJob.GetState(), 0);
}

INSTANTIATE_TEST_SUITE_P(Engines, StartupOnEngines, testing::Values(DbEngine::SQLite, DbEngine::PostgreSQL),
                         [](const testing::TestParamInfo<DbEngine>& info) {
                             // The engine becomes part of the test name, where gtest accepts only
                             // letters, digits and underscores.
                             return TestDatabases::engineName(info.param).toStdString();
                         });

struct MissingDatabase
{
    const char* file;
    // The complete text expected as the last message when the file is missing from archivi.
    const char* message;
};

// gtest finds this overload through the namespace of the type and shows the file name for a
// parameter; without it the struct would be printed as raw bytes.
void PrintTo(const MissingDatabase& m, std::ostream* os)
{
    *os << m.file;
}

class MissingDatabaseTest : public testing::TestWithParam<MissingDatabase>
{
protected:
    void SetUp() override { ZEF_REQUIRE_DATABASES(folder); }
    void TearDown() override { theApp.ExitInstance(); }
    TestWorkingFolder folder;
};

TEST_P(MissingDatabaseTest, GivesItsMessageAndEndsStartUp)
{
    ASSERT_TRUE(QFile::remove(QStringLiteral("archivi/") + QString::fromLatin1(GetParam().file)));
    MessageCapture capture;
    EXPECT_FALSE(theApp.InitInstance());
    // An ASSERT, because last() may not be called on an empty list.
    ASSERT_FALSE(capture.messages().isEmpty());
    EXPECT_EQ(capture.messages().last().text, QString::fromLatin1(GetParam().message));
    // This holds for all four files, also when the missing one is not the offers database: a
    // failed start leaves no offers session open.
    EXPECT_FALSE(theApp.m_dbOfferte.isOpen());
    EXPECT_EQ(theApp.ExitInstance(), 0);
    // no offers session, so no counters
    EXPECT_FALSE(Settings().contains(kOptions, QStringLiteral("NOFFERTE")));
    EXPECT_FALSE(Settings().contains(kOptions, QStringLiteral("NMACCHINE")));
    EXPECT_FALSE(g_DataSourceMacchine.isOpen());
}

INSTANTIATE_TEST_SUITE_P(Databases, MissingDatabaseTest,
                         testing::Values(MissingDatabase{"macchine.db", "Unable to open macchine MDB"},
                                         MissingDatabase{"offerte.db", "Unable to open OFFERTE MDB"},
                                         MissingDatabase{"prezzi.db", "Unable to open PREZZI.MDB"},
                                         MissingDatabase{"language.db", "Unable to open LANGUAGE.MDB"}),
                         [](const testing::TestParamInfo<MissingDatabase>& info) {
                             // baseName drops the extension, because a dot is not allowed in a
                             // test name: macchine.db becomes macchine.
                             return QFileInfo(QString::fromLatin1(info.param.file)).baseName().toStdString();
                         });

TEST_F(StartupTest, ExitCountsTheOffersAndTheirUnits)
{
    ASSERT_TRUE(Execute(QStringLiteral("offerte"), QStringLiteral("INSERT INTO OFFERTE (PROGR) VALUES (1), (2)")));
    ASSERT_TRUE(Execute(QStringLiteral("offerte"), QStringLiteral("INSERT INTO OFFERTE_RIGHE (IDOffer) VALUES (1)")));
    MessageCapture capture;
    ASSERT_TRUE(theApp.InitInstance());
    EXPECT_EQ(theApp.ExitInstance(), 0);
    // The default of -99 cannot be a count, so an entry that was not written would show. Two
    // offers and one row in OFFERTE_RIGHE must give 2 and 1.
    EXPECT_EQ(Settings().readInt(kOptions, QStringLiteral("NOFFERTE"), -99), 2);
    EXPECT_EQ(Settings().readInt(kOptions, QStringLiteral("NMACCHINE"), -99), 1);
    EXPECT_FALSE(theApp.m_dbOfferte.isOpen());
    EXPECT_FALSE(theApp.m_pRsFilters.IsOpen());
    EXPECT_TRUE(capture.messages().isEmpty());
}

TEST_F(StartupTest, ADatabaseFolderWithoutTheCatalogueGivesWayToTheDefault)
{
    Settings().writeText(QStringLiteral("Path"), QStringLiteral("SharedMDBPathNew"), folder.filePath(QStringLiteral("nowhere")));
    MessageCapture capture;
    ASSERT_TRUE(theApp.InitInstance());
    EXPECT_TRUE(capture.messages().isEmpty());
    // Start-up corrects the setting itself and not just the path in use, so the next start begins
    // with the default folder.
    EXPECT_EQ(Settings().readText(QStringLiteral("Path"), QStringLiteral("SharedMDBPathNew")), u"./archivi/");
}

TEST_F(StartupTest, WithoutTheDefaultFolderEitherTheCatalogueCannotBeOpened)
{
    Settings().writeText(QStringLiteral("Path"), QStringLiteral("SharedMDBPathNew"), QStringLiteral("elsewhere/"));
    ASSERT_TRUE(QDir(QStringLiteral("archivi")).removeRecursively());
    MessageCapture capture;
    EXPECT_FALSE(theApp.InitInstance());
    EXPECT_EQ(capture.messages().last().text, u"Unable to open macchine MDB");
    // The default is written although that folder is gone too; the failure comes only when the
    // catalogue is opened.
    EXPECT_EQ(Settings().readText(QStringLiteral("Path"), QStringLiteral("SharedMDBPathNew")), u"./archivi/");
}

TEST_F(StartupTest, WithoutTheTemplatesDatabaseStartUpGoesOn)
{
    // Unlike the databases of MissingDatabaseTest, this one may be absent: start-up succeeds
    // without a message and its session stays closed.
    ASSERT_TRUE(QFile::remove(QStringLiteral("TEMPLATE/template.db")));
    MessageCapture capture;
    ASSERT_TRUE(theApp.InitInstance());
    EXPECT_TRUE(capture.messages().isEmpty());
    EXPECT_FALSE(theApp.m_dbTemplate.isOpen());
}

TEST_F(StartupTest, AFailingCacheQueryIsReportedOnceAndStartUpGoesOn)
{
    // Breaks one query in the middle of the loading sequence, so that the caches before it and
    // those after it can be told apart.
    ASSERT_TRUE(Execute(QStringLiteral("macchine"), QStringLiteral("DROP TABLE \"PERDITE DI CARICO\"")));
    MessageCapture capture;
    ASSERT_TRUE(theApp.InitInstance());
    EXPECT_EQ(capture.messages().size(), 1);
    // the caches before it stay, the loading ends there
    EXPECT_TRUE(theApp.m_pRsAccessories.IsOpen());
    EXPECT_FALSE(theApp.m_pRsPressureDrops.IsOpen());
    EXPECT_FALSE(theApp.m_pRsPrices.IsOpen());
    EXPECT_FALSE(theApp.m_pRsFilters.IsOpen());
    EXPECT_TRUE(g_SectionConfig.isEmpty());
    EXPECT_FALSE(theApp.FindFilter(QStringLiteral("IDFILTRO = 1"), 2));
    // A search in a cache that was not opened is answered and does not fail hard: FindFilter gives
    // false and Find gives E_INVALIDARG.
    EXPECT_EQ(theApp.m_pRsPressureDrops.Find(QStringLiteral("IDSEZIONE = 1")), hresult::E_INVALIDARG);
    // the standard values are loaded all the same
    EXPECT_EQ(GetNamedSetting(QStringLiteral("VAT")), 22.0);
}

// The discounts and fixed times are one-row tables: a second row is reported and the first in the
// order of the values is used, whatever order the rows were stored in; an empty table is reported
// and gives zeros.
TEST_P(StartupOnEngines, OneRowTablesAreCheckedForTheirRow)
{
    ASSERT_TRUE(Execute(QStringLiteral("prezzi"), QStringLiteral("DELETE FROM SCONTI")));
    // Adds a second row that is stored after the sample's but sorts before it, since its T1 is -1.
    // Finding -1 in g_FixedTimes[0] shows that the order of the values decides and not the order
    // of storage.
    ASSERT_TRUE(Execute(QStringLiteral("prezzi"),
                        QStringLiteral("INSERT INTO TEMPI_FISSI (T1, T2, T3, T4, T5, T6, T7, T8, T9, T10) "
                                       "VALUES (-1, 2, 3, 4, 5, 6, 7, 8, 9, 10)")));
    // Filled with 5 beforehand, so the zeros expected below must come from this start and cannot
    // be left over from an earlier state.
    g_Discounts.fill(5.0);
    MessageCapture capture;
    ASSERT_TRUE(theApp.InitInstance());
    // Comparing the complete list also fixes the order, SCONTI before TEMPI_FISSI, and rules out
    // further messages.
    EXPECT_EQ(capture.texts(),
              QStringList({QStringLiteral("The price table \"SCONTI\" holds 0 rows instead of one. Its "
                                          "values are taken as zero."),
                           QStringLiteral("The price table \"TEMPI_FISSI\" holds 2 rows instead of one. "
                                          "Only the row of the lowest values is used.")}));
    EXPECT_EQ(g_Discounts, decltype(g_Discounts){});
    EXPECT_EQ(g_FixedTimes[0], -1.0);
    EXPECT_EQ(g_FixedTimes[9], 10.0);
}

TEST_F(StartupTest, AStartAfterAFailedOneLoadsEverythingOnce)
{
    ASSERT_TRUE(QFile::rename(QStringLiteral("archivi/language.db"), QStringLiteral("language.db")));
    {
        // A capture with its own scope takes the messages of the failed start, so the outer one
        // can be required to stay empty.
        MessageCapture capture;
        EXPECT_FALSE(theApp.InitInstance());
        theApp.ExitInstance();
    }
    ASSERT_TRUE(QFile::rename(QStringLiteral("language.db"), QStringLiteral("archivi/language.db")));
    MessageCapture capture;
    ASSERT_TRUE(theApp.InitInstance());
    theApp.ExitInstance();
    ASSERT_TRUE(theApp.InitInstance());
    // The globals outlive ExitInstance, so a load that only appended would show a multiple of 32
    // here.
    EXPECT_EQ(g_SectionConfig.size(), 32);
    EXPECT_TRUE(capture.messages().isEmpty());
}

TEST_F(StartupTest, ADatabaseThatCannotBeCheckedIsReportedAndStartUpGoesOn)
{
    QFile glossary(QStringLiteral("archivi/glossario.db"));
    ASSERT_TRUE(glossary.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // These bytes do not form a SQLite header, so the file exists but cannot be read as a
    // database.
    glossary.write(QByteArray(4096, 'x'));
    glossary.close();
    // Overwritten 1 together with Updated 0 asks for the check after an installation. That check
    // covers the glossary too, although start-up opens no session for it.
    Settings().writeInt(kOptions, QStringLiteral("Overwritten"), 1);
    Settings().writeInt(kOptions, QStringLiteral("Updated"), 0);
    MessageCapture capture;
    ASSERT_TRUE(theApp.InitInstance());
    EXPECT_EQ(capture.texts(), QStringList{QStringLiteral("Cannot execute database control")});
    // The flags are reset even though one database could not be checked, so the next start does
    // not ask for the same check again.
    EXPECT_EQ(Settings().readInt(kOptions, QStringLiteral("Overwritten"), -1), 0);
    EXPECT_EQ(Settings().readInt(kOptions, QStringLiteral("Updated"), -1), 1);
}

TEST_F(StartupTest, WithoutTheFanLibraryDataOnlyTheFirstMessageIsShown)
{
    ASSERT_TRUE(QDir(QStringLiteral("database")).removeRecursively());
    MessageCapture capture;
    ASSERT_TRUE(theApp.InitInstance());
    // The whole list is compared: one message in all, and InitInstance still returns true.
    EXPECT_EQ(capture.texts(), QStringList{QStringLiteral("Archivi Comefri non trovati o non corretti")});
}

TEST_F(StartupTest, AFileWhereAWorkingFolderShouldBeIsLeftAlone)
{
    // An empty file takes the name of a working folder, so that folder cannot be made.
    QFile file(QStringLiteral("PDF"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    MessageCapture capture;
    ASSERT_TRUE(theApp.InitInstance());
    EXPECT_TRUE(QFileInfo(QStringLiteral("PDF")).isFile());
    // The name already taken does not stop the others: the nested folder is still created.
    EXPECT_TRUE(QFileInfo(QStringLiteral("DWG/TEMP")).isDir());
    EXPECT_TRUE(capture.messages().isEmpty());
}

// An offers database of the previous version: its last script has not run yet.
class OldDatabaseTest : public StartupTest
{
protected:
    // Replaces the sample offers database with one built from only part of its scripts. The base
    // SetUp has to come first, because it prepares the folder and the settings read here.
    void SetUp() override
    {
        StartupTest::SetUp();
        ASSERT_TRUE(QFile::remove(QStringLiteral("archivi/offerte.db")));
        CDataSource source;
        CDBCmdBase session;
        const QStringList scripts = DatabaseSchema::scripts(QStringLiteral("offerte"));
        ASSERT_TRUE(source.create(QStringLiteral("offerte"), DatabaseSettings(Settings(), QStringLiteral("offerte"))));
        ASSERT_TRUE(session.Open(source));
        // the database as it was before the script that adds agency 1
        const auto agency = std::find_if(scripts.cbegin(), scripts.cend(), [](const QString& script) {
            return script.endsWith(QLatin1String("-agency.sql"));
        });
        // If no script matched, the range below would cover the whole list and the database would
        // not be an old one.
        ASSERT_NE(agency, scripts.cend());
        // Runs the scripts before the one found and not that one itself: if it stood at index 4,
        // indexes 0 to 3 would run.
        ASSERT_TRUE(DatabaseSchema::runScripts(session, scripts.mid(0, int(agency - scripts.cbegin()))));
        ASSERT_TRUE(session.ExecuteSQL(QStringLiteral("INSERT INTO OFFERTE (PROGR, CLIENTE) VALUES (7, 'kept')")));
        // The part of the file name before the first dash is the version, so a name beginning with
        // 007- would give 7. The last script in the list is taken as the newest.
        latest = QFileInfo(scripts.last()).fileName().section(u'-', 0, 0).toInt();
        // Makes sure that an upgrade is really pending; otherwise the tests below would pass
        // without one.
        ASSERT_LT(DatabaseSchema::version(session), latest);
    }

    // Reads through the application's own session, so it is meant for after a successful
    // InitInstance.
    int offersVersion()
    {
        return DatabaseSchema::version(theApp.m_dbOfferte);
    }

    int latest = 0;
};

TEST_F(OldDatabaseTest, IsUpgradedAtStartUpAndKeepsItsRows)
{
    MessageCapture capture;
    ASSERT_TRUE(theApp.InitInstance());
    EXPECT_TRUE(capture.messages().isEmpty());
    EXPECT_EQ(offersVersion(), latest);
    ASSERT_TRUE(theApp.m_dbOfferte.OpenQuery(QStringLiteral("SELECT CLIENTE FROM OFFERTE WHERE PROGR = 7")));
    EXPECT_EQ(theApp.m_dbOfferte.m_command.text(1), u"kept");
    // nothing asked for the check after an installation: the flags are not written
    EXPECT_FALSE(Settings().contains(kOptions, QStringLiteral("Overwritten")));
    EXPECT_FALSE(Settings().contains(kOptions, QStringLiteral("Updated")));
}

TEST_F(OldDatabaseTest, AnInstallationWithoutTheUpdateRequestLeavesTheFlags)
{
    // Overwritten alone is no request, since Updated is missing from the profile. The upgrade runs
    // all the same, so it does not depend on these flags.
    Settings().writeInt(kOptions, QStringLiteral("Overwritten"), 1);
    MessageCapture capture;
    ASSERT_TRUE(theApp.InitInstance());
    EXPECT_EQ(offersVersion(), latest);
    EXPECT_EQ(Settings().readInt(kOptions, QStringLiteral("Overwritten"), -1), 1);
    EXPECT_FALSE(Settings().contains(kOptions, QStringLiteral("Updated")));
}

TEST_F(OldDatabaseTest, TheCheckAfterAnInstallationResetsItsFlags)
{
    // The pair 1 and 0 is the request; afterwards it reads 0 and 1, and the next start finds
    // nothing to do for it.
    Settings().writeInt(kOptions, QStringLiteral("Overwritten"), 1);
    Settings().writeInt(kOptions, QStringLiteral("Updated"), 0);
    MessageCapture capture;
    ASSERT_TRUE(theApp.InitInstance());
    EXPECT_EQ(offersVersion(), latest);
    EXPECT_EQ(Settings().readInt(kOptions, QStringLiteral("Overwritten"), -1), 0);
    EXPECT_EQ(Settings().readInt(kOptions, QStringLiteral("Updated"), -1), 1);
}

TEST_F(OldDatabaseTest, AFailedUpgradeEndsStartUpWithTheMessageOfTheLanguage)
{
    // the pending script adds agency 1, which is there already
    ASSERT_TRUE(Execute(QStringLiteral("offerte"), QStringLiteral("INSERT INTO AGENZIE (IDAGENZIA, DESCR) VALUES (1, 'mine')")));
    for (const auto& [language, message] :
         {std::pair{"Italiano", "Errore nell'esecuzione del controllo archivi"},
          std::pair{"italiano", "Database update failed."}}) {
        // The language is matched as spelt: "Italiano" gives the Italian message, while "italiano"
        // is not recognised and gives the English one.
        Settings().writeText(kOptions, QStringLiteral("Language"), QString::fromLatin1(language));
        MessageCapture capture;
        EXPECT_FALSE(theApp.InitInstance());
        ASSERT_FALSE(capture.messages().isEmpty());
        EXPECT_EQ(capture.messages().last().text, QString::fromUtf8(message)) << language;
        EXPECT_FALSE(theApp.m_dbOfferte.isOpen());
        // Ends the failed start before the next round. The row for agency 1 is still there, so the
        // upgrade fails in the second round as well.
        theApp.ExitInstance();
    }
}

// FindFilter on the sample filters plus two cells of the same type and size.
class FindFilterTest : public StartupTest
{
protected:
    // The rows are inserted before InitInstance, because FindFilter searches the cache filled at
    // start-up and not the database.
    void SetUp() override
    {
        StartupTest::SetUp();
        // Filter 90 has the type and size of filter 3 but efficiency 9 instead of 2. Filter 91 is
        // inactive, so it must not turn up in any result.
        ASSERT_TRUE(Execute(QStringLiteral("macchine"),
                            QStringLiteral("INSERT INTO INFOFILTRI (IDFILTRO, TIPO, EFFICIENZA, DIMB, DIMA, DIMC, IDDIMTELAIO, ATTIVO) "
                                           "VALUES (90, 3, 9, 592, 592, 635, 3, TRUE), (91, 3, 8, 592, 592, 635, 3, FALSE)")));
        MessageCapture capture;
        ASSERT_TRUE(theApp.InitInstance());
    }
};

TEST_F(FindFilterTest, APlainCriteriaBecomesTheFilter)
{
    ASSERT_TRUE(theApp.FindFilter(QStringLiteral("TIPO = 3"), 2));
    EXPECT_EQ(theApp.m_pRsFilters.GetRecordCount(), 9);  // the inactive cell is not in the cache
    EXPECT_EQ(theApp.m_accFilters.IDFILTRO, 3);
    EXPECT_FALSE(theApp.FindFilter(QStringLiteral("TIPO = 99"), 2));
    // the empty criteria clears the filter
    ASSERT_TRUE(theApp.FindFilter(QString(), 2));
    EXPECT_EQ(theApp.m_pRsFilters.GetRecordCount(), 27);
    // a ";" at the start does not split
    EXPECT_FALSE(theApp.FindFilter(QStringLiteral(";EFFICIENZA = 5"), 2));
    // The text is taken whole, semicolon included, and cannot be read as a condition, so no filter
    // is left set.
    EXPECT_EQ(theApp.m_pRsFilters.GetFilter(), QString());
}

TEST_F(FindFilterTest, ASplitCriteriaFindsTheSameCellWithAnotherEfficiency)
{
    // The part before the semicolon finds a cell, whose type and size are then combined with the
    // part after it. Filter 3 gives type 3 and 592 x 592 x 635, and with EFFICIENZA = 9 that leads
    // to filter 90.
    ASSERT_TRUE(theApp.FindFilter(QStringLiteral("IDFILTRO = 3;EFFICIENZA = 9"), 2));
    EXPECT_EQ(theApp.m_accFilters.IDFILTRO, 90);
    // Spaces around the semicolon do not matter. Efficiency 2 is that of filter 3 itself, so the
    // search comes back to the same cell.
    ASSERT_TRUE(theApp.FindFilter(QStringLiteral("IDFILTRO = 3 ; EFFICIENZA = 2"), 2));
    EXPECT_EQ(theApp.m_accFilters.IDFILTRO, 3);
    // the F5 bags of that type are less deep
    EXPECT_FALSE(theApp.FindFilter(QStringLiteral("IDFILTRO = 3;EFFICIENZA = 15"), 2));
}

TEST_F(FindFilterTest, ASplitCriteriaWithoutAFirstCellUsesTheRowReadBefore)
{
    ASSERT_TRUE(theApp.FindFilter(QStringLiteral("IDFILTRO = 90"), 2));
    // no filter 99: type and size still come from filter 90
    ASSERT_TRUE(theApp.FindFilter(QStringLiteral("IDFILTRO = 99;EFFICIENZA = 2"), 2));
    EXPECT_EQ(theApp.m_accFilters.IDFILTRO, 3);
    // The same split criteria now fails, because the row read before is filter 1 and its type and
    // size have no cell of efficiency 2. The result thus depends on the call made before.
    ASSERT_TRUE(theApp.FindFilter(QStringLiteral("IDFILTRO = 1"), 2));
    EXPECT_FALSE(theApp.FindFilter(QStringLiteral("IDFILTRO = 99;EFFICIENZA = 2"), 2));
}

TEST_F(FindFilterTest, ACriteriaThatCannotBeReadClearsTheFilter)
{
    ASSERT_TRUE(theApp.FindFilter(QStringLiteral("TIPO = 5"), 2));
    MessageCapture capture;
    EXPECT_FALSE(theApp.FindFilter(QStringLiteral("COLOUR = 3"), 2));
    EXPECT_EQ(theApp.m_pRsFilters.GetFilter(), QString());
    EXPECT_EQ(theApp.m_pRsFilters.GetRecordCount(), 27);
    // The accessor holds the first row of the unfiltered cache although the call returned false,
    // so a caller has to check the result before using the fields.
    EXPECT_EQ(theApp.m_accFilters.IDFILTRO, 1);
    EXPECT_TRUE(capture.messages().isEmpty());
}

TEST_F(FindFilterTest, OtherModesFindFromTheFirstRow)
{
    ASSERT_TRUE(theApp.FindFilter(QStringLiteral("TIPO = 5"), 2));
    // Mode 2 sets a filter, while modes 1 and 0 look for a row among those the filter lets
    // through. TIPO = 5 is still in force here, so filter 8 is the first row of that type with
    // DIMB 287.
    ASSERT_TRUE(theApp.FindFilter(QStringLiteral("DIMB = 287"), 1));
    EXPECT_EQ(theApp.m_accFilters.IDFILTRO, 8);  // within the filter that is set
    EXPECT_FALSE(theApp.FindFilter(QStringLiteral("DIMB = 1"), 0));
}

} // namespace
