// The description of a camera around the 5120 x 5120 sensor of chip 0x0505
// on the I/O-line board with frame memory: the sensor's 8-bit registers n
// are board registers 0x1000 + n, sent as board records; it reads out in
// full or binned by 2 or 4, its line length in tenths of a microsecond.
// What the monochrome and colour cameras differ in: the sensor's mode byte,
// the readout codes of the binned modes, the line at full bandwidth on the
// fast link, the gain's steps and the board's colour processing. Data
// only: the camera that reads it is Sensor0505Camera, compiled once in
// sensor_0505.cpp.
#pragma once

#include <cstdint>
#include <memory>

#include "base/implcfg.h"
#include "models/boards/io_board.h"
#include "models/core/model_entry.h"
#include "models/core/register_program.h"

namespace vantrel::sensor0505 {

// The sensor's register n on the board.
constexpr uint16_t Reg(uint16_t n) { return static_cast<uint16_t>(0x1000 + n); }

// How a gain in percent becomes the sensor's gain step n (codes n x 8 + 4
// and n x 4 + 1): a step a hundred percent from 3 on, or eighths of 5000 %
// but at least 3.
enum class GainSteps : uint8_t { kPerHundred, kEighthsOf5000 };
constexpr uint32_t GainStep(GainSteps rule, uint16_t gain) {
  if (rule == GainSteps::kPerHundred) return gain / 100u + 3u;
  const auto n = static_cast<uint32_t>(gain / 5000.0 * 8.0);
  return n < 3 ? 3 : n;
}

struct Desc {
  SonyIoSensor io;        // the chip check, the region's alignment and least size, the sequencer
  uint8_t readout[3];     // the readout code of resolutions 0, 1 and 2
  uint16_t fastLinkLine;  // the line at full bandwidth on a link faster than USB 2.0 (8 bits)
  GainSteps gain;
  // The colour sensor: the board's processor set up (Bayer code, demosaic
  // code) at the end of the start-up.
  bool colour;
  uint16_t bayer, demosaic;
  // The sensor's set-up list (rows not known here are Unknown(), never sent).
  RowTable setUp;
};

// The open's chip check (0x0505 in 0xFF00, every 100 ms, the version byte
// once it matched, the version word in 0xFE00), the window rule (16
// columns, 4 rows, at least 256 x 32) and the sequencer's registers.
constexpr SonyIoSensor IoSensor() {
  SonyIoSensor s;
  s.open = {0xFF00, 0x0505, 100, 0, true, 0xFE00, false, true};
  s.roi = {16, 4, kAllResolutions, 0, 0, 256, 32, false};
  s.sequencer = {0xEC43, 0xEC44, 0xEC46};
  return s;
}

// The sensor's set-up: its registers 0x00 to 0xFF in order but 0xCF and
// 0xD2 (written before it), the first five known, then 5 ms.
template <uint16_t kMode>
inline constexpr RegRow kSetUp[] = {{Reg(0x00), 0x21}, {Reg(0x01), kMode}, {Reg(0x02), 0x00}, {Reg(0x03), 0xF4},
                                    {Reg(0x04), 0x01}, Unknown(249),       Pause(5)};
static_assert(ProgramRows(kSetUp<0>) == 255, "the set-up list has 255 records");

}  // namespace vantrel::sensor0505

namespace vantrel {

// The family camera running `desc` (defined once, with the camera).
ICam* NewSensor0505Camera(const sensor0505::Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model);

template <const sensor0505::Desc& kDescription>
inline constexpr auto Sensor0505Factory = DescribedModel<NewSensor0505Camera, kDescription>;

}  // namespace vantrel
