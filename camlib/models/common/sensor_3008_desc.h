// The cooled cameras of the 3008 x 3008 sensor of chip 0x1291 behind the
// board's bridge (page P byte A = D is board register 0x1000 + P with A << 8
// | D), on two board revisions: the first writes one request at a time and
// sends its lists as register pair lists; the later one renumbers its
// board registers, sends lists as record lists and keeps the frame memory's
// slots. The board times lines (72 clocks a microsecond) and frames; the
// sensor takes its shutter, gain, black level, conversion gain, full-well
// and low-noise programs. What the four models differ in is data here; the
// sensor that reads it (sensor_3008.cpp), on the generic camera with the
// bridged board, is compiled once.
// Description data only.
#pragma once

#include <cstdint>
#include <memory>

#include "base/implcfg.h"
#include "device/sim_profile.h"
#include "models/board/powered_cooling.h"
#include "models/boards/bridged1291_form.h"
#include "models/boards/io_board.h"
#include "models/core/model_entry.h"
#include "models/core/register_program.h"

namespace vantrel {
namespace sensor3008 {

constexpr uint16_t kChipId = 0x1291;
// The board's trailer ticks, and the line clock of the exposure: a
// microsecond.
constexpr double kTickMHz = 180.0;
constexpr uint32_t kLineClockMHz = 72;
// The frame time the board counts from: 300 ms in line clocks.
constexpr uint64_t kFrameTimeBase = 21600000;

// Registers both revisions keep in one place.
namespace reg {
constexpr uint16_t kPage0 = 0x1000;  // the bridge to the sensor's page 0
constexpr uint16_t kHighBitDepth = sonyboard::kHighBitDepth;
constexpr uint16_t kDdrFlush = ioboard::kFlushStrobe;
constexpr uint16_t kStart = ioboard::kStream;
constexpr uint16_t kFirstOpenMode = ioboard::kBinning;  // the first board's post-open write
}  // namespace reg

// Sensor registers, as page << 8 | byte.
namespace sensor {
constexpr uint16_t kStandby = 0x0000;      // 1: standby
constexpr uint16_t kFullMode = 0x0001;     // 0 at full resolution
constexpr uint16_t kWindowOn = 0x0005;     // 1
constexpr uint16_t kRowStart = 0x0006;     // 14 bits, then the rows' count
constexpr uint16_t kRowCount = 0x0008;     // 14 bits
constexpr uint16_t kShutter = 0x0016;      // 15 bits
constexpr uint16_t kCg = 0x002D;           // 1: high conversion gain
constexpr uint16_t kGain = 0x0030;         // 12 bits
constexpr uint16_t kBlack = 0x0040;        // 14 bits, twice (0x40/0x41 and 0x42/0x43)
constexpr uint16_t kAfterMode = 0x004E;    // cleared after the mode program
constexpr uint16_t kFullColumns = 0x00A5;  // 1 at full resolution
constexpr uint16_t kColumnStart = 0x00A6;  // x / 16, 9 bits
constexpr uint16_t kReadoutEnd = 0x00A4;   // cleared after the mode program
constexpr uint16_t kColumnMode = 0x0187;   // 4 at full resolution
constexpr uint16_t kColumnCount = 0x018C;  // 15 bits
constexpr uint16_t kFullwell = 0x067F;     // kFullwellOn: high full well
constexpr uint16_t kFullwellOn = 0x22;
// The single-frame arming around a long exposure: the normal values and
// the long ones.
constexpr uint16_t kDrive = 0x0002, kReadout = 0x019E;
constexpr uint8_t kDriveNormal = 0x10, kDriveLong = 0x11, kReadoutNormal = 0x01, kReadoutLong = 0x05;
}  // namespace sensor

// The board registers by revision.
struct BoardMap {
  uint16_t count;                // acquisition count: 0 stops, 0xFFFF video, n frames
  uint16_t line;                 // line length in clocks
  uint16_t frameHigh, frameLow;  // frame length
  uint16_t frameTime[3];         // the frame time less 300 ms, bits 32-47, 16-31, 0-15
  uint16_t binMode;              // resolution (bin) mode
  uint16_t sampleWidth;          // at full resolution: 1 for 8 bits, 2 for more
  uint16_t crop[4];              // width / 4, height, x, row start
  uint16_t gate;                 // the long exposure's trigger gate
  uint16_t tecTarget;
  uint16_t heaterLevel, heaterEnable;
};
constexpr BoardMap kFirstBoard = {
    0x0A00, 0x8000, 0x4000, 0x5000, {0x4400, 0x4500, 0x4600}, 0x2000, 0x0300, {0xA200, 0xA400, 0xA600, 0xA800},
    0xB600, 0x4800, 0x2700, 0x2500};
constexpr BoardMap kLaterBoard = {
    0x0100, 0x0700, 0x0500, 0x0600, {0x1F05, 0x1F06, 0x1F07}, 0x0400, 0x1F02, {0x0800, 0x0900, 0x0A00, 0x0B00},
    0x1F03, 0x4300, 0x4E00, 0x4D00};

// The later board's wake before its base list: 50 ms, this register = 2,
// 306 ms.
constexpr uint16_t kLaterWake = 0x1F08;

// The opens: chip 0x1291 every 100 ms, 30 ms after a miss; the first board
// in 0xFFFF (then the mode write), the later one in 0xFF00 with the version
// word from 0xFEFF.
constexpr BoardChipCheck kFirstOpen = {0xFFFF, kChipId, 100, 30, false, 0, false, false};
constexpr BoardChipCheck kLaterOpen = {0xFF00, kChipId, 100, 30, false, 0xFEFF, false, false};

// The boards' forms: the count, cooler and heater of the map (the common
// levels 350, 250, 150 and 0); the first board's readout mode 2 after the
// open, with 100 ms to settle.
inline constexpr Bridged1291Form kFirstForm =
    FormOf(kFirstBoard, kFirstOpen, false, poweredcooling::kHeaterLevels, reg::kFirstOpenMode, 2, 100);
inline constexpr Bridged1291Form kLaterForm = FormOf(kLaterBoard, kLaterOpen, true, poweredcooling::kHeaterLevels);

// The base list: the first board's after 256 ms, ending in 0xBF00; the
// later one's without the pause, ending in 0x1F04.
inline constexpr RegRow kBaseFirst[] = {Pause(256),       {0x1000, 0x4000}, {0x1000, 0x4100}, {0x1000, 0x4200},
                                        {0x1000, 0x4300}, {0x1001, 0x9E01}, {0x1000, 0x0004}, {0x1000, 0x0210},
                                        {0x1000, 0x0501}, {0x1000, 0xAE01}, {0x1001, 0x1300}, {0xBF00, 0x009E}};
inline constexpr RegRow kBaseLater[] = {{0x1000, 0x4000}, {0x1000, 0x4100}, {0x1000, 0x4200}, {0x1000, 0x4300},
                                        {0x1001, 0x9E01}, {0x1000, 0x0004}, {0x1000, 0x0210}, {0x1000, 0x0501},
                                        {0x1000, 0xAE01}, {0x1001, 0x1300}, {0x1F04, 0x009E}};

// The mode programs, known in part: the sensor maker's settings of pages
// 0x00 to 0x0A between the rows given. Every program ends in the same four
// rows; the 8-bit ones have {0x1000, 0xA400} before them.
// The binned modes (81 rows): the 8-bit full-resolution program with
// another first and second row, page 5 bytes 0x12 to 0x14 (among the rows
// not known) and, in mode 2, page 0x0A bytes 0x2F and 0x36.
inline constexpr RegRow kMode1[] = {{0x1000, 0x0184}, {0x1000, 0x2504}, {0x1000, 0x5278}, {0x1000, 0x5304},
                                    Unknown(70),      {0x100A, 0x2FAF}, {0x100A, 0x36AF}, {0x1000, 0xA400},
                                    {0x1000, 0xD400}, {0x1005, 0x0108}, {0x1005, 0x0205}, {0x1005, 0x0300}};
inline constexpr RegRow kMode2[] = {{0x1000, 0x0188}, {0x1000, 0x2504}, {0x1000, 0x5278}, {0x1000, 0x5304},
                                    Unknown(70),      {0x100A, 0x2FC8}, {0x100A, 0x36C8}, {0x1000, 0xA400},
                                    {0x1000, 0xD400}, {0x1005, 0x0108}, {0x1005, 0x0205}, {0x1005, 0x0300}};
// Full resolution by sample width and low noise: 80 rows deeper than 8
// bits, 81 at 8 bits.
inline constexpr RegRow kFullWide[] = {{0x1000, 0x0140}, Unknown(75),      {0x1000, 0xD400},
                                       {0x1005, 0x0108}, {0x1005, 0x0205}, {0x1005, 0x0300}};
inline constexpr RegRow kFullWideLowNoise[] = {{0x1000, 0x0141}, Unknown(75),      {0x1000, 0xD400},
                                               {0x1005, 0x0108}, {0x1005, 0x0205}, {0x1005, 0x0300}};
inline constexpr RegRow kFull8[] = {{0x1000, 0x0180}, {0x1000, 0x2502}, {0x1000, 0x5278}, {0x1000, 0x5304},
                                    Unknown(70),      {0x100A, 0x2FAF}, {0x100A, 0x36AF}, {0x1000, 0xA400},
                                    {0x1000, 0xD400}, {0x1005, 0x0108}, {0x1005, 0x0205}, {0x1005, 0x0300}};
inline constexpr RegRow kFull8LowNoise[] = {{0x1000, 0x0181}, Unknown(75),      {0x1000, 0xA400}, {0x1000, 0xD400},
                                            {0x1005, 0x0108}, {0x1005, 0x0205}, {0x1005, 0x0300}};

// Line lengths in clocks by speed (0, 1, 2 and above) and resolution (0, 1,
// 2 and above): over USB 3 at full resolution {wide low noise, wide, narrow
// low noise, narrow}, binned one value; over USB 2.0 {wide, narrow}.
struct LineTables {
  uint16_t fullFast[3][4];
  uint16_t binnedFast[3][2];  // resolution 1, 2
  uint16_t slow[3][3][2];     // [speed][resolution][wide, narrow]
};
inline constexpr LineTables kLines = {{{3560, 2360, 1720, 1180}, {2384, 1580, 1152, 790}, {1780, 1180, 860, 590}},
                                      {{1500, 740}, {1004, 496}, {750, 370}},
                                      {{{28320, 14160}, {14160, 7080}, {8880, 4440}},
                                       {{18960, 9480}, {9480, 4740}, {5944, 2972}},
                                       {{14160, 7080}, {7080, 3540}, {4440, 2220}}}};

// The shortest window and the window rule: top and bottom to 12 rows, left
// and right to 16 columns, at least 96 x 24, in every resolution.
constexpr int32_t kMinWidth = 96, kMinHeight = 24;

// The trigger count above which one frame is a long exposure, microseconds.
constexpr uint32_t kLongExposureUs = 5000000;

}  // namespace sensor3008

// What a model of the sensor gives.
struct Sensor3008Desc {
  bool later;          // the later board (record lists, frame memory, version word)
  bool singleCounted;  // a single frame is triggered with the sensor's drive at 0x11
  bool longPause;      // 100 ms before the long exposure's gate
  bool binModeFirst;   // the bin mode written before the mode program at every resolution
};

// The generic camera running `desc` on its bridged board (defined once,
// with the sensor).
ICam* NewSensor3008Camera(const Sensor3008Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model);

template <const Sensor3008Desc& kDescription>
inline constexpr auto Sensor3008Factory = DescribedModel<NewSensor3008Camera, kDescription>;

// The cooled 3008 x 3008 sensor's cameras (14-bit samples) and the
// 6224 x 4168 sensor's with its low-noise readout (16-bit samples).
template <const vantrel::Sensor3008Desc& kSensor, const vantrel::modelrows::Model& kEntry>
constexpr SimProfile Sensor3008Profile() {
  namespace s = vantrel::sensor3008;
  static_assert(s::kLineClockMHz == 72, "lines of 72 MHz clocks");
  return CooledBridgedProfile(kEntry, kSensor.later ? s::kLaterBoard : s::kFirstBoard,
                              kSensor.later ? s::kLaterOpen : s::kFirstOpen, 14);
}

}  // namespace vantrel
