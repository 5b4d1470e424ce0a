#include "models/common/cooled_5440.h"

#include <array>
#include <iterator>
#include <memory>

#include "host/clock.h"
#include "models/boards/long_readout_map.h"
#include "models/common/cooled_5440_second.h"
#include "models/common/sensor_5440.h"
#include "models/common/usb_camera.h"
#include "models/core/register_program.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_cmos.h"
#include "usb/reg_table.h"

namespace vantrel {
namespace {

// Board registers of the first generation.
constexpr uint16_t kChipRegister = 0xFFFF, kChipId = 0x230B, kVersionRegister = ioboard::kFpgaVersion;
constexpr uint16_t kGate = ioboard::kGate;  // 0 stop, 0xFFFF continuous, n frames
constexpr uint16_t kLineLength = ioboard::kLineLength, kFrameHigh = ioboard::kFrameLengthHigh,
                   kFrameLow = ioboard::kFrameLengthLow;
constexpr uint16_t kMode = sonyboard::kReadoutMode, kHighBitDepth = sonyboard::kHighBitDepth;
constexpr uint16_t kWinWidth = ioboard::kCropWidth, kWinHeight = ioboard::kCropHeight, kWinLeft = ioboard::kCropLeft,
                   kWinTop = ioboard::kCropTop;
constexpr uint16_t kFlush = 0xE800;  // 0, then 1 around a restart
constexpr uint16_t kLongReadout = longreadout::kLongReadout, kLongArm = 0xE600;
constexpr uint16_t kStartDone = ioboard::kStream;

// A sensor register behind the bridge: its board register and the value
// carrying register and data.
constexpr uint16_t SR(uint16_t a) { return static_cast<uint16_t>(0x1000 + (a >> 8)); }
constexpr uint16_t SV(uint16_t a, uint8_t v) { return static_cast<uint16_t>((a & 0xFF) << 8 | v); }
#define SENSOR(a, v) SR(a), SV(a, v)

constexpr uint16_t kStartLine = 2320;

// The frame memory flushed by 0xE800 low, then high again; the gate is
// the long readout's trigger on the sensor's lists.
constexpr MemoryFlushForm kMemoryFlush = {kFlush, 0, 1};

constexpr LongReadoutBoardForm kBoard = [] {
  LongReadoutBoardForm f;
  f.open = {kChipRegister, kChipId, 100, 30, false, kVersionRegister, false, false, 2000};
  f.realtimeRegister = longreadout::kRealtime;
  f.storedVersion = true;
  f.flush = kMemoryFlush;
  f.gate = LongGate::kLongReadout;
  return f;
}();

constexpr uint16_t kRows[4][2] = {{5440, 3648}, {4096, 2160}, {2736, 1824}, {1824, 1216}};

// Line-length base by [speed][mode 0..3][USB 3][high bit depth].
constexpr uint16_t kLines[4][4][2][2] = {{{{21600, 43200}, {2160, 4320}},
                                          {{15600, 31500}, {1560, 3150}},
                                          {{6000, 12000}, {750, 1260}},
                                          {{2400, 4800}, {600, 600}}},
                                         {{{14400, 28800}, {1440, 2880}},
                                          {{10400, 21000}, {1040, 2100}},
                                          {{4000, 8000}, {500, 840}},
                                          {{1600, 3200}, {400, 400}}},
                                         {{{10800, 21600}, {1080, 2160}},
                                          {{6900, 14000}, {690, 1400}},
                                          {{3000, 6000}, {380, 630}},
                                          {{1200, 2400}, {300, 300}}},
                                         {{{7200, 14400}, {720, 1440}},
                                          {{5200, 10500}, {520, 1050}},
                                          {{2000, 4000}, {250, 420}},
                                          {{800, 1600}, {200, 200}}}};
constexpr uint16_t kLineOtherSpeed = 2160;
// ATR3CMOS19850KPD's first board on USB 3.0, by [speed][mode 0..3], at
// every sample width.
constexpr uint16_t kColourFastLines[4][4] = {
    {6400, 5300, 1600, 840}, {4260, 3530, 1278, 640}, {3200, 2650, 1068, 508}, {2560, 2120, 852, 420}};

// The sensor's start program: its standby released, then its set-up.
constexpr uint16_t kS1[] = {kPauseRegister,
                            100,
                            SENSOR(0x00, 0x03),
                            kPauseRegister,
                            10,
                            SENSOR(0x58, 0x37),
                            SENSOR(0x5A, 0x2B),
                            SENSOR(0x312, 0x11),
                            SENSOR(0x355, 0x00),
                            SENSOR(0x381, 0x00),
                            SENSOR(0x52E, 0x02),
                            SENSOR(0x530, 0x0B),
                            SENSOR(0x531, 0x0B),
                            SENSOR(0x532, 0x0B),
                            SENSOR(0x533, 0x0B),
                            SENSOR(0x534, 0x0B),
                            SENSOR(0x535, 0x0B),
                            SENSOR(0x53F, 0x1D),
                            SENSOR(0x541, 0x1D),
                            SENSOR(0x545, 0x00),
                            SENSOR(0x549, 0x02),
                            SENSOR(0x54B, 0x00),
                            SENSOR(0x555, 0x02),
                            SENSOR(0x563, 0x05),
                            SENSOR(0x5A4, 0x00),
                            SENSOR(0x5A5, 0x07),
                            SENSOR(0x5AA, 0x00),
                            SENSOR(0x5D1, 0x16),
                            SENSOR(0x5D2, 0x15),
                            SENSOR(0x5D3, 0x14),
                            SENSOR(0x65C, 0x01),
                            SENSOR(0x65E, 0x01)};
static_assert(std::size(kS1) == 60, "the start program has 30 pairs");
// The sensor restarted into streaming.
constexpr uint16_t kS2[] = {SENSOR(0x00, 0x02), kPauseRegister, 10, SENSOR(0x00, 0x00), kPauseRegister, 30,
                            SENSOR(0x01, 0x11)};
// The trigger's lists: the stop, the flush toggle, the long readout's arm
// and start, and its end.
constexpr uint16_t kT1[] = {kLongReadout, 0, SENSOR(0x08, 0x00), SENSOR(0x00, 0x00), kGate, 0, kPauseRegister, 1};
constexpr uint16_t kT2[] = {kPauseRegister, 1, kFlush, 0, kPauseRegister, 1, kFlush, 1, kPauseRegister, 1};
constexpr uint16_t kT3[] = {SENSOR(0x08, 0x00), kLongArm, 0,        kGate, 0, kGate, 1, kPauseRegister, 10, kGate, 0,
                            kPauseRegister,     1,        kLongArm, 1};
constexpr uint16_t kT4[] = {kPauseRegister,
                            1,
                            SENSOR(0x08, 0x01),
                            kLongReadout,
                            1,
                            kFlush,
                            0,
                            kPauseRegister,
                            1,
                            kFlush,
                            1,
                            kPauseRegister,
                            1,
                            kGate,
                            1,
                            kPauseRegister,
                            10,
                            SENSOR(0x00, 0x10),
                            kLongReadout,
                            1};
constexpr uint16_t kT5[] = {kLongReadout, 0, SENSOR(0x08, 0x00), SENSOR(0x00, 0x00)};

#undef SENSOR

// The crop's left and top offsets of modes 1 to 3.
constexpr uint16_t kCropOffsets[3][2] = {{20, 17}, {17, 15}, {11, 15}};

template <size_t N>
HRESULT List(CUsb& cam, const uint16_t (&pairs)[N]) {
  return cam.bWriteRegTable(pairs, static_cast<uint16_t>(N));
}

HRESULT SensorByte(CUsb& cam, uint16_t a, uint8_t v) { return cam.bWriteReg(SR(a), SV(a, v)); }

// In full resolution 32 + the window's share of line `c`, at least 720
// (7200 on USB 2.0); the table's line in the other modes.
uint32_t Widened(uint32_t c, uint8_t res, bool fast, uint32_t width) {
  if (res != 0) return c;
  const uint32_t line = 32 + static_cast<uint32_t>(static_cast<double>(width) / 5440.0 * c);
  const uint32_t least = fast ? 720 : 7200;
  return line < least ? least : line;
}

}  // namespace

namespace cooled5440 {

uint32_t ExposureLines(uint32_t micros, int32_t line, uint32_t clockMHz) {
  const uint32_t n = LinesHalfUp(micros, clockMHz, line);
  return n < 4 ? 4 : n;
}

Frame FrameOf(uint32_t lines, uint32_t length) {
  if (lines < length - 15) return {length - lines, length};
  return {15, lines >= 0xFFFFFFF0u ? 0xFFFFFFFFu : lines + 15};
}

uint32_t TableLine(uint16_t level, uint8_t res, bool fast, bool wide) {
  return level < 4 ? kLines[level][res < 3 ? res : 3][fast][wide] : kLineOtherSpeed;
}

uint32_t LineLength(uint16_t level, uint8_t res, bool fast, bool wide, uint32_t width) {
  return Widened(TableLine(level, res, fast, wide), res, fast, width);
}

uint32_t ColourLineLength(uint16_t level, uint8_t res, bool fast, bool wide, uint32_t width) {
  if (!fast || level >= 4) return LineLength(level, res, fast, wide, width);
  return Widened(kColourFastLines[level][res < 3 ? res : 3], res, fast, width);
}

HRESULT WriteBlackLevel(CUsb& cam, bool wide, uint16_t level) {
  const uint16_t b = wide ? static_cast<uint16_t>(level >> 2) : static_cast<uint16_t>(level << 2);
  return SensorByte(cam, 0x45, static_cast<uint8_t>(b & 0xFF));
}

void SwitchTriggerMode(CSonyCmos& cam) {
  cam.Trigger(cam.triggerMode ? 0 : 0xFFFF);
  host::SleepMs(20);
  cam.bFifoReset();
  host::SleepMs(30);
}

}  // namespace cooled5440

const LongReadoutBoardForm& Cooled5440BoardForm() { return kBoard; }

Cooled5440Sensor::Cooled5440Sensor(LongReadoutBoard& board)
    : LongTriggerSensor(board, kRows[0][0], kRows[0][1], kStartLine) {}

cooled5440::Frame Cooled5440Sensor::ExposureFrame(uint32_t micros, const SensorState& s) const {
  uint32_t n = cooled5440::ExposureLines(micros, lineLength_, 48);
  const auto res = static_cast<uint8_t>(s.resolution);
  if (res >= 3 && n < 8) n = 8;
  return cooled5440::FrameOf(n, res == 0 ? frameBase_ + 80u : res == 1 ? 2240u : res == 2 ? 3713u : 3744u);
}

bool Cooled5440Sensor::WriteExposure(class Board&, uint32_t micros, const SensorState& s, HRESULT* hr) {  // 13
  const cooled5440::Frame f = ExposureFrame(micros, s);
  const uint16_t pairs[] = {SR(0x0B),   SV(0x0B, static_cast<uint8_t>(f.shutter & 0xFF)),
                            SR(0x0C),   SV(0x0C, static_cast<uint8_t>((f.shutter >> 8) & 0xFF)),
                            kFrameHigh, static_cast<uint16_t>(f.length >> 16),
                            kFrameLow,  static_cast<uint16_t>(f.length & 0xFFFF)};
  *hr = Cam().bWriteRegBulk(sizeof pairs, pairs);
  return true;
}

bool Cooled5440Sensor::WriteGain(class Board&, uint16_t gain, const SensorState&, HRESULT* hr) {  // 14
  const uint32_t g = gain ? gain : 1;
  const auto code = static_cast<uint16_t>((2048 - static_cast<int32_t>(204800 / g)) & 0x7FF);
  const uint16_t pairs[] = {SR(0x09), SV(0x09, static_cast<uint8_t>(code & 0xFF)), SR(0x0A),
                            SV(0x0A, static_cast<uint8_t>((code >> 8) & 0x07))};
  *hr = Cam().bWriteRegBulk(sizeof pairs, pairs);
  return true;
}

bool Cooled5440Sensor::WriteSpeed(class Board& board, uint16_t level, const SensorState& s, HRESULT* hr) {  // 16
  const uint32_t line =
      cooled5440::LineLength(level, static_cast<uint8_t>(s.resolution), s.usb3, s.highBitDepth, winW_);
  lineLength_ = static_cast<int32_t>(line);
  *hr = board.Write(kLineLength, static_cast<uint16_t>(line & 0xFFFF));
  return true;
}

void Cooled5440Sensor::WriteModeTable(const SensorState& s) {
  const auto res = static_cast<uint8_t>(s.resolution);
  const bool wide = s.highBitDepth;
  const uint16_t depth = wide ? 1 : 0;
  CSonyCmos& cam = Cam();
  if (res == 0) {
    const uint16_t table[] = {SR(0x03),      SV(0x03, 0),
                              SR(0x04),      SV(0x04, 0),
                              SR(0x05),      SV(0x05, wide ? 0x03 : 0x01),
                              SR(0x06),      SV(0x06, wide ? 0x30 : 0x20),
                              SR(0x07),      SV(0x07, 0x50),
                              kMode,         0,
                              kHighBitDepth, depth};
    cam.bWriteRegTable(table, static_cast<uint16_t>(std::size(table)));
  } else if (res <= 3) {
    const uint8_t* v = sensor5440::kBinnedReadouts[res - 1];
    const uint16_t table[] = {SR(0x03), SV(0x03, v[0]), SR(0x04), SV(0x04, v[1]), SR(0x05), SV(0x05, v[2]),
                              SR(0x06), SV(0x06, v[3]), SR(0x07), SV(0x07, v[4]), kMode,    res};
    cam.bWriteRegTable(table, static_cast<uint16_t>(std::size(table)));
    board_.Write(kHighBitDepth, depth);
  }
  SetWindow(static_cast<uint16_t>(s.rowWidth), static_cast<uint16_t>(s.rowHeight), 0, 0, s);
  Camera().ReapplySpeed();
}

HRESULT Cooled5440Sensor::SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y, const SensorState& s) {
  StopForWindow(w, h, x, y);
  WriteCrop(w, h, x, y, s);
  Camera().ReapplySpeed();
  board_.Write(kFlush, 0);
  board_.WritePacketLayout(w, h, s.highBitDepth, false);
  board_.Write(kFlush, 1);
  if (!s.triggerMode) board_.Trigger(0xFFFF);
  return S_OK;
}

