/*
 * Brings the application up and takes it down around shared sessions, in-memory caches and global
 * tables. Start-up goes from folders and libraries through settings and the database check to data
 * sources, then the sessions on them, then the caches filled through those sessions; each stage
 * needs the one before. Moving in a cache refills its bound record, so the filter lookups change
 * the row that other readers of the same cache see. Shutdown counts the offers while their session
 * is open, waits for the warm-up, and closes caches before databases.
 */
#include "app/CZEFApp.h"

#include "app/AppGlobals.h"
#include "app/CLanguage.h"
#include "app/CatalogueTables.h"
#include "app/InterfaceLanguage.h"
#include "app/InterfaceText.h"
#include "app/RegistrySettings.h"
#include "app/infoCfgSezione.h"
#include "platform/coillib/CoilLibrary.h"
#include "platform/db/ResultCodes.h"
#include "platform/fanlib/ComefriLibrary.h"
#include "platform/messages/MessageBox.h"
#include "platform/messages/UiTexts.h"
#include "platform/print/OutputFormats.h"
#include "platform/print/PrinterDevice.h"
#include "platform/settings/Profile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

// Constructing this global only binds references and default members; settings and databases wait
// for InitInstance.
CZEFApp theApp;

namespace {

const QString kOptions = QStringLiteral("Options");
const QString kPath = QStringLiteral("Path");

// whether the messages of the database check are the Italian ones
bool ItalianMessages(const platform::Profile& profile)
{
    // A profile without a Language entry reads as English, so only the exact text "Italiano" gives
    // Italian messages.
    return profile.readText(kOptions, QStringLiteral("Language"), QStringLiteral("English"))
        == QLatin1String("Italiano");
}

// Writes a count of the offers database to the profile: the first column of the query's first
// row, -1 when there is none.
void WriteCounter(CDBCmdBase& session, const QString& sql, const QString& name)
{
    // A count over an empty table still returns one row holding 0, so 0 means no offers and -1
    // means that the count could not be made.
    CRowset rows;
    const bool counted = session.query(sql, {}, rows) && rows.hasRow();
    platform::profile().writeInt(kOptions, name, counted ? rows.toLong(1) : -1);
}

} // namespace

// The session members are references into appSessions(), the same place CPrezzi takes its sessions
// from, so both work on the same connections and this object does not own them.
CZEFApp::CZEFApp()
    : m_dbMacchine(appSessions().m_dbMacchine),
      m_dbOfferte(appSessions().m_dbOfferte),
      m_dbTemplate(appSessions().m_dbTemplate),
      m_dbPrezzi(appSessions().m_dbPrezzi),
      m_dbLanguage(appSessions().m_dbLanguage),
      m_dbGlossario(appSessions().m_dbGlossario)
{
}

CZEFApp::~CZEFApp() = default;

bool CZEFApp::InitInstance()
{
    WriteVersionValues(platform::profile(), QDir::currentPath());
    return LoadStartupData();
}

