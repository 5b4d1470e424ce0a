// The camera of the 2848 x 2848 sensor, compiled once: the 74 MHz I/O
// board's camera with the sensor's start-up, readout modes, window, line
// length, exposure, trigger readout, sample width switch, still switch and
// the trailer's 120 MHz ticks. The stream is held around trigger switches by
// the legacy initialisation's steps 0 and 3.
#include "models/common/sensor_2848_desc.h"

#include <cmath>

#include "models/common/io_board_74.h"
#include "models/common/sensor_temperature.h"

namespace vantrel {
namespace {

namespace s48 = sensor2848;
namespace sreg = sensor2848::sensor;

constexpr UsbModelConsts Consts2848() {
  UsbModelConsts c = SonyIoBoardConsts();
  c.tickMHz = s48::kTrailerTickMHz;
  return c;
}
constexpr UsbModelConsts kUsb2848 = Consts2848();

const RegRow kStandby = Sen(sreg::kStandby, 0x01), kRun = Sen(sreg::kStandby, 0x00);
const RegRow kReadoutReleased = Sen(sreg::kTriggerSwitch, 0x00);
// A re-arm's wait between the trigger readout off and on again.
constexpr uint32_t kRearmMs = 50;

// Byte `byte` of `value` (its low `bits` bits) to sensor register `reg` + `byte`.
RegRow SensorBits(uint16_t reg, uint32_t value, uint8_t byte, uint32_t mask = 0xFF) {
  return Sen(static_cast<uint16_t>(reg + byte), static_cast<uint8_t>((value >> (8 * byte)) & mask));
}

class Sensor2848Camera : public IoBoard74Camera {
  using Base = IoBoard74Camera;

 public:
  Sensor2848Camera(const CamModel* model, Implcfg* cfg, const char16_t* path, const Sensor2848Desc& desc)
      : Base(model, cfg, path, desc.board), later_(desc.later) {}

  uint32_t GetCaps() override {  // 3
    const uint32_t caps = Base::GetCaps();
    return later_ && Version() >= s48::kTimestampVersion ? caps | s48::kTimestampCaps : caps;
  }

  int ReadFrame(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort) override {
    return UsbReadFrame(*this, Usb(), kUsb2848, frame, width, height, abort);
  }

  HRESULT SetExpoTime(uint32_t time) override {  // 13
    const Sizes z = SizesNow();
    const uint32_t e = OffsetUs(time);
    const uint32_t t = time - e;
    const uint32_t rate = Pl().preciseRate;
    const uint32_t clocks = board74::Ticks(t);
    const uint32_t loop = LoopTicks();
    const uint32_t lines = board74::ExposureLines(t, line_, s48::kLineClockMHz);
    uint32_t vmax = RateFrame();
    LOG_DEBUG("%s: vmax = %u, precise = %u, initlength = %u, loopperiod = %u", "SetExpoTimeInternal", vmax, rate, line_,
              loop);
    readout_ = Resolution() == 0 ? height_ + 116 : Pl().skip ? 1460 : height_ + 68;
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
    const RowList<15> rows(Bracket(true), board74::SensorByte(kShutter, shs, 0), board74::SensorByte(kShutter, shs, 1),
                           board74::SensorByte(kShutter, shs, 2), board74::SensorByte(kFrameLength, vmax, 0),
                           board74::SensorByte(kFrameLength, vmax, 1), board74::SensorByte(kFrameLength, vmax, 2),
                           Bracket(false), RegRow{board_.exposureHigh, static_cast<uint16_t>(clocks >> 16)},
                           RegRow{board_.exposureLow, static_cast<uint16_t>(clocks & 0xFFFF)},
                           RegRow{ioboard::kExposureOffset, static_cast<uint16_t>(board74::Ticks(e))},
                           RegRow{0xEC0C, static_cast<uint16_t>(readout >> 16)},
                           RegRow{ioboard::kFramePeriodLow, static_cast<uint16_t>(readout & 0xFFFF)},
                           RegRow{0xEC35, static_cast<uint16_t>(loop >> 16)},
                           RegRow{0xEC36, static_cast<uint16_t>(loop & 0xFFFF)});
    if (!later_) return SendList(rows);
    // The later board also takes the shutter and the strobe's delays.
    RowList<21> all;
    for (uint16_t i = 0; i < rows.size(); ++i) all.Add(rows.data()[i]);
    uint32_t r = 0;
    if (!triggerMode) {
      r = board74::Ticks(std::trunc((shs + 4.0) * line_ / s48::kLineClockMHz));
      if (!r) r = 1;
    }
    all.Add(RegRow{s48::kShutterHigh, static_cast<uint16_t>(shs >> 16)});
    all.Add(RegRow{s48::kShutterLow, static_cast<uint16_t>(shs & 0xFFFF)});
    all.Add(RegRow{s48::kDelay0High, static_cast<uint16_t>(r >> 16)});
    all.Add(RegRow{s48::kDelay0Low, static_cast<uint16_t>(r & 0xFFFF)});
    all.Add(RegRow{s48::kDelay1High, 0});
    all.Add(RegRow{s48::kDelay1Low, 0});
    return SendList(all);
  }

