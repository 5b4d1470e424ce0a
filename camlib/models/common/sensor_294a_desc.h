// The opens of the 8176 x 5616 Sony sensor's boards (chip 0x294A): the
// first revision's chip word in 0xFFFF, the later one's in 0xFF00, both
// with the version word from 0xFEFF but for the first-revision board that
// never reports one. Other groups' cameras open the same ways.
// Beside them the descriptions of a camera of the line on the first board
// revision (single sensor registers through the board's I2C master, long
// sensor lists as board pair lists, board registers one request each),
// read by the first-generation board and the sensor that sensor_294a.cpp
// makes, and on the later one (every list one bulk list of records, the
// frame in the board's memory), read by the generic USB camera's board and
// sensor that sensor_294a_later.cpp makes; each compiled once.
#pragma once

#include <cstdint>
#include <memory>

#include "base/implcfg.h"
#include "models/boards/io_board.h"
#include "models/common/sensor_294a_rules.h"
#include "models/core/model_entry.h"
#include "models/core/register_program.h"
#include "models/sonycmos/cooled_bulk_board.h"
#include "models/sonycmos/sony_sensor.h"

namespace vantrel::sensor294a {

constexpr uint16_t kChipId = 0x294A;
constexpr uint16_t kVersionRegister = ioboard::kFpgaVersion;

constexpr BoardChipCheck kOpenFirst = {0xFFFF, kChipId, 100, 0, false, kVersionRegister};
constexpr BoardChipCheck kOpenLater = {0xFF00, kChipId, 100, 0, false, kVersionRegister};
constexpr BoardChipCheck kOpenUnversioned = {0xFFFF, kChipId, 100, 0, false, 0};

// The boards from this version on take their own window forms, 1024-byte
// packets, the final start write and, on the 8176-column camera, flush
// their frame memory and send the 68-byte trailer.
constexpr uint16_t kLaterBoard = 1024;

// The first revision's board registers.
namespace firstreg {
constexpr uint16_t kMode = sonyboard::kReadoutMode;           // the resolution's readout
constexpr uint16_t kHighBitDepth = sonyboard::kHighBitDepth;  // 1: samples deeper than 8 bits
constexpr uint16_t kSetUp = 0xB400, kSetUpValue = 7;
constexpr uint16_t kWindow[4] = {0xA200, 0xA400, 0xA600, 0xA800};  // width, height, set-up pair
constexpr uint16_t kPacketRow = ioboard::kPacketTail, kPacketsLow = ioboard::kPackets,
                   kPacketsHigh = ioboard::kPacketsHigh;
constexpr uint16_t kFan = 0x0C00;
constexpr uint16_t kStart = ioboard::kStream;
}  // namespace firstreg

// Sensor registers the cameras write singly.
namespace sensorreg {
constexpr uint16_t kStandby = 0x3000, kMaster = 0x3033, kClockSelect = 0x303C, kHighGain = 0x3092;
constexpr uint16_t kStandbyA = 0x3A43, kStandbyB = 0x310B;
constexpr uint8_t kMasterStopped = 0x30, kStandbyPowerUp = 0x12;
}  // namespace sensorreg

// The rows every camera of the line writes at its start: the reset (after
// 50 ms), the clock list, the wake-up.
inline constexpr RegRow kReset[] = {Pause(50), {0x3000, 0x13}, {0x3008, 0x00}, {0x3019, 0x00}};
inline constexpr RegRow kClocks[] = {{0x31E8, 0x20}, {0x31E9, 0x01}, {0x3122, 0x02}, {0x3129, 0x90},
                                     {0x312A, 0x02}, {0x311F, 0x00}, {0x3123, 0x00}, {0x3124, 0x00},
                                     {0x3125, 0x01}, {0x3127, 0x02}, {0x312D, 0x02}};
inline constexpr RegRow kWake[] = {Pause(20), {0x3000, 0x02}, {0x35E5, 0x92}, {0x35E5, 0x9A}, {0x3000, 0x00},
                                   Pause(10), {0x3033, 0x20}, {0x3017, 0xA8}, Pause(100)};

}  // namespace vantrel::sensor294a

