#pragma once
// The delete methods as the delete engine names them; the settings keep the mapping.

#include "DeleteMethodState.h"

namespace kx::deletion {

using kx::settings::DeleteMethod;
using kx::settings::deleteMethodOf;
using kx::settings::setDeleteMethod;

} // namespace kx::deletion