  // The later board re-arms the trigger readout here, after the start-up.
  HRESULT StartStep() override {  // 19
    if (!later_) return Cam::StartStep();
    if (triggerMode) {
      host::SleepMs(20);
      HRESULT hr = SetSensorTrigger(1);
      if (hr < 0 || (hr = bWriteReg(ioboard::kMixedTrigger, Mixed() ? 1 : 0)) < 0 ||
          (hr = Io().SetTriggerSource(Io().triggerSource)) < 0)
        return hr;
    }
    return DdrFlush();
  }

  void SetHighBitDepth(bool high) override {  // 20
    SwitchSampleWidthBy(
        [this, high] {
          HRESULT hr = SendList(WidthRows(high));
          if (hr >= 0) hr = SendList(ModeWidthRows(high));
          bWriteReg(kRun.reg, kRun.value);
          return bWriteReg(ioboard::kHighBitDepth, HighBitDepth() ? 1 : 0);
        },
        [this] { return Bandwidth(Pl().bandwidth, true); });
  }

  // The stream held by the legacy initialisation around the switch.
  void SetTriggerMode() override { SwitchTriggerModeHeld(); }  // 22

  // A re-arm goes on past a failing step, so the stream is always let go
  // again; the first failure is the result. Counts go to the board.
  HRESULT Trigger(uint16_t count) override {  // 23
    return count == 0 ? TriggerHeld(0, kRearmMs) : Base::Trigger(count);
  }

  // The binned resolution's readout follows the skip setting at once; the
  // region is written again for it.
  HRESULT SetBinSkipMode(int32_t) override {  // 31
    if (Resolution() == 1) {
      const RegRow mode = Sen(sreg::kReadoutMode, Pl().skip ? s48::kSkipMode : s48::kBinMode);
      bWriteReg(mode.reg, mode.value);
    }
    RewriteRoi();
    return S_OK;
  }

  HRESULT SetModeSeqTimestamp(uint32_t mode) override {  // 105
    if (!later_) return Base::SetModeSeqTimestamp(mode);
    return bWriteReg(s48::kSeqTimestamp, static_cast<uint16_t>(mode & 0xFF));
  }

  HRESULT GetTemperature(int16_t* temperature) override { return GetSensorTemp1294(*this, temperature); }  // 38

  HRESULT SetSequencerGain(uint32_t index, uint16_t gain) override {  // 71
    const RowList<3> rows(RegRow{ioboard::kSequencerIndex, static_cast<uint16_t>(index)},
                          RegRow{s48::kSequencerGainHigh, 0},
                          RegRow{sensor_.sequencer.gain, static_cast<uint16_t>(GainCode(gain, kGainSteps01dB) + 1)});
    return SendList(rows);
  }

  // 156: the rectangle (all zero: the whole frame); the sensor counts its
  // columns from the other edge, except when skipping, where the board crops.
  HRESULT WriteRoi(const RECT* rect) override {
    const RECT r = WholeWindowIfZero(rect ? *rect : RECT{}, RowWidth(), RowHeight());
    const int32_t x = Skipping() ? r.left : static_cast<int32_t>(RowWidth()) - r.right;
    SetWindow(static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
              static_cast<uint16_t>(x), static_cast<uint16_t>(r.top));
    Bandwidth(Pl().bandwidth, true);
    return S_OK;
  }

