// The camera of the cooled 2992 x 3000 sensor of chip 0x1291 on the I/O-line
// board, from its description (sensor2992::Desc): compiled once for both
// variants. Lines and exposure lines count the sensor's 72 MHz clock, the
// board's exposure, delay and read-out registers 50 MHz. The line length
// follows a speed (no precise frame rate); every window applies the speed
// again and the speed the exposure. Triggered exposures of 5 s and more run
// in the sensor's long-exposure mode, in which the board counts a trigger
// count n as 2n - 1. The cooler goes off whenever the stream stops. The
// later cooled series runs the same camera where its description says so.
#include <cstdint>

#include "base/hresult.h"
#include "device/catalogue.h"
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/boards/board27_map.h"
#include "models/boards/wide_io_map.h"
#include "models/common/cooled_432a_desc.h"
#include "models/common/io_ddr_board.h"
#include "models/common/sensor_2992_desc.h"
#include "models/common/sensor_3008_rules.h"
#include "models/core/packet_layout.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/sony_io_board.h"
#include "models/sonycmos/tone_curve.h"
#include "usb/impl_usb.h"
#include "usb/reg_table.h"

namespace vantrel {
namespace {

namespace s2992 = sensor2992;

// The board's registers.
constexpr uint16_t kMode = board27::kReadoutMode, kLine = board27::kLineLength, kRowStart = board27::kCropTop;
constexpr uint16_t kLineMode = 0x1A00;         // 2048 above 8 bits, else 1024
constexpr uint16_t kFullSampleWidth = 0x1F02;  // at full resolution: 2 above 8 bits, else 1
constexpr uint16_t kLongGate = 0x1F03, kLongSwitch = 0xEC69;
constexpr uint16_t kSeqClocks[3] = {0xEC44, 0xEC45, 0xEC46};
constexpr uint16_t kSeqShutter = 0xEC48, kSeqFrameHigh = 0xEC49, kSeqFrameLow = 0xEC4A;
constexpr uint16_t kSeqHeldHigh = wideio::kEntryShutterHigh, kSeqHeldLow = wideio::kEntryShutterLow,
                   kSeqGain = wideio::kEntryGainLow;
// Sensor registers (page << 8 | byte).
constexpr uint16_t kStandby = 0x0000, kDrive = 0x0002, kReadout = 0x019E;
constexpr uint8_t kDriveNormal = 0x10, kDriveLong = 0x11;
// The line length the board is armed at.
constexpr uint16_t kArmingLine = 750;
constexpr uint32_t kArmingExposureUs = 100, kLeavingExposureUs = 50;
// The colour board's Bayer order and demosaic.
constexpr uint16_t kBayer = 4, kDemosaic = 2;
// The FPGA version from which a mirrored board counts columns from the right.
constexpr uint16_t kMirroredVersion = 1281;

// Windows: top and bottom to 12 rows, left and right to 16 columns, at
// least 96 x 24, in every resolution.
constexpr RoiRule kRoi = {16, 12, kAllResolutions, 0, 0, 96, 24, false};
// The chip in 0xFF00 every 130 ms after the first read, the version word
// from 0xFE00; no feature byte.
constexpr SonyIoSensor kIo = {{0xFF00, 0x1291, 100, 30, false, 0xFE00, false}, {}, 0x0C, kRoi, false};

// The sensor's first start-up list (sample width last).
RowList<15> FirstList(bool wide) {
  return RowList<15>(RegRow{kLongGate, 0}, RegRow{kLongSwitch, 0}, Sen(0x0040, 0), Sen(0x0041, 0), Sen(0x0042, 0),
                     Sen(0x0043, 0), Sen(kReadout, 0x01), Sen(kStandby, 0x04), Sen(kDrive, kDriveNormal),
                     Sen(0x0005, 0x01), Sen(0x00AE, 0x01), Sen(0x0113, 0x00), Sen(0x004E, 0x00), Sen(0x00A4, 0x01),
                     RegRow{ioboard::kHighBitDepth, static_cast<uint16_t>(wide ? 1 : 0)});
}
// Into and out of the long-exposure mode.
inline constexpr RegRow kEnterLong[] = {Sen(kDrive, kDriveLong), {kLongSwitch, 1}, {kLongGate, 1}};
inline constexpr RegRow kLeaveLong[] = {{kLongGate, 0}, Sen(kDrive, kDriveNormal), {kLongSwitch, 0}, Sen(kReadout, 1)};

// A class, not a model: the family camera that runs every sensor2992::Desc
// description.
class Sensor2992Camera : public IoDdrBoard<Sensor2992Camera> {
  using Base = IoDdrBoard<Sensor2992Camera>;

