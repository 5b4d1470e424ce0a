// ATR3CMOS24500KPC's camera. A class of its own: its board is the first
// board of the 9568 x 6380 cameras (models/group19/cooled_9568_revisions.cpp)
// but no family camera drives the 6064 x 4040 sensor there, whose frame
// length, shutter and frame time follow one line count of a clock that low
// noise halves, whose line divides a table's base by the speed, and whose
// single long frames take the sensor's long-exposure rows past 1 s. The
// sensor's programmes, shutter rule, conversion gain and low-noise restart
// are models/common/sensor_6064*.h; the board's open, heater, cooling, fan
// and stop are models/common/cooled_9568_first_board.h.
#include "models/group19/atr3cmos24500kpc.h"

#include <algorithm>

#include "device/caps.h"
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/common/cooled_9568_first_board.h"
#include "models/common/first_cooled_board.h"
#include "models/common/memory_hold_board.h"
#include "models/common/sensor_6064.h"
#include "models/common/sensor_6064_restart.h"
#include "models/core/packet_layout.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/powered_cooling.h"
#include "models/sonycmos/sony_board.h"
#include "models/sonycmos/sony_bridge.h"
#include "usb/impl_usb.h"

namespace vantrel::group19::atr3cmos24500kpc {
namespace {

namespace sensor = sensor6064::sensor;

// The board's registers this camera writes beside its board's own.
namespace reg {
using namespace first9568board::reg;  // NOLINT: the board's own
constexpr uint16_t kHighBitDepth = sonyboard::kHighBitDepth;
constexpr uint16_t kFullReadout = 0x0300;               // 2 before the full readout's programme
constexpr uint16_t kSampleWidth = 0x1D00;               // 2000 at high bit depth, 400 at 8 bits
constexpr uint16_t kReadout = sonyboard::kReadoutMode;  // the resolution's programme, 0 to 2
constexpr uint16_t kFrameHigh = ioboard::kFrameLengthHigh, kFrameLow = ioboard::kFrameLengthLow;
constexpr uint16_t kFrameTime[3] = {0x4400, 0x4500, 0x4600};  // bits 32-47, 16-31, 0-15
constexpr uint16_t kLine = ioboard::kLineLength;
constexpr uint16_t kCropWidth = ioboard::kCropWidth, kCropHeight = ioboard::kCropHeight, kCropLeft = ioboard::kCropLeft;
// This board takes the crop's code (top and mode in one word) where the I/O
// board takes the crop's top.
constexpr uint16_t kCropCode = ioboard::kCropTop;
constexpr uint16_t kLowNoise = 0xDF00;
}  // namespace reg

// The sensor's black level (14 bits, low byte first) and the rows that
// boost the high gain codes (by the conversion gain mode).
constexpr uint16_t kBlackLow = 0x005C, kBlackHigh = 0x005D;
constexpr uint16_t kGainBoost = 0x041F, kGainBoostB = 0x05E2;
constexpr uint16_t kHighGainCode = 3580;  // from this code the boost rows are on

constexpr uint32_t kInitialLine = 1000;
// A single frame's trigger paths by its effective exposure: the ordinary
// one to 0.2 s, the middle one to 1 s, past it the long-exposure one.
constexpr uint32_t kShortTriggerUs = 200000, kLongTriggerUs = 1000000;

constexpr SonyBoardSensor kBoard = first9568board::BoardSensor(kInitialLine);
using first9568board::kTec;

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

class Camera : public SonyBoard<Camera> {
  using Base = SonyBoard<Camera>;

 public:
  static constexpr UsbModelConsts kUsb = Consts();

  Camera(const CamModel* model, Implcfg* cfg, const char16_t* path) : Base(kBoard, model, cfg, path) {}

  int ReadFrame(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort) override {  // PlBase 3
    return UsbReadFrame(*this, *this, kUsb, frame, width, height, abort);
  }
  void IspEnable() override { UsbIspEnable(*this, kUsb); }  // PlBase 4

  uint32_t GetCaps() override { return BoardCapsOf(*this, {devcap::kReload, 0, 0, true}); }  // 3

  // The shutter and frame length of the window, the frame time (the frame
  // less 0.3 s of line clocks); one pair list.
  HRESULT SetExpoTime(uint32_t time) override {  // 13
    const uint32_t k = LineClock();
    const sensor6064::Shutter s = sensor6064::ShutterOf(time, k, line_, winH_, Resolution(), false);
    const uint64_t m = uint64_t{line_} * s.vmax - uint64_t{k} * sensor6064::kLongTimerUs;
    const RowList<7> rows(Sen(sensor::kShutterLow, s.shs & 0xFF), Sen(sensor::kShutterHigh, (s.shs >> 8) & 0x7F),
                          Word(reg::kFrameHigh, s.vmax >> 16), Word(reg::kFrameLow, s.vmax),
                          Word(reg::kFrameTime[0], m >> 32), Word(reg::kFrameTime[1], m >> 16),
                          Word(reg::kFrameTime[2], m));
    return SendPairRows(*this, rows);
  }