bool CZEFApp::LoadStartupData()
{
    platform::Profile& profile = platform::profile();

    // working folders of the documents the program writes; an existing file of the same name
    // is left alone
    for (const char* folder : {"PDF", "RTF", "DWG", "DWG/TEMP", "EXPORT", "dmp"}) {
        // mkdir creates one level only, so "DWG" has to stand before "DWG/TEMP" in the list.
        if (!QFileInfo::exists(QString::fromLatin1(folder)))
            QDir().mkdir(QString::fromLatin1(folder));
    }

    const platform::print::OutputFormats formats = platform::print::availableOutputFormats();
    g_bPdfAvailable = formats.pdf;
    g_bRtfAvailable = formats.rtf;
    if (!g_bPdfAvailable)
        platform::showMessage(QStringLiteral("The PDF Printer is not correctly installed.\n\nPDF Generation is not supported"),
                              QStringLiteral(" ZEF"));

    CoilLibrary::Initialise(QStringLiteral("./"));
    // The fan library is initialised only once its archives are loaded. Either failure shows its
    // message and start-up goes on.
    if (ComefriLibrary::LoadArchives(QStringLiteral("./database")) < 0)
        platform::showMessage(QStringLiteral("Archivi Comefri non trovati o non corretti"));
    else if (ComefriLibrary::Initialise() < 0)
        platform::showMessage(QStringLiteral("Impossibile inizializzare libreria calcolo ventilatori Comefri"));

    // the rest of start-up runs while the warm-up works
    m_fanWarmUpJob.m_nSwitch = 1;
    // Started without window or message, so PostNotify posts nothing for this job unless SetNotify
    // names them later.
    m_fanWarmUpJob.Start(nullptr, 0);

    const StartupSettings settings = CompleteStartupSettings(profile);
    g_bPrintScaledPrn = false;
    g_bDrawPrintScaled = false;
    g_bDrawScaled = true;
    m_strReportPath = settings.reportPath;
    m_strBmpPath = settings.bmpPath;
    g_UserName = settings.userName;
    g_UserEMail = settings.userEMail;
    g_LanguageName = settings.languageName;
    LoadQtTranslations(g_LanguageName);
    m_nSkipDefaultValues = settings.skipDefaultValues;

    // the database folder; one without a readable catalogue gives way to the default
    QString folder = settings.sharedDatabasePath;
    // Only SQLite has a catalogue file that can be tried here; the temporary QFile closes again at
    // the end of the condition. Other engines keep the configured folder.
    if (DbConnectionSettings::fromProfile(profile, folder).engine() == DbEngine::SQLite
        && !QFile(CDataSource::filePath(QStringLiteral("macchine"), folder)).open(QIODevice::ReadOnly)) {
        folder = QStringLiteral("./archivi/");
        // Stored as well as used, because the server test and the database check below are handed
        // the profile and not this folder.
        profile.writeText(kPath, QStringLiteral("SharedMDBPathNew"), folder);
    }
    const QString provider =
        profile.readText(kOptions, QStringLiteral("Provider"), QStringLiteral("Microsoft.JET.OLEDB.4.0"));

    // a server that is away or refuses the login is one message, not one for each database
    if (!ReachDatabaseServer(profile, true))
        return false;
    // A failed upgrade ends start-up here, before any data source is opened; a check that cannot
    // run only shows a message.
    if (!CheckDatabases(profile))
        return false;

    const struct
    {
        const char* file;
        CDataSource* source;
        const char* failure;
    } sources[] = {
        {"macchine.mdb", &g_DataSourceMacchine, "Unable to open macchine MDB"},
        {"offerte.mdb", &g_DataSourceOfferte, "Unable to open OFFERTE MDB"},
        {"prezzi.mdb", &g_DataSourcePrezzi, "Unable to open PREZZI.MDB"},
        {"language.mdb", &g_DataSourceLanguage, "Unable to open LANGUAGE.MDB"},
    };
    for (const auto& s : sources) {
        const QString file = QString::fromLatin1(s.file);
        // The password is looked up by the file's base name, so "macchine.mdb" asks for the one of
        // "macchine". The first source that fails ends start-up with its own message.
        if (!OpenAccessDataSource(QDir(folder).filePath(file), *s.source, provider,
                                  DatabasePassword(profile, QFileInfo(file).completeBaseName()))) {
            platform::showMessage(QString::fromLatin1(s.failure));
            return false;
        }
    }

    g_DrawingsPath = profile.readText(kPath, QStringLiteral("DisegniPath"));

    // both tables start on the interface language; printing reopens the print language
    g_Language.Open(g_LanguageName, -1);
    g_PrintLanguage.Open(g_LanguageName, -1);
    platform::setTextLookup([](int textNumber) { return InterfaceText(textNumber); });

    // Tried in this order up to the first failure, and the sessions after it are left unopened.
    // ExitInstance still runs then, which is why it tests the offers session before counting.
    if (!m_dbMacchine.Open(g_DataSourceMacchine) || !m_dbLanguage.Open(g_DataSourceLanguage)
        || !m_dbOfferte.Open(g_DataSourceOfferte) || !m_dbPrezzi.Open(g_DataSourcePrezzi))
        return false;
    OpenTemplates(profile);

    LoadCatalogueCaches();
    // The result is not tested: start-up also succeeds when the standard values cannot be read.
    LoadStandardValues();
    return true;
}

