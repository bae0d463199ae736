/*
 * Reads and writes the firm's details under the "Options" section of the profile. Read and Store
 * must keep the same six keys.
 */
#include "app/FirmDetails.h"

#include "platform/settings/Profile.h"

namespace {

const QString kOptions = QStringLiteral("Options");

} // namespace

FirmDetails FirmDetails::Read(const platform::Profile& profile)
{
    FirmDetails d;
    // an emptied name prints the default as a missing one does, in every document alike
    d.name = profile.readText(kOptions, QStringLiteral("DITTA")).trimmed();
    // The name is trimmed first, so one made only of blanks also gives the default.
    if (d.name.isEmpty())
        d.name = QString::fromLatin1(kDefaultName);
    d.telephone = profile.readText(kOptions, QStringLiteral("TEL"));
    d.fax = profile.readText(kOptions, QStringLiteral("FAX"));
    d.mobile = profile.readText(kOptions, QStringLiteral("CELL"));
    d.web = profile.readText(kOptions, QStringLiteral("WEB"));
    d.address = profile.readText(kOptions, QStringLiteral("ADDRESS"));
    return d;
}

void FirmDetails::Store(platform::Profile& profile) const
{
    // The name is written as it stands. After a Read that found none, this stores the default
    // name; an emptied one is stored empty and replaced at the next Read.
    profile.writeText(kOptions, QStringLiteral("DITTA"), name);
    profile.writeText(kOptions, QStringLiteral("TEL"), telephone);
    profile.writeText(kOptions, QStringLiteral("FAX"), fax);
    profile.writeText(kOptions, QStringLiteral("CELL"), mobile);
    profile.writeText(kOptions, QStringLiteral("WEB"), web);
    profile.writeText(kOptions, QStringLiteral("ADDRESS"), address);
}
