// The uncooled colour camera of chip 0x294A (the 3704 x 2808 Sony sensor)
// whose every sensor setting travels as one Sony I2C list request (0xDB),
// on its two board revisions: the first lets the sensor time the frame
// (line and frame length in the sensor, the long-exposure counter past
// 65535 lines), the second times it on the board, gates the stream itself
// and is told the row's packets. Read by the first-generation board and
// the sensor that sensor_294a_list.cpp makes, compiled once.
#pragma once

#include <cstdint>
#include <memory>

#include "base/implcfg.h"
#include "device/sim_profile.h"
#include "models/common/sensor_294a_desc.h"
#include "models/core/model_entry.h"
#include "models/core/register_program.h"
#include "models/sonycmos/sony_sensor.h"

namespace vantrel::sensor294a {

// The chip word in 0xFFFF, the board version byte once it matched, the
// version word from 0xFEFF.
constexpr BoardChipCheck kOpenListed = {0xFFFF, kChipId, 100, 0, true, kVersionRegister, false, true};

// Boards whose version word lies in this range carry the longer trailer
// with frame number and time stamp, and take the final start write.
constexpr uint16_t kNewBoardFrom = 0x0300, kNewBoardTo = 0x0FFF;
constexpr uint16_t kOldTrailerBytes = 52;

// The board registers that halve the full frame in both directions (2:
// halved, 0: not).
constexpr uint16_t kHalveRows = 0xAA00, kHalveColumns = 0xAC00, kHalved = 2;
// The sensor's output driver register, written at the end of the start,
// and the high byte of the window's first row.
constexpr uint16_t kSyncOut = 0x3017, kFirstRowHigh = 0x30E1;

// The sensor's wake-up at the end of the start, single writes.
inline constexpr RegRow kListedWake[] = {Pause(20),      {0x3000, 0x02}, {0x35E5, 0x92},
                                         {0x35E5, 0x9A}, {0x3000, 0x00}, Pause(10)};

// The start's first sensor list: standby, the levels, the master stopped,
// the clock select.
inline constexpr RegRow kListedReset[] = {{0x3000, 0x13}, {0x3008, 0x00}, {0x3019, 0x00}, {0x3042, 0x00},
                                          {0x3092, 0x00}, {0x3033, 0x30}, {0x303C, 0x01}};
// The binned readouts' window as the board-timed revision sets it: the
// sensor's own window off.
inline constexpr RegRow kListedBinnedWindow[] = {
    {0x3035, 0x00}, {0x30DD, 0x00}, {0x312F, 0x04}, {0x30E0, 0x00}, {0x30E1, 0x00}};

// The 145 fixed pairs of the start's common list: its first and last four
// are known, the rest is not.
inline constexpr RegRow kListedCommon[] = {{0x3047, 0x01}, {0x304E, 0x0B}, {0x304F, 0x24}, {0x3062, 0x25}, Unknown(137),
                                           {0x3140, 0x77}, {0x3141, 0x00}, {0x3142, 0x5F}, {0x3143, 0x00}};

// The readouts' sensor lists, one request each.
// The full-frame readout (modes 0, 2 and 5).
inline constexpr RegRow kListedFull[] = {
    {0x3004, 0x00}, {0x3005, 0x06}, {0x3006, 0x02}, {0x3007, 0xA0}, {0x3030, 0x77}, {0x3068, 0x1A}, {0x3069, 0x00},
    {0x3080, 0x01}, {0x3081, 0x01}, {0x30A8, 0x02}, {0x357F, 0x0C}, {0x3580, 0x0A}, {0x3581, 0x08}, {0x3583, 0x72},
    {0x3600, 0x7D}, {0x3601, 0x00}, {0x3846, 0x00}, {0x3847, 0x00}, {0x384A, 0x00}, {0x384B, 0x00}};
// The 4096 x 2160 readout.
inline constexpr RegRow kListed2160[] = {
    {0x3004, 0x01}, {0x3005, 0x06}, {0x3006, 0x00}, {0x3007, 0xA0}, {0x3030, 0x77}, {0x3068, 0x1A}, {0x3069, 0x00},
    {0x3080, 0x01}, {0x3081, 0x01}, {0x30A8, 0x02}, {0x357F, 0x0C}, {0x3580, 0x0A}, {0x3581, 0x08}, {0x3583, 0x72},
    {0x3600, 0x7D}, {0x3601, 0x00}, {0x3846, 0x00}, {0x3847, 0x00}, {0x384A, 0x00}, {0x384B, 0x00}};
// Binned by 2, its window fixed.
inline constexpr RegRow kListedBin2[] = {
    {0x3004, 0x0A}, {0x3005, 0x26}, {0x3006, 0x00}, {0x3007, 0xA1}, {0x3030, 0x33}, {0x3034, 0x00}, {0x3035, 0x01},
    {0x3036, 0x30}, {0x3037, 0x00}, {0x3038, 0x80}, {0x3039, 0x10}, {0x30E2, 0x03}, {0x312F, 0x04}, {0x3130, 0x4C},
    {0x3131, 0x04}, {0x3132, 0x48}, {0x3133, 0x04}, {0x3068, 0x1A}, {0x3069, 0x00}, {0x3080, 0x00}, {0x3081, 0x00},
    {0x30A8, 0x02}, {0x357F, 0x0C}, {0x3580, 0x0A}, {0x3581, 0x08}, {0x3583, 0x72}, {0x3600, 0x90}, {0x3601, 0x00},
    {0x3846, 0x00}, {0x3847, 0x00}, {0x384A, 0x00}, {0x384B, 0x00}};
// Binned by 3, its window fixed.
inline constexpr RegRow kListedBin3[] = {
    {0x3004, 0x4F}, {0x3005, 0x35}, {0x3006, 0x00}, {0x3007, 0xA0}, {0x3030, 0x77}, {0x3034, 0x00}, {0x3035, 0x01},
    {0x3036, 0x30}, {0x3037, 0x00}, {0x3038, 0x80}, {0x3039, 0x10}, {0x30E2, 0x05}, {0x312F, 0x04}, {0x3130, 0xE4},
    {0x3131, 0x02}, {0x3132, 0xE0}, {0x3133, 0x02}, {0x3068, 0x44}, {0x3069, 0x00}, {0x3080, 0x00}, {0x3081, 0x01},
    {0x30A8, 0x02}, {0x357F, 0x0C}, {0x3580, 0x0A}, {0x3581, 0x0A}, {0x3583, 0x75}, {0x3600, 0x90}, {0x3601, 0x00},
    {0x3846, 0x00}, {0x3847, 0x00}, {0x384A, 0x00}, {0x384B, 0x00}};

}  // namespace vantrel::sensor294a

