#include "models/common/sensor_1200.h"

#include <algorithm>
#include <iterator>

#include "base/trace.h"
#include "device/frame_trailer.h"
#include "device/front_buffer.h"
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/common/footer_frame.h"
#include "models/common/long_exposure_camera.h"
#include "models/sonycmos/sensor_1200_rules.h"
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
constexpr SonyBoardSensor kBoardFirst = {kOpenFirst, 0, kFirstTail, kStartLine};
constexpr SonyBoardSensor kBoardLater = {kOpenLater, 0, kTrailer, kStartLine};
// The later board whose trigger counts frames opens without the version
// word and always sends the 20 bytes; so does the third revision, which may
// read the version word.
constexpr SonyBoardSensor kBoardLaterCounted = {kOpenFirst, 0, kShortTail, kStartLine};
constexpr SonyBoardSensor kBoardThirdVersion = {kOpenLater, 0, kShortTail, kStartLine};

constexpr const SonyBoardSensor& BoardOf(const Sensor1200Desc& desc) {
  if (!desc.later) return kBoardFirst;
  if (desc.thirdRevision) return desc.versionAtOpen ? kBoardThirdVersion : kBoardLaterCounted;
  return desc.countedTriggers ? kBoardLaterCounted : kBoardLater;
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

}  // namespace

Sensor1200Board::Sensor1200Board(const Sensor1200Desc& desc, const CamModel* model, Implcfg* cfg, const char16_t* path)
    : LongExposureBoard(BoardOf(desc), model, cfg, path), desc_(desc) {
  StoreWindow(kRows[0][0], kRows[0][1], 0, 0);
}

uint16_t Sensor1200Board::LineRegister() const { return Later() ? kLineLengthLater : kLineLengthFirst; }

uint32_t Sensor1200Board::GetCaps() {  // 3
  const uint32_t caps = CSonyCmos::GetCaps();
  return SingleFrameExtras() && fpgaVersion >= kTrailerVersion ? caps | 0x1 : caps;
}

HRESULT Sensor1200Board::SetExpoTime(uint32_t micros) {  // 13
  uint64_t lines = 0;
  if (Later())
    lines = LinesHalfUp(micros, kLaterLineClock, lineLength_);
  else if (lineLength_ > 0)
    lines = static_cast<uint64_t>(micros * kFirstLineClock / lineLength_ + 0.5);
  const uint8_t res = Resolution();
  const uint32_t base = res == 1 ? 2051 : res == 2 ? 1540 : HighBitDepth() ? 3710 : winH_ + (Later() ? 303u : 101u);
  return WriteShutter(*this, lines, base, Later() ? kFrameLowLater : kFrameLowFirst);
}

HRESULT Sensor1200Board::SetExpoGain(uint16_t gain) {  // 14
  return WriteGain(*this, gain, Resolution() == 0 && HighBitDepth() ? (SingleFrameExtras() ? 0.0 : 3.0) : -9.0);
}

HRESULT Sensor1200Board::SetSpeed(uint16_t level) {  // 16
  lineLength_ = desc_.lines ? LaterLine(*desc_.lines, Link(), level, Resolution(), HighBitDepth())
                            : LineLength(SingleFrames(), Link(), level, Resolution(), HighBitDepth());
  return bWriteReg(LineRegister(), static_cast<uint16_t>(lineLength_));
}

