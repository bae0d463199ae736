#pragma once

#include <QString>
#include <QtGlobal>

// The six views of the executive drawing (infoOggettiCad::view), each one face of the modules,
// and the kinds of its objects (infoOggettiCad::kind) that the producers name.
namespace cad {

inline constexpr qint16 kEndView = 0;            // the unit's front end, or a vertical unit's top end
inline constexpr qint16 kSideElevation = 1;
inline constexpr qint16 kOtherEndView = 2;
inline constexpr qint16 kOtherSideElevation = 3;
inline constexpr qint16 kPlan = 4;

inline constexpr qint32 kLine = 1;
inline constexpr qint32 kRectangle = 2;
inline constexpr qint32 kDimensionChain = 5;
inline constexpr qint32 kVerticalDimension = 6;
inline constexpr qint32 kHorizontalDimension = 7;

// an object grouped with no other (infoOggettiCad::groupId)
inline constexpr qint32 kNoGroup = -1;
// the layer of the dimensions
inline const QString kDimensionLayer = QStringLiteral("QUOTEESECUTIVO");

} // namespace cad
