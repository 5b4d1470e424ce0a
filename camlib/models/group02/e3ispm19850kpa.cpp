// E3ISPM19850KPA: a colour 5440 x 3648 Sony sensor (bulk target 0x0134)
// read in full, 2 x 2 or 3 x 3 binned, with the board's image processor;
// its open checks the chip (0x283D in board register 0xFF00). Computed
// writes travel as bulk records held by sensor register 0x303F; standby and
// release go register by register through the board's I2C master.
// The generic USB camera holding the short-trailer board (its image
// processor on) and a held sensor of its own: its exposure (lines doubled
// past the shutter's count), speed and window formulas by readout mode
// belong to no rule of the set, and no other camera shares them.
#include <cstdint>
#include <memory>

#include "host/clock.h"
#include "models/board/short_trailer_board.h"
#include "models/common/usb_camera.h"
#include "models/group02/e3ispm19850kpa.h"
#include "models/group02/factories.h"
#include "models/group02/held_sensor.h"
#include "models/sonycmos/sony_bulk.h"

namespace vantrel {
namespace {

constexpr uint32_t kMostLines = 1048559;
constexpr uint32_t kFrameMargin = 4;
constexpr uint32_t kLongShutter = 11;
constexpr uint32_t kWideRegister = 0xFFFF;

namespace m = group02::e3ispm19850kpa;
namespace sr = m::sensor;
using m::kSensor;
using sr::kClockMHz;

// Sensor clocks per line by speed level (3 and above: 740) and link: {fast
// link mode 0 at high bit depth, at 8 bits, mode 1 at high bit depth, at 8
// bits, mode 2; USB 2.0 mode 0, 1, 2}; USB 2.0 values double at high bit
// depth.
constexpr uint16_t kLineLengths[][8] = {{4800, 2400, 1040, 724, 568, 20000, 7240, 5680},
                                        {3120, 1560, 692, 482, 378, 13300, 4820, 3780},
                                        {2400, 1200, 520, 362, 284, 10000, 3620, 2840}};
constexpr uint16_t kOtherLineLength = 740;

using held::AnyBoard;

// The readout mode of the resolution: 0 full, 1 for 2 x 2, 2 for any other.
uint8_t Mode(const SensorState& s) { return s.resolution == 0 ? 0 : s.resolution == 1 ? 1 : 2; }

// Its exposure doubles lines past the shutter's count and its speed and
// window go by readout mode: formulas no rule holds, shared by no camera.
class E3ispm19850kpaSensor : public held::HeldRowsSensor {
 public:
  E3ispm19850kpaSensor() : HeldRowsSensor(kSensor) {}

  bool WriteExposure(AnyBoard& board, uint32_t micros, const SensorState& s, HRESULT* hr) override {
    uint64_t line = line_;
    uint64_t lines = line ? uint64_t{micros} * kClockMHz / line : 0;
    if (lines < 4) lines = 4;
    // A longer exposure than the shutter counts runs with longer lines.
    while (lines >= kMostLines) {
      lines /= 2;
      line *= 2;
    }
    const uint32_t h = winH_;
    const uint8_t mode = Mode(s);
    uint32_t frame = mode == 1 ? 2 * h + 192 : mode == 2 ? 3 * h + 552 : h + 145;
    uint32_t shutter = kLongShutter;
    if (lines < frame - kFrameMargin)
      shutter = frame - static_cast<uint32_t>(lines);
    else
      frame = static_cast<uint32_t>(lines) + kFrameMargin;
    const auto narrowLine = static_cast<uint32_t>(line > kWideRegister ? kWideRegister : line);
    const RowList<10> rows(RegRow{sr::kExposureLead[0], 0}, RegRow{sr::kExposureLead[1], 0},
                           RegRow{sr::kExposureLead[2], 0}, Wide(sr::kShutter, shutter, 2),
                           Wide(sr::kFrameLength, frame, 3, 0x0F), Wide(sr::kLineLength, narrowLine, 2));
    *hr = SendHeld(board, rows);
    return true;
  }

  bool WriteGain(AnyBoard& board, uint16_t gain, const SensorState&, HRESULT* hr) override {
    const RowList<3> rows(Wide(sr::kGain, ReciprocalGainCode(gain), 2, 0x07), RegRow{sr::kGainTail, 0});
    *hr = SendHeld(board, rows);
    return true;
  }

  bool WriteSpeed(AnyBoard& board, uint16_t level, const SensorState& s, HRESULT* hr) override {
    const bool high = s.highBitDepth, fast = s.usb3;
    const uint8_t mode = Mode(s);
    uint32_t line = kOtherLineLength;
    if (level < 3) {
      const uint16_t* row = kLineLengths[level];
      line = fast ? row[mode == 0 ? (high ? 0 : 1) : mode == 1 ? (high ? 2 : 3) : 4] : row[5 + mode];
    }
    if (!fast && high) line *= 2;
    line_ = line;
    const RowList<2> rows(Wide(sr::kLineLength, line_, 2));
    *hr = SendHeld(board, rows);
    return true;
  }