HRESULT Sensor1200Board::WriteWindowRows(uint16_t w, uint16_t h, uint16_t x, uint16_t y, bool longReadout,
                                         uint32_t* rows) {
  const uint8_t res = Resolution();
  const bool wide = HighBitDepth();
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
      HRESULT hr = bWriteSensor16Table(window, 14);
      if (hr < 0) return hr;
    } else {
      const uint16_t first[] = {window[0], window[1], window[2], window[3], window[4], window[5],
                                window[6], window[7], window[8], window[9], 0xFFFF,    10};
      HRESULT hr = bWriteSensor16Table(first, 12);
      if (hr < 0) return hr;
    }
    const uint16_t crop[] = {kWinWidth,  static_cast<uint16_t>(Later() ? w >> 2 : w >> 3),
                             kWinHeight, static_cast<uint16_t>(h + kLeadingRows),
                             kWinLeft,   static_cast<uint16_t>(Later() ? (x >> 2) + 13 : (x >> 3) + 10),
                             kWinTop,    top};
    *rows = h + kLeadingRows;
    return bWriteRegTable(crop, static_cast<uint16_t>(std::size(crop)));
  }
  if (res > 2) return S_OK;
  // The fixed crops: {width, rows, left} by [generation][full wide, 1, 2].
  static constexpr uint16_t kCrops[2][3][3] = {{{580, 3526, 10}, {384, 1770, 17}, {256, 1180, 17}},
                                               {{1160, 3526, 13}, {576, 1770, 15}, {384, 1180, 15}}};
  const uint16_t* c = kCrops[Later()][res];
  const uint16_t crop[] = {kWinWidth, c[0], kWinHeight, c[1], kWinLeft, c[2], kWinTop, top};
  *rows = c[1];
  return bWriteRegTable(crop, static_cast<uint16_t>(std::size(crop)));
}

HRESULT Sensor1200Board::SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
  StoreWindow(w, h, x, y);
  uint32_t rows = 0;
  if (!Later()) {
    bWriteReg(kHighBitDepth, HighBitDepth() ? 1 : 0);
    WriteWindowRows(w, h, x, y, false, &rows);
    SetLongExposure(false);
    return ReapplySpeed();
  }
  bWriteReg(kGate, 0);
  host::SleepMs(1);
  bFifoReset();
  host::SleepMs(1);
  bWriteReg(kHighBitDepth, HighBitDepth() ? 1 : 0);
  WriteWindowRows(w, h, x, y, false, &rows);
  SetLongExposure(false);
  ReapplySpeed();
  bWriteReg(kStreamGate, 0);
  WritePackets(w, rows);
  const HRESULT hr = bWriteReg(kStreamGate, 1);
  if (!triggerMode) return bWriteReg(kGate, 0xFFFF);
  return hr;
}

HRESULT Sensor1200Board::SetLongExpoWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
  StoreWindow(w, h, x, y);
  uint32_t rows = 0;
  HRESULT hr = bWriteReg(kHighBitDepth, HighBitDepth() ? 1 : 0);
  if (hr < 0) return hr;
  hr = WriteWindowRows(w, h, x, y, true, &rows);
  // The first generation's third resolution goes on after a failing crop.
  if (hr < 0 && (Later() || Resolution() != 2 || !desc_.longWindowGoesOn)) return hr;
  SetLongExposure(true);
  if ((hr = ReapplySpeed()) < 0) return hr;
  if (!Later()) return S_OK;
  if ((hr = bWriteReg(kStreamGate, 0)) < 0) return hr;
  if ((hr = WritePackets(w, rows)) < 0) return hr;
  return bWriteReg(kStreamGate, 1);
}

