#pragma once
// Integer page geometry that never overflows: positions come from files we
// do not trust, so sums and differences are taken in 64 bits and brought
// back into the int range.

#include <algorithm>
#include <cstdint>
#include <limits>

namespace geometry {

inline int saturate(std::int64_t value)
{
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
        std::numeric_limits<int>::max()));
}

// a - b as an int, saturated: comparers return it as their sign.
inline int difference(int a, int b)
{
    return saturate(std::int64_t {a} - b);
}

inline std::int64_t absolute(std::int64_t value)
{
    return value < 0 ? -value : value;
}

}  // namespace geometry
