#pragma once

#include "production/CadObjectWriter.h"

// The short marks at the corners of a damper outline or of a framed strip that show the flanges.

// A figure standing along y from bottom to top, between left and right: each side continued by
// the flange above the top and below the bottom, with a lip along each end turned inward, leftLip
// long from the left side and rightLip long from the right. The lower continuations reach
// lowerReach above the bottom (0: they stop at the bottom).
inline void DrawCornerMarksAlongY(CadObjectWriter& objects, double left, double right,
                                  double bottom, double top, double flange, double leftLip,
                                  double rightLip, double lowerReach = 0.0)
{
    objects.Line(left, top, left, top + flange);
    objects.Line(left, top + flange, left + leftLip, top + flange);
    objects.Line(right - rightLip, top + flange, right, top + flange);
    objects.Line(right - rightLip, bottom - flange, right, bottom - flange);
    objects.Line(left, bottom - flange, left + leftLip, bottom - flange);
    objects.Line(left, bottom - flange, left, bottom + lowerReach);
    objects.Line(right, bottom - flange, right, bottom + lowerReach);
    objects.Line(right, top, right, top + flange);
}

// A figure lying along x from left to right, between bottom and top: its two long sides
// continued by the flange past both ends, with lips of the lip length at the ends of the
// continuations, turned toward the figure, or away from it when lipsOutward.
inline void DrawCornerMarksAlongX(CadObjectWriter& objects, double left, double right,
                                  double bottom, double top, double flange, double lip,
                                  bool lipsOutward = false)
{
    const double turn = lipsOutward ? -lip : lip;
    objects.Line(right, bottom, right + flange, bottom);
    objects.Line(right + flange, bottom, right + flange, bottom + turn);
    objects.Line(right + flange, top - turn, right + flange, top);
    objects.Line(left - flange, top - turn, left - flange, top);
    objects.Line(left - flange, bottom, left - flange, bottom + turn);
    objects.Line(left - flange, bottom, left, bottom);
    objects.Line(left - flange, top, left, top);
    objects.Line(right, top, right + flange, top);
}
