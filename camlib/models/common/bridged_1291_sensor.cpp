#include "models/common/bridged_1291_sensor.h"

#include <algorithm>

#include "base/hresult.h"
#include "host/clock.h"
#include "models/board/bridged_1291_board.h"
#include "models/board/single_frame_trigger.h"
#include "models/boards/io_board.h"
#include "models/common/bridge_switches.h"
#include "models/common/usb_camera.h"
#include "models/sensor/own_list_sensor.h"
#include "models/sonycmos/sony_cmos.h"
#include "models/sonycmos/sony_sensor.h"

namespace vantrel {
namespace {

constexpr uint16_t kSensorStandby = 0x0000;  // the sensor's register: 1 standby
constexpr uint16_t kStream = ioboard::kStream;
constexpr uint16_t kHighBitDepth = sonyboard::kHighBitDepth;

// The window, the line length and the exposure follow each other: every
// window applies the speed again, and the speed the exposure.
class Bridged1291Sensor final : public OwnListSensor {
 public:
  explicit Bridged1291Sensor(const Bridged1291SensorDesc& desc) : d_(desc), f_(desc.first) {}

  bool NormalizeRoi(RECT* rect, const SensorState& s) override {
    NormalizeRoiRule(rect, d_.roi, s.resolution, s.rowWidth, s.rowHeight);
    return true;
  }

  bool WriteExposure(Board& board, uint32_t micros, const SensorState& s, HRESULT* hr) override {
    Bridged1291Board& b = Bridged(board);
    *hr = b.SendRows(d_.exposure(micros, f_, s.resolution, b.Camera().LowNoise()));
    return true;
  }

  bool WriteGain(Board& board, uint16_t gain, const SensorState& s, HRESULT* hr) override {
    gain_ = gain;
    *hr = Bridged(board).SendRows(d_.gain(gain, s.conversionGain != 0));
    return true;
  }

  // The line length of the speed, with the window's frame memory before it
  // or the transfer setting after it; the last write's result.
  bool WriteSpeed(Board& board, uint16_t level, const SensorState& s, HRESULT* hr) override {
    Bridged1291Board& b = Bridged(board);
    if (d_.memoryBeforeLine) FrameMemory(b, f_.width, f_.height, s);
    f_.line = d_.lineOf(level, s, b.Camera().LowNoise());
    *hr = b.Write(d_.line, static_cast<uint16_t>(f_.line));
    if (d_.transfer) *hr = b.Write(d_.transfer, d_.transferValue[s.highBitDepth ? 1 : 0]);
    return true;
  }

  bool WriteBlackLevel(Board& board, uint16_t level, const SensorState& s, HRESULT* hr) override {
    *hr = Bridged(board).SendRows(d_.blackLevel(level, s.highBitDepth));
    return true;
  }

  // The range of the gain in force (the one last sent before a pipeline
  // holds one, at least 100) where the description has a row for it, else
  // the bridge's switch.
  bool WriteConversionGain(Board& board, int32_t mode, const SensorState&, HRESULT* hr) override {
    Bridged1291Board& b = Bridged(board);
    if (!d_.cgRow) {
      *hr = bridgeswitch::SetConversionGain(b.Cam(), mode);
      return true;
    }
    const uint16_t gain = std::max<uint16_t>(b.Camera().PipelineGainOr(gain_), 100);
    const RegRow row = d_.cgRow(gain, (mode & 0xFF) != 0);
    *hr = b.Write(row.reg, row.value);
    return true;
  }

  bool WriteHighFullwell(Board& board, int32_t, const SensorState& s, HRESULT* hr) override {
    *hr = bridgeswitch::SetHighFullwell(Bridged(board).Cam(), s.highFullwell);
    return true;
  }

  // Only at full resolution: the table of the sample width and setting,
  // the mode word, the speed again. S_OK whatever they answer.
  bool WriteLowNoise(Board& board, int32_t, const SensorState& s, HRESULT* hr) override {
    *hr = S_OK;
    if (s.resolution != 0) return true;
    Bridged1291Board& b = Bridged(board);
    const bool low = b.Camera().LowNoise();
    SendFull(b, d_.fullTable(s.highBitDepth, low));
    b.Write(d_.modeWord, d_.lowNoiseWord[low ? 1 : 0]);
    b.Camera().ReapplySpeed();
    return true;
  }

  // The new sample width: at full resolution its mode program and the
  // whole window first; then (where the description says) the stored
  // window, the frame memory and the speed. Nothing is looked at.
  bool SwitchDepth(Board& board, const SensorState& s) override {
    Bridged1291Board& b = Bridged(board);
    if (s.resolution == 0) WriteModeTable(b, s);
    b.Write(kHighBitDepth, s.highBitDepth ? 1 : 0);
    if (d_.windowAgainOnDepth) {
      const int32_t* stored = b.Cam().roiDevice;
      WindowOf(b, RECT{stored[0], stored[1], stored[2], stored[3]}, s);
    }
    FrameMemory(b, f_.width, f_.height, s);
    b.Camera().ReapplySpeed();
    return true;
  }

  // The rectangle (all zero: the resolution's whole frame).
  bool WriteWindow(Board& board, const RECT& rect, const SensorState& s, const SpeedAgain&, HRESULT* hr) override {
    *hr = WindowOf(Bridged(board), rect, s);
    return true;
  }

  // 0xFFFF frames in video mode, none in a trigger mode; then the board
  // settles.
  bool SwitchTriggerMode(Board& board, const SensorState& s) override {
    Bridged1291Board& b = Bridged(board);
    Trigger(b, s.triggerMode ? 0 : 0xFFFF);
    b.Settle();
    return true;
  }

