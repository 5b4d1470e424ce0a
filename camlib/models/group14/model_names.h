// The names a model entry of group 14 is written with
// (models/core/entry_names.h) and how a Sony CMOS family camera of the
// group opens and reads its frames. Description data only.
#pragma once

#include "models/core/entry_names.h"
#include "models/group14/device_io.h"
#include "models/sonycmos/sony_sensor.h"
#include "usb/discovery.h"

namespace vantrel::group14 {

using namespace entrynames;

// `s` opened and read as the model's row of the group's open and frame
// forms says (device_io.h): its chip check, and a tag before the image and
// at its end where the row frames pictures so. The family camera reads the
// plain 4-byte tail and the tags itself; the other forms need a camera that
// calls the group's frame read.
constexpr SonySensor OnDeviceIo(SonySensor s, const DeviceIo& io) {
  s.board.open = io.open;
  s.frameMarkers = io.form == FrameForm::kTagged;
  return s;
}
constexpr bool FamilyReads(const DeviceIo& io) {
  return (io.form == FrameForm::kPlain && io.extraBytes == 4) || io.form == FrameForm::kTagged;
}

}  // namespace vantrel::group14
