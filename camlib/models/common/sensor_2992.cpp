// The sensor of the cooled 2992 x 3000 sensor of chip 0x1291 from its
// description (sensor2992::Desc), on the generic camera's I/O-line board
// with frame memory: compiled once for both variants. Lines and exposure
// lines count the sensor's 72 MHz clock, the board's exposure, delay and
// read-out registers 50 MHz. A sensor of its own: its line length follows
// a speed (no precise frame rate), every window applies the speed again
// and the speed the exposure; triggered exposures of 5 s and more run in
// the sensor's long-exposure mode, in which the board counts a trigger
// count n as 2n - 1, and its trigger switch and re-arm arm the board with
// a primed frame at a line of their own; the cooler goes off whenever the
// stream stops. The later cooled series runs the same sensor where its
// description says so. What the board does alike (the chip check, the
// frame memory's flush and rows, real time, the sequencer's mode, the
// tone curve's blocks, the trailer's ticks by FPGA version) comes from its
// description.
#include <cstdint>
#include <iterator>
#include <memory>

#include "base/hresult.h"
#include "host/clock.h"
#include "models/board/sony_io_board.h"
#include "models/boards/board27_map.h"
#include "models/boards/io_ddr_map.h"
#include "models/boards/wide_io_map.h"
#include "models/common/cooled_432a_desc.h"
#include "models/common/sensor_2992_desc.h"
#include "models/common/sensor_3008_rules.h"
#include "models/common/sony_io_camera.h"
#include "models/core/packet_layout.h"
#include "models/core/sensor_rules.h"
#include "models/sensor/io_ddr_sensor.h"
#include "models/sensor/sensor_2992_map.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_cmos.h"
#include "usb/io_usb.h"

namespace vantrel {
namespace {

namespace s2992 = sensor2992;

// The board's registers.
constexpr uint16_t kMode = board27::kReadoutMode, kLine = board27::kLineLength, kRowStart = board27::kCropTop;
constexpr uint16_t kRun = board27::kGate;
constexpr uint16_t kSeqHeldHigh = wideio::kEntryShutterHigh, kSeqHeldLow = wideio::kEntryShutterLow,
                   kSeqGain = wideio::kEntryGainLow;
// Sensor registers (page << 8 | byte).
using s2992::sensor::kDrive, s2992::sensor::kStandby;
constexpr uint16_t kReadout = s2992::sensor::kSync;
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
  return RowList<15>(RegRow{ioddr::kLongGate, 0}, RegRow{ioddr::kLongSwitch, 0}, Sen(0x0040, 0), Sen(0x0041, 0),
                     Sen(0x0042, 0), Sen(0x0043, 0), Sen(kReadout, 0x01), Sen(kStandby, 0x04),
                     Sen(kDrive, kDriveNormal), Sen(0x0005, 0x01), Sen(0x00AE, 0x01), Sen(0x0113, 0x00),
                     Sen(0x004E, 0x00), Sen(0x00A4, 0x01),
                     RegRow{ioboard::kHighBitDepth, static_cast<uint16_t>(wide ? 1 : 0)});
}
// Into and out of the long-exposure mode.
inline constexpr RegRow kEnterLong[] = {Sen(kDrive, kDriveLong), {ioddr::kLongSwitch, 1}, {ioddr::kLongGate, 1}};
inline constexpr RegRow kLeaveLong[] = {
    {ioddr::kLongGate, 0}, Sen(kDrive, kDriveNormal), {ioddr::kLongSwitch, 0}, Sen(kReadout, 1)};

bool Later(const s2992::Desc& d) { return d.series == s2992::Series::kLater; }

// The board of the description: the frame-memory board's (the chip check
// of the 0x1291 boards), its own real-time switch, the exposure sequencer
// (the first series only), the capability word of the series, the
// trailer's ticks by FPGA version, the tone curve in the board's blocks
// (the later series takes its size from the count's low 5 bits).
SonyIoBoardDesc Sensor2992BoardOf(const s2992::Desc& d) {
  SonyIoBoardDesc b = IoDdrBoardDesc(kIo);
  b.ownRealtimeUpTo = 0xFFFF;
  b.sequencer = !Later(d);
  b.caps = Later(d) ? cooled432a::SeriesCaps(devcap::kReload) : devcap::CapsRule{kIoBoardCaps};
  b.tickMHz = s2992::kTickMHzBefore;
  b.laterFrom = s2992::kTickVersion;
  b.laterClockMHz = b.clockMHz;
  b.laterTickMHz = s2992::kTickMHzFrom;
  b.curveBlocks = true;
  b.curveSizeLowBits = Later(d);
  return b;
}

// A class, not a model: the sensor of every sensor2992::Desc description.
class Sensor2992Sensor final : public IoDdrSensor {
 public:
  Sensor2992Sensor(const s2992::Desc& desc, SonyIoLineBoard& board) : IoDdrSensor(board), d_(desc), cam_(board.Cam()) {}