HRESULT Sensor1200Board::RestartSensor(uint16_t frames, uint32_t micros) {
  SetExpoTime(1000);
  const uint8_t res = Resolution();
  const bool wide = HighBitDepth();
  const uint16_t slow = res == 0 ? (wide ? 1320 : 660) : res == 1 && wide ? 720 : 600;
  HRESULT hr = bWriteReg(LineRegister(), slow);
  if (hr < 0 || (hr = bWriteReg(kLongReadout, 0)) < 0 || (hr = bWriteReg(kReadoutEnable, 0)) < 0 ||
      (hr = bWriteSensor16(kShot, 1)) < 0)
    return hr;
  static constexpr uint16_t kRunFirst[] = {kGate, 0, kGate, 1, kPauseRegister, 150};
  static constexpr uint16_t kRunLater[] = {kGate, 0, kGate, 1, kPauseRegister, 150, kGate, 0};
  if ((hr = Later() ? BoardList(*this, kRunLater) : BoardList(*this, kRunFirst)) < 0) return hr;
  SetExpoTime(micros);
  ReapplySpeed();
  if (Later()) {
    if ((hr = bWriteReg(kReadoutEnable, 1)) < 0 || (hr = bWriteReg(kLongReadout, 1)) < 0 ||
        (hr = SensorList(*this, kLongRowsLater)) < 0)
      return hr;
  } else {
    static constexpr uint16_t kEnable[] = {kGate, 0, kReadoutEnable, 1, kLongReadout, 1};
    if ((hr = BoardList(*this, kEnable)) < 0 || (hr = SensorList(*this, kLongRowsFirst)) < 0) return hr;
  }
  if ((hr = bWriteReg(kGate, 0)) < 0 || (hr = bWriteSensor16(kReadoutStart, 0x11)) < 0 ||
      (hr = bWriteReg(kGate, frames)) < 0)
    return hr;
  return SensorList(*this, kReArm);
}

HRESULT Sensor1200Board::StopList() {
  static constexpr uint16_t kStop[] = {kGate,       0,           kLongReadout,   0, kReadoutEnable, 1,
                                       kSensorMode, kModeSwitch, kPauseRegister, 3};
  return BoardList(*this, kStop);
}

HRESULT Sensor1200Board::LeaveLongReadout() {
  HRESULT hr = bWriteReg(kSensorMode, kModeSwitch);
  if (hr < 0) return hr;
  host::SleepMs(3);
  Pl().CallExpoProcGain();
  Pl().ApplyBlackLevel();
  if ((hr = bWriteReg(kLongReadout, 0)) < 0) return hr;
  if (Later() && (hr = bWriteReg(kReadoutEnable, 1)) < 0) return hr;
  SetWindow(winW_, winH_, winX_, winY_);
  return S_OK;
}

HRESULT Sensor1200Board::EnterLongReadout(uint32_t micros) {
  HRESULT hr = S_OK;
  if (!LongExposure() && (hr = SetLongExpoWindow(winW_, winH_, winX_, winY_)) < 0) return hr;
  if ((hr = bWriteReg(kSensorMode, kModeSwitch)) < 0) return hr;
  host::SleepMs(3);
  Pl().CallExpoProcGain();
  Pl().ApplyBlackLevel();
  if ((hr = RestartSensor(1, micros)) < 0) return hr;
  SetLongExposure(true);
  return S_OK;
}

HRESULT Sensor1200Board::Trigger(uint16_t n) {  // 23
  const uint32_t t = EffectiveExposure();
  HRESULT hr = S_OK;
  if (n == 0 || n == 0xFFFF) {
    if ((hr = StopList()) < 0) return hr;
    Pl().CallExpoProcGain();
    Pl().ApplyBlackLevel();
    SetWindow(winW_, winH_, winX_, winY_);
    if (n == 0xFFFF && (hr = bWriteReg(kGate, 0xFFFF)) < 0) return hr;
    SetLongExposure(false);
    if (SingleFrames()) return S_OK;
  }
  if (t > kLongExposureAboveUs) {
    if (n == 1) return EnterLongReadout(t);
    return desc_.refuseLongCounts && n != 0 && n != 0xFFFF ? E_INVALIDARG : S_OK;
  }
  if (SingleFrames() && n != 1) return S_OK;
  if (LongExposure() && (hr = LeaveLongReadout()) < 0) return hr;
  if (SingleFrames()) {
    if ((hr = bWriteReg(kGate, 0)) < 0 || (hr = SensorList(*this, kSingleShot)) < 0 || (hr = bWriteReg(kGate, 1)) < 0)
      return hr;
  } else if ((hr = sensor1200::Gate(*this, n)) < 0) {
    return hr;
  }
  SetLongExposure(false);
  return S_OK;
}

