// ATR3CMOS24500KPA: the cooled colour 6064 x 4040 camera (chip 0x1291 in
// board register 0xFFFF) with 2x2 and 3x3 binned readouts, whose sensor is
// written only through the board's bridge, almost always in bulk lists. The
// board times lines of a 72 MHz clock (36 MHz in low-noise mode) and frames
// (0x0500/0x0600, the frame time in 0x1F05-0x1F07), lets frames through its
// gate 0x0100 (0xFFFF free running, n frames), times trigger exposures
// above 1 s itself and holds the sensor for a trigger exposure longer than
// a frame; it has a TEC, a fan and a heater and no I/O lines. A class of
// its own: its binned windows, shutter margins by resolution, the two
// long-exposure trigger sequences and the low-noise restart are no rule a
// board description holds.
#include <cstdint>
#include <iterator>

#include "device/pl_base.h"
#include "host/clock.h"
#include "models/group04/atr3cmos24500kpa.h"
#include "models/sonycmos/board_cooling.h"
#include "models/sonycmos/powered_cooling.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_bulk.h"
#include "usb/board_checks.h"
#include "usb/impl_usb.h"
#include "usb/reg_table.h"

namespace vantrel {
namespace {

using namespace group04::atr3cmos24500kpa;
namespace cool = poweredcooling::reg;

constexpr uint64_t kFastLink = modelflag::kUsb3 | modelflag::kUsb32 | modelflag::kUsb32OverUsb30;

class Atr3cmos24500kpa : public CSonyCmos, public PlUsb<Atr3cmos24500kpa> {
 public:
  static constexpr UsbModelConsts kUsb = SonyBulkConsts(kChipId, kTickMHz);

  Atr3cmos24500kpa(const CamModel* model, Implcfg* cfg, const char16_t* path)
      : CSonyCmos(nullptr, 1, model, cfg, path, 4, 0), PlUsb<Atr3cmos24500kpa>(model, cfg) {}

  HRESULT OpenUSB() override { return OpenWithChipCheck(*this, kOpen); }  // PlBase 1

  uint32_t GetCaps() override {  // 3
    return BoardCapsOf(*this, {devcap::kReload | devcap::kTailLight, devcap::kIspBlack, 56, false});
  }

  // The exposure's lines in a frame of the window and 56 lines, stretched
  // when they do not fit the resolution's margin; the shutter counts half
  // the lines left.
  HRESULT SetExpoTime(uint32_t time) override {  // 13
    const double v = time * LineMHz() / line_ + 0.5;
    uint32_t lines = v >= 4294967296.0 ? 0 : static_cast<uint32_t>(v);
    if (lines == 0) lines = 1;
    const WindowRow& w = Window();
    uint32_t shutter;
    frame_ = winH_ + kFrameLines;
    if (lines < winH_ + w.fitMargin) {
      shutter = (frame_ - lines) / 2;
    } else {
      frame_ = lines + w.longShutter;
      shutter = w.longShutter;
    }
    const uint64_t clocks = uint64_t{line_} * frame_;
    BulkList list = List();
    list.Bridge(sensor::kShutterLow, shutter & 0xFF).Bridge(sensor::kShutterHigh, (shutter >> 8) & 0x7F);
    list.B(reg::kFrameHigh, frame_ >> 16).B(reg::kFrameLow, frame_ & 0xFFFF);
    list.B(reg::kFrameClocks[0], static_cast<uint32_t>(clocks >> 32) & 0xFFFF);
    list.B(reg::kFrameClocks[1], static_cast<uint32_t>(clocks >> 16) & 0xFFFF);
    list.B(reg::kFrameClocks[2], static_cast<uint32_t>(clocks & 0xFFFF));
    return SendBulk(*this, list);
  }

