#pragma once

#include <string>

namespace Platform {

// The folder of the running program's own file, without Qt (the launcher
// has none); empty when the system does not tell.
std::string ownFolder();

} // namespace Platform
