/*
 * Carries the settings of the options dialog from the profile into a plain object and back. Read
 * fills the object; after editing, Store writes it out and updates the running program through the
 * references in ConfigTargets. The order inside Store matters: the folders are written before the
 * language tables are opened. Both directions have to use the same section and key names, or a
 * setting would be saved where it is not read again.
 */
#include "app/ConfigOptions.h"

#include "app/AppGlobals.h"
#include "app/CLanguage.h"
#include "app/CZEFApp.h"
#include "app/InterfaceLanguage.h"
#include "app/RegistrySettings.h"
#include "platform/settings/Profile.h"

namespace {

const QString kOptions = QStringLiteral("Options");
const QString kPath = QStringLiteral("Path");

// the folders' defaults, where an empty folder is stored as its default
const QString kSharedDatabaseFolder = QStringLiteral("./archivi/");
const QString kReportFolder = QStringLiteral("./rpt/");
// This default and the three below serve twice: Read passes them for a missing entry, Store puts
// them in place of an emptied folder. The two above are used by Store alone.
const QString kPdfFolder = QStringLiteral("./PDF/");
const QString kRtfFolder = QStringLiteral("./RTF/");
const QString kExportFolder = QStringLiteral("./EXPORT/");
const QString kTemplateFolder = QStringLiteral("./TEMPLATE/");

// The folder as it is stored: with a trailing "/". An empty folder becomes its default: a lone
// "/" would name the root of the file system.
QString StoredFolder(const QString& folder, const QString& defaultFolder)
{
    if (folder.isEmpty())
        return defaultFolder;
    // Only a missing slash is added: "./out" becomes "./out/", while "./PDF/" stays as it is.
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

} // namespace

ConfigTargets ConfigTargets::Program()
{
    // The values bind by position, so their order must match the members of ConfigTargets. The
    // members are references: the struct is returned by value, yet writing through it changes the
    // program's own variables.
    return {g_UserName, g_UserEMail, g_LanguageName, theApp.m_nSkipDefaultValues, g_Language, g_PrintLanguage};
}

ConfigOptions ConfigOptions::Read(const platform::Profile& profile, const ConfigTargets& targets)
{
    ConfigOptions o;
    o.userName = targets.userName;
    o.userEMail = profile.readText(kOptions, QStringLiteral("UserEMail"));
    o.firm = FirmDetails::Read(profile);
    o.sharedDatabasePath = profile.readText(kPath, QStringLiteral("SharedMDBPathNew"));
    o.drawingsPath = profile.readText(kPath, QStringLiteral("DisegniPath"));
    o.reportPath = profile.readText(kPath, QStringLiteral("ReportPath"));
    o.pdfPath = profile.readText(kPath, QStringLiteral("PDFPath"), kPdfFolder);
    o.rtfPath = profile.readText(kPath, QStringLiteral("RTFPATH"), kRtfFolder);
    o.exportPath = profile.readText(kPath, QStringLiteral("ExportPath"), kExportFolder);
    o.templatePath = profile.readText(kPath, QStringLiteral("TemplatePath"), kTemplateFolder);
    o.askName = profile.readInt(kOptions, QStringLiteral("ASKNAME"), 0) != 0;
    o.lowFrequencyFans = profile.readInt(kOptions, QStringLiteral("Freq"), 0) != 0;
    // The fallback -1 counts as set, so a profile without this entry skips the default values;
    // only a stored 0 turns it off.
    o.skipDefaultValues = profile.readInt(kOptions, QStringLiteral("Skip defval on reports"), -1) != 0;
    o.topMargin = profile.readInt(kOptions, QStringLiteral("TopMargin"), 40);
    o.leftMargin = profile.readInt(kOptions, QStringLiteral("LeftMargin"), 20);
    o.bottomMargin = profile.readInt(kOptions, QStringLiteral("BottomMargin"), 40);
    o.rightMargin = profile.readInt(kOptions, QStringLiteral("RightMargin"), 0);
    o.pdfPrinter = profile.readText(kOptions, QStringLiteral("PdfPrinter"));
    o.languageName = targets.languageName;
    o.printLanguage = profile.readText(kOptions, QStringLiteral("StampaLang"));
    // The fallback becomes permanent with the next Store, which writes the name filled in here.
    // From then on a new interface language no longer changes the print language.
    if (o.printLanguage.isEmpty())
        o.printLanguage = targets.languageName;
    return o;
}

void ConfigOptions::Store(platform::Profile& profile, ConfigTargets& targets) const
{
    // Profile and running copy change together, so the next comparison is made against what was
    // last stored.
    if (!userName.isEmpty() && userName != targets.userName) {
        profile.writeText(kOptions, QStringLiteral("UserName"), userName);
        targets.userName = userName;
    }
    // an emptied e-mail is stored too
    if (userEMail != targets.userEMail) {
        profile.writeText(kOptions, QStringLiteral("UserEMail"), userEMail);
        targets.userEMail = userEMail;
    }
    profile.writeInt(kOptions, QStringLiteral("Freq"), lowFrequencyFans ? 1 : 0);
    firm.Store(profile);

    profile.writeText(kPath, QStringLiteral("SharedMDBPathNew"), StoredFolder(sharedDatabasePath, kSharedDatabaseFolder));
    // This default comes from a function instead of a constant, and it is worked out on every
    // Store, even when a folder is given.
    profile.writeText(kPath, QStringLiteral("DisegniPath"), StoredFolder(drawingsPath, DefaultDrawingsFolder()));
    profile.writeText(kPath, QStringLiteral("ReportPath"), StoredFolder(reportPath, kReportFolder));
    profile.writeText(kPath, QStringLiteral("PDFPath"), StoredFolder(pdfPath, kPdfFolder));
    profile.writeText(kPath, QStringLiteral("RTFPATH"), StoredFolder(rtfPath, kRtfFolder));
    profile.writeInt(kOptions, QStringLiteral("ASKNAME"), askName ? 1 : 0);
    profile.writeText(kPath, QStringLiteral("TemplatePath"), StoredFolder(templatePath, kTemplateFolder));
    profile.writeText(kPath, QStringLiteral("ExportPath"), StoredFolder(exportPath, kExportFolder));
    profile.writeInt(kOptions, QStringLiteral("Skip defval on reports"), skipDefaultValues ? 1 : 0);
    // The running copy is an int and gets the same 1 or 0 as the profile, replacing a -1 it may
    // hold.
    targets.skipDefaultValues = skipDefaultValues ? 1 : 0;
    profile.writeText(kOptions, QStringLiteral("PdfPrinter"), pdfPrinter);
    profile.writeInt(kOptions, QStringLiteral("TopMargin"), topMargin);
    profile.writeInt(kOptions, QStringLiteral("LeftMargin"), leftMargin);
    profile.writeInt(kOptions, QStringLiteral("BottomMargin"), bottomMargin);
    profile.writeInt(kOptions, QStringLiteral("RightMargin"), rightMargin);

    // the text tables open from the folder just stored
    targets.languageName = languageName;
    targets.language.Open(languageName, -1);
    // Qt's own texts follow the interface language; the print language affects only the print
    // table opened at the end.
    LoadQtTranslations(languageName);
    profile.writeText(kOptions, QStringLiteral("Language"), languageName);
    profile.writeText(kOptions, QStringLiteral("StampaLang"), printLanguage);
    targets.printLanguage.Open(printLanguage, -1);
}
