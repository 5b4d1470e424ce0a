// ATR3CMOS16270KMC's camera: the generic USB camera holding the
// long-readout board (board/long_readout_board.h: cooling, packet layout
// and the trailer read) and a sensor of its own on the later board of the
// 4640 x 3506 sensor: unlike the family camera of that board
// (sensor_1200.cpp) it has no long-exposure readout, its crop takes the
// window's rows without leading ones, and every gate value it sets follows
// the sensor's one-frame program. Gain code, shutter rule, line lengths and
// flush are the sensor's rules (sensor_1200_rules.h).
#include "models/group15/atr3cmos16270kmc.h"

#include <iterator>
#include <memory>

#include "host/clock.h"
#include "models/board/long_readout_board.h"
#include "models/boards/atr3cmos16270kmc_map.h"
#include "models/common/usb_camera.h"
#include "models/core/sensor_rules.h"
#include "models/sensor/long_readout_sensor.h"
#include "models/sonycmos/sensor_1200_desc.h"
#include "models/sonycmos/sensor_1200_rules.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_cmos.h"
#include "usb/reg_table.h"

namespace vantrel::group15::atr3cmos16270kmc {
namespace {

using namespace sensor1200;  // NOLINT: the sensor's and board's registers

constexpr int32_t kStartLine = 6440;
constexpr uint32_t kLineClockMHz = 54;
// From the board's kTrailerVersion (its map) on the frame ends in the
// 68-byte trailer with ticks of 118.8 MHz; below it in 20 bytes that carry
// nothing read.
constexpr double kTickMHz = 118.8;

// The open: chip 0x1200 in 0xFFFF read at once and 30 ms after each miss
// for up to 3 s, then the version word in 0xFEFF; the real-time switch in
// the later board's register.
// The frame memory flushed by the readout path's switch, off and on again;
// the gate closed around the sensor's one-frame program, 3 ms before it
// opens to the count.
constexpr LongReadoutBoardForm kBoard = [] {
  LongReadoutBoardForm f;
  f.open = {kChipRegister, kChipId, 0, 30, false, kVersionRegister, false, false, 3000};
  f.gatePauseMs = 3;
  f.realtimeRegister = kRealtimeLater;
  f.storedVersion = true;
  f.flush = kStreamFlush;
  f.gate = LongGate::kShotWithin;
  f.shot = kSingleShot;
  f.shotEntries = static_cast<uint16_t>(std::size(kSingleShot));
  return f;
}();

// The whole frame's rows of each mode and the frame lengths (VMAX) of the
// binned modes and of the whole frame at high bit depth; at 8 bits the
// whole frame's length is the window's rows + 303.
constexpr uint16_t kFull[3][2] = {{4640, 3506}, {2304, 1750}, {1536, 1160}};
constexpr uint32_t kFrameBin2 = 2051, kFrameBin3 = 1540, kFrameWide = 3710, kFrameRowsExtra = 303;

// The board's fixed crops outside the whole frame at 8 bits: width / 4,
// rows, left, top, by whole frame at high depth, mode 1, mode 2.
constexpr uint16_t kCrops[3][8] = {{kWinWidth, 1160, kWinHeight, 3506, kWinLeft, 13, kWinTop, 22},
                                   {kWinWidth, 576, kWinHeight, 1750, kWinLeft, 15, kWinTop, 14},
                                   {kWinWidth, 384, kWinHeight, 1160, kWinLeft, 15, kWinTop, 14}};
// The start: the gate shut, 50 ms, the readout path off.
constexpr uint16_t kHold[] = {kGate, 0, kPauseRegister, 50, kStreamGate, 0};
// The start's first shot: the shot flag raised for 1 ms, 600 ms for it.
constexpr uint16_t kFirstShot[] = {kShot, 1, kPauseRegister, 1, kShot, 0, kPauseRegister, 600};
constexpr uint16_t kReadoutClockValue = 20;

// Lines of 54 MHz clocks against the mode's frame length (at 8 bits the
// whole frame's is the window's rows and 303), a window set with the stream
// stopped and its packets with the readout path off, and the first shot
// fired inside the open gate at the start: no description or named rule.
class Atr3cmos16270kmcSensor : public LongReadoutSensor {
 public:
  explicit Atr3cmos16270kmcSensor(LongReadoutBoard& board)
      : LongReadoutSensor(board, kFull[0][0], kFull[0][1], kStartLine) {}

