/*
 * Forwards the three static calls to one RecoverySelector shared by the whole process and turns
 * any exception into the failure value of the call concerned.
 */
#include "platform/recoverylib/RecoveryLibrary.h"

#include "platform/recoverylib/RecoverySelector.h"

namespace {

RecoverySelector& defaultSelector()
{
    static RecoverySelector selector;
    return selector;
}

} // namespace

int RecoveryLibrary::SelectRec(const RecSelInput& in)
{
    try {
        return defaultSelector().select(in);
    } catch (...) {
        // a selection that failed inside leaves no solutions behind
        defaultSelector() = RecoverySelector();
        return -1;
    }
}

int RecoveryLibrary::GetRecResults(int j, RecRecord& out)
{
    try {
        return defaultSelector().result(j, out);
    } catch (...) {
        // Replaces whatever the failed call had already written, so the caller never sees a
        // half-filled record.
        out = noSolutionRecord();
        return -1;
    }
}

QString RecoveryLibrary::RecModelInfo(int j)
{
    try {
        return defaultSelector().modelName(j);
    } catch (...) {
        return QString();
    }
}
