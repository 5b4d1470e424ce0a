// ATR3CMOS08290KPF's camera: the generic USB camera holding the
// first-generation Sony board (its frames' trailer by logic version, the
// capability rule, the stored version and the 0x4700 boards' cooling,
// first_board_extras.h) and this sensor. It keeps ATR3CMOS08290KPC's sensor
// programs, shutter, gain, line table and open (models/common/sensor_485a.h,
// cooled_4700.h), but its board has no I/O block, so that camera's I/O-line
// sensor does not hold it: the gate alone is the trigger, the board's frame
// and the exposure's clocks are its only timing, a trigger-mode start primes
// one short frame, and its packet form and crop origin (by firmware
// revision) are its own; no sensor description takes them.
#include "models/group16/atr3cmos08290kpf.h"

#include <memory>

#include "host/clock.h"
#include "models/board/first_board_extras.h"
#include "models/boards/io_board.h"
#include "models/common/cooled_4700.h"
#include "models/common/gated_io_stream.h"
#include "models/common/sensor_485a.h"
#include "models/common/usb_camera.h"
#include "models/core/packet_layout.h"
#include "models/core/sensor_rules.h"
#include "models/sensor/first_board_steps.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_cmos.h"
#include "usb/reg_table.h"

namespace vantrel::group16::atr3cmos08290kpf {
namespace {

namespace sen = sensor485a::reg;
using namespace firststeps;

constexpr uint16_t kReadout = sonyboard::kReadoutMode;  // the sensor's readout mode on the board

// A trigger-mode start's priming frame: 100 us, whose 3478 clocks the
// board is told.
constexpr uint32_t kPrimeMicros = 100;

constexpr SonyBoardSensor kBoard = {cooled4700::kOpen, 0, 68, 1000};
constexpr FrameRead kFrames = {FrameForm::kTrailer68, 0, 0xFFFF, 100.0};
// 0x20000 from the capability byte 56 on that the open reads.
constexpr devcap::CapsRule kCaps = {devcap::kReload, 0, 0, true};
// Rows 0 to 4 of the whole frame, x and width in 24s, y and height in 4s;
// the whole-frame mode at least 312 x 372.
constexpr RoiRule kRoi = {24, 4, 1u, 0, 0, 312, 372, false};

// clang-format off
// The black level's start value, the sensor running, 20 ms.
constexpr RegRow kRun[] = {{0x30DC, 0x0F}, {0x30DD, 0x00}, {sen::kStandby, 0x00}, Pause(20)};
// The gate: one frame released.
constexpr RegRow kOneFrame[] = {{ioboard::kGate, 0}, {ioboard::kGate, 1}, {ioboard::kGate, 0}};
// clang-format on

class Sensor8290kpf : public Sensor {
 public:
  SensorRows ExposureRows(uint32_t, const SensorState&) override { return {}; }
  SensorRows GainRows(uint16_t, const SensorState&) override { return {}; }
  SensorRows SpeedRows(uint16_t, const SensorState&) override { return {}; }

  // The shutter in the sensor's hold, then the board's frame and the
  // exposure's clocks; the sensor's failure ends it before the board.
  bool WriteExposure(Board& board, uint32_t time, const SensorState& s, HRESULT* hr) override {
    *hr = Expose(board, TimingOf(time, s));
    return true;
  }

  bool WriteGain(Board& board, uint16_t gain, const SensorState&, HRESULT* hr) override {
    *hr = sensor485a::WriteGain(First(board).Cam(), sensor485a::GainCode(gain));
    return true;
  }

  // The window's packets (their results dropped), the speed's line, the
  // board's pace word, whose result is the slot's.
  bool WriteSpeed(Board& board, uint16_t level, const SensorState& s, HRESULT* hr) override {
    const PacketLayout p = LayoutOf(PacketRule::kRowHalfKiloPackets, width_, height_, s.highBitDepth ? 2 : 1);
    board.Write(sensor485a::board::kPacketRest, p.tail);
    board.Write(sensor485a::board::kPackets, LowWord(p.packets));
    board.Write(sensor485a::board::kPacketsHigh, LowWord(p.packets >> 16));
    line_ = sensor485a::LineOfSpeed(level, s.usb3, Binned(s), s.highBitDepth);
    board.Write(sensor485a::board::kLineLength, LowWord(line_));
    *hr = board.Write(sensor485a::board::kLinePace, sensor485a::board::kPaceValue);
    return true;
  }