bool CZEFApp::CheckDatabases(platform::Profile& profile)
{
    const QString overwritten = QStringLiteral("Overwritten");
    const QString updated = QStringLiteral("Updated");
    // Read before the upgrade runs. Only Overwritten = 1 together with Updated = 0 counts as a
    // fresh installation; the defaults 0 and 99 make missing entries fail the test.
    const bool afterInstallation =
        profile.readInt(kOptions, overwritten, 0) == 1 && profile.readInt(kOptions, updated, 99) == 0;
    const bool italian = ItalianMessages(profile);
    switch (UpgradeDatabases(profile)) {
    case DatabaseUpgrade::Done:
        break;
    case DatabaseUpgrade::CannotRun:
        platform::showMessage(italian ? QStringLiteral("Impossibile eseguire VALIDORA per controllo archivi")
                                      : QStringLiteral("Cannot execute database control"));
        break;
    case DatabaseUpgrade::Failed:
        platform::showMessage(italian ? QStringLiteral("Errore nell'esecuzione del controllo archivi")
                                      : QStringLiteral("Database update failed."));
        return false;
    }
    // A failed upgrade has already returned, so this method then leaves both flags as they were
    // for the next start. Otherwise they become 0 and 1, and the next start no longer counts as
    // following an installation.
    if (afterInstallation) {
        profile.writeInt(kOptions, overwritten, 0);
        profile.writeInt(kOptions, updated, 1);
    }
    return true;
}

void CZEFApp::OpenTemplates(const platform::Profile& profile)
{
    const QString name = QStringLiteral("template");
    const DbConnectionSettings settings = DatabaseSettings(profile, name);
    // The templates are optional: a missing SQLite file is passed over without a message. Other
    // engines have no file to look for, so opening is tried directly.
    if (settings.engine() == DbEngine::SQLite && !QFileInfo::exists(CDataSource::filePath(name, settings.folder)))
        return;
    if (OpenDatabase(name, g_DataSourceTemplate, settings))
        m_dbTemplate.Open(g_DataSourceTemplate);
}

int CZEFApp::ExitInstance()
{
    // The session is closed when start-up stopped early; the counters in the profile then keep
    // their earlier values.
    if (m_dbOfferte.isOpen()) {
        WriteCounter(m_dbOfferte, QStringLiteral("SELECT count(progr) from offerte"), QStringLiteral("NOFFERTE"));
        WriteCounter(m_dbOfferte, QStringLiteral("SELECT count(idofferrighe) from offerte_righe"),
                     QStringLiteral("NMACCHINE"));
    }
    // the warm-up may still be in the fan library
    m_fanWarmUpJob.WaitForEnd();
    // The caches go first because they were opened on the sessions that CloseDatabases ends. The
    // sync comes last so that it covers the counters written above.
    CloseCaches();
    CloseDatabases();
    platform::profile().sync();
    return 0;
}

// --- Catalogue caches ----------------------------------------------------------------------------

namespace {

template <class Record>
bool OpenCache(CCachedRecordset& cache, CDBCmdBase& session, const QString& sql, Record& record)
{
    // Binding follows only a successful open. From then on the record shows the cache's current
    // row, which is why callers can seek and then read a field straight from the record.
    if (!cache.Open(session, sql))
        return false;
    cache.Bind(record);
    return true;
}

} // namespace

