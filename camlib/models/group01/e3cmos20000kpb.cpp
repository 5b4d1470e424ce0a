// E3CMOS20000KPB: the 5440 x 3648 sensor of E3CMOS20000KPA on the later
// board, on a 49 MHz clock. Registers go as bulk lists of board records; the
// board keeps frame length in 0x0500/0x0600, line length in 0x0700, the
// stream gate in 0x0100, the crop in 0x0800 to 0x0B00 and the frame memory
// layout in 0xB600 to 0xBE00 and 0x5A00 to 0x5E00, and ends each frame with
// a 68-byte trailer (frame number, 180 MHz time stamp). Exposures above 5 s
// in trigger mode run a program of their own.
// The generic USB camera holding that later board (board/sony_later_board.h:
// bulk record lists, its own register map, a 68-byte trailer on a 180 MHz
// clock, the long-exposure trigger) and a sensor of its own, which sizes
// the frame memory's slots from the window and writes every setting as the
// board's lists. No sensor description holds it: no other model stands on
// this board, and its modes, crop biases and slot sizes by resolution are
// formulas of this sensor on it alone.
#include "models/group01/e3cmos20000kpb.h"

#include "host/clock.h"
#include "models/board/sony_later_board.h"
#include "models/common/sensor_5440.h"
#include "models/common/usb_camera.h"
#include "models/core/sensor_rules.h"
#include "models/group01/factories.h"
#include "models/sensor/first_board_steps.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_cmos.h"
#include "models/sonycmos/sony_sensor.h"

namespace vantrel {
namespace {

using namespace group01::e3cmos20000kpb;

namespace s5440 = sensor5440;

constexpr uint32_t kClockMHz = 49;
constexpr ShutterRule kShutter = {15, 0, 15, 15};

// The start-up list: the gate closed, the sensor's set-up, levels and
// restart, the gate open again (the bit-depth row is filled in at run time).
constexpr size_t kBitDepthRow = 1 + 27 + 1;
RowList<48> StartRows(bool high) {
  RowList<48> rows(RegRow{reg::kGate, 0});
  for (const RegRow& r : s5440::kSetup) rows.Add(r);
  rows.Add(Reg(sensor::kAfterSetup, 0x00));
  rows.Add(RegRow{sonyreg::kHighBitDepth, static_cast<uint16_t>(high ? 1 : 0)});
  for (const RegRow& r : s5440::kLevels) rows.Add(r);
  for (const RegRow& r : kRestart) rows.Add(r);
  return rows;
}
static_assert(kBitDepthRow == 29, "the bit-depth row follows the set-up");

// Line lengths by speed (0, 1, 2) and resolution (X of the full width at 0,
// then 1, 2, 3 and above): without link bits, and with them; high bit depth
// in its own columns.
struct SpeedLines {
  uint16_t noLink[4], noLinkHigh[4], link[4], linkHigh[4];
};
constexpr SpeedLines kLines[] = {
    {{21600, 15600, 7500, 6000}, {43200, 31500, 12600, 6000}, {2160, 1560, 750, 600}, {4320, 3150, 1260, 600}},
    {{14400, 10400, 5000, 4000}, {28800, 21000, 8400, 4000}, {1440, 1040, 500, 400}, {2880, 2100, 840, 400}},
    {{7000, 4800, 3000, 2000}, {15000, 10500, 4800, 2000}, {700, 480, 300, 200}, {1500, 1050, 480, 200}},
};
constexpr uint16_t kLineOther = 2160;

// Readout modes by resolution: the sensor's page 0 registers 0x03 to 0x07
// and the board's mode register 0x0400 (the bit-depth switch follows).
struct Mode {
  uint8_t r03, r04, r05, r06, r07;
  uint16_t board;
};
constexpr Mode kModes[] = {{0x00, 0x00, 0x01, 0x20, 0x50, 3},  // r = 0, 8-bit data
                           {0x00, 0x54, 0x41, 0x00, 0x00, 3},
                           {0x22, 0x19, 0x11, 0x50, 0x00, 1},
                           {0x33, 0x2E, 0x18, 0x10, 0x00, 2}};
constexpr Mode kFullHigh = {0x00, 0x00, 0x03, 0x10, 0x00, 0};

// Crop offsets by resolution: left bias, top bias.
constexpr uint16_t kCropBias[4][2] = {{92, 41}, {100, 17}, {48, 15}, {32, 15}};

constexpr int32_t kStartLine = 2320;

SonyLaterBoard& Later(Board& board) { return static_cast<SonyLaterBoard&>(board); }

// It writes every setting itself and runs its whole start in one step
// (firststeps::ListSensor, its window from the left edge).
class Sensor20000kpb : public firststeps::ListSensor {
 public:
  Sensor20000kpb() : ListSensor(false) {}

