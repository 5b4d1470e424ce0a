// The static camera models' catalogue rows: each model group's array, in the
// groups' order. No model registers itself from a static initialiser; the
// library's start-up hands these arrays to the catalogue
// (RegisterCatalogueGroups in device/catalogue.h), which must happen before
// the configuration's "UsbBlockSize" scales the rows.
#pragma once

#include <cstddef>

#include "device/catalogue.h"

namespace vantrel {

// The 21 camera groups and the accessories, in registration order.
const ModelGroup* CatalogueGroups(size_t* count);

}  // namespace vantrel
