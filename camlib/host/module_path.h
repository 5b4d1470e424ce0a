// Where libvantrel.so itself lies, so that the files kept beside it are found
// whatever folder the host loaded it from.
#pragma once

#include <string>

namespace vantrel::host {

// The library's own file, as an absolute path when it can be resolved; ""
// when unknown. Taken once, at the first call (the load hook makes it), so a
// later change of the working folder does not move it.
const std::string& ModulePath();

// `name` in the library's own folder; "" when that folder is unknown.
std::string BesideModule(const char* name);

}  // namespace vantrel::host
