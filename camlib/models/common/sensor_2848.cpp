// The sensor of the 2848 x 2848 sensor on the generic camera, compiled once:
// the 74 MHz boards' sensor with its own start-up, readout modes, window, line
// length, exposure, trigger readout, sample width switch and still switch.
// The board's steps (the trailer's 120 MHz ticks, the thermometer, the holds
// around trigger switches, the re-arm) are its description's.
#include "models/common/sensor_2848_desc.h"

#include <cmath>
#include <iterator>
#include <memory>

#include "base/trace.h"
#include "host/clock.h"
#include "models/board/board74_board.h"
#include "models/board/sony_io_board.h"
#include "models/common/board74_sensor.h"
#include "models/common/usb_camera.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/sony_cmos.h"
#include "usb/board_checks.h"
#include "usb/io_usb.h"

namespace vantrel {
namespace {

namespace s48 = sensor2848;
namespace sreg = sensor2848::sensor;

const RegRow kStandby = Sen(sreg::kStandby, 0x01), kRun = Sen(sreg::kStandby, 0x00);
const RegRow kReadoutReleased = Sen(sreg::kTriggerSwitch, 0x00);
// Byte `byte` of `value` (its low `bits` bits) to sensor register `reg` + `byte`.
RegRow SensorBits(uint16_t reg, uint32_t value, uint8_t byte, uint32_t mask = 0xFF) {
  return Sen(static_cast<uint16_t>(reg + byte), static_cast<uint8_t>((value >> (8 * byte)) & mask));
}

uint16_t VersionOf(CSonyCmos& cam) {
  uint16_t version = 0;
  GetStoredFpgaVersion(cam, &version);
  return version;
}

// A sensor of its own on the 74 MHz boards' sensor: its readout tail by
// resolution and skip mode, its exposure's offset and loop period and the
// later board's own lists and packets are no named rule.
class Sensor2848 final : public Board74Sensor {
 public:
  Sensor2848(const Sensor2848Desc& desc, SonyIoLineBoard& board)
      : Board74Sensor(desc.board, board, std::make_unique<Board74Steps>(board, desc.board)), later_(desc.later) {}

