#pragma once

// Int((hi - lo + 1) * r + lo) for r in [0, 1), computed so the result never leaves lo..hi
// (single-precision rounding of r near 1 would otherwise give hi + 1).
int drawWhole(int lo, int hi, double r);
