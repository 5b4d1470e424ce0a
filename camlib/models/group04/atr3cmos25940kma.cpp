// ATR3CMOS25940KMA's camera (atr3cmos25940kma.h) on the board of chip
// 0x1291: frame memory, frame counter and the sensor's bridge are the
// board's (Board1291), the exposure, trigger, sequencer, gain rows, black
// levels, mode programs and cooling the design's it shares with
// ATR3CMOS61040KMA (af_board_1291.h), the conversion gain and vertical
// window the 6224 x 4168 sensor's (sensor6224).
// A class of its own: its frame follows the precise rate; in trigger mode
// an exposure from 5 s switches sensor and board into the FPGA-timed long
// exposure that counts two frames a trigger; its line length at full
// bandwidth follows the window's width. No rule of the board's described
// cameras holds these.
#include "models/group04/atr3cmos25940kma.h"

#include <algorithm>
#include <iterator>

#include "base/trace.h"
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/group04/af_board_1291.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

namespace model = group04::atr3cmos25940kma;
using sensor6224::Sen;
namespace reg = board1291::reg;

constexpr uint32_t kLongExposureUs = 5000000;
using namespace model;  // NOLINT: the model's register names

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

constexpr Board1291Desc kBoard = {{kBoardTarget, 96, 32, false, false, false, sensor6224::kInitialLine, 0, 1},
                                  0,
                                  {sensor6224::kLineMHz, sensor6224::kFrameClock10, afboard::kIoMHz, 2, 1},
                                  sensor6224::kHeight + sensor6224::kFrameMargin,
                                  kRoi,
                                  {{{1200, 2500}, {906, 1200}}, {{14400, 28800}, {4712, 9424}}},
                                  {{400, 2000}, {400, 2000}},
                                  false,
                                  &kOpen};

class Atr3cmos25940kma : public AfBoard1291<Atr3cmos25940kma> {
  using Base = AfBoard1291<Atr3cmos25940kma>;

 public:
  Atr3cmos25940kma(const CamModel* model, Implcfg* cfg, const char16_t* path)
      : Base(model::kSensor, kBoard, model, cfg, path) {}

  uint32_t GetCaps() override { return BoardCapsOf(*this, {kCaps, 0, 0, true}); }  // 3

  HRESULT SetSpeed(uint16_t level) override {  // 16
    line_ = SpeedLine(level, kSpeedLine, kFastFullHigh);
    bWriteReg(reg::kLineLength, static_cast<uint16_t>(line_));
    return bWriteReg(reg::kPacing, HighBitDepth() ? 2000 : 400);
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
        (hr = Io().SetTriggerSource(afboard::kSoftwareSource)) < 0)
      return hr;
    return bWriteReg(afboard::kStream, 1);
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

  HRESULT SetCG(int32_t mode) override { return sensor6224::WriteConversionGain(*this, Pl(), mode != 0); }  // 36

  // At full resolution the program of the width and the low-noise state,
  // the board's crop row, then the line length.
  HRESULT SetLowNoise(int32_t) override {  // 39
    if (Resolution() != 0) return S_OK;
    SendFullRows();
    bWriteReg(reg::kCropTop, LowNoise() ? 43 : 45);
    Bandwidth(Pl().bandwidth, true, false);
    return S_OK;
  }

  uint32_t GetMinFrameRate() override {  // 52
    const uint64_t clocks = uint64_t{baseLine_ ? baseLine_ : 1} * 0xFFFFFEu;
    return board1291::Clocks32(sensor6224::kFrameClock10 / clocks + 1);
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
  HRESULT SetBurstCounter(uint16_t frames) { return frames == 0 ? E_INVALIDARG : Burst(frames); }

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

  // The frame of the precise rate, at least the shortest, made even binned
  // 3.
  uint32_t FrameFor(uint32_t line) override {
    const uint32_t precise = Pl().preciseRate.load();
    const uint64_t product = uint64_t{line} * precise;
    uint32_t frame = std::max(product ? static_cast<uint32_t>(sensor6224::kFrameClock10 / product) : 0u, minFrame_);
    if (Resolution() == 2 && (frame & 1u)) ++frame;
    LOG_DEBUG("%s: vmax = %u, precise = %u, initlength = %u", "SetExpoTimeInternal", frame, precise, line);
    return frame;
  }

  // In trigger mode an exposure from 5 s enters the long exposure, a
  // shorter one leaves it; a stored count is written again for it.
  HRESULT BeforeExposure(uint32_t micros) override {
    if (!triggerMode) return S_OK;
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
    return S_OK;
  }

  // Back to video the long exposure is left with a short exposure and a
  // pulse (their codes not looked at).
  void LeaveLongExposure() override {
    if (!longExposure_) return;
    longExposure_ = false;
    SendBulkRows(*this, kLeaveLong);
    SetExpoTime(50);
    SoftwarePulse();
  }

  HRESULT Burst(uint16_t count) override {
    Io().reg03 = count;
    return WriteBurst(count);
  }

 private:
  // The frames a trigger releases (2n - 1 while the long exposure counts
  // two a trigger); the low word's result.
  HRESULT WriteBurst(uint16_t frames) {
    const uint32_t f = longExposure_ ? 2u * frames - 1u : frames;
    bWriteReg(kBurstHigh, static_cast<uint16_t>(f >> 16));
    return bWriteReg(afboard::kBurst, static_cast<uint16_t>(f & 0xFFFF));
  }

  bool longExposure_ = false;  // the FPGA-timed long exposure is on
};

}  // namespace

ICam* CreateAtr3cmos25940kma(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Atr3cmos25940kma>>(path, std::move(cfg), model);
}

}  // namespace vantrel
