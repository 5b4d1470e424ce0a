// The description side of the 2048 x 1536 Sony sensor of chip 0x264B on the
// pair-list I/O-line boards (MTR3CMOS03150KMB and KPA): the sensor is
// reached only through the board's bridge, its lines run on 74.25 MHz, the
// board's I/O part counts `ioMHz` ticks a microsecond, crops the binned
// frame, times the trigger frames and takes burst counts, a software pulse,
// an exposure sequencer and two strobe delays that follow each exposure.
// What a board around the sensor does differently is data here: its clocks
// and frame limits, its line lengths, where it crops, its start-up
// programs. Data only: the sensor that reads it, on the generic camera's
// I/O-line board, is compiled once in sensor_264b.cpp.
#pragma once

#include <cstdint>
#include <memory>

#include "base/implcfg.h"
#include "device/sim_profile.h"
#include "models/boards/board7425.h"
#include "models/core/model_entry.h"
#include "models/core/sim_boards.h"

namespace vantrel {

// The sensor's registers behind the bridge (page << 8 | address); a value
// of several bytes low byte first from the register named.
namespace sensor264b {
namespace bridgesensor {
constexpr uint16_t kStandby = 0x0200;                          // 1 standby, 0 running
constexpr uint16_t kTriggerHold = 0x020A;                      // the sensor holds its trigger switch while 1
constexpr uint16_t kTriggerMode = 0x020B;                      // 1 triggered
constexpr uint16_t kFrameLength = 0x0210;                      // 3 bytes, 20 bits
constexpr uint16_t kLineLength = 0x0214;                       // 2 bytes
constexpr uint16_t kShutter = 0x028D;                          // 3 bytes, 20 bits
constexpr uint16_t kTriggerReadout = 0x02AE;                   // 1 triggered
constexpr uint16_t kGain = 0x0404;                             // 2 bytes, 9 bits
constexpr uint16_t kWindowLeft = 0x0510, kWindowTop = 0x0512;  // 2 bytes each: 13 and 12 bits
constexpr uint16_t kWindowWidth = 0x0514, kWindowHeight = 0x0516;
// The clock rows both the 0x264A and the 0x264B sensors start with.
inline constexpr RegRow kClock[] = {board7425::SensorRow(0x0289, 0x16), board7425::SensorRow(0x028A, 0x00),
                                    board7425::SensorRow(0x028B, 0x16), board7425::SensorRow(0x028C, 0x00)};
// Their full readout, or the sensor's 2 x 2 mode with the board cropping it.
inline constexpr RegRow kModeFull[] = {
    {ioboard::kBinning, 0}, board7425::SensorRow(0x0500, 0x03), board7425::SensorRow(0x020D, 0x00)};
inline constexpr RegRow kModeBinned[] = {
    {ioboard::kBinning, 1}, board7425::SensorRow(0x0500, 0x00), board7425::SensorRow(0x020D, 0x11)};
}  // namespace bridgesensor
using namespace bridgesensor;  // NOLINT: the sensor's own names
}  // namespace sensor264b

// The bring-up's parts, in the order they go: the clock rows, the start
// program, the set-up rows, the readout's mode rows (full, binned), then
// the rows that take the sensor out of standby.
struct Sensor264BStart {
  RowTable clock;
  RowTable program;
  RowTable setup;
  RowTable mode[2];
  RowTable run;
};

struct Sensor264BDesc {
  SonyIoSensor io;
  double ioMHz;       // I/O ticks a microsecond
  uint32_t offsetUs;  // the exposure's fixed part
  // The lines a frame keeps beyond a long exposure (also the shortest
  // shutter), the longest frame, and the exposure lines from which on the
  // frame is the longest.
  uint32_t frameExtra;
  uint32_t longestFrame;
  uint32_t longestLines;
  uint16_t fullWidth, fullHeight;
  // Line lengths at full bandwidth [fast link, USB 2.0][full, binned]; the
  // USB 2.0 ones doubled at high bit depth.
  uint32_t baseLine[2][2];
  // The shortest frame: the window's rows + minFrameMargin, binned fixed;
  // the trigger frame alike.
  uint32_t minFrameMargin, minFrameBinned;
  uint32_t triggerMargin, triggerBinned;
  // The sensor's window at full resolution is windowMargin columns and
  // rows larger than the frame, the board's crop from fullCrop; the binned
  // frame the board crops from ((x + binnedBias.left) / 4, y + binnedBias.top).
  struct Margin {
    uint16_t left, top;
  };
  Margin windowMargin;
  Margin fullCrop;
  Margin binnedBias;
  uint16_t exposureHigh, exposureLow;   // the board's exposure ticks, high and low word
  uint16_t sequencerClear;              // cleared with each sequencer gain
  uint16_t ispOutput, ispSecondOutput;  // set to 1 and 0 once streaming
  uint16_t temperature[6];              // ReadSensorTemp's six words
  Sensor264BStart start;
  // Lists go as register pairs (request 0xDA) instead of bulk records.
  bool pairLists = false;
  // The shutter of a frame stretched behind a long exposure where it is not
  // frameExtra (0: frameExtra).
  uint32_t stretchedShutter = 0;
  // A failed clock, set-up, exposure or line-length list ends its step with
  // its failure (else only the start program's does).
  bool listFailuresReported = false;
  // The exposure's and the line length's lists end their step with their
  // failure, whatever listFailuresReported says of the others.
  bool timingFailuresReported = false;
  // The readout's mode rows as single writes ending at a failure, their
  // result not looked at (else one list).
  bool modeAsWrites = false;
  // Each window tells the board its frame rows and line offset too.
  bool boardFrameRows = true;
  // The start-up sets the board's ISP up (Bayer 4, demosaic 2).
  bool ispAtStart = true;
  // Sharpening and denoise on the board from this FPGA version on (0: none);
  // the denoise list's last pair in `denoiseLast`: the strength, or where
  // `denoiseControl` the control word of the weights.
  uint16_t filtersFrom = 0;
  uint16_t denoiseLast = 0;
  bool denoiseControl = false;