 public:
  static constexpr UsbModelConsts kUsb = SonyIoBoardConsts();
  static constexpr double kIoClockScale = s2992::kBoardClockMHz;

  Sensor2992Camera(const CamModel* model, Implcfg* cfg, const char16_t* path, const s2992::Desc& desc)
      : Base(kIo, model, cfg, path), d_(desc) {}

  HRESULT SetExpoTime(uint32_t time) override {  // 13
    const s2992::Exposure e = s2992::ExposureOf(time, line_, height_, Resolution(), Pl().GetLowNoise());
    if (triggerMode) {
      HRESULT hr = S_OK;
      if (longExposure_ && time < s2992::kLongExposureUs) {
        longExposure_ = false;
        if ((hr = SendBulkRows(*this, kLeaveLong)) < 0) return hr;
        WriteCount(Io().reg03);
      } else if (!longExposure_ && time >= s2992::kLongExposureUs) {
        longExposure_ = true;
        if ((hr = SendBulkRows(*this, kEnterLong)) < 0) return hr;
        WriteCount(Io().reg03);
      }
    }
    const s2992::ShutterList s = s2992::ShutterOf(e, line_, fpgaVersion, triggerMode && Io().reg03 == 1);
    SendBulkRows(*this, s.rows);
    return SendBulkRows(*this, s2992::ExposureRows(e, s.delay, height_));
  }

  uint32_t GetCaps() override {  // 3
    return Later() ? BoardCapsOf(*this, cooled432a::SeriesCaps(devcap::kReload)) : Base::GetCaps();
  }

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    return SendBulkRows(*this, sensor3008::GainRows(gain));
  }

  using PlBase::SetSpeed;
  // The frame memory for the window, then the line length of the speed and
  // the line mode of the sample width.
  HRESULT SetSpeed(uint16_t level) override {  // 16
    SetDdrFrame(width_, height_);
    line_ = s2992::LineOf(level, Resolution(), Link(), HighBitDepth(), Pl().GetLowNoise());
    bWriteReg(kLine, LowWord(line_));
    return bWriteReg(kLineMode, HighBitDepth() ? 2048 : 1024);
  }

  HRESULT StartStep() override { return 1; }  // 19

  // The new sample width: at full resolution its read-out set and window,
  // the frame memory, in trigger mode the board armed again below the long
  // exposures, then the speed again.
  void SetHighBitDepth(bool) override {  // 20
    if (Resolution() == 0) WriteModeTable();
    bWriteReg(ioboard::kHighBitDepth, HighBitDepth() ? 1 : 0);
    SetDdrFrame(width_, height_);
    if (triggerMode && Pl().CurExpoTime() < s2992::kLongExposureUs) Rearm(false);
    Pl().SetSpeed(Pl().speed, true);
  }

  // The camera's new mode between pause on and off (the later series arms
  // for software triggers only).
  void SetTriggerMode() override {  // 22
    Pause(true);
    host::SleepMs(10);
    if (triggerMode == 0) {
      SwitchToVideo(kLeaveLong, kLeavingExposureUs);
    } else if (triggerMode == 1 || (triggerMode == 2 && !Later())) {
      SetBoardTrigger(true);
      if (triggerMode == 1) {
        Io().SetTriggerSource(kSoftwareSource);
      } else {
        Io().WriteTriggerSource(kSoftwareSource);
      }
      SetExpoTime(kArmingExposureUs);
      bWriteReg(kLine, kArmingLine);
      SendBulkRows(*this, PrimingRows(Later()));
      host::SleepMs(Link() ? 50 : 300);
      bWriteReg(kLine, LowWord(line_));
      Pl().CallExpoProcBoth();
      if (triggerMode == 2) {
        bWriteReg(ioboard::kMixedTrigger, Mixed() ? 1 : 0);
        Io().SetTriggerSource(Io().triggerSource);
      }
    }
    DdrFlush();
    Pause(false);
    host::SleepMs(10);
  }

