#include "platform/fanlib/FanSelectLibrary.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>

namespace {

QString errorReply(const QString& reason)
{
    const QJsonObject reply{{QStringLiteral("ERROR_JSON"), reason}};
    return QString::fromUtf8(QJsonDocument(reply).toJson(QJsonDocument::Compact));
}

} // namespace

QString FanSelectLibrary::Call(const QString& request)
{
    static QMutex libraryLock;
    const QMutexLocker locker(&libraryLock);

    const QJsonDocument document = QJsonDocument::fromJson(request.toUtf8());
    if (!document.isObject())
        return errorReply(QStringLiteral("the request is not a JSON object"));
    const QString command = document.object().value(QStringLiteral("cmd")).toString();
    if (command == QLatin1String("search"))
        return QStringLiteral("[]");
    return errorReply(QStringLiteral("command \"%1\" is not available").arg(command));
}
