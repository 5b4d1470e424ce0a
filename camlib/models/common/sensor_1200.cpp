// The cooled large-format line of the 4640 x 3506 sensor (chip 0x1200) on
// its two board generations (sensor_1200_desc.h): the generic USB camera
// holding the long-readout board (board/long_readout_board.h) and this
// line's sensor: exposure, gain, speed, window, depth, the trigger with the
// long-exposure readout, the still switch and the frame read with the
// readout's footer.
#include "models/sonycmos/sensor_1200_desc.h"

#include <algorithm>
#include <iterator>
#include <memory>

#include "host/clock.h"
#include "models/board/long_readout_board.h"
#include "models/common/footer_frame.h"
#include "models/common/usb_camera.h"
#include "models/sensor/long_readout_sensor.h"
#include "models/sonycmos/sensor_1200_rules.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_cmos.h"
#include "usb/reg_table.h"

namespace vantrel {
namespace {

using namespace sensor1200;  // NOLINT: the line's registers

constexpr int32_t kStartLine = 6440;
constexpr double kFirstLineClock = 53.539;
constexpr uint32_t kLaterLineClock = 54;
// The trailer after each frame: 4 unread bytes on the first generation; on
// the later one 20 bytes below board version 0x300, from it 68 with frame
// number and ticks of 118.8 MHz.
constexpr uint16_t kFirstTail = 4, kShortTail = 20, kTrailer = 68;
constexpr uint16_t kTrailerVersion = 0x300;
constexpr double kTickMHz = 118.8;

// The open: chip 0x1200 in 0xFFFF, 30 ms between tries for up to 3 s; the
// later generation then reads its version word.
constexpr BoardChipCheck kOpenFirst = {kChipRegister, kChipId, 0, 30, false, 0, false, false, 3000};
constexpr BoardChipCheck kOpenLater = {kChipRegister, kChipId, 0, 30, false, kVersionRegister, false, false, 3000};
// The later board whose trigger counts frames opens without the version
// word; the third revision may read it.
constexpr const BoardChipCheck& OpenOf(const Sensor1200Desc& desc) {
  if (!desc.later) return kOpenFirst;
  if (desc.thirdRevision) return desc.versionAtOpen ? kOpenLater : kOpenFirst;
  return desc.countedTriggers ? kOpenFirst : kOpenLater;
}

// The later generation whose single frame is the sensor's one-frame
// program (its trigger reset, capability bit and stored version word).
constexpr bool SingleFrames(const Sensor1200Desc& d) { return d.later && !d.countedTriggers; }
// Those of them beyond the third revision: the capability bit, the
// full-depth gain without offset, the trigger reset, the stored version
// word, the 68-byte trailer and the start-done flag.
constexpr bool SingleFrameExtras(const Sensor1200Desc& d) { return SingleFrames(d) && !d.thirdRevision; }

// The board of a description: its open, the later generation's real-time
// switch and frame memory flush, the version word the open stored where
// the version query returns it, the fan-cooled boards' fan register, and
// the later boards' bit 0 of the capabilities from the trailer's version
// on.
LongReadoutBoardForm BoardFormOf(const Sensor1200Desc& d) {
  LongReadoutBoardForm f;
  f.open = OpenOf(d);
  if (d.later) {
    f.realtimeRegister = kRealtimeLater;
    f.flush = kStreamFlush;
  }
  f.storedVersion = SingleFrameExtras(d) || (d.thirdRevision && d.versionAtOpen);
  if (d.fan != Fan1200::kCooler) f.fanLevelRegister = kFan;
  f.fanSwitched = d.fan == Fan1200::kSwitch;
  if (SingleFrameExtras(d)) {
    f.capsFromVersion = 0x1;
    f.capsVersion = kTrailerVersion;
  }
  return f;
}

// The resolution rows' sizes.
constexpr uint16_t kRows[3][2] = {{4640, 3506}, {2304, 1750}, {1536, 1160}};

constexpr uint32_t kLeadingRows = 20;

template <size_t N>
HRESULT SensorList(CSonyCmos& cam, const uint16_t (&pairs)[N]) {
  return cam.bWriteSensor16Table(pairs, static_cast<uint16_t>(N));
}
template <size_t N>
HRESULT BoardList(CUsb& cam, const uint16_t (&pairs)[N]) {
  return cam.bWriteRegTable(pairs, static_cast<uint16_t>(N));
}

// A sensor of its own: the exposure counts lines of each generation's clock
// against a frame base by readout and depth, the gain code is offset 3 dB up
// or 9 dB down, and only the full 8-bit readout takes a window; no named
// rule holds these.
class Sensor1200Sensor : public LongReadoutSensor {
 public:
  Sensor1200Sensor(LongReadoutBoard& board, const Sensor1200Desc& desc)
      : LongReadoutSensor(board, kRows[0][0], kRows[0][1], kStartLine), desc_(desc) {}

