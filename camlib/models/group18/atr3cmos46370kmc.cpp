// ATR3CMOS46370KMC's camera: the monochrome 8256 x 5616 Sony sensor (chip
// 0x492A) behind the board's I2C master, cooled, with a heater, on two
// board generations told apart by the FPGA version word the open reads.
// A class of its own on SonyBoard<>: the camera of the sensor's first
// board (sensor_8256.cpp) keeps the same sensor registers, but this board
// counts lines at 48 or 20 MHz by generation, takes its own window forms,
// packets and gain factor by generation, starts with the board's hardware
// reset, holds a trigger-mode start's frames behind a gate opened for
// 200 ms and flushes its frame memory with the host's pause around the
// FIFO reset; none of which that camera's description holds, and a
// description of this camera alone would be rules of one.
#include "models/group18/atr3cmos46370kmc.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "base/trace.h"
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/common/first_cooled_board.h"
#include "models/common/sensor_294a_desc.h"
#include "models/common/sensor_294a_lists.h"
#include "models/common/sensor_294a_rules.h"
#include "models/common/sensor_8256_desc.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/sony_board.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_usb3_pattern.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

namespace s294 = sensor294a;
namespace fc = firstcooled;

// From this FPGA version on the board is the later generation.
constexpr uint16_t kLaterBoard = 1024;
constexpr uint32_t kLaterClockMHz = 48, kEarlierClockMHz = 20;
constexpr uint32_t kLeastLines = 4, kMargin = 12;
constexpr uint16_t kUsb2Lines = 12;

constexpr uint16_t kHold = 0x302B, kShutter = 0x302C, kGain = 0x300A, kStandby = 0x3000, kHighGain = 0x3092;
constexpr uint16_t kMode = sonyboard::kReadoutMode, kHighBitDepth = sonyboard::kHighBitDepth,
                   kLine = ioboard::kLineLength, kFrameHigh = ioboard::kFrameLengthHigh,
                   kFrameLow = ioboard::kFrameLengthLow;
constexpr uint16_t kCrop[4] = {ioboard::kCropWidth, ioboard::kCropHeight, ioboard::kCropLeft, ioboard::kCropTop};
constexpr uint16_t kFlushStrobe = ioboard::kFlushStrobe, kTriggerReset = 0xB400, kStart = ioboard::kStream;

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

class Atr3cmos46370kmc : public SonyBoard<Atr3cmos46370kmc> {
 public:
  static constexpr UsbModelConsts kUsb = SonyBoardConsts(68);

  Atr3cmos46370kmc(const CamModel* model, Implcfg* cfg, const char16_t* path) : SonyBoard(kBoard, model, cfg, path) {}

  int ReadFrame(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort) override {  // PlBase 3
    return UsbReadFrame(*this, *this, FrameReadConsts(kFrames, fpgaVersion, kUsb), frame, width, height, abort);
  }

  uint32_t GetCaps() override { return BoardCapsOf(*this, kCaps); }  // 3

  // Lines at the generation's clock, at least 4; the frame from its base
  // by resolution, 12 lines past a longer exposure. The frame length lives
  // in the board alone.
  HRESULT SetExpoTime(uint32_t micros) override {  // 13
    const uint32_t clock = Later() ? kLaterClockMHz : kEarlierClockMHz;
    const uint32_t lines = std::max(LinesHalfUp(micros, clock, lineLength_), kLeastLines);
    const uint8_t res = Resolution();
    const uint32_t base = res == 0 ? uint32_t{height_} + 172 : res == 1 ? uint32_t{height_} / 2 + 100 : 1200;
    uint32_t shutter = kMargin, frame = base;
    if (lines < base - kMargin)
      shutter = base - lines;
    else
      frame = lines >= 0xFFFFFFFFu - kMargin ? 0xFFFFFFFFu : lines + kMargin;
    bWriteSonyI2C(kHold, 1);
    bWriteSonyI2C(kShutter, static_cast<uint16_t>(shutter & 0xFF));
    bWriteSonyI2C(kShutter + 1, static_cast<uint16_t>((shutter >> 8) & 0xFF));
    bWriteSonyI2C(kHold, 0);
    bWriteReg(kFrameHigh, static_cast<uint16_t>(frame >> 16));
    return bWriteReg(kFrameLow, static_cast<uint16_t>(frame & 0xFFFF));
  }

