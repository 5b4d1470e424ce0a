// ATR3CMOS24500KPA's camera: the generic USB camera holding the cooled
// board of chip 0x1291 without I/O lines (board/cooled_6064_board.h) and the
// colour 6064 x 4040 sensor behind its bridge, written almost always in bulk
// lists, with 2x2 and 3x3 binned readouts. The board times lines of a 72 MHz
// clock (36 MHz in low-noise mode) and frames (0x0500/0x0600, the frame time
// in 0x1F05-0x1F07), times trigger exposures above 1 s itself and holds the
// sensor for a trigger exposure longer than a frame. A sensor of its own:
// its binned windows, shutter margins by resolution, the two long-exposure
// trigger sequences and the low-noise restart are no rule a sensor
// description holds.
// The camera's parts first: the board records' Board() of the description
// hides the class's name.
#include "models/common/usb_camera.h"
#include "models/sensor/own_list_sensor.h"

#include "models/group04/atr3cmos24500kpa.h"

#include <cstdint>
#include <iterator>
#include <memory>

#include "host/clock.h"
#include "models/board/cooled_6064_board.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_bulk.h"
#include "models/sonycmos/sony_cmos.h"
#include "usb/reg_table.h"

namespace vantrel::group04::atr3cmos24500kpa {
namespace {

// Binned windows, shutter margins by resolution, two long-exposure trigger
// sequences and the low-noise restart are no sensor description.
class Atr3cmos24500kpaSensor : public OwnListSensor {
 public:
  explicit Atr3cmos24500kpaSensor(Cooled6064Board& board) : b_(board) {}

  // The exposure's lines in a frame of the window and 56 lines, stretched
  // when they do not fit the resolution's margin; the shutter counts half
  // the lines left.
  bool WriteExposure(class Board&, uint32_t time, const SensorState& s, HRESULT* hr) override {
    const double v = time * LineMHz() / line_ + 0.5;
    uint32_t lines = v >= 4294967296.0 ? 0 : static_cast<uint32_t>(v);
    if (lines == 0) lines = 1;
    const WindowRow& w = Window(s);
    uint32_t shutter;
    frame_ = winH_ + kFrameLines;
    if (lines < winH_ + w.fitMargin) {
      shutter = (frame_ - lines) / 2;
    } else {
      frame_ = lines + w.longShutter;
      shutter = w.longShutter;
    }
    const uint64_t clocks = uint64_t{line_} * frame_;
    BulkList list = List();
    list.Bridge(sensor::kShutterLow, shutter & 0xFF).Bridge(sensor::kShutterHigh, (shutter >> 8) & 0x7F);
    list.B(reg::kFrameHigh, frame_ >> 16).B(reg::kFrameLow, frame_ & 0xFFFF);
    list.B(reg::kFrameClocks[0], static_cast<uint32_t>(clocks >> 32) & 0xFFFF);
    list.B(reg::kFrameClocks[1], static_cast<uint32_t>(clocks >> 16) & 0xFFFF);
    list.B(reg::kFrameClocks[2], static_cast<uint32_t>(clocks & 0xFFFF));
    *hr = SendBulk(b_.Cam(), list);
    return true;
  }

  // The code 4095 - 409500 / gain in both gain pairs; from 3580 on the
  // sensor's high-gain rows too.
  bool WriteGain(class Board&, uint16_t gain, const SensorState& s, HRESULT* hr) override {
    const auto code = static_cast<uint16_t>(4095 - 409500 / (gain ? gain : 1));
    const bool high = code >= 3580;
    const uint8_t r1 = high ? (s.conversionGain ? 0x1D : 0x0E) : 0, r2 = high ? 1 : 0;
    BulkList list = List();
    list.Bridge(sensor::kGainLow, code & 0xFF).Bridge(sensor::kGainHigh, (code >> 8) & 0x0F);
    list.Bridge(sensor::kGain2Low, code & 0xFF).Bridge(sensor::kGain2High, (code >> 8) & 0x0F);
    list.Bridge(sensor::kHighGainA, r1).Bridge(sensor::kHighGainB, r2);
    *hr = SendBulk(b_.Cam(), list);
    return true;
  }

