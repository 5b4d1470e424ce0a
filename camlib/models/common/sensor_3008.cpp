// The sensor of the cooled 3008 x 3008 line on its two board revisions
// (sensor_3008_desc.h), on the generic camera with the bridged board: the
// first board takes its lists as register pair lists and frames in row
// packets; the later one takes record lists, keeps the frame memory's slots
// and reports its version word. The window, the line length and the
// exposure follow each other: every window applies the speed again, and
// the speed the exposure.
#include "models/common/sensor_3008_desc.h"

#include <memory>

#include "base/hresult.h"
#include "host/clock.h"
#include "models/board/bridged_1291_board.h"
#include "models/common/bridge_switches.h"
#include "models/common/bridged_1291_sensor.h"
#include "models/common/sensor_3008_rules.h"
#include "models/common/usb_camera.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_cmos.h"
#include "models/sonycmos/sony_sensor.h"

namespace vantrel {
namespace {

namespace reg = sensor3008::reg;
namespace sen = sensor3008::sensor;

// Windows: top and bottom to 12 rows, left and right to 16 columns, at
// least 96 x 24, in every resolution.
constexpr RoiRule kRoi = {16, 12, kAllResolutions, 0, 0, sensor3008::kMinWidth, sensor3008::kMinHeight, false};

// The trigger on the board of map M: n frames (0xFFFF video) with the gate
// shut, the sensor's drive `kDrive` and normal readout, the count 0, 1 ms,
// the flush, 10 ms, the count n; a single frame longer than 5 s is read out
// in the sensor's long-exposure mode, armed around a flush (with 100 ms
// before the gate where `kLongPause`). Where a single frame is counted
// (`kSingleCounted`) it is triggered with the drive one above the normal.
namespace trigger3008 {

template <const sensor3008::BoardMap& M, uint8_t kDrive>
inline constexpr RegRow kOrdinaryRows[] = {
    {M.gate, 0}, Sen(sen::kDrive, kDrive), Sen(sen::kReadout, sen::kReadoutNormal), {M.count, 0}, Pause(1)};
template <const sensor3008::BoardMap& M>
inline constexpr RegRow kLongArm[] = {
    Sen(sen::kDrive, sen::kDriveNormal), {M.count, 0}, {M.count, 1}, Pause(10), {M.count, 0},
    Sen(sen::kDrive, sen::kDriveLong),   {M.gate, 1},  Pause(1)};
template <const sensor3008::BoardMap& M>
inline constexpr RegRow kLongReleasePaused[] = {
    Pause(10), {M.count, 1}, Pause(5), Sen(sen::kReadout, sen::kReadoutLong), Pause(100), {M.gate, 1}};
template <const sensor3008::BoardMap& M>
inline constexpr RegRow kLongRelease[] = {
    Pause(10), {M.count, 1}, Pause(5), Sen(sen::kReadout, sen::kReadoutLong), {M.gate, 1}};
namespace step = triggerstep;
template <const sensor3008::BoardMap& M, uint8_t kDrive>
inline constexpr TriggerStep kOrdinary[] = {step::Writes(kOrdinaryRows<M, kDrive>), step::Flush(), step::Wait(10),
                                            step::GateFrames()};
template <const sensor3008::BoardMap& M, bool kLongPause>
inline constexpr TriggerStep kLong[] = {
    step::Writes(kLongArm<M>), step::Flush(),
    kLongPause ? step::Writes(kLongReleasePaused<M>) : step::Writes(kLongRelease<M>)};
constexpr uint32_t kNoMiddle = UINT32_MAX;  // no single frame takes a middle path
template <const sensor3008::BoardMap& M, bool kSingleCounted, bool kLongPause>
inline constexpr SingleFrameTrigger kTrigger = {
    M.count,
    {},
    StepsOf(kOrdinary<M, sen::kDriveNormal>),
    kNoMiddle,
    {},
    sensor3008::kLongExposureUs,
    StepsOf(kLong<M, kLongPause>),
    kSingleCounted ? StepsOf(kOrdinary<M, sen::kDriveNormal + 1>) : TriggerSteps{}};
template <const sensor3008::BoardMap& M>
const SingleFrameTrigger& TriggerOn(bool singleCounted, bool longPause) {
  if (singleCounted) return longPause ? kTrigger<M, true, true> : kTrigger<M, true, false>;
  return longPause ? kTrigger<M, false, true> : kTrigger<M, false, false>;
}
const SingleFrameTrigger& TriggerOf(const Sensor3008Desc& d) {
  return d.later ? TriggerOn<sensor3008::kLaterBoard>(d.singleCounted, d.longPause)
                 : TriggerOn<sensor3008::kFirstBoard>(d.singleCounted, d.longPause);
}

}  // namespace trigger3008

// A sensor of its own: its exposure and line follow the low-noise setting
// beside resolution and link (sensor_3008_rules.h), and only the full
// readout has a low-noise program and a depth change that reprograms its
// mode; no named rule holds these.
class Sensor3008 final : public Bridged1291Sensor {
 public:
  explicit Sensor3008(const Sensor3008Desc& desc)
      : Bridged1291Sensor(kRoi, 1000, 3008, 3008, trigger3008::TriggerOf(desc)),
        d_(desc),
        map_(desc.later ? sensor3008::kLaterBoard : sensor3008::kFirstBoard) {}

