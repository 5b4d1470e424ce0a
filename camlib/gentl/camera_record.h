// The device step's reader of a camera description: the camera's register
// map built from the text (its identity and sensor size read through the
// camera's port) and the catalogue record of its model, found or added.
#pragma once

#include <vector>

#include "gentl/enumeration.h"

namespace vantrel {
struct ModelSlot;
}

namespace vantrel::gentl {

// The map and model of a described camera; status negative (and no model)
// when the description is not one the library can drive.
CtiCamMap DescribeCamera(const CtiDescription& d, const CtiReadPort& port);

// The catalogue record for a camera map: the first slot whose internal name
// is the camera's model name, else the slot this library added before for
// the same record, else the map's record image added to the catalogue. Null
// when the catalogue is full.
const CamModel* CatalogueRecord(const TLCamXml& map);

// True when a camera's pixel formats hold a packed code (14 to 18), which
// completes its record as a high-bit device.
bool HasPackedFormat(const std::vector<uint8_t>& formats);

}  // namespace vantrel::gentl
