// The cooled cameras of the 6224 x 4168 Sony sensor (chip 0x1291, its rules
// in common/sensor_6224.h) behind the board's bridge, on two board
// generations: the first writes one request at a time and sends its lists
// as register pair lists, the second renumbers its board registers, sends
// record lists and keeps the frame memory's slots. Both run the sensor's
// low-noise readout tables (low_noise_readout.h) at full resolution. What
// the models differ in is data here; the sensor that reads it
// (cooled_6224.cpp), on the generic camera with the bridged board, is
// compiled once. Description data only.
#pragma once

#include <cstdint>
#include <memory>

#include "base/implcfg.h"
#include "device/sim_profile.h"
#include "models/boards/bridged1291_form.h"
#include "models/boards/io_board.h"
#include "models/core/model_entry.h"
#include "models/core/register_program.h"

namespace vantrel {
namespace cooled6224 {

constexpr uint16_t kChipId = 0x1291;
constexpr double kTickMHz = 180.0;
constexpr uint32_t kLineClockMHz = 72;
// The frame time the board counts from: 300 ms in line clocks.
constexpr uint64_t kFrameTimeBase = 21600000;
// The frame is the window's height and this many lines.
constexpr uint32_t kFrameMargin = 56;

// Registers both boards keep in one place.
constexpr uint16_t kHighBitDepth = sonyboard::kHighBitDepth;
constexpr uint16_t kStart = ioboard::kStream;

// The board registers by generation.
struct BoardMap {
  uint16_t count;                // acquisition count: 0 stops, 0xFFFF video, n frames
  uint16_t line;                 // line length in clocks
  uint16_t frameHigh, frameLow;  // frame length
  uint16_t frameTime[3];         // the frame time less 300 ms, bits 32-47, 16-31, 0-15
  uint16_t binMode;              // readout (bin) mode
  uint16_t sampleWidth;          // at full resolution: 1 for 8 bits, 3 for more
  uint16_t crop[4];              // width / 4, height, horizontal value, mode word
  uint16_t gate;                 // the long exposure's trigger gate
  uint16_t transfer;             // the transfer setting written with the line length
  uint16_t tecTarget;
  uint16_t heaterLevel, heaterEnable;
  uint16_t heaterLevels[4];  // levels 1 to 4
};
constexpr BoardMap kFirstBoard = {
    0x0A00, 0x8000, 0x4000, 0x5000, {0x4400, 0x4500, 0x4600}, 0x2000, 0x0300, {0xA200, 0xA400, 0xA600, 0xA800}, 0xB600,
    0x1D00, 0x4800, 0x2700, 0x2500, {350, 250, 150, 0}};
constexpr BoardMap kSecondBoard = {
    0x0100, 0x0700, 0x0500, 0x0600, {0x1F05, 0x1F06, 0x1F07}, 0x0400, 0x1F02, {0x0800, 0x0900, 0x0A00, 0x0B00}, 0x1F03,
    0x1A00, 0x4300, 0x4E00, 0x4D00, {350, 250, 150, 50}};

// The opens: chip 0x1291 every 100 ms, 30 ms after a miss; the first board
// in 0xFFFF, then its readout mode 1 with 100 ms to settle; the second in
// 0xFF00 with the version word from 0xFEFF.
constexpr BoardChipCheck kFirstOpen = {0xFFFF, kChipId, 100, 30, false, 0, false, false, 0, 0x0400, 1};
constexpr BoardChipCheck kSecondOpen = {0xFF00, kChipId, 100, 30, false, 0xFEFF, false, false};

// The boards' forms: the count, cooler and heater of the map, nothing
// written after the open.
inline constexpr Bridged1291Form kFirstForm = FormOf(kFirstBoard, kFirstOpen, false, kFirstBoard.heaterLevels);
inline constexpr Bridged1291Form kSecondForm = FormOf(kSecondBoard, kSecondOpen, true, kSecondBoard.heaterLevels);

// The start-up's rows: the sensor's black levels cleared, its sync,
// standby, mode and drive, then the board's trigger unit; the first board
// after 100 ms, the second in one record list after its wake (50 ms,
// 0x1F08 = 1, 50 ms).
inline constexpr RegRow kStartFirst[] = {Pause(100),        Sen(0x0042, 0x00), Sen(0x0043, 0x00), Sen(0x0044, 0x00),
                                         Sen(0x0045, 0x00), Sen(0x01EE, 0x01), Sen(0x0000, 0x04), Sen(0x0003, 0x10),
                                         Sen(0x0007, 0x01), Sen(0x0051, 0x08), Sen(0x0113, 0x00), {0xBD00, 0x0000},
                                         {0xBF00, 0x00EE}};
inline constexpr RegRow kStartSecond[] = {Sen(0x0042, 0x00), Sen(0x0043, 0x00), Sen(0x0044, 0x00), Sen(0x0045, 0x00),
                                          Sen(0x01EE, 0x01), Sen(0x0000, 0x04), Sen(0x0003, 0x10), Sen(0x0007, 0x01),
                                          Sen(0x0051, 0x08), Sen(0x0113, 0x00), {0x1F09, 0x0000},  {0x1F04, 0x00EE}};
constexpr uint16_t kSecondWake = 0x1F08;

// Line-length bases in clocks by link (USB 2.0, fast), resolution (0, 1, 2
// and above) and sample width (8 bits, more; at full resolution over the
// fast link more bits take {low noise, normal}).
struct LineBases {
  uint16_t slow[3][2];
  uint16_t fastFull8, fastFullHigh[2];
  uint16_t fastBinned[2][2];  // resolution 1, 2: 8 bits, more
};
inline constexpr LineBases kLines = {
    {{14400, 28800}, {4712, 9424}, {2952, 5904}}, 1200, {5000, 2500}, {{906, 1200}, {454, 790}}};

// A single frame longer than this is read out in the sensor's long-exposure
// mode; one longer than kArmedUs is armed first. Microseconds.
constexpr uint32_t kLongExposureUs = 5000000;
constexpr uint32_t kArmedUs = 200000;

}  // namespace cooled6224

// What a model of the sensor gives.
struct Cooled6224Desc {
  bool second;    // the second board (record lists, frame memory, version word)
  bool checkRun;  // the start reports a failing switch to video
};

// The generic camera running `desc` on its bridged board (defined once,
// with the sensor).
ICam* NewCooled6224Camera(const Cooled6224Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model);

template <const Cooled6224Desc& kDescription>
inline constexpr auto Cooled6224Factory = DescribedModel<NewCooled6224Camera, kDescription>;

template <const vantrel::Cooled6224Desc& kSensor, const vantrel::modelrows::Model& kEntry>
constexpr SimProfile Cooled6224Profile() {
  namespace s = vantrel::cooled6224;
  static_assert(s::kLineClockMHz == 72, "lines of 72 MHz clocks");
  return CooledBridgedProfile(kEntry, kSensor.second ? s::kSecondBoard : s::kFirstBoard,
                              kSensor.second ? s::kSecondOpen : s::kFirstOpen, 16);
}

}  // namespace vantrel
