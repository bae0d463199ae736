#include "platform/coillib/CoilLibrary.h"

namespace {

QString g_dataFolder;

} // namespace

void CoilLibrary::Initialise(const QString& dataFolder)
{
    g_dataFolder = dataFolder;
}

QString CoilLibrary::DataFolder()
{
    return g_dataFolder;
}
