// UCMOS03100KPF's camera: the generic camera on the CMOS transport, holding
// the CMOS board that reads its version once at the open, keeps its
// real-time switch inverted in 0xB600 and flushes a frame memory, and a
// sensor of its own, because the board times the frame and the line and
// carries the frame in packets whose layout follows the window, while the
// sensor (8-bit values behind 16-bit numbers) holds the window and a shutter
// counted back from the frame's end; two board generations differ in the
// sensor's start rows, its window's extra rows and the line lengths. No
// description of the CMOS board's sensor holds that.
#include "models/group19/ucmos03100kpf.h"

#include <cmath>
#include <cstdint>

#include "host/clock.h"
#include "models/board/cmos_board.h"
#include "models/boards/cmos_boards.h"
#include "models/boards/ucmos03100kpf_map.h"
#include "models/cmos/cmos.h"
#include "models/cmos/sensor_3100_programs.h"
#include "models/common/board_b600_sensor.h"
#include "models/common/cmos_camera.h"
#include "models/core/register_program.h"
#include "models/core/sensor_rules.h"
#include "models/group19/sixteen_step_roi.h"
#include "models/sensor/cmos_sensor.h"
#include "usb/venreq.h"

namespace vantrel::group19::ucmos03100kpf {
namespace {

using T = ProgramTarget;
using E = ProgramEnd;

// Sensor registers.
using sensor3100::kHold;  // 1 while the sensor's updates wait
using sensor3100::kStandby, sensor3100::kSensorId;
constexpr uint16_t kReset = sensor3100::kResetRegister;
using sensor3100::kBlackHigh, sensor3100::kBlackLow;
using sensor3100::kGain;     // low byte, then the high one
using sensor3100::kShutter;  // 17 bits, low byte first
// Board registers.
constexpr uint16_t kLineLength = cmosreg::kLineLength;
using namespace boardb600;

// Boards from kNewerBoard (the board's map) on read 10 rows more and run
// their own clocks.
constexpr double kClockMHz = 27.0;
constexpr uint32_t kFrameBeyondWindow = 145, kShortestShutter = 10;
constexpr uint32_t kStartLine = 1000;

// The sensor answers 9, 0 in its register 0x3016; up to 30 reads 30 ms
// apart, after which the start goes on regardless.
constexpr IdPoll kSensorPoll = {0x0900, 30, 0, 0, 30};

constexpr RegRow kNewerBoardRows[] = {{0x3061, 0xB1}, {0x3062, 0}, {0x316C, 0x2C}, {0x316D, 0x09}, {0x3170, 0x60},
                                      {0x3171, 0x18}, {0x3516, 0}, {0x3517, 0x1B}, Pause(10)};
constexpr RegRow kOlderBoardRows[] = {{0x3061, 0x31}, {0x3062, 0},    {0x306C, 0x2C}, {0x306D, 0x09},
                                      {0x3170, 0x60}, {0x3171, 0x1A}, {0x3516, 0},    {0x3517, 0x1B}};
// The common table: 82 rows, its first six and last three known here; the
// rest are not sent.
constexpr RegRow kCommon[] = {{0x3012, 0x0E}, {0x3013, 0x01}, {kSensorId, 0x09}, {0x3017, 0},    {0x301D, 0},
                              {0x3048, 0x2D}, Unknown(73),    {0x333D, 0x03},    {0x3427, 0x10}, {0x3004, 0x10}};
static_assert(ProgramRows(kCommon) == 82);
constexpr RegRow kReadout[] = {{kStandby, 1}, {0x3005, 2}, {0x3006, 0}, {0x3007, 0x40},
                               {0x3008, 1},   {0x3009, 2}, {0x3010, 1}};
constexpr RegRow kModeTable[] = {
    {0x3007, 0x40}, {0x3130, 0x4D}, {0x31EB, 0x44}, {0x351C, 0x10}, {0x351D, 0x06}, {0x3540, 0x03}, {0x3541, 0x08},
    {0x3524, 0x6F}, {0x3525, 0},    {0x3528, 0x57}, {0x3529, 0},    {0x352A, 0x2F}, {0x352B, 0},    {0x352C, 0x2F},
    {0x352D, 0},    {0x352E, 0x2F}, {0x352F, 0},    {0x3530, 0xBF}, {0x3531, 0},    {0x3532, 0x2F}, {0x3533, 0},
    {0x3536, 0x27}, {0x3537, 0},    {0x3580, 0x0F}, {0x3581, 0},    {0x3586, 0x37}, {0x3587, 0}};
constexpr RegRow kNewerStream[] = {{kStandby, 0}, Pause(25), {0x3044, 0xE5}, Pause(20), {0x3044, 0xA5}};
constexpr RegRow kOlderStream[] = {{0x3044, 2}, {0x3504, 0x0C}, {0x3505, 0x0C}, {0x350B, 1}, {kStandby, 0}};

// Line lengths by speed (0, 1, 2 and above) at resolutions 0 and 1, on the
// older boards and the newer; other resolutions take kOtherLine.
constexpr uint16_t kLines[2][3][2] = {{{5220, 2200}, {2760, 1100}, {1380, 550}},
                                      {{5220, 2136}, {2672, 1068}, {1336, 544}}};
constexpr uint16_t kOtherLine = 3480;

// The shutter (sensor) and frame (board) of an exposure of `lines` in a
// frame of `period` lines.
struct Shutter {
  uint32_t shutter, frame;
};
Shutter ShutterFor(uint64_t lines, uint32_t period) {
  if (lines + kShortestShutter < period) return {static_cast<uint32_t>(period - lines), period};
  if (lines >= 0xFFFFFFF5u) return {kShortestShutter, 0xFFFFFFFFu};
  return {kShortestShutter, static_cast<uint32_t>(lines + kShortestShutter)};
}

// The board without the legacy steps whose version is read once at the
// open; its real-time switch is a "not real time" register.
constexpr CmosBoardDesc kBoard = [] {
  CmosBoardDesc b;
  b.fpgaVersionRegister = kVersion;
  b.notRealtime = kNotRealtime;
  return b;
}();

// The board times frame and line and lays out packets by the window while
// the sensor counts its shutter back from the frame's end.
class Sensor3100 : public WindowSensor {
 public:
  explicit Sensor3100(CmosLogicBoard& board) : WindowSensor(board, 2048, 1536) {}

