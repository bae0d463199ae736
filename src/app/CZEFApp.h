#pragma once

#include "app/AppDatabases.h"
#include "app/CAccessoriADOAccessor.h"
#include "app/CMyThreadJob.h"
#include "app/CatalogueRecords.h"
#include "app/SheetMetalCatalogue.h"
#include "platform/db/CCachedRecordset.h"

#include <span>

namespace platform {
class Profile;
namespace print {
struct PrinterDevice;
}
}

// The application core. InitInstance brings it up in the current directory, which is the
// program folder: settings, the databases and their sessions, the text tables, the catalogue
// caches, the calculation libraries and the fan-library warm-up. It owns for the whole run what
// start-up opens. ExitInstance stores two counters and closes everything. Windows are the
// caller's: it creates the main window after a successful InitInstance.
//
// The catalogue caches are recordsets held in memory, each with a bound record that holds its
// current row; readers set their own filter or position before reading. A cache that start-up
// could not open stays closed and answers as an empty recordset.
class CZEFApp
{
public:
    using CWordCapitolatoAccessor = ::CWordCapitolatoAccessor;

    CZEFApp();
    virtual ~CZEFApp();
    CZEFApp(const CZEFApp&) = delete;
    CZEFApp& operator=(const CZEFApp&) = delete;

    // The version values, then LoadStartupData. False ends the program after the failure has been
    // shown; ExitInstance is due in every case.
    bool InitInstance();
    // The start-up steps in their order; false when a database or session cannot be opened or
    // the database upgrade fails.
    bool LoadStartupData();
    // The offer counters when the offers session is open, then the end of the warm-up and the
    // caches, sessions and data sources closed. Always 0.
    int ExitInstance();

    // "VALORI STANDARD" into g_NamedSettings; false, with nothing loaded, when it cannot be read.
    virtual bool LoadStandardValues();

    // Positions the filter cache. Mode 2: the criteria becomes the filter; a criteria
    // "left;right" (";" after the first character) first filters on the left part and then on
    // the row of the same type and size that meets the right part. Other modes: a find from the
    // first row. True when a row is current afterwards; a criteria that cannot be read clears
    // the filter, moves to the first row and gives false.
    bool FindFilter(const QString& criteria, int mode);
    // Filters the filter-frame cache on the frame of the current filter row with that depth;
    // true when there is one.
    bool FindFilterFrame(qint16 depth);
    // g_SheetMetalPrices from the price cache; a code that is not there keeps its price.
    void LoadSheetMetalPrices();

    // The system's printer of that name with its default settings, for a print job to start
    // from; false, leaving the device as it was, when there is no such printer.
    static bool GetPrinterDevice(const QString& printerName, platform::print::PrinterDevice& device);

    CDBMacchine& m_dbMacchine;
    CDBOfferte& m_dbOfferte;
    CDBTemplate& m_dbTemplate;
    CDBPrezzi& m_dbPrezzi;
    CDBLanguage& m_dbLanguage;
    CDBGlossario& m_dbGlossario;

    CCachedRecordset m_pRsAccessories;
    CCachedRecordset m_pRsPressureDrops;
    CCachedRecordset m_pRsDrawingFiles;
    CFileDwgADOAccessor m_accDrawingFiles;

    CMyThreadJob m_fanWarmUpJob;

    CInfoOmegaADOAccessor m_accPanelDivisions;
    CCachedRecordset m_pRsPanelDivisions;
    CCachedRecordset m_pRsSheetMetal;
    SheetMetalCatalogue m_sheetMetal{m_pRsSheetMetal};  // its rows by section type and model
    CCachedRecordset m_pRsAttenuation;

    CAccessoriADOAccessor m_accAccessories;
    CLamieratiAccessor m_accSheetMetal;
    CPerditeADOAccessor m_accPressureDrops;
    CWordCapitolatoAccessor m_accSpecification;
    CAttenuazioneADOAccessor m_accAttenuation;

    CCachedRecordset m_pRsSpecification;
    CCachedRecordset m_pRsPrices;
    CPrezziAccessor m_accPrices;

    CCachedRecordset m_pRsPlateCoefficients;
    CCoeffStaticoADOAccessor m_accPlateCoefficients;

    int m_nSkipDefaultValues = 0;  // Options\Skip defval on reports
    QString m_strBmpPath;          // Path\BmpPath
    QString m_strReportPath;       // Path\ReportPath

    CFiltriADOAccessor m_accFilters;
    CTelaiADOAccessor m_accFilterFrames;
    CCachedRecordset m_pRsFilters;
    CCachedRecordset m_pRsFilterFrames;

private:
    // The databases brought up to the program's schema, with the flags and messages of the
    // check after an installation; false when an upgrade failed.
    bool CheckDatabases(platform::Profile& profile);
    // The templates database of Path\TemplatePath, where it exists.
    void OpenTemplates(const platform::Profile& profile);
    // The catalogue caches and tables in their order; a cache that cannot be opened ends the
    // loading (its failure has been shown), tables read through the sessions never do.
    void LoadCatalogueCaches();
    void LoadSessionTables();
    // The values of a price table that holds one row, the row checked.
    void LoadOneRowPriceTable(const QString& table, std::span<double> values);
    void CloseCaches();
};

extern CZEFApp theApp;
