/*
 * Builds and combines 4 x 4 transformations and applies them to points. The factories write the 16
 * values row by row, and the product and Map read them back through At, so all of them depend on
 * that one order.
 */
#include "platform/cad/CadMatrix.h"

#include <cmath>

CadMatrix::CadMatrix() : m_values{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1} {}

CadMatrix::CadMatrix(const std::array<double, 16>& rowByRow) : m_values(rowByRow) {}

CadMatrix CadMatrix::Translation(double dx, double dy, double dz)
{
    return CadMatrix({1, 0, 0, dx, 0, 1, 0, dy, 0, 0, 1, dz, 0, 0, 0, 1});
}

CadMatrix CadMatrix::Scaling(double sx, double sy, double sz, const CadPoint& centre)
{
    // The last column keeps centre fixed: with factor 2 and centre 10, x = 12 gives 24 - 10 = 14,
    // and 10 stays 10.
    return CadMatrix({sx, 0, 0, centre.x * (1 - sx), 0, sy, 0, centre.y * (1 - sy), 0, 0, sz,
                      centre.z * (1 - sz), 0, 0, 0, 1});
}

CadMatrix CadMatrix::RotationZ(double radians)
{
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    return CadMatrix({c, -s, 0, 0, s, c, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1});
}

CadMatrix CadMatrix::operator*(const CadMatrix& right) const
{
    std::array<double, 16> out{};
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            double sum = 0;
            for (int k = 0; k < 4; ++k)
                sum += At(row, k) * right.At(k, column);
            out[size_t(row * 4 + column)] = sum;
        }
    }
    return CadMatrix(out);
}

CadPoint CadMatrix::Map(const CadPoint& p) const
{
    // The bottom row is not read; it is taken to be 0, 0, 0, 1.
    return {At(0, 0) * p.x + At(0, 1) * p.y + At(0, 2) * p.z + At(0, 3),
            At(1, 0) * p.x + At(1, 1) * p.y + At(1, 2) * p.z + At(1, 3),
            At(2, 0) * p.x + At(2, 1) * p.y + At(2, 2) * p.z + At(2, 3)};
}

bool CadMatrix::FlipsPlane() const
{
    // Mirroring one axis gives -1, so true; mirroring both gives 1, a half turn, so false.
    return At(0, 0) * At(1, 1) - At(0, 1) * At(1, 0) < 0;
}
