/*
 * Keeps one fixed row of option ids and values for each filter kind and finds the row of a section
 * type by a linear search; the pointer handed out refers to static data, so callers never free it.
 */
#include "sections/other/FilterKindOptions.h"

#include "sections/base/SectionTypeCodes.h"

namespace filters {

namespace {

// Filled by position, so the rows must follow the field order of FilterKindOptions. For the panel
// filter 755 means 1 set, 754 none, and 689 gives 689 - 687 = 2 sets.
constexpr FilterKindOptions kKinds[] = {
    {SectionType::ActivatedCarbonFilter, {308, 868}, 305, 856, 855, 855, {115, 300}, 301, {141, 367}, 368, {142, 371},
     {189, 508}, {16, 42}, {18, 47}},
    {SectionType::PanelFilter, {1, 845}, 260, 755, 754, 687, {130, 338}, 339, {128, 333}, 334, {129, 337},
     {177, 483}, {kNoOption, 0}, {kNoOption, 0}},
    {SectionType::BagFilter, {6, 752}, 261, 757, 756, 696, {106, 282}, 283, {132, 343}, 344, {133, 347},
     {183, 496}, {2, 4}, {5, 12}},
    {SectionType::PanelBagFilter, {11, 866}, 304, 849, 848, 848, {109, 288}, 289, {135, 351}, 352, {136, 355},
     {181, 489}, {7, 17}, {303, 846}},
    {SectionType::AbsoluteFilter, {13, 753}, 262, 759, 758, 705, {112, 294}, 295, {138, 359}, 360, {139, 363},
     {186, 501}, {12, 30}, {kNoOption, 0}},
    {SectionType::RollFilter, {kNoOption, 0}, kNoOption, 0, 0, 0, {165, 440}, 441, {143, 372}, 373, {144, 376},
     {192, 513}, {kNoOption, 0}, {kNoOption, 0}},
};

} // namespace

const FilterKindOptions* FilterKindOptionsOf(int type)
{
    for (const FilterKindOptions& kind : kKinds) {
        if (kind.type == type)
            return &kind;
    }
    return nullptr;
}

} // namespace filters