  // One code register pair, no coarse step; the earlier board's full
  // readout takes four times the gain.
  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    if (!Later() && Resolution() == 0) gain = static_cast<uint16_t>(gain * 4u);
    const uint16_t code = sensor8256::GainCode(gain);
    const RegRow rows[] = {{kHold, 1},
                           {kGain, static_cast<uint16_t>(code & 0xFF)},
                           {kGain + 1, static_cast<uint16_t>((code >> 8) & 0x07)},
                           {kHold, 0}};
    return Run(Program(ProgramTarget::kSensor, ProgramEnd::kStops, rows));
  }

  // The board's line (12 times as long on USB 2.0), then the sensor's
  // timing value of the half-resolution and 1360-column readouts.
  using PlBase::SetSpeed;
  HRESULT SetSpeed(uint16_t level) override {  // 16
    const uint8_t res = std::min<uint8_t>(Resolution(), 3);
    uint16_t line = kLines[Later() ? 0 : 1][std::min<uint16_t>(level, 2)][res][HighBitDepth() ? 1 : 0];
    if (!Link()) line = static_cast<uint16_t>(line * kUsb2Lines);
    lineLength_ = line;
    bWriteReg(kLine, line);
    const uint32_t timing = res == 1 || res == 3 ? (HighBitDepth() ? 2500 : 1320) : 0;
    return Run(Program(ProgramTarget::kSensor, ProgramEnd::kStops, s294::LineRows(timing)));
  }

  // The stream stopped around the depth, the packets and the speed; the
  // sensor and the gate stay as they are.
  void SetHighBitDepth(bool high) override {  // 20
    bLegacyInit(0);
    host::SleepMs(10);
    bWriteReg(kHighBitDepth, high ? 1 : 0);
    SetPacketLayout(width_, height_);
    ReapplySpeed();
    DdrFlush();
    host::SleepMs(10);
    bLegacyInit(3);
    host::SleepMs(10);
  }

  void SetTriggerMode() override { GateTriggerMode(); }  // 22

  // Rows to 4, columns to 16; all zero the whole resolution; at least 160
  // x 64, grown away from the nearer edge; at every resolution and in
  // every trigger mode.
  HRESULT NormalizeRoi(RECT* rect) override {  // 25
    NormalizeRoiRule(rect, {16, 4, kAllResolutions, 0, 0, 160, 64, false}, Resolution(), RowWidth(), RowHeight());
    return S_OK;
  }

  HRESULT SetHeat(uint16_t level) override {  // 32
    // Level 0 switches the heater off through its enable register.
    return poweredcooling::SetHeatAt(*this, level, fc::reg::kHeaterLevel, fc::reg::kHeaterEnable);
  }
  HRESULT SetTEC(int32_t on) override { return poweredcooling::SetTec(*this, on != 0, fc::kTec); }  // 33
  HRESULT SetTECTarget(int32_t t) override { return fc::SetTecTarget(*this, t); }                   // 34
  HRESULT SetFan(int32_t level) override { return fc::SetFan(*this, level); }                       // 35

  // The later board's half-resolution and crop readouts switch it; the
  // full readout keeps the high gain.
  HRESULT SetCG(int32_t mode) override {  // 36
    const uint8_t res = Resolution();
    if (!Later() || res == 0 || res > 3) return E_NOTIMPL;
    return bWriteSonyI2C(kHighGain, (mode & 0xFF) ? 1 : 0);
  }

  HRESULT GetTemperature(int16_t* t) override { return fc::Temperature(*this, t); }  // 38

  // The strobe up around a FIFO reset, the first failure returned.
  HRESULT DdrFlush() override {  // 49
    HRESULT hr = bWriteReg(kFlushStrobe, 1);
    if (hr < 0) return hr;
    host::SleepMs(1);
    if ((hr = bFifoReset()) < 0) return hr;
    host::SleepMs(30);
    if ((hr = bWriteReg(kFlushStrobe, 0)) < 0) return hr;
    host::SleepMs(1);
    return S_OK;
  }

  HRESULT SetRealtime(bool on) override { return fc::SetRealtime(*this, on ? 1 : 0); }  // 50

  HRESULT ResetTrigger() override {  // 57
    if (!triggerMode) return bWriteReg(kTriggerReset, 0);
    bWriteReg(kTriggerReset, 0);
    return bWriteReg(kTriggerReset, 1);
  }

  HRESULT GetFpgaVersion(uint16_t* version) override { return GetStoredFpgaVersion(*this, version); }  // 146

  HRESULT SensorInit(uint32_t) override { return InitSensor(); }  // ICam 194, after the pipeline's first step

  HRESULT Standby() override {  // ICam 195
    bWriteSonyI2C(kStandby, 0x13);
    return Trigger(0);
  }

 private:
  bool Later() const { return fpgaVersion >= kLaterBoard; }

  HRESULT InitSensor() {
    LOG_DEBUG("%s", "ResetHW");
    HRESULT hr = ResetHW();
    if (hr < 0) return hr;
    host::SleepMs(50);
    if ((hr = bWriteReg(kMode, Resolution())) < 0) return hr;
    bWriteReg(kHighBitDepth, HighBitDepth() ? 1 : 0);
    if ((hr = Run(Program(ProgramTarget::kSensor, ProgramEnd::kStops, kStandbyRows))) < 0) return hr;
    if ((hr = SendPairRows(*this, s294::kClocks)) < 0) return hr;
    host::SleepMs(10);
    if ((hr = Run(Program(ProgramTarget::kSensor, ProgramEnd::kStops, kAfterClocks))) < 0) return hr;
    WriteModeTable();
    if (Later()) bWriteSonyI2C(kHighGain, Resolution() == 0 || Pl().GetCG() != 0 ? 1 : 0);
    bWriteSonyI2C(kStandby, 0x02);
    bWriteSonyI2C(0x35E5, 0x92);
    bWriteSonyI2C(0x35E5, 0x9A);
    Pl().CallExpoProcGain();
    bWriteSonyI2C(kStandby, 0x00);
    host::SleepMs(30);
    HRESULT run = S_OK;
    if (triggerMode) {
      // Frames run for 200 ms, then the gate closes and the memory is
      // emptied: the first trigger's frames are its own.
      if ((hr = bLegacyInit(0)) < 0 || (hr = Trigger(0xFFFF)) < 0) return hr;
      host::SleepMs(200);
      Trigger(0);
      host::SleepMs(20);
      DdrFlush();
      run = bLegacyInit(3);
    } else {
      run = Trigger(0xFFFF);
    }
    return run < 0 ? run : bWriteReg(kStart, 1);
  }

  // The resolution's list (its result does not count), then its whole
  // frame as the window.
  void WriteModeTable() {
    const RowTable& list = kReadouts[std::min<uint8_t>(Resolution(), 3)];
    SendPairRows(*this, list.rows, list.count);
    SetWindow(static_cast<uint16_t>(RowWidth()), static_cast<uint16_t>(RowHeight()), 0, 0);
  }

  // The sensor's window in the full and half-resolution readouts (the
  // board alone cuts the crops), the board's crop, the packets; then the
  // speed again, whose result is the window's.
  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {
    width_ = w;
    height_ = h;
    const uint8_t res = Resolution();
    uint16_t left = static_cast<uint16_t>((x >> 2) + 6), top = static_cast<uint16_t>(y + 9);
    if (res < 2) {
      const s294::Window win = s294::WindowOf(*kForms[Later() ? 0 : 1][res], w, h, x, y);
      Run(Program(ProgramTarget::kSensor, ProgramEnd::kStops, win.sensor));
      left = win.board[2];
      top = win.board[3];
    }
    const RegRow crop[] = {{kCrop[0], static_cast<uint16_t>(w >> 2)}, {kCrop[1], h}, {kCrop[2], left}, {kCrop[3], top}};
    Run(Program(ProgramTarget::kBoard, ProgramEnd::kStops, crop));
    SetPacketLayout(w, h);
    return ReapplySpeed();
  }

  // The later board's 1024-byte packets, the earlier one's of 512; the
  // frame's packets in two words.
  HRESULT SetPacketLayout(uint16_t w, uint16_t h) {
    const s294::Packets p = s294::PacketsOf(w, HighBitDepth(), Later());
    return WritePackets(*this, p.layout, p.perRow * h);
  }

  uint16_t width_ = 8256, height_ = 5616;  // the current window
};

}  // namespace

ICam* CreateAtr3cmos46370kmc(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Atr3cmos46370kmc>>(path, std::move(cfg), model);
}

}  // namespace vantrel
