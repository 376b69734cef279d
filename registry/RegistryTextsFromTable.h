#pragma once
// The registry cleaner's texts as the UI text table holds them now.

#include "RegistryTexts.h"

namespace kx::settings {
class UiTextTable;
}

namespace kx::registry {

RegistryTexts registryTextsFromTable(const kx::settings::UiTextTable &table);

} // namespace kx::registry
