#include "reports/ReportFileName.h"

#include "offer/COffer.h"
#include "offer/UnitLetters.h"

namespace {

QString ValidPart(QString part)
{
    COffer::MakeValidFileName(part);
    return part;
}

} // namespace

QString ReportFileName::Build(const QString& extension) const
{
    QString name = ValidPart(userName) + ValidPart(offerNumber);
    if (pricesOnly)
        name += QStringLiteral("PRZ");
    else if (!completeOffer)
        name += UnitLetters(unitNumber);
    return name + u'.' + extension;
}