namespace vantrel {

// The uncooled board of the line's 4.63 um colour cameras: a fan at 0x0C00
// (on at 2) and the family's board thermometer in place of the cooler and
// its converter, the base's real-time switch, 10 ms on the host after the
// clock list, a line of its own beyond the top speed.
struct Sensor294aFanBoard {
  bool setUp;              // 0xB400 = 7 in the board's set-up table
  ProgramEnd resetEnd;     // what a failing reset row does to the reset
  uint16_t settleFastMs;   // the settle of a start on USB 3
  uint32_t lineBeyondTop;  // the line of speeds above 2
};
constexpr uint16_t kFanBoardOn = 2;

// A camera of the line on the first board revision.
struct Sensor294aDesc {
  SonyBoardSensor board;  // the open; the line length the camera starts with
  // The 8176-column camera: resolution 0 reads every row, resolutions 0
  // and 1 take each other's lines and settle alike, at least 4 lines of
  // exposure, its own frame-memory flush from the later boards on, the
  // packet count in two words and the trailer kept with the frame.
  bool everyRow;
  // The board's set-up as one table (no version read: the older forms).
  bool setUpTable;
  bool doublesInCg;  // the gain doubled in a conversion-gain mode
  bool coarseGain;   // the gain's coarse steps of 2, 4 and 8 first
  bool heater;
  uint16_t startHeight;                          // the frame-length height before the first window
  uint16_t minHeight[2];                         // the least window height of resolutions 0 and 1 (120 columns)
  RowTable start;                                // the analogue and timing list
  RowTable modes[4][2];                          // by resolution: the list at 8 bits and at high bit depth
  const sensor294a::WindowForm* forms[4];        // by resolution, from the later boards on
  const sensor294a::WindowForm* oldForms[4];     // ... below them
  const Sensor294aFanBoard* fanBoard = nullptr;  // the uncooled board (null: the cooled one)
  // The camera's own line lengths (null: the line's first cooled ones).
  const sensor294a::LineTable* lines = nullptr;
  // The later catalogue class of the cooled 3704 and 4128 column cameras:
  // the board's set-up table waits 50 ms at its end, the sensor's reset,
  // black level 0, conversion gain, master stop and clock select are one
  // sensor table whose failure ends the start, and 10 ms pass on the host
  // after the clock list; in either trigger mode only a trigger programs
  // the sensor.
  bool heldReset = false;
  // The 8184-column camera (ATR3CMOS45960KMA, with everyRow): its reset,
  // black level 0, conversion gain, master stop and clock select are one
  // sensor table after 50 ms whose failure ends the start; resolution 0
  // takes four times the gain and the coarse steps take any factor; the
  // frame memory is flushed on every board; its 12-byte trailer is decoded
  // (ticks 12 bytes before the end, the frame number in the last 4); in
  // trigger mode every frame read stops the stream, whatever it gave; and
  // a trigger's restart runs every step and reports the start's failure.
  bool columns8184 = false;
};

// A camera of the line on the later board revision.
struct Sensor294aLaterDesc {
  CooledBulkBoard board;  // the open, the trailer's clock, the tail light's version
  bool tecOffPause;       // 20 ms before the cooler's off write
};

// The 4128 x 2808 camera of the line that writes its sensor directly and
// has a global-reset shutter.
struct Sensor294aResetDesc {
  // The colour sensor: its rows start one later on the board, the board's
  // colour processor is set up at every start and it takes a gamma table.
  bool colour;
  bool cooled;  // the TEC, fan and heater on board registers
  // The later cooled board without the global-reset shutter and the
  // exposure sequencer: the series' capability word, frames per trigger in
  // one register, each burst and cancel pulsed whatever the source, 10 ms
  // on the host after the clock list, the speed's line written alone before
  // its list, and no line for speeds above 2 (they are refused before
  // anything is written).
  bool rollingOnly = false;
  // The 8256 x 5616 sensor of chip 0x492A on that board (rollingOnly), its
  // clock 50 MHz: eight readout modes (full 0, 2, 4; half 1, 3, 5; binned
  // 2 x 2 and 3 x 3 the board alone crops), the window's columns from the
  // left, the line by mode from the 0x492A line's table (1030 beyond speed
  // 2), the conversion gain only in the half and binned modes and a still's
  // exposure kept at the image's level between them. Without rollingOnly
  // the same sensor on the board with the global-reset shutter and the
  // exposure sequencer (ATR3CMOS46370KME): its clock list's 10 ms on the
  // host as on the board without them.
  bool eightModes = false;
};

// The resolutions of the 8256 x 5616 sensor's eight readout modes on that
// board (eightModes): three full, three half, 2 x 2 and 3 x 3 binned.
inline constexpr ResolutionRow kEightModeResolutions[] = {
    {8256, 5616, 8, 1, 1},  {4080, 2808, 30, 1, 1}, {7408, 5556, 9, 1, 1},  {3696, 2778, 36, 1, 1},
    {8176, 4320, 10, 1, 1}, {4096, 2160, 34, 1, 1}, {2048, 1080, 64, 2, 1}, {1360, 720, 87, 3, 1}};

ICam* NewSensor294aResetCamera(const Sensor294aResetDesc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                               const CamModel* model);

template <const Sensor294aResetDesc& kDescription>
inline constexpr auto Sensor294aResetFactory = DescribedModel<NewSensor294aResetCamera, kDescription>;

ICam* NewSensor294aLaterCamera(const Sensor294aLaterDesc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                               const CamModel* model);

template <const Sensor294aLaterDesc& kDescription>
inline constexpr auto Sensor294aLaterFactory = DescribedModel<NewSensor294aLaterCamera, kDescription>;

ICam* NewSensor294aCamera(const Sensor294aDesc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model);

template <const Sensor294aDesc& kDescription>
inline constexpr auto Sensor294aFactory = DescribedModel<NewSensor294aCamera, kDescription>;

}  // namespace vantrel
