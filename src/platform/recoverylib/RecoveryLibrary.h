#pragma once

#include "platform/recoverylib/RecoveryRecords.h"

#include <QString>

// The heat-recovery library as the recovery selection views call it: one selection at a time,
// whose solutions stay until the next SelectRec. No initialisation, no release; calls come from
// the user-interface thread. Nothing throws out of the three calls.
class RecoveryLibrary
{
public:
    // the number of solutions; 0: nothing accepted; -1: invalid input
    static int SelectRec(const RecSelInput& in);
    // fills solution j, 1 ≤ j ≤ n, and returns 0; otherwise zeros with out[0] = -1, and -1
    static int GetRecResults(int j, RecRecord& out);
    // the model name of solution j: ASCII, at most 30 characters; empty outside 1..n
    static QString RecModelInfo(int j);
};
