// ATR3CMOS00390KMB's camera: the generic USB camera holding the first
// cooled board of the short-wave-infrared cameras (board/swir_first_cooled_board.h)
// and the 720 x 540 sensor of chip 0x287A behind its bridge. A sensor of its
// own: its programs, its rows held by sensor register 0x0208 and its columns
// counted from the right edge are no sensor description's.
#include "models/group19/atr3cmos00390kmb.h"

#include <cmath>
#include <cstdint>
#include <memory>

#include "host/clock.h"
#include "models/board/swir_first_cooled_board.h"
#include "models/boards/io_board.h"
#include "models/boards/swir_sony_board.h"
#include "models/common/usb_camera.h"
#include "models/core/register_program.h"
#include "models/core/sensor_rules.h"
#include "models/sensor/own_list_sensor.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_cmos.h"

namespace vantrel::group19::atr3cmos00390kmb {
namespace {

// Board registers.
constexpr uint16_t kSampleWidth = sonyboard::kHighBitDepth, kLine = swirsony::cooled::kLine;
constexpr uint16_t kFrameHigh = swirsony::cooled::kFrameHigh, kFrameLow = swirsony::cooled::kFrameLow;
constexpr uint16_t kCropWidth = ioboard::kCropWidth, kCropHeight = ioboard::kCropHeight, kCropLeft = ioboard::kCropLeft,
                   kCropTop = ioboard::kCropTop;
constexpr uint16_t kMemoryHold = ioboard::kFlushStrobe, kStream = ioboard::kStream, kGate = ioboard::kGate;

constexpr uint16_t kWidth = 720, kHeight = 540;
constexpr uint32_t kFrameBeyondWindow = 46, kShutterLines = 15, kLongFromBeyondWindow = 31;
constexpr double kLineMHz = 50.0;

// A sensor register through the bridge.
constexpr RegRow Sen(uint16_t s, uint8_t d) {
  return Page(static_cast<uint8_t>(s >> 8), static_cast<uint8_t>(s & 0xFF), d);
}
constexpr RegRow kHold = Sen(0x0208, 1), kRelease = Sen(0x0208, 0);

// clang-format off
constexpr RegRow kClock[] = {Sen(0x0289, 0xB0), Sen(0x028A, 0x0F), Sen(0x028B, 0xB0), Sen(0x028C, 0x0C), Pause(10)};
constexpr RegRow kClosing[] = {
    Sen(0x020D, 0x28), Sen(0x020E, 0x02), Sen(0x0210, 0x4A), Sen(0x0211, 0x02), Sen(0x02AF, 0x0D), Sen(0x041A, 0x00),
    Sen(0x0205, 0x21), Sen(0x021B, 0x00), Sen(0x021C, 0x30), Sen(0x0222, 0xF0), Sen(0x0236, 0xF0), Sen(0x0412, 0x08),
    Sen(0x0454, 0x00), Sen(0x0455, 0x00), Sen(0x0500, 0x03), Sen(0x020A, 0x00), Sen(0x0200, 0x00), Pause(30),
    {kStream, 1}};
// clang-format on

// The sample width's three sensor rows: 12 bits or 8.
constexpr RegRow kWide[] = {Sen(0x020C, 0x01), Sen(0x0216, 0x01), Sen(0x0382, 0x04)};
constexpr RegRow kNarrow[] = {Sen(0x020C, 0x02), Sen(0x0216, 0x02), Sen(0x0382, 0x01)};

// The line by level: USB 2.0 (doubled at 12 bits), USB 3 at 12 bits, at 8.
constexpr uint16_t kSlowLines[] = {2060, 1546, 1030};
constexpr uint16_t kFastWideLines[] = {532, 400, 266};
constexpr uint16_t kFastLines[] = {320, 240, 160};

// Chip 0x287A in 0xFFFF, read after 100 ms each time, then the version
// byte and the FPGA version in 0xFEFF.
constexpr BoardChipCheck OpenCheck() {
  BoardChipCheck c{0xFFFF, 0x287A, 100, 0, true, 0xFEFF};
  c.boardVersionAfter = true;
  return c;
}
constexpr BoardChipCheck kOpen = OpenCheck();

SwirFirstCooledBoard& Cooled(Board& board) { return static_cast<SwirFirstCooledBoard&>(board); }

// Rows one write at a time with their pauses, the rows not known left out;
// the first failure ends them.
template <size_t N>
HRESULT WriteSingly(Board& board, const RegRow (&rows)[N]) {
  return RunProgramWith({ProgramTarget::kBoard, ProgramEnd::kStops, rows, static_cast<uint16_t>(N)},
                        [&board](ProgramTarget, uint16_t reg, uint16_t value) { return board.Write(reg, value); });
}
HRESULT WriteSingly(Board& board, const RegRow& row) { return board.Write(row.reg, row.value); }

// Its rows go as the bridge's pair lists, its start-up one sequence.
class Atr3cmos00390kmbSensor : public OwnListSensor {
 public:
  // L = t x 50 / (line + 4), rounded; a count beyond 32 bits as 0, then at
  // least 1. Below the window's rows + 31 the frame stays the window's +
  // 46 and the shutter takes the rest; from there the frame follows.
  bool WriteExposure(Board& board, uint32_t time, const SensorState&, HRESULT* hr) override {
    const double exact = std::trunc(time * kLineMHz / (lineLength_ + 4) + 0.5);
    uint32_t lines = exact > 4294967295.0 ? 0 : static_cast<uint32_t>(exact);
    if (lines == 0) lines = 1;
    uint32_t frame = windowHeight_ + kFrameBeyondWindow, shutter = kShutterLines;
    if (lines < windowHeight_ + kLongFromBeyondWindow)
      shutter = frame - lines;
    else
      frame = lines >= 0xFFFFFFF0u ? 0xFFFFFFFFu : lines + kShutterLines;
    const RowList<7> rows(kHold, Sen(0x028D, shutter & 0xFF), Sen(0x028E, shutter >> 8 & 0xFF),
                          Sen(0x028F, shutter >> 16 & 0x0F), RegRow{kFrameHigh, static_cast<uint16_t>(frame >> 16)},
                          RegRow{kFrameLow, static_cast<uint16_t>(frame & 0xFFFF)}, kRelease);
    *hr = SendPairRows(Cooled(board).Cam(), rows);
    return true;
  }