  bool WriteExposure(Board&, uint32_t time, const SensorState& s, HRESULT* out) override {
    const Sizes z = SizesNow(s);
    const uint32_t e = OffsetUs(time, s);
    const uint32_t t = time - e;
    const uint32_t rate = s.preciseRate;
    const uint32_t clocks = board74::Ticks(t);
    const uint32_t loop = LoopTicksAt(s.preciseRate);
    const uint32_t lines = board74::ExposureLines(t, line_, s48::kLineClockMHz);
    uint32_t vmax = RateFrame(s);
    LOG_DEBUG("%s: vmax = %u, precise = %u, initlength = %u, loopperiod = %u", "SetExpoTimeInternal", vmax, rate, line_,
              loop);
    readout_ = s.resolution == 0 ? height_ + 116 : s.skip ? 1460 : height_ + 68;
    uint32_t shs;
    if (lines < vmax - z.margin) {
      shs = vmax - lines;
    } else {
      shs = z.margin;
      vmax = lines >= 0xFFFFF5 ? 0xFFFFFF : lines + z.margin;
    }
    shutter_ = shs;
    frame_ = vmax;
    const uint32_t readout = static_cast<uint32_t>(
        std::trunc((readout_ + z.gap + z.clamp + z.dummy) * (line_ * board74::kIoClockMHz) / s48::kLineClockMHz));
    using namespace board74::sensor;
    const RowList<15> rows(
        b_.Bracket(true), board74::SensorByte(kShutter, shs, 0), board74::SensorByte(kShutter, shs, 1),
        board74::SensorByte(kShutter, shs, 2), board74::SensorByte(kFrameLength, vmax, 0),
        board74::SensorByte(kFrameLength, vmax, 1), board74::SensorByte(kFrameLength, vmax, 2), b_.Bracket(false),
        RegRow{d_.exposureHigh, static_cast<uint16_t>(clocks >> 16)},
        RegRow{d_.exposureLow, static_cast<uint16_t>(clocks & 0xFFFF)},
        RegRow{ioboard::kExposureOffset, static_cast<uint16_t>(board74::Ticks(e))},
        RegRow{ioboard::kFramePeriodHighLater, static_cast<uint16_t>(readout >> 16)},
        RegRow{ioboard::kFramePeriodLow, static_cast<uint16_t>(readout & 0xFFFF)},
        RegRow{0xEC35, static_cast<uint16_t>(loop >> 16)}, RegRow{0xEC36, static_cast<uint16_t>(loop & 0xFFFF)});
    if (!later_) {
      *out = SendList(rows);
      return true;
    }
    // The later board also takes the shutter and the strobe's delays.
    RowList<21> all;
    for (uint16_t i = 0; i < rows.size(); ++i) all.Add(rows.data()[i]);
    uint32_t r = 0;
    if (!s.triggerMode) {
      r = board74::Ticks(std::trunc((shs + 4.0) * line_ / s48::kLineClockMHz));
      if (!r) r = 1;
    }
    all.Add(RegRow{s48::kShutterHigh, static_cast<uint16_t>(shs >> 16)});
    all.Add(RegRow{s48::kShutterLow, static_cast<uint16_t>(shs & 0xFFFF)});
    all.Add(RegRow{s48::kDelay0High, static_cast<uint16_t>(r >> 16)});
    all.Add(RegRow{s48::kDelay0Low, static_cast<uint16_t>(r & 0xFFFF)});
    all.Add(RegRow{s48::kDelay1High, 0});
    all.Add(RegRow{s48::kDelay1Low, 0});
    *out = SendList(all);
    return true;
  }

  // The later board re-arms the trigger readout here, after the start-up;
  // the earlier one takes the family's start step.
  bool StartStream(Board&, const SensorState& s, HRESULT* out) override {
    if (!later_) return false;
    *out = [&] {
      if (s.triggerMode) {
        host::SleepMs(20);
        const bool mixed = s.triggerMode == 2 && s.triggerParam != 0;
        HRESULT hr = SetTrigger(b_, 1);
        if (hr < 0 || (hr = cam_.bWriteReg(ioboard::kMixedTrigger, mixed ? 1 : 0)) < 0 ||
            (hr = b_.Io().SetTriggerSource(b_.Io().triggerSource)) < 0)
          return hr;
      }
      return cam_.DdrFlush();
    }();
    return true;
  }

  // The sample width with the frame memory held: the sensor's readout rows
  // for the asked width and its mode's, the sensor run, the board's width;
  // then the line. No result.
  bool SwitchDepth(Board&, const SensorState& s) override {
    const bool high = s.askedHighBitDepth;
    cam_.bWriteReg(ioboard::kFlushStrobe, 1);
    host::SleepMs(1);
    cam_.bFifoReset();
    host::SleepMs(1);
    if (SendList(WidthRows(high)) >= 0) SendList(ModeWidthRows(high, s));
    cam_.bWriteReg(kRun.reg, kRun.value);
    cam_.bWriteReg(ioboard::kHighBitDepth, s.highBitDepth ? 1 : 0);
    ApplyBandwidth(s.bandwidth, true, s);
    cam_.bWriteReg(ioboard::kFlushStrobe, 0);
    return true;
  }

  // The binned resolution's readout follows the skip setting at once; the
  // region is written again for it.
  bool BinSkip(Board&, int32_t, const SensorState& s, const SpeedAgain&, HRESULT* hr) override {
    if (s.resolution == 1) {
      const RegRow mode = Sen(sreg::kReadoutMode, s.skip ? s48::kSkipMode : s48::kBinMode);
      cam_.bWriteReg(mode.reg, mode.value);
    }
    cam_.RewriteRoi();
    *hr = S_OK;
    return true;
  }

