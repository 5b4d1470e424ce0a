// ATR3CMOS24500KPC's camera: the generic USB camera holding the
// first-generation Sony board as the first board of the 9568 x 6380 cameras
// (its open, heater, cooling and frame memory held while flushed,
// first_board_extras.h) and this 6064 x 4040 sensor. No sensor description
// takes its frame length, shutter and frame time that follow one line count
// of a clock that low noise halves, or its line that divides a table's base
// by the speed. Its trigger is the board's single-frame trigger
// (board/single_frame_trigger.h) in the form below, whose single long frames
// take the sensor's long-exposure rows past 1 s. The sensor's programmes,
// shutter rule, conversion gain and low-noise restart are
// models/common/sensor_6064*.h; the board's stop is
// models/common/cooled_9568_first_board.h.
#include "models/group19/atr3cmos24500kpc.h"

#include <algorithm>
#include <memory>

#include "device/caps.h"
#include "host/clock.h"
#include "models/board/first_board_extras.h"
#include "models/board/sony_board_consts.h"
#include "models/common/cooled_9568_first_board.h"
#include "models/common/sensor_6064.h"
#include "models/common/sensor_6064_restart.h"
#include "models/common/usb_camera.h"
#include "models/core/packet_layout.h"
#include "models/core/sensor_rules.h"
#include "models/sensor/first9568_sensor.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_cmos.h"

