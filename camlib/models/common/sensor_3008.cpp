// The family camera of the cooled 3008 x 3008 sensor on its two board
// revisions (sensor_3008_desc.h): the first board takes its lists as
// register pair lists and frames in row packets; the later one takes record
// lists, keeps the frame memory's slots and reports its version word. The
// window, the line length and the exposure follow each other: every window
// applies the speed again, and the speed the exposure.
#include "models/common/sensor_3008_desc.h"

#include <algorithm>

#include "base/hresult.h"
#include "device/caps.h"
#include "device/catalogue.h"
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/board/bridged_1291_board.h"
#include "models/common/bridge_switches.h"
#include "models/common/sensor_3008_rules.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/powered_cooling.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_bulk.h"
#include "models/sonycmos/sony_sensor.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

namespace reg = sensor3008::reg;
namespace sen = sensor3008::sensor;

// Windows: top and bottom to 12 rows, left and right to 16 columns, at
// least 96 x 24, in every resolution.
constexpr RoiRule kRoi = {16, 12, kAllResolutions, 0, 0, sensor3008::kMinWidth, sensor3008::kMinHeight, false};

class Sensor3008Camera : public CSonyCmos, public PlUsb<Sensor3008Camera> {
 public:
  static constexpr UsbModelConsts kUsb = SonyBulkConsts(sensor3008::kChipId, sensor3008::kTickMHz);

  Sensor3008Camera(const CamModel* model, Implcfg* cfg, const char16_t* path, const Sensor3008Desc& desc)
      : CSonyCmos(nullptr, 1, model, cfg, path, 4, 0),
        PlUsb<Sensor3008Camera>(model, cfg),
        d_(desc),
        map_(desc.later ? sensor3008::kLaterBoard : sensor3008::kFirstBoard),
        board_(*this, desc.later ? sensor3008::kLaterForm : sensor3008::kFirstForm) {}

  // PlBase 1: the chip, then the first board's mode write (its result not
  // looked at) or the later board's version word.
  HRESULT OpenUSB() override { return board_.Open(); }

  uint32_t GetCaps() override { return board_.Caps(0); }  // 3

