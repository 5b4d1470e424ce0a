// UCMOS03100KPE's second board: the 2048 x 1536 sensor of UCMOS03100KPE
// behind the C2630 bridge, on the generic camera with the C2630 board and a
// sensor of its own on the family's window base. Its own because its line
// length follows the speed's blanking and the window's width, so the speed
// is written by the window and a new speed only marks the window for the
// next frame (the board says so); its window pauses after the stream's stop
// and asks no identifier, and early boards wait after the close and a still
// switch's stop. No description of the family holds that.
#include "models/group19/ucmos03100kper2.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "base/trace.h"
#include "host/clock.h"
#include "models/board/c2630_board.h"
#include "models/c2630/c2630_usb_camera.h"
#include "models/c2630/chip2630_desc.h"
#include "models/cmos/sensor_2048_8bit.h"
#include "models/common/c2630_board_camera.h"
#include "models/common/c2630_window_sensor.h"
#include "models/core/bridge_sensor_rules.h"
#include "models/core/register_program.h"

namespace vantrel::group19::ucmos03100kper2 {
namespace {

using T = ProgramTarget;
using E = ProgramEnd;

// Sensor registers.
using sensor2048x8::kClock, sensor2048x8::kHBlank, sensor2048x8::kVBlank;
using sensor2048x8::kColumnMode, sensor2048x8::kRowMode;
using sensor2048x8::kColumns, sensor2048x8::kColumnStart, sensor2048x8::kRows, sensor2048x8::kRowStart;
using sensor2048x8::kGains;

constexpr uint32_t kRequestSlots = 10;
// Boards below this revision wait after the transport's close and a still
// switch's stop.
constexpr uint16_t kWaitingBelowRevision = 2;
constexpr uint32_t kCloseWaitMs = 50, kStillWaitMs = 50;

// Reset (10 ms), its release (10 ms), then the sensor's settings.
constexpr RegRow kStartup[] = {{kClock, 0x8000}, {0x0D, 1},      Pause(10),    {0x0D, 0}, Pause(10),
                               {0x20, 0},        {0x1E, 0x8040}, {0x4E, 0x30}, {0x49, 0}};

// The identifier's high byte 0x16 in register 0, read at once and again 50
// ms after each miss, for more than 2000 ms.
constexpr ChipIdWait kChip = {0x0000, 0x1600, 0xFF00, 0, 50, 2001, false};
// Rows to 2 and columns to 8, nothing more; the hook asks no identifier,
// takes x from the left and pauses 50 ms after the stop.
constexpr BridgeWindowSteps kSteps = {{8, 2, 0, 0, 0, 0, 0, false}, false, false, false, 50};

// The pixel clock and blanking by speed: horizontal and vertical at
// resolution 0, then at the reduced ones.
struct SpeedTiming {
  uint16_t clock, horizontal0, vertical0, horizontal, vertical;
};
constexpr SpeedTiming kSpeeds[] = {{0x8002, 899, 100, 349, 150}, {0x8001, 1299, 150, 449, 200},
                                   {0x8001, 899, 100, 349, 150}, {0x8000, 1299, 200, 549, 250},
                                   {0x8000, 899, 100, 449, 200}, {0x8000, 100, 25, 100, 25}};

// A resolution: the sensor reads `scale` rows and columns a pixel from its
// corner; the window's width term is the width and `margin` (the bridge's
// frame takes the same margin past the height); the line length is e +
// max(d, blanking + width term + b); the bridge's corner.
struct Resolution {
  uint16_t scale, row, column, rowsMargin, margin, mode;
  uint16_t b, d, e;
  uint16_t corner;
};
constexpr Resolution kResolution[] = {{1, 16, 27, 8, 9, 0x00, 38, 316, 331, 4},
                                      {2, 16, 28, 7, 4, 0x11, 22, 632, 673, 2},
                                      {3, 18, 30, 11, 4, 0x22, 14, 948, 999, 2}};
// The bridge's words A to E.
constexpr uint16_t kWords[5] = {100, 160, 176, 22000, 22016};

// The exposure clock by speed.
uint32_t ExposureClock(uint32_t speed) { return speed == 0 ? 12 : speed <= 2 ? 24 : 48; }

// The board whose new speed is only kept for the window written before the
// next frame, a speed in force answered S_FALSE.
constexpr C2630BoardDesc kBoard = [] {
  C2630BoardDesc b;
  b.cmos.speedWithWindow = true;
  b.cmos.sameSpeedFalse = true;
  return b;
}();

// Its line follows the speed's blanking and the window's width, so the
// window writes the speed and a new speed only marks the next frame's window.
class Rules : public C2630WindowSensor {
 public:
  explicit Rules(C2630Board& board) : C2630WindowSensor(board, kSteps, kChip, false) {}