void Cooled5440Sensor::WriteCrop(uint16_t w, uint16_t h, uint16_t x, uint16_t y, const SensorState& s) {
  const auto res = static_cast<uint8_t>(s.resolution);
  if (res == 0) {
    const uint16_t c = static_cast<uint16_t>((3648 - h) / 2);
    const uint16_t table[] = {SR(0x6F),   SV(0x6F, static_cast<uint8_t>(y & 0xFF)),
                              SR(0x70),   SV(0x70, static_cast<uint8_t>((y >> 8) & 0x0F)),
                              SR(0x71),   SV(0x71, static_cast<uint8_t>(c & 0xFF)),
                              SR(0x72),   SV(0x72, static_cast<uint8_t>((c >> 8) & 0x07)),
                              kWinWidth,  static_cast<uint16_t>(w >> 2),
                              kWinHeight, h,
                              kWinLeft,   static_cast<uint16_t>((x >> 2) + 30),
                              kWinTop,    41};
    Cam().bWriteRegTable(table, static_cast<uint16_t>(std::size(table)));
    frameBase_ = h;
  } else if (res <= 3) {
    const uint16_t* o = kCropOffsets[res - 1];
    board_.Write(kWinWidth, static_cast<uint16_t>(w >> 2));
    board_.Write(kWinHeight, h);
    board_.Write(kWinLeft, static_cast<uint16_t>((x >> 2) + o[0]));
    board_.Write(kWinTop, static_cast<uint16_t>(y + o[1]));
  }
}

