// The sensor of the cooled 6224 x 4168 line on its two board generations
// (cooled_6224_desc.h), on the generic camera with the bridged board: the
// first board takes its lists as register pair lists and frames in row
// packets; the second takes record lists, keeps the frame memory's slots
// and reports its version word. At full resolution the sensor reads out
// through its low-noise tables, whose setting also chooses the exposure's
// granularity. Every window applies the speed again, and the speed the
// exposure.
#include "models/common/cooled_6224_desc.h"

#include <algorithm>
#include <memory>

#include "base/hresult.h"
#include "host/clock.h"
#include "models/board/bridged_1291_board.h"
#include "models/common/bridge_switches.h"
#include "models/common/bridged_1291_sensor.h"
#include "models/common/low_noise_readout.h"
#include "models/common/sensor_6224.h"
#include "models/common/usb_camera.h"
#include "models/core/sensor_rules.h"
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

// A sensor of its own: the line divides a base by link, depth and low noise
// by the speed, the low-noise setting picks single lines or pairs for the
// shutter and the full readout's tables, and the board's frame time is the
// frame less 300 ms in 48 bits; no named rule holds these.
class Sensor6224 final : public Bridged1291Sensor {
 public:
  explicit Sensor6224(const Cooled6224Desc& desc)
      : Bridged1291Sensor(kRoi, 1200, 6224, 4168,
                          desc.second ? trigger6224::kSecondTrigger : trigger6224::kFirstTrigger),
        d_(desc),
        map_(desc.second ? c::kSecondBoard : c::kFirstBoard) {}

  bool WriteExposure(Board& board, uint32_t micros, const SensorState& s, HRESULT* hr) override {
    Bridged1291Board& b = Bridged(board);
    *hr = b.SendRows(ShutterRows(b, micros, s));
    return true;
  }

  bool WriteGain(Board& board, uint16_t gain, const SensorState& s, HRESULT* hr) override {
    gain_ = gain;
    *hr = Bridged(board).SendRows(sensor6224::GainRows(sensor6224::GainCode(gain), s.conversionGain != 0));
    return true;
  }

  // The line length of the speed, then the board's transfer setting.
  bool WriteSpeed(Board& board, uint16_t level, const SensorState& s, HRESULT* hr) override {
    Bridged1291Board& b = Bridged(board);
    line_ = static_cast<uint16_t>(LineBase(b, s) * 12u / (level + 3u));
    b.Write(map_.line, static_cast<uint16_t>(line_));
    *hr = b.Write(map_.transfer, d_.second || s.highBitDepth ? 2000 : 400);
    return true;
  }

  // The second board opens the stream here, outside trigger mode.
  bool StartStream(Board& board, const SensorState& s, HRESULT* hr) override {
    if (!d_.second) return false;
    Bridged1291Board& b = Bridged(board);
    if (!s.triggerMode && (*hr = b.Write(map_.count, 0xFFFF)) < 0) return true;
    *hr = b.Write(c::kStart, 1);
    return true;
  }

  // The new sample width: at full resolution its table and the whole
  // window first; then the stored window, its frame memory and the speed.
  // Nothing is looked at.
  bool SwitchDepth(Board& board, const SensorState& s) override {
    Bridged1291Board& b = Bridged(board);
    if (s.resolution == 0) WriteModeTable(b, s);
    b.Write(c::kHighBitDepth, s.highBitDepth ? 1 : 0);
    const int32_t* stored = b.Cam().roiDevice;
    WindowOf(b, RECT{stored[0], stored[1], stored[2], stored[3]}, s);
    FrameMemory(b, winW_, winH_, s);
    b.Camera().ReapplySpeed();
    return true;
  }

  // Not at high bit depth the level is the high byte over 0x80; at high
  // bit depth its own two bytes. Both black levels.
  bool WriteBlackLevel(Board& board, uint16_t level, const SensorState& s, HRESULT* hr) override {
    *hr = Bridged(board).SendRows(sensor6224::BlackLevelRows(level, s.highBitDepth));
    return true;
  }

  // The range of the gain in force (the one last sent before a pipeline
  // holds one, at least 100): one bridged write.
  bool WriteConversionGain(Board& board, int32_t mode, const SensorState&, HRESULT* hr) override {
    Bridged1291Board& b = Bridged(board);
    const uint16_t gain = std::max<uint16_t>(b.Camera().PipelineGainOr(gain_), 100);
    const RegRow row = sensor6224::CgRow(gain, (mode & 0xFF) != 0);
    *hr = b.Write(row.reg, row.value);
    return true;
  }