  bool WriteExposure(class Board&, uint32_t micros, const SensorState& s, HRESULT* hr) override {  // 13
    uint64_t lines = 0;
    if (Later())
      lines = LinesHalfUp(micros, kLaterLineClock, lineLength_);
    else if (lineLength_ > 0)
      lines = static_cast<uint64_t>(micros * kFirstLineClock / lineLength_ + 0.5);
    const uint8_t res = Res(s);
    const uint32_t base = res == 1 ? 2051 : res == 2 ? 1540 : s.highBitDepth ? 3710 : winH_ + (Later() ? 303u : 101u);
    *hr = sensor1200::WriteShutter(Cam(), lines, base, Later() ? kFrameLowLater : kFrameLowFirst);
    return true;
  }

  bool WriteGain(class Board&, uint16_t gain, const SensorState& s, HRESULT* hr) override {  // 14
    const double offset = Res(s) == 0 && s.highBitDepth ? (SingleFrameExtras(desc_) ? 0.0 : 3.0) : -9.0;
    *hr = sensor1200::WriteGain(Cam(), gain, offset);
    return true;
  }

  bool WriteSpeed(class Board& board, uint16_t level, const SensorState& s, HRESULT* hr) override {  // 16
    lineLength_ = desc_.lines ? LaterLine(*desc_.lines, s.usb3, level, Res(s), s.highBitDepth)
                              : LineLength(SingleFrames(desc_), s.usb3, level, Res(s), s.highBitDepth);
    *hr = board.Write(LineRegister(), static_cast<uint16_t>(lineLength_));
    return true;
  }

  bool SwitchDepth(class Board&, const SensorState& s) override {  // 20
    DepthSwitch(s.askedHighBitDepth, s);
    return true;
  }

  // The trigger reads the camera's state, so the sensor switches its mode
  // too: the gate shut in trigger mode, open in video mode, then the FIFO
  // reset between pauses; nothing is reported.
  bool SwitchTriggerMode(class Board&, const SensorState& s) override {  // 22
    Trigger(s.triggerMode ? 0 : 0xFFFF, s);
    host::SleepMs(20);
    Cam().bFifoReset();
    host::SleepMs(30);
    return true;
  }
  bool WriteTrigger(class Board&, uint16_t n, const SensorState& s, HRESULT* hr) override {  // 23
    *hr = Trigger(n, s);
    return true;
  }

  // The full resolution at 8 bits alone takes a window: 24-pixel columns,
  // even rows, at least 240 x 240.
  bool NormalizeRoi(RECT* rect, const SensorState& s) override {  // 25
    if (Res(s) != 0 || s.highBitDepth) {
      *rect = {0, 0, static_cast<int32_t>(s.rowWidth), static_cast<int32_t>(s.rowHeight)};
      return true;
    }
    static constexpr RoiRule kRule = {24, 2, 1u, kRows[0][0], kRows[0][1], 240, 240, false};
    if (!desc_.holdRightEdge) {
      NormalizeRoiRule(rect, kRule, 0, kRows[0][0], kRows[0][1]);
      return true;
    }
    // 4640 is no multiple of 24: a right edge rounded up past the frame
    // would ask the board for columns it does not have, so the rounded
    // window keeps its width and moves left instead.
    constexpr int32_t kColumns = 24, kWidth = kRows[0][0];
    RECT r = *rect;
    r.left -= r.left % kColumns;
    if (r.right % kColumns) r.right = (r.right / kColumns + 1) * kColumns;
    if (r.right > kWidth) {
      r.left = std::max<int32_t>(0, r.left - (r.right - kWidth));
      r.right = kWidth;
    }
    RoiRule rule = kRule;
    rule.alignX = 1;
    NormalizeRoiRule(&r, rule, 0, kRows[0][0], kRows[0][1]);
    *rect = r;
    return true;
  }

