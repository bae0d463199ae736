#pragma once

// Catalogue ids of the filter values that the filter rules, forms and texts read.
namespace FilterCode {

// bag classes (the bag model option)
inline constexpr int kBagClassF5 = 666;
inline constexpr int kBagClassF6 = 14;
inline constexpr int kBagClassF7 = 16;
inline constexpr int kBagClassF8 = 840;
inline constexpr int kBagClassF9 = 15;

// bag lengths (the bag length option)
inline constexpr int kBags635Mm = 667;
inline constexpr int kBags380Mm = 841;
inline constexpr int kBags600Mm = 842;
inline constexpr int kLongBags = 843;
inline constexpr int kReplacementBagLength = 668;  // what some class and length pairs switch to

// the model or size values that take the filter's data as typed by hand
inline constexpr int kTypedCellData = 845;
inline constexpr int kTypedCellSize = 751;
inline constexpr int kTypedBagData = 752;
inline constexpr int kTypedCellBagData = 866;
inline constexpr int kTypedAbsoluteData = 753;
inline constexpr int kTypedCarbonData = 868;

} // namespace FilterCode