  bool SequencerGain(Board&, uint32_t index, uint16_t gain, const SensorState&, HRESULT* hr) override {
    const RowList<3> rows(
        RegRow{ioboard::kSequencerIndex, static_cast<uint16_t>(index)}, RegRow{s48::kSequencerGainHigh, 0},
        RegRow{b_.Desc().io.sequencer.gain, static_cast<uint16_t>(GainCode(gain, kGainSteps01dB) + 1)});
    *hr = SendList(rows);
    return true;
  }

  // The rectangle (all zero: the whole frame); the sensor counts its columns
  // from the other edge, except when skipping, where the board crops.
  bool WriteWindow(Board&, const RECT& rect, const SensorState& s, const SpeedAgain&, HRESULT* hr) override {
    const RECT r = WholeWindowIfZero(rect, s.rowWidth, s.rowHeight);
    const int32_t x = Skipping(s) ? r.left : static_cast<int32_t>(s.rowWidth) - r.right;
    SetWindow(static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
              static_cast<uint16_t>(x), static_cast<uint16_t>(r.top), s);
    ApplyBandwidth(s.bandwidth, true, s);
    *hr = S_OK;
    return true;
  }

  // The new readout programmed in standby, its line without the precise
  // rate, exposure and gain sent again before the sensor runs (the later
  // board: the exposure time the camera had, alone).
  bool StillBegins(Board&, bool, const SensorState&) override {
    stillExposure_ = b_.Camera().ExposureTime();
    return true;
  }
  StillResolution StillTakes() const override { return StillResolution::kStillThenPreview; }
  HRESULT StillSteps(Board&, const SensorState& s) override {
    cam_.bWriteReg(kStandby.reg, kStandby.value);
    host::SleepMs(10);
    WriteModeTable(s);
    ApplyBandwidth(s.bandwidth, false, s);
    if (later_)
      b_.Camera().Expose(stillExposure_);
    else
      b_.Camera().ResendExposure();
    cam_.bWriteReg(kRun.reg, kRun.value);
    host::SleepMs(10);
    cam_.bWriteReg(kReadoutReleased.reg, kReadoutReleased.value);
    return cam_.DdrFlush();
  }

  // The sensor's trigger readout on or off, as single writes with the
  // sensor in standby and its readout held.
  HRESULT SetTrigger(Board&, uint8_t on) override {
    const RowList<7> rows(kStandby, Sen(sreg::kTriggerSwitch, 0x01), Sen(sreg::kTriggerReadout, on ? 0x0A : 0x00), kRun,
                          vantrel::Pause(5), kReadoutReleased, RegRow{s48::kTriggerOn, on});
    return b_.Singles(rows);
  }

 protected:
  // Standby, the sample width, the three tables, the readout mode and its
  // full window, out of standby; in trigger mode the trigger readout, the
  // mixed flag and the source again; then the frame memory flushed.
  HRESULT StartUp(const SensorState& s) override {
    host::SleepMs(10);
    HRESULT hr = cam_.bWriteReg(kStandby.reg, kStandby.value);
    if (hr < 0 || (hr = cam_.bWriteReg(ioboard::kHighBitDepth, s.highBitDepth ? 1 : 0)) < 0) return hr;
    if (later_) {
      RowList<19> a;
      for (const RegRow& r : s48::kTableA) a.Add(r);
      a.Add(vantrel::Pause(10));
      if ((hr = SendList(a)) < 0) return hr;
    } else {
      if ((hr = SendList(s48::kTableA)) < 0) return hr;
      host::SleepMs(10);
    }
    if ((hr = SendList(s48::kTableB)) < 0) return hr;
    RowList<23> settings;
    for (const auto& r : s48::kTableC) settings.Add(Sen(r[0], static_cast<uint8_t>(r[s.highBitDepth ? 2 : 1])));
    if ((hr = SendList(settings)) < 0) return hr;
    WriteModeTable(s);
    if (later_) return SendList(s48::kTableD);
    if ((hr = b_.Singles(s48::kTableD, static_cast<uint16_t>(std::size(s48::kTableD)))) < 0) return hr;
    if (s.triggerMode) {
      host::SleepMs(20);
      SetTrigger(b_, 1);
      cam_.bWriteReg(ioboard::kMixedTrigger, s.triggerMode == 2 && s.triggerParam != 0 ? 1 : 0);
      b_.Io().SetTriggerSource(b_.Io().triggerSource);
    }
    cam_.DdrFlush();
    return S_OK;
  }