  // The gain in 0.1 dB, nine bits, held.
  bool WriteGain(Board& board, uint16_t gain, const SensorState&, HRESULT* hr) override {
    const auto code = static_cast<int32_t>(std::trunc(200.0 * std::log10(gain / 100.0)));
    const RowList<4> rows(kHold, Sen(0x0404, code & 0xFF), Sen(0x0405, code >> 8 & 1), kRelease);
    *hr = SendPairRows(Cooled(board).Cam(), rows);
    return true;
  }

  // The frame memory of the window, then the line of the level, the link
  // and the sample width.
  bool WriteSpeed(Board& board, uint16_t level, const SensorState& s, HRESULT* hr) override {
    Cooled(board).SetFrameMemory(windowWidth_, windowHeight_, s.highBitDepth, s.realtime);
    const uint16_t l = level < 2 ? level : 2;
    const bool wide = s.highBitDepth;
    uint32_t line = kSlowLines[l] * (wide ? 2u : 1u);
    if (s.usb3) line = wide ? kFastWideLines[l] : kFastLines[l];
    lineLength_ = line;
    *hr = board.Write(kLine, static_cast<uint16_t>(line));
    return true;
  }

  // The width's rows between the memory's hold and release, then the
  // line and memory of the new width.
  bool SwitchDepth(Board& board, const SensorState& s) override {
    const bool high = s.askedHighBitDepth;
    const RowList<7> rows(RegRow{kMemoryHold, 1}, Sen(0x0200, 0x01), high ? kWide[0] : kNarrow[0],
                          high ? kWide[1] : kNarrow[1], high ? kWide[2] : kNarrow[2],
                          RegRow{kSampleWidth, static_cast<uint16_t>(high ? 1 : 0)}, Sen(0x0200, 0x00));
    SwirFirstCooledBoard& b = Cooled(board);
    SendPairRows(b.Cam(), rows);
    b.Camera().ReapplySpeed();
    host::SleepMs(1);
    board.Write(kMemoryHold, 0);
    return true;
  }

