// The names a model entry of group 9 is written with
// (models/core/entry_names.h), and the factory of the rows whose camera
// object is not built yet. Description data only.
#pragma once

#include "models/core/entry_names.h"
#include "usb/discovery.h"

namespace vantrel::group09 {

using namespace entrynames;

}  // namespace vantrel::group09