  // The code in both gain pairs, then the high codes' boost by the
  // conversion gain mode. A gain of 0 has no code (the code divides by it)
  // and is refused.
  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    if (gain == 0) return E_INVALIDARG;
    const auto code = static_cast<uint16_t>(4095 - 409500 / gain);
    const bool high = code >= kHighGainCode;
    const uint8_t boost = !high ? 0x00 : Pl().GetCG() != 0 ? 0x1D : 0x0E;
    const RowList<6> rows(Sen(sensor::kGainLow, code & 0xFF), Sen(sensor::kGainHigh, (code >> 8) & 0x0F),
                          Sen(sensor::kGain2Low, code & 0xFF), Sen(sensor::kGain2High, (code >> 8) & 0x0F),
                          Sen(kGainBoost, boost), Sen(kGainBoostB, high ? 0x01 : 0x00));
    return SendPairRows(*this, rows);
  }

  // The packets of the window, the base's line divided by the speed, the
  // sample width's code (its result).
  using PlBase::SetSpeed;
  HRESULT SetSpeed(uint16_t speed) override {  // 16
    const bool high = HighBitDepth();
    WritePacketLayout(high);
    const LineBase& b = kLines[Link() ? 1 : 0][std::min<uint16_t>(speed, 2)][std::min<uint8_t>(Resolution(), 2)];
    line_ = std::min((high ? b.wide : b.narrow) * 10u / (uint32_t{speed} + 1), kLongestLine);
    bWriteReg(reg::kLine, static_cast<uint16_t>(line_));
    return bWriteReg(reg::kSampleWidth, high ? 2000 : 400);
  }

  // The flag, the window's packets, the speed again; the programme stays.
  void SetHighBitDepth(bool) override {  // 20
    const bool high = HighBitDepth();
    bWriteReg(reg::kHighBitDepth, high ? 1 : 0);
    WritePacketLayout(high);
    ReapplySpeed();
  }

  // The sensor operating first; then one of three paths by the exposure.
  HRESULT Trigger(uint16_t n) override {  // 23
    HRESULT hr = WriteSingly(sensor6064::kOperate);
    if (hr < 0) return hr;
    const uint32_t e = Pl().CurExpoTime();
    if (n == 1 && e > kLongTriggerUs) return LongTrigger();
    if (n == 1 && e > kShortTriggerUs) return MiddleTrigger();
    static constexpr RegRow kRows[] = {
        {reg::kLongExposure, 0}, Sen(sensor::kReadoutHold, 0x00), {reg::kGate, 0}, vantrel::Pause(1)};
    if ((hr = WriteSingly(kRows)) < 0 || (hr = DdrFlush()) < 0) return hr;
    host::SleepMs(10);
    return bWriteReg(reg::kGate, n);
  }

  HRESULT NormalizeRoi(RECT* rect) override {  // 25
    if (rect) NormalizeRoiRule(rect, kRoi, Resolution(), RowWidth(), RowHeight());
    return S_OK;
  }

  HRESULT SetHeat(uint16_t level) override { return first9568board::SetHeat(*this, level); }             // 32
  HRESULT SetTEC(int32_t on) override { return poweredcooling::SetTec(*this, on != 0, kTec); }           // 33
  HRESULT SetTECTarget(int32_t target) override { return first9568board::SetTecTarget(*this, target); }  // 34
  HRESULT SetFan(int32_t level) override { return firstcooled::SetFan(*this, level, kTec); }             // 35
  HRESULT SetCG(int32_t on) override { return sensor6064::SetCg(*this, (on & 0xFF) != 0); }              // 36

  // At 8 bits the level scaled to the sensor's 14 bits; one pair list.
  HRESULT SetBlackLevel(uint16_t v) override {  // 37
    if (!HighBitDepth()) v = static_cast<uint16_t>(v * 64 + 32);
    const RegRow rows[] = {Sen(kBlackLow, v & 0xFF), Sen(kBlackHigh, (v >> 8) & 0x3F)};
    return SendPairRows(*this, rows, 2);
  }

  HRESULT GetTemperature(int16_t* tenths) override { return first9568board::Temperature(*this, tenths); }  // 38

  // The line clock changes: the whole start again (nothing is reported).
  HRESULT SetLowNoise(int32_t) override {  // 39
    sensor6064::RestartForLowNoise(*this, Pl(), reg::kGate, reg::kLowNoise, Resolution());
    return S_OK;
  }

  // The strobe up around a FIFO reset, the first failure returned.
  HRESULT DdrFlush() override { return memoryhold::FlushThrough(*this, reg::kFlushStrobe); }  // 49

  HRESULT SetRealtime(bool) override { return E_NOTIMPL; }  // 50

  // The sensor's rows of the window and the board's crop as single writes
  // (the first failure returned), then the speed again.
  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {
    winW_ = w;
    winH_ = h;
    const WindowRule& r = kWindows[Resolution() <= 2 ? Resolution() : 0];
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
    return ReapplySpeed();
  }

