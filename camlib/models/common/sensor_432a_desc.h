// The description side of the 1600 x 1100 sensor of chip 0x432A on the two
// later revisions of the 74.0371 MHz I/O-line board (ITCMOS01760KMC and
// ITCMOS01760KPB): what the revisions and the colour camera do differently.
// Data only: the sensor that reads it (sensor_432a.cpp, on the generic
// camera) is compiled once.
#pragma once

#include <cstdint>
#include <memory>

#include "base/implcfg.h"
#include "models/boards/board74.h"
#include "models/core/model_entry.h"

namespace vantrel {

struct Sensor432aDesc {
  IoBoard74Desc board;
  // The later revision: register lists as records to the board (request
  // 0x22) with the waits inside them, the stream paused around a switch;
  // the earlier one sends pairs (0xDA), waits on the host and stops the
  // stream with the legacy steps.
  bool records;
  bool colour;
  uint8_t floorLines;       // the board's shortest wait after an exposure, in lines
  bool triggerReadout;      // the trigger switch writes the sensor's readout code
  uint8_t bayer, demosaic;  // the colour camera's processor at start-up
};

namespace sensor432a {
// The sensor's base list: 164 settings whose ends alone are known here.
inline constexpr RegRow kBase[] = {
    Page(4, 0x00, 0x05), Page(0x17, 0x03, 0x0F), Page(2, 0x05, 0x55),    Page(0x11, 0x06, 0xF1),
    Unknown(158),        Page(0x13, 0xF6, 0x00), Page(0x13, 0xF8, 0xFB), Pause(5)};

// The board of both revisions: the 1600 x 1100 sensor's, 3320 clocks a line
// on USB 2.0 (doubled at 16 bits), the sensor's trigger switch from every
// mode on the earlier revision, only from video on the later.
constexpr IoBoard74Desc Board(bool records) {
  IoBoard74Desc d = Sensor1760Board(0x432A, 100, kBase, static_cast<uint16_t>(std::size(kBase)));
  d.slowLine[0] = d.slowLine[1] = 3320;
  d.setupLevel645 = 0x03;
  d.applyAsAsked = true;
  d.capsFromBoard = true;
  d.firstMinFrame = 1172;
  d.switchOnEveryTrigger = !records;
  d.startExposureUs = 50;
  d.fullCropTop = records ? 0x22 : 0x23;
  // A trigger mode beyond external released as the others are; a re-arm
  // that waits 1 ms after the sensor's return; a burst's pulse whose result
  // is the trigger's, as pairs with sharpening and denoise on the earlier
  // revision (which has neither on the later).
  d.otherModeReleases = true;
  d.rearmSettleMs = 1;
  d.pulseFailureReported = true;
  d.pulseAsPairs = !records;
  d.filtersAsPairs = !records;
  return d;
}

constexpr Sensor432aDesc Describe(bool records, bool colour, uint8_t floorLines, bool triggerReadout, uint8_t bayer,
                                  uint8_t demosaic) {
  return {Board(records), records, colour, floorLines, triggerReadout, bayer, demosaic};
}
}  // namespace sensor432a

// The family camera running `sensor` (defined once, with the camera).
ICam* NewSensor432aCamera(const Sensor432aDesc& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model);

// The catalogue factory of a model that is its description.
template <const Sensor432aDesc& kDescription>
inline constexpr auto Sensor432aFactory = DescribedModel<NewSensor432aCamera, kDescription>;

}  // namespace vantrel
