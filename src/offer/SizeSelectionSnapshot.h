#pragma once

#include <memory>

class COffer;

// The offer's values that the size selection may write (flows, casing options, design air,
// model data with its catalogue limits, price total), taken when the sheet opens and put back
// when it ends cancelled.
class SizeSelectionSnapshot
{
public:
    explicit SizeSelectionSnapshot(const COffer& offer);
    ~SizeSelectionSnapshot();
    SizeSelectionSnapshot(const SizeSelectionSnapshot&) = delete;
    SizeSelectionSnapshot& operator=(const SizeSelectionSnapshot&) = delete;

    void Restore(COffer& offer) const;
    // the offer holds exactly the values taken
    bool Matches(const COffer& offer) const;

private:
    struct Values;
    std::unique_ptr<Values> m_values;
};
