// The names a model entry of group 14 is written with
// (models/common/entry_names.h), the factory of the rows whose camera object
// is not built yet, and the description of a camera on the Sony CMOS family
// camera before its sensor's programs are written. Description data only.
#pragma once

#include <cstddef>

#include "models/common/entry_names.h"
#include "models/group14/device_io.h"
#include "models/sonycmos/sony_sensor.h"
#include "usb/discovery.h"

namespace vantrel::group14 {

using namespace entrynames;

// A camera on the Sony CMOS family camera with nothing but its open, which
// reads no chip yet, and an empty start-up: it opens, starts, streams the
// board's frames and stops, writing no sensor register. `line` is the line
// length the camera starts from; `windowHeight` the rows of the window it
// starts with (0: the tallest resolution's).
template <size_t N>
constexpr SonySensor BareSony(const ResolutionRow (&rows)[N], int32_t line, uint16_t windowHeight = 0) {
  SonySensor s{};
  s.board.initialLine = line;
  for (const ResolutionRow& r : rows) {
    if (r.width > s.fullWidth) s.fullWidth = static_cast<uint16_t>(r.width);
    if (r.height > s.fullHeight) s.fullHeight = static_cast<uint16_t>(r.height);
  }
  s.initialHeight = windowHeight;
  return s;
}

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
