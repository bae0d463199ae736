#pragma once

#include <QString>

// The name of a report file when the report names none: the user name and the offer number,
// then the unit's letters for a unit's report, or "PRZ" when the report shows the prices alone,
// then what kind of sheet it is when the report is one of a unit's sheets; the extension in
// capitals ("PDF", "RTF"). Each part is made a valid file name first, so that none of them can
// lead out of the output folder, and the user name and offer number are cut where the whole
// name would not fit a file system.
struct ReportFileName
{
    QString userName;
    QString offerNumber;
    int unitNumber = 1;          // of the unit printed, from 1
    bool completeOffer = false;
    bool pricesOnly = false;
    QString sheetKind;           // a fan's data sheet: "VENT1" or "dVENT2"

    QString Build(const QString& extension) const;
};