  // Standby, the sample width, the three tables, the readout mode and its
  // full window, out of standby; in trigger mode the trigger readout, the
  // mixed flag and the source again; then the frame memory flushed.
  HRESULT SensorInit(uint32_t) override {  // ICam 194
    host::SleepMs(10);
    HRESULT hr = bWriteReg(kStandby.reg, kStandby.value);
    if (hr < 0 || (hr = bWriteReg(ioboard::kHighBitDepth, HighBitDepth() ? 1 : 0)) < 0) return hr;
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
    for (const auto& r : s48::kTableC) settings.Add(Sen(r[0], static_cast<uint8_t>(r[HighBitDepth() ? 2 : 1])));
    if ((hr = SendList(settings)) < 0) return hr;
    WriteModeTable();
    if (later_) return SendList(s48::kTableD);
    if ((hr = WriteTable(s48::kTableD)) < 0) return hr;
    if (triggerMode) {
      host::SleepMs(20);
      SetSensorTrigger(1);
      bWriteReg(ioboard::kMixedTrigger, Mixed() ? 1 : 0);
      Io().SetTriggerSource(Io().triggerSource);
    }
    DdrFlush();
    return S_OK;
  }

  // ICam 196: the new readout programmed in standby, its line without the
  // precise rate, exposure and gain sent again before the sensor runs (the
  // later board: the current exposure time alone).
  HRESULT StillSwitch(uint32_t res, int32_t entering, int32_t) override {
    const uint32_t time = CurExpoTime();
    resolution = still_.Target(Resolution(), res, entering);
    bWriteReg(kStandby.reg, kStandby.value);
    host::SleepMs(10);
    WriteModeTable();
    Bandwidth(bandwidth, false);
    if (later_)
      SetExpoTime(time);
    else
      Pl().CallExpoProcBoth();
    bWriteReg(kRun.reg, kRun.value);
    host::SleepMs(10);
    bWriteReg(kReadoutReleased.reg, kReadoutReleased.value);
    return DdrFlush();
  }

 protected:
  // The sensor's trigger readout on or off, as single writes with the
  // sensor in standby and its readout held.
  HRESULT SetSensorTrigger(uint8_t on) override {
    const RowList<7> rows(kStandby, Sen(sreg::kTriggerSwitch, 0x01), Sen(sreg::kTriggerReadout, on ? 0x0A : 0x00), kRun,
                          vantrel::Pause(5), kReadoutReleased, RegRow{s48::kTriggerOn, on});
    return WriteTable(rows);
  }

  // 3 us in video mode; in trigger mode d lines of the line clock and 2.53
  // us; never the whole exposure.
  uint32_t OffsetUs(uint32_t time) override {
    const uint32_t e =
        triggerMode ? static_cast<uint32_t>(std::trunc(line_ * SizesNow().dummy / s48::kLineClockMHz + 2.53)) : 3;
    return e < time ? e : (time ? time - 1 : 0);
  }

  // The readout lines of the last exposure.
  uint32_t PeriodLines() override { return readout_; }

  // The later board pauses the stream where the earlier one runs the
  // legacy initialisation's steps.
  HRESULT HoldStream(bool hold) override { return later_ ? Pause(hold) : Base::HoldStream(hold); }

  // The frame memory's packets in 16-byte units from board version 0x0201
  // on, each row's packets before.
  bool UnitPackets() override { return later_ || Version() >= 0x0201; }