  SensorRows ExposureRows(uint32_t, const SensorState&) override { return {}; }

  bool WriteExposure(Board&, uint32_t time, const SensorState& s, HRESULT* hr) override {
    *hr = Expose(time, s);
    return true;
  }

  bool WriteGain(Board&, uint16_t gain, const SensorState&, HRESULT* hr) override {
    *hr = b_.Send(sensor3008::GainRows(gain));
    return true;
  }

  // The frame memory for the window, then the line length of the speed and
  // the line mode of the sample width.
  bool WriteSpeed(Board&, uint16_t level, const SensorState& s, HRESULT* hr) override {
    SetDdrFrame(width_, height_, s);
    line_ = s2992::LineOf(level, Res(s), b_.Link(), s.highBitDepth, LowNoise());
    cam_.bWriteReg(kLine, LowWord(line_));
    *hr = cam_.bWriteReg(ioddr::kLineMode, s.highBitDepth ? 2048 : 1024);
    return true;
  }

  bool StartStream(Board&, const SensorState&, HRESULT* hr) override {
    *hr = 1;
    return true;
  }

  // The new sample width: at full resolution its read-out set and window,
  // the frame memory, in trigger mode the board armed again below the long
  // exposures, then the speed again.
  bool SwitchDepth(Board&, const SensorState& s) override {
    if (s.resolution == 0) WriteModeTable(s);
    cam_.bWriteReg(ioboard::kHighBitDepth, s.highBitDepth ? 1 : 0);
    SetDdrFrame(width_, height_, s);
    if (s.triggerMode && b_.Camera().ExposureTime() < s2992::kLongExposureUs) Rearm(false);
    b_.Camera().ReapplySpeed();
    return true;
  }

  // The camera's new mode between pause on and off (the later series arms
  // for software triggers only).
  bool SwitchTriggerMode(Board&, const SensorState& s) override {
    CIoUsb& io = b_.Io();
    cam_.Pause(true);
    host::SleepMs(10);
    if (s.triggerMode == 0) {
      SwitchToVideo(kLeaveLong, kLeavingExposureUs);
    } else if (s.triggerMode == 1 || (s.triggerMode == 2 && !Later(d_))) {
      SetBoardTrigger(true);
      if (s.triggerMode == 1) {
        io.SetTriggerSource(kSoftwareSource);
      } else {
        io.WriteTriggerSource(kSoftwareSource);
      }
      b_.Camera().Expose(kArmingExposureUs);
      cam_.bWriteReg(kLine, kArmingLine);
      b_.Send(PrimingRows(Later(d_)));
      host::SleepMs(b_.Link() ? 50 : 300);
      cam_.bWriteReg(kLine, LowWord(line_));
      b_.Camera().ResendExposure();
      if (s.triggerMode == 2) {
        cam_.bWriteReg(ioboard::kMixedTrigger, Mixed(s) ? 1 : 0);
        io.SetTriggerSource(io.triggerSource);
      }
    }
    cam_.DdrFlush();
    cam_.Pause(false);
    host::SleepMs(10);
    return true;
  }

  // 0xFFFF lets the board run on; 0 re-arms it between pause on and off
  // (a failing step ends the re-arm, the pause always let go); any other
  // count is a burst, released by the software pulse when software triggers
  // count.
  bool WriteTrigger(Board&, uint16_t count, const SensorState& s, HRESULT* out) override {
    *out = Trigger(count, s);
    return true;
  }

  bool WriteConversionGain(Board&, int32_t mode, const SensorState&, HRESULT* hr) override {
    *hr = WriteSen(0x002D, mode ? 1 : 0);
    return true;
  }

