#include "support/SourceTree.h"

QString DataPath(const QString& relativePath)
{
    return QStringLiteral(ZEF_SOURCE_DIR "/data") + relativePath;
}

QString CheckoutPath(const QString& relativePath)
{
    return QStringLiteral(ZEF_SOURCE_DIR) + relativePath;
}

QString TestArtefactsFolder()
{
    return QStringLiteral(ZEF_TEST_ARTEFACTS_DIR);
}