bool Cooled5440Sensor::SwitchDepth(class Board& board, const SensorState& s) {  // 20
  if (s.resolution == 0) {
    const bool wide = s.highBitDepth;
    SensorByte(Cam(), 0x05, wide ? 0x03 : 0x01);
    SensorByte(Cam(), 0x06, wide ? 0x30 : 0x20);
    SensorByte(Cam(), 0x07, 0x50);
  }
  board.Write(kHighBitDepth, s.askedHighBitDepth ? 1 : 0);
  SetWindow(winW_, winH_, winX_, winY_, s);
  return true;
}

HRESULT Cooled5440Sensor::StopPart(uint16_t n) {
  CSonyCmos& cam = Cam();
  HRESULT hr = S_OK;
  if ((hr = List(cam, kT1)) < 0 || (hr = cam.bFifoReset()) < 0 || (hr = List(cam, kT2)) < 0) return hr;
  return n == 0xFFFF ? board_.Write(kGate, 0xFFFF) : S_OK;
}

HRESULT Cooled5440Sensor::StartLong() {
  CSonyCmos& cam = Cam();
  HRESULT hr = S_OK;
  if ((hr = List(cam, kT3)) < 0 || (hr = cam.bFifoReset()) < 0) return hr;
  return List(cam, kT4);
}

