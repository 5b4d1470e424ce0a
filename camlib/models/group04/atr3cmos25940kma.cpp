// ATR3CMOS25940KMA's camera (atr3cmos25940kma.h): the generic USB camera
// on the board of chip 0x1291, whose frame memory, frame counter and
// sensor bridge it uses; the exposure, trigger, sequencer, gain rows, black
// levels, mode programs and cooling are the auto-focus design's it shares
// with ATR3CMOS61040KMA (af_board_1291.h), the conversion gain and vertical
// window the 6224 x 4168 sensor's (sensor6224), the rest its own sensor's.
// The camera's parts first: the board records' Board() below hides the
// class's name.
#include "models/common/usb_camera.h"

#include "models/group04/af_board_1291.h"

#include <algorithm>
#include <memory>

#include "base/trace.h"
#include "host/clock.h"
#include "models/group04/atr3cmos25940kma.h"
#include "usb/board_registers.h"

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

// The records' Board() hides the class's name here.
using AnyBoard = class Board;

// The sensor. A sensor of its own: its frame follows the precise rate; in
// trigger mode an exposure from 5 s switches sensor and board into the
// FPGA-timed long exposure that counts two frames a trigger; its line
// length at full bandwidth follows the window's width. No rule of the
// board's described cameras holds these.
class Atr3cmos25940kmaSensor final : public AfSensor1291 {
 public:
  Atr3cmos25940kmaSensor() : AfSensor1291(model::kSensor, kBoard) {}

  bool WriteSpeed(AnyBoard& board, uint16_t level, const SensorState& s, HRESULT* hr) override {
    line_ = SpeedLine(board, level, kSpeedLine, kFastFullHigh, s);
    CSonyCmos& usb = Timed(board).Usb();
    usb.bWriteReg(reg::kLineLength, static_cast<uint16_t>(line_));
    *hr = usb.bWriteReg(reg::kPacing, s.highBitDepth ? 2000 : 400);
    return true;
  }

  bool StartStream(AnyBoard& board, const SensorState& s, HRESULT* out) override {
    BoardTimedBulkBoard& b = Timed(board);
    CSonyCmos& usb = b.Usb();
    HRESULT hr;
    if (s.triggerMode) {
      if ((hr = usb.bWriteReg(boardio::kFrameCounter, 0)) < 0 || (hr = usb.DdrFlush()) < 0) {
        *out = hr;
        return true;
      }
    } else if ((hr = usb.DdrFlush()) < 0 || (hr = usb.bWriteReg(boardio::kFrameCounter, 0xFFFF)) < 0) {
      *out = hr;
      return true;
    }
    if ((hr = usb.bWriteReg(ioboard::kSensorTrigger, s.triggerMode ? 1 : 0)) < 0 ||
        (hr = b.Io().SetTriggerSource(afboard::kSoftwareSource)) < 0) {
      *out = hr;
      return true;
    }
    *out = usb.bWriteReg(afboard::kStream, 1);
    return true;
  }

  // The full readout's program for the new width, the camera's region, the
  // line length, then the width on the board.
  bool SwitchDepth(AnyBoard& board, const SensorState& s) override {
    CSonyCmos& usb = Timed(board).Usb();
    if (s.resolution == 0) WriteMode(board, s);
    const RECT stored{usb.roiDevice[0], usb.roiDevice[1], usb.roiDevice[2], usb.roiDevice[3]};
    const RECT r = WholeWindowIfZero(stored, s.rowWidth, s.rowHeight);
    SetWindow(board, static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
              static_cast<uint16_t>(r.left), static_cast<uint16_t>(r.top), s);
    LineOfBandwidth(board, s.bandwidth, true, s);
    usb.bWriteReg(ioboard::kHighBitDepth, s.highBitDepth ? 1 : 0);
    return true;
  }

  // The 6224 sensor's conversion gain with the pipeline's gain.
  bool WriteConversionGain(AnyBoard& board, int32_t mode, const SensorState&, HRESULT* hr) override {
    const uint16_t gain = Timed(board).Camera().PipelineGainOr(100);
    const RegRow row = sensor6224::CgRow(std::max<uint16_t>(gain, 100), mode != 0);
    *hr = Timed(board).Usb().bWriteReg(row.reg, row.value);
    return true;
  }

