// ATR3CMOS46370KMC's camera: the monochrome 8256 x 5616 Sony sensor (chip
// 0x492A) behind the board's I2C master, cooled, with a heater, on two
// board generations told apart by the FPGA version word the open reads.
// The generic USB camera holding the first-generation Sony board (its
// trailer, capability rule and stored version word, the cooled revision's
// TEC block, fan, woken thermometer, real-time switch and flush, and a
// heater switched through its enable register, first_board_extras.h) and a
// sensor of its own: the camera of the sensor's first board
// (sensor_8256.cpp) keeps the same sensor registers, but this board counts
// lines at 48 or 20 MHz by generation, takes its own window forms, packets
// and gain factor by generation, starts with the board's hardware reset,
// holds a trigger-mode start's frames behind a gate opened for 200 ms and
// flushes its frame memory in its trigger switch; none of which that
// camera's sensor holds, and a description of this camera alone would be
// rules of one.
#include "models/group18/atr3cmos46370kmc.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <memory>

#include "base/trace.h"
#include "host/clock.h"
#include "models/board/first_cooled_services.h"
#include "models/board/sony_first_board.h"
#include "models/boards/atr3cmos46370kmc_map.h"
#include "models/boards/io_board.h"
#include "models/common/sensor_294a_desc.h"
#include "models/common/sensor_294a_lists.h"
#include "models/common/sensor_294a_rules.h"
#include "models/common/sensor_8256_desc.h"
#include "models/common/usb_camera.h"
#include "models/core/sensor_rules.h"
#include "models/sensor/first_board_steps.h"
#include "models/sensor/sensor_8256_map.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_cmos.h"
#include "models/sonycmos/sony_usb3_pattern.h"

