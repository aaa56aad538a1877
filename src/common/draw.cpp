#include "draw.h"

#include <algorithm>
#include <cmath>

int drawWhole(int lo, int hi, double r)
{
    if (hi < lo)
        return lo;
    const double n = double(hi) - double(lo) + 1.0;
    const double whole = std::floor(n * std::clamp(r, 0.0, 1.0));
    return lo + int(std::min(whole, n - 1.0));
}
