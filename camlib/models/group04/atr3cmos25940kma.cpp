// ATR3CMOS25940KMA's camera (atr3cmos25940kma.h) on the board of chip
// 0x1291: frame memory, frame counter and the sensor's bridge are the
// board's (Board1291), the shutter, gain, conversion gain and vertical
// window the 6224 x 4168 sensor's (sensor6224).
// A class of its own: its I/O unit counts 50 ticks a microsecond beside the
// sensor's 72 MHz line clock, so the exposure also sends the shutter's,
// readout's and trigger frame's clocks and a frame length 30 ms short; in
// trigger mode an exposure from 5 s switches sensor and board into the
// FPGA-timed long exposure that counts two frames a trigger; its line
// length at full bandwidth follows the window's width. No rule of the
// board's described cameras holds these.
#include "models/group04/atr3cmos25940kma.h"

#include <algorithm>
#include <iterator>

#include "base/hresult.h"
#include "base/trace.h"
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/common/board_cooling.h"
#include "models/group03/board_1291.h"
#include "usb/board_registers.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

namespace model = group04::atr3cmos25940kma;
using sensor6224::Sen;
namespace reg = board1291::reg;

constexpr double kIoMHz = 50.0;
constexpr uint32_t kLongExposureUs = 5000000;
// The board's and the sensor's registers this camera writes by name besides
// the board's (the description names them).
using namespace model;  // NOLINT: the model's register names
constexpr uint8_t kSoftwareSource = 5;

// Capabilities: reload, mixed trigger, the host's look-up table, the
// sequencer and the UART.
constexpr uint32_t kCaps =
    devcap::kReload | devcap::kMixedTrigger | devcap::kHostLut | devcap::kSequencer | devcap::kUart;

// The open: the chip polled every 100 ms, 30 ms more after a miss, no
// version read.
constexpr BoardChipCheck kOpen = {boardreg::kChipId, sensor6224::kChipId, 100, 30, false, 0, false, false};

// Into and out of the FPGA-timed long exposure.
constexpr RegRow kLeaveLong[] = {{kLongTimed, 0}, Sen(kSensorMode, 0x10), {kGlobalReset, 0}, Sen(kSensorSync, 0x01)};
constexpr RegRow kEnterLong[] = {Sen(kSensorMode, 0x11), {kGlobalReset, 1}, {kLongTimed, 1}};

// Windows: left and right to 16 columns, top and bottom to 4 rows, at least
// 96 x 32.
constexpr RoiRule kRoi = {16, 4, kAllResolutions, 0, 0, 96, 32, false};

// The line length at full bandwidth on USB 2.0: [index][high bit depth].
constexpr uint32_t kSlowBase[3][2] = {{14400, 28800}, {4712, 9424}, {2952, 5904}};
// Line lengths of the speed levels 0, 1 and 2 on: [level][fast link][index][high bit depth]; at
// index 0 on the fast link high bit depth takes kFastFullHigh's.
constexpr uint32_t kSpeedLine[3][2][3][2] = {
    {{{29500, 59000}, {9600, 19200}, {6250, 12500}}, {{2400, 0}, {1812, 4800}, {908, 1580}}},
    {{{19000, 38000}, {6400, 12800}, {4150, 8300}}, {{1606, 0}, {1212, 1606}, {608, 1058}}},
    {{{14400, 28800}, {4712, 9424}, {2952, 5904}}, {{1200, 0}, {906, 1200}, {454, 790}}}};
// ... [level][low noise].
constexpr uint32_t kFastFullHigh[3][2] = {{5000, 10000}, {3346, 6692}, {2500, 5000}};

constexpr uint16_t Hi(uint64_t v) { return static_cast<uint16_t>((v >> 16) & 0xFFFF); }
constexpr uint16_t Lo(uint64_t v) { return static_cast<uint16_t>(v & 0xFFFF); }