namespace vantrel::group19::atr3cmos24500kpc {
namespace {

namespace sensor = sensor6064::sensor;

namespace reg = first9568board::reg;

// The sensor's black level (14 bits, low byte first) and the rows that
// boost the high gain codes (by the conversion gain mode).
using sensor::kBlackHigh, sensor::kBlackLow;
constexpr uint16_t kGainBoost = sensor::kHighGainA, kGainBoostB = sensor::kHighGainB;
constexpr uint16_t kHighGainCode = 3580;  // from this code the boost rows are on

constexpr uint32_t kInitialLine = 1000;
// A single frame's trigger paths by its effective exposure: the ordinary
// one to 0.2 s, the middle one to 1 s, past it the long-exposure one.
constexpr uint32_t kShortTriggerUs = 200000, kLongTriggerUs = 1000000;

// The trigger, the sensor operating first. The ordinary path: the
// long-exposure control off, the readout hold, the gate shut, 1 ms, the
// flush, 10 ms, the frames. One frame of 0.2 s to 1 s: the gate opened
// between closings, the readout hold again, the flush, the frame. One
// frame past 1 s: the readout held through an opened gate, the flush, the
// frame released with the control on (a pair list whose result is not
// looked at), the sensor's long-exposure rows.
constexpr RegRow kOrdinaryRows[] = {
    {reg::kLongExposure, 0}, Sen(sensor::kReadoutHold, 0x00), {reg::kGate, 0}, Pause(1)};
constexpr RegRow kMiddleRows[] = {{reg::kLongExposure, 0},
                                  Sen(sensor::kReadoutHold, 0x00),
                                  {reg::kGate, 0},
                                  {reg::kGate, 1},
                                  Pause(10),
                                  Sen(sensor::kReadoutHold, 0x00),
                                  {reg::kGate, 0},
                                  Pause(1)};
constexpr RegRow kLongHold[] = {
    {reg::kLongExposure, 0}, Sen(sensor::kReadoutHold, 0x00), {reg::kGate, 0}, {reg::kGate, 1}, Pause(10),
    {reg::kGate, 0},         Sen(sensor::kReadoutHold, 0x01)};
constexpr RegRow kLongRelease[] = {{reg::kLongExposure, 1}, {reg::kGate, 1}};
constexpr RegRow kLongFire[] = {Pause(5),
                                Sen(sensor::kTriggerC, 0x00),
                                Pause(1),
                                Sen(sensor::kTriggerA, 0x03),
                                Sen(sensor::kTriggerB, 0x01),
                                Sen(sensor::kMode, sensor::kLongRunning),
                                Pause(100),
                                {reg::kLongExposure, 1}};
namespace step = triggerstep;
constexpr TriggerStep kFirstSteps[] = {step::Writes(sensor6064::kOperate)};
constexpr TriggerStep kOrdinary[] = {step::Writes(kOrdinaryRows), step::Flush(), step::Wait(10), step::GateFrames()};
constexpr TriggerStep kMiddle[] = {step::Writes(kMiddleRows), step::Flush(), step::Wait(10), step::GateOne()};
constexpr TriggerStep kLong[] = {step::Writes(kLongHold), step::Flush(), step::Wait(10),
                                 step::PairList(kLongRelease, false), step::Writes(kLongFire)};
constexpr SingleFrameTrigger kTrigger = {reg::kGate,       StepsOf(kFirstSteps), StepsOf(kOrdinary), kShortTriggerUs,
                                         StepsOf(kMiddle), kLongTriggerUs,       StepsOf(kLong)};

constexpr SonyBoardSensor kBoard = first9568board::BoardSensor(kInitialLine);
// 0x20000 from the capability byte 56 on that the open reads.
constexpr devcap::CapsRule kCaps = {devcap::kReload, 0, 0, true};

// The start's sensor rows after the low-noise flag.
constexpr RegRow kWake[] = {Sen(0x00E9, 0x80), Sen(0x00D9, 0x60), Sen(0x04E6, 0x00), Sen(0x00C5, 0x00),
                            Sen(0x00C6, 0x00), Sen(0x0000, 0x04), Sen(0x00CA, 0x01), Sen(0x0002, 0x00),
                            Sen(0x0003, 0x01), Sen(0x0043, 0x02), Sen(0x00CE, 0x00)};

// The line's base by link [USB 3], speed (0, 1, 2 and above) and
// resolution, at 8 bits and at high bit depth.
struct LineBase {
  uint16_t narrow, wide;
};
inline constexpr LineBase kLines[2][3][3] = {{{{14160, 28320}, {7080, 14160}, {4440, 8880}},
                                              {{9480, 18960}, {4740, 9480}, {2972, 5944}},
                                              {{7080, 14160}, {3540, 7080}, {2220, 4440}}},
                                             {{{2200, 4400}, {1500, 3000}, {800, 1600}},
                                              {{1650, 3300}, {1200, 2400}, {600, 1200}},
                                              {{950, 1900}, {900, 1800}, {450, 800}}}};
// The board keeps the line in 16 bits: a longer one (the slowest speeds on
// USB 2.0) is held at the longest rather than wrapped to a short line.
constexpr uint32_t kLongestLine = 0xFFFF;

// The window's first sensor row by resolution, the board's offset lead and
// window code.
struct WindowRule {
  uint32_t rowScale, rowLead, columnLead;
  uint16_t code;
};
constexpr WindowRule kWindows[3] = {{1, 59, 8, 51}, {2, 61, 12, 47}, {3, 63, 10, 33}};

constexpr UsbModelConsts Consts() {
  UsbModelConsts c = SonyBoardConsts(first9568board::kTrailerBytes);
  c.tickMHz = first9568board::kTickMHz;
  return c;
}

constexpr RegRow Word(uint16_t r, uint64_t value) { return {r, static_cast<uint16_t>(value & 0xFFFF)}; }

// Frame, shutter and frame time follow one line count of a clock that low
// noise halves, the line a table's base divided by the speed.
class Sensor24500kpc : public First9568Sensor {
 public:
  explicit Sensor24500kpc(SonyFirstBoard& board) : First9568Sensor(board, Consts(), kTrigger) {}

  // Three modes by resolution.
  uint32_t Modes() const override { return 3; }

