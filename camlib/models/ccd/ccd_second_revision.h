// The CCD boards of the second revision: the front end always in the
// five-byte form (never asked), one program per readout mode followed by the
// FPGA's timing table, the pixel clock 14.3182 MHz at speed index 0 and
// 28.6364 MHz at 1, and a long exposure stretching the FPGA's frame to one
// line more than the exposure. Their programs are known only in part (the
// vertical timing block of each is not), so they run against the simulator.
#pragma once

#include <cstdint>
#include <memory>

#include "base/implcfg.h"
#include "models/ccd/ccd_afe.h"
#include "models/ccd/ccd_sensor.h"
#include "models/core/model_entry.h"

namespace vantrel {

struct CamModel;
struct ICam;

// The boards' programs, by sensor (the 2448 x 2040 sensor has two modes).
extern const AfeProgram kAfeSecond1360;        // 184 rows
extern const AfeProgram kAfeSecond1600;        // 244 rows
extern const AfeProgram kAfeSecond2048;        // 435 rows, two fields
extern const AfeProgram kAfeSecond2560;        // 436 rows, two fields
extern const AfeProgram kAfeSecond2592;        // 449 rows, three fields
extern const AfeProgram kAfeSecond2448Full;    // 244 rows
extern const AfeProgram kAfeSecond2448Binned;  // 364 rows, the 816 x 680 mode

// A board of this revision on FPGA timing `timing` (its frame N lines, the
// line `timing.ll` clocks), its exposure counted by `exposure`, gain 100 %
// being K / 100 times. The boards of the small sensors end their start-up
// when the readout stop before the program fails; the others go on.
constexpr CcdSensor SecondRevisionCcd(const AfeProgram* afe, CcdTiming timing, CcdExposure exposure, uint16_t gainK,
                                      uint16_t gainOutOfRange, bool stopWriteEnds) {
  CcdSensor s;
  s.afe = afe;
  s.timing = timing;
  s.speedRowZeroAt = 1;
  s.slowClockMHz = 14.3182;
  s.fastClockMHz = 28.6364;
  s.exposure = exposure;
  s.gainK = gainK;
  s.gainOutOfRange = gainOutOfRange;
  s.stopWriteEnds = stopWriteEnds;
  s.afeForm = CcdAfeForm::kAlternate;
  s.frame = CcdFrame::kPerSample;
  return s;
}

// The same board on an interlaced sensor of `width` x `height`, sent as
// `fields` fields of whole lines, the first into slot `firstField`: the FPGA
// runs `fields` fields, and each block is whole lines.
constexpr CcdSensor Interlaced(CcdSensor s, uint16_t width, uint16_t height, uint8_t fields, uint8_t firstField) {
  s.runMode = fields;
  s.frame = CcdFrame::kFields;
  s.lineBytes = width;
  s.fields = WholeLineFields(fields, firstField, height);
  s.blocksFromWindow = true;
  return s;
}

// A sensor mode of a board whose FPGA times it: how its image comes, and its
// program's FPGA timing.
struct CcdTimedMode {
  CcdMode read;  // `read.afe` the mode's program
  CcdTiming timing;
};

// A board of this revision with two sensor modes, the full frame at
// resolution index 0: the start-up programs the mode of the index, the
// exposure counts the frame of the streamed index's mode, the frame read
// takes the mode of the width, and a still switches to the other mode with
// its gain traded for exposure time.
struct CcdTimedModesSensor {
  CcdSensor board;
  CcdTimedMode modes[2];
};

// The generic camera with such a board's rules.
ICam* NewCcdTimedModesCamera(const CcdTimedModesSensor& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                             const CamModel* model);
template <const CcdTimedModesSensor& kDescription>
inline constexpr auto CcdTimedModesFactory = DescribedModel<NewCcdTimedModesCamera, kDescription>;

// The 2448 x 2040 board: the full frame of 2060 lines, and the 816 x 680 mode
// of 1066 lines, sent as 2625 rows of 816 bytes of which every third from
// row 271 is the image; lines of 3260 clocks; gain 100 % is 10.5 times.
inline constexpr CcdTimedModesSensor Ccd2448Second() {
  CcdTimedModesSensor s{};
  s.board =
      SecondRevisionCcd(&kAfeSecond2448Full, {812, 3260, 0, 20, 2060}, CcdExposure::kClockCount, 1050, 308, false);
  s.modes[0] = {{2448, 2040, &kAfeSecond2448Full, nullptr, {0, 0}, 2040, 0, 1}, {812, 3260, 0, 20, 2060}};
  s.modes[1] = {{816, 680, &kAfeSecond2448Binned, nullptr, {0, 0}, 2625, 271, 3}, {812, 3260, 0, 191, 1066}};
  return s;
}

}  // namespace vantrel
