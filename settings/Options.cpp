#include "Options.h"

namespace kx::settings {

// Out of line so that Options{} value-initialises through this constructor: the mask
// lists have an explicit default constructor.
Options::Options() = default;

} // namespace kx::settings