  // Only at full resolution: the table of the sample width and setting
  // (row by row on the first board, one record list on the second), the
  // mode word, the speed again. S_OK whatever they answer.
  bool WriteLowNoise(Board& board, int32_t, const SensorState& s, HRESULT* hr) override {
    *hr = S_OK;
    if (s.resolution != 0) return true;
    Bridged1291Board& b = Bridged(board);
    const bool low = b.Camera().LowNoise();
    const RowTable table = lownoise::FullTable(s.highBitDepth, low);
    if (d_.second) {
      lownoise::SendLowNoiseTable(b.Cam(), table);
    } else {
      lownoise::WriteLowNoiseTable(b.Cam(), table);
    }
    b.Write(map_.crop[3], lownoise::ModeWord(low));
    b.Camera().ReapplySpeed();
    return true;
  }

  // No more frames, the sensor in standby; the first board also powers its
  // cooling block down (nothing looked at).
  HRESULT Stop(Board& board) override {
    Bridged1291Board& b = Bridged(board);
    b.Write(map_.count, 0);
    if (d_.second) return b.WriteSensor(kStandby, 1);
    b.WriteSensor(kStandby, 1);
    b.SetFan(0);
    return S_OK;
  }

 private:
  HRESULT Init(Bridged1291Board& b, const SensorState& s) override {
    return d_.second ? InitSecond(b, s) : InitFirst(b, s);
  }

  // The line length before the speed's division: by link, resolution,
  // depth and, at full resolution over the fast link at high bit depth,
  // low noise.
  uint32_t LineBase(Bridged1291Board& b, const SensorState& s) {
    const c::LineBases& t = c::kLines;
    const unsigned r = std::min<unsigned>(s.resolution, 2), wide = s.highBitDepth ? 1 : 0;
    if (!s.usb3) return t.slow[r][wide];
    if (r > 0) return t.fastBinned[r - 1][wide];
    return wide ? t.fastFullHigh[b.Camera().LowNoise() ? 0 : 1] : t.fastFull8;
  }

  // Lines of the exposure in single lines (2 x 2, and full resolution with
  // low noise) or pairs of lines; the frame the window and 56 lines or
  // stretched to the exposure; the frame time less 300 ms as 48 bits.
  RowList<7> ShutterRows(Bridged1291Board& b, uint32_t micros, const SensorState& s) {
    const uint32_t res = s.resolution;
    const bool single = res == 1 || (res == 0 && b.Camera().LowNoise());
    const uint32_t lines = LinesHalfUp(micros, c::kLineClockMHz, static_cast<int32_t>(line_));
    const sensor6224::Shutter sh = sensor6224::ShutterOf(lines, winH_ + c::kFrameMargin, line_, !single);
    const uint64_t time = uint64_t{line_} * sh.vmax - c::kFrameTimeBase;
    RowList<7> rows(Sen(0x0018, sh.shs & 0xFF), Sen(0x0019, (sh.shs >> 8) & 0x7F));
    rows.Add(RegRow{map_.frameHigh, static_cast<uint16_t>(sh.vmax >> 16)});
    rows.Add(RegRow{map_.frameLow, static_cast<uint16_t>(sh.vmax & 0xFFFF)});
    for (int i = 0; i < 3; ++i) rows.Add(RegRow{map_.frameTime[i], static_cast<uint16_t>(time >> (32 - 16 * i))});
    return rows;
  }

  // The readout's table of the current resolution, then its whole window.
  void WriteModeTable(Bridged1291Board& b, const SensorState& s) {
    WriteReadoutTable(b, s);
    WholeWindow(b, s);
  }

