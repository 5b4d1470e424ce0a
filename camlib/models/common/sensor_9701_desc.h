// The description of a board around the 1280 x 1024 sensor of chip 0x9701
// (sensor_9701.h): where the I/O-line board and the cooled one differ, the
// sensor's register image, its calibration and stream rows and the
// start-up's steps in their order. Data and pure rules only: the camera
// that reads it is Sensor9701Camera, compiled once in sensor_9701.cpp.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "base/implcfg.h"
#include "models/boards/board9701_map.h"
#include "models/boards/io_board.h"
#include "models/common/sensor_9701.h"
#include "models/core/model_entry.h"
#include "models/core/register_program.h"
#include "models/sonycmos/sony_bulk_sensor.h"

namespace vantrel::sensor9701 {

// The sensor's register image: every register from 0 to `registers` - 1
// once, in order. Known: the telling rows (low-noise value, normal value)
// and the zeros from `zerosFrom` on; the others are unknown, never sent.
struct ImageRow {
  uint16_t reg;
  uint8_t lowNoise, normal;
};
struct Image {
  const ImageRow* known;  // in register order
  uint16_t knownCount;
  uint16_t registers;
  uint16_t zerosFrom;  // `registers`: no zeros known
};
template <size_t N>
constexpr Image ImageOf(const ImageRow (&known)[N], uint16_t registers, uint16_t zerosFrom) {
  return {known, static_cast<uint16_t>(N), registers, zerosFrom};
}
// The image of the low-noise setting (or the normal one) as board records.
inline std::vector<BulkRecord> ImageRecords(const Image& image, bool lowNoise) {
  std::vector<BulkRecord> records;
  records.reserve(image.registers);
  const ImageRow* known = image.known;
  const ImageRow* const end = image.known + image.knownCount;
  for (uint16_t reg = 0; reg < image.registers; ++reg) {
    if (known != end && known->reg == reg) {
      records.push_back(Board(Sensor(reg, 0).reg, lowNoise ? known->lowNoise : known->normal));
      ++known;
    } else {
      records.push_back(reg >= image.zerosFrom ? Board(Sensor(reg, 0).reg, 0) : BulkUnknown(1));
    }
  }
  return records;
}

// The boards the sensor sits on (boards/board9701_map.h).
using BoardKind = board9701::Kind;

// The start-up's steps, in the order a description lists them.
enum class Step : uint8_t {
  kReadout,      // the board's readout mode (the resolution); a failure ends the start-up
  kImage,        // the sensor's image of the low-noise setting; a failure ends it
  kCalibration,  // the calibration's single writes; a failure ends it
  kDepth,        // the depth flag
  kResolution,   // the whole window of the resolution, then its readout pair
  kModes,        // the conversion-gain mode, 5 ms, the board's low-noise readout
  kStream,       // the stream's start, single writes; a failure ends it
  kTriggerGate,  // in trigger mode the gate opened for the stored source, 5 ms, the flush
};

// The board's crop of the window: from (left + x / 4, top).
struct Crop {
  uint16_t left, top;
};

struct Desc {
  SonyBulkSensor sensor;
  BoardChipCheck open;
  BoardKind board;
  double ioMHz;                // I/O ticks a microsecond, the lines' clock too
  uint32_t caps;               // the board's capability bits
  uint16_t gainMost;           // the gain code's largest (the register's width)
  uint32_t frameAfterShutter;  // lines a frame keeps at least beyond the shutter
  // Line lengths by speed level 0, 1, 2 and above on the fast link or
  // binned (USB 2.0 at full resolution: kLineSlow), the low-noise readout's
  // at level 3; binnedLowNoise: a binned USB 2.0 readout takes it too.
  uint16_t lineFast[4];
  uint16_t lineFastLowNoise;
  bool binnedLowNoise;
  Crop crop[2];  // full, binned
  Image image;
  RowTable calibration;
  RowTable stream;
  const Step* steps;
  uint8_t stepCount;
  // The frame memory is told the packets a row takes (else its packet
  // words as three single writes).
  bool rowPackets;
  // The speed, the low-noise switch and the thermometer report what the
  // board refused, and a re-armed trigger resumes the stream whatever
  // failed on the way.
  bool reportsFailures;
};

}  // namespace vantrel::sensor9701

namespace vantrel {

// The family camera running `desc` (defined once, with the camera).
ICam* NewSensor9701Camera(const sensor9701::Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model);

// The catalogue factory of a model that is its description.
template <const sensor9701::Desc& kDescription>
inline constexpr auto Sensor9701Factory = DescribedModel<NewSensor9701Camera, kDescription>;

}  // namespace vantrel