  // Without a black level of the board's the family's runs.
  bool WriteBlackLevel(class Board&, uint16_t level, const SensorState& s, HRESULT* hr) override {  // 37
    if (!desc_.blackLevel) return false;
    *hr = sensor1200::WriteBlackLevel(Cam(), level, Res(s), s.highBitDepth);
    return true;
  }

  bool WriteTriggerReset(class Board& board, const SensorState& s, HRESULT* result) override {  // 57
    if (!SingleFrameExtras(desc_)) return false;
    const HRESULT hr = board.Write(kTriggerResetLater, 0);
    *result = !s.triggerMode || hr < 0 ? hr : board.Write(kTriggerResetLater, 1);
    return true;
  }

  // The first fan-cooled generation switches its fan off and closes the
  // gate; the next start switches the fan on again from the stored level.
  bool StopWith(class Board&, const SensorState& s, HRESULT* hr) override {  // ICam 195
    if (!Later() && desc_.fan != Fan1200::kCooler) {
      *hr = StopWithFan(Cam());
      return true;
    }
    Trigger(0, s);
    *hr = Cam().bWriteSensor16(kStandby, 0);
    return true;
  }
  HRESULT Stop(class Board&) override { return S_OK; }

  // The camera object names the still resolution on the way back too: the
  // preview's is remembered on the way in. A failing flush skips the rest
  // of the flush alone. Without a still switch the resolution stays.
  bool StillBegins(class Board&, bool, const SensorState&) override { return true; }
  StillResolution StillTakes() const override {
    return desc_.stillSwitch ? StillResolution::kStillThenPreview : StillResolution::kKept;
  }
  HRESULT StillSteps(class Board& board, const SensorState& s) override {  // ICam 196
    if (!desc_.stillSwitch) return S_OK;
    board.Write(kGate, 0);
    HRESULT flushed = S_OK;
    board.FlushFrameMemory(&flushed);
    WriteModeTable(Res(s) < 3 ? Res(s) : 0, s.highBitDepth, s);
    Camera().GainAgain();
    return board.Write(kGate, 0xFFFF);
  }

  // The frame read with the footer step of the long readout. It runs on the
  // grab thread: it asks the camera for the resolution and the sample width
  // as they stand.
  bool ReadFrame(LongReadoutBoard& board, uint32_t expoMax, FrontBuffer* frame, uint32_t width, uint32_t height,
                 Event* abort, int* got) override {
    uint32_t rowWidth = 0, rowHeight = 0;
    FooterRead read;
    read.resolution = static_cast<uint8_t>(Camera().CurrentResolution(&rowWidth, &rowHeight));
    read.highBitDepth = Camera().HighBitDepth();
    read.armedNow = &board.LongExposureFlag();
    read.expoMax = expoMax;
    read.tail = !Later()                                                           ? kFirstTail
                : !SingleFrameExtras(desc_) || Cam().fpgaVersion < kTrailerVersion ? kShortTail
                                                                                   : kTrailer;
    read.tickMHz = kTickMHz;
    *got = ReadFooterFrame(Cam(), Later() ? kFooterInRegister : kFooterInFrame, read, frame, width, height, abort);
    return true;
  }

 protected:
  // The window of w x h pixels at x, y: the sensor's rows and the board's
  // crop of the current resolution, the normal readout, the speed again.
  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y, const SensorState& s) override;

 private:
  static uint8_t Res(const SensorState& s) { return static_cast<uint8_t>(s.resolution); }
  bool Later() const { return desc_.later; }
  uint16_t LineRegister() const { return Later() ? kLineLengthLater : kLineLengthFirst; }

  HRESULT Trigger(uint16_t n, const SensorState& s);
  void DepthSwitch(bool high, const SensorState& s);
  HRESULT StartUp(class Board& board, const SensorState& s) override;
  HRESULT SetLongExpoWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y, const SensorState& s);
  // The window's rows and crop; the first failure, E the rows the board sends.
  HRESULT WriteWindowRows(uint16_t w, uint16_t h, uint16_t x, uint16_t y, bool longReadout, uint32_t* rows,
                          const SensorState& s);
  // The long readout programmed for `frames` (the acquisition count) frames
  // of `micros`; the first failure, else the re-arm's result.
  HRESULT RestartSensor(uint16_t frames, uint32_t micros, const SensorState& s);
  HRESULT LeaveLongReadout(const SensorState& s);
  HRESULT EnterLongReadout(uint32_t micros, const SensorState& s);
  HRESULT StopList();
  // The resolution's modes, 100 ms, its whole window.
  void WriteModeTable(uint8_t res, bool wide, const SensorState& s);
  HRESULT WriteFan(uint16_t level);
  HRESULT WritePackets(uint32_t w, uint32_t rows, bool wide);