  bool WriteExposure(Board&, uint32_t micros, const SensorState& s, HRESULT* hr) override {
    const uint32_t lines = RowClockRows(micros, ExposureClock(s.speed), line_);
    *hr = board_.WriteSensorWord(sensor2048x8::kExposureLines, static_cast<uint16_t>(lines));
    return true;
  }

  bool WriteGain(Board&, uint16_t gain, const SensorState&, HRESULT* hr) override {
    const uint16_t v = sensor2048x8::GainValue(gain);
    const RegRow rows[] = {{kGains[0], v}, {kGains[1], v}, {kGains[2], v}, {kGains[3], v}};
    *hr = board_.Run(Program(T::kSensor, E::kStops, rows));
    return true;
  }

  bool WriteSpeed(Board&, uint16_t, const SensorState& s, HRESULT* hr) override {
    *hr = Speed(s);
    return true;
  }

 private:
  uint32_t Modes() const override { return std::size(kResolution); }
  const Resolution& Res(const SensorState& s) const { return kResolution[ModeIndex(s)]; }

  // The stored speed's clock and blanking (whatever speed it is given), the
  // line length with the window's width term; the vertical blank's result.
  HRESULT Speed(const SensorState& s) {
    const SpeedTiming& t = kSpeeds[std::min<uint32_t>(s.speed, std::size(kSpeeds) - 1)];
    const bool full = s.resolution == 0;
    const uint16_t horizontal = full ? t.horizontal0 : t.horizontal;
    board_.WriteSensorWord(kClock, t.clock);
    vBlank_ = full ? t.vertical0 : t.vertical;
    const Resolution& r = Res(s);
    line_ = static_cast<uint16_t>(r.e + std::max<uint16_t>(r.d, static_cast<uint16_t>(horizontal + width_ + r.b)));
    board_.WriteSensorWord(kHBlank, horizontal);
    return board_.WriteSensorWord(kVBlank, vBlank_);
  }

  HRESULT WriteChipProgram(const SensorState&) override {
    return Bridge(Program(T::kBoard, E::kStops, vantrel::Rows(kChipProgram43Rows<0>)));
  }
  void WriteWindowLists(const SensorState&) override { board_.Run(Program(T::kSensor, E::kQuiet, kStartup)); }
  void WriteWindowClosing(const SensorState&) override {}
  void StillStopped(const SensorState&) override {
    if (board_.Revision() < kWaitingBelowRevision) host::SleepMs(kStillWaitMs);
  }

  // The width term, the speed with it, the sensor's window, the bridge's
  // record, then the exposure again.
  void SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y, const SensorState& s) override {
    const Resolution& r = Res(s);
    width_ = static_cast<uint16_t>(w + r.margin);
    Speed(s);
    const auto at = [](uint16_t reg, uint32_t v) { return RegRow{reg, static_cast<uint16_t>(v)}; };
    const RegRow rows[] = {at(kRowStart, r.scale * uint32_t{y} + r.row),
                           at(kColumnStart, r.scale * uint32_t{x} + r.column),
                           at(kRows, r.scale * uint32_t{h} + r.rowsMargin),
                           at(kColumns, r.scale * uint32_t{width_} - 1),
                           {kRowMode, r.mode},
                           {kColumnMode, r.mode}};
    board_.Run(Program(T::kSensor, E::kQuiet, rows));
    c2630usb::WriteTiming(
        board_.Protocol(),
        {w, r.corner, h, r.corner, line_, static_cast<uint16_t>(line_ - width_),
         static_cast<uint16_t>(vBlank_ + h + r.margin), vBlank_, kWords[0], kWords[1], kWords[2], kWords[3], kWords[4]},
        true);
    LOG_DEBUG("%s", "CallExpoProcTime");
    board_.Camera()->ExposureAgain();
  }

  // The format, the set-up step, the bridge's list, the identifier, the
  // sensor's list, the window; a failed step ends it with its result.
  HRESULT StartUp(const SensorState& s) override {
    HRESULT hr = StartChip(s);
    if (hr < 0 || (hr = board_.Run(Program(T::kSensor, E::kStops, kStartup))) < 0) return hr;
    SetWindow(static_cast<uint16_t>(s.rowWidth), static_cast<uint16_t>(s.rowHeight), 0, 0, s);
    return S_OK;
  }

  uint16_t line_ = 0;    // the line length, in pixel clocks
  uint16_t vBlank_ = 0;  // the speed's vertical blank
  uint16_t width_ = 0;   // the window's width term
};

}  // namespace

ICam* NewUcmos03100kper2(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return NewC2630BoardCamera(
      kBoard, kRequestSlots,
      [](C2630Board& board) {
        board.WaitsAfterClose(kWaitingBelowRevision, kCloseWaitMs);
        return std::make_unique<Rules>(board);
      },
      path, std::move(cfg), model);
}

}  // namespace vantrel::group19::ucmos03100kper2
