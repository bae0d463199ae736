#pragma once

// Catalogue ids of the mixing chamber's accessory kinds and of the values its rules, drawings,
// production data and texts read.
namespace MixingChamberCode {

// the front damper of a one- or two-damper chamber
inline constexpr int kFrontDamperKind = 20;
inline constexpr int kStandardFrontDamper = 49;
inline constexpr int kFrontWithSideDamper = 50;

// the damper's execution
inline constexpr int kDamperExecutionKind = 21;
inline constexpr int kNoExecution = -1;
inline constexpr int kMaterialExecution = 51;   // the damper's material goes into the description
inline constexpr int kOpeningExecution = 52;    // an opening without damper

// the damper's blades
inline constexpr int kBladesKind = 36;
inline constexpr int kAluminiumBlades = 83;
inline constexpr int kGalvanisedBlades = 84;

// where a damper section's and a three-damper chamber's damper stands
inline constexpr int kDamperPositionKind = 41;
inline constexpr int kTopDamper = 93;
inline constexpr int kSideDamper = 94;          // on the side wall, as kSideWall
inline constexpr int kFarSideDamper = 474;      // on the other side wall, as kFarSideWall
inline constexpr int kVerticalUnitFront = 229;  // a three-damper chamber's damper in a vertical unit's end
inline constexpr int kRoofOpening = 482;        // the three-damper chamber's roof damper

// where the damper of a one- or two-damper chamber stands
inline constexpr int kWallKind = 250;
inline constexpr int kFrontWall = 661;
inline constexpr int kSideWall = 62;
inline constexpr int kFarSideWall = 473;
inline constexpr int kTopWall = 662;
inline constexpr int kHoodWall = 477;           // the damper under a hood on the roof

// the second damper of a two- or three-damper chamber
inline constexpr int kSecondDamperKind = 263;
inline constexpr int kInwardFrontDamper = 480;
inline constexpr int kStandardSecondDamper = 716;
inline constexpr int kNoSecondDamper = 717;

// the actuators of the dampers
inline constexpr int kActuatorKind = 24;
inline constexpr int kWithActuator = 57;
inline constexpr int kSecondActuatorKind = 126;
inline constexpr int kWithSecondActuator = 328;
inline constexpr int kThirdDamperActuatorKind = 125;
inline constexpr int kWithThirdDamperActuator = 326;
inline constexpr int kDamperActuatorKind = 157;
inline constexpr int kWithDamperActuator = 405;

// the damper's frame
inline constexpr int kDamperFrameKind = 45;
inline constexpr int kDamperWithoutFrame = 307;

// the joint, the grille and the vibration joint at the chamber's end
inline constexpr int kJointKind = 23;
inline constexpr int kJoint = 55;
inline constexpr int kGrilleKind = 38;
inline constexpr int kGrille = 87;
inline constexpr int kVibrationJointKind = 39;
inline constexpr int kVibrationJoint = 89;

} // namespace MixingChamberCode