  bool WriteExposure(Board&, uint32_t micros, const SensorState& st, HRESULT* hr) override {
    uint64_t lines = lineLength_ ? static_cast<uint64_t>(micros * kClockMHz / lineLength_ + 0.5) : 0;
    if (lines > 0xFFFFFFFFu) lines = 0;
    if (lines < 1) lines = 1;
    const uint32_t period = (st.resolution == 1 ? 2u * height_ : height_) + kFrameBeyondWindow;
    const Shutter s = ShutterFor(lines, period);
    cmos_.bWriteSensor(kHold, 1);
    cmos_.bWriteFPGA(cmosreg::kFrameLengthHigh, static_cast<uint16_t>(s.frame >> 16));
    cmos_.bWriteFPGA(cmosreg::kFrameLengthLow, static_cast<uint16_t>(s.frame & 0xFFFF));
    const RegRow rows[] = {{kShutter, static_cast<uint16_t>(s.shutter & 0xFF)},
                           {kShutter + 1, static_cast<uint16_t>((s.shutter >> 8) & 0xFF)},
                           {kShutter + 2, static_cast<uint16_t>((s.shutter >> 16) & 1)},
                           {kHold, 0}};
    *hr = board_.Run(Program(T::kSensor, E::kStops, rows));
    return true;
  }

  bool WriteGain(Board&, uint16_t percent, const SensorState&, HRESULT* hr) override {
    const auto v = static_cast<uint16_t>(static_cast<int32_t>(std::log10(percent * 0.01) * 200));
    const RegRow rows[] = {
        {kHold, 1}, {kGain, static_cast<uint16_t>(v & 0xFF)}, {kGain + 1, static_cast<uint16_t>(v >> 8)}, {kHold, 0}};
    *hr = board_.Run(Program(T::kSensor, E::kStops, rows));
    return true;
  }

  // The packet layout of the window, then the speed's line length.
  bool WriteSpeed(Board&, uint16_t level, const SensorState& s, HRESULT* hr) override {
    WritePacketLayout(s.realtime);
    const uint32_t res = s.resolution;
    lineLength_ = res < 2 ? kLines[Newer() ? 1 : 0][level < 2 ? level : 2][res] : kOtherLine;
    *hr = cmos_.bWriteFPGA(kLineLength, static_cast<uint16_t>(lineLength_));
    return true;
  }

  bool WriteBlackLevel(Board&, uint16_t level, const SensorState&, HRESULT* hr) override {
    const auto u = static_cast<uint16_t>(level * 16u);
    cmos_.bWriteSonyI2C(kBlackLow, u & 0xFF);
    *hr = cmos_.bWriteSonyI2C(kBlackHigh, (u >> 8) & 3);
    return true;
  }