void CZEFApp::LoadCatalogueCaches()
{
    // Starting from closed caches and empty tables lets the loading be repeated without doubling
    // the rows that are appended later.
    CloseCaches();
    ClearCatalogueTables();
    g_SectionConfig.clear();

    // Where a sort ends in 1, the table's first column breaks ties, so prices with the same
    // CODINTERNO come in a fixed order.
    if (!OpenCache(m_pRsAccessories, m_dbMacchine, CAccessoriADOAccessor::CatalogueQuery(),
                   m_accAccessories)
        || !OpenCache(m_pRsPressureDrops, m_dbMacchine,
                      QStringLiteral("SELECT * FROM \"PERDITE DI CARICO\" ORDER BY IDSEZIONE"), m_accPressureDrops)
        || !OpenCache(m_pRsPrices, m_dbPrezzi, QStringLiteral("SELECT * FROM PREZZI ORDER BY CODINTERNO, 1"),
                      m_accPrices))
        return;
    // not tested: without its index the price cache answers no seek
    m_pRsPrices.SetIndex(QStringLiteral("CODINTERNO"));
    if (!OpenCache(m_pRsSheetMetal, m_dbMacchine,
                   QStringLiteral("SELECT * FROM LAMIERATI ORDER BY IDSEZIONE, \"ORDER\", 1"), m_accSheetMetal)
        || !OpenCache(m_pRsAttenuation, m_dbMacchine, QStringLiteral("SELECT * FROM ATTENUAZIONI_SEZ ORDER BY IDATT"),
                      m_accAttenuation))
        return;
    // Has to follow the opening of the sheet-metal cache, whose rows it arranges by section type
    // and model.
    m_sheetMetal.Index();

    // Placed after the price cache has its index, because the sheet-metal prices are sought in it.
    // A failure of one of the five caches above returns before this call and leaves these tables
    // unloaded too.
    LoadSessionTables();

    // The chain is a statement of its own: the first cache that fails leaves those after it
    // closed. The LEFT JOIN keeps filters without a frame, and their frame columns then read as 0
    // or empty.
    OpenCache(m_pRsDrawingFiles, m_dbMacchine, QStringLiteral("SELECT * FROM FILEDWG ORDER BY 1"), m_accDrawingFiles)
        && OpenCache(m_pRsPanelDivisions, m_dbMacchine,
                     QStringLiteral("SELECT * FROM \"INFO DIVISIONI PANNELLI\" ORDER BY IDSEZIONE, \"ORDER\", 1"),
                     m_accPanelDivisions)
        && OpenCache(m_pRsFilters, m_dbMacchine,
                     QStringLiteral("SELECT INFOFILTRI.*, \"TELAI PER FILTRI\".* FROM INFOFILTRI "
                                    "LEFT JOIN \"TELAI PER FILTRI\" ON INFOFILTRI.IDDIMTELAIO = \"TELAI PER FILTRI\".IDTELAIO "
                                    "WHERE ATTIVO = TRUE ORDER BY INFOFILTRI.IDFILTRO"),
                     m_accFilters)
        && OpenCache(m_pRsPlateCoefficients, m_dbMacchine,
                     QStringLiteral("SELECT * FROM COEFF_RECUPERATORE_STATICO ORDER BY 1"), m_accPlateCoefficients)
        && OpenCache(m_pRsFilterFrames, m_dbMacchine,
                     QStringLiteral("SELECT * FROM \"TELAI PER FILTRI\" ORDER BY IDTELAIO"), m_accFilterFrames)
        && OpenCache(m_pRsSpecification, m_dbMacchine,
                     QStringLiteral("SELECT * FROM CAPITOLATO ORDER BY IDSEZIONE, ORDINE, 1"), m_accSpecification);
}