  // The code 4095 - 409500 / gain in both gain pairs; from 3580 on the
  // sensor's high-gain rows too.
  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    const auto code = static_cast<uint16_t>(4095 - 409500 / (gain ? gain : 1));
    const bool high = code >= 3580;
    const uint8_t r1 = high ? (Pl().GetCG() ? 0x1D : 0x0E) : 0, r2 = high ? 1 : 0;
    BulkList list = List();
    list.Bridge(sensor::kGainLow, code & 0xFF).Bridge(sensor::kGainHigh, (code >> 8) & 0x0F);
    list.Bridge(sensor::kGain2Low, code & 0xFF).Bridge(sensor::kGain2High, (code >> 8) & 0x0F);
    list.Bridge(sensor::kHighGainA, r1).Bridge(sensor::kHighGainB, r2);
    return SendBulk(*this, list);
  }

  // The frame memory for the window, then the line for the link,
  // resolution, sample width and speed, and the board's pacing.
  using PlBase::SetSpeed;
  HRESULT SetSpeed(uint16_t level) override {  // 16
    SetDdrFrame(winW_, winH_);
    const bool wide = Pl().IsHighBitDepth();
    line_ = LineOf(FastLink(), Pl().resolution, wide, level);
    const HRESULT hr = bWriteReg(reg::kLineLength, static_cast<uint16_t>(line_));
    return hr < 0 ? hr : bWriteReg(reg::kPacing, kPacing[wide ? 1 : 0]);
  }

  HRESULT StartStep() override {  // 19
    if (!triggerMode) {
      const HRESULT hr = bWriteReg(reg::kGate, 0xFFFF);
      if (hr < 0) return hr;
    }
    return bWriteReg(reg::kStream, 1);
  }

  void SetHighBitDepth(bool) override {  // 20
    bWriteReg(reg::kSampleWidth, Pl().IsHighBitDepth() ? 1 : 0);
    SetDdrFrame(winW_, winH_);
    Pl().SetSpeed(Pl().speed, true);
  }

  // The gate closed in trigger mode, open otherwise, then the FIFO reset.
  void SetTriggerMode() override {  // 22
    Trigger(triggerMode ? 0 : 0xFFFF);
    host::SleepMs(20);
    bFifoReset();
    host::SleepMs(30);
  }

  HRESULT Trigger(uint16_t count) override {  // 23
    const uint32_t exposure = Pl().CurExpoTime();
    HRESULT hr = SendBulk(*this, kOperate, std::size(kOperate));
    if (hr < 0) return hr;
    if (count == 1 && exposure > kLongExposureUs) return BoardTimedFrame();
    if (count == 1 && frame_ > winH_ + kFrameLines) return HeldFrame();
    static constexpr RegRow kClose[] = {
        {reg::kBoardTiming, 0}, BridgePair(sensor::kHold, 0), {reg::kGate, 0}, vantrel::Pause(1)};
    if ((hr = WriteRows(kClose, std::size(kClose))) < 0 || (hr = DdrFlush()) < 0) return hr;
    host::SleepMs(10);
    return (hr = bWriteReg(reg::kGate, count)) < 0 ? hr : S_OK;
  }

  HRESULT NormalizeRoi(RECT* rect) override {  // 25
    NormalizeRoiRule(rect, kRoi, Pl().resolution, BinnedWidth(), BinnedHeight());
    return S_OK;
  }

  HRESULT SetLEDState(uint16_t, uint16_t state, uint16_t) override { return WriteLight(state); }  // 26

  HRESULT SetHeat(uint16_t level) override {  // 32
    if (level == 0) {
      bWriteReg(cool::kHeater, 0);
      return S_OK;
    }
    const HRESULT hr = bWriteReg(cool::kHeaterLevel, HeaterLevel(level));
    return hr < 0 ? hr : bWriteReg(cool::kHeater, 1);
  }

  // The cooler off, or its drive set up 10 ms apart and powered; 0 always.
  HRESULT SetTEC(int32_t on) override {  // 33
    powerSwitch = 0;
    bWriteReg(cool::kPower, 0);
    if (!on) {
      host::SleepMs(10);
      bWriteReg(cool::kTecOff, 0);
      return S_OK;
    }
    static constexpr RegRow kDrive[] = {
        {cool::kFan, 0}, vantrel::Pause(10), {cool::kTecDrive, 0}, vantrel::Pause(10), {cool::kTecLimit, 0x30}};
    if (WriteRows(kDrive, std::size(kDrive)) < 0) return S_OK;
    powerSwitch = 1;
    bWriteReg(cool::kPower, 1);
    return S_OK;
  }

