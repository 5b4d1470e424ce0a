// The names a model entry of group 2 is written with
// (models/core/entry_names.h). Description data only.
#pragma once

#include "models/core/entry_names.h"

namespace vantrel::group02 {

using namespace entrynames;

}  // namespace vantrel::group02
