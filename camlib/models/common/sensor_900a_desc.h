// The description side of the 2048 x 1536 Sony sensor of chip 0x900A on the
// 74.25 MHz I/O-line boards (MTR3CMOS03150KMA, MTR3CMOS03150KPB): the board
// description and start-up the camera runs, the readout mode's sensor rows
// and what the boards around it do differently. Data only: the sensor that
// reads it (sensor_900a.cpp, compiled once) runs on the generic camera.
#pragma once

#include <cstdint>
#include <memory>

#include "base/implcfg.h"
#include "models/boards/board7425.h"
#include "models/core/model_entry.h"

namespace vantrel {

// A readout mode's sensor register: its value at full resolution, binned.
struct ModeRow900A {
  uint16_t reg;
  uint8_t full, binned;
};

struct Sensor900ADesc {
  // The board (its crop origins by readout among it) and the start-up.
  IoBoard74Desc board;
  board7425::StartUp start;
  const ModeRow900A* modeRows;
  uint16_t modeCount;
  // The sensor's black level in 07B4/07B5: written after the start-up's
  // programs and settable; otherwise the programs hold it.
  bool blackLevel = false;
  // The board's ISP set up (Bayer code 4, this demosaic method) as the
  // start-up's last step, after the frame memory's flush; 0: none.
  uint8_t lateIspDemosaic = 0;
  // A window without width or height refused rather than written.
  bool refusesEmptyWindow = false;
};

// The sensor on a board of these: 2048 x 1536 in lines of 812 clocks on a
// fast link (620 binned), 4244 and 1928 on USB 2.0 (doubled at 16 bits),
// the shortest frame 176 lines beyond the window (944 binned), the trigger
// frame 170 lines beyond its width (978 binned), the shortest shutter 48
// (51 binned); the board crops the binned frame at `binnedCrop` (x in
// units of 4) and the sensor's full frame at `fullCrop`.
// The sensor's thermometer: latched, its count read from the board and
// turned into tenths of a degree; the first failing write or read is
// returned and leaves `tenths` unchanged.
HRESULT Thermometer900A(CSonyCmos& cam, int16_t* tenths);

struct Crop900A {
  uint16_t left, top;
};
constexpr IoBoard74Desc Board900A(Crop900A binnedCrop, Crop900A fullCrop) {
  IoBoard74Desc b{};
  b.later = true;
  b.sensor = board7425::Sensor(0x900A, 0xF8);
  b.fullWidth = 2048;
  b.fullHeight = 1536;
  b.line = 812;
  b.binnedShutterMargin = 51;
  b.minFrameMargin = 176;
  b.minFrameBinned = 944;
  b.periodMargin = 170;
  b.periodBinned = 978;
  b.linkLine[0][0] = b.linkLine[1][0] = 812;
  b.linkLine[0][1] = b.linkLine[1][1] = 620;
  b.slowLine[0] = 4244;
  b.slowLine[1] = 1928;
  b.binnedCropLeft = binnedCrop.left;
  b.binnedCropTop = binnedCrop.top;
  b.fullCropLeft = fullCrop.left;
  b.fullCropTop = fullCrop.top;
  b.windowFromRight = true;
  b.longShutter[0] = 48;
  b.longShutter[1] = 51;
  b.thermometer = Thermometer900A;
  return board7425::Board(b);
}

// The generic camera running `sensor` (defined once, with the sensor).
ICam* NewSensor900ACamera(const Sensor900ADesc& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model);

// The catalogue factory of a model that is its description.
template <const Sensor900ADesc& kDescription>
inline constexpr auto Sensor900AFactory = DescribedModel<NewSensor900ACamera, kDescription>;

}  // namespace vantrel