HRESULT Cooled5440Sensor::EndLong() { return List(Cam(), kT5); }

HRESULT Cooled5440Sensor::ReArm(uint16_t n) {
  HRESULT hr = board_.Write(kGate, 0);
  if (hr < 0) return hr;
  host::SleepMs(1);
  if ((hr = Cam().bFifoReset()) < 0 || (hr = List(Cam(), kT2)) < 0) return hr;
  return board_.Write(kGate, n);
}

// Aligned to 8 columns and 4 rows; the full resolution alone holds a
// window of at least 240 x 240.
bool Cooled5440Sensor::NormalizeRoi(RECT* rect, const SensorState& s) {  // 25
  static constexpr RoiRule kRule = {8, 4, 1u, kRows[0][0], kRows[0][1], 240, 240, false};
  NormalizeRoiRule(rect, kRule, static_cast<uint8_t>(s.resolution), s.rowWidth, s.rowHeight);
  return true;
}

bool Cooled5440Sensor::WriteBlackLevel(class Board&, uint16_t level, const SensorState& s, HRESULT* hr) {  // 37
  *hr = cooled5440::WriteBlackLevel(Cam(), s.highBitDepth, level);
  return true;
}

// From this version the boards end a frame in the trailer (frame number
// and ticks of 118.8 MHz), older ones in 20 bytes of their own.
bool Cooled5440Sensor::ReadFrame(LongReadoutBoard& board, uint32_t expoMax, FrontBuffer* frame, uint32_t width,
                                 uint32_t height, Event* abort, int* got) {
  static constexpr uint16_t kTrailerVersion = 0x300;
  static constexpr double kTickMHz = 118.8;
  *got = board.ReadTrailedFrame(frame, width, height, expoMax, abort, Cam().fpgaVersion >= kTrailerVersion, kTickMHz);
  return true;
}