// The full resolution at 8 bits alone takes a window: 24-pixel columns,
// even rows, at least 240 x 240.
HRESULT Sensor1200Board::NormalizeRoi(RECT* rect) {  // 25
  if (!rect) return E_POINTER;
  if (Resolution() != 0 || HighBitDepth()) {
    *rect = {0, 0, static_cast<int32_t>(RowWidth()), static_cast<int32_t>(RowHeight())};
    return S_OK;
  }
  static constexpr RoiRule kRule = {24, 2, 1u, kRows[0][0], kRows[0][1], 240, 240, false};
  if (!desc_.holdRightEdge) {
    NormalizeRoiRule(rect, kRule, 0, kRows[0][0], kRows[0][1]);
    return S_OK;
  }
  // 4640 is no multiple of 24: a right edge rounded up past the frame would
  // ask the board for columns it does not have, so the rounded window keeps
  // its width and moves left instead.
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
  return S_OK;
}

void Sensor1200Board::SetHighBitDepth(bool high) {  // 20
  const uint16_t b = high ? 1 : 0;
  const bool full = Resolution() == 0;
  if (!Later()) {
    bLegacyInit(0);
    if (full) {
      SetLongExposure(false);
      SendWrite(0x0D, 0, kLongReadout, false);
      const uint16_t mode = b ? kModeFullWide : kModeFull8;
      const uint16_t wake[] = {kReadoutEnable, 1,   kPowerUpA,   1,    kPauseRegister, 50, desc_.depthWake, 1,
                               kPauseRegister, 200, kSensorMode, mode, kPauseRegister, 100};
      if (desc_.modeInWake) {
        BoardList(*this, wake);
        SensorList(*this, kSetUp);
      } else {
        bWriteRegTable(wake, 10);
        bWriteReg(kSensorMode, mode);
        SensorList(*this, kSetUpAfterWake);
      }
      SetWindow(winW_, winH_, winX_, winY_);
      Pl().CallExpoProcGain();
      SetExpoTime(1000);
      Trigger(0xFFFF);
      host::SleepMs(600);
      Trigger(0);
      bFifoReset();
      if (!triggerMode) Trigger(0xFFFF);
    }
    bWriteReg(kHighBitDepth, b);
    ReapplySpeed();
    bLegacyInit(3);
    return;
  }
  bWriteReg(kGate, 0);
  host::SleepMs(1);
  bFifoReset();
  host::SleepMs(1);
  bWriteReg(kStreamGate, 0);
  bWriteReg(kHighBitDepth, b);
  SetLongExposure(false);
  if (!full) {
    SetWindow(winW_, winH_, winX_, winY_);
    bWriteReg(kStreamGate, 1);
    if (!triggerMode) Trigger(0xFFFF);
    return;
  }
  bWriteReg(kLongReadout, 0);
  bWriteReg(kReadoutEnable, 1);
  bWriteReg(kSensorMode, b ? kModeFullWide : kModeFull8);
  SensorList(*this, kSetUpAfterWake);
  SetWindow(winW_, winH_, winX_, winY_);
  Pl().CallExpoProcGain();
  bFifoReset();
  bWriteReg(kStreamGate, 1);
  if (!triggerMode) bWriteReg(kGate, 0xFFFF);
}

HRESULT Sensor1200Board::SetFan(int32_t level) {  // 35
  if (desc_.fan == Fan1200::kCooler) return LongExposureBoard::SetFan(level);
  return WriteFan(static_cast<uint16_t>(level));
}

HRESULT Sensor1200Board::WriteFan(uint16_t level) {
  return desc_.fan == Fan1200::kSwitch ? SwitchFan(*this, level) : bWriteReg(kFan, level);
}