  bool NormalizeRoi(RECT* rect, const SensorState& s) override {
    static constexpr RoiRule kRule = {12, 4, kAllResolutions, 0, 0, 720, 372, false};
    NormalizeRoiRule(rect, kRule, s.resolution, s.rowWidth, s.rowHeight);
    return true;
  }

  bool WriteWindow(AnyBoard& board, const RECT& rect, const SensorState& s, const SpeedAgain& speed,
                   HRESULT* hr) override {
    const RECT r = WholeWindowIfZero(rect, s.rowWidth, s.rowHeight);
    *hr = SetWindow(board, s, static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
                    static_cast<uint16_t>(r.left), static_cast<uint16_t>(r.top), speed);
    return true;
  }

 private:
  HRESULT StartUp(AnyBoard& board, const SensorState& s) override {
    CSonyCmos& cam = Cam(board);
    cam.bWriteSonyI2C(sonyreg::kStandby, 0x0A);
    HRESULT hr = SendRows(board, m::kPowerUp);
    if (hr < 0) return hr;
    SendRows(board, m::kFirstStart);
    host::SleepMs(5);
    cam.bWriteSonyI2C(sonyreg::kStandby, 0);
    host::SleepMs(20);
    SendRows(board, m::kSecondStart);
    board.Write(bulkreg::kHighBitDepth, s.highBitDepth ? 1 : 0);
    WriteModeTable(board, s);
    if ((hr = cam.IspSetup(4, 1)) < 0) return hr;
    return board.Write(bulkreg::kStream, 1);
  }

  // The window of w x h pixels at x, y of the mode and the board's crop in
  // one bulk list, then the speed again (its result).
  HRESULT SetWindow(AnyBoard& board, const SensorState& s, uint16_t w, uint16_t h, uint16_t x, uint16_t y,
                    const SpeedAgain& speed) {
    winH_ = h;
    const m::WindowForm& f = m::kWindows[Mode(s)];
    const auto column = static_cast<uint16_t>(f.xScale * x + 120);
    // Taller than the mode's rows, the offset is negative: 16-bit two's complement.
    const auto offset = static_cast<uint16_t>((f.vBase - h) / 8);
    BulkList list(kSensorTarget);
    list.S(sensor_.holdRegister, 1).S(sr::kWindowMode, f.r3006).S(sr::kWindowMode2, 0x50).S(sr::kWindowMode3, 0x10);
    list.S(sr::kColumnLow, column & 0xFF).S(sr::kColumnHigh, (column >> 8) & 0x1F);
    list.S(sr::kColumnTail, 0xF1).S(sr::kColumnTail2, 0x15);
    list.S(sr::kTopLow, (y >> 1) & 0xFF).S(sr::kTopHigh, (y >> 9) & 0x0F);
    list.S(sr::kOffsetLow, offset & 0xFF).S(sr::kOffsetHigh, (offset >> 8) & 7);
    list.S(sr::kRowEndLow, (h + f.p) & 0xFF).S(sr::kRowEndHigh, ((h + f.p) >> 8) & 0x1F);
    list.S(sr::kRowEnd2Low, (h + f.q) & 0xFF).S(sr::kRowEnd2High, ((h + f.q) >> 8) & 0x1F);
    list.S(sr::kWindowMode4, f.r3033).S(sensor_.holdRegister, 0);
    list.B(bulkreg::kCropWidth, w / 4).B(bulkreg::kCropHeight, h).B(bulkreg::kCropLeft, f.boardX);
    list.B(bulkreg::kCropTop, f.boardY);
    SendBulk(Cam(board), list);
    return speed();
  }

  // The readout program of the resolution, then its whole window.
  void WriteModeTable(AnyBoard& board, const SensorState& s) override {
    const uint8_t mode = Mode(s);
    board.Write(bulkreg::kReadout, mode);
    RowList<11> rows;
    for (const auto& r : m::kModeRows) rows.Add(RegRow{r[0], r[1 + mode]});
    SendHeld(board, rows);
    SetWindow(board, s, static_cast<uint16_t>(s.rowWidth), static_cast<uint16_t>(s.rowHeight), 0, 0, SpeedOf(board));
  }
};

}  // namespace

ICam* CreateE3ispm19850kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  ShortTrailerBoardForm form;
  form.open = m::kOpen;
  form.isp = true;
  return NewUsbCamera(path, std::move(cfg), model,
                      {[form](CUsb& usb) { return NewShortTrailerBoard(usb, form); },
                       [] { return std::make_unique<E3ispm19850kpaSensor>(); }});
}

}  // namespace vantrel
