#pragma once

// The option ids and values that the filter base reads of each filter kind: the value asking for
// filter data typed by hand, the filter-set option, the side accessories, the third and fourth
// options, the stage choice that leaves a frame prepared for filters only, and the choice that
// loading the model fixes.
namespace filters {

constexpr int kNoOption = -1;

// An option of a filter kind and one of its values.
struct OptionValue
{
    int option;
    int value;
};

struct FilterKindOptions
{
    int type;
    OptionValue special;
    // filter sets: one value gives 1 set, another 0, any other value v gives v - offset
    int setOption, oneSet, noSet, setOffset;
    OptionValue porthole; // the option and its "none" value
    int portholeVariant;
    OptionValue light;    // the option and its "none" value
    int lightFirstVariant;
    OptionValue third;    // the option and the value the data sheet names
    OptionValue fourth;
    OptionValue preparedOnly;
    OptionValue fixedChoice;
};

// The options of a filter section type; null for a type that is no filter.
const FilterKindOptions* FilterKindOptionsOf(int type);

} // namespace filters