  const Sensor1200Desc& desc_;
};

HRESULT Sensor1200Sensor::WriteWindowRows(uint16_t w, uint16_t h, uint16_t x, uint16_t y, bool longReadout,
                                          uint32_t* rows, const SensorState& s) {
  const uint8_t res = Res(s);
  const bool wide = s.highBitDepth;
  CSonyCmos& cam = Cam();
  // The long readout's first row sits one above the normal one's on the
  // later generation; the crop's top follows the readout.
  const uint16_t rowShift = Later() && !longReadout ? 1 : 0;
  const uint16_t top = longReadout ? (Later() ? (res == 0 ? 8 : 1) : (res == 0 ? 12 : 3))
                                   : (Later() ? (res == 0 ? (wide ? 22 : 20) : 14) : (res == 0 ? 26 : 16));
  *rows = w;
  if (res == 0 && !wide) {
    const uint16_t window[] = {kRowsA,    static_cast<uint16_t>(h + 28),
                               kRowsB,    static_cast<uint16_t>(h + 29),
                               kRowsC,    static_cast<uint16_t>(h + 28),
                               kFirstRow, static_cast<uint16_t>(y + 34 + rowShift),
                               kLastRow,  static_cast<uint16_t>(h + y + 49 + rowShift),
                               kRowsEnd,  static_cast<uint16_t>(h + 80),
                               0xFFFF,    10};
    // The later generation ends the rows at the window's height + 80.
    if (Later()) {
      HRESULT hr = cam.bWriteSensor16Table(window, 14);
      if (hr < 0) return hr;
    } else {
      const uint16_t first[] = {window[0], window[1], window[2], window[3], window[4], window[5],
                                window[6], window[7], window[8], window[9], 0xFFFF,    10};
      HRESULT hr = cam.bWriteSensor16Table(first, 12);
      if (hr < 0) return hr;
    }
    const uint16_t crop[] = {kWinWidth,  static_cast<uint16_t>(Later() ? w >> 2 : w >> 3),
                             kWinHeight, static_cast<uint16_t>(h + kLeadingRows),
                             kWinLeft,   static_cast<uint16_t>(Later() ? (x >> 2) + 13 : (x >> 3) + 10),
                             kWinTop,    top};
    *rows = h + kLeadingRows;
    return cam.bWriteRegTable(crop, static_cast<uint16_t>(std::size(crop)));
  }
  if (res > 2) return S_OK;
  // The fixed crops: {width, rows, left} by [generation][full wide, 1, 2].
  static constexpr uint16_t kCrops[2][3][3] = {{{580, 3526, 10}, {384, 1770, 17}, {256, 1180, 17}},
                                               {{1160, 3526, 13}, {576, 1770, 15}, {384, 1180, 15}}};
  const uint16_t* c = kCrops[Later()][res];
  const uint16_t crop[] = {kWinWidth, c[0], kWinHeight, c[1], kWinLeft, c[2], kWinTop, top};
  *rows = c[1];
  return cam.bWriteRegTable(crop, static_cast<uint16_t>(std::size(crop)));
}

HRESULT Sensor1200Sensor::SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y, const SensorState& s) {
  StoreWindow(w, h, x, y);
  uint32_t rows = 0;
  if (!Later()) {
    board_.Write(kHighBitDepth, s.highBitDepth ? 1 : 0);
    WriteWindowRows(w, h, x, y, false, &rows, s);
    board_.SetLongExposure(false);
    return Camera().ReapplySpeed();
  }
  board_.Write(kGate, 0);
  host::SleepMs(1);
  Cam().bFifoReset();
  host::SleepMs(1);
  board_.Write(kHighBitDepth, s.highBitDepth ? 1 : 0);
  WriteWindowRows(w, h, x, y, false, &rows, s);
  board_.SetLongExposure(false);
  Camera().ReapplySpeed();
  board_.Write(kStreamGate, 0);
  WritePackets(w, rows, s.highBitDepth);
  const HRESULT hr = board_.Write(kStreamGate, 1);
  if (!s.triggerMode) return board_.Write(kGate, 0xFFFF);
  return hr;
}