  void SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {
    width_ = w;
    height_ = h;
    if (Skipping()) {
      const RowList<6> rows(Sen(sreg::kWindowSwitch, 0x00), Sen(sreg::kWindowSwitch2, 0x00),
                            RegRow{s48::kCropWidth, static_cast<uint16_t>(w / 4)}, RegRow{s48::kCropHeight, h},
                            RegRow{s48::kCropLeft, static_cast<uint16_t>(x / 4 + 2)},
                            RegRow{s48::kCropTop, static_cast<uint16_t>(y + 34)});
      SendList(rows);
    } else {
      const bool binned = Resolution() == 1;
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
    SetDdrFrame(w, h);
    Bandwidth(Pl().bandwidth, false);
    DdrFlush();
  }

  // The line at `percent` of the bandwidth (odd lines reach the sensor as
  // they are and count one more), the shortest frame for the window.
  HRESULT Bandwidth(uint32_t percent, bool apply) override {
    const bool binned = Resolution() == 1;
    minFrame_ = Skipping() ? 1631 : height_ + 150;
    SetDdrFrame(static_cast<uint16_t>(width_), static_cast<uint16_t>(height_));
    baseLine_ = s48::kLineBase[Link() ? 1 : 0][binned] * (HighBitDepth() ? 2u : 1u);
    uint32_t line = baseLine_ * 100u / (percent ? percent : 100u);
    line = line > 0xFFFE ? 0xFFFE : line == 0 ? 1 : line;
    const RowList<4> rows(Bracket(true), board74::SensorByte(board74::sensor::kLineLength, line, 0),
                          board74::SensorByte(board74::sensor::kLineLength, line, 1), Bracket(false));
    line_ = line;
    const HRESULT hr = SendList(rows);
    if (hr < 0) return hr;
    line_ = line + (line & 1);
    if (apply) Pl().SetPrecise(Pl().preciseRate);
    return S_OK;
  }

 private:
  // The readout's sizes in lines: dummy d, clamp c, the shutter's margin m
  // and the gap G, by resolution and sample width.
  struct Sizes {
    uint32_t dummy, clamp, margin, gap;
  };
  Sizes SizesNow() {
    const bool high = HighBitDepth();
    if (Resolution() == 1) return {high ? 8u : 16u, high ? 48u : 64u, (high ? 48u : 64u) + 8u, 17u};
    return {high ? 4u : 8u, high ? 24u : 36u, (high ? 24u : 36u) + 4u, 21u};
  }
  bool Skipping() { return Resolution() == 1 && Pl().skip; }

  // The sample width's readout rows: standby and the settings' first six.
  RowList<7> WidthRows(bool high) {
    RowList<7> rows(kStandby);
    for (uint16_t i = 0; i < s48::kWidthRows; ++i)
      rows.Add(Sen(s48::kTableC[i][0], static_cast<uint8_t>(s48::kTableC[i][high ? 2 : 1])));
    return rows;
  }
  // The readout mode's rows that follow the sample width.
  RowList<4> ModeWidthRows(bool high) {
    const auto& m = Resolution() == 1 ? s48::kModeBinned : s48::kModeFull;
    const uint8_t c = high ? 2 : 1;
    return RowList<4>(
        Sen(m[0][0], static_cast<uint8_t>(m[0][c])), Sen(m[1][0], static_cast<uint8_t>(m[1][c])),
        Sen(Resolution() == 1 ? m[7][0] : m[8][0], static_cast<uint8_t>(Resolution() == 1 ? m[7][c] : m[8][c])),
        Sen(m[2][0], static_cast<uint8_t>(m[2][c])));
  }

  // The readout rows of the current mode, then its full window.
  void WriteModeTable() {
    const uint8_t c = HighBitDepth() ? 2 : 1;
    RowList<11> rows;
    if (Resolution() == 1) {
      rows.Add(Sen(sreg::kReadoutMode, Pl().skip ? s48::kSkipMode : s48::kBinMode));
      for (const auto& r : s48::kModeBinned) rows.Add(Sen(r[0], static_cast<uint8_t>(r[c])));
    } else {
      for (const auto& r : s48::kModeFull) rows.Add(Sen(r[0], static_cast<uint8_t>(r[c])));
    }
    SendList(rows);
    SetWindow(static_cast<uint16_t>(RowWidth()), static_cast<uint16_t>(RowHeight()), 0, 0);
  }

  uint16_t Version() {
    uint16_t version = 0;
    GetStoredFpgaVersion(*this, &version);
    return version;
  }

  const bool later_;
  uint32_t readout_ = 3018;
  StillReturn still_;
};

}  // namespace

ICam* NewSensor2848Camera(const Sensor2848Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Sensor2848Camera>>(path, std::move(cfg), model, desc);
}

}  // namespace vantrel
