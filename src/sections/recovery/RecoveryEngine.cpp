#include "sections/recovery/RecoveryEngine.h"

#include "platform/recoverylib/RecoveryLibrary.h"

int RecoveryEngine::SelectRec(const RecSelInput& in)
{
    return RecoveryLibrary::SelectRec(in);
}

int RecoveryEngine::GetRecResults(int j, RecRecord& out)
{
    return RecoveryLibrary::GetRecResults(j, out);
}

QString RecoveryEngine::RecModelInfo(int j)
{
    return RecoveryLibrary::RecModelInfo(j);
}
