// The cooled 3008 x 3008 line on its two board revisions (sensor_3008_desc.h)
// as a description of the sensor behind the bridge (bridged_1291_sensor.h):
// the first board takes its lists as register pair lists and frames in row
// packets; the later one takes record lists, keeps the frame memory's slots
// and reports its version word. Its exposure, line length, window and mode
// programs are the rules below, on the sensor's own formulas
// (sensor_3008_rules.h).
#include "models/common/sensor_3008_desc.h"

#include <memory>

#include "base/hresult.h"
#include "models/board/bridged_1291_board.h"
#include "models/board/single_frame_trigger.h"
#include "models/common/bridged_1291_sensor.h"
#include "models/common/sensor_3008_rules.h"
#include "models/core/sensor_rules.h"
#include "models/sensor/sensor.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_cmos.h"
#include "models/sonycmos/sony_sensor.h"

namespace vantrel {
namespace {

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
template <const sensor3008::BoardMap& M, bool kSingleCounted, bool kLongPause>
inline constexpr SingleFrameTrigger kTrigger = {
    M.count,
    {},
    StepsOf(kOrdinary<M, sen::kDriveNormal>),
    kNoSingleFramePath,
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

// The sensor's rules on the board of map M. The exposure and the line follow
// the low-noise setting beside resolution and link (sensor_3008_rules.h).
template <const sensor3008::BoardMap& M>
RowList<7> ExposureOn(uint32_t micros, const Bridged1291Frame& f, uint32_t res, bool lowNoise) {
  return sensor3008::ExposureRows(sensor3008::ExposureOf(micros, f.line, f.height, static_cast<uint8_t>(res), lowNoise),
                                  M);
}

RowList<6> GainOf(uint16_t percent, bool) {
  RowList<6> rows;
  for (const RegRow& r : sensor3008::GainRows(percent)) rows.Add(r);
  return rows;
}

uint32_t LineOf(uint16_t level, const SensorState& s, bool lowNoise) {
  return sensor3008::LineOf(level, static_cast<uint8_t>(s.resolution), s.usb3, s.highBitDepth, lowNoise);
}

// The full readout's rows start one row higher with low noise.
constexpr uint16_t kRowStart = 19, kRowStartLowNoise = 17;
constexpr uint16_t RowStart(bool lowNoise) { return lowNoise ? kRowStartLowNoise : kRowStart; }

// Only the full readout has a low-noise program.
RowTable FullTable(bool highBitDepth, bool lowNoise) {
  if (highBitDepth) return lowNoise ? Rows(sensor3008::kFullWideLowNoise) : Rows(sensor3008::kFullWide);
  return lowNoise ? Rows(sensor3008::kFull8LowNoise) : Rows(sensor3008::kFull8);
}

// The sensor's rows and columns and the board's crop in one list.
template <const sensor3008::BoardMap& M>
RowList<15> WindowOn(uint8_t res, const WindowBox& box, bool lowNoise) {
  return sensor3008::WindowRows(res, box.w, box.h, box.x, box.y, M, 1, RowStart(lowNoise));
}

// The mode program of the current resolution: the binned modes' own
// programs; the full readout's sample width and program of the noise in
// force. Where the model says, the bin mode is written first at every
// resolution; else the later board writes it at full resolution too.
template <const sensor3008::BoardMap& M, bool kLater, bool kBinModeFirst>
void ModeOn(Bridged1291Board& b, const SensorState& s, bool lowNoise) {
  const uint32_t res = s.resolution;
  if (kBinModeFirst) b.Write(M.binMode, res);
  if (res == 1 || res == 2) {
    if (!kBinModeFirst) b.Write(M.binMode, res);
    if (res == 1) {
      b.SendRows(sensor3008::kMode1);
    } else {
      b.SendRows(sensor3008::kMode2);
    }
    return;
  }
  b.WriteSensor(sen::kFullMode, 0);
  if (kLater && !kBinModeFirst) b.Write(M.binMode, 0);
  b.Write(M.sampleWidth, s.highBitDepth ? 2 : 1);
  const RowTable full = FullTable(s.highBitDepth, lowNoise);
  b.SendRows(full.rows, full.count);
}

// After the mode program the sensor's two registers cleared.
constexpr RegRow kAfterMode[] = {Sen(sen::kAfterMode, 0), Sen(sen::kReadoutEnd, 0)};

// The start: the base list (the later board after its wake: 50 ms, 2,
// 306 ms; a failing wake ends it), the sample width (either failure ends
// it), the full well, the mode program and its window, then the stream
// opened outside trigger mode and the start.
constexpr Bridged1291Start kFirstStart = {
    Rows(sensor3008::kBaseFirst), {}, 0, 0, false, Bridged1291Depth::kBeforeFullwell, Rows(kAfterMode),
    Bridged1291Run::kStart};
constexpr Bridged1291Start kLaterStart = {Rows(sensor3008::kBaseLater),
                                          {sensor3008::kLaterWake, 2},
                                          50,
                                          306,
                                          true,
                                          Bridged1291Depth::kBeforeFullwell,
                                          Rows(kAfterMode),
                                          Bridged1291Run::kStart};

// The sensor on the board of map M; the stop powers the cooling block down.
template <const sensor3008::BoardMap& M, bool kLater, bool kBinModeFirst>
constexpr Bridged1291SensorDesc DescriptionOn(const Bridged1291Form& form, const SingleFrameTrigger& trigger) {
  return {
      &form,                               // form
      kRoi,                                // window rule
      {1000, 3008, 3008},                  // line and window before the first start
      &trigger,                            // trigger
      M.count,                             // count
      M.line,                              // line
      M.crop[3],                           // mode word register
      {RowStart(false), RowStart(true)},   // low-noise words
      0,                                   // transfer
      {0, 0},                              // transfer values
      true,                                // frame memory before the line
      ExposureOn<M>,                       // exposure
      GainOf,                              // gain
      LineOf,                              // line length
      sensor3008::BlackLevelRows,          // black level
      nullptr,                             // conversion gain
      FullTable,                           // full table
      false,                               // full table row by row
      WindowOn<M>,                         // window
      false,                               // window row by row
      ModeOn<M, kLater, kBinModeFirst>,    // mode program
      false,                               // window again on a depth switch
      kLater ? kLaterStart : kFirstStart,  // start
      Bridged1291Stop::kFan                // stop
  };
}

Bridged1291SensorDesc DescriptionOf(const Sensor3008Desc& d) {
  const SingleFrameTrigger& t = trigger3008::TriggerOf(d);
  if (d.later) {
    return d.binModeFirst ? DescriptionOn<sensor3008::kLaterBoard, true, true>(sensor3008::kLaterForm, t)
                          : DescriptionOn<sensor3008::kLaterBoard, true, false>(sensor3008::kLaterForm, t);
  }
  return d.binModeFirst ? DescriptionOn<sensor3008::kFirstBoard, false, true>(sensor3008::kFirstForm, t)
                        : DescriptionOn<sensor3008::kFirstBoard, false, false>(sensor3008::kFirstForm, t);
}

}  // namespace

ICam* NewSensor3008Camera(const Sensor3008Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model) {
  return NewBridged1291Camera(DescriptionOf(desc), path, std::move(cfg), model);
}

}  // namespace vantrel
