// The family camera of the cooled 6224 x 4168 sensor on its two board
// generations (cooled_6224_desc.h): the first board takes its lists as
// register pair lists and frames in row packets; the second takes record
// lists, keeps the frame memory's slots and reports its version word. At
// full resolution the sensor reads out through its low-noise tables, whose
// setting also chooses the exposure's granularity. Every window applies the
// speed again, and the speed the exposure.
#include "models/common/cooled_6224_desc.h"

#include <algorithm>

#include "base/hresult.h"
#include "device/caps.h"
#include "device/catalogue.h"
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/board/bridged_1291_board.h"
#include "models/common/bridge_switches.h"
#include "models/common/gain_range_cg.h"
#include "models/common/low_noise_readout.h"
#include "models/common/sensor_6224.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/powered_cooling.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_bulk.h"
#include "models/sonycmos/sony_sensor.h"
#include "usb/impl_usb.h"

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
constexpr uint16_t kSync = 0x01EE, kStandby = 0x0000, kDrive = 0x0003;
constexpr uint8_t kSyncNormal = 0x01, kSyncLong = 0x05, kDriveNormal = 0x10, kDriveLong = 0x11;

class Cooled6224Camera : public CSonyCmos, public PlUsb<Cooled6224Camera> {
 public:
  static constexpr UsbModelConsts kUsb = SonyBulkConsts(c::kChipId, c::kTickMHz);

  Cooled6224Camera(const CamModel* model, Implcfg* cfg, const char16_t* path, const Cooled6224Desc& desc)
      : CSonyCmos(nullptr, 1, model, cfg, path, 4, 0),
        PlUsb<Cooled6224Camera>(model, cfg),
        d_(desc),
        map_(desc.second ? c::kSecondBoard : c::kFirstBoard),
        board_(*this, desc.second ? c::kSecondForm : c::kFirstForm) {}

  // PlBase 1: the chip, then the first board's readout mode or the second
  // board's version word.
  HRESULT OpenUSB() override { return board_.Open(); }

  uint32_t GetCaps() override { return board_.Caps(0); }  // 3