  HRESULT SetTECTarget(int32_t target) override {  // 34
    host::SleepMs(20);
    return bWriteReg(cool::kTarget, static_cast<uint16_t>(target));
  }

  HRESULT SetFan(int32_t level) override {  // 35
    if (static_cast<uint16_t>(level)) return bWriteReg(cool::kFan, 0);
    powerSwitch = 0;
    bWriteReg(cool::kPower, 0);
    bWriteReg(cool::kFanOff, 0);
    host::SleepMs(10);
    return bWriteReg(cool::kTecOff, 0);
  }

  HRESULT SetCG(int32_t mode) override {  // 36
    const bool high = mode != 0;
    HRESULT hr = WriteBridged(sensor::kCgSwitch, high ? 1 : 0);
    if (hr >= 0) hr = WriteBridged(sensor::kCgA, high ? 0x2A : 0x29);
    if (hr >= 0) hr = WriteBridged(sensor::kCgB, high ? 0x29 : 0x27);
    return hr;
  }

  // 8 bits: the level at 14 bits (x 64 + 32).
  HRESULT SetBlackLevel(uint16_t level) override {  // 37
    const uint32_t v = Pl().IsHighBitDepth() ? level : level * 64u + 32u;
    const RegRow rows[] = {BridgePair(sensor::kBlackLow, v & 0xFF), BridgePair(sensor::kBlackHigh, (v >> 8) & 0x3F)};
    return SendPairRows(*this, rows);
  }

  HRESULT GetTemperature(int16_t* tenths) override { return cooling_.Temperature(*this, tenths); }  // 38

  // The sensor stopped, the clock switched and started up again; the
  // stream and the conversion gain restored. Codes are not looked at.
  HRESULT SetLowNoise(int32_t) override {  // 39
    bWriteReg(reg::kGate, 0);
    bWriteReg(reg::kStandby, BridgeRecord(sensor::kMode, sensor::kStandby).value);
    DdrFlush();
    host::SleepMs(100);
    bWriteReg(reg::kLowNoiseClock, Pl().GetLowNoise() ? 1 : 0);
    host::SleepMs(100);
    InitSensor();
    if (triggerMode || bWriteReg(reg::kGate, 0xFFFF) >= 0) bWriteReg(reg::kStream, 1);
    SetCG(Pl().GetCG());
    Pl().CallExpoProcGain();
    return S_OK;
  }

  HRESULT DdrFlush() override { return CUsb::DdrFlush(); }  // 49

  HRESULT SetRealtime(bool on) override { return bWriteReg(ioboard::kSlots, on ? 0 : slots_); }  // 50

  HRESULT SetTailLight(int32_t state) override { return WriteLight(static_cast<uint16_t>(state)); }  // 121

  HRESULT GetTecVoltage(uint32_t* voltage) override {  // 83
    if (!voltage) return E_POINTER;
    *voltage = bReadRegLatched(cool::kTecVoltage);
    return S_OK;
  }

  HRESULT GetFpgaVersion(uint16_t* version) override { return GetStoredFpgaVersion(*this, version); }  // 146

  // 156: the rectangle (all zero: the whole resolution).
  HRESULT WriteRoi(const RECT* rect) override {
    const RECT r = WholeWindowIfZero(rect ? *rect : RECT{}, BinnedWidth(), BinnedHeight());
    if (r.right <= r.left || r.bottom <= r.top) return E_INVALIDARG;
    SetWindow(static_cast<uint32_t>(r.right - r.left), static_cast<uint32_t>(r.bottom - r.top),
              static_cast<uint32_t>(r.left), static_cast<uint32_t>(r.top));
    return S_OK;
  }

  HRESULT SensorInit(uint32_t) override { return InitSensor(); }  // ICam 194
  // ICam 195: no more frames, the sensor in standby.
  HRESULT Standby() override {
    bWriteReg(reg::kGate, 0);
    return bWriteReg(reg::kStandby, BridgeRecord(sensor::kMode, sensor::kStandby).value);
  }

