#pragma once

#include "sections/coils/CoilState.h"
#include "sections/coils/RefrigerantCoilState.h"

#include <optional>

class CBatteriaSect;

// What a command of a coil's form may change in its coil: its inputs, options, rating and remark,
// and a refrigerant coil's own inputs and rating. Taken before the command, put back when the
// command refuses what it was given, so that a refused value changes nothing.
class KeptCoilState
{
public:
    explicit KeptCoilState(const CBatteriaSect& coil);
    void RestoreTo(CBatteriaSect& coil) const;

private:
    CoilInputs m_inputs;
    CoilOptions m_options;
    CoilRating m_rating;
    int m_calcError;
    std::optional<EvaporatorInputs> m_evaporatorInputs;
    std::optional<EvaporatorRating> m_evaporatorRating;
    std::optional<CondenserInputs> m_condenserInputs;
    std::optional<CondenserRating> m_condenserRating;
};