  bool WriteExposure(Board& board, uint32_t micros, const SensorState& s, HRESULT* hr) override {
    Bridged1291Board& b = Bridged(board);
    const sensor3008::Exposure e = sensor3008::ExposureOf(micros, line_, winH_, s.resolution, b.Camera().LowNoise());
    const RowList<7> rows = sensor3008::ExposureRows(e, map_);
    *hr = b.SendRows(rows.data(), rows.size());
    return true;
  }

  bool WriteGain(Board& board, uint16_t gain, const SensorState&, HRESULT* hr) override {
    const RowList<2> rows = sensor3008::GainRows(gain);
    *hr = Bridged(board).SendRows(rows.data(), rows.size());
    return true;
  }

  // The frame memory for the window, then the line length of the speed.
  bool WriteSpeed(Board& board, uint16_t level, const SensorState& s, HRESULT* hr) override {
    Bridged1291Board& b = Bridged(board);
    FrameMemory(b, winW_, winH_, s);
    line_ = sensor3008::LineOf(level, s.resolution, s.usb3, s.highBitDepth, b.Camera().LowNoise());
    *hr = b.Write(map_.line, static_cast<uint16_t>(line_));
    return true;
  }

  // The new sample width: at full resolution its mode program and the
  // whole window first; the frame memory and the speed again.
  bool SwitchDepth(Board& board, const SensorState& s) override {
    Bridged1291Board& b = Bridged(board);
    if (s.resolution == 0) WriteModeTable(b, s);
    b.Write(reg::kHighBitDepth, s.highBitDepth ? 1 : 0);
    FrameMemory(b, winW_, winH_, s);
    b.Camera().ReapplySpeed();
    return true;
  }

  bool WriteBlackLevel(Board& board, uint16_t level, const SensorState& s, HRESULT* hr) override {
    const RowList<4> rows = sensor3008::BlackLevelRows(level, s.highBitDepth);
    *hr = Bridged(board).SendRows(rows.data(), rows.size());
    return true;
  }

  bool WriteConversionGain(Board& board, int32_t mode, const SensorState&, HRESULT* hr) override {
    *hr = bridgeswitch::SetConversionGain(Bridged(board).Cam(), mode);
    return true;
  }

  // Only full resolution has a low-noise program: it, its row start, then
  // the speed again (the list's result not looked at).
  bool WriteLowNoise(Board& board, int32_t, const SensorState& s, HRESULT* hr) override {
    *hr = S_OK;
    if (s.resolution != 0) return true;
    Bridged1291Board& b = Bridged(board);
    SendFullList(b, s);
    b.Write(map_.crop[3], RowStart(b));
    b.Camera().ReapplySpeed();
    return true;
  }

