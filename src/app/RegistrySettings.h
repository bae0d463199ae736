#pragma once

#include <QString>

namespace platform {
class Profile;
}

// The settings that start-up writes every time and those it completes when they are absent.
// Paths use "/" where the old defaults had "\\".

// What start-up keeps of the completed settings.
struct StartupSettings
{
    QString sharedDatabasePath;  // Path\SharedMDBPathNew
    QString reportPath;          // Path\ReportPath
    QString drawingsPath;        // Path\DisegniPath
    QString bmpPath;             // Path\BmpPath
    QString userName;            // Options\UserName
    QString userEMail;           // Options\UserEMail
    QString languageName;        // Options\Language
    int skipDefaultValues = 0;   // Options\Skip defval on reports
};

// The drawings folder (Path\DisegniPath) when none is set: the "DWG" folder that start-up
// creates in the working folder.
QString DefaultDrawingsFolder();

// "Settings" Version, ExeVer and DBVer, "OPTIONS" RELEASE and VERSION, and "Path" Installation
// (the program folder).
void WriteVersionValues(platform::Profile& profile, const QString& installationFolder);

// Reads each start-up value in its fixed order and writes its default back when it is absent:
// an integer is absent when it reads as its sentinel, a text when it reads empty.
StartupSettings CompleteStartupSettings(platform::Profile& profile);

// The password that the old catalogue ("macchine", Options\MacchinePassword) and price
// ("prezzi", Options\PrezziPassword) databases were opened with; empty for the others. They
// default to the values the program always used.
QString DatabasePassword(const platform::Profile& profile, const QString& database);

// The account that requests to the second fan library carry: Options\FanSelectUser and
// Options\FanSelectPassword, both empty unless set. The password is never logged or shown.
struct FanSelectAccount
{
    QString userName;
    QString password;
};
FanSelectAccount ReadFanSelectAccount(const platform::Profile& profile);