  // Video: the gate open. A trigger mode: one frame of 100 us released
  // through the gate, the real exposure and gain again, the frame memory
  // flushed (its failure returned). Then the stream.
  bool StartStream(Board& board, const SensorState& s, HRESULT* hr) override {
    *hr = S_OK;
    if (!s.triggerMode) {
      board.Write(ioboard::kGate, 0xFFFF);
    } else {
      Expose(board, TimingOf(kPrimeMicros, s));
      Run(board, Program(ProgramTarget::kBoard, ProgramEnd::kStops, kOneFrame));
      Camera(board).ResendExposure();
      host::SleepMs(5);
      if ((*hr = First(board).Cam().DdrFlush()) < 0) return true;
    }
    *hr = board.Write(ioboard::kStream, 1);
    return true;
  }

  // The stream halted while the sample width and the speed for it change,
  // the frame memory flushed.
  bool SwitchDepth(Board& board, const SensorState& s) override {
    gatedio::SwitchSampleWidthHaltedBy(
        First(board).Cam(), s.askedHighBitDepth, [] {}, [&board] { Camera(board).ReapplySpeed(); });
    return true;
  }

  // The stored mode at the gate (shut, then open in video mode), 20 ms, the
  // frame memory flushed; nothing is reported.
  bool SwitchTriggerMode(Board& board, const SensorState& s) override {
    board.Trigger(s.triggerMode ? 0 : 0xFFFF);
    host::SleepMs(20);
    First(board).Cam().DdrFlush();
    return true;
  }

  bool NormalizeRoi(RECT* rect, const SensorState& s) override {
    NormalizeRoiRule(rect, kRoi, s.resolution, s.rowWidth, s.rowHeight);
    return true;
  }

  bool WriteConversionGain(Board& board, int32_t mode, const SensorState&, HRESULT* hr) override {
    *hr = cooled4700::SetSensorCg(First(board).Cam(), mode);
    return true;
  }

  // The rectangle (all zero: the whole resolution); the whole-frame mode's
  // sensor counts its horizontal start from the right edge.
  bool WriteWindow(Board& board, const RECT& rect, const SensorState& s, const SpeedAgain&, HRESULT* hr) override {
    const RECT r = WholeWindowIfZero(rect, s.rowWidth, s.rowHeight);
    const auto right = static_cast<uint32_t>(r.right);
    const uint32_t x = Binned(s) ? static_cast<uint32_t>(r.left) : s.rowWidth - right;
    *hr =
        SetWindow(board, s, LowWord(right - static_cast<uint32_t>(r.left)),
                  LowWord(static_cast<uint32_t>(r.bottom - r.top)), LowWord(x), LowWord(static_cast<uint32_t>(r.top)));
    return true;
  }

  // 100 ms; the board's mode 0; the readout set-up of the mode, the set-up,
  // the sample width (its failure ends the start-up), the readout mode, the
  // black level's start value with the sensor running; the board's ISP.
  bool Start(Board& board, uint32_t, const SensorState& s, HRESULT* out) override {
    *out = Init(board, s);
    return true;
  }
  HRESULT StartBeforeSpeed(Board&, uint32_t, const SensorState&) override { return S_OK; }
  HRESULT StartAfterSpeed(Board&, uint32_t, const SensorState&) override { return S_OK; }

  HRESULT Stop(Board& board) override { return sensor485a::Standby(First(board).Cam()); }

  // The new readout programmed with the stream gated and the sensor in
  // standby; the gain sent again.
  bool StillBegins(Board&, bool, const SensorState&) override { return true; }
  HRESULT StillSteps(Board& board, const SensorState& s) override {
    CSonyCmos& cam = First(board).Cam();
    board.Write(ioboard::kGate, 0);
    cam.bWriteSonyI2C(sen::kStandby, 1);
    host::SleepMs(20);
    ApplyMode(board, s);
    Camera(board).GainAgain();
    host::SleepMs(25);
    cam.bWriteSonyI2C(sen::kStandby, 0);
    host::SleepMs(20);
    return board.Write(ioboard::kGate, 0xFFFF);
  }

