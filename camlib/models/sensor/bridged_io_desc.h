// The description side of the 74.25 MHz Sony sensors whose every register
// sits behind the bridge of an I/O-line board that takes one register pair
// per request (ITCMOS05000KMA's 2448 x 2048 sensor, the 2048 x 1536 sensor
// of U3CMOS03150KMA and its kin): the frame length follows the window, the
// full frame's window counts its rows from the sensor's bottom edge, the
// board crops and packs each row, and boards before FPGA version 0x300 (no
// extended I/O) count I/O ticks at 48.001 MHz, crop in units of 8 and end
// each frame in a 60-byte trailer. What the models around the sensor do
// differently is data here. Data only: the camera that reads it is
// the Sony I/O-line board (board/) with the bridged sensor (sensor/bridged_io_sensor.cpp).
#pragma once

#include <cstdint>
#include <memory>

#include "base/implcfg.h"
#include "device/sim_profile.h"
#include "models/boards/io_board.h"
#include "models/boards/sony_boards.h"
#include "models/core/model_entry.h"
#include "models/core/register_program.h"
#include "models/core/sim_boards.h"

namespace vantrel {

namespace bridgedio {

// Where the boards of these sensors keep their chip identifier, and the
// identifiers they answer: 0x250A (ITCMOS05000KMA, U3CMOS03150KMA and KPB,
// U3CMOS05010KMA and KPA), 0x264A (U3CMOS03150KMB and KPC, U3CMOS05010KMB
// and KPB) and 0x273A (U3CMOS01560KMA and KPA).
constexpr uint16_t kChipRegister = 0xFFFF;
constexpr uint16_t kChip250A = 0x250A, kChip264A = 0x264A, kChip273A = 0x273A;
// The colour board of chip 0x264A of U3CMOS05010KPB's second programme opens
// only once it answers this value in this register too.
constexpr uint16_t kBoardCheckRegister = 0x1600, kBoardCheckValue = 0x1111;

// The sensor's clock, which its line length counts.
constexpr double kLineClockMHz = 74.25;

// The sensor's registers behind the bridge (page << 8 | register); a value
// wider than a byte spans the registers from the one named on, low byte
// first.
namespace sensor {
constexpr uint16_t kStandby = 0x0200;  // 1 standby, 0 running
constexpr uint16_t kSetting = 0x020A;  // 1 while the trigger is switched, 0 once running
constexpr uint16_t kTrigger = 0x020B;  // the sensor's trigger mode, also in kTriggerAlso
constexpr uint16_t kTriggerAlso = 0x02AE;
constexpr uint16_t kFrameLength = 0x0210;  // lines, 20 bits
constexpr uint16_t kLineLength = 0x0214;   // clocks, 16 bits
constexpr uint16_t kShutter = 0x028D;      // lines, 20 bits
// The output format rows of a sensor whose output follows the sample width.
constexpr uint16_t kFormat = 0x0205, kOutputFormat = 0x020C, kFormatOn = 0x020E, kOutputWidth = 0x0216;
// The full-resolution window: x, y, width and height, each a low byte
// then its high bits.
constexpr uint16_t kWindow = 0x0510;
}  // namespace sensor
// The name the models' rows and programs know them by.
namespace reg = sensor;

constexpr RegRow Reg(uint16_t r, uint32_t value) { return Sen(r, static_cast<uint8_t>(value)); }

// The sensor's temperature: its page-2 register 0x1D set to 1 and back to 0
// through the bridge, then the board's low and high words read.
constexpr RegRow kTemperatureOn = Page(2, 0x1D, 1), kTemperatureOff = Page(2, 0x1D, 0);
inline constexpr uint16_t kTemperatureRegisters[6] = {
    kTemperatureOn.reg, kTemperatureOn.value, kTemperatureOff.reg, kTemperatureOff.value, 0x121E, 0x121F};
inline constexpr RegRow kClockSetup[] = {Page(2, 0x89, 0x16), Page(2, 0x8A, 0x00), Page(2, 0x8B, 0x16),
                                         Page(2, 0x8C, 0x00), Pause(10)};

// The readout's mode rows: the board's readout mode, the sensor's readout
// and its binning.
inline constexpr RegRow kFullReadout[] = {{sonyboard::kReadoutMode, 0}, Page(5, 0x00, 0x03), Page(2, 0x0D, 0x00)};
inline constexpr RegRow kBinnedReadout[] = {{sonyboard::kReadoutMode, 1}, Page(5, 0x00, 0x00), Page(2, 0x0D, 0x11)};
}  // namespace bridgedio

// What the start-up does once the sensor runs, before the trigger mode.
enum class BridgedTriggerTail : uint8_t {
  kFifo,                 // FIFO reset, 30 ms
  kFlushOrFifo,          // frame memory flushed on boards with extended I/O, else FIFO reset and 30 ms
  kFlushOrFifoThenWait,  // frame memory flushed or FIFO reset, then 30 ms either way
};

struct BridgedIoSensorDesc {
  SonyIoSensor io;  // the open (chip and version word), the hold register, the region rule
  uint16_t fullHeight;
  // The values before the first bandwidth: line length, its full-bandwidth
  // base, the shortest frame.
  uint32_t initialLine, initialBase, initialMinFrame;
  // The binned frame's fixed shortest frame; the full frame's is its window
  // rows + 46.
  uint32_t binnedMinFrame;
  // Line lengths at 100 % bandwidth [USB 2.0, USB 3][full, binned][8 bits,
  // deeper samples].
  uint32_t baseLine[2][2][2];
  uint16_t linePace[2];       // the board's line pacing value [USB 2.0, USB 3]
  uint32_t readoutLines[2];   // the board's readout period in lines [full, binned]
  uint32_t stretchedShutter;  // the shutter of a frame stretched behind a long exposure (0: 15)
  // The crop in units of 4 and the binned frame's left edge 8 columns in on
  // every board generation (else by generation: units of 4 or 8, one unit in).
  bool fixedCrop;
  // The binned frame's crop starts 12 lines down below FPGA version 0x402
  // (else below extended I/O), 10 lines from it.
  bool binnedTopByVersion;
  // The start-up after the clock rows: the main program, the set-up rows,
  // the readout's mode rows [full, binned], the rows that run the sensor,
  // then (after the board's ISP where `isp`) the rest of them.
  RowTable main, setup;
  RowTable mode[2];
  RowTable run, runTail;
  // The mode rows and the run rows as single writes whose failures are not
  // looked at (else tables ending at a failure: the mode's not looked at,
  // the run's returned).
  bool quietStart;
  bool isp;  // the board's ISP set up (Bayer 4, demosaic 2) between run and runTail
  BridgedTriggerTail triggerTail;
  bool realtime;  // the board's realtime switch
  // The full frame's readout period is its window's rows + readoutLines[0]
  // (else readoutLines[0] whatever the window).
  bool readoutFromWindow;
  uint16_t fullCropTop;  // the full frame's crop rows down (0: 14)
  // The binned frame's crop starts 8 columns in, in the generation's units
  // (else one unit in, or 8 columns with fixedCrop).
  bool binnedLeftPast8;
  // The software pulse's rows as a table: its first failure ends it and is
  // the trigger's (else each written, failures not looked at).
  bool pulseTable;
  // From this FPGA version on (0: never) the board keeps frames in its
  // memory: each window lays the memory's slots and the frame's packets
  // out and flushes it, the sample width switches with the memory held,
  // and the start-up ends with a flush.
  uint16_t memoryFrom;
  // A failed sample-width write ends the start-up with its failure (else it
  // is not looked at).
  bool sampleWidthReported;
  // The sensor's clock rows before the main program (empty: kClockSetup).
  RowTable clock;
  // A sensor whose own output follows the sample width (0x020C and 0x0216:
  // 1 at deeper samples, else 2): the start-up writes its format rows singly,
  // failures not looked at, before the set-up table, and the sample-width
  // switch sets them with the sensor in standby.
  bool formatByDepth;
  // Only the mode rows (`modeEach`) or only the run rows and the rest
  // (`runEach`) as single writes whose failures are not looked at;
  // quietStart is both.
  bool modeEach, runEach;
  bool ispReported;  // a failed ISP set-up ends the start-up with its failure
  // In a trigger mode the start-up ends with the failure of the sensor's
  // switch or of the FIFO reset (else neither is looked at).
  bool triggerTailReported;
  // A re-arm returns a failed FIFO reset (and, with `rearmFlushReported`, a
  // failed frame-memory flush) after it started the stream again.
  bool rearmFifoReported, rearmFlushReported;
  // The colour sensor that reads whole lines (the full frame's width + 16
  // from column 0): at full resolution the board alone cuts the window's
  // columns, (x + 8) / 4 in, in units of 4.
  bool boardCutsRows;
  uint16_t fullCropTopLater;  // from FPGA version 0x402 the full frame's crop rows down (0: as before)
  uint16_t binnedCropTop;     // the binned frame's crop rows down on every board (0: by the rules above)
  uint16_t binnedLeftAdd;     // the binned frame's crop starts (x + this) in (0: by the rules above)
};

// The family camera running `sensor` (defined once, with the camera).
ICam* NewBridgedIoSensorCamera(const BridgedIoSensorDesc& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                               const CamModel* model);

// The catalogue factory of a model that is its description.
template <const BridgedIoSensorDesc& kDescription>
inline constexpr auto BridgedIoSensorFactory = DescribedModel<NewBridgedIoSensorCamera, kDescription>;

// U3CMOS03150KMA, U3CMOS03150KPB (chip 0x250A), U3CMOS03150KMB and U3CMOS03150KPC (chip 0x264A): one variant's
// USB 3.0 and USB 2.0 rows of the 2048 x 1536 bridged sensor.
constexpr SimProfile U3cmos03150BoardProfile(uint16_t usb3, uint16_t usb2, uint16_t chip, bool mono) {
  return SonyBoardProfile(usb3, usb2)
      .Chip(simchip::kBoard, 0xFFFF, chip)
      .VersionWord(0xFEFF, 0x500)
      .Sensor(2048, 1536, mono, 12)
      .Trailer(68)
      .Crop(0xA200, 0xA400, 4)
      .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00)
      .Gate(0)
      .SensorLines(vantrel::bridgedio::kLineClockMHz, vantrel::bridgedio::reg::kLineLength,
                   vantrel::bridgedio::reg::kFrameLength);
}

}  // namespace vantrel