  // 0xFFFF lets the board run on; 0 re-arms it between pause on and off
  // (a failing step ends the re-arm, the pause always let go); any other
  // count is a burst, released by the software pulse when software triggers
  // count.
  HRESULT Trigger(uint16_t count) override {  // 23
    HRESULT hr;
    if (count == 0xFFFF) {
      if ((hr = DdrFlush()) < 0 || (hr = bWriteReg(kRun, 0xFFFF)) < 0 ||
          (hr = bWriteReg(ioboard::kSensorTrigger, 0)) < 0)
        return hr;
      return S_OK;
    }
    if (count == 0) {
      hr = Pause(true);
      if (hr >= 0) hr = RearmSteps();
      const HRESULT off = Pause(false);
      host::SleepMs(d_.rearm == s2992::RearmOrder::kA ? 50 : 10);
      if (hr < 0) return hr;
      return off < 0 ? off : S_OK;
    }
    if (count != Io().reg03 && (hr = SetBurstCounter(count)) < 0) return hr;
    if (Io().triggerSource == kSoftwareSource || Mixed()) {
      if ((hr = SendBulkRows(*this, ioboard::kPulseRows)) < 0) return hr;
    }
    return S_OK;
  }

  HRESULT NormalizeRoi(RECT* rect) override {  // 25
    NormalizeRoiRule(rect, kRoi, Resolution(), RowWidth(), RowHeight());
    return S_OK;
  }

  HRESULT SetCG(int32_t mode) override {  // 36
    const RegRow r = Sen(0x002D, mode ? 1 : 0);
    return bWriteReg(r.reg, r.value);
  }

  HRESULT SetBlackLevel(uint16_t level) override {  // 37
    if (!d_.blackLevel) return CSonyCmos::SetBlackLevel(level);
    return SendBulkRows(*this, sensor3008::BlackLevelRows(level, HighBitDepth()));
  }

  // Only full resolution has low-noise sets: the set, its row start, the
  // speed again (its line length follows the setting).
  HRESULT SetLowNoise(int32_t) override {  // 39
    if (Resolution() != 0) return S_OK;
    SendFullSet();
    bWriteReg(kRowStart, s2992::RowStartOf(d_.window, 0, Pl().GetLowNoise()));
    Pl().SetSpeed(Pl().speed, true);
    return S_OK;
  }

  // The later series takes the table's size from the low 5 bits.
  HRESULT IspSetGamma(const uint16_t* table, uint32_t bits) override {  // 47
    return SendCurveBlocks(*this, table, Later() ? bits & 0x1F : bits);
  }

  // The frame memory's real-time switch (kept for the slot count the next
  // window's memory sends).
  HRESULT SetRealtime(bool on) override {  // 50
    realtime_ = on;
    return bWriteReg(ioboard::kRealtime, on ? 1 : 0);
  }

  HRESULT DdrFlush() override { return memoryhold::FlushThrough(*this, ioboard::kFlushStrobe); }  // 49

  // The later series has no exposure sequencer: the family's refusal.
  HRESULT SetSequencerMode(int32_t on) override {  // 68
    return Later() ? Cam::SetSequencerMode(on) : Base::SetSequencerMode(on);
  }
  HRESULT SetSequencerExpoTime(uint32_t index, uint32_t time) override {  // 70
    if (Later()) return Cam::SetSequencerExpoTime(index, time);
    const s2992::Exposure e = s2992::ExposureOf(time, line_, height_, Resolution(), Pl().GetLowNoise());
    const s2992::SequencerExposure q = s2992::SequencerExposureOf(e.lines, height_, Resolution(), Pl().GetLowNoise());
    const uint32_t held = line_ * q.shutter;
    const RowList<9> rows(RegRow{ioboard::kSequencerIndex, LowWord(index)},
                          RegRow{kSeqClocks[0], LowWord(e.clocks >> 32)},
                          RegRow{kSeqClocks[1], LowWord(e.clocks >> 16)}, RegRow{kSeqClocks[2], LowWord(e.clocks)},
                          RegRow{kSeqShutter, LowWord(q.shutter)}, RegRow{kSeqFrameHigh, LowWord(q.frame >> 16)},
                          RegRow{kSeqFrameLow, LowWord(q.frame)}, RegRow{kSeqHeldHigh, LowWord(held >> 16)},
                          RegRow{kSeqHeldLow, LowWord(held)});
    return SendBulkRows(*this, rows);
  }
  HRESULT SetSequencerGain(uint32_t index, uint16_t gain) override {  // 71
    if (Later()) return Cam::SetSequencerGain(index, gain);
    const RowList<2> rows(RegRow{ioboard::kSequencerIndex, LowWord(index)},
                          RegRow{kSeqGain, static_cast<uint16_t>(sensor3008::GainCode(gain) + 1)});
    return SendBulkRows(*this, rows);
  }