  // The frame memory for the window, then the line for the link,
  // resolution, sample width and speed, and the board's pacing.
  bool WriteSpeed(class Board&, uint16_t level, const SensorState& s, HRESULT* hr) override {
    b_.SetFrameMemory(winW_, winH_, s.highBitDepth, s.realtime);
    const bool wide = s.highBitDepth;
    line_ = LineOf(s.usb3, static_cast<uint8_t>(s.resolution), wide, level);
    *hr = b_.Write(reg::kLineLength, static_cast<uint16_t>(line_));
    if (*hr >= 0) *hr = b_.Write(reg::kPacing, kPacing[wide ? 1 : 0]);
    return true;
  }

  bool StartStream(class Board&, const SensorState& s, HRESULT* hr) override {
    if (!s.triggerMode && (*hr = b_.Trigger(0xFFFF)) < 0) return true;
    *hr = b_.Write(reg::kStream, 1);
    return true;
  }

  // The board's sample width and the frame memory of the new width, then
  // the speed again.
  bool SwitchDepth(class Board&, const SensorState& s) override {
    b_.SetHighBitDepth(s.highBitDepth);
    b_.SetFrameMemory(winW_, winH_, s.highBitDepth, s.realtime);
    b_.Camera().ReapplySpeed();
    return true;
  }

  // The gate closed in trigger mode, open otherwise, then the FIFO reset.
  bool SwitchTriggerMode(class Board&, const SensorState& s) override {
    Trigger(s.triggerMode ? 0 : 0xFFFF);
    host::SleepMs(20);
    b_.Cam().bFifoReset();
    host::SleepMs(30);
    return true;
  }
  bool WriteTrigger(class Board&, uint16_t count, const SensorState&, HRESULT* hr) override {
    *hr = Trigger(count);
    return true;
  }

  bool NormalizeRoi(RECT* rect, const SensorState& s) override {
    NormalizeRoiRule(rect, kRoi, s.resolution, b_.Cam().BinnedWidth(), b_.Cam().BinnedHeight());
    return true;
  }

  bool WriteConversionGain(class Board&, int32_t mode, const SensorState&, HRESULT* hr) override {
    *hr = ConversionGain(mode);
    return true;
  }

  // 8 bits: the level at 14 bits (x 64 + 32).
  bool WriteBlackLevel(class Board&, uint16_t level, const SensorState& s, HRESULT* hr) override {
    const uint32_t v = s.highBitDepth ? level : level * 64u + 32u;
    const RegRow rows[] = {BridgePair(sensor::kBlackLow, v & 0xFF), BridgePair(sensor::kBlackHigh, (v >> 8) & 0x3F)};
    *hr = SendPairRows(b_.Cam(), rows);
    return true;
  }

  // The sensor stopped, the clock switched and started up again; the
  // stream and the conversion gain restored. Codes are not looked at.
  bool WriteLowNoise(class Board&, int32_t, const SensorState& s, HRESULT* hr) override {
    b_.Trigger(0);
    b_.Write(reg::kStandby, BridgeRecord(sensor::kMode, sensor::kStandby).value);
    b_.Flush();
    host::SleepMs(100);
    b_.Write(reg::kLowNoiseClock, b_.Camera().LowNoise() ? 1 : 0);
    host::SleepMs(100);
    InitSensor(s);
    if (s.triggerMode || b_.Trigger(0xFFFF) >= 0) b_.Write(reg::kStream, 1);
    ConversionGain(s.conversionGain);
    b_.Camera().GainAgain();
    *hr = S_OK;
    return true;
  }

  // The rectangle (all zero: the whole resolution).
  bool WriteWindow(class Board&, const RECT& rect, const SensorState& s, const SpeedAgain& speed,
                   HRESULT* hr) override {
    const RECT r = WholeWindowIfZero(rect, b_.Cam().BinnedWidth(), b_.Cam().BinnedHeight());
    if (r.right <= r.left || r.bottom <= r.top) {
      *hr = E_INVALIDARG;
      return true;
    }
    SetWindow(static_cast<uint32_t>(r.right - r.left), static_cast<uint32_t>(r.bottom - r.top),
              static_cast<uint32_t>(r.left), static_cast<uint32_t>(r.top), s, speed);
    *hr = S_OK;
    return true;
  }