  // The trailer by board version.
  bool ReadFrame(LongReadoutBoard& board, uint32_t expoMax, FrontBuffer* frame, uint32_t width, uint32_t height,
                 Event* abort, int* got) override {
    *got = board.ReadTrailedFrame(frame, width, height, expoMax, abort, Cam().fpgaVersion >= kTrailerVersion, kTickMHz);
    return true;
  }

  // Lines of the speed's line length in 54 MHz clocks, the shutter rule on
  // the mode's frame length.
  bool WriteExposure(Board&, uint32_t micros, const SensorState& s, HRESULT* hr) override {
    const uint64_t lines = LinesHalfUp(micros, kLineClockMHz, lineLength_);
    *hr = sensor1200::WriteShutter(Cam(), lines, FrameLength(s), kFrameLowLater);
    return true;
  }

  // The whole frame at high bit depth reads the code 12 dB higher.
  bool WriteGain(Board&, uint16_t gain, const SensorState& s, HRESULT* hr) override {
    *hr = sensor1200::WriteGain(Cam(), gain, s.resolution == 0 && s.highBitDepth ? 3.0 : -9.0);
    return true;
  }

  bool WriteSpeed(Board& board, uint16_t level, const SensorState& s, HRESULT* hr) override {
    lineLength_ = LineLength(false, s.usb3, level, Mode(s), s.highBitDepth);
    *hr = board.Write(kLineLengthLater, static_cast<uint16_t>(lineLength_));
    return true;
  }

  // The stream and readout path stopped while the depth and the window are
  // programmed again; the whole frame's sensor mode and set-up first.
  bool SwitchDepth(Board& board, const SensorState& s) override {
    const bool high = s.askedHighBitDepth;
    StopStream(board);
    board.Write(kStreamGate, 0);
    board.Write(kHighBitDepth, high ? 1 : 0);
    if (Mode(s) == 0) {
      board.Write(kSensorMode, high ? kModeFullWide : kModeFull8);
      SensorTable(kSetUpAfterWake);
      SetWindow(winW_, winH_, winX_, winY_, s);
      Camera().GainAgain();
      Cam().bFifoReset();
    } else {
      SetWindow(winW_, winH_, winX_, winY_, s);
    }
    board.Write(kStreamGate, 1);
    if (!s.triggerMode) board.Trigger(0xFFFF);
    return true;
  }

  // The whole frame at 8 bits alone takes a window: 24-pixel columns, even
  // rows, at least 240 x 240.
  bool NormalizeRoi(RECT* rect, const SensorState& s) override {
    if (Mode(s) != 0 || s.highBitDepth) {
      *rect = {0, 0, static_cast<int32_t>(s.rowWidth), static_cast<int32_t>(s.rowHeight)};
      return true;
    }
    static constexpr RoiRule kRule = {24, 2, 1u, kFull[0][0], kFull[0][1], 240, 240, false};
    NormalizeRoiRule(rect, kRule, 0, kFull[0][0], kFull[0][1]);
    return true;
  }

  // The gate closed, the sensor in standby.
  HRESULT Stop(Board& board) override {
    board.Trigger(0);
    return Cam().bWriteSensor16(kStandby, 0);
  }

