// The family camera of the cooled 6224 x 4168 cameras without I/O lines
// (Gated6224Desc, gated_6224_desc.h), compiled once. A class of its own:
// the other cameras of this sensor on the same board (Cooled6224Camera)
// scale one line base by the speed, arm every single frame past 200 ms and
// keep the window through a sample-width change; these take the line period
// from a table, release frames at the gate with the sensor's drive and sync
// set back first, rewrite the mode's program on a sample-width change and
// arm only a single frame past 5 s. The sensor's rules, its readout tables
// and the board's cooling are the shared ones.
#include <algorithm>

#include "device/caps.h"
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/common/bridged_board_services.h"
#include "models/common/gain_range_cg.h"
#include "models/common/low_noise_readout.h"
#include "models/common/packet_layout.h"
#include "models/common/powered_cooling.h"
#include "models/common/sensor_6224.h"
#include "models/common/sensor_rules.h"
#include "models/common/sony_bridge.h"
#include "models/group16/gated_6224_desc.h"
#include "models/sonycmos/sony_bulk.h"
#include "models/sonycmos/sony_sensor.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

namespace reg = gated6224::reg;
using gated6224::kLines;

// Windows: left and right to 16 columns, top and bottom to 4 rows, at least
// 96 x 32, in every mode.
constexpr RoiRule kRoi = {16, 4, kAllResolutions, 0, 0, 96, 32, false};
// The links faster than USB 2.0.
constexpr uint64_t kFastLink = modelflag::kUsb3 | modelflag::kUsb32 | modelflag::kUsb32OverUsb30;
// The sensor's standby, drive (0x10 normally, 0x11 while a long exposure is
// armed) and sync (1 normally, 5 when it is released).
constexpr uint16_t kStandby = 0x0000, kDrive = 0x0003, kSync = 0x01EE;
constexpr uint8_t kDriveNormal = 0x10, kDriveLong = 0x11, kSyncNormal = 0x01, kSyncLong = 0x05;
// The board's temperature register, woken while the cooler is off.
constexpr uint16_t kTemperature = 0x8800;
// The full readout's board column and the binned modes' row constant.
constexpr uint16_t kFullColumnOffset = 24, kBinnedRow = 0x17;
constexpr uint16_t kBinned3Lead = 0x2000;  // the register the 3 x 3 table starts with

// The start: 100 ms, the sensor's black levels cleared, its sync, standby
// 4, drive, mode and clocks, the board's sensor clock.
constexpr RegRow kStart[] = {Pause(100),
                             sensor6224::kStartRows[0],
                             sensor6224::kStartRows[1],
                             sensor6224::kStartRows[2],
                             sensor6224::kStartRows[3],
                             sensor6224::kStartRows[4],
                             sensor6224::kStartRows[5],
                             sensor6224::kStartRows[6],
                             sensor6224::kStartRows[9],
                             sensor6224::kStartRows[7],
                             sensor6224::kStartRows[8],
                             {reg::kSensorClock, 0x00EE}};
// A still switch's end: the sensor running, 50 ms, the gate open.
constexpr RegRow kRun[] = {Sen(kStandby, 0), Pause(50), {reg::kGate, 0xFFFF}};
// The release of n frames: no long exposure armed, the sensor's drive and
// sync normal, the gate shut, 1 ms (then the flush, 10 ms and n).
constexpr RegRow kRelease[] = {
    {reg::kLongState, 0}, Sen(kDrive, kDriveNormal), Sen(kSync, kSyncNormal), {reg::kGate, 0}, Pause(1)};
// A single long exposure armed: one frame through the gate with the drive
// normal, then the drive's long state and the board's (then the flush).
constexpr RegRow kLongArm[] = {Sen(kDrive, kDriveNormal), {reg::kGate, 0},         {reg::kGate, 1},      Pause(10),
                               {reg::kGate, 0},           Sen(kDrive, kDriveLong), {reg::kLongState, 1}, Pause(1)};
// Its release: one frame, the sensor's long sync, (100 ms,) the board's
// long state.
constexpr RegRow kLongRelease[] = {Pause(10),  {reg::kGate, 1},     Pause(5), Sen(kSync, kSyncLong),
                                   Pause(100), {reg::kLongState, 1}};