HRESULT Cooled5440Sensor::StartUp(class Board& board, const SensorState& s) {
  CSonyCmos& cam = Cam();
  HRESULT hr = List(cam, kS1);
  if (hr < 0) return hr;
  board.Write(kHighBitDepth, s.highBitDepth ? 1 : 0);
  SensorByte(cam, 0x02, 0x00);
  SensorByte(cam, 0x08, 0x00);
  SensorByte(cam, 0x1A, 0x00);
  WriteModeTable(s);
  if ((hr = List(cam, kS2)) < 0) return hr;
  if (!s.triggerMode && (hr = board.Trigger(0xFFFF)) < 0) return hr;
  return board.Write(kStartDone, 1);
}

HRESULT Cooled5440Sensor::Stop(class Board& board) {
  board.Trigger(0);
  return board.SetFan(0);
}

namespace {

// ATR3CMOS19850KMD's and ATR3CMOS19850KPD's first board: the line's body
// (window, trigger with the long readout, depth, cooling, flush) with the
// settings and programs of these two cameras. Its open asks for no version.
// Its fan is the Sony family's switch (0 powers the cooling down), its
// version read from the board at each ask.
constexpr LongReadoutBoardForm kTableBoard = [] {
  LongReadoutBoardForm f;
  f.open = {kChipRegister, kChipId, 100, 30, false, 0, false, false, 2000};
  f.realtimeRegister = longreadout::kRealtime;
  f.fanAtOnce = true;
  f.flush = kMemoryFlush;
  f.gate = LongGate::kLongReadout;
  return f;
}();

// The sensor's wake and set-up; ATR3CMOS19850KMD's carries 0x0545 = 0x01
// and goes on with the output on (0x02) and the levels and window rows
// cleared in the same table.
constexpr size_t kWakeRows = sensor5440::kWakeAndSetup.size();
constexpr size_t kSetup545 = 3 + 14;  // after the wake's three rows
static_assert(sensor5440::kWakeAndSetup[kSetup545].reg == Page(5, 0x45, 0).reg &&
                  sensor5440::kWakeAndSetup[kSetup545].value == Page(5, 0x45, 0).value,
              "row 17 of the set-up is 0x0545");
constexpr std::array<RegRow, kWakeRows + 1 + std::size(sensor5440::kLevels)> kMonoSetup = [] {
  std::array<RegRow, kWakeRows + 1 + std::size(sensor5440::kLevels)> rows{};
  size_t n = 0;
  for (const RegRow& r : sensor5440::kWakeAndSetup) rows[n++] = r;
  rows[kSetup545] = Page(5, 0x45, 0x01);
  rows[n++] = Page(0, sensor5440::kOutput, 0x00);
  for (const RegRow& r : sensor5440::kLevels) rows[n++] = r;
  return rows;
}();
static_assert(kMonoSetup.size() == 43, "ATR3CMOS19850KMD's set-up has 43 rows");
// ATR3CMOS19850KPD's rows after its set-up: the output, the exposure's
// trigger, a level and the black level cleared (the sample width before them).
constexpr RegRow kColourLevels[] = {Page(0, sensor5440::kOutput, 0), Page(0, sensor5440::kExposureTrigger, 0),
                                    Page(0, sensor5440::kLevel1A, 0), Page(0, sensor5440::kBlackLevel, 0)};

// The first generation's cameras with the shutter and frame length in one
// four-row table, a reciprocal 11-bit gain code in two bytes, the colour
// camera's line from its own table and a still that reprograms the mode
// behind the shut gate; no named rule has these forms.
class Cooled5440TableSensor : public Cooled5440Sensor {
 public:
  Cooled5440TableSensor(LongReadoutBoard& board, const Cooled5440Desc& desc) : Cooled5440Sensor(board), desc_(desc) {}

