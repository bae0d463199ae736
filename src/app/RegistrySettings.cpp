/*
 * Keeps the program's start-up settings in the profile the caller passes in.
 * CompleteStartupSettings runs each value through a helper that reads it, writes a default back
 * when it counts as absent, and returns the value in force, so later readers find it stored.
 * WriteVersionValues overwrites its entries without reading them, while the password and account
 * readers write nothing.
 */
#include "app/RegistrySettings.h"

#include "platform/settings/Profile.h"

namespace {

const QString kOptions = QStringLiteral("Options");
const QString kPath = QStringLiteral("Path");

// Reads an integer; when it equals the sentinel, writes the replacement and returns that.
int completeInt(platform::Profile& profile, const QString& name, int sentinel, int replacement)
{
    // The sentinel is also the read's default, so a missing entry and a stored sentinel look alike
    // and both are replaced. A stored Valuta of 0 therefore becomes 1 at start-up.
    const int value = profile.readInt(kOptions, name, sentinel);
    if (value != sentinel)
        return value;
    profile.writeInt(kOptions, name, replacement);
    return replacement;
}

// Reads a text; when it is empty, writes the default and returns it.
QString completeText(platform::Profile& profile, const QString& section, const QString& name,
                     const QString& defaultValue)
{
    const QString value = profile.readText(section, name);
    // A text stored empty counts as absent, so a user cannot keep one of these settings blank.
    if (!value.isEmpty())
        return value;
    profile.writeText(section, name, defaultValue);
    return defaultValue;
}

} // namespace

// Nothing is compared first, so a program started from another folder replaces the Installation
// path of the previous run.
void WriteVersionValues(platform::Profile& profile, const QString& installationFolder)
{
    const QString settings = QStringLiteral("Settings");
    profile.writeText(settings, QStringLiteral("Version"), QStringLiteral("Rel. 5.00 26-09-2022"));
    profile.writeText(settings, QStringLiteral("ExeVer"), QStringLiteral("1.0.0.0"));
    profile.writeText(settings, QStringLiteral("DBVer"), QStringLiteral("1.0.0.0"));
    profile.writeText(QStringLiteral("OPTIONS"), QStringLiteral("RELEASE"), QStringLiteral("1"));
    profile.writeInt(QStringLiteral("OPTIONS"), QStringLiteral("VERSION"), 100);
    profile.writeText(kPath, QStringLiteral("Installation"), installationFolder);
}

QString DefaultDrawingsFolder()
{
    // A relative path, resolved against the process's working folder; CompleteStartupSettings
    // stores this same text.
    return QStringLiteral("./DWG/");
}

StartupSettings CompleteStartupSettings(platform::Profile& profile)
{
    StartupSettings s;
    // These three are completed only for their effect on the profile; their values are not part of
    // StartupSettings.
    completeInt(profile, QStringLiteral("PrintScaled"), 99, 1);
    completeInt(profile, QStringLiteral("DrawScaled"), 99, 1);
    completeInt(profile, QStringLiteral("Valuta"), 0, 1);
    s.sharedDatabasePath =
        completeText(profile, kPath, QStringLiteral("SharedMDBPathNew"), QStringLiteral("./archivi/"));
    s.reportPath = completeText(profile, kPath, QStringLiteral("ReportPath"), QStringLiteral("./rpt/"));
    s.drawingsPath =
        completeText(profile, kPath, QStringLiteral("DisegniPath"), DefaultDrawingsFolder());
    s.bmpPath = completeText(profile, kPath, QStringLiteral("BmpPath"), QStringLiteral("./bmp/"));
    completeText(profile, kOptions, QStringLiteral("UserName"), QStringLiteral("User"));
    s.userName = profile.readText(kOptions, QStringLiteral("UserName"));
    // an empty e-mail is written back as it is, so the value exists afterwards
    if (profile.readText(kOptions, QStringLiteral("UserEMail")).isEmpty())
        profile.writeText(kOptions, QStringLiteral("UserEMail"), QString());
    s.userEMail = profile.readText(kOptions, QStringLiteral("UserEMail"));
    // The print language is only completed here; languageName below carries the interface language
    // alone.
    completeText(profile, kOptions, QStringLiteral("StampaLang"), QStringLiteral("English"));
    completeText(profile, kOptions, QStringLiteral("Language"), QStringLiteral("English"));
    s.languageName = profile.readText(kOptions, QStringLiteral("Language"));
    s.skipDefaultValues = completeInt(profile, QStringLiteral("Skip defval on reports"), 99, 0);
    return s;
}

// The built-in value is the read's default, so a stored entry takes precedence and, unlike with
// completeText, the default is not written to the profile. Names are compared with case.
QString DatabasePassword(const platform::Profile& profile, const QString& database)
{
    if (database == QLatin1String("macchine"))
        return profile.readText(kOptions, QStringLiteral("MacchinePassword"), QStringLiteral("kmw35Ja"));
    if (database == QLatin1String("prezzi"))
        return profile.readText(kOptions, QStringLiteral("PrezziPassword"), QStringLiteral("h41ss2K"));
    return QString();
}

FanSelectAccount ReadFanSelectAccount(const platform::Profile& profile)
{
    // Filled by position: both members are QString, so a swapped order would compile unnoticed.
    return {profile.readText(kOptions, QStringLiteral("FanSelectUser")),
            profile.readText(kOptions, QStringLiteral("FanSelectPassword"))};
}