 private:
  PlBase& Pl() { return *this; }
  BulkList List() const { return BulkList(kBoardTarget); }
  bool FastLink() const { return Cam::model && (Cam::model->flag & kFastLink) != 0; }
  double LineMHz() { return Pl().GetLowNoise() ? kLowNoiseLineMHz : kLineMHz; }
  const WindowRow& Window() { return kWindows[Pl().resolution < 3 ? Pl().resolution.load() : 0]; }
  // The status and tail light: 1 on, 2 refused, anything else off.
  HRESULT WriteLight(uint16_t state) {
    if (state == 2) return E_NOTIMPL;
    return bWriteReg(reg::kLight, state == 1 ? 1 : 0);
  }
  // Single writes and pauses, as a register table is walked.
  HRESULT WriteRows(const RegRow* rows, size_t count) {
    return WalkRegRows(
        rows, static_cast<uint32_t>(count), [this](uint16_t r, uint16_t v) { return bWriteReg(r, v); },
        [](auto ms) { host::SleepMs(ms); });
  }
  HRESULT WriteBridged(uint16_t sensorReg, uint8_t value) {
    const BulkRecord r = BridgeRecord(sensorReg, value);
    return bWriteReg(r.reg, r.value);
  }

  // The clock and the sensor's clock register, the start-up list, the
  // sample width and the resolution's mode.
  HRESULT InitSensor() {
    bWriteReg(reg::kLowNoiseClock, Pl().GetLowNoise() ? 1 : 0);
    host::SleepMs(50);
    bWriteReg(reg::kSensorClock, 1);
    host::SleepMs(50);
    HRESULT hr = SendBulk(*this, kStartUp, std::size(kStartUp));
    if (hr < 0 || (hr = bWriteReg(reg::kSampleWidth, Pl().IsHighBitDepth() ? 1 : 0)) < 0) return hr;
    WriteModeTable();
    host::SleepMs(10);
    return S_OK;
  }

  // The readout mode, the resolution's mode list (its result not looked
  // at), then its whole window.
  HRESULT WriteModeTable() {
    const uint8_t res = Pl().resolution < 3 ? Pl().resolution.load() : 0;
    bWriteReg(reg::kReadout, res);
    if (res == 0) bWriteReg(reg::kFullReadout, 2);
    const ModeTable& t = kModeTables[res];
    SendBulk(*this, t.rows, t.count);
    return SetWindow(BinnedWidth(), BinnedHeight(), 0, 0);
  }

  // The sensor's first row and rows (half the height and 20), the board's
  // crop in fours with the resolution's offsets; then the speed again.
  HRESULT SetWindow(uint32_t w, uint32_t h, uint32_t x, uint32_t y) {
    winW_ = w, winH_ = h, winX_ = x, winY_ = y;
    const WindowRow& row = Window();
    const uint32_t v = row.rowFactor * y + row.rowOffset, rows = (h + 40) / 2;
    BulkList list = List();
    list.Bridge(sensor::kRowStartLow, v & 0xFF).Bridge(sensor::kRowStartHigh, (v >> 8) & 0x3F);
    list.Bridge(sensor::kRowsLow, rows & 0xFF).Bridge(sensor::kRowsHigh, (rows >> 8) & 0x3F);
    list.B(reg::kCropWidth, w / 4).B(reg::kCropHeight, h).B(reg::kCropLeft, (x + row.columnOffset) / 4);
    list.B(reg::kCropTop, row.topOffset);
    SendBulk(*this, list);
    return Pl().SetSpeed(Pl().speed, true);
  }