  bool WriteBlackLevel(Board&, uint16_t level, const SensorState& s, HRESULT* hr) override {
    if (!d_.blackLevel) return false;
    *hr = b_.Send(sensor3008::BlackLevelRows(level, s.highBitDepth));
    return true;
  }

  // Only full resolution has low-noise sets: the set, its row start, the
  // speed again (its line length follows the setting).
  bool WriteLowNoise(Board&, int32_t, const SensorState& s, HRESULT* hr) override {
    *hr = S_OK;
    if (s.resolution != 0) return true;
    SendFullSet(s);
    cam_.bWriteReg(kRowStart, s2992::RowStartOf(d_.window, 0, LowNoise()));
    b_.Camera().ReapplySpeed();
    return true;
  }

  // The later series has no exposure sequencer: the family's refusal.
  bool SequencerExpoTime(Board&, uint32_t index, uint32_t time, const SensorState& s, HRESULT* hr) override {
    if (Later(d_)) return false;
    const bool low = LowNoise();
    const s2992::Exposure e = s2992::ExposureOf(time, line_, height_, Res(s), low);
    const s2992::SequencerExposure q = s2992::SequencerExposureOf(e.lines, height_, Res(s), low);
    const uint32_t held = line_ * q.shutter;
    const RowList<9> rows(
        RegRow{ioboard::kSequencerIndex, LowWord(index)}, RegRow{ioddr::kEntryClocks[0], LowWord(e.clocks >> 32)},
        RegRow{ioddr::kEntryClocks[1], LowWord(e.clocks >> 16)}, RegRow{ioddr::kEntryClocks[2], LowWord(e.clocks)},
        RegRow{ioddr::kEntryShutter, LowWord(q.shutter)}, RegRow{ioddr::kEntryFrameHigh, LowWord(q.frame >> 16)},
        RegRow{ioddr::kEntryFrameLow, LowWord(q.frame)}, RegRow{kSeqHeldHigh, LowWord(held >> 16)},
        RegRow{kSeqHeldLow, LowWord(held)});
    *hr = b_.Send(rows);
    return true;
  }
  bool SequencerGain(Board&, uint32_t index, uint16_t gain, const SensorState&, HRESULT* hr) override {
    if (Later(d_)) return false;
    const RowList<2> rows(RegRow{ioboard::kSequencerIndex, LowWord(index)},
                          RegRow{kSeqGain, static_cast<uint16_t>(sensor3008::GainCode(gain) + 1)});
    *hr = b_.Send(rows);
    return true;
  }

  // 156: the rectangle (all zero: the whole frame); a board that reads the
  // columns mirrored counts x from the right edge.
  bool WriteWindow(Board&, const RECT& rect, const SensorState& s, const SpeedAgain&, HRESULT* hr) override {
    const RECT r = WholeWindowIfZero(rect, s.rowWidth, s.rowHeight);
    const int32_t x = Mirrored() ? static_cast<int32_t>(s.rowWidth) - r.right : r.left;
    *hr = SetWindow(static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
                    static_cast<uint16_t>(x), static_cast<uint16_t>(r.top), s);
    return true;
  }

  // The sensor back to its normal drive and in standby, the board stopped
  // and the cooler off (the later series reports the last write).
  HRESULT Stop(Board&) override {
    WriteSen(kDrive, kDriveNormal);
    WriteSen(kReadout, 0x01);
    cam_.bWriteReg(kRun, board27::kGateClosed);
    WriteSen(kStandby, 0x01);
    const HRESULT hr = FanOff();
    return Later(d_) ? hr : S_OK;
  }

  // The still's resolution (or, leaving it, the preview's again) programmed
  // with the board stopped and the sensor in standby.
  bool StillBegins(Board&, bool, const SensorState&) override { return true; }
  HRESULT StillSteps(Board&, const SensorState& s) override {
    cam_.bWriteReg(kRun, board27::kGateClosed);
    host::SleepMs(10);
    WriteSen(kStandby, 0x01);
    WriteModeTable(s);
    b_.Camera().GainAgain();
    WriteSen(kStandby, 0x00);
    host::SleepMs(50);
    return cam_.bWriteReg(kRun, board27::kGateOpen);
  }