  // 3 us in video mode; in trigger mode d lines of the line clock and 2.53
  // us; never the whole exposure.
  uint32_t OffsetUs(uint32_t time, const SensorState& s) override {
    const uint32_t e =
        s.triggerMode ? static_cast<uint32_t>(std::trunc(line_ * SizesNow(s).dummy / s48::kLineClockMHz + 2.53)) : 3;
    return e < time ? e : (time ? time - 1 : 0);
  }

  // The readout lines of the last exposure.
  uint32_t PeriodLines(const SensorState&) override { return readout_; }

  // The frame memory's packets in 16-byte units from board version 0x0201
  // on, each row's packets before.
  bool UnitPackets(const SensorState&) override { return later_ || VersionOf(cam_) >= 0x0201; }

  void SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y, const SensorState& s) override {
    width_ = w;
    height_ = h;
    if (Skipping(s)) {
      const RowList<6> rows(Sen(sreg::kWindowSwitch, 0x00), Sen(sreg::kWindowSwitch2, 0x00),
                            RegRow{s48::kCropWidth, static_cast<uint16_t>(w / 4)}, RegRow{s48::kCropHeight, h},
                            RegRow{s48::kCropLeft, static_cast<uint16_t>(x / 4 + 2)},
                            RegRow{s48::kCropTop, static_cast<uint16_t>(y + 34)});
      SendList(rows);
    } else {
      const bool binned = s.resolution == 1;
      const uint32_t cw = w + (binned ? 16u : 0u), ch = h + (binned ? 32u : 48u);
      const RowList<13> rows(
          Sen(sreg::kWindowSwitch, 0x03), SensorBits(sreg::kColumnStart, x, 0),
          SensorBits(sreg::kColumnStart, x, 1, 0x1F), SensorBits(sreg::kRowStart, y, 0),
          SensorBits(sreg::kRowStart, y, 1, 0x1F), SensorBits(sreg::kColumns, cw, 0),
          SensorBits(sreg::kColumns, cw, 1, 0x1F), SensorBits(sreg::kRows, ch, 0), SensorBits(sreg::kRows, ch, 1, 0x1F),
          RegRow{s48::kCropWidth, static_cast<uint16_t>(w / 4)}, RegRow{s48::kCropHeight, h}, RegRow{s48::kCropLeft, 1},
          RegRow{s48::kCropTop, static_cast<uint16_t>(binned ? 0x22 : 0x44)});
      SendList(rows);
    }
    SetDdrFrame(w, h, s);
    ApplyBandwidth(s.bandwidth, false, s);
    cam_.DdrFlush();
  }