// The board counts a frame in blocks of each row or, on frame-memory boards,
// in bytes of the whole frame with its 64 (32 at high bit depth) bytes of
// tail: 512-byte blocks and 8-byte units, or 256 and 4 at high bit depth.
HRESULT Sensor1200Board::WritePackets(uint32_t w, uint32_t rows) {
  if (!desc_.framePackets) return WritePacketLayout(w, rows, false);
  const bool wide = HighBitDepth();
  const uint32_t block = wide ? 256 : 512, unit = wide ? 4 : 8;
  const uint32_t bytes = w * rows + (wide ? 32 : 64);
  bWriteReg(kPacketTail, static_cast<uint16_t>(bytes % block / unit));
  bWriteReg(kPackets, static_cast<uint16_t>(bytes / block & 0xFFFF));
  return bWriteReg(kPacketsHigh, static_cast<uint16_t>(bytes / block >> 16));
}

HRESULT Sensor1200Board::SetBlackLevel(uint16_t level) {  // 37
  if (!desc_.blackLevel) return CSonyCmos::SetBlackLevel(level);
  return WriteBlackLevel(*this, level, Resolution(), HighBitDepth());
}

HRESULT Sensor1200Board::DdrFlush() {  // 49
  if (!Later()) return CSonyCmos::DdrFlush();
  return FlushStream(*this);
}

HRESULT Sensor1200Board::SetRealtime(bool on) {  // 50
  if (!Later()) return SonyBoardBase::SetRealtime(on);
  realtime_ = on;
  return bWriteReg(kRealtimeLater, on ? 1 : 0);
}

HRESULT Sensor1200Board::ResetTrigger() {  // 57
  if (!SingleFrameExtras()) return CSonyCmos::ResetTrigger();
  const HRESULT hr = bWriteReg(kTriggerResetLater, 0);
  if (!triggerMode || hr < 0) return hr;
  return bWriteReg(kTriggerResetLater, 1);
}

HRESULT Sensor1200Board::GetFpgaVersion(uint16_t* version) {  // 146
  if (!SingleFrameExtras() && !(desc_.thirdRevision && desc_.versionAtOpen))
    return SonyBoardBase::GetFpgaVersion(version);
  if (!version) return E_POINTER;
  *version = fpgaVersion;
  return S_OK;
}

HRESULT Sensor1200Board::StartUp() {
  const uint8_t res = Resolution() < 3 ? Resolution() : 0;
  const bool wide = HighBitDepth();
  const auto modes = [&] {
    bWriteReg(kBinMode, res);
    bWriteReg(kSensorMode, ModeValue(res, wide));
  };
  HRESULT hr = S_OK;
  if (!Later()) {
    host::SleepMs(100);
    modes();
    host::SleepMs(100);
    SetWindow(kRows[res][0], kRows[res][1], 0, 0);
    host::SleepMs(100);
    if ((hr = SensorList(*this, kSetUp)) < 0) return hr;
    bWriteReg(kHighBitDepth, wide ? 1 : 0);
    host::SleepMs(20);
    ReapplySpeed();
    bWriteReg(kTriggerArm, 1);
    bWriteReg(kLongReadout, 0);
    SendWrite(0x0D, 20, kReadoutClock, false);
    host::SleepMs(20);
    SetExpoTime(1000);
    const bool stops = desc_.startStops;
    if ((hr = Trigger(0xFFFF)) < 0 && stops) return hr;
    host::SleepMs(600);
    if ((hr = Trigger(0)) < 0 && stops) return hr;
    if (!triggerMode && (hr = Trigger(0xFFFF)) < 0 && stops) return hr;
    return desc_.fanEndsStart ? WriteFan(Pl().fan) : S_OK;
  }
  static constexpr uint16_t kHold[] = {kGate, 0, kPauseRegister, 50, kStreamGate, 0};
  if ((hr = BoardList(*this, kHold)) < 0) return hr;
  WriteModeTable(res, wide);
  if ((hr = SensorList(*this, kSetUp)) < 0) return hr;
  bWriteReg(kHighBitDepth, wide ? 1 : 0);
  ReapplySpeed();
  static constexpr uint16_t kArm[] = {kTriggerArm, 0, kLongReadout, 0, kReadoutClock, 20, kPauseRegister, 20};
  if (desc_.countedTriggers || (desc_.thirdRevision && !desc_.startStops)) {
    bWriteReg(kTriggerArm, 0);
    bWriteReg(kLongReadout, 0);
    bWriteReg(kReadoutClock, 20);
  } else if ((hr = BoardList(*this, kArm)) < 0) {
    return hr;
  }
  SetExpoTime(1000);
  const bool stops = desc_.startStops;
  if ((hr = Trigger(0xFFFF)) < 0 && stops) return hr;
  host::SleepMs(600);
  if ((hr = Trigger(0)) < 0 && stops) return hr;
  bWriteReg(kStreamGate, 1);
  if (!triggerMode && (hr = Trigger(0xFFFF)) < 0 && stops) return hr;
  if (desc_.fanEndsStart) return WriteFan(Pl().fan);
  return desc_.thirdRevision ? S_OK : bWriteReg(kStartDone, 1);
}