  // The readout mode (the first board's full resolution as 0 whatever the
  // index), at full resolution the sample width, then the table: row by
  // row on the first board, one record list on the second. A failing write
  // ends it.
  HRESULT WriteReadoutTable(Bridged1291Board& b, const SensorState& s) {
    const uint32_t res = s.resolution;
    const bool binned = res == 1 || res == 2, high = s.highBitDepth;
    const uint16_t mode = static_cast<uint16_t>(binned || d_.second ? res : 0);
    HRESULT hr;
    if ((hr = b.Write(map_.binMode, mode)) < 0) return hr;
    // The first board's 3 x 3 table leads with the mode write once more.
    if (res == 2 && !d_.second && (hr = b.Write(map_.binMode, mode)) < 0) return hr;
    if (!binned && (hr = b.Write(map_.sampleWidth, high ? 3 : 1)) < 0) return hr;
    const RowTable table = !binned    ? lownoise::FullTable(high, b.Camera().LowNoise())
                           : res == 1 ? lownoise::kBinned2
                                      : lownoise::kBinned3;
    if (d_.second) return lownoise::SendLowNoiseTable(b.Cam(), table);
    lownoise::WriteLowNoiseTable(b.Cam(), table);
    return S_OK;
  }

  // The window of w x h at x, y: the frame memory, the sensor's rows (at
  // full resolution on the second board its columns too) and the board's
  // crop, then the speed again, whose result is returned.
  HRESULT SetWindow(Bridged1291Board& b, uint16_t w, uint16_t h, uint16_t x, uint16_t y,
                    const SensorState& s) override {
    FrameMemory(b, w, h, s);
    StoreWindow(w, h);
    const uint8_t res = static_cast<uint8_t>(s.resolution);
    const bool binned = res == 1 || res == 2;
    const uint16_t word = binned ? kBinnedModeWord : lownoise::ModeWord(b.Camera().LowNoise());
    if (d_.second) {
      const sensor6224::BoardCrop crop = {{map_.crop[0], map_.crop[1], map_.crop[2], map_.crop[3]},
                                          binned ? HorizontalOf(res, x) : kSensorCropsValue,
                                          word};
      b.SendRows(sensor6224::WindowRows(binned ? res : 0, w, h, x, y, crop));
    } else {
      RowList<8> rows;
      for (const RegRow& r : sensor6224::VerticalRows(sensor6224::StartRow(binned ? res : 0, y), h)) rows.Add(r);
      rows.Add(RegRow{map_.crop[0], static_cast<uint16_t>(w >> 2)});
      rows.Add(RegRow{map_.crop[1], h});
      rows.Add(RegRow{map_.crop[2], HorizontalOf(binned ? res : 0, x)});
      rows.Add(RegRow{map_.crop[3], word});
      b.WriteEach(rows.data(), rows.size());
    }
    return b.Camera().ReapplySpeed();
  }

  HRESULT InitFirst(Bridged1291Board& b, const SensorState& s) {
    HRESULT hr;
    if ((hr = b.WriteEach(c::kStartFirst)) < 0) return hr;
    bridgeswitch::SetHighFullwell(b.Cam(), s.highFullwell);
    if ((hr = b.Write(c::kHighBitDepth, s.highBitDepth ? 1 : 0)) < 0) return hr;
    WriteModeTable(b, s);
    host::SleepMs(10);
    if (!s.triggerMode && (hr = b.Write(map_.count, 0xFFFF)) < 0 && d_.checkRun) return hr;
    return b.Write(c::kStart, 1);
  }

  HRESULT InitSecond(Bridged1291Board& b, const SensorState& s) {
    HRESULT hr;
    host::SleepMs(50);
    b.Write(c::kSecondWake, 1);
    host::SleepMs(50);
    if ((hr = SendBulkRows(b.Cam(), c::kStartSecond)) < 0) return hr;
    bridgeswitch::SetHighFullwell(b.Cam(), s.highFullwell);
    WriteModeTable(b, s);
    if ((hr = b.Write(c::kHighBitDepth, s.highBitDepth ? 1 : 0)) < 0) return hr;
    host::SleepMs(10);
    return S_OK;
  }

  const Cooled6224Desc& d_;
  const c::BoardMap& map_;
  uint16_t gain_ = 0;  // the gain last sent
};

}  // namespace

ICam* NewCooled6224Camera(const Cooled6224Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model) {
  const Cooled6224Desc* d = &desc;
  return NewUsbCamera(
      path, std::move(cfg), model,
      {[d](CUsb& usb) { return std::make_unique<Bridged1291Board>(usb, d->second ? c::kSecondForm : c::kFirstForm); },
       [d] { return std::make_unique<Sensor6224>(*d); }});
}

}  // namespace vantrel