constexpr Board1291Desc kBoard = {{kBoardTarget, 96, 32, false, false, false, sensor6224::kInitialLine, 0, 1},
                                  0,
                                  {sensor6224::kLineMHz, sensor6224::kFrameClock10, kIoMHz, 2, 1},
                                  sensor6224::kHeight + sensor6224::kFrameMargin,
                                  kRoi,
                                  {{{1200, 2500}, {906, 1200}}, {{14400, 28800}, {4712, 9424}}},
                                  {{400, 2000}, {400, 2000}},
                                  false,
                                  &kOpen};

class Atr3cmos25940kma : public Board1291<Atr3cmos25940kma> {
  using Base = Board1291<Atr3cmos25940kma>;

 public:
  static constexpr UsbModelConsts kUsb = [] {
    UsbModelConsts c = SonyBulkConsts(sensor6224::kChipId, 180.0);
    c.shortFocusTrailer = true;
    return c;
  }();
  static constexpr double kIoClockScale = kIoMHz;

  Atr3cmos25940kma(const CamModel* model, Implcfg* cfg, const char16_t* path) : Base(kBoard, model, cfg, path) {
    winH_ = 0;
  }

  uint32_t GetCaps() override { return BoardCapsOf(*this, {kCaps, 0, 0, true}); }  // 3