namespace vantrel {

// One board revision of the camera.
struct Sensor294aListDesc {
  SonyBoardSensor board;  // the open; the line length it starts with
  bool boardTimed;        // the second revision: the board times and gates the frame
  uint8_t alignX[6];      // by mode: the multiple a region's columns snap to
  int32_t minWidth;       // the least region width
  // The board's window set-up pair (0xA600, 0xA800): in the full-frame
  // modes 0 to 2, in mode 5, and the offsets added to x / 4 and y in the
  // binned modes 3 and 4.
  uint16_t setUpFull[2], setUpHalved[2], setUpBinned[2];
  uint8_t master, syncOut;  // the sensor's 0x3033 and 0x3017 at the end of the start
  uint8_t bayer;            // the board processor's mosaic code
  uint16_t newTrailerBytes;
  double tickMHz;  // the trailer's time stamp clock
  // The sensor rows the full-frame windows of modes 0 and 2 leave rows out
  // of (the shorter 2778-row sensor of the same line).
  uint16_t sensorRows = 2808;
  RowTable configuration = Rows(sensor294a::kListedCommon);  // the start's fixed list
  // Boards whose version word lies in [from, to] take other set-up pairs:
  // `full` in modes 0 and 2, `binned` added to x / 4 and y in modes 3 and
  // 4 (from above to: no such boards).
  struct LateSetUp {
    uint16_t from, to;
    uint16_t full[2], binned[2];
  } late = {1, 0, {0, 0}, {0, 0}};
  bool binnedTopFirst = false;  // the binned modes' crop top written before its left
  uint16_t otherLevelLine = 0;  // the line of a speed level above 2 (0: level 2's)
};

ICam* NewSensor294aListCamera(const Sensor294aListDesc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                              const CamModel* model);

template <const Sensor294aListDesc& kDescription>
inline constexpr auto Sensor294aListFactory = DescribedModel<NewSensor294aListCamera, kDescription>;

// The uncooled colour 3704 x 2808 camera of chip 0x294A in board register
// 0xFFFF, the version word in 0xFEFF (0x0300: a new board), sensor lists
// by request 0xDB in the sensor's own registers, the crop at 0xA200 (units
// of 4)/0xA400, 12-bit samples in 16 bits while 0x0200 = 1, 52 bytes after
// each frame but the description's longer trailer on version words 0x0300
// to 0x0FFF. The first revision's lines of 54 MHz in the sensor (0x3084,
// the frame from 0x30A9, in thousands of lines while 0x300E/0x300F hold
// the long-exposure count); the second's on the board (0x8000, the frame
// in 0x4000/0x5000) behind its gate 0x0A00.
constexpr uint16_t kListedNewBoard = 0x0300;

template <const vantrel::modelrows::Model& kEntry, const vantrel::Sensor294aListDesc& kSensor>
constexpr SimProfile Sensor294aListProfile() {
  namespace s294 = vantrel::sensor294a;
  constexpr vantrel::ModelSlot kRow = kEntry.Row(false);
  constexpr vantrel::ModelSlot kSecond = kEntry.Row(true);
  const SimProfile m = SimProfile(kRow.pid[0], kSecond.pid[0])
                           .Endpoint(1)
                           .Chip(simchip::kBoard, 0xFFFF, s294::kChipId)
                           .Versions(56, 0)
                           .VersionWord(s294::kVersionRegister, kListedNewBoard)
                           .Sensor(4096, 2808, false, 12)
                           .WideSamplesAt(0x0200)
                           .Crop(0xA200, 0xA400, 4)
                           .Trailer(s294::kOldTrailerBytes)
                           .LongTrailerFrom(s294::kNewBoardFrom, kSensor.newTrailerBytes)
                           .LongTrailerBelow(s294::kNewBoardTo + 1);
  if (kSensor.boardTimed) return m.Timing(54000, 0x8000, 0x4000, 0x5000).Gate(0x0A00);
  return m.SensorLines(54.0, 0x3084, 0x30A9).ThousandsPair(0x300E);
}

}  // namespace vantrel