  // The frame memory for w x h frames of 1 or 2 bytes a pixel and 4096
  // bytes more, then the frame's packets; one list, not looked at.
  void SetDdrFrame(uint32_t w, uint32_t h) {
    const bool wide = Pl().IsHighBitDepth();
    const uint32_t pixels = (w & 0xFFFF) * (h & 0xFFFF);
    const uint32_t bytes = (wide ? 2 * pixels : pixels) + kFrameOverheadBytes;
    slots_ = static_cast<uint16_t>(kFrameMemoryBytes / bytes - 1);
    const uint32_t total = bytes * slots_;
    // The frame's bytes and 64 more in 1024-byte packets and 16-byte units.
    const uint32_t packed = (wide ? 2 * pixels : pixels) + 64, blocks = packed / 1024, rest = (packed % 1024) / 16;
    BulkList list = List();
    list.B(ioboard::kSlots, Pl().realtime ? 0 : slots_).B(ioboard::kSlotBytesLow, bytes & 0xFFF8);
    list.B(ioboard::kSlotBytesHigh, bytes >> 16).B(ioboard::kMemoryBytesLow, total & 0xFFFF);
    list.B(ioboard::kMemoryBytesHigh, total >> 16).B(ioboard::kPacketTail, rest);
    list.B(ioboard::kPackets, blocks & 0xFFFF).B(ioboard::kPacketsHigh, blocks >> 16);
    SendBulk(*this, list);
  }

  // A trigger exposure above 1 s: the board times the window's lines, the
  // sensor held, one frame released after the flush.
  HRESULT BoardTimedFrame() {
    const uint64_t clocks = uint64_t{winH_} * line_;
    BulkList list = List();
    for (int i = 0; i < 3; ++i) list.B(reg::kLongClocks[i], static_cast<uint32_t>(clocks >> (32 - 16 * i)) & 0xFFFF);
    list.B(reg::kBoardTiming, 0).Bridge(sensor::kHold, 0).B(reg::kGate, 0).B(reg::kGate, 1).Pause(10);
    list.B(reg::kGate, 0);
    HRESULT hr = SendBulk(*this, list);
    if (hr < 0 || (hr = DdrFlush()) < 0) return hr;
    host::SleepMs(10);
    BulkList release = List();
    release.B(reg::kBoardTiming, 1).Pause(1).B(reg::kGate, 1);
    return (hr = SendBulk(*this, release)) < 0 ? hr : S_OK;
  }

  // A trigger exposure longer than the frame: the sensor held (0x05) while
  // one frame is released, for the frame time less 50 ms.
  HRESULT HeldFrame() {
    BulkList close = List();
    close.B(reg::kBoardTiming, 0).Bridge(sensor::kHold, 0).B(reg::kGate, 0).B(reg::kGate, 1).B(reg::kGate, 0);
    close.Pause(1);
    HRESULT hr = SendBulk(*this, close);
    if (hr < 0 || (hr = DdrFlush()) < 0) return hr;
    const uint64_t frameMs = uint64_t{frame_} * line_ / static_cast<uint64_t>(LineMHz() * 1000);
    const auto wait = static_cast<uint16_t>(frameMs > 50 ? frameMs - 50 : 0);
    BulkList held = List();
    held.Pause(10).Bridge(sensor::kTriggerC, 0x00).Pause(1).Bridge(sensor::kTriggerA, 0x03);
    held.Bridge(sensor::kTriggerB, 0x01).Bridge(sensor::kMode, sensor::kHeld).B(reg::kGate, 1).Pause(wait);
    held.Bridge(sensor::kMode, sensor::kOperating).B(0xFFFF, 10).Bridge(sensor::kTriggerA, 0x00);
    held.Bridge(sensor::kTriggerB, 0x00).Bridge(sensor::kTriggerC, 0x01);
    return (hr = SendBulk(*this, held)) < 0 ? hr : S_OK;
  }

  BoardCooling cooling_{BoardCooling::Writes::kSettled};
  uint32_t line_ = kInitialLine;  // clocks of the line clock
  uint32_t winW_ = 0, winH_ = 0, winX_ = 0, winY_ = 0;
  uint16_t slots_ = 0;
  uint32_t frame_ = 0;  // lines, as the last exposure set it
};

}  // namespace

ICam* NewAtr3cmos24500kpaCamera(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Atr3cmos24500kpa>>(path, std::move(cfg), model);
}

}  // namespace vantrel
