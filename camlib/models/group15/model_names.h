// The names a model entry of group 15 is written with
// (models/core/entry_names.h). Description data only.
#pragma once

#include "models/core/entry_names.h"
#include "usb/discovery.h"

namespace vantrel::group15 {

using namespace entrynames;

}  // namespace vantrel::group15