HRESULT Sensor1200Sensor::SetLongExpoWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y, const SensorState& s) {
  StoreWindow(w, h, x, y);
  uint32_t rows = 0;
  HRESULT hr = board_.Write(kHighBitDepth, s.highBitDepth ? 1 : 0);
  if (hr < 0) return hr;
  hr = WriteWindowRows(w, h, x, y, true, &rows, s);
  // The first generation's third resolution goes on after a failing crop.
  if (hr < 0 && (Later() || Res(s) != 2 || !desc_.longWindowGoesOn)) return hr;
  board_.SetLongExposure(true);
  if ((hr = Camera().ReapplySpeed()) < 0) return hr;
  if (!Later()) return S_OK;
  if ((hr = board_.Write(kStreamGate, 0)) < 0) return hr;
  if ((hr = WritePackets(w, rows, s.highBitDepth)) < 0) return hr;
  return board_.Write(kStreamGate, 1);
}

HRESULT Sensor1200Sensor::RestartSensor(uint16_t frames, uint32_t micros, const SensorState& s) {
  CSonyCmos& cam = Cam();
  Camera().Expose(1000);
  const uint8_t res = Res(s);
  const bool wide = s.highBitDepth;
  const uint16_t slow = res == 0 ? (wide ? 1320 : 660) : res == 1 && wide ? 720 : 600;
  HRESULT hr = board_.Write(LineRegister(), slow);
  if (hr < 0 || (hr = board_.Write(kLongReadout, 0)) < 0 || (hr = board_.Write(kReadoutEnable, 0)) < 0 ||
      (hr = cam.bWriteSensor16(kShot, 1)) < 0)
    return hr;
  static constexpr uint16_t kRunFirst[] = {kGate, 0, kGate, 1, kPauseRegister, 150};
  static constexpr uint16_t kRunLater[] = {kGate, 0, kGate, 1, kPauseRegister, 150, kGate, 0};
  if ((hr = Later() ? BoardList(cam, kRunLater) : BoardList(cam, kRunFirst)) < 0) return hr;
  Camera().Expose(micros);
  Camera().ReapplySpeed();
  if (Later()) {
    if ((hr = board_.Write(kReadoutEnable, 1)) < 0 || (hr = board_.Write(kLongReadout, 1)) < 0 ||
        (hr = SensorList(cam, kLongRowsLater)) < 0)
      return hr;
  } else {
    static constexpr uint16_t kEnable[] = {kGate, 0, kReadoutEnable, 1, kLongReadout, 1};
    if ((hr = BoardList(cam, kEnable)) < 0 || (hr = SensorList(cam, kLongRowsFirst)) < 0) return hr;
  }
  if ((hr = board_.Write(kGate, 0)) < 0 || (hr = cam.bWriteSensor16(kReadoutStart, 0x11)) < 0 ||
      (hr = board_.Write(kGate, frames)) < 0)
    return hr;
  return SensorList(cam, kReArm);
}

HRESULT Sensor1200Sensor::StopList() {
  static constexpr uint16_t kStop[] = {kGate,       0,           kLongReadout,   0, kReadoutEnable, 1,
                                       kSensorMode, kModeSwitch, kPauseRegister, 3};
  return BoardList(Cam(), kStop);
}

HRESULT Sensor1200Sensor::LeaveLongReadout(const SensorState& s) {
  HRESULT hr = board_.Write(kSensorMode, kModeSwitch);
  if (hr < 0) return hr;
  host::SleepMs(3);
  Camera().GainAgain();
  Camera().BlackLevelAgain();
  if ((hr = board_.Write(kLongReadout, 0)) < 0) return hr;
  if (Later() && (hr = board_.Write(kReadoutEnable, 1)) < 0) return hr;
  SetWindow(winW_, winH_, winX_, winY_, s);
  return S_OK;
}

HRESULT Sensor1200Sensor::EnterLongReadout(uint32_t micros, const SensorState& s) {
  HRESULT hr = S_OK;
  if (!board_.LongExposure() && (hr = SetLongExpoWindow(winW_, winH_, winX_, winY_, s)) < 0) return hr;
  if ((hr = board_.Write(kSensorMode, kModeSwitch)) < 0) return hr;
  host::SleepMs(3);
  Camera().GainAgain();
  Camera().BlackLevelAgain();
  if ((hr = RestartSensor(1, micros, s)) < 0) return hr;
  board_.SetLongExposure(true);
  return S_OK;
}