 private:
  // The start-up: the first list (a failure ends it), the colour board's
  // demosaic (the later series' after the read-out set), the read-out set,
  // the board's trigger side, in trigger mode one armed exposure, then the
  // stream.
  HRESULT StartUp(const SensorState& s) override {
    host::SleepMs(100);
    HRESULT hr = b_.Send(FirstList(s.highBitDepth));
    if (hr < 0) return hr;
    if (d_.colour && !Later(d_) && (hr = cam_.IspSetup(kBayer, kDemosaic)) < 0) return hr;
    WriteModeTable(s);
    if (d_.colour && Later(d_) && (hr = cam_.IspSetup(kBayer, kDemosaic)) < 0) return hr;
    host::SleepMs(10);
    SetBoardTrigger(s.triggerMode != 0);
    if (s.triggerMode && (hr = Rearm(true)) < 0) return hr;
    return cam_.bWriteReg(ioboard::kStream, 1);
  }

  // In trigger mode the long exposure entered or left (its list's failure
  // ends it) with the stored count again; then the shutter list and the
  // exposure's list, whose result is the exposure's.
  HRESULT Expose(uint32_t time, const SensorState& s) {
    const s2992::Exposure e = s2992::ExposureOf(time, line_, height_, Res(s), LowNoise());
    if (s.triggerMode) {
      HRESULT hr = S_OK;
      if (longExposure_ && time < s2992::kLongExposureUs) {
        longExposure_ = false;
        if ((hr = b_.Send(kLeaveLong, static_cast<uint16_t>(std::size(kLeaveLong)))) < 0) return hr;
        WriteCount(b_.Io().reg03);
      } else if (!longExposure_ && time >= s2992::kLongExposureUs) {
        longExposure_ = true;
        if ((hr = b_.Send(kEnterLong, static_cast<uint16_t>(std::size(kEnterLong)))) < 0) return hr;
        WriteCount(b_.Io().reg03);
      }
    }
    const s2992::ShutterList sl = s2992::ShutterOf(e, line_, cam_.fpgaVersion, s.triggerMode && b_.Io().reg03 == 1);
    b_.Send(sl.rows);
    return b_.Send(s2992::ExposureRows(e, sl.delay, height_));
  }

  HRESULT Trigger(uint16_t count, const SensorState& s) {
    CIoUsb& io = b_.Io();
    HRESULT hr;
    if (count == 0xFFFF) {
      if ((hr = cam_.DdrFlush()) < 0 || (hr = cam_.bWriteReg(kRun, board27::kGateOpen)) < 0 ||
          (hr = cam_.bWriteReg(ioboard::kSensorTrigger, 0)) < 0)
        return hr;
      return S_OK;
    }
    if (count == 0) {
      hr = cam_.Pause(true);
      if (hr >= 0) hr = RearmSteps();
      const HRESULT off = cam_.Pause(false);
      host::SleepMs(d_.rearm == s2992::RearmOrder::kA ? 50 : 10);
      if (hr < 0) return hr;
      return off < 0 ? off : S_OK;
    }
    if (count != io.reg03 && (hr = SetBurstCounter(count)) < 0) return hr;
    if (io.triggerSource == kSoftwareSource || Mixed(s)) {
      if ((hr = b_.Send(ioboard::kPulseRows, static_cast<uint16_t>(std::size(ioboard::kPulseRows)))) < 0) return hr;
    }
    return S_OK;
  }

  // The board armed with one software-triggered frame of 100 us, then the
  // real exposure, gain and trigger source again; a failing arming list
  // ends it when `checked`, else the arming goes on. The later series
  // keeps the software source and arms at the stored count.
  HRESULT Rearm(bool checked) {
    CIoUsb& io = b_.Io();
    if (Later(d_)) {
      io.SetTriggerSource(kSoftwareSource);
    } else {
      io.WriteTriggerSource(kSoftwareSource);
    }
    b_.Camera().Expose(kArmingExposureUs);
    const HRESULT hr = b_.Send(PrimingRows(Later(d_)));
    if (checked && hr < 0) return hr;
    host::SleepMs(b_.Link() ? 50 : 300);
    cam_.DdrFlush();
    b_.Camera().ResendExposure();
    if (!Later(d_)) io.SetTriggerSource(io.triggerSource);
    return S_OK;
  }

