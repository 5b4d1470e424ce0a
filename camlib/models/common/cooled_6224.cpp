// The cooled 6224 x 4168 line on its two board generations
// (cooled_6224_desc.h) as a description of the sensor behind the bridge
// (bridged_1291_sensor.h): the first board takes its lists as register pair
// lists and frames in row packets; the second takes record lists, keeps the
// frame memory's slots and reports its version word. At full resolution the
// sensor reads out through its low-noise tables, whose setting also chooses
// the exposure's granularity.
#include "models/common/cooled_6224_desc.h"

#include <algorithm>
#include <memory>

#include "base/hresult.h"
#include "models/board/bridged_1291_board.h"
#include "models/board/single_frame_trigger.h"
#include "models/common/bridged_1291_sensor.h"
#include "models/common/low_noise_readout.h"
#include "models/common/sensor_6224.h"
#include "models/core/sensor_rules.h"
#include "models/sensor/sensor.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_cmos.h"
#include "models/sonycmos/sony_sensor.h"

namespace vantrel {
namespace {

namespace c = cooled6224;

// Windows: top and bottom to 4 rows, left and right to 16 columns, at least
// 96 x 32, in every resolution.
constexpr RoiRule kRoi = {16, 4, kAllResolutions, 0, 0, 96, 32, false};
// The board's crop of a binned readout: its mode word, and its horizontal
// value (x + offset) >> 2 by resolution (0 and above 2 as 0).
constexpr uint16_t kBinnedModeWord = 23;
constexpr uint16_t kSensorCropsValue = 6;  // the second board at full resolution
constexpr uint16_t HorizontalOf(uint8_t res, uint32_t x) {
  return static_cast<uint16_t>((x + (res == 1 ? 32 : 24)) >> 2);
}
// The sensor's sync, standby, mode and drive registers of the triggers.
using sensor6224::kDrive, sensor6224::kStandby, sensor6224::kSync;
constexpr uint8_t kSyncNormal = 0x01, kSyncLong = 0x05, kDriveNormal = 0x10, kDriveLong = 0x11;

// The trigger on the board of map M: n frames (0xFFFF video, 0 none) by
// the board's plain table, then the flush, 10 ms and the count; a single
// frame past 200 ms armed by its table first, one past 5 s read out in the
// sensor's long-exposure mode: on the first board armed in pair lists
// around the flush and released by a table, on the second in two record
// lists with the board's own waits around the flush.
namespace trigger6224 {

template <const c::BoardMap& M>
inline constexpr RegRow kFirstPlain[] = {Sen(kSync, kSyncNormal), {M.gate, 0},  Sen(kDrive, kDriveNormal),
                                         Sen(kSync, kSyncNormal), {M.count, 0}, Pause(1)};
template <const c::BoardMap& M>
inline constexpr RegRow kSecondPlain[] = {Sen(kSync, kSyncNormal),   Sen(kStandby, 0), {M.gate, 0},
                                          Sen(kDrive, kDriveNormal), {M.count, 0},     Pause(1)};
template <const c::BoardMap& M>
inline constexpr RegRow kArmed[] = {Sen(kSync, kSyncNormal),   Sen(kStandby, 0), {M.gate, 0},
                                    Sen(kDrive, kDriveNormal), {M.count, 0},     {M.count, 1},
                                    Sen(kDrive, kDriveNormal), {M.count, 0},     Pause(1)};
template <const c::BoardMap& M>
inline constexpr RegRow kFirstArm[] = {
    {M.gate, 0}, Sen(kSync, kSyncNormal), Sen(kStandby, 0), Sen(kDrive, kDriveNormal), {M.count, 0}, {M.count, 1}};
template <const c::BoardMap& M>
inline constexpr RegRow kFirstHold[] = {{M.count, 0}, Sen(kDrive, kDriveLong)};
template <const c::BoardMap& M>
inline constexpr RegRow kFirstRelease[] = {{M.gate, 1}, {M.count, 1}};
template <const c::BoardMap& M>
inline constexpr RegRow kFirstOpen[] = {Pause(5), Sen(kSync, kSyncLong), Pause(100), {M.gate, 1}};
template <const c::BoardMap& M>
inline constexpr RegRow kSecondArm[] = {{M.gate, 0},
                                        Sen(kSync, kSyncNormal),
                                        Sen(kStandby, 0),
                                        Sen(kDrive, kDriveNormal),
                                        {M.count, 0},
                                        {M.count, 1},
                                        Pause(10),
                                        {M.count, 0},
                                        Sen(kDrive, kDriveLong)};
template <const c::BoardMap& M>
inline constexpr RegRow kSecondRelease[] = {{M.gate, 1},           Pause(10),  {M.count, 1}, Pause(5),
                                            Sen(kSync, kSyncLong), Pause(100), {M.gate, 1}};
namespace step = triggerstep;
constexpr TriggerStep kFirstOrdinary[] = {step::Writes(kFirstPlain<c::kFirstBoard>), step::Flush(), step::Wait(10),
                                          step::GateFrames()};
constexpr TriggerStep kSecondOrdinary[] = {step::Writes(kSecondPlain<c::kSecondBoard>), step::Flush(), step::Wait(10),
                                           step::GateFrames()};
template <const c::BoardMap& M>
inline constexpr TriggerStep kArmedSteps[] = {step::Writes(kArmed<M>), step::Flush(), step::Wait(10),
                                              step::GateFrames()};
constexpr TriggerStep kFirstLong[] = {step::PairList(kFirstArm<c::kFirstBoard>),
                                      step::Wait(10),
                                      step::PairList(kFirstHold<c::kFirstBoard>),
                                      step::Flush(),
                                      step::Wait(10),
                                      step::PairList(kFirstRelease<c::kFirstBoard>, false),
                                      step::Writes(kFirstOpen<c::kFirstBoard>)};
constexpr TriggerStep kSecondLong[] = {step::Records(kSecondArm<c::kSecondBoard>), step::Flush(),
                                       step::Records(kSecondRelease<c::kSecondBoard>)};
// Board M's trigger: its plain table's path and its long path.
template <const c::BoardMap& M>
constexpr SingleFrameTrigger TriggerOn(TriggerSteps ordinary, TriggerSteps longer) {
  return {M.count, {}, ordinary, c::kArmedUs, StepsOf(kArmedSteps<M>), c::kLongExposureUs, longer};
}
constexpr SingleFrameTrigger kFirstTrigger = TriggerOn<c::kFirstBoard>(StepsOf(kFirstOrdinary), StepsOf(kFirstLong));
constexpr SingleFrameTrigger kSecondTrigger =
    TriggerOn<c::kSecondBoard>(StepsOf(kSecondOrdinary), StepsOf(kSecondLong));

}  // namespace trigger6224

// The sensor's rules on the board of map M. The line divides a base by
// link, depth and low noise by the speed, and the low-noise setting picks
// single lines or pairs for the shutter.

// The line length before the speed's division: by link, resolution, depth
// and, at full resolution over the fast link at high bit depth, low noise.
uint32_t LineBase(const SensorState& s, bool lowNoise) {
  const c::LineBases& t = c::kLines;
  const unsigned r = std::min<unsigned>(s.resolution, 2), wide = s.highBitDepth ? 1 : 0;
  if (!s.usb3) return t.slow[r][wide];
  if (r > 0) return t.fastBinned[r - 1][wide];
  return wide ? t.fastFullHigh[lowNoise ? 0 : 1] : t.fastFull8;
}

uint32_t LineOf(uint16_t level, const SensorState& s, bool lowNoise) {
  return static_cast<uint16_t>(LineBase(s, lowNoise) * 12u / (level + 3u));
}

// Lines of the exposure in single lines (2 x 2, and full resolution with
// low noise) or pairs of lines; the frame the window and 56 lines or
// stretched to the exposure; the board's frame time, the frame less 300 ms,
// as 48 bits.
template <const c::BoardMap& M>
RowList<7> ExposureOn(uint32_t micros, const Bridged1291Frame& f, uint32_t res, bool lowNoise) {
  const bool single = res == 1 || (res == 0 && lowNoise);
  const uint32_t lines = LinesHalfUp(micros, c::kLineClockMHz, static_cast<int32_t>(f.line));
  const sensor6224::Shutter sh = sensor6224::ShutterOf(lines, f.height + c::kFrameMargin, f.line, !single);
  const uint64_t time = uint64_t{f.line} * sh.vmax - c::kFrameTimeBase;
  RowList<7> rows(Sen(0x0018, sh.shs & 0xFF), Sen(0x0019, (sh.shs >> 8) & 0x7F));
  rows.Add(RegRow{M.frameHigh, static_cast<uint16_t>(sh.vmax >> 16)});
  rows.Add(RegRow{M.frameLow, static_cast<uint16_t>(sh.vmax & 0xFFFF)});
  for (int i = 0; i < 3; ++i) rows.Add(RegRow{M.frameTime[i], static_cast<uint16_t>(time >> (32 - 16 * i))});
  return rows;
}

RowList<6> GainOf(uint16_t percent, bool hcg) { return sensor6224::GainRows(sensor6224::GainCode(percent), hcg); }

// The board's mode word of the window: binned readouts' own, else the
// low-noise setting's.
constexpr uint16_t WordOf(bool binned, bool lowNoise) {
  return binned ? kBinnedModeWord : lownoise::ModeWord(lowNoise);
}

// The window of w x h at x, y: the sensor's rows and the board's crop,
// row by row on the first board.
RowList<15> FirstWindow(uint8_t res, const WindowBox& box, bool lowNoise) {
  const bool binned = res == 1 || res == 2;
  const c::BoardMap& m = c::kFirstBoard;
  RowList<15> rows;
  for (const RegRow& r : sensor6224::VerticalRows(sensor6224::StartRow(binned ? res : 0, box.y), box.h)) rows.Add(r);
  rows.Add(RegRow{m.crop[0], static_cast<uint16_t>(box.w >> 2)});
  rows.Add(RegRow{m.crop[1], box.h});
  rows.Add(RegRow{m.crop[2], HorizontalOf(binned ? res : 0, box.x)});
  rows.Add(RegRow{m.crop[3], WordOf(binned, lowNoise)});
  return rows;
}

// The second board's: at full resolution the sensor's columns too, in one
// record list.
RowList<15> SecondWindow(uint8_t res, const WindowBox& box, bool lowNoise) {
  const bool binned = res == 1 || res == 2;
  const c::BoardMap& m = c::kSecondBoard;
  const sensor6224::BoardCrop crop = {{m.crop[0], m.crop[1], m.crop[2], m.crop[3]},
                                      binned ? HorizontalOf(res, box.x) : kSensorCropsValue,
                                      WordOf(binned, lowNoise)};
  RowList<15> rows;
  for (const RegRow& r : sensor6224::WindowRows(binned ? res : 0, box.w, box.h, box.x, box.y, crop)) rows.Add(r);
  return rows;
}

// The readout mode (the first board's full resolution as 0 whatever the
// index), at full resolution the sample width, then the table: row by row
// on the first board, one record list on the second. A failing write ends
// it.
template <bool kSecond>
void ModeOn(Bridged1291Board& b, const SensorState& s, bool lowNoise) {
  const c::BoardMap& m = kSecond ? c::kSecondBoard : c::kFirstBoard;
  const uint32_t res = s.resolution;
  const bool binned = res == 1 || res == 2, high = s.highBitDepth;
  const uint16_t mode = static_cast<uint16_t>(binned || kSecond ? res : 0);
  if (b.Write(m.binMode, mode) < 0) return;
  // The first board's 3 x 3 table leads with the mode write once more.
  if (res == 2 && !kSecond && b.Write(m.binMode, mode) < 0) return;
  if (!binned && b.Write(m.sampleWidth, high ? 3 : 1) < 0) return;
  const RowTable table = !binned    ? lownoise::FullTable(high, lowNoise)
                         : res == 1 ? lownoise::kBinned2
                                    : lownoise::kBinned3;
  if (kSecond) {
    lownoise::SendLowNoiseTable(b.Cam(), table);
  } else {
    lownoise::WriteLowNoiseTable(b.Cam(), table);
  }
}

// The start: the first board's rows one at a time (ending at a failure),
// the full well, the sample width, the mode program, then the stream
// opened outside trigger mode (where the model says, a failing count ends
// it) and the start; the second board's in one record list after its wake
// (50 ms, 1, 50 ms; not looked at), the full well, the mode program, the
// sample width, and the stream opened when the stream starts.
constexpr Bridged1291Start StartOf(bool second, bool checkRun) {
  if (second) {
    return {Rows(c::kStartSecond),  {c::kSecondWake, 1}, 50, 50, false, Bridged1291Depth::kAfterMode, {},
            Bridged1291Run::kStream};
  }
  return {Rows(c::kStartFirst),
          {},
          0,
          0,
          false,
          Bridged1291Depth::kBeforeMode,
          {},
          checkRun ? Bridged1291Run::kStartChecked : Bridged1291Run::kStart};
}

// The sensor on the board of map M: its transfer setting after the line
// (400 at 8 bits on the first board, else 2000); the first board powers its
// cooling block down at the stop (nothing looked at).
template <const c::BoardMap& M, bool kSecond>
constexpr Bridged1291SensorDesc DescriptionOn(const Bridged1291Form& form, const SingleFrameTrigger& trigger,
                                              bool checkRun) {
  return {
      &form,                                                                // form
      kRoi,                                                                 // window rule
      {1200, 6224, 4168},                                                   // line and window before the first start
      &trigger,                                                             // trigger
      M.count,                                                              // count
      M.line,                                                               // line
      M.crop[3],                                                            // mode word register
      {lownoise::ModeWord(false), lownoise::ModeWord(true)},                // low-noise words
      M.transfer,                                                           // transfer
      {static_cast<uint16_t>(kSecond ? 2000 : 400), 2000},                  // transfer values
      false,                                                                // frame memory before the line
      ExposureOn<M>,                                                        // exposure
      GainOf,                                                               // gain
      LineOf,                                                               // line length
      sensor6224::BlackLevelRows,                                           // black level
      sensor6224::CgRow,                                                    // conversion gain
      lownoise::FullTable,                                                  // full table
      !kSecond,                                                             // full table row by row
      kSecond ? SecondWindow : FirstWindow,                                 // window
      !kSecond,                                                             // window row by row
      ModeOn<kSecond>,                                                      // mode program
      true,                                                                 // window again on a depth switch
      StartOf(kSecond, checkRun),                                           // start
      kSecond ? Bridged1291Stop::kStandby : Bridged1291Stop::kFanUnchecked  // stop
  };
}

Bridged1291SensorDesc DescriptionOf(const Cooled6224Desc& d) {
  if (d.second) return DescriptionOn<c::kSecondBoard, true>(c::kSecondForm, trigger6224::kSecondTrigger, d.checkRun);
  return DescriptionOn<c::kFirstBoard, false>(c::kFirstForm, trigger6224::kFirstTrigger, d.checkRun);
}

}  // namespace

ICam* NewCooled6224Camera(const Cooled6224Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model) {
  return NewBridged1291Camera(DescriptionOf(desc), path, std::move(cfg), model);
}

}  // namespace vantrel