 protected:
  // The window stored, the stream stopped, the sensor's rows and the
  // board's crop of the mode, the speed and exposure again, the packets
  // with the readout path off; in video mode the gate open again. Results
  // are not reported.
  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y, const SensorState& s) override {
    StoreWindow(w, h, x, y);
    StopStream(board_);
    const bool wide = s.highBitDepth;
    board_.Write(kHighBitDepth, wide ? 1 : 0);
    const uint8_t mode = Mode(s);
    if (mode == 0 && !wide) {
      const uint16_t rows[] = {kRowsA,         static_cast<uint16_t>(h + 28),
                               kRowsB,         static_cast<uint16_t>(h + 29),
                               kRowsC,         static_cast<uint16_t>(h + 28),
                               kFirstRow,      static_cast<uint16_t>(y + 35),
                               kLastRow,       static_cast<uint16_t>(h + y + 50),
                               kRowsEnd,       static_cast<uint16_t>(h + 80),
                               kPauseRegister, 10};
      SensorTable(rows);
      board_.Write(kWinWidth, static_cast<uint16_t>(w / 4));
      board_.Write(kWinHeight, h);
      board_.Write(kWinLeft, static_cast<uint16_t>(x / 4 + 13));
      board_.Write(kWinTop, 20);
    } else {
      Cam().bWriteRegTable(kCrops[mode], static_cast<uint16_t>(std::size(kCrops[0])));
    }
    Camera().ReapplySpeed();
    board_.Write(kStreamGate, 0);
    board_.WritePacketLayout(w, h, wide, false);
    board_.Write(kStreamGate, 1);
    if (!s.triggerMode) board_.Write(kGate, 0xFFFF);
    return S_OK;
  }

 private:
  // The readout mode: the resolution index (a larger one as the whole frame).
  static uint8_t Mode(const SensorState& s) { return s.resolution < 3 ? static_cast<uint8_t>(s.resolution) : 0; }

  uint32_t FrameLength(const SensorState& s) const {
    const uint8_t mode = Mode(s);
    if (mode == 1) return kFrameBin2;
    if (mode == 2) return kFrameBin3;
    return s.highBitDepth ? kFrameWide : winH_ + kFrameRowsExtra;
  }

  // ICam 194: the sensor programmed for the current mode and depth. Only
  // the board's hold and the sensor's two lists end it on a failure.
  HRESULT StartUp(Board& board, const SensorState& s) override {
    const uint8_t mode = Mode(s);
    const bool wide = s.highBitDepth;
    HRESULT hr = Cam().bWriteRegTable(kHold, static_cast<uint16_t>(std::size(kHold)));
    if (hr < 0) return hr;
    board.Write(kBinMode, mode);
    board.Write(kSensorMode, ModeValue(mode, wide));
    host::SleepMs(100);
    SetWindow(kFull[mode][0], kFull[mode][1], 0, 0, s);
    if ((hr = SensorTable(kSetUp)) < 0) return hr;
    board.Write(kHighBitDepth, wide ? 1 : 0);
    Camera().ReapplySpeed();
    board.Write(kReadoutClock, kReadoutClockValue);
    Camera().Expose(1000);
    board.Trigger(0xFFFF);
    if ((hr = SensorTable(kFirstShot)) < 0) return hr;
    board.Trigger(0);
    board.Write(kStreamGate, 1);
    if (!s.triggerMode) board.Trigger(0xFFFF);
    return S_OK;
  }

  // The gate shut and the FIFO reset between pauses of 1 ms.
  void StopStream(Board& board) {
    board.Write(kGate, 0);
    host::SleepMs(1);
    Cam().bFifoReset();
    host::SleepMs(1);
  }

  template <size_t N>
  HRESULT SensorTable(const uint16_t (&pairs)[N]) {
    return Cam().bWriteSensor16Table(pairs, static_cast<uint16_t>(N));
  }
};

}  // namespace

ICam* NewAtr3cmos16270kmc(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return NewUsbCamera(
      path, std::move(cfg), model,
      BoardThenSensor([](CUsb& usb) { return NewLongReadoutBoard(usb, kBoard); },
                      [](LongReadoutBoard& board) { return std::make_unique<Atr3cmos16270kmcSensor>(board); }));
}

}  // namespace vantrel::group15::atr3cmos16270kmc