  HRESULT GetFpgaVersion(uint16_t* version) override { return GetStoredFpgaVersion(*this, version); }  // 146

  // A board that reads the columns mirrored counts x from the right edge.
  HRESULT WriteRoi(const RECT* rect) override {  // 156
    const RECT r = WholeWindowIfZero(rect ? *rect : RECT{}, RowWidth(), RowHeight());
    const int32_t x = Mirrored() ? static_cast<int32_t>(RowWidth()) - r.right : r.left;
    return SetWindow(static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
                     static_cast<uint16_t>(x), static_cast<uint16_t>(r.top));
  }

  // The trailer's ticks by FPGA version.
  int ReadFrame(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort) override {
    UsbModelConsts consts = kUsb;
    consts.tickMHz = s2992::TickMHzOf(fpgaVersion);
    return UsbReadFrame(*this, *this, consts, frame, width, height, abort);
  }

  // The start-up: the first list (a failure ends it), the colour board's
  // demosaic (the later series' after the read-out set), the read-out set,
  // the board's trigger side, in trigger mode one armed exposure, then the
  // stream.
  HRESULT SensorInit(uint32_t) override {
    host::SleepMs(100);
    HRESULT hr = SendBulkRows(*this, FirstList(HighBitDepth()));
    if (hr < 0) return hr;
    if (d_.colour && !Later() && (hr = IspSetup(kBayer, kDemosaic)) < 0) return hr;
    WriteModeTable();
    if (d_.colour && Later() && (hr = IspSetup(kBayer, kDemosaic)) < 0) return hr;
    host::SleepMs(10);
    SetBoardTrigger(triggerMode != 0);
    if (triggerMode && (hr = Rearm(true)) < 0) return hr;
    return bWriteReg(ioboard::kStream, 1);
  }

  // The sensor back to its normal drive and in standby, the board stopped
  // and the cooler off (the later series reports the last write).
  HRESULT Standby() override {
    WriteSen(kDrive, kDriveNormal);
    WriteSen(kReadout, 0x01);
    bWriteReg(kRun, 0);
    WriteSen(kStandby, 0x01);
    const HRESULT hr = cooling_.SetFan(*this, 0);
    return Later() ? hr : S_OK;
  }

  // The still's resolution (or, leaving it, the preview's again) programmed
  // with the board stopped and the sensor in standby.
  HRESULT StillSwitch(uint32_t res, int32_t entering, int32_t) override {
    Pl().resolution = still_.Target(Resolution(), res, entering);
    bWriteReg(kRun, 0);
    host::SleepMs(10);
    WriteSen(kStandby, 0x01);
    WriteModeTable();
    Pl().CallExpoProcGain();
    WriteSen(kStandby, 0x00);
    host::SleepMs(50);
    return bWriteReg(kRun, 0xFFFF);
  }

 private:
  // The board armed with one software-triggered frame of 100 us, then the
  // real exposure, gain and trigger source again; a failing arming list
  // ends it when `checked`, else the arming goes on. The later series
  // keeps the software source and arms at the stored count.
  HRESULT Rearm(bool checked) {
    if (Later()) {
      Io().SetTriggerSource(kSoftwareSource);
    } else {
      Io().WriteTriggerSource(kSoftwareSource);
    }
    SetExpoTime(kArmingExposureUs);
    const HRESULT hr = SendBulkRows(*this, PrimingRows(Later()));
    if (checked && hr < 0) return hr;
    host::SleepMs(Link() ? 50 : 300);
    DdrFlush();
    Pl().CallExpoProcBoth();
    if (!Later()) Io().SetTriggerSource(Io().triggerSource);
    return S_OK;
  }

