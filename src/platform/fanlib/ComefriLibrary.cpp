#include "platform/fanlib/ComefriLibrary.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

bool g_archivesLoaded = false;

} // namespace

int ComefriLibrary::LoadArchives(const QString& dataFolder)
{
    g_archivesLoaded = false;
    QFile file(QDir(dataFolder).filePath(QString::fromLatin1(kCatalogueFile)));
    if (!file.open(QIODevice::ReadOnly))
        return kMissing;
    const QJsonDocument catalogue = QJsonDocument::fromJson(file.readAll());
    if (!catalogue.isObject() || !catalogue.object().value(QStringLiteral("fans")).isArray())
        return kMalformed;
    g_archivesLoaded = true;
    return 0;
}

int ComefriLibrary::Initialise()
{
    return g_archivesLoaded ? 0 : -1;
}