  // At full resolution the program of the width and the low-noise state,
  // the board's crop row, then the line length.
  bool WriteLowNoise(AnyBoard& board, int32_t, const SensorState& s, HRESULT* hr) override {
    *hr = S_OK;
    if (s.resolution != 0) return true;
    SendFullRows(board, s);
    Timed(board).Usb().bWriteReg(reg::kCropTop, LowNoise(board) ? 43 : 45);
    LineOfBandwidth(board, s.bandwidth, true, s);
    return true;
  }

  bool MinFrameRate(const SensorState&, uint32_t* rate) override {
    const uint64_t clocks = uint64_t{baseLine_ ? baseLine_ : 1} * 0xFFFFFEu;
    *rate = board1291::Clocks32(sensor6224::kFrameClock10 / clocks + 1);
    return true;
  }

  bool Bandwidth(AnyBoard& board, uint32_t percent, bool apply, const SensorState& s, HRESULT* hr) override {
    *hr = LineOfBandwidth(board, percent, apply, s);
    return true;
  }

  // The window (all zero: the whole frame), then the bandwidth's line.
  bool WriteWindow(AnyBoard& board, const RECT& rect, const SensorState& s, const SpeedAgain&, HRESULT* hr) override {
    const RECT r = WholeWindowIfZero(rect, s.rowWidth, s.rowHeight);
    SetWindow(board, static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
              static_cast<uint16_t>(r.left), static_cast<uint16_t>(r.top), s);
    *hr = LineOfBandwidth(board, s.bandwidth, true, s);
    return true;
  }

  // None refused; the count stored, twice less one while the long exposure
  // counts two frames a trigger.
  bool WriteBurstCount(AnyBoard& board, uint16_t frames, const SensorState&, HRESULT* hr) override {
    *hr = frames == 0 ? E_INVALIDARG : Burst(board, frames);
    return true;
  }

  // The new readout with the sensor in standby, exposure and gain again,
  // then the frames.
  HRESULT StillSteps(AnyBoard& board, const SensorState& s) override {
    BoardTimedBulkBoard& b = Timed(board);
    CSonyCmos& usb = b.Usb();
    usb.bWriteReg(boardio::kFrameCounter, 0);
    const RegRow standby = Sen(sensor6224::kStandby, 0x01), run = Sen(sensor6224::kStandby, 0x00);
    usb.bWriteReg(standby.reg, standby.value);
    WriteMode(board, s);
    b.Camera().GainAgain();
    usb.bWriteReg(run.reg, run.value);
    host::SleepMs(50);
    return usb.bWriteReg(boardio::kFrameCounter, 0xFFFF);
  }

 protected:
  // The sensor's rows of the window: binned it reads the window's rows and
  // the board crops the columns; at full resolution the sensor cuts both.
  void SetWindow(AnyBoard& board, uint16_t w, uint16_t h, uint16_t x, uint16_t y, const SensorState& s) override {
    winW_ = w;
    winH_ = h;
    const auto res = static_cast<uint8_t>(s.resolution);
    const uint16_t left = static_cast<uint16_t>(res == 0 ? 6 : res == 1 ? (x + 24) / 4 : (x + 16) / 4);
    const uint16_t top = res == 0 ? static_cast<uint16_t>(LowNoise(board) ? 43 : 45) : uint16_t{23};
    const auto rows = sensor6224::WindowRows(
        res, w, h, x, y, {{reg::kCropWidth, reg::kCropHeight, reg::kCropLeft, reg::kCropTop}, left, top});
    SendBulkRows(Timed(board).Usb(), rows);
  }

  // The frame of the precise rate, at least the shortest, made even binned
  // 3.
  uint32_t FrameFor(uint32_t line, const SensorState& s) override {
    const uint32_t precise = s.preciseRate;
    const uint64_t product = uint64_t{line} * precise;
    uint32_t frame = std::max(product ? static_cast<uint32_t>(sensor6224::kFrameClock10 / product) : 0u, minFrame_);
    if (s.resolution == 2 && (frame & 1u)) ++frame;
    LOG_DEBUG("%s: vmax = %u, precise = %u, initlength = %u", "SetExpoTimeInternal", frame, precise, line);
    return frame;
  }

