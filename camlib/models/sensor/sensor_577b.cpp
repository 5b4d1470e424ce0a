// The chip-0x577B sensor on the first-generation Sony board: every setting
// is one held list of the sensor's own registers (lines, frame and line
// lengths in the sensor, the long exposure's halvings), which no bridged
// row reaches, and its line follows the window's width; so the sensor keeps
// its window and line and writes its lists through the board.
#include "models/sensor/sensor_577b.h"

#include <iterator>

#include "host/clock.h"
#include "models/board/sony_first_board.h"
#include "models/core/sensor_rules.h"

namespace vantrel {
namespace {

namespace s577 = sensor577b;

constexpr uint32_t kResetMs = 10;
constexpr uint32_t kStillStopMs = 20, kStillModeMs = 25;
constexpr uint32_t kGatePauseMs = 10;
constexpr int32_t kAlign = 4, kMinWidth = 256, kMinHeightFull = 1840, kMinHeightBinned = 376;

// A value of two registers, its high byte at the lower address.
constexpr RegRow High(uint16_t reg, uint32_t value) { return {reg, static_cast<uint16_t>(value >> 8 & 0xFF)}; }
constexpr RegRow Low(uint16_t reg, uint32_t value) {
  return {static_cast<uint16_t>(reg + 1), static_cast<uint16_t>(value & 0xFF)};
}

// Rows for the board to send to the sensor as one list.
template <size_t N>
SensorRows SensorList(const RegRow (&rows)[N]) {
  SensorRows out;
  for (const RegRow& r : rows) out.Row(kSensorListRow | r.reg, r.value);
  return out;
}

SonyFirstBoard& Sony(Board& board) { return static_cast<SonyFirstBoard&>(board); }

// Every setting one held list of the sensor's own registers with a line
// following the window's width, which no bridged row reaches.
class Sensor577b : public Sensor {
 public:
  explicit Sensor577b(const Sensor577bDesc& d)
      : d_(d), width_(d.fullWidth), height_(d.fullHeight), line_(d.board.initialLine) {}

  uint32_t Modes() const override { return std::size(d_.modes); }

  SensorRows ExposureRows(uint32_t micros, const SensorState&) override {
    const s577::Exposure e = s577::ExposureOf(micros, line_, height_);
    const RegRow rows[] = {{s577::kHold, 1},
                           High(s577::kLines, e.lines),
                           Low(s577::kLines, e.lines),
                           High(s577::kFrameLength, e.frame),
                           Low(s577::kFrameLength, e.frame),
                           {s577::kShiftA, static_cast<uint16_t>(e.shift)},
                           {s577::kShiftB, static_cast<uint16_t>(e.shift)},
                           {s577::kHold, 0}};
    return SensorList(rows);
  }

  SensorRows GainRows(uint16_t gain, const SensorState&) override {
    const uint16_t code = s577::GainCodeOf(gain);
    const RegRow rows[] = {{s577::kHold, 1}, High(s577::kGain, code), Low(s577::kGain, code), {s577::kHold, 0}};
    return SensorList(rows);
  }

  SensorRows SpeedRows(uint16_t level, const SensorState& s) override {
    const uint16_t line =
        s577::LineOf(d_.lines, level, static_cast<uint8_t>(s.resolution), s.usb3, s.highBitDepth, width_);
    line_ = line;
    const RegRow rows[] = {
        {s577::kHold, 1}, High(s577::kLineLength, line), Low(s577::kLineLength, line), {s577::kHold, 0}};
    return SensorList(rows);
  }

  bool NormalizeRoi(RECT* rect, const SensorState& s) override {
    const auto mode = static_cast<uint8_t>(s.resolution);
    const RoiRule rule = {
        kAlign, kAlign, kAllResolutions, 0, 0, kMinWidth, mode == 0 ? kMinHeightFull : kMinHeightBinned, false};
    NormalizeRoiRule(rect, rule, mode, s.rowWidth, s.rowHeight);
    return true;
  }

  // The window, then the speed again for its line (the results are not
  // looked at: `hr` stays S_OK).
  bool WriteWindow(Board& board, const RECT& rect, const SensorState& s, const SpeedAgain& speed, HRESULT*) override {
    Window(board, WindowBoxOf(rect, s.rowWidth, s.rowHeight), s);
    speed();
    return true;
  }

