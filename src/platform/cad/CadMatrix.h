#pragma once

#include <array>
#include <cstddef>

// A point of a drawing in drawing units (millimetres).
struct CadPoint
{
    double x = 0;
    double y = 0;
    double z = 0;
    bool operator==(const CadPoint&) const = default;
};

// A 4 x 4 transformation of drawing points: 16 values row by row, the translation in the last
// column (values 3, 7 and 11), so a point maps as (x', y', z', 1) = M (x, y, z, 1).
class CadMatrix
{
public:
    CadMatrix();  // identity
    explicit CadMatrix(const std::array<double, 16>& rowByRow);

    static CadMatrix Translation(double dx, double dy, double dz);
    // scales about centre: p' = centre + s (p - centre)
    static CadMatrix Scaling(double sx, double sy, double sz, const CadPoint& centre);
    // turns counter-clockwise about the z axis through the origin
    static CadMatrix RotationZ(double radians);

    // this after right: (this * right) p = this (right p)
    CadMatrix operator*(const CadMatrix& right) const;
    CadPoint Map(const CadPoint& p) const;
    double At(int row, int column) const { return m_values[std::size_t(row * 4 + column)]; }
    const std::array<double, 16>& Values() const { return m_values; }
    // true when the transformation turns the drawing plane over (a mirror): arcs change direction
    bool FlipsPlane() const;

    bool operator==(const CadMatrix&) const = default;

private:
    std::array<double, 16> m_values;
};