  // The shutter and frame length of the window, the frame time (the frame
  // less 0.3 s of line clocks); one pair list.
  bool WriteExposure(Board&, uint32_t time, const SensorState& st, HRESULT* hr) override {
    const uint32_t k = LineClock();
    const sensor6064::Shutter s = sensor6064::ShutterOf(time, k, line_, winH_, Res(st), false);
    const uint64_t m = uint64_t{line_} * s.vmax - uint64_t{k} * sensor6064::kLongTimerUs;
    const RowList<7> rows(Sen(sensor::kShutterLow, s.shs & 0xFF), Sen(sensor::kShutterHigh, (s.shs >> 8) & 0x7F),
                          Word(reg::kFrameHigh, s.vmax >> 16), Word(reg::kFrameLow, s.vmax),
                          Word(reg::kFrameTimeTop, m >> 32), Word(reg::kFrameTimeHigh, m >> 16),
                          Word(reg::kFrameTimeLow, m));
    *hr = board_.BoardList(rows.data(), rows.size());
    return true;
  }

  // The code in both gain pairs, then the high codes' boost by the
  // conversion gain mode. A gain of 0 has no code (the code divides by it)
  // and is refused.
  bool WriteGain(Board&, uint16_t gain, const SensorState&, HRESULT* hr) override {
    if (gain == 0) {
      *hr = E_INVALIDARG;
      return true;
    }
    const auto code = static_cast<uint16_t>(4095 - 409500 / gain);
    const bool high = code >= kHighGainCode;
    const uint8_t boost = !high ? 0x00 : board_.Camera().ConversionGain() != 0 ? 0x1D : 0x0E;
    const RowList<6> rows(Sen(sensor::kGainLow, code & 0xFF), Sen(sensor::kGainHigh, (code >> 8) & 0x0F),
                          Sen(sensor::kGain2Low, code & 0xFF), Sen(sensor::kGain2High, (code >> 8) & 0x0F),
                          Sen(kGainBoost, boost), Sen(kGainBoostB, high ? 0x01 : 0x00));
    *hr = board_.BoardList(rows.data(), rows.size());
    return true;
  }

  // The packets of the window, the base's line divided by the speed, the
  // sample width's code (its result).
  bool WriteSpeed(Board&, uint16_t speed, const SensorState& s, HRESULT* hr) override {
    const bool high = s.highBitDepth;
    WritePacketLayout(winW_, winH_, high);
    const LineBase& b = kLines[s.usb3 ? 1 : 0][std::min<uint16_t>(speed, 2)][ModeIndex(s)];
    line_ = std::min((high ? b.wide : b.narrow) * 10u / (uint32_t{speed} + 1), kLongestLine);
    board_.Write(reg::kLine, static_cast<uint16_t>(line_));
    *hr = board_.Write(reg::kSampleWidth, high ? 2000 : 400);
    return true;
  }

  // The flag, the window's packets, the speed again; the programme stays.
  bool SwitchDepth(Board&, const SensorState& s) override {
    board_.Write(reg::kHighBitDepth, s.highBitDepth ? 1 : 0);
    WritePacketLayout(winW_, winH_, s.highBitDepth);
    board_.Camera().ReapplySpeed();
    return true;
  }

  bool WriteConversionGain(Board&, int32_t on, const SensorState&, HRESULT* hr) override {
    *hr = sensor6064::SetCg(cam_, (on & 0xFF) != 0);
    return true;
  }

  // At 8 bits the level scaled to the sensor's 14 bits; one pair list.
  bool WriteBlackLevel(Board&, uint16_t v, const SensorState& s, HRESULT* hr) override {
    if (!s.highBitDepth) v = static_cast<uint16_t>(v * 64 + 32);
    const RegRow rows[] = {Sen(kBlackLow, v & 0xFF), Sen(kBlackHigh, (v >> 8) & 0x3F)};
    *hr = board_.BoardList(rows, 2);
    return true;
  }

  // The line clock changes: the whole start again (nothing is reported).
  bool WriteLowNoise(Board&, int32_t, const SensorState& s, HRESULT* hr) override {
    CameraSide& camera = board_.Camera();
    sensor6064::RestartForLowNoiseBy(cam_, reg::kGate, reg::kLowNoise, camera.LowNoise(), [&] {
      Init(s);
      sensor6064::SetCg(cam_, (camera.ConversionGain() & 0xFF) != 0);
      camera.GainAgain();
    });
    *hr = S_OK;
    return true;
  }