  // In trigger mode an exposure from 5 s enters the long exposure, a
  // shorter one leaves it; a stored count is written again for it.
  HRESULT BeforeExposure(AnyBoard& board, uint32_t micros, const SensorState& s) override {
    if (!s.triggerMode) return S_OK;
    CSonyCmos& usb = Timed(board).Usb();
    HRESULT hr = S_OK;
    bool switched = false;
    if (longExposure_ && micros < kLongExposureUs) {
      longExposure_ = false;
      switched = true;
      hr = SendBulkRows(usb, kLeaveLong);
    } else if (!longExposure_ && micros >= kLongExposureUs) {
      longExposure_ = true;
      switched = true;
      hr = SendBulkRows(usb, kEnterLong);
    }
    if (hr < 0) return hr;
    const uint16_t stored = Timed(board).Io().reg03;
    if (switched && stored) WriteBurst(board, stored);
    return S_OK;
  }

  // Back to video the long exposure is left with a short exposure and a
  // pulse (their codes not looked at).
  void LeaveLongExposure(AnyBoard& board) override {
    if (!longExposure_) return;
    longExposure_ = false;
    SendBulkRows(Timed(board).Usb(), kLeaveLong);
    Timed(board).Camera().Expose(50);
    SoftwarePulse(board);
  }

  HRESULT Burst(AnyBoard& board, uint16_t count) override {
    Timed(board).Io().reg03 = count;
    return WriteBurst(board, count);
  }

 private:
  // The shortest frame, the frame memory, the line length of `percent`
  // bandwidth (the full readout's at 8 bits on a fast link by the window's
  // width) and the pacing; with `apply` the precise rate again.
  HRESULT LineOfBandwidth(AnyBoard& board, uint32_t percent, bool apply, const SensorState& s) {
    BoardTimedBulkBoard& b = Timed(board);
    minFrame_ = MinFrameLines(s);
    AfDdrFrame(board, winW_, winH_, s);
    const auto res = static_cast<uint8_t>(ModeIndex(s));
    const bool high = s.highBitDepth;
    if (!s.usb3) {
      baseLine_ = kSlowBase[res][high ? 1 : 0];
    } else if (res == 0 && high) {
      baseLine_ = LowNoise(board) ? 5000 : 2500;
    } else if (res == 0) {
      const double scaled = double(winW_) / sensor6224::kWidth * 1200.0;
      baseLine_ = std::max<uint32_t>(scaled < 65536.0 ? static_cast<uint32_t>(scaled) : 65535u, 450u);
    } else {
      baseLine_ = kSpeedLine[2][1][res][high ? 1 : 0];
    }
    line_ = LineAtBandwidth(baseLine_, percent);
    b.Usb().bWriteReg(reg::kLineLength, static_cast<uint16_t>(line_));
    b.Usb().bWriteReg(reg::kPacing, high ? 2000 : 400);
    if (apply) b.Camera().ApplyPreciseRate();
    return S_OK;
  }

  // The frames a trigger releases (2n - 1 while the long exposure counts
  // two a trigger); the low word's result.
  HRESULT WriteBurst(AnyBoard& board, uint16_t frames) {
    CSonyCmos& usb = Timed(board).Usb();
    const uint32_t f = longExposure_ ? 2u * frames - 1u : frames;
    usb.bWriteReg(kBurstHigh, static_cast<uint16_t>(f >> 16));
    return usb.bWriteReg(afboard::kBurst, static_cast<uint16_t>(f & 0xFFFF));
  }

  bool longExposure_ = false;  // the FPGA-timed long exposure is on
};

}  // namespace

ICam* CreateAtr3cmos25940kma(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  UsbCameraParts parts;
  parts.board = [](CUsb& usb) -> std::unique_ptr<AnyBoard> {
    return std::make_unique<AfBoard1291Board>(static_cast<CSonyCmos&>(usb), kBoard, model::kSensor,
                                              devcap::CapsRule{kCaps, 0, 0, true}, 0);
  };
  parts.sensor = []() -> std::unique_ptr<Sensor> { return std::make_unique<Atr3cmos25940kmaSensor>(); };
  return NewUsbCamera(path, std::move(cfg), model, parts);
}

}  // namespace vantrel