  bool WriteTrigger(Board& board, uint16_t count, const SensorState&, HRESULT* hr) override {
    *hr = Trigger(Bridged(board), count);
    return true;
  }

  bool Start(Board& board, uint32_t, const SensorState& s, HRESULT* hr) override {
    *hr = Init(Bridged(board), s);
    return true;
  }

  // Where the description opens the stream here: outside trigger mode the
  // count first, whose failure ends it.
  bool StartStream(Board& board, const SensorState& s, HRESULT* hr) override {
    if (d_.start.run != Bridged1291Run::kStream) return false;
    Bridged1291Board& b = Bridged(board);
    if (!s.triggerMode && (*hr = b.Write(d_.count, 0xFFFF)) < 0) return true;
    *hr = b.Write(kStream, 1);
    return true;
  }

  // No more frames, the sensor in standby, then the description's end.
  HRESULT Stop(Board& board) override {
    Bridged1291Board& b = Bridged(board);
    b.Write(d_.count, 0);
    if (d_.stop == Bridged1291Stop::kStandby) return b.WriteSensor(kSensorStandby, 1);
    b.WriteSensor(kSensorStandby, 1);
    const HRESULT fan = b.SetFan(0);
    return d_.stop == Bridged1291Stop::kFan ? fan : S_OK;
  }

 private:
  static Bridged1291Board& Bridged(Board& board) { return static_cast<Bridged1291Board&>(board); }

  // n frames (0xFFFF video, 0 none).
  HRESULT Trigger(Bridged1291Board& b, uint16_t n) {
    return RunSingleFrameTrigger(b, b.Cam(), b.Camera().ExposureTime(), *d_.trigger, n);
  }

  // The first board's row packets, or the second board's frame memory, of
  // a w x h window.
  static void FrameMemory(Bridged1291Board& b, uint32_t w, uint32_t h, const SensorState& s) {
    b.FrameMemory(w, h, s.highBitDepth, s.realtime);
  }

  // Row by row, unknown rows left out, the first failure ending it; or one
  // list.
  void SendFull(Bridged1291Board& b, const RowTable& table) {
    if (d_.fullEach) {
      RunProgramWith(Program(ProgramTarget::kBoard, ProgramEnd::kQuiet, table),
                     [&b](ProgramTarget, uint16_t reg, uint16_t value) { return b.Write(reg, value); });
    } else {
      b.SendRows(table.rows, table.count);
    }
  }

  // The window of the rectangle (all zero: the whole frame): its frame
  // memory, the window kept, the rows (their result not looked at), then
  // the speed again, whose result is returned.
  HRESULT WindowOf(Bridged1291Board& b, const RECT& rect, const SensorState& s) {
    const WindowBox box = WindowBoxOf(rect, s.rowWidth, s.rowHeight);
    FrameMemory(b, box.w, box.h, s);
    f_.width = box.w;
    f_.height = box.h;
    const RowList<15> rows = d_.window(static_cast<uint8_t>(s.resolution), box, b.Camera().LowNoise());
    if (d_.windowEach) {
      b.WriteEach(rows.data(), rows.size());
    } else {
      b.SendRows(rows.data(), rows.size());
    }
    return b.Camera().ReapplySpeed();
  }

  // The mode program of the resolution in force, then its whole window.
  void WriteModeTable(Bridged1291Board& b, const SensorState& s) {
    d_.mode(b, s, b.Camera().LowNoise());
    WindowOf(b, RECT{0, 0, 0, 0}, s);
  }

  HRESULT SendDepth(Bridged1291Board& b, const SensorState& s) {
    return b.Write(kHighBitDepth, s.highBitDepth ? 1 : 0);
  }

  HRESULT Init(Bridged1291Board& b, const SensorState& s) {
    const Bridged1291Start& st = d_.start;
    HRESULT hr = S_OK;
    if (st.wake.reg) {
      host::SleepMs(st.wakeBeforeMs);
      const HRESULT woke = b.Write(st.wake.reg, st.wake.value);
      host::SleepMs(st.wakeAfterMs);
      if (st.wakeChecked) hr = woke;
    }
    if (hr >= 0) hr = b.Second() ? b.SendRows(st.base.rows, st.base.count) : b.WriteEach(st.base.rows, st.base.count);
    if (hr < 0) return hr;
    if (st.depth == Bridged1291Depth::kBeforeFullwell && (hr = SendDepth(b, s)) < 0) return hr;
    bridgeswitch::SetHighFullwell(b.Cam(), s.highFullwell);
    if (st.depth == Bridged1291Depth::kBeforeMode && (hr = SendDepth(b, s)) < 0) return hr;
    WriteModeTable(b, s);
    for (uint16_t i = 0; i < st.afterMode.count; ++i) b.Write(st.afterMode.rows[i].reg, st.afterMode.rows[i].value);
    if (st.depth == Bridged1291Depth::kAfterMode && (hr = SendDepth(b, s)) < 0) return hr;
    host::SleepMs(10);
    if (st.run == Bridged1291Run::kStream) return S_OK;
    if (!s.triggerMode && (hr = b.Write(d_.count, 0xFFFF)) < 0 && st.run == Bridged1291Run::kStartChecked) return hr;
    return b.Write(kStream, 1);
  }

  const Bridged1291SensorDesc d_;
  Bridged1291Frame f_;
  uint16_t gain_ = 0;  // the gain last sent
};

}  // namespace

ICam* NewBridged1291Camera(const Bridged1291SensorDesc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                           const CamModel* model) {
  return NewUsbCamera(path, std::move(cfg), model,
                      {[desc](CUsb& usb) { return std::make_unique<Bridged1291Board>(usb, *desc.form); },
                       [desc] { return std::make_unique<Bridged1291Sensor>(desc); }});
}

}  // namespace vantrel