  // The shutter and frame length as one table of four rows.
  bool WriteExposure(class Board&, uint32_t micros, const SensorState& s, HRESULT* hr) override {  // 13
    const cooled5440::Frame f = ExposureFrame(micros, s);
    const uint16_t table[] = {SR(0x0B),   SV(0x0B, static_cast<uint8_t>(f.shutter & 0xFF)),
                              SR(0x0C),   SV(0x0C, static_cast<uint8_t>((f.shutter >> 8) & 0xFF)),
                              kFrameHigh, static_cast<uint16_t>(f.length >> 16),
                              kFrameLow,  static_cast<uint16_t>(f.length & 0xFFFF)};
    *hr = List(Cam(), table);
    return true;
  }
  // The code's two writes; the second's result is the gain's.
  bool WriteGain(class Board&, uint16_t gain, const SensorState&, HRESULT* hr) override {  // 14
    const uint32_t g = gain ? gain : 1;
    const auto code = static_cast<uint16_t>((2048 - static_cast<int32_t>(204800 / g)) & 0x7FF);
    SensorByte(Cam(), sensor5440::kGainLow, static_cast<uint8_t>(code & 0xFF));
    *hr = SensorByte(Cam(), sensor5440::kGainHigh, static_cast<uint8_t>((code >> 8) & 0x07));
    return true;
  }
  bool WriteSpeed(class Board& board, uint16_t level, const SensorState& s, HRESULT* hr) override {  // 16
    if (!desc_.colour) return Cooled5440Sensor::WriteSpeed(board, level, s, hr);
    const uint32_t line =
        cooled5440::ColourLineLength(level, static_cast<uint8_t>(s.resolution), s.usb3, s.highBitDepth, winW_);
    lineLength_ = static_cast<int32_t>(line);
    *hr = board.Write(kLineLength, static_cast<uint16_t>(line & 0xFFFF));
    return true;
  }
  // The family's: these boards have no black level of their own.
  bool WriteBlackLevel(class Board&, uint16_t, const SensorState&, HRESULT*) override { return false; }  // 37