void CZEFApp::LoadSessionTables()
{
    CRowset rows;
    if (m_dbMacchine.query(QStringLiteral("SELECT * FROM ATTENUAZIONI_SEZ ORDER BY IDATT"), {}, rows)) {
        // a table with fewer rows repeats its last row to the end
        std::array<double, 10> last{};
        rows.moveFirst();
        for (std::array<double, 10>& tableRow : g_SectionAttenuation) {
            // Past the last row nothing is read and the values stay. With three rows, the fourth
            // entry and those after it repeat row three; an empty table fills them all with zeros.
            for (int column = 1; rows.hasRow() && column <= int(last.size()); ++column)
                last[size_t(column - 1)] = rows.toDouble(column);
            tableRow = last;
            rows.moveNext();
        }
    } else {
        QString text;
        platform::showMessage(g_PrintLanguage.GetText(1200030, text));
    }

    LoadOneRowPriceTable(QStringLiteral("SCONTI"), g_Discounts);
    LoadSheetMetalPrices();
    LoadOneRowPriceTable(QStringLiteral("TEMPI_FISSI"), g_FixedTimes);

    constexpr int kMaxSectionTypes = 41;
    if (m_dbMacchine.query(QStringLiteral("SELECT IDSEZIONE,NUMACC, IDPERDITE, LEN, FILEGEN, POSLEN FROM SEZIONI "
                                          "ORDER BY IDSEZIONE"),
                           {}, rows)) {
        // Rows come in ascending IDSEZIONE, so a table with more than 41 keeps the 41 lowest. The
        // column numbers below follow the SELECT list, and both have to change together.
        for (bool row = rows.moveFirst(); row && g_SectionConfig.size() < kMaxSectionTypes; row = rows.moveNext()) {
            infoCfgSezione config;
            config.IDSEZIONE = rows.toLong(1);
            config.NUMACC = rows.toLong(2);
            config.IDPERDITE = rows.toLong(3);
            config.LEN = rows.toLong(4);
            config.FILEGEN = rows.text(5);
            config.POSLEN = rows.toLong(6);
            g_SectionConfig.append(config);
        }
    }
}

void CZEFApp::LoadOneRowPriceTable(const QString& table, std::span<double> values)
{
    // ordered by every column, so that a table holding more than its one row reads the same on
    // every engine and at every start
    QStringList order;
    // Two values give "1,2", so the query ends in ORDER BY 1,2. The span's length therefore must
    // not exceed the table's column count, or the query fails.
    for (size_t column = 1; column <= values.size(); ++column)
        order.append(QString::number(column));
    CRowset rows;
    if (!m_dbPrezzi.query(QStringLiteral("SELECT * FROM %1 ORDER BY %2").arg(table, order.join(u',')), {}, rows))
        return;
    const bool hasRow = rows.moveFirst();
    // A table without rows sets every value to 0, whereas a query that failed has returned above
    // and left the values as they were.
    for (size_t column = 1; column <= values.size(); ++column)
        values[column - 1] = hasRow ? rows.toDouble(int(column)) : 0.0;
    // Only a message: the values are already set, from the first row in sort order when there are
    // several. No row picks text 907100, several pick 907101.
    if (rows.rowCount() != 1) {
        QString text;
        g_PrintLanguage.GetText(rows.rowCount() == 0 ? 907100 : 907101, text);
        platform::showMessage(text.arg(table).arg(rows.rowCount()));
    }
}

void CZEFApp::LoadSheetMetalPrices()
{
    for (size_t i = 0; i < g_SheetMetalPriceCodes.size(); ++i) {
        // The seek goes through the CODINTERNO index set in LoadCatalogueCaches, and a hit moves
        // the bound record to the row whose PREZZO is taken.
        if (m_pRsPrices.Seek(g_SheetMetalPriceCodes[i]) == hresult::S_OK)
            g_SheetMetalPrices[i] = m_accPrices.PREZZO;
    }
}

// Inserts into g_NamedSettings without clearing it, so a name that the table lacks keeps the value
// it had.
bool CZEFApp::LoadStandardValues()
{
    CRowset rows;
    if (!m_dbMacchine.query(QStringLiteral("SELECT * FROM \"VALORI STANDARD\" ORDER BY 1"), {}, rows))
        return false;
    // a later row of the same name replaces the earlier value
    for (bool row = rows.moveFirst(); row; row = rows.moveNext())
        g_NamedSettings.insert(rows.text(2), rows.toDouble(3));
    return true;
}