  bool Start(class Board&, uint32_t, const SensorState& s, HRESULT* hr) override {
    *hr = InitSensor(s);
    return true;
  }
  // No more frames, the sensor in standby.
  HRESULT Stop(class Board&) override {
    b_.Trigger(0);
    return b_.Write(reg::kStandby, BridgeRecord(sensor::kMode, sensor::kStandby).value);
  }

 private:
  BulkList List() const { return BulkList(kBoardTarget); }
  double LineMHz() { return b_.Camera().LowNoise() ? kLowNoiseLineMHz : kLineMHz; }
  const WindowRow& Window(const SensorState& s) const { return kWindows[s.resolution < 3 ? s.resolution : 0]; }
  // Single writes and pauses, as a register table is walked.
  HRESULT WriteRows(const RegRow* rows, size_t count) {
    return WalkRegRows(
        rows, static_cast<uint32_t>(count), [this](uint16_t r, uint16_t v) { return b_.Write(r, v); },
        [](auto ms) { host::SleepMs(ms); });
  }
  HRESULT WriteBridged(uint16_t sensorReg, uint8_t value) {
    const BulkRecord r = BridgeRecord(sensorReg, value);
    return b_.Write(r.reg, r.value);
  }

  HRESULT ConversionGain(int32_t mode) {
    const bool high = mode != 0;
    HRESULT hr = WriteBridged(sensor::kCgSwitch, high ? 1 : 0);
    if (hr >= 0) hr = WriteBridged(sensor::kCgA, high ? 0x2A : 0x29);
    if (hr >= 0) hr = WriteBridged(sensor::kCgB, high ? 0x29 : 0x27);
    return hr;
  }

  // 0 stops, 1 a single frame (a long one timed by the board or held),
  // n frames, 0xFFFF free running; the sensor back in operation first.
  HRESULT Trigger(uint16_t count) {
    const uint32_t exposure = b_.Camera().ExposureTime();
    HRESULT hr = SendBulk(b_.Cam(), kOperate, std::size(kOperate));
    if (hr < 0) return hr;
    if (count == 1 && exposure > kLongExposureUs) return BoardTimedFrame();
    if (count == 1 && frame_ > winH_ + kFrameLines) return HeldFrame();
    static constexpr RegRow kClose[] = {
        {reg::kBoardTiming, 0}, BridgePair(sensor::kHold, 0), {reg::kGate, 0}, vantrel::Pause(1)};
    if ((hr = WriteRows(kClose, std::size(kClose))) < 0 || (hr = b_.Flush()) < 0) return hr;
    host::SleepMs(10);
    return (hr = b_.Trigger(count)) < 0 ? hr : S_OK;
  }

  // The clock and the sensor's clock register, the start-up list, the
  // sample width and the resolution's mode.
  HRESULT InitSensor(const SensorState& s) {
    b_.Write(reg::kLowNoiseClock, b_.Camera().LowNoise() ? 1 : 0);
    host::SleepMs(50);
    b_.Write(reg::kSensorClock, 1);
    host::SleepMs(50);
    HRESULT hr = SendBulk(b_.Cam(), kStartUp, std::size(kStartUp));
    if (hr < 0 || (hr = b_.SetHighBitDepth(s.highBitDepth)) < 0) return hr;
    WriteModeTable(s);
    host::SleepMs(10);
    return S_OK;
  }

  // The readout mode, the resolution's mode list (its result not looked
  // at), then its whole window.
  HRESULT WriteModeTable(const SensorState& s) {
    const uint8_t res = s.resolution < 3 ? static_cast<uint8_t>(s.resolution) : 0;
    b_.Write(reg::kReadout, res);
    if (res == 0) b_.Write(reg::kFullReadout, 2);
    const ModeTable& t = kModeTables[res];
    SendBulk(b_.Cam(), t.rows, t.count);
    CameraSide& camera = b_.Camera();
    return SetWindow(b_.Cam().BinnedWidth(), b_.Cam().BinnedHeight(), 0, 0, s,
                     [&camera] { return camera.ReapplySpeed(); });
  }