  // What the later board of the 0x264A sensor (ITCMOS05010KPC's) does
  // otherwise (the defaults are the pair-list boards'). It takes single
  // writes where those take lists: the start-up's clock, program and
  // set-up, the window, the frame memory, the line length, the sensor's
  // trigger switch, the software pulse and the sequencer go as tables of
  // single writes, each ending at its first failure (the exposure, gain and
  // denoise stay lists); its start step primes a trigger mode and starts the
  // stream; its sample width switches with the stream running; a failed
  // line length is never the bandwidth's result; its start-up's clock,
  // program and set-up report their failures and it ends with `startTail`
  // in place of the stream and ISP outputs.
  bool singleWrites = false;
  RowTable startTail = {nullptr, 0};
  // The board's crop: width, height, left and top.
  uint16_t crop[4] = {0x0800, 0x0900, 0x0A00, 0x0B00};
  // The frame memory counted in 16-bit words (256,000,000 words, 2056 a
  // frame beyond its samples) instead of bytes.
  bool memoryInWords = false;
  // The row packets' registers: a row's rest and packets, the frame's.
  uint16_t packets[2] = {ioboard::kPacketTail, ioboard::kPackets};
  // The frame period's high word (its low word is 0xEC25 on every board).
  uint16_t periodHigh = ioboard::kFramePeriodHighLater;
  // A register written after each line length, with its value on a fast
  // link and on USB 2.0 (0: none).
  uint16_t linePace = 0;
  uint16_t linePaceValue[2] = {0, 0};
  double tickMHz = 100.0;  // the trailer's tick counter
  // Sharpening and denoise on every board version (filtersFrom aside), the
  // sharpening's two registers and the denoise tables' registers (null:
  // boardfilters' own, in the order of its kRows1d and kRows2d).
  bool filtersAlways = false;
  uint16_t sharpen[2] = {0x2A00, 0x2B00};
  const uint16_t (*denoise1d)[22] = nullptr;
  const uint16_t (*denoise2d)[6] = nullptr;
};

// What the pair-list I/O-line boards of the 0x264A and 0x264B sensors
// share, the sensor's chip `chip` in board register 0xFF00: the open, the
// hold register, the region rule, the sequencer's and exposure's
// registers, 50 I/O ticks a microsecond with a fixed part of 14 us, 20
// bits of frame length, the frame's and trigger frame's margins, the
// sensor's window margin, the ISP outputs and the thermometer's words.
constexpr Sensor264BDesc Sensor264BBoard(uint16_t chip) {
  Sensor264BDesc s{};
  s.io.open = {0xFF00, chip, 100, 0, true, 0xFE00, false, true};
  s.io.bracket = 0x08;
  s.io.roi = {16, 1, kAllResolutions, 0, 0, 256, 32, false};
  s.io.sequencer = {0xEC43, 0xEC44, 0xEC46};
  s.ioMHz = 50.0;
  s.offsetUs = 14;
  s.longestFrame = 0xFFFFF;
  s.longestLines = 0xFFFF0;
  s.minFrameMargin = 46;
  s.triggerMargin = 60;
  s.windowMargin = {20, 10};
  s.exposureHigh = 0xEC06;
  s.exposureLow = 0xEC10;
  s.sequencerClear = 0xEC42;
  s.ispOutput = 0x1F01;
  s.ispSecondOutput = 0x1F02;
  const uint16_t temperature[6] = {0x1002, 0x1D01, 0x1002, 0x1D00, 0x111E, 0x111F};
  for (int i = 0; i < 6; ++i) s.temperature[i] = temperature[i];
  return s;
}

// The generic camera running `sensor` on its board (defined once, with the
// sensor).
ICam* NewSensor264BCamera(const Sensor264BDesc& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model);

// The catalogue factory of a model that is its description.
template <const Sensor264BDesc& kDescription>
inline constexpr auto Sensor264BFactory = DescribedModel<NewSensor264BCamera, kDescription>;

constexpr vantrel::SimLines Sensor264BLines() {
  return {static_cast<uint32_t>(vantrel::board7425::kClockMHz * 1000 + 0.5), vantrel::sensor264b::kLineLength, 2,
          vantrel::sensor264b::kFrameLength, 3};
}

// The pair-list I/O-line board of the 2448 x 2048 sensor of chip 0x264A, on
// its second revision or its third (with the board's colour processing).
constexpr SimProfile Board264aProfile(uint16_t product, uint16_t second, bool mono, bool isp) {
  const SimProfile p = SonyBoardProfile(product, second)
                           .Chip(simchip::kBoard, 0xFF00, 0x264A)
                           .VersionWord(0xFE00, 0x0500)
                           .Sensor(2448, 2048, mono, 12)
                           .Trailer(68)
                           .Crop(0x0800, 0x0900, 4)
                           .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00)
                           .Gate(0)
                           .SensorTiming(Sensor264BLines());
  return isp ? p.BoardIsp(0xF200) : p;
}

}  // namespace vantrel