  bool WriteExposure(Board& board, uint32_t time, const SensorState& s, HRESULT* hr) override {
    const uint8_t r = firststeps::Res(s);
    const uint32_t minLines = r == 1 ? 8 : 4;
    uint32_t n = LinesHalfUp(time, kClockMHz, line_);
    if (n < minLines) n = minLines;
    const uint32_t base = r == 0 ? windowHeight_ + 62u : r == 1 ? 2240u : r == 2 ? 3713u : 3744u;
    const FrameShutter fs = ApplyShutterRule(n, base, kShutter);
    const RowList<4> rows(Reg(s5440::kShutterLow, fs.shutter & 0xFF),
                          Reg(s5440::kShutterHigh, (fs.shutter >> 8) & 0xFF),
                          RegRow{reg::kFrameHigh, static_cast<uint16_t>(fs.frameLength >> 16)},
                          RegRow{reg::kFrameLow, static_cast<uint16_t>(fs.frameLength)});
    *hr = Later(board).SendRows(rows.data(), rows.size());
    return true;
  }

  bool WriteGain(Board& board, uint16_t gain, const SensorState&, HRESULT* hr) override {
    const uint16_t c = ReciprocalGainCode(gain);
    const RowList<2> rows(Reg(s5440::kGainLow, c & 0xFF), Reg(s5440::kGainHigh, (c >> 8) & 0x07));
    *hr = Later(board).SendRows(rows.data(), rows.size());
    return true;
  }

  bool WriteSpeed(Board& board, uint16_t level, const SensorState& s, HRESULT* hr) override {
    SetDdrFrame(board, s, windowWidth_, windowHeight_);
    const uint8_t r = firststeps::Res(s);
    const int column = r < 3 ? r : 3;
    const bool high = s.highBitDepth, link = s.usb3;
    uint32_t line = kLineOther;
    if (level < 3) {
      const SpeedLines& t = kLines[level];
      line = link ? (high ? t.linkHigh : t.link)[column] : (high ? t.noLinkHigh : t.noLink)[column];
    }
    if (r == 0) {  // at full resolution the line follows the window's width
      line = 32 + static_cast<uint32_t>(uint64_t{windowWidth_} * line / 5440u);
      const uint32_t least = link ? 720 : 7200;
      if (line < least) line = least;
    }
    line_ = static_cast<int32_t>(line);
    *hr = board.Write(reg::kLineLength, static_cast<uint16_t>(line));
    return true;
  }

  bool SwitchDepth(Board& board, const SensorState& s) override {
    board.Write(reg::kFlushStrobe, 1);
    host::SleepMs(1);
    Later(board).Cam().bFifoReset();
    host::SleepMs(1);
    board.Write(sonyreg::kHighBitDepth, s.highBitDepth ? 1 : 0);
    board.Write(reg::kFlushStrobe, 0);
    SetWindow(board, s, windowWidth_, windowHeight_, windowX_, windowY_);
    return true;
  }

  bool NormalizeRoi(RECT* rect, const SensorState& s) override {
    static constexpr RoiRule kRoi = {16, 4, kAllResolutions, 0, 0, 256, 32, false};
    NormalizeRoiRule(rect, kRoi, s.resolution, s.rowWidth, s.rowHeight);
    return true;
  }

  bool WriteBlackLevel(Board& board, uint16_t level, const SensorState& s, HRESULT* hr) override {
    const auto c = static_cast<uint8_t>(s.highBitDepth ? level >> 2 : level << 2);
    const RegRow row = Reg(sensor::kBlackLevel, c);
    *hr = board.Write(row.reg, row.value);
    return true;
  }

  HRESULT Stop(Board& board) override { return board.Write(reg::kGate, 0); }

 protected:
  HRESULT Init(Board& board, const SensorState& s) override {
    HRESULT hr = Later(board).SendRows(StartRows(s.highBitDepth));
    if (hr < 0) return hr;
    WriteModeTable(board, s);
    if ((hr = board.Write(reg::kStream, 1)) < 0 || (hr = board.Write(reg::kLongTimer, 1)) < 0) return hr;
    // The start list ends with the gate open; in trigger mode it is shut
    // again, or the sensor would run freely where frames wait for triggers.
    if (s.triggerMode) {
      hr = board.Write(reg::kGate, 0);
      return hr < 0 ? hr : S_OK;
    }
    hr = board.Trigger(0xFFFF);
    return hr < 0 ? hr : S_OK;
  }

  HRESULT SetWindow(Board& board, const SensorState& s, uint16_t w, uint16_t h, uint16_t x, uint16_t y) override;

 private:
  void SetDdrFrame(Board& board, const SensorState& s, uint16_t w, uint16_t h);
  void WriteModeTable(Board& board, const SensorState& s);