  // The sensor's first row and rows (half the height and 20), the board's
  // crop in fours with the resolution's offsets; then the speed again.
  HRESULT SetWindow(uint32_t w, uint32_t h, uint32_t x, uint32_t y, const SensorState& s, const SpeedAgain& speed) {
    winW_ = w, winH_ = h;
    const WindowRow& row = Window(s);
    const uint32_t v = row.rowFactor * y + row.rowOffset, rows = (h + 40) / 2;
    BulkList list = List();
    list.Bridge(sensor::kRowStartLow, v & 0xFF).Bridge(sensor::kRowStartHigh, (v >> 8) & 0x3F);
    list.Bridge(sensor::kRowsLow, rows & 0xFF).Bridge(sensor::kRowsHigh, (rows >> 8) & 0x3F);
    list.B(reg::kCropWidth, w / 4).B(reg::kCropHeight, h).B(reg::kCropLeft, (x + row.columnOffset) / 4);
    list.B(reg::kCropTop, row.topOffset);
    SendBulk(b_.Cam(), list);
    return speed();
  }

  // A trigger exposure above 1 s: the board times the window's lines, the
  // sensor held, one frame released after the flush.
  HRESULT BoardTimedFrame() {
    const uint64_t clocks = uint64_t{winH_} * line_;
    BulkList list = List();
    for (int i = 0; i < 3; ++i) list.B(reg::kLongClocks[i], static_cast<uint32_t>(clocks >> (32 - 16 * i)) & 0xFFFF);
    list.B(reg::kBoardTiming, 0).Bridge(sensor::kHold, 0).B(reg::kGate, 0).B(reg::kGate, 1).Pause(10);
    list.B(reg::kGate, 0);
    HRESULT hr = SendBulk(b_.Cam(), list);
    if (hr < 0 || (hr = b_.Flush()) < 0) return hr;
    host::SleepMs(10);
    BulkList release = List();
    release.B(reg::kBoardTiming, 1).Pause(1).B(reg::kGate, 1);
    return (hr = SendBulk(b_.Cam(), release)) < 0 ? hr : S_OK;
  }

  // A trigger exposure longer than the frame: the sensor held (0x05) while
  // one frame is released, for the frame time less 50 ms.
  HRESULT HeldFrame() {
    BulkList close = List();
    close.B(reg::kBoardTiming, 0).Bridge(sensor::kHold, 0).B(reg::kGate, 0).B(reg::kGate, 1).B(reg::kGate, 0);
    close.Pause(1);
    HRESULT hr = SendBulk(b_.Cam(), close);
    if (hr < 0 || (hr = b_.Flush()) < 0) return hr;
    const uint64_t frameMs = uint64_t{frame_} * line_ / static_cast<uint64_t>(LineMHz() * 1000);
    const auto wait = static_cast<uint16_t>(frameMs > 50 ? frameMs - 50 : 0);
    BulkList held = List();
    held.Pause(10).Bridge(sensor::kTriggerC, 0x00).Pause(1).Bridge(sensor::kTriggerA, 0x03);
    held.Bridge(sensor::kTriggerB, 0x01).Bridge(sensor::kMode, sensor::kHeld).B(reg::kGate, 1).Pause(wait);
    held.Bridge(sensor::kMode, sensor::kOperating).B(0xFFFF, 10).Bridge(sensor::kTriggerA, 0x00);
    held.Bridge(sensor::kTriggerB, 0x00).Bridge(sensor::kTriggerC, 0x01);
    return (hr = SendBulk(b_.Cam(), held)) < 0 ? hr : S_OK;
  }

  Cooled6064Board& b_;
  uint32_t line_ = kInitialLine;  // clocks of the line clock
  uint32_t winW_ = 0, winH_ = 0;
  uint32_t frame_ = 0;  // lines, as the last exposure set it
};

}  // namespace
}  // namespace vantrel::group04::atr3cmos24500kpa

namespace vantrel {

ICam* NewAtr3cmos24500kpaCamera(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  namespace m = group04::atr3cmos24500kpa;
  return NewUsbCamera(
      path, std::move(cfg), model,
      BoardThenSensor([](CUsb& usb) { return NewCooled6064Board(usb, m::kOpen, m::kTickMHz); },
                      [](Cooled6064Board& board) { return std::make_unique<m::Atr3cmos24500kpaSensor>(board); }));
}

}  // namespace vantrel