void CZEFApp::CloseCaches()
{
    // Also runs before the first load, so Close has to accept a cache that was never opened. A
    // cache added to the class belongs in this list, or it stays open across a reload and at exit.
    for (CCachedRecordset* cache :
         {&m_pRsAccessories, &m_pRsPressureDrops, &m_pRsDrawingFiles, &m_pRsPanelDivisions, &m_pRsSheetMetal,
          &m_pRsAttenuation, &m_pRsSpecification, &m_pRsPrices, &m_pRsPlateCoefficients, &m_pRsFilters,
          &m_pRsFilterFrames})
        cache->Close();
}

// --- Filter lookups ------------------------------------------------------------------------------

bool CZEFApp::FindFilter(const QString& criteria, int mode)
{
    if (!m_pRsFilters.IsOpen())
        return false;
    qint32 result = hresult::S_OK;
    const qsizetype split = criteria.indexOf(u';');
    // Covers a criteria without ";" (-1) and one that begins with it (0); both are used whole as
    // the filter.
    if (mode == 2 && split <= 0) {
        m_pRsFilters.SetFilter(QString());
        result = m_pRsFilters.SetFilter(criteria);
    } else if (mode == 2) {
        // the filter of the same type and size that meets the right part; with no row for the
        // left part the bound record still holds the row read before
        result = m_pRsFilters.SetFilter(criteria.left(split));
        if (!hresult::failed(result)) {
            // With "IDFILTRO = 7;CLASSE = 3" and filter 7 of type 2 measuring 600, 500 and 50, the
            // text becomes "TIPO = 2 and CLASSE = 3 and DIMA = 600 and DIMB = 500 and DIMC = 50".
            // All five parts go into one arg call, so a percent sign inside the criteria is not
            // taken for a place marker.
            const QString sameCell = QStringLiteral("TIPO = %1 and %2 and DIMA = %3 and DIMB = %4 and DIMC = %5")
                                         .arg(QString::number(m_accFilters.TIPO), criteria.mid(split + 1),
                                              QString::number(m_accFilters.DIMA), QString::number(m_accFilters.DIMB),
                                              QString::number(m_accFilters.DIMC));
            m_pRsFilters.SetFilter(QString());
            result = m_pRsFilters.SetFilter(sameCell);
        }
    } else {
        // The filter is left as it stands, so the search runs among the rows that the last filter
        // lets through.
        m_pRsFilters.MoveFirst();
        result = m_pRsFilters.Find(criteria);
    }
    // A readable criteria that meets no row also gives false, but keeps its filter; only an
    // unreadable one goes on to the reset below.
    if (!hresult::failed(result))
        return !m_pRsFilters.IsEOF();
    m_pRsFilters.SetFilter(QString());
    m_pRsFilters.MoveFirst();
    return false;
}

bool CZEFApp::FindFilterFrame(qint16 depth)
{
    // Works from the current row of the filter cache, so FindFilter has to have found one first.
    // Two dimensions come from that filter's own frame and only the depth from the caller.
    const QString criteria = QStringLiteral("DIMATEL = %1 and DIMBTEL = %2 and DIMCTEL = %3")
                                 .arg(m_accFilters.DIMATEL)
                                 .arg(m_accFilters.DIMBTEL)
                                 .arg(depth);
    if (hresult::failed(m_pRsFilterFrames.SetFilter(criteria)))
        return false;
    m_pRsFilterFrames.MoveFirst();
    return !m_pRsFilterFrames.IsEOF();
}

bool CZEFApp::GetPrinterDevice(const QString& printerName, platform::print::PrinterDevice& device)
{
    return platform::print::findPrinterDevice(printerName, device);
}
