/*
 * Puts a report's file name together, with the tail kept apart from the user name and offer number
 * so that only those two are shortened.
 */
#include "reports/ReportFileName.h"

#include "offer/COffer.h"
#include "offer/UnitLetters.h"
#include "platform/values/FileNames.h"

namespace {

QString ValidPart(QString part)
{
    COffer::MakeValidFileName(part);
    return part;
}

} // namespace

QString ReportFileName::Build(const QString& extension) const
{
    QString tail;
    // Tested first, so prices alone give "PRZ" for a complete offer too.
    if (pricesOnly)
        tail = QStringLiteral("PRZ");
    else if (!completeOffer)
        tail = UnitLetters(unitNumber);
    tail += ValidPart(sheetKind) + u'.' + extension;
    return platform::FitFileName(ValidPart(userName) + ValidPart(offerNumber), tail);
}