  // The re-arm's steps inside the pause, in the variant's order; a failing
  // flush or write to the run or trigger register ends them.
  HRESULT RearmSteps() {
    const bool longExposure = b_.Camera().ExposureTime() >= s2992::kLongExposureUs;
    const bool orderA = d_.rearm == s2992::RearmOrder::kA;
    HRESULT hr;
    host::SleepMs(10);
    if ((hr = cam_.DdrFlush()) < 0 || (hr = cam_.bWriteReg(kRun, board27::kGateOpen)) < 0 ||
        (hr = cam_.bWriteReg(ioboard::kSensorTrigger, 0)) < 0)
      return hr;
    if (longExposure) b_.Camera().Expose(kLeavingExposureUs);
    if (!orderA) cam_.bWriteReg(kLine, kArmingLine);
    host::SleepMs(1);
    if ((hr = cam_.bWriteReg(kRun, board27::kGateClosed)) < 0 || (hr = cam_.DdrFlush()) < 0 ||
        (hr = cam_.bWriteReg(ioboard::kSensorTrigger, 1)) < 0)
      return hr;
    if (orderA) {
      cam_.bWriteReg(kLine, kArmingLine);
      if (longExposure) b_.Camera().ResendExposure();
      cam_.bWriteReg(kLine, LowWord(line_));
    } else {
      cam_.bWriteReg(kLine, LowWord(line_));
      if (longExposure) b_.Camera().ResendExposure();
    }
    host::SleepMs(1);
    return cam_.DdrFlush();
  }

  bool Mirrored() const { return d_.mirroredFrom1281 && cam_.fpgaVersion >= kMirroredVersion; }
  bool LowNoise() { return b_.Camera().LowNoise(); }
  static uint8_t Res(const SensorState& s) { return static_cast<uint8_t>(s.resolution); }
  static bool Mixed(const SensorState& s) { return s.triggerMode == 2 && s.triggerParam != 0; }

  // The full-resolution set of the sample width and noise in force.
  HRESULT SendFullSet(const SensorState& s) {
    const bool low = LowNoise();
    const s2992::ModeTables& t = *d_.tables;
    if (s.highBitDepth) return Send(low ? t.fullWideLowNoise : t.fullWide);
    return Send(low ? t.full8LowNoise : t.full8);
  }
  HRESULT Send(const RowTable& t) { return b_.Send(t.rows, t.count); }

  // The read-out set of the current resolution, then its whole window.
  void WriteModeTable(const SensorState& s) {
    const uint8_t res = Res(s);
    cam_.bWriteReg(kMode, res);
    if (res == 1) {
      Send(d_.tables->binned2);
    } else if (res == 2) {
      Send(d_.tables->binned3);
    } else {
      cam_.bWriteReg(ioddr::kFullSampleWidth, s.highBitDepth ? 2 : 1);
      SendFullSet(s);
    }
    SetWindow(static_cast<uint16_t>(s.rowWidth), static_cast<uint16_t>(s.rowHeight), 0, 0, s);
  }

  // The frame memory of a w x h frame, then its packets in one list.
  HRESULT SetDdrFrame(uint32_t w, uint32_t h, const SensorState& s) {
    const bool wide = s.highBitDepth;
    b_.Send(b_.FrameMemory(w * h * (wide ? 2 : 1) + 4096));
    const PacketLayout p = LayoutOf(PacketRule::kKiloPacketsAndRest, w, h, wide ? 2 : 1);
    const RowList<3> rows(RegRow{ioboard::kPacketTail, p.tail}, RegRow{ioboard::kPackets, LowWord(p.packets)},
                          RegRow{ioboard::kPacketsHigh, LowWord(p.packets >> 16)});
    return b_.Send(rows);
  }

  // The window of w x h at x, y: its memory, the sensor's rows and the
  // board's crop in one list (its result not looked at), the speed again.
  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y, const SensorState& s) {
    SetDdrFrame(w, h, s);
    width_ = w;
    height_ = h;
    b_.Send(s2992::WindowRows(d_.window, Res(s), LowNoise(), w, h, x, y, Mirrored() ? 0 : 4));
    return b_.Camera().ReapplySpeed();
  }

  const s2992::Desc& d_;
  CSonyCmos& cam_;
  uint32_t line_ = 1000;
  uint32_t width_ = 2992, height_ = 3000;
};

}  // namespace

ICam* NewSensor2992Camera(const sensor2992::Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model) {
  return NewSonyIoCamera(
      Sensor2992BoardOf(desc), [&desc](SonyIoLineBoard& b) { return std::make_unique<Sensor2992Sensor>(desc, b); },
      path, std::move(cfg), model);
}

}  // namespace vantrel