  // ICam 194: the low-noise flag, the sensor's wake rows, the sample width,
  // the readout with its window, speed and exposure, 10 ms, the gate free
  // in video mode, the start flag.
  HRESULT SensorInit(uint32_t) override {
    bWriteReg(reg::kLowNoise, Pl().GetLowNoise() ? 1 : 0);
    HRESULT hr = WriteSingly(kWake);
    if (hr < 0 || (hr = bWriteReg(reg::kHighBitDepth, HighBitDepth() ? 1 : 0)) < 0) return hr;
    WriteModeTable();
    host::SleepMs(10);
    if (!triggerMode && (hr = bWriteReg(reg::kGate, 0xFFFF)) < 0) return hr;
    return bWriteReg(reg::kStart, 1);
  }

  // ICam 195: the gate shut, the sensor in standby, the TEC block powered
  // down. Nothing is reported.
  HRESULT Standby() override {
    if (bWriteReg(reg::kGate, 0) < 0) return S_OK;
    const RegRow standby = Sen(sensor::kMode, sensor::kStandby);
    if (bWriteReg(standby.reg, standby.value) >= 0) first9568board::PowerDown(*this);
    return S_OK;
  }

 private:
  // The windows: left and right to 16 columns, top and bottom to 4 rows,
  // at least 96 x 32.
  static constexpr RoiRule kRoi = {16, 4, kAllResolutions, 0, 0, 96, 32, false};

  uint32_t LineClock() { return Pl().GetLowNoise() ? sensor6064::kLowNoiseLineMHz : sensor6064::kLineMHz; }

  // The packets by row: 1024-pixel packets and 16-pixel units at 8 bits,
  // 512 and 8 at high bit depth, a row's rest one packet more.
  void WritePacketLayout(bool high) {
    const PacketLayout p = LayoutOf(high ? PacketRule::kRowHalfKiloPackets : PacketRule::kRowPackets, winW_, winH_, 1);
    WritePackets(*this, p.tail, p.packets);
  }

  // The readout on the board, the full one's 0x0300 = 2, its programme
  // (a failing row ends it, not the caller), the resolution's whole window.
  void WriteModeTable() {
    const uint8_t mode = Resolution() <= 2 ? Resolution() : 0;
    bWriteReg(reg::kReadout, mode);
    if (mode == 0) bWriteReg(reg::kFullReadout, 2);
    WriteSingly(sensor6064::kProgrammes[mode]);
    SetWindow(static_cast<uint16_t>(RowWidth()), static_cast<uint16_t>(RowHeight()), 0, 0);
  }

  // One frame of 0.2 s to 1 s: the gate opened between closings, the
  // readout hold again, the flush, the frame.
  HRESULT MiddleTrigger() {
    static constexpr RegRow kRows[] = {
        {reg::kLongExposure, 0}, Sen(sensor::kReadoutHold, 0x00), {reg::kGate, 0}, {reg::kGate, 1},
        vantrel::Pause(10),      Sen(sensor::kReadoutHold, 0x00), {reg::kGate, 0}, vantrel::Pause(1)};
    HRESULT hr = WriteSingly(kRows);
    if (hr < 0 || (hr = DdrFlush()) < 0) return hr;
    host::SleepMs(10);
    return bWriteReg(reg::kGate, 1);
  }

  // One frame past 1 s: the readout held through an opened gate, the
  // flush, the frame released with the control on (a pair list whose
  // result is not looked at), the sensor's long-exposure rows.
  HRESULT LongTrigger() {
    static constexpr RegRow kHold[] = {
        {reg::kLongExposure, 0}, Sen(sensor::kReadoutHold, 0x00), {reg::kGate, 0}, {reg::kGate, 1}, vantrel::Pause(10),
        {reg::kGate, 0},         Sen(sensor::kReadoutHold, 0x01)};
    static constexpr RegRow kRelease[] = {{reg::kLongExposure, 1}, {reg::kGate, 1}};
    static constexpr RegRow kFire[] = {vantrel::Pause(5),
                                       Sen(sensor::kTriggerC, 0x00),
                                       vantrel::Pause(1),
                                       Sen(sensor::kTriggerA, 0x03),
                                       Sen(sensor::kTriggerB, 0x01),
                                       Sen(sensor::kMode, sensor::kLongRunning),
                                       vantrel::Pause(100),
                                       {reg::kLongExposure, 1}};
    HRESULT hr = WriteSingly(kHold);
    if (hr < 0 || (hr = DdrFlush()) < 0) return hr;
    host::SleepMs(10);
    SendPairRows(*this, kRelease, 2);
    return WriteSingly(kFire);
  }

  // Rows as single writes, a pause a wait on the host; the first failure
  // ends them.
  template <size_t N>
  HRESULT WriteSingly(const RegRow (&rows)[N]) {
    return Run({ProgramTarget::kBoard, ProgramEnd::kStops, rows, static_cast<uint16_t>(N)});
  }

  uint32_t line_ = kInitialLine;
  uint16_t winW_ = 6064, winH_ = 4040;
};

}  // namespace

ICam* NewAtr3cmos24500kpc(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Camera>>(path, std::move(cfg), model);
}

}  // namespace vantrel::group19::atr3cmos24500kpc