  int32_t line_ = kStartLine;
  uint16_t windowWidth_ = 5440, windowHeight_ = 3728, windowX_ = 0, windowY_ = 0;
  uint16_t frameSlots_ = 0;
};

// The frame memory for a window: slot size, slot count and the frame in
// 16-byte words, as the board lays frames out.
void Sensor20000kpb::SetDdrFrame(Board& board, const SensorState& s, uint16_t w, uint16_t h) {
  const bool high = s.highBitDepth;
  const uint32_t p = uint32_t{w} * h;
  const uint32_t slot = (high ? 2 * p : p) + 4096;
  frameSlots_ = static_cast<uint16_t>(512000000u / slot - 1);
  const uint32_t words = (high ? p / 8 : p / 16) + 4;
  const uint32_t all = uint32_t{frameSlots_} * slot;
  SonyLaterBoard& later = Later(board);
  const RowList<8> rows(RegRow{ioboard::kSlots, static_cast<uint16_t>(later.Realtime() ? 0 : frameSlots_)},
                        RegRow{ioboard::kSlotBytesLow, static_cast<uint16_t>(slot & 0xFFF8)},
                        RegRow{ioboard::kSlotBytesHigh, static_cast<uint16_t>(slot >> 16)},
                        RegRow{ioboard::kMemoryBytesLow, static_cast<uint16_t>(all)},
                        RegRow{ioboard::kMemoryBytesHigh, static_cast<uint16_t>(all >> 16)},
                        RegRow{ioboard::kPacketTail, static_cast<uint16_t>((words % 64) << 8)},
                        RegRow{ioboard::kPackets, static_cast<uint16_t>(words / 64)},
                        RegRow{ioboard::kPacketsHigh, static_cast<uint16_t>((words / 64) >> 16)});
  later.SendRows(rows.data(), rows.size());
}

HRESULT Sensor20000kpb::SetWindow(Board& board, const SensorState& s, uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
  windowWidth_ = w;
  windowHeight_ = h;
  windowX_ = x;
  windowY_ = y;
  const uint8_t r = firststeps::Res(s);
  if (r <= 3) {
    RowList<8> rows;
    uint16_t top = static_cast<uint16_t>(y + kCropBias[r][1]);
    if (r == 0 && !s.highBitDepth) {  // the sensor reads from row y and centres the rest
      const int32_t left = (3648 - int32_t{h}) / 2;
      rows.Add(Reg(sensor::kFirstRow, y & 0xFF));
      rows.Add(Reg(sensor::kFirstRow + 1, (y >> 8) & 0x0F));
      rows.Add(Reg(sensor::kCentredRows, left & 0xFF));
      rows.Add(Reg(sensor::kCentredRows + 1, (left >> 8) & 0x07));
      top = kCropBias[0][1];
    }
    rows.Add(RegRow{reg::kCropWidth, static_cast<uint16_t>(w / 4)});
    rows.Add(RegRow{reg::kCropHeight, h});
    rows.Add(RegRow{reg::kCropLeft, static_cast<uint16_t>((x + kCropBias[r][0]) / 4)});
    rows.Add(RegRow{reg::kCropTop, top});
    Later(board).SendRows(rows.data(), rows.size());
  }
  return Later(board).Camera().ReapplySpeed();
}

void Sensor20000kpb::WriteModeTable(Board& board, const SensorState& s) {
  const uint8_t r = firststeps::Res(s);
  if (r <= 3) {
    const bool high = s.highBitDepth;
    const Mode& m = r == 0 && high ? kFullHigh : kModes[r];
    const RowList<7> rows(Reg(sensor::kReadoutMode, m.r03), Reg(sensor::kReadoutMode + 1, m.r04),
                          Reg(sensor::kReadoutMode + 2, m.r05), Reg(sensor::kReadoutMode + 3, m.r06),
                          Reg(sensor::kReadoutMode + 4, m.r07), RegRow{reg::kReadoutMode, m.board},
                          RegRow{sonyreg::kHighBitDepth, static_cast<uint16_t>(high ? 1 : 0)});
    Later(board).SendRows(rows.data(), rows.size());
  }
  SetWindow(board, s, static_cast<uint16_t>(s.rowWidth), static_cast<uint16_t>(s.rowHeight), 0, 0);
  Later(board).Camera().ReapplySpeed();
}

}  // namespace

ICam* CreateE3cmos20000kpb(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return NewUsbCamera(path, std::move(cfg), model,
                      {[](CUsb& usb) { return std::unique_ptr<Board>(NewSonyLaterBoard(usb)); },
                       [] { return std::make_unique<Sensor20000kpb>(); }});
}

}  // namespace vantrel