constexpr RegRow kLongReleaseAtOnce[] = {
    Pause(10), {reg::kGate, 1}, Pause(5), Sen(kSync, kSyncLong), {reg::kLongState, 1}};

class Gated6224Camera : public CSonyCmos, public PlUsb<Gated6224Camera> {
 public:
  static constexpr UsbModelConsts kUsb = SonyBulkConsts(gated6224::kChipId, 180.0);

  Gated6224Camera(const CamModel* model, Implcfg* cfg, const char16_t* path, const Gated6224Desc& desc)
      : CSonyCmos(nullptr, 1, model, cfg, path, 4, 0), PlUsb<Gated6224Camera>(model, cfg), d_(desc) {
    usb_.tickMHz = desc.tickMHz;
  }

  HRESULT OpenUSB() override { return OpenWithChipCheck(*this, d_.open); }  // PlBase 1
  // The frame's trailer counts in the board's own ticks.
  int ReadFrame(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort) override {
    return UsbReadFrame(*this, *this, usb_, frame, width, height, abort);
  }

  uint32_t GetCaps() override {  // 3
    return BoardCapsOf(*this, {devcap::kReload | (d_.isp ? devcap::kHostLut : 0)});
  }

  // Single lines binned 2 and at full resolution with low noise, pairs
  // otherwise; the frame the window and 56 lines or stretched; the frame
  // period less 0.3 s as 48 bits. One pair list.
  HRESULT SetExpoTime(uint32_t micros) override {  // 13
    const uint8_t res = Resolution();
    const bool single = res == 1 || (res == 0 && LowNoise());
    const uint32_t lines = LinesHalfUp(micros, 72, static_cast<int32_t>(line_));
    const sensor6224::Shutter s = sensor6224::ShutterOf(lines, height_ + sensor6224::kFrameMargin, line_, !single);
    const uint64_t period = uint64_t{line_} * s.vmax - gated6224::kPeriodOffsetTicks;
    const RowList<7> rows(Sen(0x0018, s.shs & 0xFF), Sen(0x0019, (s.shs >> 8) & 0x7F),
                          Pair(reg::kFrameHigh, s.vmax >> 16), Pair(reg::kFrameLow, s.vmax),
                          Pair(reg::kPeriodTop, period >> 32), Pair(reg::kPeriodHigh, period >> 16),
                          Pair(reg::kPeriodLow, period));
    return SendPairRows(*this, rows);
  }

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    gain_ = gain;
    return SendPairRows(*this, sensor6224::GainRows(sensor6224::GainCode(gain), Pl().GetCG() != 0));
  }

  // (The colour board's packet layout,) the line period of the table, the
  // board's transfer, whose result is the slot's.
  using PlBase::SetSpeed;
  HRESULT SetSpeed(uint16_t level) override {  // 16
    if (d_.layoutBySpeed) WriteLayout(width_, height_);
    line_ = LineOf(level);
    bWriteReg(reg::kLine, static_cast<uint16_t>(line_));
    return bWriteReg(reg::kTransfer, gated6224::kTransfer[HighBitDepth() ? 1 : 0]);
  }

  // Mode 0's program for the width; the register; the packets; the speed
  // again, whose result is the slot's (nothing reads it).
  void SetHighBitDepth(bool) override {  // 20
    if (Resolution() == 0) WriteModeTable();
    bWriteReg(reg::kHighBitDepth, HighBitDepth() ? 1 : 0);
    WriteLayout(width_, height_);
    Pl().SetSpeed(Pl().speed, true);
  }

  // The gate free running in video mode, shut in a trigger mode; 20 ms, a
  // FIFO reset, 30 ms. Nothing is reported.
  void SetTriggerMode() override {  // 22
    Trigger(triggerMode ? 0 : 0xFFFF);
    host::SleepMs(20);
    bFifoReset();
    host::SleepMs(30);
  }

  // n frames (0xFFFF free running, 0 none); a single frame past 5 s in the
  // sensor's long-exposure state. The first failure.
  HRESULT Trigger(uint16_t n) override {  // 23
    HRESULT hr;
    if (n == 1 && Pl().CurExpoTime() > gated6224::kLongExposureUs) {
      if ((hr = WriteTable(kLongArm)) < 0 || (hr = DdrFlush()) < 0) return hr;
      return d_.releasePause ? WriteTable(kLongRelease) : WriteTable(kLongReleaseAtOnce);
    }
    if ((hr = WriteTable(kRelease)) < 0 || (hr = DdrFlush()) < 0) return hr;
    host::SleepMs(10);
    return bWriteReg(reg::kGate, n);
  }

  HRESULT NormalizeRoi(RECT* rect) override {  // 25
    NormalizeRoiRule(rect, kRoi, Resolution(), FullWidth(), FullHeight());
    return S_OK;
  }

  HRESULT SetHeat(uint16_t level) override {  // 32
    return poweredcooling::SetHeatAt(*this, level, 0x2700, 0x2500);
  }
  HRESULT SetTEC(int32_t on) override { return board_.SetTec(*this, on != 0); }  // 33
  HRESULT SetTECTarget(int32_t target) override {                                // 34
    host::SleepMs(20);
    return bWriteReg(0x4800, static_cast<uint16_t>(target));
  }
  HRESULT SetFan(int32_t level) override { return board_.SetFan(*this, level & 0xFFFF); }  // 35

  // The range of the gain in force: the pipeline's, before there is one the
  // gain last sent (a pipeline's absence is no gain of 0 to divide by).
  HRESULT SetCG(int32_t mode) override { return gainrange::SetConversionGain(*this, Pl(), mode, gain_); }  // 36

  HRESULT GetTemperature(int16_t* tenths) override {  // 38
    return board_.Temperature(*this, kTemperature, tenths);
  }

  // Mode 0's table for the state, the board's row constant, the speed.
  HRESULT SetLowNoise(int32_t) override {  // 39
    return lownoise::SwitchByRows(*this, Pl(), reg::kCropRow);
  }

  // The family's real-time switch.
  HRESULT SetRealtime(bool on) override { return board_.SetRealtime(*this, on, 0); }  // 50

  HRESULT GetTecVoltage(uint32_t* voltage) override {  // 83
    return poweredcooling::ReadTecVoltage(*this, voltage, 0x8300);
  }
  HRESULT GetFpgaVersion(uint16_t* version) override { return board_.FpgaVersion(*this, version); }  // 146

  // 156: the rectangle (all zero: the whole mode).
  HRESULT WriteRoi(const RECT* rect) override {
    const RECT r = WholeWindowIfZero(rect ? *rect : RECT{}, FullWidth(), FullHeight());
    return SetWindow(static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
                     static_cast<uint16_t>(r.left), static_cast<uint16_t>(r.top));
  }

  // The start table, the sample width, the mode's program with its window
  // and speed, (the ISP,) 10 ms, the gate open in video mode, the start.
  HRESULT SensorInit(uint32_t) override {
    HRESULT hr;
    if ((hr = WriteTable(kStart)) < 0) return hr;
    if ((hr = bWriteReg(reg::kHighBitDepth, HighBitDepth() ? 1 : 0)) < 0) return hr;
    WriteModeTable();
    if (d_.isp && (hr = IspSetup(4, 4)) < 0) return hr;
    host::SleepMs(10);
    if (!triggerMode) bWriteReg(reg::kGate, 0xFFFF);
    return bWriteReg(reg::kStart, 1);
  }

  // The gate shut, the sensor in standby, the cooling block powered down.
  HRESULT Standby() override {
    bWriteReg(reg::kGate, 0);
    WriteSen(kStandby, 1);
    board_.SetFan(*this, 0);
    return S_OK;
  }

  // The new mode with the gate shut and the sensor in standby; the gain
  // again; running after 50 ms.
  HRESULT StillSwitch(uint32_t res, int32_t, int32_t) override {
    Pl().resolution = static_cast<uint8_t>(res);
    bWriteReg(reg::kGate, 0);
    WriteSen(kStandby, 1);
    WriteModeTable();
    Pl().CallExpoProcGain();
    WriteTable(kRun);
    return S_OK;
  }

 private:
  PlBase& Pl() { return *this; }
  uint8_t Resolution() { return Pl().resolution; }
  bool HighBitDepth() { return Pl().IsHighBitDepth(); }
  bool LowNoise() { return Pl().GetLowNoise(); }
  uint32_t FullWidth() {
    const ResolutionRow* row = ResolutionRowOf(Cam::model, Resolution());
    return row ? row->width : 0;
  }
  uint32_t FullHeight() {
    const ResolutionRow* row = ResolutionRowOf(Cam::model, Resolution());
    return row ? row->height : 0;
  }
  HRESULT WriteSen(uint16_t address, uint8_t value) {
    const RegRow r = Sen(address, value);
    return bWriteReg(r.reg, r.value);
  }
  // Rows one write at a time with their pauses; the first failure ends them.
  template <size_t N>
  HRESULT WriteTable(const RegRow (&rows)[N]) {
    return WalkRegRows(
        rows, static_cast<uint32_t>(N), [this](uint16_t r, uint16_t v) { return bWriteReg(r, v); }, host::SleepMs);
  }

  uint32_t LineOf(uint16_t level) {
    const bool fast = Cam::model && (Cam::model->flag & kFastLink);
    const gated6224::LineRow& r =
        kLines[fast ? 1 : 0][std::min<uint8_t>(Resolution(), 2)][std::min<uint16_t>(level, 2)];
    return !HighBitDepth() ? r.narrow : LowNoise() ? r.wideLowNoise : r.wide;
  }

  // The row packets of a w x h window; the last word's result.
  HRESULT WriteLayout(uint32_t w, uint32_t h) {
    const PacketLayout p = LayoutOf(PacketRule::kRowPackets, w, h, HighBitDepth() ? 2 : 1);
    return WritePackets(*this, p.tail, p.packets);
  }

  // The board's readout mode and the mode's table (the full one by sample
  // width and low noise, after the board's sample width); results not looked
  // at; then the mode's whole window.
  void WriteModeTable() {
    const uint8_t res = std::min<uint8_t>(Resolution(), 2);
    bWriteReg(reg::kReadout, res);
    if (res == 0) {
      bWriteReg(reg::kSampleWidth, HighBitDepth() ? 3 : 1);
      lownoise::WriteLowNoiseTable(*this, HighBitDepth(), LowNoise());
    } else {
      if (res == 2) bWriteReg(kBinned3Lead, res);
      lownoise::WriteLowNoiseTable(*this, res == 1 ? lownoise::kBinned2 : lownoise::kBinned3);
    }
    SetWindow(static_cast<uint16_t>(FullWidth()), static_cast<uint16_t>(FullHeight()), 0, 0);
  }

  // (The packets,) the sensor's rows and the board's crop one write at a
  // time (results not looked at); then the speed again, whose result is
  // the window's.
  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
    if (!d_.layoutBySpeed) WriteLayout(w, h);
    width_ = w;
    height_ = h;
    const uint8_t res = std::min<uint8_t>(Resolution(), 2);
    const uint16_t offset = res == 0 ? kFullColumnOffset : d_.binnedColumn[res - 1];
    RowList<8> rows;
    for (const RegRow& r : sensor6224::VerticalRows(sensor6224::StartRow(res, y), h)) rows.Add(r);
    rows.Add(RegRow{reg::kCropWidth, static_cast<uint16_t>(w >> 2)});
    rows.Add(RegRow{reg::kCropHeight, h});
    rows.Add(RegRow{reg::kCropColumn, static_cast<uint16_t>((x + offset) >> 2)});
    rows.Add(RegRow{reg::kCropRow, res == 0 ? lownoise::ModeWord(LowNoise()) : kBinnedRow});
    WalkRegRows(
        rows.data(), rows.size(), [this](uint16_t r, uint16_t v) { return bWriteReg(r, v); }, host::SleepMs);
    return Pl().SetSpeed(Pl().speed, true);
  }

  const Gated6224Desc& d_;
  BridgedBoardServices board_{false};
  UsbModelConsts usb_ = kUsb;
  uint32_t line_ = gated6224::kInitialLine;
  uint32_t width_ = sensor6224::kWidth, height_ = sensor6224::kHeight;
  uint16_t gain_ = 0;  // the gain last sent
};

}  // namespace

ICam* NewGated6224Camera(const Gated6224Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                         const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Gated6224Camera>>(path, std::move(cfg), model, desc);
}

}  // namespace vantrel
