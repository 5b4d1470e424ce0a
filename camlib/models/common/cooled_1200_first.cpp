// The camera of the first cooled 4632 x 3506 board (cooled_1200_first.h):
// the generic USB camera holding the long-exposure board
// (board/long_readout_board.h, whose TEC, target and temperature it has and
// whose long readout it never enters) and a sensor of its own: its lines are
// tens (twelves at full depth) of a 588.929 MHz clock as on the first
// fan-cooled board, but it keeps lines and frames in registers of its own and
// takes a window the other first board does not. Gain, shutter rule, mode
// values and line table are the sensor's rules (sensor_1200_rules.h); the
// board gates the stream after the sensor's shot flag.
#include "models/common/cooled_1200_first.h"

#include <iterator>
#include <memory>

#include "host/clock.h"
#include "models/board/long_readout_board.h"
#include "models/common/fan_1200_first.h"
#include "models/common/usb_camera.h"
#include "models/sensor/long_readout_sensor.h"
#include "models/sonycmos/sensor_1200_desc.h"
#include "models/sonycmos/sony_cmos.h"
#include "usb/reg_table.h"

namespace vantrel {
namespace {

using namespace sensor1200;  // NOLINT: the sensor's and board's registers

constexpr int32_t kStartLine = 6440;
constexpr double kLineClockMHz = 588.929;
constexpr uint16_t kLineLength = 0x4A00;
constexpr uint16_t kFull[3][2] = {{4632, 3506}, {2304, 1750}, {1536, 1168}};
constexpr uint32_t kFrameBin2 = 2051, kFrameBin3 = 1540, kFrameWide = 3710, kFrameRowsExtra = 101;
constexpr uint32_t kRunInMs = 600;

// Chip 0x1200 in 0xFFFF, read at once and 30 ms after each miss, for 2 s;
// the gate after the sensor's shot flag.
constexpr uint16_t kGateShot[] = {kShot, 1};
constexpr LongReadoutBoardForm kBoard = [] {
  LongReadoutBoardForm f;
  f.open = {kChipRegister, kChipId, 0, 30, false, 0, false, false, 2000};
  f.gate = LongGate::kShotFirst;
  f.shot = kGateShot;
  f.shotEntries = static_cast<uint16_t>(std::size(kGateShot));
  return f;
}();

// On the long-readout board without its long readout: the fan-cooled first
// board's line rule against frame bases by readout and depth, a window
// cropped in sixths or eighths of its columns, and a 600 ms run-in with the
// gate open at the start and a full-frame depth change: no description.
class Cooled1200FirstSensor : public LongReadoutSensor {
 public:
  Cooled1200FirstSensor(LongReadoutBoard& board, const Cooled1200FirstDesc& desc)
      : LongReadoutSensor(board, kFull[0][0], kFull[0][1], kStartLine), desc_(desc) {}

  bool WriteExposure(Board&, uint32_t micros, const SensorState& s, HRESULT* hr) override {
    const double c = FullDepth(s) ? 12 : 10;
    const auto lines = static_cast<uint64_t>(micros * kLineClockMHz / (c * lineLength_) + 0.5);
    const auto res = static_cast<uint8_t>(s.resolution);
    const uint32_t base = res == 1         ? kFrameBin2
                          : res == 2       ? kFrameBin3
                          : s.highBitDepth ? kFrameWide
                                           : winH_ + kFrameRowsExtra;
    *hr = sensor1200::WriteShutter(Cam(), lines, base, kFrameLowLater);
    return true;
  }

  bool WriteGain(Board&, uint16_t gain, const SensorState& s, HRESULT* hr) override {
    *hr = sensor1200::WriteGain(Cam(), gain, FullDepth(s) ? 3.0 : -9.0);
    return true;
  }

  bool WriteSpeed(Board& board, uint16_t level, const SensorState& s, HRESULT* hr) override {
    lineLength_ = FirstBoardLine(*desc_.lines, s.usb3, level, static_cast<uint8_t>(s.resolution), s.highBitDepth);
    *hr = board.Write(kLineLength, static_cast<uint16_t>(lineLength_));
    return true;
  }

  // Results in between are not looked at: the legacy start's last step
  // ends the change whatever went before.
  bool SwitchDepth(Board& board, const SensorState& s) override {
    CSonyCmos& cam = Cam();
    const bool high = s.askedHighBitDepth;
    cam.bLegacyInit(0);
    board.Write(kHighBitDepth, high ? 1 : 0);
    if (s.resolution == 0) {
      board.Write(kSensorMode, high ? kModeFullWide : kModeFull8);
      const uint16_t setUp[] = {kPauseRegister, desc_.depthPauseMs, kClamp, 0x1041, kBlackA, 0, kBlackB, 0};
      cam.bWriteSensor16Table(setUp, static_cast<uint16_t>(std::size(setUp)));
      SetWindow(winW_, winH_, winX_, winY_, s);
      Camera().GainAgain();
      Camera().Expose(1000);
      RunIn(board, false);
      cam.bFifoReset();
      if (!s.triggerMode) board.Trigger(0xFFFF);
    }
    Camera().ReapplySpeed();
    cam.bLegacyInit(3);
    return true;
  }