HRESULT Sensor1200Sensor::Trigger(uint16_t n, const SensorState& s) {  // 23
  const uint32_t t = EffectiveExposure();
  HRESULT hr = S_OK;
  if (n == 0 || n == 0xFFFF) {
    if ((hr = StopList()) < 0) return hr;
    Camera().GainAgain();
    Camera().BlackLevelAgain();
    SetWindow(winW_, winH_, winX_, winY_, s);
    if (n == 0xFFFF && (hr = board_.Write(kGate, 0xFFFF)) < 0) return hr;
    board_.SetLongExposure(false);
    if (SingleFrames(desc_)) return S_OK;
  }
  if (t > kLongReadoutAboveUs) {
    if (n == 1) return EnterLongReadout(t, s);
    return desc_.refuseLongCounts && n != 0 && n != 0xFFFF ? E_INVALIDARG : S_OK;
  }
  if (SingleFrames(desc_) && n != 1) return S_OK;
  if (board_.LongExposure() && (hr = LeaveLongReadout(s)) < 0) return hr;
  if (SingleFrames(desc_)) {
    if ((hr = board_.Write(kGate, 0)) < 0 || (hr = SensorList(Cam(), kSingleShot)) < 0 ||
        (hr = board_.Write(kGate, 1)) < 0)
      return hr;
  } else if ((hr = sensor1200::Gate(Cam(), n)) < 0) {
    return hr;
  }
  board_.SetLongExposure(false);
  return S_OK;
}

void Sensor1200Sensor::DepthSwitch(bool high, const SensorState& s) {  // 20
  const uint16_t b = high ? 1 : 0;
  const bool full = Res(s) == 0;
  CSonyCmos& cam = Cam();
  if (!Later()) {
    cam.bLegacyInit(0);
    if (full) {
      board_.SetLongExposure(false);
      cam.SendWrite(0x0D, 0, kLongReadout, false);
      const uint16_t mode = b ? kModeFullWide : kModeFull8;
      const uint16_t wake[] = {kReadoutEnable, 1,   kPowerUpA,   1,    kPauseRegister, 50, desc_.depthWake, 1,
                               kPauseRegister, 200, kSensorMode, mode, kPauseRegister, 100};
      if (desc_.modeInWake) {
        BoardList(cam, wake);
        SensorList(cam, kSetUp);
      } else {
        cam.bWriteRegTable(wake, 10);
        board_.Write(kSensorMode, mode);
        SensorList(cam, kSetUpAfterWake);
      }
      SetWindow(winW_, winH_, winX_, winY_, s);
      Camera().GainAgain();
      Camera().Expose(1000);
      Trigger(0xFFFF, s);
      host::SleepMs(600);
      Trigger(0, s);
      cam.bFifoReset();
      if (!s.triggerMode) Trigger(0xFFFF, s);
    }
    board_.Write(kHighBitDepth, b);
    Camera().ReapplySpeed();
    cam.bLegacyInit(3);
    return;
  }
  board_.Write(kGate, 0);
  host::SleepMs(1);
  cam.bFifoReset();
  host::SleepMs(1);
  board_.Write(kStreamGate, 0);
  board_.Write(kHighBitDepth, b);
  board_.SetLongExposure(false);
  if (!full) {
    SetWindow(winW_, winH_, winX_, winY_, s);
    board_.Write(kStreamGate, 1);
    if (!s.triggerMode) Trigger(0xFFFF, s);
    return;
  }
  board_.Write(kLongReadout, 0);
  board_.Write(kReadoutEnable, 1);
  board_.Write(kSensorMode, b ? kModeFullWide : kModeFull8);
  SensorList(cam, kSetUpAfterWake);
  SetWindow(winW_, winH_, winX_, winY_, s);
  Camera().GainAgain();
  cam.bFifoReset();
  board_.Write(kStreamGate, 1);
  if (!s.triggerMode) board_.Write(kGate, 0xFFFF);
}

HRESULT Sensor1200Sensor::WriteFan(uint16_t level) {
  return desc_.fan == Fan1200::kSwitch ? SwitchFan(Cam(), level) : board_.Write(kFan, level);
}