  // Rows to even numbers, columns to multiples of 8, outwards; then the
  // whole frame for an empty rectangle and at least 128 x 32 within it.
  bool NormalizeRoi(RECT* rect, const SensorState&) override {
    if (!rect) return true;
    RECT& r = *rect;
    r.top &= ~1;
    r.bottom = (r.bottom + 1) & ~1;
    r.left &= ~7;
    r.right = (r.right + 7) & ~7;
    if (!r.left && !r.right && !r.top && !r.bottom) {
      r = {0, 0, kWidth, kHeight};
      return true;
    }
    WidenRoiToLeast(r, kWidth, kHeight);
    return true;
  }

  // 12 bits either way, then in quarters, high part first.
  bool WriteBlackLevel(Board& board, uint16_t level, const SensorState& s, HRESULT* hr) override {
    const uint16_t v = static_cast<uint16_t>(static_cast<uint16_t>(s.highBitDepth ? level : level << 4) >> 2);
    WriteSingly(board, Sen(0x0455, v >> 8 & 0x0F));
    *hr = WriteSingly(board, Sen(0x0454, v & 0xFF));
    return true;
  }

  // Columns from the right edge: the sensor starts at 720 - right.
  bool WriteWindow(Board& board, const RECT& rect, const SensorState&, const SpeedAgain& speed, HRESULT* hr) override {
    const RECT r = WholeWindowIfZero(rect, kWidth, kHeight);
    *hr = SetWindow(board, static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
                    static_cast<uint16_t>(kWidth - r.right), static_cast<uint16_t>(r.top), speed);
    return true;
  }

  // Failures of the window and the free run are not looked at.
  bool Start(Board& board, uint32_t, const SensorState& s, HRESULT* result) override {
    *result = StartUp(board, s);
    return true;
  }

  // The gate closed, then the power-down (its first 20 ms the stop's).
  HRESULT Stop(Board& board) override {
    board.Write(kGate, 0);
    Cooled(board).PowerDown();
    return S_OK;
  }

 private:
  HRESULT StartUp(Board& board, const SensorState& s) {
    const bool wide = s.highBitDepth;
    HRESULT hr = board.Write(kSampleWidth, wide ? 1 : 0);
    if (hr < 0 || (hr = WriteSingly(board, Sen(0x0200, 0x01))) < 0) return hr;
    if ((hr = WriteSingly(board, kClock)) < 0) return hr;
    SwirFirstCooledBoard& b = Cooled(board);
    CameraSide& camera = b.Camera();
    SetWindow(board, kWidth, kHeight, 0, 0, [&camera] { return camera.ReapplySpeed(); });
    if ((hr = WriteSingly(board, wide ? kWide : kNarrow)) < 0 || (hr = WriteSingly(board, kClosing)) < 0) return hr;
    if ((hr = b.Flush()) < 0) return hr;
    if (!s.triggerMode) board.Trigger(0xFFFF);
    return S_OK;
  }

  // The sensor's window and the board's crop in one list, then the line
  // and memory of the new window with the exposure, and the flush.
  HRESULT SetWindow(Board& board, uint16_t w, uint16_t h, uint16_t x, uint16_t y, const SpeedAgain& speed) {
    windowWidth_ = w;
    windowHeight_ = h;
    const uint32_t cw = w + 16u, ch = h + 8u;
    const RowList<12> rows(Sen(0x0510, x & 0xFF), Sen(0x0511, x >> 8 & 0x1F), Sen(0x0512, y & 0xFF),
                           Sen(0x0513, y >> 8 & 0x0F), Sen(0x0514, cw & 0xFF), Sen(0x0515, cw >> 8 & 0x1F),
                           Sen(0x0516, ch & 0xFF), Sen(0x0517, ch >> 8 & 0x0F),
                           RegRow{kCropWidth, static_cast<uint16_t>(w >> 2)}, RegRow{kCropHeight, h},
                           RegRow{kCropLeft, 2}, RegRow{kCropTop, 10});
    SwirFirstCooledBoard& b = Cooled(board);
    SendPairRows(b.Cam(), rows);
    speed();
    return b.Flush();
  }

  uint32_t lineLength_ = 160;
  uint32_t windowWidth_ = kWidth, windowHeight_ = kHeight;
};

}  // namespace

ICam* NewAtr3cmos00390kmb(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return NewUsbCamera(path, std::move(cfg), model,
                      {[](CUsb& usb) { return NewSwirFirstCooledBoard(usb, kOpen); },
                       [] { return std::make_unique<Atr3cmos00390kmbSensor>(); }});
}

}  // namespace vantrel::group19::atr3cmos00390kmb