  bool Later() const { return d_.series == s2992::Series::kLater; }
  bool Mirrored() const { return d_.mirroredFrom1281 && fpgaVersion >= kMirroredVersion; }

  // The re-arm's steps inside the pause, in the variant's order; a failing
  // flush or write to the run or trigger register ends them.
  HRESULT RearmSteps() {
    const bool longExposure = Pl().CurExpoTime() >= s2992::kLongExposureUs;
    const bool orderA = d_.rearm == s2992::RearmOrder::kA;
    HRESULT hr;
    host::SleepMs(10);
    if ((hr = DdrFlush()) < 0 || (hr = bWriteReg(kRun, 0xFFFF)) < 0 || (hr = bWriteReg(ioboard::kSensorTrigger, 0)) < 0)
      return hr;
    if (longExposure) SetExpoTime(kLeavingExposureUs);
    if (!orderA) bWriteReg(kLine, kArmingLine);
    host::SleepMs(1);
    if ((hr = bWriteReg(kRun, 0)) < 0 || (hr = DdrFlush()) < 0 || (hr = bWriteReg(ioboard::kSensorTrigger, 1)) < 0)
      return hr;
    if (orderA) {
      bWriteReg(kLine, kArmingLine);
      if (longExposure) Pl().CallExpoProcBoth();
      bWriteReg(kLine, LowWord(line_));
    } else {
      bWriteReg(kLine, LowWord(line_));
      if (longExposure) Pl().CallExpoProcBoth();
    }
    host::SleepMs(1);
    return DdrFlush();
  }

  // The full-resolution set of the sample width and noise in force.
  HRESULT SendFullSet() {
    const bool low = Pl().GetLowNoise();
    const s2992::ModeTables& t = *d_.tables;
    if (HighBitDepth()) return Send(low ? t.fullWideLowNoise : t.fullWide);
    return Send(low ? t.full8LowNoise : t.full8);
  }
  HRESULT Send(const RowTable& t) { return SendBulkRows(*this, t.rows, t.count); }

  // The read-out set of the current resolution, then its whole window.
  void WriteModeTable() {
    const uint8_t res = Resolution();
    bWriteReg(kMode, res);
    if (res == 1) {
      Send(d_.tables->binned2);
    } else if (res == 2) {
      Send(d_.tables->binned3);
    } else {
      bWriteReg(kFullSampleWidth, HighBitDepth() ? 2 : 1);
      SendFullSet();
    }
    SetWindow(static_cast<uint16_t>(RowWidth()), static_cast<uint16_t>(RowHeight()), 0, 0);
  }

  // The frame memory of a w x h frame, then its packets in one list.
  HRESULT SetDdrFrame(uint32_t w, uint32_t h) {
    const bool wide = HighBitDepth();
    SendBulkRows(*this, FrameMemory(w * h * (wide ? 2 : 1) + 4096));
    const PacketLayout p = LayoutOf(PacketRule::kKiloPacketsAndRest, w, h, wide ? 2 : 1);
    const RowList<3> rows(RegRow{ioboard::kPacketTail, p.tail}, RegRow{ioboard::kPackets, LowWord(p.packets)},
                          RegRow{ioboard::kPacketsHigh, LowWord(p.packets >> 16)});
    return SendBulkRows(*this, rows);
  }

  // The window of w x h at x, y: its memory, the sensor's rows and the
  // board's crop in one list (its result not looked at), the speed again.
  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
    SetDdrFrame(w, h);
    width_ = w;
    height_ = h;
    SendBulkRows(*this, s2992::WindowRows(d_.window, Resolution(), Pl().GetLowNoise(), w, h, x, y, Mirrored() ? 0 : 4));
    return Pl().SetSpeed(Pl().speed, true);
  }

  const s2992::Desc& d_;
  uint32_t line_ = 1000;
  uint32_t width_ = 2992, height_ = 3000;
  StillReturn still_;
};

}  // namespace

ICam* NewSensor2992Camera(const sensor2992::Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Sensor2992Camera>>(path, std::move(cfg), model, desc);
}

}  // namespace vantrel
