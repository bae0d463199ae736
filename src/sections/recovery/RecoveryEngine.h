#pragma once

#include "platform/recoverylib/RecoveryRecords.h"

#include <QString>

// The three calls of the heat-recovery library that the recovery selections make, behind one
// narrow interface so that a test can count the calls and script the answers. By default each
// call goes to the program's library, which keeps the solutions of the last SelectRec.
class RecoveryEngine
{
public:
    virtual ~RecoveryEngine() = default;

    // The engine the selections call when they are given none: the program's library, or the
    // engine put in its place (a test's script); null puts the library back. Answers the one
    // put in before.
    static RecoveryEngine& Program();
    static RecoveryEngine* ReplaceProgram(RecoveryEngine* engine);

    // the number of solutions; 0 or less: none
    virtual int SelectRec(const RecSelInput& in);
    // fills solution j of the last selection, 1 ≤ j ≤ n
    virtual int GetRecResults(int j, RecRecord& out);
    // the model name of solution j of the last selection
    virtual QString RecModelInfo(int j);
};
