#pragma once

#include <QString>

namespace platform {
class Profile;
}

// The firm as the printed documents name it: the report tags, the report page header and the
// price detail read it here; the options dialog edits it.
struct FirmDetails
{
    // the firm's name while the settings hold none
    static constexpr const char* kDefaultName = "KIRPOLANDA OY";

    QString name;       // Options\DITTA, kDefaultName when empty
    QString telephone;  // Options\TEL
    QString fax;        // Options\FAX
    QString mobile;     // Options\CELL
    QString web;        // Options\WEB: the firm's web address
    QString address;    // Options\ADDRESS: the firm's postal address, one line

    static FirmDetails Read(const platform::Profile& profile);
    void Store(platform::Profile& profile) const;
};
