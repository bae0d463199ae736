#pragma once

#include "app/FirmDetails.h"

#include <QString>

class CLanguage;

namespace platform {
class Profile;
}

// What the options dialog changes besides the settings: the copies of settings that the program
// keeps for the whole run, and its two text tables.
struct ConfigTargets
{
    QString& userName;         // g_UserName
    QString& userEMail;        // g_UserEMail
    QString& languageName;     // g_LanguageName: the interface language
    int& skipDefaultValues;    // the application's Options\"Skip defval on reports"
    CLanguage& language;       // g_Language
    CLanguage& printLanguage;  // g_PrintLanguage

    // the program's own, as listed
    static ConfigTargets Program();
};

// The settings of the options dialog as its fields show them. Folders are stored with a trailing
// "/"; an empty folder stores the folder's default.
struct ConfigOptions
{
    QString userName;            // the program's user name, Options\UserName
    QString userEMail;           // Options\UserEMail
    FirmDetails firm;            // Options\DITTA, TEL, FAX, CELL, WEB, ADDRESS
    QString sharedDatabasePath;  // Path\SharedMDBPathNew
    QString drawingsPath;        // Path\DisegniPath
    QString reportPath;          // Path\ReportPath
    QString pdfPath;             // Path\PDFPath
    QString rtfPath;             // Path\RTFPATH
    QString exportPath;          // Path\ExportPath
    QString templatePath;        // Path\TemplatePath: no field, stored again as read
    bool askName = false;        // Options\ASKNAME: ask for the folder and name of an export
    bool lowFrequencyFans = false;  // Options\Freq: fans allowed below 46 Hz
    bool skipDefaultValues = true;  // Options\"Skip defval on reports"
    int topMargin = 40;          // Options\TopMargin
    int leftMargin = 20;         // Options\LeftMargin
    int bottomMargin = 40;       // Options\BottomMargin
    int rightMargin = 0;         // Options\RightMargin
    QString pdfPrinter;          // Options\PdfPrinter
    QString languageName;        // the interface language, Options\Language
    QString printLanguage;       // Options\StampaLang; the interface language when empty

    // The settings as the dialog opens: the user name and the interface language are the ones
    // the program runs with, the rest comes from the profile.
    static ConfigOptions Read(const platform::Profile& profile, const ConfigTargets& targets);

    // Stores the settings in their fixed order and brings the program's copies up to date: an
    // empty user name, or the one in use, writes nothing; the e-mail is written when it changed;
    // both text tables open the chosen languages. Check the languages first (HasLanguageTable).
    void Store(platform::Profile& profile, ConfigTargets& targets) const;
};
