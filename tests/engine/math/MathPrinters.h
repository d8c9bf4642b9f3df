/*
 * Gives GoogleTest a PrintTo overload for each maths type included here, so a failed comparison
 * shows components. GoogleTest finds these by argument-dependent lookup, so they must stay in the
 * namespace of the types, and they are inline because several test sources include this header.
 */
#pragma once

#include <ostream>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec2Int.h"
#include "engine/math/Vec3.h"
#include "engine/math/Vec3Int.h"

// How GoogleTest shows maths values in failure messages.
namespace landrix {

inline void PrintTo(Vec2 v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ")";
}
inline void PrintTo(Vec3 v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
inline void PrintTo(Vec2Int v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ")";
}
inline void PrintTo(Vec3Int v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
inline void PrintTo(Quaternion q, std::ostream* os) {
    *os << "(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ")";
}
inline void PrintTo(Color c, std::ostream* os) {
    *os << "RGBA(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

}  // namespace landrix
