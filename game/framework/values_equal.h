#pragma once
// The equality a value channel uses to decide whether it changed: exact, but
// with NaN equal to NaN, so setting NaN again is not reported as a change.
#include <cmath>
#include <type_traits>

#include <glm/vector_relational.hpp>

namespace Vornholt {

template <class T>
bool ValuesEqual(const T& a, const T& b) {
    if constexpr (std::is_floating_point_v<T>)
        return a == b || (std::isnan(a) && std::isnan(b));
    else
        return a == b;
}

template <glm::length_t L, class T, glm::qualifier Q>
bool ValuesEqual(const glm::vec<L, T, Q>& a, const glm::vec<L, T, Q>& b) {
    for (glm::length_t i = 0; i < L; ++i)
        if (!ValuesEqual(a[i], b[i])) return false;
    return true;
}

}  // namespace Vornholt
