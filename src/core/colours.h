#pragma once

#include <cstdint>

namespace virbo {

// The gap fields' backgrounds as 0xRRGGBB: open while a gap takes an answer, locked once it
// is answered.
struct GapPalettes
{
    std::uint32_t editable = 0xFFC0BB;
    std::uint32_t locked = 0xFF0000;
};

} // namespace virbo