  HRESULT SetExpoTime(uint32_t micros) override {  // 13
    const uint32_t line = line_ ? line_ : 1;
    const uint64_t clocks = static_cast<uint64_t>(double(micros) * kIoMHz);
    const uint32_t lines = LinesOf(micros, line);
    const uint32_t precise = Pl().preciseRate.load();
    const uint64_t product = uint64_t{line} * precise;
    uint32_t frame = std::max(product ? static_cast<uint32_t>(sensor6224::kFrameClock10 / product) : 0u, minFrame_);
    if (Resolution() == 2 && (frame & 1u)) ++frame;
    LOG_DEBUG("%s: vmax = %u, precise = %u, initlength = %u", "SetExpoTimeInternal", frame, precise, line);
    // The shutter in single lines binned 2 and in low noise, else in pairs;
    // an exposure past the frame stretches it.
    uint32_t u, d, s;
    if (SingleLines()) {
      u = std::max(lines, 1u);
      if (u < frame - 1) {
        d = frame - u;
        s = d;
      } else {
        d = 1, s = 1, frame = u + 1;
      }
    } else {
      u = std::max(lines, 2u);
      if (u < frame - 2) {
        d = frame - u;
        s = d / 2;
      } else {
        d = 1, s = 1, frame = u + 2;
      }
    }
    if (triggerMode) {
      HRESULT hr = S_OK;
      bool switched = false;
      if (longExposure_ && micros < kLongExposureUs) {
        longExposure_ = false;
        switched = true;
        hr = SendBulkRows(*this, kLeaveLong);
      } else if (!longExposure_ && micros >= kLongExposureUs) {
        longExposure_ = true;
        switched = true;
        hr = SendBulkRows(*this, kEnterLong);
      }
      if (hr < 0) return hr;
      if (switched && Io().reg03) WriteBurst(Io().reg03);
    }
    const uint32_t lineTicks = line * 50u / 72u;
    const uint32_t shutterTicks = d * line * 50u / 72u;
    const uint64_t readout = uint64_t{winH_} * lineTicks;
    const uint32_t less30ms = frame - 2160000u / line;
    BulkList list(kBoardTarget);
    list.Bridge(kSensorShutter, s & 0xFF).Bridge(kSensorShutter + 1, (s >> 8) & 0x7F);
    list.B(reg::kFrameLengthHigh, frame >> 16).B(reg::kFrameLengthLow, frame & 0xFFFF);
    list.B(kFrameLess30msHigh, less30ms >> 16).B(kFrameLess30msLow, less30ms & 0xFFFF);
    list.B(kExposureTicksTop, (clocks >> 32) & 0xFFFF)
        .B(kExposureTicksHigh, Hi(clocks))
        .B(kExposureTicksLow, Lo(clocks));
    list.B(kShutterHigh, shutterTicks >> 16).B(kShutterLow, shutterTicks & 0xFFFF);
    list.B(kReadoutTicksTop, (readout >> 32) & 0xFFFF).B(kReadoutTicksHigh, Hi(readout));
    list.B(kReadoutTicksLow, Lo(readout));
    list.B(kLinesHigh, Hi(uint64_t{u} + 1)).B(kLinesLow, Lo(uint64_t{u} + 1));
    list.B(kFrameLines, Resolution() == 2 ? 1442 : winH_ + sensor6224::kFrameMargin);
    return SendBulk(*this, list);
  }

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    return SendBulkRows(*this, sensor6224::GainRows(sensor6224::GainCode(gain), ConversionGainMode() != 0));
  }

  HRESULT SetSpeed(uint16_t level) override {  // 16
    SetDdrFrame(static_cast<uint16_t>(winW_), static_cast<uint16_t>(winH_));
    const unsigned l = std::min<unsigned>(level, 2), fast = FastLink() ? 1 : 0,
                   res = std::min<uint8_t>(Resolution(), 2);
    const bool high = HighBitDepth();
    line_ = fast && res == 0 && high ? kFastFullHigh[l][LowNoise() ? 1 : 0] : kSpeedLine[l][fast][res][high ? 1 : 0];
    bWriteReg(reg::kLineLength, static_cast<uint16_t>(line_));
    return bWriteReg(reg::kPacing, high ? 2000 : 400);
  }
  using PlBase::SetSpeed;

  HRESULT StartStep() override {  // 19
    HRESULT hr;
    if (triggerMode) {
      if ((hr = bWriteReg(boardio::kFrameCounter, 0)) < 0 || (hr = DdrFlush()) < 0) return hr;
    } else if ((hr = DdrFlush()) < 0 || (hr = bWriteReg(boardio::kFrameCounter, 0xFFFF)) < 0) {
      return hr;
    }
    if ((hr = bWriteReg(ioboard::kSensorTrigger, triggerMode ? 1 : 0)) < 0 ||
        (hr = Io().SetTriggerSource(kSoftwareSource)) < 0)
      return hr;
    return bWriteReg(kStream, 1);
  }

  // The full readout's program for the new width, the camera's region, the
  // line length, then the width on the board.
  void SetHighBitDepth(bool) override {  // 20
    if (Resolution() == 0) WriteModeTable();
    const RECT stored{roiDevice[0], roiDevice[1], roiDevice[2], roiDevice[3]};
    const RECT r = WholeWindowIfZero(stored, FullWidth(), FullHeight());
    SetWindow(static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
              static_cast<uint16_t>(r.left), static_cast<uint16_t>(r.top));
    Bandwidth(Pl().bandwidth, true, false);
    bWriteReg(ioboard::kHighBitDepth, HighBitDepth() ? 1 : 0);
  }

  void SetTriggerMode() override {  // 22
    Pause(true);
    host::SleepMs(10);
    if (triggerMode == 0) {
      if (longExposure_) {
        longExposure_ = false;
        SendBulkRows(*this, kLeaveLong);
        SetExpoTime(50);
        SoftwarePulse();
      }
      if (DdrFlush() >= 0 && bWriteReg(boardio::kFrameCounter, 0xFFFF) >= 0) bWriteReg(ioboard::kSensorTrigger, 0);
      bWriteReg(kMixed, 0);
      bWriteReg(kSequencer, 0);
      Pl().CallExpoProcBoth();
    } else {
      if (bWriteReg(boardio::kFrameCounter, 0) >= 0 && DdrFlush() >= 0) bWriteReg(ioboard::kSensorTrigger, 1);
      if (triggerMode == 1)
        Io().SetTriggerSource(kSoftwareSource);
      else
        bWriteReg(kMixed, Mixed() ? 1 : 0);
    }
    DdrFlush();
    Pause(false);
    host::SleepMs(10);
  }

  HRESULT Trigger(uint16_t count) override {  // 23
    if (count == 0) {
      FirstFailure first(Pause(true));
      host::SleepMs(10);
      first.Keep(DdrFlush());
      first.Keep(bWriteReg(boardio::kFrameCounter, 0xFFFF));
      first.Keep(bWriteReg(ioboard::kSensorTrigger, 0));
      host::SleepMs(1);
      first.Keep(bWriteReg(boardio::kFrameCounter, 0));
      first.Keep(DdrFlush());
      first.Keep(bWriteReg(ioboard::kSensorTrigger, 1));
      host::SleepMs(1);
      first.Keep(DdrFlush());
      first.Keep(Pause(false));
      host::SleepMs(10);
      return first.Result();
    }
    HRESULT hr;
    if (count == 0xFFFF) {
      if ((hr = DdrFlush()) < 0 || (hr = bWriteReg(boardio::kFrameCounter, 0xFFFF)) < 0) return hr;
      hr = bWriteReg(ioboard::kSensorTrigger, 0);
      return hr < 0 ? hr : S_OK;
    }
    Io().reg03 = count;
    if ((hr = WriteBurst(count)) < 0) return hr;
    if (Io().triggerSource == kSoftwareSource || Mixed()) {
      if ((hr = SoftwarePulse()) < 0) return hr;
    }
    return S_OK;
  }

  HRESULT NormalizeRoi(RECT* rect) override {  // 25
    NormalizeRoiRule(rect, kRoi, Resolution(), FullWidth(), FullHeight());
    return S_OK;
  }

  HRESULT SetHeat(uint16_t level) override { return cooling_.SetHeat(*this, level); }             // 32
  HRESULT SetTEC(int32_t on) override { return cooling_.SetTec(*this, on != 0); }                 // 33
  HRESULT SetTECTarget(int32_t target) override { return cooling_.SetTecTarget(*this, target); }  // 34
  HRESULT SetFan(int32_t level) override { return cooling_.SetFan(*this, level); }                // 35

  HRESULT SetCG(int32_t mode) override { return sensor6224::WriteConversionGain(*this, Pl(), mode != 0); }  // 36

  // The sensor's black levels (two pairs): the level in two bytes at high
  // bit depth, else 0x80 and its low byte.
  HRESULT SetBlackLevel(uint16_t level) override {  // 37
    const bool high = HighBitDepth();
    const uint8_t first = high ? level & 0xFF : 0x80, second = high ? (level >> 8) & 0xFF : level & 0xFF;
    using sensor6224::kBlackLevelA, sensor6224::kBlackLevelB;
    const RowList<4> rows(Sen(kBlackLevelA, first), Sen(kBlackLevelA + 1, second), Sen(kBlackLevelB, first),
                          Sen(kBlackLevelB + 1, second));
    return SendBulkRows(*this, rows);
  }

  HRESULT GetTemperature(int16_t* tenths) override { return cooling_.Temperature(*this, tenths); }  // 38

  // At full resolution the program of the width and the low-noise state,
  // the board's crop row, then the line length.
  HRESULT SetLowNoise(int32_t) override {  // 39
    if (Resolution() != 0) return S_OK;
    SendFullRows();
    bWriteReg(reg::kCropTop, LowNoise() ? 43 : 45);
    Bandwidth(Pl().bandwidth, true, false);
    return S_OK;
  }

  // On: frames as they come; off: as many as the frame memory holds.
  HRESULT SetRealtime(bool on) override { return SonyBulkBoardBase::SetRealtime(on); }  // 50

  uint32_t GetMinFrameRate() override {  // 52
    const uint64_t clocks = uint64_t{baseLine_ ? baseLine_ : 1} * 0xFFFFFEu;
    return board1291::Clocks32(sensor6224::kFrameClock10 / clocks + 1);
  }

  HRESULT SetSequencerExpoTime(uint32_t index, uint32_t micros) override {  // 70
    const uint32_t line = line_ ? line_ : 1;
    const uint64_t clocks = static_cast<uint64_t>(double(micros) * kIoMHz);
    const uint32_t lines = LinesOf(micros, line), h = winH_;
    uint32_t frame = h + sensor6224::kFrameMargin, u, m;
    if (SingleLines()) {
      u = std::max(lines, 1u);
      if (u < h + 55) {
        m = frame - u;
      } else {
        m = 1, frame = u + 1;
      }
    } else {
      u = std::max(lines, 2u);
      if (u < h + 54) {
        m = (frame - u) / 2;
      } else {
        m = 1, frame = u + 2;
      }
    }
    const uint32_t start = line * m;
    BulkList list(kBoardTarget);
    list.B(ioboard::kSequencerIndex, index).B(reg::kSequencerTime[0], (clocks >> 32) & 0xFFFF);
    list.B(reg::kSequencerTime[1], Hi(clocks)).B(reg::kSequencerTime[2], Lo(clocks));
    list.B(kSequencerM, m).B(reg::kSequencerFrameHigh, frame >> 16).B(reg::kSequencerFrameLow, frame & 0xFFFF);
    list.B(kSequencerStartHigh, start >> 16).B(kSequencerStartLow, start & 0xFFFF);
    return SendBulk(*this, list);
  }

  HRESULT SetSequencerGain(uint32_t index, uint16_t gain) override {  // 71
    const uint16_t code = sensor6224::GainCode(gain);
    BulkList list(kBoardTarget);
    list.B(ioboard::kSequencerIndex, index).B(reg::kSequencerRange, sensor6224::SequencerRangeOf(code));
    list.B(reg::kSequencerCode, code + 1u);
    return SendBulk(*this, list);
  }

  // 156: the window (all zero: the whole frame), then the bandwidth's line.
  HRESULT WriteRoi(const RECT* rect) override {
    const RECT r = WholeWindowIfZero(rect ? *rect : RECT{}, FullWidth(), FullHeight());
    SetWindow(static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
              static_cast<uint16_t>(r.left), static_cast<uint16_t>(r.top));
    return Bandwidth(Pl().bandwidth, true, false);
  }

  // CIoUsb 4: none refused; the count stored, twice less one while the long
  // exposure counts two frames a trigger.
  HRESULT SetBurstCounter(uint16_t frames) {
    if (frames == 0) return E_INVALIDARG;
    Io().reg03 = frames;
    return WriteBurst(frames);
  }

  // ICam 194: the sensor's start rows, the sample width, the readout.
  HRESULT SensorInit(uint32_t) override { return StartWithRows(model::kStartRows); }

  // ICam 195: no more frames, the sensor in standby.
  HRESULT Standby() override { return StopInStandby(Sen(sensor6224::kStandby, 0x01)); }

  // ICam 196: the new readout with the sensor in standby, exposure and gain
  // again, then the frames.
  HRESULT StillSwitch(uint32_t res, int32_t entering, int32_t) override {
    Pl().resolution = still_.Target(Resolution(), res, entering);
    bWriteReg(boardio::kFrameCounter, 0);
    const RegRow standby = Sen(sensor6224::kStandby, 0x01), run = Sen(sensor6224::kStandby, 0x00);
    bWriteReg(standby.reg, standby.value);
    WriteModeTable();
    Pl().CallExpoProcGain();
    bWriteReg(run.reg, run.value);
    host::SleepMs(50);
    return bWriteReg(boardio::kFrameCounter, 0xFFFF);
  }

  // The sensor's rows of the window: binned it reads the window's rows and
  // the board crops the columns; at full resolution the sensor cuts both.
  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {
    winW_ = w;
    winH_ = h;
    const uint8_t res = Resolution();
    const uint16_t left = static_cast<uint16_t>(res == 0 ? 6 : res == 1 ? (x + 24) / 4 : (x + 16) / 4);
    const uint16_t top = res == 0 ? static_cast<uint16_t>(LowNoise() ? 43 : 45) : uint16_t{23};
    const auto rows = sensor6224::WindowRows(
        res, w, h, x, y, {{reg::kCropWidth, reg::kCropHeight, reg::kCropLeft, reg::kCropTop}, left, top});
    SendBulkRows(*this, rows);
    return S_OK;
  }

 protected:
  // The readout index, its program (codes not looked at), its whole window.
  void WriteModeTable() override {
    const uint8_t res = Resolution();
    bWriteReg(reg::kReadout, res);
    if (res == 1) {
      SendBulkRows(*this, model::kBinned2);
    } else if (res == 2) {
      RowList<std::size(model::kBinned3) + 1> rows(RegRow{kBinned3Lead, 2});
      for (const RegRow& r : model::kBinned3) rows.Add(r);
      SendBulkRows(*this, rows);
    } else {
      bWriteReg(kFullReadoutMode, HighBitDepth() ? 3 : 1);
      SendFullRows();
    }
    SetWindow(static_cast<uint16_t>(FullWidth()), static_cast<uint16_t>(FullHeight()), 0, 0);
  }

  uint32_t MinFrameLines() override { return winH_ + sensor6224::kFrameMargin; }

  // The shortest frame, the frame memory, the line length of `percent`
  // bandwidth (the full readout's at 8 bits on a fast link by the window's
  // width) and the pacing; with `apply` the precise rate again.
  HRESULT Bandwidth(uint32_t percent, bool apply, bool) override {
    minFrame_ = MinFrameLines();
    SetDdrFrame(static_cast<uint16_t>(winW_), static_cast<uint16_t>(winH_));
    const uint8_t res = std::min<uint8_t>(Resolution(), 2);
    const bool high = HighBitDepth();
    if (!FastLink()) {
      baseLine_ = kSlowBase[res][high ? 1 : 0];
    } else if (res == 0 && high) {
      baseLine_ = LowNoise() ? 5000 : 2500;
    } else if (res == 0) {
      const double scaled = double(winW_) / sensor6224::kWidth * 1200.0;
      baseLine_ = std::max<uint32_t>(scaled < 65536.0 ? static_cast<uint32_t>(scaled) : 65535u, 450u);
    } else {
      baseLine_ = kSpeedLine[2][1][res][high ? 1 : 0];
    }
    line_ = LineAtBandwidth(baseLine_, percent);
    bWriteReg(reg::kLineLength, static_cast<uint16_t>(line_));
    bWriteReg(reg::kPacing, high ? 2000 : 400);
    if (apply) Pl().SetPrecise(Pl().preciseRate.load());
    return S_OK;
  }

 private:
  bool LowNoise() { return Pl().GetLowNoise(); }
  bool Mixed() const { return triggerMode == 2 && triggerParam != 0; }
  bool SingleLines() { return Resolution() == 1 || (Resolution() == 0 && LowNoise()); }

  // Lines of `micros` at `line` clocks of 72 MHz, rounded; none from 2^32.
  static uint32_t LinesOf(uint32_t micros, uint32_t line) {
    const uint64_t lines = (uint64_t{micros} * 72 + line / 2) / line;
    return lines > 0xFFFFFFFFu ? 0 : static_cast<uint32_t>(lines);
  }

  // The frames a trigger releases (2n - 1 while the long exposure counts
  // two a trigger); the low word's result.
  HRESULT WriteBurst(uint16_t frames) {
    const uint32_t f = longExposure_ ? 2u * frames - 1u : frames;
    bWriteReg(kBurstHigh, static_cast<uint16_t>(f >> 16));
    return bWriteReg(kBurst, static_cast<uint16_t>(f & 0xFFFF));
  }

  HRESULT SoftwarePulse() {
    BulkList list(kBoardTarget);
    list.B(kPulse, 0).B(kPulse, 1).B(kPulse, 0);
    return SendBulk(*this, list);
  }

  void SendFullRows() {
    const bool high = HighBitDepth(), quiet = LowNoise();
    if (high)
      SendBulkRows(*this, quiet ? model::kFullHighLowNoise : model::kFullHigh);
    else
      SendBulkRows(*this, quiet ? model::kFull8LowNoise : model::kFull8);
  }

  BoardCooling cooling_;
  bool longExposure_ = false;  // the FPGA-timed long exposure is on
};

}  // namespace

ICam* CreateAtr3cmos25940kma(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Atr3cmos25940kma>>(path, std::move(cfg), model);
}

}  // namespace vantrel
