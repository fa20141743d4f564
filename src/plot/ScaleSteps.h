#pragma once
// The steps of the charts' value scales: 1, 2 or 5 times a power of ten, as a pupil reads a ruler.
#include "runtime/Extended.h"

namespace plot {

// A step of 1, 2 or 5 times a power of ten that divides 0 .. span (span > 0) into at most about five parts;
// at least `smallest`.
rt::extended niceStep(rt::extended span, rt::extended smallest = 0);

} // namespace plot