  // No more frames, the sensor in standby, the cooling block powered down.
  HRESULT Stop(Board& board) override {
    Bridged1291Board& b = Bridged(board);
    b.Write(map_.count, 0);
    b.WriteSensor(sen::kStandby, 1);
    return b.SetFan(0);
  }

 private:
  // The base list, the sample width (either failure ends it), the full
  // well, the mode program and its window, then the stream opened outside
  // trigger mode and the start.
  HRESULT Init(Bridged1291Board& b, const SensorState& s) override {
    HRESULT hr;
    if (!d_.later) {
      hr = b.WriteEach(sensor3008::kBaseFirst);
    } else {
      host::SleepMs(50);
      hr = b.Write(sensor3008::kLaterWake, 2);
      host::SleepMs(306);
      if (hr >= 0) hr = SendBulkRows(b.Cam(), sensor3008::kBaseLater);
    }
    if (hr < 0 || (hr = b.Write(reg::kHighBitDepth, s.highBitDepth ? 1 : 0)) < 0) return hr;
    bridgeswitch::SetHighFullwell(b.Cam(), s.highFullwell);
    WriteModeTable(b, s);
    b.WriteSensor(sen::kAfterMode, 0);
    b.WriteSensor(sen::kReadoutEnd, 0);
    host::SleepMs(10);
    if (!s.triggerMode) b.Write(map_.count, 0xFFFF);
    return b.Write(reg::kStart, 1);
  }

  uint16_t RowStart(Bridged1291Board& b) { return b.Camera().LowNoise() ? 17 : 19; }

  // The full-resolution program of the sample width and noise in force.
  HRESULT SendFullList(Bridged1291Board& b, const SensorState& s) {
    const bool low = b.Camera().LowNoise();
    if (s.highBitDepth) return low ? b.SendRows(sensor3008::kFullWideLowNoise) : b.SendRows(sensor3008::kFullWide);
    return low ? b.SendRows(sensor3008::kFull8LowNoise) : b.SendRows(sensor3008::kFull8);
  }

  // The mode program of the current resolution, then its whole window.
  void WriteModeTable(Bridged1291Board& b, const SensorState& s) {
    const uint32_t res = s.resolution;
    if (d_.binModeFirst) b.Write(map_.binMode, res);
    if (res == 1 || res == 2) {
      if (!d_.binModeFirst) b.Write(map_.binMode, res);
      if (res == 1) {
        b.SendRows(sensor3008::kMode1);
      } else {
        b.SendRows(sensor3008::kMode2);
      }
    } else {
      b.WriteSensor(sen::kFullMode, 0);
      if (d_.later && !d_.binModeFirst) b.Write(map_.binMode, 0);
      b.Write(map_.sampleWidth, s.highBitDepth ? 2 : 1);
      SendFullList(b, s);
    }
    WholeWindow(b, s);
  }

  // The frame memory, the sensor's rows and columns and the board's crop in
  // one list (its result not looked at), then the speed again.
  HRESULT SetWindow(Bridged1291Board& b, uint16_t w, uint16_t h, uint16_t x, uint16_t y,
                    const SensorState& s) override {
    FrameMemory(b, w, h, s);
    StoreWindow(w, h);
    const RowList<15> rows =
        sensor3008::WindowRows(static_cast<uint8_t>(s.resolution), w, h, x, y, map_, 1, RowStart(b));
    b.SendRows(rows.data(), rows.size());
    return b.Camera().ReapplySpeed();
  }

  const Sensor3008Desc& d_;
  const sensor3008::BoardMap& map_;
};

}  // namespace

ICam* NewSensor3008Camera(const Sensor3008Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model) {
  const Sensor3008Desc* d = &desc;
  return NewUsbCamera(path, std::move(cfg), model,
                      {[d](CUsb& usb) {
                         return std::make_unique<Bridged1291Board>(
                             usb, d->later ? sensor3008::kLaterForm : sensor3008::kFirstForm);
                       },
                       [d] { return std::make_unique<Sensor3008>(*d); }});
}

}  // namespace vantrel
