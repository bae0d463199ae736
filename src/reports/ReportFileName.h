#pragma once

#include <QString>

// The name of a report file when the report names none: the user name and the offer number,
// then the unit's letters for a unit's report, or "PRZ" when the report shows the prices alone;
// the extension in capitals ("PDF", "RTF"). Each part is made a valid file name first, so that
// none of them can lead out of the output folder.
struct ReportFileName
{
    QString userName;
    QString offerNumber;
    int unitNumber = 1;          // of the unit printed, from 1
    bool completeOffer = false;
    bool pricesOnly = false;

    QString Build(const QString& extension) const;
};
