#pragma once
// A failure while reading or writing a stored option (a value of the wrong registry
// type, a hive that cannot be read or written). Loading and saving catch it where the
// stored behaviour says so; the mask lists let it reach the application's error handler.

#include <stdexcept>
#include <string>

namespace kx::settings {

class SettingsError : public std::runtime_error
{
public:
    explicit SettingsError(const std::string &what) : std::runtime_error(what) {}
};

} // namespace kx::settings