namespace vantrel {
namespace {

namespace s294 = sensor294a;
using namespace firststeps;

// From this FPGA version on the board is the later generation.
constexpr uint16_t kLaterBoard = 1024;
constexpr uint32_t kLaterClockMHz = 48, kEarlierClockMHz = 20;
constexpr uint32_t kLeastLines = 4, kMargin = 12;
constexpr uint16_t kUsb2Lines = 12;

constexpr uint16_t kHold = sensor8256::sensor::kHold, kShutter = sensor8256::sensor::kShutterLow,
                   kGain = sensor8256::sensor::kGainLow, kStandby = sensor8256::sensor::kStandby,
                   kHighGain = sensor8256::sensor::kHighGain;
constexpr uint16_t kMode = sonyboard::kReadoutMode, kHighBitDepth = sonyboard::kHighBitDepth,
                   kLine = ioboard::kLineLength, kFrameHigh = ioboard::kFrameLengthHigh,
                   kFrameLow = ioboard::kFrameLengthLow;
constexpr uint16_t kCrop[4] = {ioboard::kCropWidth, ioboard::kCropHeight, ioboard::kCropLeft, ioboard::kCropTop};
using group18::atr3cmos46370kmc::reg::kTriggerReset;

constexpr BoardChipCheck kOpen = {0xFFFF, sensor8256::kChipId, 100, 0, false, s294::kVersionRegister};
constexpr SonyBoardSensor kBoard = {kOpen, 0, 4, 430};
constexpr FrameRead kFrames = {FrameForm::kTrailer68, 0, 0xFFFF, 100.0};
// The capability word: the trigger reload always, defect correction on
// the rows that have it, the ISP's black level from board version 56.
constexpr devcap::CapsRule kCaps = {devcap::kReload, 0, 0, true};

// Line lengths by generation (later, earlier), speed and resolution:
// {8-bit, high bit depth}.
constexpr uint16_t kLines[2][3][4][2] = {
    {{{2060, 4120}, {2200, 4400}, {1252, 1252}, {920, 920}},
     {{1370, 2740}, {1464, 2928}, {832, 832}, {612, 612}},
     {{1030, 2060}, {1100, 2200}, {626, 626}, {460, 460}}},
    {{{1760, 3520}, {1760, 3520}, {1000, 1000}, {720, 720}},
     {{880, 1760}, {880, 1760}, {500, 500}, {360, 360}},
     {{440, 880}, {440, 880}, {250, 250}, {180, 180}}},
};

// The sensor's window forms of the full and the 2 x 2 binned readout by
// generation; the crop's width is the window's / 4 on both.
constexpr s294::WindowForm kLaterFull = {true, 96, 184, 8, 0, 5616, 0x10, 42, 26, 4, 0x0F, 0x20, false};
constexpr s294::WindowForm kEarlierBinned = {true, 48, 88, 4, 0, 2808, 0x10, 32, 16, 4, 4, 4, false};
constexpr const s294::WindowForm* kForms[2][2] = {{&kLaterFull, &s294::k2808Form},
                                                  {&s294::kFullRowsOldForm, &kEarlierBinned}};

// The start's sensor rows: standby, master and clock select (after 50 ms);
// the standby rows after the clock list.
constexpr RegRow kStandbyRows[] = {Pause(50), {kStandby, 0x13}, {0x3033, 0x10}, {0x303C, 0x01}};
constexpr RegRow kAfterClocks[] = {{kStandby, 0x12}, {0x3A43, 0x00}, {0x310B, 0x00}, {0x3008, 0x00}, {0x3019, 0x00}};

// The full readout's list (201 pairs, 0x3004 to 0x3EFC in ascending
// order): its head, the line rows, the row constants and its end are
// known; how its other 180 rows fall between them is not, and they are
// never sent.
constexpr RegRow kFullReadout[] = {{0x3004, 0x1C}, {0x3005, 0x06}, {0x3006, 0x00}, {0x3007, 0xA7}, {0x3047, 0x02},
                                   {0x304E, 0x0B}, {0x304F, 0x2A}, {0x3052, 0xEE}, Unknown(20),    {0x3084, 0x00},
                                   {0x3085, 0x00}, {0x3086, 0x00}, {0x3087, 0x00}, Unknown(60),    {0x312F, 0x20},
                                   {0x3130, 0x30}, {0x3131, 0x16}, {0x3132, 0x10}, {0x3133, 0x16}, Unknown(100),
                                   {0x3EF6, 0x00}, {0x3EF8, 0x10}, {0x3EFA, 0x00}, {0x3EFC, 0x10}};
static_assert(ProgramRows(kFullReadout) == 201);

// `n` rows of `b` after all of `a`, as one list.
template <size_t A, size_t N, size_t B>
constexpr std::array<RegRow, A + N> Then(const RegRow (&a)[A], const RegRow (&b)[B]) {
  static_assert(N <= B);
  std::array<RegRow, A + N> rows{};
  for (size_t i = 0; i < A; ++i) rows[i] = a[i];
  for (size_t i = 0; i < N; ++i) rows[A + i] = b[i];
  return rows;
}
// The half-resolution readout: the 4128-column camera's full readout at 8
// bits, then the analogue and timing set; the crops: the set, then the
// binned readouts with the row switch off (the later boards' lists without
// their last four rows).
constexpr auto kHalfReadout = Then<std::size(s294::kN8), std::size(s294::kStart)>(s294::kN8, s294::kStart);
constexpr auto kCrop2Readout = Then<std::size(s294::kStart), 33>(s294::kStart, s294::kR2Later);
constexpr auto kCrop3Readout = Then<std::size(s294::kStart), 33>(s294::kStart, s294::kR3Later);
constexpr RowTable kReadouts[4] = {Rows(kFullReadout),
                                   {kHalfReadout.data(), kHalfReadout.size()},
                                   {kCrop2Readout.data(), kCrop2Readout.size()},
                                   {kCrop3Readout.data(), kCrop3Readout.size()}};
static_assert(ProgramRows(s294::kN8) + ProgramRows(s294::kStart) == 169);
static_assert(ProgramRows(s294::kStart) + 33 == 178);

// Lines at 48 or 20 MHz, window forms, packets and gain factor by board
// generation, and a gated trigger start: rules of this camera alone.
class Sensor46370kmc : public ListSensor {
 public:
  Sensor46370kmc() : ListSensor(false) {}

  uint32_t Modes() const override { return std::size(kReadouts); }

  // Lines at the generation's clock, at least 4; the frame from its base
  // by resolution, 12 lines past a longer exposure. The frame length lives
  // in the board alone.
  bool WriteExposure(Board& board, uint32_t micros, const SensorState& s, HRESULT* hr) override {
    const uint32_t clock = Later(board) ? kLaterClockMHz : kEarlierClockMHz;
    const uint32_t lines = std::max(LinesHalfUp(micros, clock, line_), kLeastLines);
    const uint8_t res = Res(s);
    const uint32_t base = res == 0 ? uint32_t{height_} + 172 : res == 1 ? uint32_t{height_} / 2 + 100 : 1200;
    uint32_t shutter = kMargin, frame = base;
    if (lines < base - kMargin)
      shutter = base - lines;
    else
      frame = lines >= 0xFFFFFFFFu - kMargin ? 0xFFFFFFFFu : lines + kMargin;
    WriteSensor(board, kHold, 1);
    WriteSensor(board, kShutter, static_cast<uint16_t>(shutter & 0xFF));
    WriteSensor(board, kShutter + 1, static_cast<uint16_t>((shutter >> 8) & 0xFF));
    WriteSensor(board, kHold, 0);
    board.Write(kFrameHigh, static_cast<uint16_t>(frame >> 16));
    *hr = board.Write(kFrameLow, static_cast<uint16_t>(frame & 0xFFFF));
    return true;
  }

