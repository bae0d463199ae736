/*
 * Gives the coil forms one shared set of numbers that InterfaceText turns into captions and list
 * entries.
 */
#pragma once

#include <initializer_list>

// Interface text numbers of the captions the coil forms share.
namespace CoilFormText {
inline constexpr int kInletAirTempText = 47252;
inline constexpr int kCelsiusText = 47256;
inline constexpr int kCondensingTempText = 992500;
inline constexpr int kKpaText = 47257;
inline constexpr int kFinnedSizeText = 47810;
inline constexpr int kComponentOnlyText = 47820;
inline constexpr int kMakerText = 165820;
inline constexpr int kAirText = 47770;
inline constexpr int kOutletTempText = 47740;
inline constexpr int kVelocityText = 47750;
inline constexpr int kPressureDropText = 47760;
inline constexpr int kAirFlowText = 47780;
inline constexpr int kCapacityText = 47790;
inline constexpr int kSurfaceText = 47258;
// The order counts in both lists: FillTexts makes the first number position 0, the next position
// 1, so a reordering would change what a stored position means.
inline constexpr std::initializer_list<int> kFrameTexts = {47221, 47222, 47223, 47224};
inline constexpr std::initializer_list<int> kHumidityKindTexts = {47130, 47150, 47160};
} // namespace CoilFormText
