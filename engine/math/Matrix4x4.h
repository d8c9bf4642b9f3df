#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vec3.h"

namespace landrix {

// A 4x4 transformation matrix acting on column vectors (M * v), stored column by column; mRC is the
// element in row R, column C. Projections follow the GL clip convention (view space looks along -z,
// depth maps to -1..1), as cameras expect. == compares approximately, column by column.
struct Matrix4x4 {
    float m00 = 0, m10 = 0, m20 = 0, m30 = 0;
    float m01 = 0, m11 = 0, m21 = 0, m31 = 0;
    float m02 = 0, m12 = 0, m22 = 0, m32 = 0;
    float m03 = 0, m13 = 0, m23 = 0, m33 = 0;

    static const Matrix4x4 zero, identity;

    float& operator()(int row, int column);
    float operator()(int row, int column) const;
    // Elements in storage order: index = row + column * 4.
    float& operator[](int index);
    float operator[](int index) const;

    // The inverse, or the zero matrix when this one is singular.
    Matrix4x4 inverse() const;
    Matrix4x4 transpose() const;
    float determinant() const;
    bool isIdentity() const;
    // The translation column.
    Vec3 GetPosition() const { return {m03, m13, m23}; }
    // The rotation of the upper 3x3 part, taken from its forward and up columns.
    Quaternion rotation() const;
    // The lengths of the first three columns (exact for a TRS matrix with positive scale).
    Vec3 lossyScale() const;

    // Transforms a point, with the projective divide.
    Vec3 MultiplyPoint(Vec3 point) const;
    // Transforms a point by an affine matrix (no divide; the cheap form for TRS matrices).
    Vec3 MultiplyPoint3x4(Vec3 point) const;
    // Transforms a direction (no translation).
    Vec3 MultiplyVector(Vec3 vector) const;
    void SetTRS(Vec3 position, Quaternion rotation, Vec3 scale) { *this = TRS(position, rotation, scale); }

    // Translation * Rotation * Scale: scales first, then rotates, then moves.
    static Matrix4x4 TRS(Vec3 position, Quaternion rotation, Vec3 scale);
    static Matrix4x4 Translate(Vec3 vector);
    static Matrix4x4 Rotate(Quaternion rotation);
    static Matrix4x4 Scale(Vec3 vector);
    // The object-to-world matrix of something at `from` looking at `to`.
    static Matrix4x4 LookAt(Vec3 from, Vec3 to, Vec3 up);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
    // fov is the vertical field of view in degrees.
    static Matrix4x4 Perspective(float fov, float aspect, float zNear, float zFar);
    static Matrix4x4 Inverse(const Matrix4x4& m) { return m.inverse(); }
    static Matrix4x4 Transpose(const Matrix4x4& m) { return m.transpose(); }
};

inline constexpr Matrix4x4 Matrix4x4::zero{};
inline constexpr Matrix4x4 Matrix4x4::identity{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
bool operator==(const Matrix4x4& a, const Matrix4x4& b);

}  // namespace landrix