  // One code register pair, no coarse step; the earlier board's full
  // readout takes four times the gain.
  bool WriteGain(Board& board, uint16_t gain, const SensorState& s, HRESULT* hr) override {
    if (!Later(board) && Res(s) == 0) gain = static_cast<uint16_t>(gain * 4u);
    const uint16_t code = sensor8256::GainCode(gain);
    const RegRow rows[] = {{kHold, 1},
                           {kGain, static_cast<uint16_t>(code & 0xFF)},
                           {kGain + 1, static_cast<uint16_t>((code >> 8) & 0x07)},
                           {kHold, 0}};
    *hr = RunSensor(board, ProgramEnd::kStops, rows);
    return true;
  }

  // The board's line (12 times as long on USB 2.0), then the sensor's
  // timing value of the half-resolution and 1360-column readouts.
  bool WriteSpeed(Board& board, uint16_t level, const SensorState& s, HRESULT* hr) override {
    const auto res = static_cast<uint8_t>(ModeIndex(s));
    uint16_t line = kLines[Later(board) ? 0 : 1][std::min<uint16_t>(level, 2)][res][s.highBitDepth ? 1 : 0];
    if (!s.usb3) line = static_cast<uint16_t>(line * kUsb2Lines);
    line_ = line;
    board.Write(kLine, line);
    const uint32_t timing = res == 1 || res == 3 ? (s.highBitDepth ? 2500 : 1320) : 0;
    *hr = Run(board, Program(ProgramTarget::kSensor, ProgramEnd::kStops, s294::LineRows(timing)));
    return true;
  }

  // The stream stopped around the depth asked for, the packets and the
  // speed; the sensor and the gate stay as they are.
  bool SwitchDepth(Board& board, const SensorState& s) override {
    SonyFirstBoard& first = First(board);
    first.LegacyStep(0);
    host::SleepMs(10);
    board.Write(kHighBitDepth, s.askedHighBitDepth ? 1 : 0);
    WritePacketLayout(board, s, width_, height_);
    first.Camera().ReapplySpeed();
    Flush(board);
    host::SleepMs(10);
    first.LegacyStep(3);
    host::SleepMs(10);
    return true;
  }

  // The stored mode at the gate (shut, then open in video mode), 20 ms, the
  // frame memory flushed; nothing is reported.
  bool SwitchTriggerMode(Board& board, const SensorState& s) override {
    board.Trigger(s.triggerMode ? 0 : 0xFFFF);
    host::SleepMs(20);
    Flush(board);
    return true;
  }

  // Rows to 4, columns to 16; all zero the whole resolution; at least 160
  // x 64, grown away from the nearer edge; at every resolution and in
  // every trigger mode.
  bool NormalizeRoi(RECT* rect, const SensorState& s) override {
    NormalizeRoiRule(rect, {16, 4, kAllResolutions, 0, 0, 160, 64, false}, s.resolution, s.rowWidth, s.rowHeight);
    return true;
  }

  // The later board's half-resolution and crop readouts switch it; the
  // full readout keeps the high gain.
  bool WriteConversionGain(Board& board, int32_t mode, const SensorState& s, HRESULT* hr) override {
    const uint8_t res = Res(s);
    *hr = !Later(board) || res == 0 || res > 3 ? E_NOTIMPL : WriteSensor(board, kHighGain, (mode & 0xFF) ? 1 : 0);
    return true;
  }

  bool WriteTriggerReset(Board& board, const SensorState& s, HRESULT* hr) override {
    if (s.triggerMode) board.Write(kTriggerReset, 0);
    *hr = board.Write(kTriggerReset, s.triggerMode ? 1 : 0);
    return true;
  }

  HRESULT Stop(Board& board) override {
    WriteSensor(board, kStandby, 0x13);
    return board.Trigger(0);
  }

 private:
  static bool Later(Board& board) { return First(board).OpenVersion() >= kLaterBoard; }

  // The frame memory as the board flushes it; the result is not looked at.
  static void Flush(Board& board) {
    HRESULT hr = S_OK;
    board.FlushFrameMemory(&hr);
  }

