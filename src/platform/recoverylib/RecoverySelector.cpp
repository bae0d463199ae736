/*
 * Rates the candidates of one input record and keeps the accepted ones for lookup by number. The
 * record is decoded by its kind, a wheel gives one candidate and a plate one per spacing, and each
 * candidate leaves a verdict. A new selection replaces the solutions and verdicts of the last, so
 * fetch results before selecting again.
 */
#include "platform/recoverylib/RecoverySelector.h"

#include "platform/recoverylib/PlateModel.h"
#include "platform/recoverylib/RecoveryCatalogue.h"
#include "platform/recoverylib/WheelModel.h"

int RecoverySelector::select(const RecSelInput& in)
{
    // Clearing before decoding means that an invalid input leaves no earlier solutions to be read.
    m_solutions.clear();
    m_verdicts.clear();
    if (in[RecIn::Kind] == RecIn::WheelKind) {
        if (const auto wheel = decodeWheelInput(in))
            return selectWheel(*wheel);
    } else if (in[RecIn::Kind] == RecIn::PlateKind) {
        if (const auto plate = decodePlateInput(in))
            return selectPlate(*plate);
    }
    m_verdicts.push_back(RecoveryRejection::InvalidInput);
    return -1;
}

int RecoverySelector::selectWheel(const WheelInput& input)
{
    RecoveryRating rating = WheelModel::computeWheel(input);
    m_verdicts.push_back(rating.rejection);
    // A rating rejected by a limit can still be computed, so both conditions are tested.
    if (rating.computed && rating.rejection == RecoveryRejection::None)
        m_solutions.push_back(std::move(rating.result));
    return solutionCount();
}

// one solution per accepted spacing, in ascending spacing
int RecoverySelector::selectPlate(const PlateInput& input)
{
    const std::vector<double> spacings = input.fixedSpacing > 0.0
                                             ? std::vector<double>{input.fixedSpacing}
                                             : RecoveryCatalogue::plateFamily(input.family).spacings;
    for (double spacing : spacings) {
        RecoveryRating rating = PlateModel::computePlate(input, spacing);
        m_verdicts.push_back(rating.rejection);
        if (rating.computed && rating.rejection == RecoveryRejection::None)
            m_solutions.push_back(std::move(rating.result));
    }
    return solutionCount();
}

int RecoverySelector::result(int j, RecRecord& out) const
{
    if (!isSolution(j)) {
        out = noSolutionRecord();
        return -1;
    }
    // Solutions count from 1: j = 1 reads element 0.
    out = encodeResult(m_solutions[j - 1]);
    return 0;
}

QString RecoverySelector::modelName(int j) const
{
    return isSolution(j) ? m_solutions[j - 1].modelName : QString();
}
