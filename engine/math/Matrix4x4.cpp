/*
 * Stores, combines and applies 4x4 transforms, treating the sixteen named fields as one
 * column-major array through a table of member pointers. Inverse, determinant, transpose, product
 * and the projections go through glm matrices, with the elements copied one by one. Rotate builds
 * its columns by turning the axes with a quaternion; TRS scales those columns and sets the
 * position, and Translate and LookAt go through TRS.
 */
#include "engine/math/Matrix4x4.h"

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace landrix {

namespace {

// Storage order of the elements, shared with glm (both column-major).
constexpr float Matrix4x4::*kElements[16] = {
    &Matrix4x4::m00, &Matrix4x4::m10, &Matrix4x4::m20, &Matrix4x4::m30,  //
    &Matrix4x4::m01, &Matrix4x4::m11, &Matrix4x4::m21, &Matrix4x4::m31,  //
    &Matrix4x4::m02, &Matrix4x4::m12, &Matrix4x4::m22, &Matrix4x4::m32,  //
    &Matrix4x4::m03, &Matrix4x4::m13, &Matrix4x4::m23, &Matrix4x4::m33};

template <class GlmMatrix = glm::mat4>
GlmMatrix ToGlm(const Matrix4x4& m) {
    GlmMatrix g;
    // glm takes the column first, so element 6 lands in g[1][2], column 1 and row 2, which is m21.
    for (int i = 0; i < 16; ++i) g[i / 4][i % 4] = m[i];
    return g;
}

template <class GlmMatrix>
Matrix4x4 FromGlm(const GlmMatrix& g) {
    Matrix4x4 m;
    for (int i = 0; i < 16; ++i) m[i] = static_cast<float>(g[i / 4][i % 4]);
    return m;
}

}  // namespace

float& Matrix4x4::operator[](int index) {
    return this->*kElements[index];
}
float Matrix4x4::operator[](int index) const {
    return this->*kElements[index];
}
float& Matrix4x4::operator()(int row, int column) {
    return (*this)[row + column * 4];
}
float Matrix4x4::operator()(int row, int column) const {
    return (*this)[row + column * 4];
}

// In double: a float inverse of a matrix that moves far and scales small loses several digits.
Matrix4x4 Matrix4x4::inverse() const {
    glm::dmat4 g = ToGlm<glm::dmat4>(*this);
    // Only an exact zero counts as singular. A tolerance would reject valid small scales: a
    // uniform scale of 0.001 has a determinant of about 1e-9.
    if (glm::determinant(g) == 0.0) return zero;
    return FromGlm(glm::inverse(g));
}

Matrix4x4 Matrix4x4::transpose() const {
    return FromGlm(glm::transpose(ToGlm(*this)));
}
float Matrix4x4::determinant() const {
    return static_cast<float>(glm::determinant(ToGlm<glm::dmat4>(*this)));
}

// Exact, unlike ==, so rounding error in a single element is enough to give false.
bool Matrix4x4::isIdentity() const {
    for (int i = 0; i < 16; ++i)
        if ((*this)[i] != identity[i]) return false;
    return true;
}

Quaternion Matrix4x4::rotation() const {
    // LookRotation normalises forward, and the length of up does not matter, so positive scale
    // drops out. The x column is not read, so a negative x scale leaves no trace here.
    return Quaternion::LookRotation(Vec3(m02, m12, m22), Vec3(m01, m11, m21));
}

Vec3 Matrix4x4::lossyScale() const {
    return {Vec3(m00, m10, m20).magnitude(), Vec3(m01, m11, m21).magnitude(),
            Vec3(m02, m12, m22).magnitude()};
}

Vec3 Matrix4x4::MultiplyPoint(Vec3 p) const {
    Vec3 r = MultiplyPoint3x4(p);
    float w = 1.0f / (m30 * p.x + m31 * p.y + m32 * p.z + m33);
    return r * w;
}

Vec3 Matrix4x4::MultiplyPoint3x4(Vec3 p) const {
    return MultiplyVector(p) + GetPosition();
}

Vec3 Matrix4x4::MultiplyVector(Vec3 v) const {
    return {m00 * v.x + m01 * v.y + m02 * v.z, m10 * v.x + m11 * v.y + m12 * v.z,
            m20 * v.x + m21 * v.y + m22 * v.z};
}

Matrix4x4 Matrix4x4::TRS(Vec3 position, Quaternion rotation, Vec3 scale) {
    Matrix4x4 m = Rotate(rotation);
    // Scaling whole columns equals multiplying by the scale matrix on the right, so scale acts
    // along the object's own axes before the rotation.
    for (int row = 0; row < 3; ++row) {
        m(row, 0) *= scale.x;
        m(row, 1) *= scale.y;
        m(row, 2) *= scale.z;
    }
    m.m03 = position.x;
    m.m13 = position.y;
    m.m23 = position.z;
    return m;
}

Matrix4x4 Matrix4x4::Translate(Vec3 v) {
    return TRS(v, Quaternion::identity, Vec3::one);
}

Matrix4x4 Matrix4x4::Rotate(Quaternion q) {
    Matrix4x4 m = identity;
    // Each column is the image of one axis: 90 degrees about up sends forward to right, so column
    // 2 becomes (1, 0, 0).
    Vec3 columns[3] = {q * Vec3::right, q * Vec3::up, q * Vec3::forward};
    for (int column = 0; column < 3; ++column)
        for (int row = 0; row < 3; ++row) m(row, column) = columns[column][row];
    return m;
}

Matrix4x4 Matrix4x4::Scale(Vec3 v) {
    Matrix4x4 m = identity;
    m.m00 = v.x;
    m.m11 = v.y;
    m.m22 = v.z;
    return m;
}

Matrix4x4 Matrix4x4::LookAt(Vec3 from, Vec3 to, Vec3 up) {
    // Puts the target on the +z side, whereas the projections below look along -z.
    return TRS(from, Quaternion::LookRotation(to - from, up), Vec3::one);
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    return FromGlm(glm::orthoRH_NO(left, right, bottom, top, zNear, zFar));
}

Matrix4x4 Matrix4x4::Perspective(float fov, float aspect, float zNear, float zFar) {
    return FromGlm(glm::perspectiveRH_NO(fov * Mathf::Deg2Rad, aspect, zNear, zFar));
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    return FromGlm(ToGlm(a) * ToGlm(b));
}

bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
    for (int column = 0; column < 4; ++column) {
        float sqr = 0.0f;
        for (int row = 0; row < 4; ++row) {
            float d = a(row, column) - b(row, column);
            sqr += d * d;
        }
        if (sqr >= Vec3::kEpsilon * Vec3::kEpsilon) return false;
    }
    return true;
}

}  // namespace landrix