  HRESULT SetExpoTime(uint32_t micros) override {  // 13
    const sensor3008::Exposure e = sensor3008::ExposureOf(micros, line_, winH_, Resolution(), Pl().GetLowNoise());
    const RowList<7> rows = sensor3008::ExposureRows(e, map_);
    return board_.SendRows(rows.data(), rows.size());
  }

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    const RowList<2> rows = sensor3008::GainRows(gain);
    return board_.SendRows(rows.data(), rows.size());
  }

  using PlBase::SetSpeed;
  // The frame memory for the window, then the line length of the speed.
  HRESULT SetSpeed(uint16_t level) override {  // 16
    FrameMemory(winW_, winH_);
    line_ = LineOf(level);
    return bWriteReg(map_.line, static_cast<uint16_t>(line_));
  }

  // The new sample width: at full resolution its mode program and the
  // whole window first; the frame memory and the speed again.
  void SetHighBitDepth(bool) override {  // 20
    if (Resolution() == 0) WriteModeTable();
    bWriteReg(reg::kHighBitDepth, HighBitDepth() ? 1 : 0);
    FrameMemory(winW_, winH_);
    ReapplySpeed();
  }

  void SetTriggerMode() override {  // 22
    Trigger(triggerMode == 0 ? 0xFFFF : 0);
    board_.Settle();
  }

  // n frames (0xFFFF video); a single frame longer than 5 s is read out in
  // the sensor's long-exposure mode, armed around a flush.
  HRESULT Trigger(uint16_t n) override {  // 23
    HRESULT hr;
    if (n == 1 && EffectiveExposure() > sensor3008::kLongExposureUs) {
      const RegRow arm[] = {
          Sen(sen::kDrive, sen::kDriveNormal), {map_.count, 0}, {map_.count, 1},  vantrel::Pause(10), {map_.count, 0},
          Sen(sen::kDrive, sen::kDriveLong),   {map_.gate, 1},  vantrel::Pause(1)};
      if ((hr = board_.WriteEach(arm, 8)) < 0 || (hr = DdrFlush()) < 0) return hr;
      const RegRow release[] = {vantrel::Pause(10),  {map_.count, 1},
                                vantrel::Pause(5),   Sen(sen::kReadout, sen::kReadoutLong),
                                vantrel::Pause(100), {map_.gate, 1}};
      const RegRow releaseNoPause[] = {vantrel::Pause(10),
                                       {map_.count, 1},
                                       vantrel::Pause(5),
                                       Sen(sen::kReadout, sen::kReadoutLong),
                                       {map_.gate, 1}};
      hr = d_.longPause ? board_.WriteEach(release, 6) : board_.WriteEach(releaseNoPause, 5);
      return hr < 0 ? hr : S_OK;
    }
    const uint8_t drive = sen::kDriveNormal + (d_.singleCounted && n == 1 ? 1 : 0);
    const RegRow normal[] = {{map_.gate, 0},
                             Sen(sen::kDrive, drive),
                             Sen(sen::kReadout, sen::kReadoutNormal),
                             {map_.count, 0},
                             vantrel::Pause(1)};
    if ((hr = board_.WriteEach(normal, 5)) < 0 || (hr = DdrFlush()) < 0) return hr;
    host::SleepMs(10);
    return bWriteReg(map_.count, n);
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

  HRESULT SetCG(int32_t mode) override { return bridgeswitch::SetConversionGain(*this, mode); }  // 36

  HRESULT SetBlackLevel(uint16_t level) override {  // 37
    const RowList<4> rows = sensor3008::BlackLevelRows(level, HighBitDepth());
    return board_.SendRows(rows.data(), rows.size());
  }

  HRESULT GetTemperature(int16_t* tenths) override { return board_.GetTemperature(tenths); }  // 38

  // Only full resolution has a low-noise program: it, its row start, then
  // the speed again (the list's result not looked at).
  HRESULT SetLowNoise(int32_t) override {  // 39
    if (Resolution() != 0) return S_OK;
    SendFullList();
    bWriteReg(map_.crop[3], RowStart());
    ReapplySpeed();
    return S_OK;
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

  // ICam 194, after the pipeline's first step: the base list, the sample
  // width (either failure ends it), the full well, the mode program and its
  // window, then the stream opened outside trigger mode and the start.
  HRESULT SensorInit(uint32_t) override {
    HRESULT hr;
    if (!d_.later) {
      hr = board_.WriteEach(sensor3008::kBaseFirst, static_cast<uint16_t>(std::size(sensor3008::kBaseFirst)));
    } else {
      host::SleepMs(50);
      hr = bWriteReg(sensor3008::kLaterWake, 2);
      host::SleepMs(306);
      if (hr >= 0) hr = SendBulkRows(*this, sensor3008::kBaseLater);
    }
    if (hr < 0 || (hr = bWriteReg(reg::kHighBitDepth, HighBitDepth() ? 1 : 0)) < 0) return hr;
    bridgeswitch::SetHighFullwell(*this, Pl().highFullwell != 0);
    WriteModeTable();
    board_.WriteSensor(sen::kAfterMode, 0);
    board_.WriteSensor(sen::kReadoutEnd, 0);
    host::SleepMs(10);
    if (!triggerMode) bWriteReg(map_.count, 0xFFFF);
    return bWriteReg(reg::kStart, 1);
  }

  // ICam 195: no more frames, the sensor in standby, the cooling block
  // powered down.
  HRESULT Standby() override {
    bWriteReg(map_.count, 0);
    board_.WriteSensor(sen::kStandby, 1);
    return board_.SetFan(0);
  }

 private:
  PlBase& Pl() { return *this; }
  uint8_t Resolution() { return Pl().resolution; }
  bool HighBitDepth() { return Pl().IsHighBitDepth(); }
  bool FastLink() const { return Cam::model && board_.Usb3(Cam::model->flag); }
  uint32_t FullWidth() {
    const ResolutionRow* row = ResolutionRowOf(Cam::model, Resolution());
    return row ? row->width : 0;
  }
  uint32_t FullHeight() {
    const ResolutionRow* row = ResolutionRowOf(Cam::model, Resolution());
    return row ? row->height : 0;
  }
  uint16_t RowStart() { return Pl().GetLowNoise() ? 17 : 19; }

  // The exposure the pipeline really uses; the one last sent without a
  // pipeline.
  uint32_t EffectiveExposure() { return Pl().HasPipeline() ? Pl().CurExpoTime() : Pl().lastExpoTime.load(); }

  HRESULT ReapplySpeed() { return Pl().SetSpeed(Pl().speed, true); }

  // The line length of `level` at the resolution, link, depth and noise in
  // force.
  uint32_t LineOf(uint16_t level) {
    return sensor3008::LineOf(level, Resolution(), FastLink(), HighBitDepth(), Pl().GetLowNoise());
  }

  // The full-resolution program of the sample width and noise in force.
  HRESULT SendFullList() {
    const bool low = Pl().GetLowNoise();
    if (HighBitDepth())
      return low ? board_.SendRows(sensor3008::kFullWideLowNoise) : board_.SendRows(sensor3008::kFullWide);
    return low ? board_.SendRows(sensor3008::kFull8LowNoise) : board_.SendRows(sensor3008::kFull8);
  }

  // The mode program of the current resolution, then its whole window.
  void WriteModeTable() {
    const uint8_t res = Resolution();
    if (d_.binModeFirst) bWriteReg(map_.binMode, res);
    if (res == 1 || res == 2) {
      if (!d_.binModeFirst) bWriteReg(map_.binMode, res);
      if (res == 1) {
        board_.SendRows(sensor3008::kMode1);
      } else {
        board_.SendRows(sensor3008::kMode2);
      }
    } else {
      board_.WriteSensor(sen::kFullMode, 0);
      if (d_.later && !d_.binModeFirst) bWriteReg(map_.binMode, 0);
      bWriteReg(map_.sampleWidth, HighBitDepth() ? 2 : 1);
      SendFullList();
    }
    SetWindow(static_cast<uint16_t>(FullWidth()), static_cast<uint16_t>(FullHeight()), 0, 0);
  }

  // The first board's row packets, or the later board's frame memory.
  void FrameMemory(uint32_t w, uint32_t h) { board_.FrameMemory(w, h, HighBitDepth(), Pl().realtime != 0); }

  // The window of w x h at x, y: the frame memory, the sensor's rows and
  // columns and the board's crop in one list (its result not looked at),
  // then the speed again.
  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
    FrameMemory(w, h);
    winW_ = w;
    winH_ = h;
    const RowList<15> rows = sensor3008::WindowRows(Resolution(), w, h, x, y, map_, 1, RowStart());
    board_.SendRows(rows.data(), rows.size());
    return ReapplySpeed();
  }

  const Sensor3008Desc& d_;
  const sensor3008::BoardMap& map_;
  Bridged1291Board board_;
  uint32_t line_ = 1000;                // clocks a line
  uint32_t winW_ = 3008, winH_ = 3008;  // the window, the whole frame before the first start
};

}  // namespace

ICam* NewSensor3008Camera(const Sensor3008Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Sensor3008Camera>>(path, std::move(cfg), model, desc);
}

}  // namespace vantrel
