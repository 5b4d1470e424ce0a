// The description of an I/O-line board around the 1440 x 1080 sensor of chip
// 0x273A (read in full, or 2 x 2 binned by the sensor with the board's crop)
// whose lines count the sensor's 74.25 MHz clock and whose I/O part counts
// 50 ticks a microsecond: what its board revisions and colours set apart.
// Data only: the Sony I/O-line board with the sensor of
// sensor/sensor_1440.cpp reads it.
#pragma once

#include <cstdint>
#include <memory>

#include "base/implcfg.h"
#include "models/boards/io_board.h"
#include "models/core/model_entry.h"
#include "models/core/register_program.h"
#include "models/sonycmos/sony_usb3_pattern.h"

namespace vantrel::sensor1440 {

// The sensor's registers behind the bridge (page << 8 | register); a value
// wider than a byte spans the registers from the one named on, low byte
// first.
namespace sensor {
constexpr uint16_t kStandby = 0x0200;      // 1 standby, 0 operating
constexpr uint16_t kHold = 0x0208;         // 1 while writes that take effect together land
constexpr uint16_t kMaster = 0x020A;       // 0 start, 1 stop
constexpr uint16_t kTrigger = 0x020B;      // the sensor's trigger mode
constexpr uint16_t kReadout = 0x020D;      // 0x11 binned, 0x00 full
constexpr uint16_t kFrameLength = 0x0210;  // VMAX, 20 bits
constexpr uint16_t kLineLength = 0x0214;   // HMAX, 16 bits
constexpr uint16_t kThermometer = 0x021D;  // 1 then 0 latches a reading
constexpr uint16_t kShutter = 0x028D;      // SHS, 20 bits
constexpr uint16_t kTriggerAlso = 0x02AE;  // follows the trigger mode
constexpr uint16_t kGain = 0x0404;         // 0.1 dB, 9 bits
constexpr uint16_t kWindowMode = 0x0500;   // 0x03 the window below, 0x00 binned
constexpr uint16_t kWindow = 0x0510;       // columns from, columns, rows from, rows: a low byte, then high bits
}  // namespace sensor
// The name the models' rows and programs know them by.
namespace reg = sensor;

// The clock's line length at full bandwidth on the fast link: by
// resolution (full, binned), at 8 bits and above.
struct LinkLines {
  uint16_t full8, fullHigh, binned8, binnedHigh;
};

struct Desc {
  SonyIoSensor io;
  // The start-up's rows that differ by board revision (0x0205, 0x021C) and
  // colour (0x0454).
  uint8_t readoutDrive, levelRevision, levelColour;
  LinkLines link;
  // The binned readout's shortest frame (0: the window's height + 46).
  uint16_t binnedShortestFrame;
  bool colour;  // the board's ISP set up at the start-up's end (Bayer 4, demosaic 2)
};

// The open: chip 0x273A in board register 0xFFFF, read every 100 ms after
// the wait, then the version byte and the FPGA version word of 0xFEFF.
inline constexpr BoardChipCheck kOpen =
    ChipOpen(0xFFFF, 0x273A, IdRhythm::kWaitFirst, OpenFollowUp::kFeatureAndVersion);

// Regions: left and right in multiples of 16, top and bottom of 4, at
// least 128 x 32, in both resolutions.
inline constexpr RoiRule kRoi = {16, 4, kAllResolutions, 0, 0, 128, 32, false};

// The sensor shared by every revision and colour, with its per-model rows.
constexpr Desc Describe(uint8_t readoutDrive, uint8_t levelRevision, uint8_t levelColour, const LinkLines& link,
                        uint16_t binnedShortestFrame, bool colour) {
  Desc d{};
  d.io.open = kOpen;
  d.io.bracket = static_cast<uint8_t>(reg::kHold & 0xFF);
  d.io.roi = kRoi;
  d.readoutDrive = readoutDrive;
  d.levelRevision = levelRevision;
  d.levelColour = levelColour;
  d.link = link;
  d.binnedShortestFrame = binnedShortestFrame;
  d.colour = colour;
  return d;
}

}  // namespace vantrel::sensor1440

namespace vantrel {

// The family camera running `desc` (defined once, with the camera).
ICam* NewSensor1440Camera(const sensor1440::Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model);

template <const sensor1440::Desc& kDescription>
inline constexpr auto Sensor1440Factory = DescribedModel<NewSensor1440Camera, kDescription>;

}  // namespace vantrel