  // Corners on 16-pixel steps, at least 368 x 304; all zero, the whole frame.
  bool NormalizeRoi(RECT* rect, const SensorState& s) override {
    NormalizeRoiSixteenOf(rect, cmos_.model, static_cast<uint8_t>(s.resolution));
    return true;
  }

  HRESULT Stop(Board&) override {
    cmos_.CloseGate();
    cmos_.bWriteSensor(kReset, 1);
    host::SleepMs(10);
    return S_OK;
  }

  // The mode table written again for the still's resolution, and for the
  // preview's on the way back; nothing checked.
  bool StillBegins(Board&, bool, const SensorState&) override { return true; }
  HRESULT StillSteps(Board&, const SensorState& s) override {
    cmos_.CloseGate();
    cmos_.FlushFrameMemory();
    host::SleepMs(10);
    WriteModeTable(s);
    cmos_.OpenGate();
    host::SleepMs(200);
    return S_OK;
  }

 private:
  bool Newer() const { return cmos_.fpgaVersion >= kNewerBoard; }

  HRESULT Init(const SensorState& s) override {
    PollSensorId(cmos_, kSensorId, kSensorPoll);
    cmos_.bWriteSensor(kReset, 1);
    host::SleepMs(10);
    HRESULT hr = Newer() ? board_.Run(Program(T::kSensor, E::kStops, kNewerBoardRows))
                         : board_.Run(Program(T::kSensor, E::kStops, kOlderBoardRows));
    if (hr < 0 || (hr = board_.Run(Program(T::kSensor, E::kStops, kCommon))) < 0) return hr;
    cmos_.VenReq({kOut, kSampleRequest, 1, 0}, nullptr, 0, nullptr, true);
    if ((hr = board_.Run(Program(T::kSensor, E::kStops, kReadout))) < 0) return hr;
    cmos_.FlushFrameMemory();
    WriteModeTable(s);
    hr = Newer() ? board_.Run(Program(T::kSensor, E::kStops, kNewerStream))
                 : board_.Run(Program(T::kSensor, E::kStops, kOlderStream));
    if (hr < 0) return hr;
    return cmos_.OpenGate();
  }

  // The window of w x h at (x, y): the sensor's (twice the rows and
  // columns at resolution 1), the board's crop, the speed again for the
  // packet layout, the flush.
  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y, const SensorState& s) override {
    width_ = w;
    height_ = h;
    const uint32_t k = s.resolution == 1 ? 2 : 1;
    const uint32_t vs = k * y + 8, vsize = k * h + (Newer() ? 10 : 0), hs = k * x + 8, hsize = k * w;
    const RegRow rows[] = {{kHold, 1},
                           {0x3036, static_cast<uint16_t>(Newer() ? 26 : 24)},
                           {0x3038, static_cast<uint16_t>(vs & 0xFF)},
                           {0x3039, static_cast<uint16_t>((vs >> 8) & 7)},
                           {0x303A, static_cast<uint16_t>(vsize & 0xFF)},
                           {0x303B, static_cast<uint16_t>((vsize >> 8) & 7)},
                           {0x303C, static_cast<uint16_t>(hs & 0xFF)},
                           {0x303D, static_cast<uint16_t>((hs >> 8) & 0xF)},
                           {0x303E, static_cast<uint16_t>(hsize & 0xFF)},
                           {0x303F, static_cast<uint16_t>((hsize >> 8) & 0xF)}};
    board_.Run(Program(T::kSensor, E::kStops, rows));
    const uint16_t delay = Newer() ? (k == 1 ? 27 : 15) : (k == 1 ? 12 : 6);
    WriteCrop(w, h, delay);
    cmos_.bWriteSensor(kHold, 0);
    board_.Camera()->ReapplySpeed();
    return cmos_.FlushFrameMemory();
  }

  // The mode rows pair by pair (a failure ends them quietly), the whole
  // frame's window, the readout mode.
  HRESULT WriteModeTable(const SensorState& s) {
    board_.Run(Program(T::kSensor, E::kQuiet, kModeTable));
    const ResolutionRow* row = ResolutionRowOf(cmos_.model, static_cast<uint8_t>(s.resolution));
    SetWindow(row ? row->width : 0, row ? row->height : 0, 0, 0, s);
    return cmos_.bWriteFPGA(kReadoutMode, s.resolution == 1 ? 2 : 0);
  }

  uint32_t lineLength_ = kStartLine;
};

}  // namespace

ICam* NewUcmos03100kpf(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return NewCmosBoardCamera(
      kBoard, [](CmosLogicBoard& board) { return std::make_unique<Sensor3100>(board); }, path, std::move(cfg), model);
}

}  // namespace vantrel::group19::ucmos03100kpf