  // At 8 bits in the whole frame: 24-pixel columns, even rows, at least
  // 240 x 240; elsewhere the rounded rectangle as it is.
  bool NormalizeRoi(RECT* rect, const SensorState& s) override {
    static constexpr RoiRule kRule = {24, 2, 1u, kFull[0][0], kFull[0][1], 240, 240, false};
    NormalizeRoiRule(rect, kRule, s.resolution == 0 && !s.highBitDepth ? 0 : 1, kFull[0][0], kFull[0][1]);
    return true;
  }

  // The gate closed (its result not looked at), the sensor in standby.
  HRESULT Stop(Board& board) override {
    board.Trigger(0);
    return Cam().bWriteSensor16(kStandby, 0);
  }

 protected:
  // The sensor reads only the window's rows at 8 bits in the whole frame;
  // the board crops the rest. Then the speed forced, whose result is
  // returned; the writes' results are not looked at.
  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y, const SensorState& s) override {
    StoreWindow(w, h, x, y);
    const auto res = static_cast<uint8_t>(s.resolution);
    if (res == 1 || res == 2) {
      const uint16_t crop[] = {
          kWinWidth, static_cast<uint16_t>(w / 6),      kWinHeight, h,
          kWinLeft,  static_cast<uint16_t>(x / 6 + 17), kWinTop,    static_cast<uint16_t>(y + (res == 1 ? 12 : 8))};
      WriteEach(crop);
    } else {
      const bool wide = s.highBitDepth;
      if (!wide) {
        const uint16_t rows[] = {
            kRowsA,   static_cast<uint16_t>(h + 28),     kRowsB,         static_cast<uint16_t>(h + 29),
            kRowsC,   static_cast<uint16_t>(h + 28),     kFirstRow,      static_cast<uint16_t>(y + 34),
            kLastRow, static_cast<uint16_t>(h + y + 49), kPauseRegister, 10};
        Cam().bWriteSensor16Table(rows, static_cast<uint16_t>(std::size(rows)));
      }
      const uint16_t crop[] = {
          kWinWidth, static_cast<uint16_t>(w / 8),      kWinHeight, h,
          kWinLeft,  static_cast<uint16_t>(x / 8 + 10), kWinTop,    static_cast<uint16_t>(wide ? y + 20 : 20)};
      WriteEach(crop);
    }
    return Camera().ReapplySpeed();
  }

 private:
  static bool FullDepth(const SensorState& s) { return s.resolution == 0 && s.highBitDepth; }

  // Each pair written whatever the one before returned.
  template <size_t N>
  void WriteEach(const uint16_t (&pairs)[N]) {
    for (size_t i = 0; i + 1 < N; i += 2) board_.Write(pairs[i], pairs[i + 1]);
  }

  // The gate opened for 600 ms, then closed; the first failure ends it
  // when `stops`.
  static HRESULT RunIn(Board& board, bool stops) {
    HRESULT hr = board.Trigger(0xFFFF);
    if (hr < 0 && stops) return hr;
    host::SleepMs(kRunInMs);
    hr = board.Trigger(0);
    return stops ? hr : S_OK;
  }

  HRESULT StartUp(Board& board, const SensorState& s) override {
    CSonyCmos& cam = Cam();
    HRESULT hr = cam.bWriteSensor16Table(kWakeProgram, static_cast<uint16_t>(std::size(kWakeProgram)));
    if (hr < 0) return hr;
    const uint8_t res = s.resolution < 3 ? static_cast<uint8_t>(s.resolution) : 0;
    const bool wide = s.highBitDepth;
    board.Write(kBinMode, res);
    board.Write(kSensorMode, ModeValue(res, wide));
    host::SleepMs(50);
    SetWindow(kFull[res][0], kFull[res][1], 0, 0, s);
    if ((hr = cam.bWriteSensor16Table(kSetUp, static_cast<uint16_t>(std::size(kSetUp)))) < 0) return hr;
    board.Write(kHighBitDepth, wide ? 1 : 0);
    host::SleepMs(20);
    Camera().Expose(1000);
    // The colour camera's start stops at a failing write of its run-in.
    if ((hr = RunIn(board, desc_.runInStops)) < 0) return hr;
    if (!s.triggerMode && (hr = board.Trigger(0xFFFF)) < 0 && desc_.runInStops) return hr;
    return S_OK;
  }

  const Cooled1200FirstDesc& desc_;
};

}  // namespace

ICam* NewCooled1200FirstCamera(const Cooled1200FirstDesc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                               const CamModel* model) {
  return NewUsbCamera(path, std::move(cfg), model,
                      BoardThenSensor([](CUsb& usb) { return NewLongReadoutBoard(usb, kBoard); },
                                      [&desc](LongReadoutBoard& board) {
                                        return std::make_unique<Cooled1200FirstSensor>(board, desc);
                                      }));
}

}  // namespace vantrel
