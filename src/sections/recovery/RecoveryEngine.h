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

    // the number of solutions; 0 or less: none
    virtual int SelectRec(const RecSelInput& in);
    // fills solution j of the last selection, 1 ≤ j ≤ n
    virtual int GetRecResults(int j, RecRecord& out);
    // the model name of solution j of the last selection
    virtual QString RecModelInfo(int j);
};
