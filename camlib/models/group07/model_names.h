// The names a model entry of group 7 is written with
// (models/core/entry_names.h). Description data only.
#pragma once

#include "models/core/entry_names.h"

namespace vantrel::group07 {

using namespace entrynames;

}  // namespace vantrel::group07