// The board counts a frame in blocks of each row or, on frame-memory boards,
// in bytes of the whole frame with its 64 (32 at high bit depth) bytes of
// tail: 512-byte blocks and 8-byte units, or 256 and 4 at high bit depth.
HRESULT Sensor1200Sensor::WritePackets(uint32_t w, uint32_t rows, bool wide) {
  if (!desc_.framePackets) return board_.WritePacketLayout(w, rows, wide, false);
  const uint32_t block = wide ? 256 : 512, unit = wide ? 4 : 8;
  const uint32_t bytes = w * rows + (wide ? 32 : 64);
  board_.Write(kPacketTail, static_cast<uint16_t>(bytes % block / unit));
  board_.Write(kPackets, static_cast<uint16_t>(bytes / block & 0xFFFF));
  return board_.Write(kPacketsHigh, static_cast<uint16_t>(bytes / block >> 16));
}

HRESULT Sensor1200Sensor::StartUp(class Board&, const SensorState& s) {
  const uint8_t res = Res(s) < 3 ? Res(s) : 0;
  const bool wide = s.highBitDepth;
  CSonyCmos& cam = Cam();
  const auto modes = [&] {
    board_.Write(kBinMode, res);
    board_.Write(kSensorMode, ModeValue(res, wide));
  };
  HRESULT hr = S_OK;
  if (!Later()) {
    host::SleepMs(100);
    modes();
    host::SleepMs(100);
    SetWindow(kRows[res][0], kRows[res][1], 0, 0, s);
    host::SleepMs(100);
    if ((hr = SensorList(cam, kSetUp)) < 0) return hr;
    board_.Write(kHighBitDepth, wide ? 1 : 0);
    host::SleepMs(20);
    Camera().ReapplySpeed();
    board_.Write(kTriggerArm, 1);
    board_.Write(kLongReadout, 0);
    cam.SendWrite(0x0D, 20, kReadoutClock, false);
    host::SleepMs(20);
    Camera().Expose(1000);
    const bool stops = desc_.startStops;
    if ((hr = Trigger(0xFFFF, s)) < 0 && stops) return hr;
    host::SleepMs(600);
    if ((hr = Trigger(0, s)) < 0 && stops) return hr;
    if (!s.triggerMode && (hr = Trigger(0xFFFF, s)) < 0 && stops) return hr;
    return desc_.fanEndsStart ? WriteFan(Camera().Fan()) : S_OK;
  }
  static constexpr uint16_t kHold[] = {kGate, 0, kPauseRegister, 50, kStreamGate, 0};
  if ((hr = BoardList(cam, kHold)) < 0) return hr;
  WriteModeTable(res, wide, s);
  if ((hr = SensorList(cam, kSetUp)) < 0) return hr;
  board_.Write(kHighBitDepth, wide ? 1 : 0);
  Camera().ReapplySpeed();
  static constexpr uint16_t kArm[] = {kTriggerArm, 0, kLongReadout, 0, kReadoutClock, 20, kPauseRegister, 20};
  if (desc_.countedTriggers || (desc_.thirdRevision && !desc_.startStops)) {
    board_.Write(kTriggerArm, 0);
    board_.Write(kLongReadout, 0);
    board_.Write(kReadoutClock, 20);
  } else if ((hr = BoardList(cam, kArm)) < 0) {
    return hr;
  }
  Camera().Expose(1000);
  const bool stops = desc_.startStops;
  if ((hr = Trigger(0xFFFF, s)) < 0 && stops) return hr;
  host::SleepMs(600);
  if ((hr = Trigger(0, s)) < 0 && stops) return hr;
  board_.Write(kStreamGate, 1);
  if (!s.triggerMode && (hr = Trigger(0xFFFF, s)) < 0 && stops) return hr;
  if (desc_.fanEndsStart) return WriteFan(Camera().Fan());
  return desc_.thirdRevision ? S_OK : board_.Write(kStartDone, 1);
}

void Sensor1200Sensor::WriteModeTable(uint8_t res, bool wide, const SensorState& s) {
  board_.Write(kBinMode, res);
  board_.Write(kSensorMode, ModeValue(res, wide));
  host::SleepMs(100);
  SetWindow(kRows[res][0], kRows[res][1], 0, 0, s);
}

}  // namespace

ICam* NewSensor1200Camera(const Sensor1200Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model) {
  const LongReadoutBoardForm form = BoardFormOf(desc);
  return NewUsbCamera(
      path, std::move(cfg), model,
      BoardThenSensor([form](CUsb& usb) { return NewLongReadoutBoard(usb, form); },
                      [&desc](LongReadoutBoard& board) { return std::make_unique<Sensor1200Sensor>(board, desc); }));
}

}  // namespace vantrel