void Sensor1200Board::WriteModeTable(uint8_t res, bool wide) {
  bWriteReg(kBinMode, res);
  bWriteReg(kSensorMode, ModeValue(res, wide));
  host::SleepMs(100);
  SetWindow(kRows[res][0], kRows[res][1], 0, 0);
}

// The camera object names the still resolution on the way back too: the
// preview's is remembered on the way in. A failing flush skips the rest of
// the flush alone.
HRESULT Sensor1200Board::StillResolution(uint32_t res, int32_t entering) {
  const uint8_t target = StillTarget(res, entering);
  Pl().resolution = target;
  bWriteReg(kGate, 0);
  FlushStream(*this);
  WriteModeTable(target < 3 ? target : 0, HighBitDepth());
  Pl().CallExpoProcGain();
  return bWriteReg(kGate, 0xFFFF);
}

HRESULT Sensor1200Board::StandbySequence() {
  // The first fan-cooled generation switches its fan off and closes the
  // gate; the next start switches the fan on again from the stored level.
  if (!Later() && desc_.fan != Fan1200::kCooler) return StopWithFan(*this);
  Trigger(0);
  return bWriteSensor16(kStandby, 0);
}

int Sensor1200Board::ReadLongFrame(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort) {
  FooterRead read;
  read.resolution = Resolution();
  read.highBitDepth = HighBitDepth();
  read.armedNow = &LongExposureFlag();
  read.expoMax = Pl().expoMax;
  read.tail = !Later() ? kFirstTail : !SingleFrameExtras() || fpgaVersion < kTrailerVersion ? kShortTail : kTrailer;
  read.tickMHz = kTickMHz;
  return ReadFooterFrame(*this, Later() ? kFooterInRegister : kFooterInFrame, read, frame, width, height, abort);
}

namespace {

// The family camera with the still switch of the boards that have one in
// the model contract's hook.
class Sensor1200Camera : public LongExposureCamera<Sensor1200Board, Sensor1200Desc> {
 public:
  Sensor1200Camera(const CamModel* model, Implcfg* cfg, const char16_t* path, const Sensor1200Desc& desc)
      : LongExposureCamera(model, cfg, path, desc), stillSwitch_(desc.stillSwitch) {}
  HRESULT StillSwitch(uint32_t res, int32_t entering, int32_t) override {  // ICam 196
    return stillSwitch_ ? StillResolution(res, entering) : S_OK;
  }

 private:
  const bool stillSwitch_;
};

}  // namespace

ICam* NewSensor1200Camera(const Sensor1200Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Sensor1200Camera>>(path, std::move(cfg), model, desc);
}

}  // namespace vantrel