  // The line at `percent` of the bandwidth (odd lines reach the sensor as
  // they are and count one more), the shortest frame for the window.
  HRESULT ApplyBandwidth(uint32_t percent, bool apply, const SensorState& s) override {
    const bool binned = s.resolution == 1;
    minFrame_ = Skipping(s) ? 1631 : height_ + 150;
    SetDdrFrame(static_cast<uint16_t>(width_), static_cast<uint16_t>(height_), s);
    baseLine_ = s48::kLineBase[b_.Link() ? 1 : 0][binned] * (s.highBitDepth ? 2u : 1u);
    uint32_t line = baseLine_ * 100u / (percent ? percent : 100u);
    line = line > 0xFFFE ? 0xFFFE : line == 0 ? 1 : line;
    const RowList<4> rows(b_.Bracket(true), board74::SensorByte(board74::sensor::kLineLength, line, 0),
                          board74::SensorByte(board74::sensor::kLineLength, line, 1), b_.Bracket(false));
    line_ = line;
    const HRESULT hr = SendList(rows);
    if (hr < 0) return hr;
    line_ = line + (line & 1);
    if (apply) b_.Camera().ApplyPreciseRate();
    return S_OK;
  }

 private:
  // The readout's sizes in lines: dummy d, clamp c, the shutter's margin m
  // and the gap G, by resolution and sample width.
  struct Sizes {
    uint32_t dummy, clamp, margin, gap;
  };
  static Sizes SizesNow(const SensorState& s) {
    const bool high = s.highBitDepth;
    if (s.resolution == 1) return {high ? 8u : 16u, high ? 48u : 64u, (high ? 48u : 64u) + 8u, 17u};
    return {high ? 4u : 8u, high ? 24u : 36u, (high ? 24u : 36u) + 4u, 21u};
  }
  static bool Skipping(const SensorState& s) { return s.resolution == 1 && s.skip; }

  // The sample width's readout rows: standby and the settings' first six.
  static RowList<7> WidthRows(bool high) {
    RowList<7> rows(kStandby);
    for (uint16_t i = 0; i < s48::kWidthRows; ++i)
      rows.Add(Sen(s48::kTableC[i][0], static_cast<uint8_t>(s48::kTableC[i][high ? 2 : 1])));
    return rows;
  }
  // The readout mode's rows that follow the sample width.
  static RowList<4> ModeWidthRows(bool high, const SensorState& s) {
    const bool binned = s.resolution == 1;
    const auto& m = binned ? s48::kModeBinned : s48::kModeFull;
    const uint8_t c = high ? 2 : 1;
    return RowList<4>(Sen(m[0][0], static_cast<uint8_t>(m[0][c])), Sen(m[1][0], static_cast<uint8_t>(m[1][c])),
                      Sen(binned ? m[7][0] : m[8][0], static_cast<uint8_t>(binned ? m[7][c] : m[8][c])),
                      Sen(m[2][0], static_cast<uint8_t>(m[2][c])));
  }

  // The readout rows of the current mode, then its full window.
  void WriteModeTable(const SensorState& s) {
    const uint8_t c = s.highBitDepth ? 2 : 1;
    RowList<11> rows;
    if (s.resolution == 1) {
      rows.Add(Sen(sreg::kReadoutMode, s.skip ? s48::kSkipMode : s48::kBinMode));
      for (const auto& r : s48::kModeBinned) rows.Add(Sen(r[0], static_cast<uint8_t>(r[c])));
    } else {
      for (const auto& r : s48::kModeFull) rows.Add(Sen(r[0], static_cast<uint8_t>(r[c])));
    }
    SendList(rows);
    SetWindow(static_cast<uint16_t>(s.rowWidth), static_cast<uint16_t>(s.rowHeight), 0, 0, s);
  }

  const bool later_;
  uint32_t readout_ = 3018;
  uint32_t stillExposure_ = 0;  // the exposure the still switch under way sends again (the later board)
};

}  // namespace

ICam* NewSensor2848Camera(const Sensor2848Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model) {
  const UsbCameraParts parts = BoardThenSensor(
      [&desc](CUsb& usb) { return NewSonyIoBoard(usb, Board74IoBoardOf(desc.board)); },
      [&desc](SonyIoLineBoard& b) -> std::unique_ptr<Sensor> { return std::make_unique<Sensor2848>(desc, b); });
  return NewUsbCamera(path, std::move(cfg), model, parts);
}

}  // namespace vantrel
