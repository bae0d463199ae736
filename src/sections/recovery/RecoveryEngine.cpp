/*
 * Forwards the three recovery calls to the library and holds one pointer, shared by the program,
 * through which another engine can stand in.
 */
#include "sections/recovery/RecoveryEngine.h"

#include "platform/recoverylib/RecoveryLibrary.h"

#include <utility>

namespace {

RecoveryEngine*& Replacement()
{
    static RecoveryEngine* engine = nullptr;
    return engine;
}

} // namespace

RecoveryEngine& RecoveryEngine::Program()
{
    static RecoveryEngine library;
    // Read on each call, but a selection keeps the engine it got when constructed, so a later
    // replacement does not reach it.
    RecoveryEngine* replacement = Replacement();
    return replacement ? *replacement : library;
}

RecoveryEngine* RecoveryEngine::ReplaceProgram(RecoveryEngine* engine)
{
    return std::exchange(Replacement(), engine);
}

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
