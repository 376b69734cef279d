#pragma once
// The kinds of the header's scan indicator animation, as the controllers ask for them.

namespace kx::app::indicator {

constexpr int Idle = 1;
constexpr int Searching = 2;
constexpr int Archiving = 3;

} // namespace kx::app::indicator