  // The 20 bytes after each frame are read with it and carry nothing.
  bool ReadFrame(LongReadoutBoard& board, uint32_t expoMax, FrontBuffer* frame, uint32_t width, uint32_t height,
                 Event* abort, int* got) override {
    *got = board.ReadTrailedFrame(frame, width, height, expoMax, abort, false, 1.0);
    return true;
  }
  // A still at another resolution while streaming: the gate closed, the
  // flush (its failure ends the flush only), the mode's program and
  // window, the gate open, whose result is the switch's.
  bool StillBegins(class Board&, bool, const SensorState&) override { return true; }
  HRESULT StillSteps(class Board& board, const SensorState& s) override {
    board.Write(kGate, 0);
    HRESULT flushed = S_OK;
    board.FlushFrameMemory(&flushed);
    WriteModeTable(s);
    return board.Write(kGate, 0xFFFF);
  }

 private:
  // The camera's set-up table (the colour camera's rows after it in a
  // table of their own, whose failure ends the start; the monochrome
  // camera's sample width is not looked at), the mode, the restart, the
  // free run outside trigger mode.
  HRESULT StartUp(class Board& board, const SensorState& s) override {
    const uint16_t wide = s.highBitDepth ? 1 : 0;
    HRESULT hr = S_OK;
    if (!desc_.colour) {
      if ((hr = Run(Program(ProgramTarget::kBoard, ProgramEnd::kStops, Rows(kMonoSetup)))) < 0) return hr;
      board.Write(kHighBitDepth, wide);
    } else {
      if ((hr = Run(Program(ProgramTarget::kBoard, ProgramEnd::kStops, Rows(sensor5440::kWakeAndSetup)))) < 0)
        return hr;
      if ((hr = board.Write(kHighBitDepth, wide)) < 0 ||
          (hr = Run(Program(ProgramTarget::kBoard, ProgramEnd::kStops, kColourLevels))) < 0)
        return hr;
    }
    WriteModeTable(s);
    if ((hr = Run(Program(ProgramTarget::kBoard, ProgramEnd::kStops, sensor5440::kRestartRows))) < 0) return hr;
    return s.triggerMode ? S_OK : board.Trigger(0xFFFF);
  }
  // Rows to the board, sensor rows over its I2C master; the program's end.
  HRESULT Run(const RegProgram& p) {
    return RunProgramWith(p, [this](ProgramTarget target, uint16_t r, uint16_t value) {
      return target == ProgramTarget::kBoard ? board_.Write(r, value) : Cam().bWriteSonyI2C(r, value);
    });
  }

  const Cooled5440Desc& desc_;
};

}  // namespace

ICam* NewCooled5440Camera(const Cooled5440Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model) {
  if (desc.second) return NewCooled5440SecondCamera(desc, path, std::move(cfg), model);
  if (desc.tableBoard)
    return NewUsbCamera(path, std::move(cfg), model,
                        BoardThenSensor([](CUsb& usb) { return NewLongReadoutBoard(usb, kTableBoard); },
                                        [&desc](LongReadoutBoard& board) {
                                          return std::make_unique<Cooled5440TableSensor>(board, desc);
                                        }));
  return NewUsbCamera(
      path, std::move(cfg), model,
      BoardThenSensor([](CUsb& usb) { return NewLongReadoutBoard(usb, kBoard); },
                      [](LongReadoutBoard& board) { return std::make_unique<Cooled5440Sensor>(board); }));
}

}  // namespace vantrel
