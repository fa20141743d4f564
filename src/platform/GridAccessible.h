#pragma once
// Screen readers see each StringGrid as a table of its cells (installed once, for every grid).

namespace platform {

void installGridAccessibility();

} // namespace platform