  // The gate shut, the sensor in standby, the TEC block powered down.
  // Nothing is reported.
  HRESULT Stop(Board&) override {
    if (board_.Write(reg::kGate, 0) < 0) return S_OK;
    const RegRow standby = Sen(sensor::kMode, sensor::kStandby);
    if (board_.Write(standby.reg, standby.value) >= 0) first9568board::PowerDown(cam_);
    return S_OK;
  }

 private:
  uint32_t LineClock() { return board_.Camera().LowNoise() ? sensor6064::kLowNoiseLineMHz : sensor6064::kLineMHz; }

  // The low-noise flag, the sensor's wake rows, the sample width, the
  // readout with its window, speed and exposure, 10 ms, the gate free in
  // video mode, the start flag.
  HRESULT Init(const SensorState& s) override {
    board_.Write(reg::kLowNoise, board_.Camera().LowNoise() ? 1 : 0);
    HRESULT hr = WriteSingly(kWake);
    if (hr < 0 || (hr = board_.Write(reg::kHighBitDepth, s.highBitDepth ? 1 : 0)) < 0) return hr;
    WriteModeTable(s);
    host::SleepMs(10);
    if (!s.triggerMode && (hr = board_.Write(reg::kGate, 0xFFFF)) < 0) return hr;
    return board_.Write(reg::kStart, 1);
  }

  // The sensor's rows of the window and the board's crop as single writes
  // (the first failure returned), then the speed again.
  HRESULT SetWindow(const SensorState& s, uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {
    winW_ = w;
    winH_ = h;
    const WindowRule& r = kWindows[Res(s) <= 2 ? Res(s) : 0];
    const uint32_t first = r.rowScale * y + r.rowLead, rows = (uint32_t{h} + 40) >> 1;
    const RegRow list[] = {Sen(sensor::kRowStartLow, first & 0xFF),
                           Sen(sensor::kRowStartHigh, (first >> 8) & 0x3F),
                           Sen(sensor::kRowsLow, rows & 0xFF),
                           Sen(sensor::kRowsHigh, (rows >> 8) & 0x3F),
                           {reg::kCropWidth, static_cast<uint16_t>(w >> 2)},
                           {reg::kCropHeight, h},
                           Word(reg::kCropLeft, (x + r.columnLead) >> 2),
                           {reg::kCropCode, r.code}};
    const HRESULT hr = WriteSingly(list);
    if (hr < 0) return hr;
    return board_.Camera().ReapplySpeed();
  }

  // The readout on the board, the full one's 0x0300 = 2, its programme
  // (a failing row ends it, not the caller), the resolution's whole window.
  void WriteModeTable(const SensorState& s) {
    const uint8_t mode = Res(s) <= 2 ? Res(s) : 0;
    board_.Write(reg::kReadout, mode);
    if (mode == 0) board_.Write(reg::kFullReadout, 2);
    WriteSingly(sensor6064::kProgrammes[mode]);
    SetWindow(s, static_cast<uint16_t>(s.rowWidth), static_cast<uint16_t>(s.rowHeight), 0, 0);
  }

  uint32_t line_ = kInitialLine;
  uint16_t winW_ = 6064, winH_ = 4040;
};

}  // namespace

ICam* NewAtr3cmos24500kpc(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  SonyFirstBoardForm form;
  form.caps = &kCaps;
  form.tec = &first9568board::kTec;
  form.memoryHold = reg::kFlushStrobe;
  return NewUsbCamera(path, std::move(cfg), model,
                      BoardThenSensor([form](CUsb& usb) { return NewFirst9568Board(usb, kBoard, form); },
                                      [](SonyFirstBoard& board) { return std::make_unique<Sensor24500kpc>(board); }));
}

}  // namespace vantrel::group19::atr3cmos24500kpc
