#pragma once

#include "platform/recoverylib/RecoveryRecords.h"

#include <vector>

// One selection of the heat-recovery library: rates the candidates of an input record and keeps
// the accepted solutions until the next selection. Selectors are independent of each other.
class RecoverySelector
{
public:
    // the number of accepted solutions; 0: valid input, nothing accepted; -1: invalid input
    int select(const RecSelInput& in);
    // solution j (1 ≤ j ≤ n) of the last selection; outside: the no-solution record and -1
    int result(int j, RecRecord& out) const;
    // empty outside 1 ≤ j ≤ n
    QString modelName(int j) const;
    int solutionCount() const { return static_cast<int>(m_solutions.size()); }
    // why each candidate of the last selection was or was not accepted, in the order tried
    const std::vector<RecoveryRejection>& verdicts() const { return m_verdicts; }

private:
    int selectWheel(const WheelInput& input);
    int selectPlate(const PlateInput& input);
    bool isSolution(int j) const { return j >= 1 && j <= solutionCount(); }

    std::vector<RecoveryResult> m_solutions;
    std::vector<RecoveryRejection> m_verdicts;
};