  HRESULT Init(Board& board, const SensorState& s) override {
    SonyFirstBoard& first = First(board);
    LOG_DEBUG("%s", "ResetHW");
    HRESULT hr = first.Cam().ResetHW();
    if (hr < 0) return hr;
    host::SleepMs(50);
    if ((hr = board.Write(kMode, Res(s))) < 0) return hr;
    board.Write(kHighBitDepth, s.highBitDepth ? 1 : 0);
    if ((hr = RunSensor(board, ProgramEnd::kStops, kStandbyRows)) < 0) return hr;
    if ((hr = first.BoardList(s294::kClocks, static_cast<uint16_t>(std::size(s294::kClocks)))) < 0) return hr;
    host::SleepMs(10);
    if ((hr = RunSensor(board, ProgramEnd::kStops, kAfterClocks)) < 0) return hr;
    WriteModeTable(board, s);
    if (Later(board)) WriteSensor(board, kHighGain, Res(s) == 0 || first.Camera().ConversionGain() != 0 ? 1 : 0);
    WriteSensor(board, kStandby, 0x02);
    WriteSensor(board, 0x35E5, 0x92);
    WriteSensor(board, 0x35E5, 0x9A);
    first.Camera().GainAgain();
    WriteSensor(board, kStandby, 0x00);
    host::SleepMs(30);
    HRESULT run = S_OK;
    if (s.triggerMode) {
      // Frames run for 200 ms, then the gate closes and the memory is
      // emptied: the first trigger's frames are its own.
      if ((hr = first.LegacyStep(0)) < 0 || (hr = board.Trigger(0xFFFF)) < 0) return hr;
      host::SleepMs(200);
      board.Trigger(0);
      host::SleepMs(20);
      Flush(board);
      run = first.LegacyStep(3);
    } else {
      run = board.Trigger(0xFFFF);
    }
    return run < 0 ? run : board.Write(ioboard::kStream, 1);
  }

  // The resolution's list (its result does not count), then its whole
  // frame as the window.
  void WriteModeTable(Board& board, const SensorState& s) {
    const RowTable& list = kReadouts[ModeIndex(s)];
    First(board).BoardList(list.rows, list.count);
    SetWindow(board, s, static_cast<uint16_t>(s.rowWidth), static_cast<uint16_t>(s.rowHeight), 0, 0);
  }

  // The sensor's window in the full and half-resolution readouts (the
  // board alone cuts the crops), the board's crop, the packets; then the
  // speed again, whose result is the window's.
  HRESULT SetWindow(Board& board, const SensorState& s, uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {
    width_ = w;
    height_ = h;
    const uint8_t res = Res(s);
    uint16_t left = static_cast<uint16_t>((x >> 2) + 6), top = static_cast<uint16_t>(y + 9);
    if (res < 2) {
      const s294::Window win = s294::WindowOf(*kForms[Later(board) ? 0 : 1][res], w, h, x, y);
      Run(board, Program(ProgramTarget::kSensor, ProgramEnd::kStops, win.sensor));
      left = win.board[2];
      top = win.board[3];
    }
    const RegRow crop[] = {{kCrop[0], static_cast<uint16_t>(w >> 2)}, {kCrop[1], h}, {kCrop[2], left}, {kCrop[3], top}};
    Run(board, Program(ProgramTarget::kBoard, ProgramEnd::kStops, crop));
    WritePacketLayout(board, s, w, h);
    return Camera(board).ReapplySpeed();
  }

  // The later board's 1024-byte packets, the earlier one's of 512; the
  // frame's packets in two words.
  static HRESULT WritePacketLayout(Board& board, const SensorState& s, uint16_t w, uint16_t h) {
    const s294::Packets p = s294::PacketsOf(w, s.highBitDepth, Later(board));
    return WritePackets(First(board).Cam(), p.layout, p.perRow * h);
  }

  int32_t line_ = kBoard.initialLine;
  uint16_t width_ = 8256, height_ = 5616;  // the current window
};

}  // namespace

ICam* CreateAtr3cmos46370kmc(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  SonyFirstBoardForm form;
  form.frames = &kFrames;
  form.caps = &kCaps;
  form.storedVersion = true;
  form.tec = &firstcooled::kTec;
  form.wokenTemperature = true;
  form.cooledRealtime = true;
  form.flushStrobe = form.flushChecked = true;
  // Level 0 switches the heater off through its enable register.
  form.heaterLevel = firstcooled::reg::kHeaterLevel;
  form.heaterEnable = firstcooled::reg::kHeaterEnable;
  return NewUsbCamera(path, std::move(cfg), model,
                      {[form](CUsb& usb) { return NewSonyFirstBoard(usb, kBoard, form); },
                       [] { return std::make_unique<Sensor46370kmc>(); }});
}

}  // namespace vantrel