  HRESULT SetExpoTime(uint32_t micros) override {  // 13
    return board_.SendRows(ExposureRows(micros));
  }

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    gain_ = gain;
    return board_.SendRows(sensor6224::GainRows(sensor6224::GainCode(gain), Pl().GetCG() != 0));
  }

  using PlBase::SetSpeed;
  // The line length of the speed, then the board's transfer setting.
  HRESULT SetSpeed(uint16_t level) override {  // 16
    line_ = static_cast<uint16_t>(LineBase() * 12u / (level + 3u));
    bWriteReg(map_.line, static_cast<uint16_t>(line_));
    return bWriteReg(map_.transfer, d_.second || HighBitDepth() ? 2000 : 400);
  }

  // The second board opens the stream here, outside trigger mode.
  HRESULT StartStep() override {  // 19
    if (!d_.second) return CSonyCmos::StartStep();
    HRESULT hr;
    if (!triggerMode && (hr = bWriteReg(map_.count, 0xFFFF)) < 0) return hr;
    return bWriteReg(c::kStart, 1);
  }

  // The new sample width: at full resolution its table and the whole
  // window first; then the stored window, its frame memory and the speed.
  // Nothing is looked at.
  void SetHighBitDepth(bool) override {  // 20
    if (Resolution() == 0) WriteModeTable();
    bWriteReg(c::kHighBitDepth, HighBitDepth() ? 1 : 0);
    const RECT stored{roiDevice[0], roiDevice[1], roiDevice[2], roiDevice[3]};
    WriteRoi(&stored);
    FrameMemory(winW_, winH_);
    ReapplySpeed();
  }

  void SetTriggerMode() override {  // 22
    Trigger(triggerMode ? 0 : 0xFFFF);
    board_.Settle();
  }

  // n frames (0xFFFF video, 0 none); a single frame longer than 5 s is read
  // out in the sensor's long-exposure mode, one longer than 200 ms armed.
  HRESULT Trigger(uint16_t n) override {  // 23
    return d_.second ? TriggerSecond(n) : TriggerFirst(n);
  }

  HRESULT NormalizeRoi(RECT* rect) override {  // 25
    NormalizeRoiRule(rect, kRoi, Resolution(), FullWidth(), FullHeight());
    return S_OK;
  }

  HRESULT SetLEDState(uint16_t led, uint16_t state, uint16_t period) override {  // 26
    return board_.SetLed(led, state, period);
  }

  HRESULT SetHeat(uint16_t level) override {  // 32
    HRESULT hr = S_OK;
    board_.SetHeat(level, &hr);
    return hr;
  }

  HRESULT SetTEC(int32_t on) override { return board_.SetTEC(on); }                      // 33
  HRESULT SetTECTarget(int32_t target) override { return board_.SetTECTarget(target); }  // 34
  HRESULT SetFan(int32_t level) override { return board_.SetFan(level); }                // 35

  HRESULT SetCG(int32_t mode) override { return gainrange::SetConversionGain(*this, Pl(), mode, gain_); }  // 36

  // Not at high bit depth the level is the high byte over 0x80; at high
  // bit depth its own two bytes. Both black levels.
  HRESULT SetBlackLevel(uint16_t level) override {  // 37
    return board_.SendRows(sensor6224::BlackLevelRows(level, HighBitDepth()));
  }

  HRESULT GetTemperature(int16_t* tenths) override { return board_.GetTemperature(tenths); }  // 38

  HRESULT SetLowNoise(int32_t) override {  // 39
    if (d_.second) return lownoise::SwitchByRecords(*this, Pl(), map_.crop[3]);
    return lownoise::SwitchByRows(*this, Pl(), map_.crop[3]);
  }

  HRESULT SetHighFullwell(int32_t) override {  // 40
    return bridgeswitch::SetHighFullwell(*this, Pl().highFullwell != 0);
  }

  // 50: the first board's switch; the second board lets go of its slots in
  // real time and takes the window's back after.
  HRESULT SetRealtime(bool on) override { return board_.SetRealtime(on); }

  HRESULT SetTailLight(int32_t on) override {  // 121
    HRESULT hr = S_OK;
    return board_.SetTailLight(on, &hr) ? hr : CSonyCmos::SetTailLight(on);
  }

  HRESULT GetFpgaVersion(uint16_t* version) override { return board_.GetFpgaVersion(version); }  // 146

  HRESULT WriteRoi(const RECT* rect) override {  // 156
    const RECT r = WholeWindowIfZero(rect ? *rect : RECT{}, FullWidth(), FullHeight());
    return SetWindow(static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
                     static_cast<uint16_t>(r.left), static_cast<uint16_t>(r.top));
  }

  // ICam 194, after the pipeline's first step.
  HRESULT SensorInit(uint32_t) override { return d_.second ? InitSecond() : InitFirst(); }

  // ICam 195: no more frames, the sensor in standby; the first board also
  // powers its cooling block down (nothing looked at).
  HRESULT Standby() override {
    bWriteReg(map_.count, 0);
    if (d_.second) return board_.WriteSensor(kStandby, 1);
    board_.WriteSensor(kStandby, 1);
    board_.SetFan(0);
    return S_OK;
  }

 private:
  PlBase& Pl() { return *this; }
  uint8_t Resolution() { return Pl().resolution; }
  bool HighBitDepth() { return Pl().IsHighBitDepth(); }
  bool LowNoise() { return Pl().GetLowNoise(); }
  bool FastLink() const { return Cam::model && board_.Usb3(Cam::model->flag); }
  uint32_t FullWidth() {
    const ResolutionRow* row = ResolutionRowOf(Cam::model, Resolution());
    return row ? row->width : 0;
  }
  uint32_t FullHeight() {
    const ResolutionRow* row = ResolutionRowOf(Cam::model, Resolution());
    return row ? row->height : 0;
  }

  // The exposure the pipeline really uses; the one last sent without a
  // pipeline.
  uint32_t EffectiveExposure() { return Pl().HasPipeline() ? Pl().CurExpoTime() : Pl().lastExpoTime.load(); }
  HRESULT ReapplySpeed() { return Pl().SetSpeed(Pl().speed, true); }

  // The line length before the speed's division: by link, resolution,
  // depth and, at full resolution over the fast link at high bit depth,
  // low noise.
  uint32_t LineBase() {
    const c::LineBases& t = c::kLines;
    const unsigned r = std::min<unsigned>(Resolution(), 2), wide = HighBitDepth() ? 1 : 0;
    if (!FastLink()) return t.slow[r][wide];
    if (r > 0) return t.fastBinned[r - 1][wide];
    return wide ? t.fastFullHigh[LowNoise() ? 0 : 1] : t.fastFull8;
  }

  // Lines of the exposure in single lines (2 x 2, and full resolution with
  // low noise) or pairs of lines; the frame the window and 56 lines or
  // stretched to the exposure; the frame time less 300 ms as 48 bits.
  RowList<7> ExposureRows(uint32_t micros) {
    const uint8_t res = Resolution();
    const bool single = res == 1 || (res == 0 && LowNoise());
    const uint32_t lines = LinesHalfUp(micros, c::kLineClockMHz, static_cast<int32_t>(line_));
    const sensor6224::Shutter s = sensor6224::ShutterOf(lines, winH_ + c::kFrameMargin, line_, !single);
    const uint64_t time = uint64_t{line_} * s.vmax - c::kFrameTimeBase;
    RowList<7> rows(Sen(0x0018, s.shs & 0xFF), Sen(0x0019, (s.shs >> 8) & 0x7F));
    rows.Add(RegRow{map_.frameHigh, static_cast<uint16_t>(s.vmax >> 16)});
    rows.Add(RegRow{map_.frameLow, static_cast<uint16_t>(s.vmax & 0xFFFF)});
    for (int i = 0; i < 3; ++i) rows.Add(RegRow{map_.frameTime[i], static_cast<uint16_t>(time >> (32 - 16 * i))});
    return rows;
  }

  // The readout's table of the current resolution, then its whole window.
  void WriteModeTable() {
    WriteReadoutTable();
    SetWindow(static_cast<uint16_t>(FullWidth()), static_cast<uint16_t>(FullHeight()), 0, 0);
  }

  // The readout mode (the first board's full resolution as 0 whatever the
  // index), at full resolution the sample width, then the table: row by
  // row on the first board, one record list on the second. A failing write
  // ends it.
  HRESULT WriteReadoutTable() {
    const uint8_t res = Resolution();
    const bool binned = res == 1 || res == 2, high = HighBitDepth();
    const uint16_t mode = binned || d_.second ? res : 0;
    HRESULT hr;
    if ((hr = bWriteReg(map_.binMode, mode)) < 0) return hr;
    // The first board's 3 x 3 table leads with the mode write once more.
    if (res == 2 && !d_.second && (hr = bWriteReg(map_.binMode, mode)) < 0) return hr;
    if (!binned && (hr = bWriteReg(map_.sampleWidth, high ? 3 : 1)) < 0) return hr;
    const RowTable table = !binned    ? lownoise::FullTable(high, LowNoise())
                           : res == 1 ? lownoise::kBinned2
                                      : lownoise::kBinned3;
    if (d_.second) return lownoise::SendLowNoiseTable(*this, table);
    lownoise::WriteLowNoiseTable(*this, table);
    return S_OK;
  }

  // The first board's row packets, or the second board's frame memory.
  void FrameMemory(uint32_t w, uint32_t h) { board_.FrameMemory(w, h, HighBitDepth(), Pl().realtime != 0); }

  // The window of w x h at x, y: the frame memory, the sensor's rows (at
  // full resolution on the second board its columns too) and the board's
  // crop, then the speed again, whose result is returned.
  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
    FrameMemory(w, h);
    winW_ = w;
    winH_ = h;
    const uint8_t res = Resolution();
    const bool binned = res == 1 || res == 2;
    const uint16_t word = binned ? kBinnedModeWord : lownoise::ModeWord(LowNoise());
    if (d_.second) {
      const sensor6224::BoardCrop crop = {{map_.crop[0], map_.crop[1], map_.crop[2], map_.crop[3]},
                                          binned ? HorizontalOf(res, x) : kSensorCropsValue,
                                          word};
      board_.SendRows(sensor6224::WindowRows(binned ? res : 0, w, h, x, y, crop));
    } else {
      RowList<8> rows;
      for (const RegRow& r : sensor6224::VerticalRows(sensor6224::StartRow(binned ? res : 0, y), h)) rows.Add(r);
      rows.Add(RegRow{map_.crop[0], static_cast<uint16_t>(w >> 2)});
      rows.Add(RegRow{map_.crop[1], h});
      rows.Add(RegRow{map_.crop[2], HorizontalOf(binned ? res : 0, x)});
      rows.Add(RegRow{map_.crop[3], word});
      board_.WriteEach(rows.data(), rows.size());
    }
    return ReapplySpeed();
  }

  HRESULT InitFirst() {
    HRESULT hr;
    if ((hr = board_.WriteEach(c::kStartFirst)) < 0) return hr;
    bridgeswitch::SetHighFullwell(*this, Pl().highFullwell != 0);
    if ((hr = bWriteReg(c::kHighBitDepth, HighBitDepth() ? 1 : 0)) < 0) return hr;
    WriteModeTable();
    host::SleepMs(10);
    if (!triggerMode && (hr = bWriteReg(map_.count, 0xFFFF)) < 0 && d_.checkRun) return hr;
    return bWriteReg(c::kStart, 1);
  }

  HRESULT InitSecond() {
    HRESULT hr;
    host::SleepMs(50);
    bWriteReg(c::kSecondWake, 1);
    host::SleepMs(50);
    if ((hr = SendBulkRows(*this, c::kStartSecond)) < 0) return hr;
    bridgeswitch::SetHighFullwell(*this, Pl().highFullwell != 0);
    WriteModeTable();
    if ((hr = bWriteReg(c::kHighBitDepth, HighBitDepth() ? 1 : 0)) < 0) return hr;
    host::SleepMs(10);
    return S_OK;
  }

  // The first board: a single frame past 5 s armed in pair lists around
  // the flush and released by a table.
  HRESULT TriggerFirst(uint16_t n) {
    const uint16_t count = map_.count, gate = map_.gate;
    if (n != 1 || EffectiveExposure() <= c::kLongExposureUs) return ShortTrigger(n);
    const RegRow arm[] = {{gate, 0}, Sen(kSync, kSyncNormal), Sen(kStandby, 0), Sen(kDrive, kDriveNormal), {count, 0},
                          {count, 1}};
    const RegRow hold[] = {{count, 0}, Sen(kDrive, kDriveLong)};
    const RegRow release[] = {{gate, 1}, {count, 1}};
    const RegRow open[] = {vantrel::Pause(5), Sen(kSync, kSyncLong), vantrel::Pause(100), {gate, 1}};
    HRESULT hr;
    if ((hr = SendPairRows(*this, arm)) < 0) return hr;
    host::SleepMs(10);
    if ((hr = SendPairRows(*this, hold)) < 0 || (hr = DdrFlush()) < 0) return hr;
    host::SleepMs(10);
    SendPairRows(*this, release);
    return (hr = board_.WriteEach(open)) < 0 ? hr : S_OK;
  }

  // The second board: a single frame past 5 s in two record lists with the
  // board's own waits, around the flush.
  HRESULT TriggerSecond(uint16_t n) {
    const uint16_t count = map_.count, gate = map_.gate;
    if (n != 1 || EffectiveExposure() <= c::kLongExposureUs) return ShortTrigger(n);
    const RegRow arm[] = {{gate, 0},  Sen(kSync, kSyncNormal), Sen(kStandby, 0), Sen(kDrive, kDriveNormal), {count, 0},
                          {count, 1}, vantrel::Pause(10),      {count, 0},       Sen(kDrive, kDriveLong)};
    const RegRow release[] = {{gate, 1},         vantrel::Pause(10),    {count, 1},
                              vantrel::Pause(5), Sen(kSync, kSyncLong), vantrel::Pause(100),
                              {gate, 1}};
    HRESULT hr;
    if ((hr = SendBulkRows(*this, arm)) < 0 || (hr = DdrFlush()) < 0 || (hr = SendBulkRows(*this, release)) < 0)
      return hr;
    return S_OK;
  }

  // A single frame past 200 ms armed by its table, other counts by the
  // board's plain one; then the flush, 10 ms and the count.
  HRESULT ShortTrigger(uint16_t n) {
    const uint16_t count = map_.count, gate = map_.gate;
    HRESULT hr;
    if (n == 1 && EffectiveExposure() > c::kArmedUs) {
      const RegRow armed[] = {Sen(kSync, kSyncNormal),   Sen(kStandby, 0), {gate, 0},
                              Sen(kDrive, kDriveNormal), {count, 0},       {count, 1},
                              Sen(kDrive, kDriveNormal), {count, 0},       vantrel::Pause(1)};
      if ((hr = board_.WriteEach(armed)) < 0) return hr;
    } else if (d_.second) {
      const RegRow plain[] = {Sen(kSync, kSyncNormal),   Sen(kStandby, 0), {gate, 0},
                              Sen(kDrive, kDriveNormal), {count, 0},       vantrel::Pause(1)};
      if ((hr = board_.WriteEach(plain)) < 0) return hr;
    } else {
      const RegRow plain[] = {Sen(kSync, kSyncNormal), {gate, 0},  Sen(kDrive, kDriveNormal),
                              Sen(kSync, kSyncNormal), {count, 0}, vantrel::Pause(1)};
      if ((hr = board_.WriteEach(plain)) < 0) return hr;
    }
    return FlushAndCount(n);
  }

  HRESULT FlushAndCount(uint16_t n) {
    HRESULT hr;
    if ((hr = DdrFlush()) < 0) return hr;
    host::SleepMs(10);
    return bWriteReg(map_.count, n);
  }

  const Cooled6224Desc& d_;
  const c::BoardMap& map_;
  Bridged1291Board board_;
  uint32_t line_ = 1200;                // clocks a line
  uint32_t winW_ = 6224, winH_ = 4168;  // the window, the whole frame before the first start
  uint16_t gain_ = 0;                   // the gain last sent
};

}  // namespace

ICam* NewCooled6224Camera(const Cooled6224Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Cooled6224Camera>>(path, std::move(cfg), model, desc);
}

}  // namespace vantrel