 private:
  static bool Binned(const SensorState& s) { return s.resolution != 0; }

  HRESULT Init(Board& board, const SensorState& s) {
    CSonyCmos& cam = First(board).Cam();
    host::SleepMs(100);
    HRESULT hr = board.Write(kReadout, 0);
    if (hr < 0) return hr;
    host::SleepMs(10);
    if (s.resolution < 2 && (hr = sensor485a::WriteStartMode(cam, Binned(s))) < 0) return hr;
    if ((hr = WriteSensorRowsSingly(cam, sensor485a::kSetup)) < 0) return hr;
    if ((hr = board.Write(ioboard::kHighBitDepth, s.highBitDepth ? 1 : 0)) < 0) return hr;
    ApplyMode(board, s);
    if ((hr = WriteSensorRowsSingly(cam, kRun)) < 0) return hr;
    return First(board).IspSetup(2, 2);
  }

  // An exposure's clocks, shutter and frame in lines of `line_`.
  sensor485a::Timing TimingOf(uint32_t time, const SensorState& s) const {
    return sensor485a::TimingOf(time, kClockMHz, line_,
                                Binned(s) ? sensor485a::kBinnedFrame : height_ + sensor485a::kFrameMargin);
  }
  static HRESULT Expose(Board& board, const sensor485a::Timing& t) {
    const HRESULT hr = sensor485a::WriteShutter(First(board).Cam(), t.shutter);
    if (hr < 0) return hr;
    const RegRow rows[] = {{ioboard::kFrameLengthHigh, LowWord(t.frame >> 16)},
                           {ioboard::kFrameLengthLow, LowWord(t.frame)},
                           {ioboard::kExposureHigh, LowWord(t.clocks >> 16)},
                           {ioboard::kExposureLow, LowWord(t.clocks)}};
    return Run(board, Program(ProgramTarget::kBoard, ProgramEnd::kStops, rows));
  }

  // The readout mode's table (a failing write ends it, not the start-up),
  // the board's mode, the whole window.
  void ApplyMode(Board& board, const SensorState& s) {
    CSonyCmos& cam = First(board).Cam();
    if (Binned(s))
      WriteSensorRowsSingly(cam, sensor485a::kMode1);
    else
      WriteSensorRowsSingly(cam, sensor485a::kMode0);
    board.Write(kReadout, Binned(s) ? 1 : 0);
    SetWindow(board, s, LowWord(s.rowWidth), LowWord(s.rowHeight), 0, 0);
  }

  // The window's sensor rows and crop (the crop's origin by the firmware);
  // then the speed again, which sends the exposure again.
  HRESULT SetWindow(Board& board, const SensorState& s, uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
    width_ = w;
    height_ = h;
    CSonyCmos& cam = First(board).Cam();
    if (s.resolution < 2)
      sensor485a::WriteWindowAndCrop(cam, Binned(s), w, h, x, y, cam.revision < kCropRevision ? kEarlyCrop : kCrop);
    return Camera(board).ReapplySpeed();
  }

  uint32_t line_ = 1000;
  uint32_t width_ = 3840, height_ = 2160;
};

}  // namespace

ICam* NewAtr3cmos08290kpf(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  SonyFirstBoardForm form;
  form.frames = &kFrames;
  form.caps = &kCaps;
  form.storedVersion = true;
  form.tec = &cooled4700::kTecFanOffE000;
  form.fanByLowWord = true;
  form.realtimeRegister = ioboard::kSlots;
  return NewUsbCamera(path, std::move(cfg), model,
                      {[form](CUsb& usb) { return NewCooled4700Board(usb, kBoard, form); },
                       [] { return std::make_unique<Sensor8290kpf>(); }});
}

}  // namespace vantrel::group16::atr3cmos08290kpf