  // The sensor's window and output size in one list, the board's crop in a
  // pair list (neither result looked at): the line follows the width, the
  // frame the height.
  void Window(Board& board, const WindowBox& box, const SensorState& s) {
    width_ = box.w;
    height_ = box.h;
    const s577::Window win = s577::WindowOf(static_cast<uint8_t>(s.resolution), box.w, box.h, box.x, box.y);
    const auto u16 = [](uint32_t v) { return static_cast<uint16_t>(v); };
    const uint16_t ow = u16(box.w + 8), oh = u16(box.h + 8);
    // The window's corners, its output size, the scaler off, the crop
    // inside it at the output size again.
    const RegRow sensor[] = {
        High(s577::kXStart, win.xs),
        Low(s577::kXStart, win.xs),
        High(s577::kYStart, win.ys),
        Low(s577::kYStart, win.ys),
        High(s577::kXEnd, win.xe),
        Low(s577::kXEnd, win.xe),
        High(s577::kYEnd, win.ye),
        Low(s577::kYEnd, win.ye),
        High(s577::kOutputWidth, ow),
        Low(s577::kOutputWidth, ow),
        High(s577::kOutputHeight, oh),
        Low(s577::kOutputHeight, oh),
        {s577::kScaling, 0},
        High(s577::kScale, s577::kUnscaled),
        Low(s577::kScale, s577::kUnscaled),
        High(s577::kCropX, 0),
        Low(s577::kCropX, 0),
        High(s577::kCropY, 0),
        Low(s577::kCropY, 0),
        High(s577::kCropWidth, ow),
        Low(s577::kCropWidth, ow),
        High(s577::kCropHeight, oh),
        Low(s577::kCropHeight, oh),
    };
    Sony(board).SensorList(sensor, static_cast<uint16_t>(std::size(sensor)));
    const RegRow crop[] = {{sonyreg::kCropWidth, u16(box.w >> 2)},
                           {sonyreg::kCropHeight, box.h},
                           {sonyreg::kCropLeft, s577::kBoardLeft},
                           {sonyreg::kCropTop, s577::kBoardTop}};
    Sony(board).BoardList(crop, static_cast<uint16_t>(std::size(crop)));
  }

  // The reset, the sample width, the clocks and set-up (a failure ends the
  // start), the image quality, the mode; after the speed the sensor
  // operating, the board processor (a failure ends it) and the stream.
  HRESULT StartBeforeSpeed(Board& board, uint32_t, const SensorState& s) override {
    SonyFirstBoard& b = Sony(board);
    b.WriteSensor(s577::kReset, 1);
    host::SleepMs(kResetMs);
    b.Write(sonyreg::kHighBitDepth, s.highBitDepth ? 1 : 0);
    HRESULT hr = b.SensorList(d_.clocks.rows, d_.clocks.count);
    if (hr < 0 || (hr = b.SensorList(d_.setup.rows, d_.setup.count)) < 0) return hr;
    b.SensorList(d_.quality.rows, d_.quality.count);
    WriteMode(board, s);
    return S_OK;
  }
  HRESULT StartAfterSpeed(Board& board, uint32_t, const SensorState&) override {
    SonyFirstBoard& b = Sony(board);
    b.WriteSensor(s577::kOperate, 1);
    const HRESULT hr = b.IspSetup(d_.bayer, d_.demosaic);
    if (hr < 0) return hr;
    return b.Write(s577::kStream, 1);
  }

  HRESULT Stop(Board& board) override {
    board.Write(sonyreg::kGate, 0);
    host::SleepMs(kGatePauseMs);
    board.Write(sonyreg::kGate, 0);
    return Sony(board).WriteSensor8(s577::kStopRegister, s577::kStopValue);
  }

  // The sensor stopped, 20 ms, the still's mode; after the speed 25 ms and
  // the sensor operating again, whose result is the switch's.
  bool SwitchesStill() const override { return true; }
  HRESULT StillBeforeSpeed(Board& board, bool, const SensorState& s) override {
    Sony(board).WriteSensor(s577::kOperate, 0);
    host::SleepMs(kStillStopMs);
    WriteMode(board, s);
    return S_OK;
  }
  HRESULT StillAfterSpeed(Board& board, bool, const SensorState&) override {
    host::SleepMs(kStillModeMs);
    return Sony(board).WriteSensor(s577::kOperate, 1);
  }

 private:
  // The readout code, the mode's list, then its whole frame as the window
  // (the camera's speed follows).
  void WriteMode(Board& board, const SensorState& s) {
    const auto mode = static_cast<uint8_t>(ModeIndex(s));
    board.Write(s577::kReadout, mode);
    Sony(board).SensorList(d_.modes[mode].rows, d_.modes[mode].count);
    Window(board, WindowBoxOf(RECT{}, s.rowWidth, s.rowHeight), s);
  }

  const Sensor577bDesc& d_;
  uint16_t width_, height_;  // the current window
  int32_t line_;             // the line length the last speed gave
};

}  // namespace

std::unique_ptr<Sensor> NewSensor577b(const Sensor577bDesc& desc) { return std::make_unique<Sensor577b>(desc); }

}  // namespace vantrel
