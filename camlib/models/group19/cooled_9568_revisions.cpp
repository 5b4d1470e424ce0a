// The family camera of the cooled 9568 x 6380 cameras on the two revisions
// of their chip-0x1291 board without I/O lines (Cooled9568RevisionDesc,
// cooled_9568_revisions_desc.h), compiled once: the generic USB camera
// holding the first-generation Sony board as either revision's board (the
// first's heater, cooling and frame memory held while flushed; the later's
// paced cooling, status light and frame memory's real-time switch,
// first_board_extras.h) and this sensor. No sensor description keeps a
// frame VMAX of the window's height and 60 lines with the shutter in single
// lines (binned 2, and the full readout with low noise) or pairs, a frame
// time 21,600,000 ticks short of the frame, a full-resolution line scaled
// by the window's width above floors by low noise and sample width. Its
// single trigger, which takes one of three paths by the exposure, is the
// board's (board/single_frame_trigger.h) in each revision's form below. The
// two revisions differ in their registers (boards/first9568_map.h,
// later9568_map.h), in how lists travel (pair lists, record lists), in the
// speed's line, the packet layout or frame memory, the open and the start;
// these are the branches on `later`.
#include <algorithm>
#include <memory>

#include "device/caps.h"
#include "host/clock.h"
#include "models/board/first_board_extras.h"
#include "models/board/sony_board_consts.h"
#include "models/boards/later9568_map.h"
#include "models/common/cooled_9568_first_board.h"
#include "models/common/sensor_9568.h"
#include "models/common/usb_camera.h"
#include "models/core/frame_memory.h"
#include "models/core/packet_layout.h"
#include "models/core/sensor_rules.h"
#include "models/group19/cooled_9568_revisions_desc.h"
#include "models/sensor/first9568_sensor.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_cmos.h"

namespace vantrel {
namespace {

using sensor9568::Sen;
namespace sensor = sensor9568::sensor;

// The board registers whose place the revisions change.
struct Registers {
  uint16_t gate;                        // 0 stops, n frames, 0xFFFF free running
  uint16_t frameHigh, frameLow;         // VMAX
  uint16_t timeTop, timeHigh, timeLow;  // the frame time, bits 32-47, 16-31, 0-15
  uint16_t line;                        // the line length
  uint16_t cropWidth, cropHeight, cropLeft, cropCode;
  uint16_t sampleWidth;   // 0x2000 at high bit depth, 0x0400 at 8 bits
  uint16_t sampleMode;    // the full readout's: 3 at high bit depth, 1 at 8 bits
  uint16_t longExposure;  // 1 while a long exposure is served
  uint16_t startCode;     // 0x9E at start-up
};
namespace first = first9568board::reg;
namespace later = later9568board::reg;
constexpr Registers kFirst = {first::kGate,          first::kFrameHigh,    first::kFrameLow, first::kFrameTimeTop,
                              first::kFrameTimeHigh, first::kFrameTimeLow, first::kLine,     first::kCropWidth,
                              first::kCropHeight,    first::kCropLeft,     first::kCropCode, first::kSampleWidth,
                              first::kFullReadout,   first::kLongExposure, first::kStartCode};
constexpr Registers kLater = {later::kGate,          later::kFrameHigh,    later::kFrameLow, later::kFrameTimeTop,
                              later::kFrameTimeHigh, later::kFrameTimeLow, later::kLine,     later::kCropWidth,
                              later::kCropHeight,    later::kCropLeft,     later::kCropCode, later::kSampleWidth,
                              later::kFullReadout,   later::kLongExposure, later::kStartCode};
constexpr uint16_t kHighBitDepth = first::kHighBitDepth;  // the same on both
constexpr uint16_t kReadoutFirst = first::kReadout;       // the resolution
constexpr uint16_t kReadoutLater = later::kReadout;
constexpr uint16_t kTimingUnit = later::kTimingUnit;  // on before the sensor starts
constexpr uint16_t kStart = first::kStart;
constexpr uint16_t kFlushStrobe = first::kFlushStrobe;
constexpr uint16_t kFirmware = later::kFirmware;

// The sensor's trigger state and the range of its gain.
constexpr uint16_t kDrive = sensor9568::sensor::kDrive, kTriggerMode = sensor9568::sensor::kTriggerMode;
constexpr uint16_t kGainRange = sensor9568::sensor::kGainRange, kGainRangeB = sensor9568::sensor::kGainRangeB;
constexpr uint16_t kCropOn = sensor9568::sensor::kCropOn, kCropOnB = sensor9568::sensor::kCropOnB;
constexpr uint16_t kColumn = sensor9568::sensor::kColumn, kColumns = sensor9568::sensor::kColumns;

constexpr uint32_t kInitialLine = 1200;
constexpr double kTickMHz = 180.0;  // the trailer's tick counter
// Above this a single frame of the first revision leaves the ordinary
// trigger path (the later revision's threshold).
constexpr uint32_t kShortTriggerUs = 150000, kShortTriggerLaterUs = 200000;

// A single frame by one of three paths by the exposure, on revision R.
// The ordinary path: the long-exposure control off, the sensor's normal
// drive and trigger, the gate shut, 1 ms, the flush (not looked at), 10 ms,
// the frames. The middle path: the sensor's trigger state, the gate opened
// for one frame between closings, the flush, the frame. Past 5 s: the
// sensor into its long-exposure state, the flush, the frame released with
// the control on, the sensor's long trigger; the first revision writes the
// entry row by row and does not look at the flush, the later sends both
// parts as record lists.
template <const Registers& R>
inline constexpr RegRow kOrdinaryRows[] = {{R.longExposure, 0},
                                           Sen(kDrive, sensor9568::kDriveNormal),
                                           Sen(kTriggerMode, sensor9568::kTriggerNormal),
                                           {R.gate, 0},
                                           Pause(1)};
template <const Registers& R>
inline constexpr RegRow kMiddleRows[] = {Sen(kTriggerMode, sensor9568::kTriggerNormal),
                                         Sen(sensor::kStandby, 0x00),
                                         {R.longExposure, 0},
                                         Sen(kDrive, sensor9568::kDriveNormal),
                                         {R.gate, 0},
                                         {R.gate, 1},
                                         Sen(kDrive, sensor9568::kDriveNormal),
                                         {R.gate, 0},
                                         Pause(1)};
template <const Registers& R>
inline constexpr RegRow kLongEntry[] = {{R.longExposure, 0},
                                        Sen(kTriggerMode, sensor9568::kTriggerNormal),
                                        Sen(sensor::kStandby, 0x00),
                                        Sen(kDrive, sensor9568::kDriveNormal),
                                        {R.gate, 0},
                                        {R.gate, 1},
                                        Pause(10),
                                        {R.gate, 0},
                                        Sen(kDrive, sensor9568::kDriveLong)};
constexpr RegRow kFirstRelease[] = {{kFirst.longExposure, 1}, {kFirst.gate, 1}};
constexpr RegRow kFirstFire[] = {
    Pause(5), Sen(kTriggerMode, sensor9568::kTriggerLong), Pause(100), {kFirst.longExposure, 1}};
constexpr RegRow kLaterRun[] = {{kLater.longExposure, 1},
                                Pause(10),
                                {kLater.gate, 1},
                                Pause(5),
                                Sen(kTriggerMode, sensor9568::kTriggerLong),
                                Pause(100),
                                {kLater.longExposure, 1}};
namespace step = triggerstep;
template <const Registers& R>
inline constexpr TriggerStep kOrdinary[] = {step::Writes(kOrdinaryRows<R>), step::Flush(false), step::Wait(10),
                                            step::GateFrames()};
template <const Registers& R>
inline constexpr TriggerStep kMiddle[] = {step::Writes(kMiddleRows<R>), step::Flush(), step::Wait(10), step::GateOne()};
constexpr TriggerStep kFirstLong[] = {step::Writes(kLongEntry<kFirst>), step::Flush(false), step::Wait(10),
                                      step::PairList(kFirstRelease), step::Writes(kFirstFire)};
constexpr TriggerStep kLaterLong[] = {step::Records(kLongEntry<kLater>), step::Flush(), step::Records(kLaterRun)};
// Revision R's trigger: a middle path past `middleUs`, its long path.
template <const Registers& R>
constexpr SingleFrameTrigger TriggerOf(uint32_t middleUs, TriggerSteps longer) {
  return {R.gate, {}, StepsOf(kOrdinary<R>), middleUs, StepsOf(kMiddle<R>), sensor9568::kLongExposureUs, longer};
}
constexpr SingleFrameTrigger kFirstTrigger = TriggerOf<kFirst>(kShortTriggerUs, StepsOf(kFirstLong));
constexpr SingleFrameTrigger kLaterTrigger = TriggerOf<kLater>(kShortTriggerLaterUs, StepsOf(kLaterLong));
constexpr uint16_t kWidth = sensor9568::kWidth;
constexpr uint32_t kFullLead = 32;  // ticks the full readout's line adds to its scaled base

// The open: the chip in 0xFFFF, 100 ms before each read and 30 ms after a
// miss; the first revision then sets its readout index 1 and waits 100 ms,
// the later reads its firmware version word.
constexpr BoardChipCheck kLaterOpen = {0xFFFF, sensor9568::kChipId, 100, 30, false, kFirmware, false, false};
constexpr SonyBoardSensor kFirstBoard = first9568board::BoardSensor(kInitialLine);
constexpr SonyBoardSensor kLaterBoard = {kLaterOpen, 0, 68, kInitialLine};

constexpr UsbModelConsts Consts() {
  UsbModelConsts c = SonyBoardConsts(68);
  c.tickMHz = kTickMHz;
  return c;
}

// The readout programs: binned 2 and 3 of 163 rows, the full readouts of
// 158 by sample width and low noise, each with its readout code second and
// 0x0A96 = 1 last. The rest (pages 0x00 to 0x07 and 0x0A; among them the
// binned programs' 0x0006 = 0x1D / 0x27 and 0x0016 = 2 / 3 and their
// cleared crop 0x00A5, 0x00A6, 0x0187, 0x018C, 0x018D, and the 71 rows the
// full readout's sample widths differ in) is not known in its places and
// never sent.
template <uint8_t kCode>
inline constexpr RegRow kBinnedRows[] = {Unknown(1), Sen(0x0001, kCode), Unknown(160), Sen(0x0A96, 0x01)};
template <uint8_t kCode>
inline constexpr RegRow kFullRows[] = {Unknown(1), Sen(0x0001, kCode), Unknown(155), Sen(0x0A96, 0x01)};
static_assert(ProgramRows(kBinnedRows<0x85>) == 163 && ProgramRows(kFullRows<0x80>) == 158, "the programs' rows");
constexpr RowTable ProgramOf(uint8_t res, bool high, bool lowNoise) {
  if (res == 1) return Rows(kBinnedRows<0x85>);
  if (res == 2) return Rows(kBinnedRows<0x89>);
  if (high) return lowNoise ? Rows(kFullRows<0x01>) : Rows(kFullRows<0x00>);
  return lowNoise ? Rows(kFullRows<0x81>) : Rows(kFullRows<0x80>);
}

// The line's base by link [USB 3], speed (0, 1, 2 and above), resolution
// and sample width {8 bits, high bit depth, high with low noise}; the later
// revision takes the speed-2 row and divides it by the speed.
struct LineBase {
  uint16_t narrow, wide, wideLowNoise;
};
inline constexpr LineBase kLines[2][3][3] = {{{{29500, 59000, 59000}, {9600, 19200, 19200}, {6250, 12500, 12500}},
                                              {{19000, 38000, 38000}, {6400, 12800, 12800}, {4150, 8300, 8300}},
                                              {{14400, 28800, 28800}, {4712, 9424, 9424}, {2952, 5904, 5904}}},
                                             {{{3600, 7200, 12000}, {2400, 4800, 4800}, {1200, 2200, 2200}},
                                              {{2400, 4800, 9000}, {1700, 3400, 3400}, {800, 1600, 1600}},
                                              {{1800, 3600, 5800}, {1180, 2360, 2360}, {600, 1100, 1100}}}};

// The start's rows: the first revision's after 100 ms, the later's behind
// its timing unit (with 0x009E where the first writes 0x019E).
constexpr RegRow kFirstStart[] = {vantrel::Pause(100), Sen(0x0040, 0x00), Sen(0x0041, 0x00), Sen(0x0042, 0x00),
                                  Sen(0x0043, 0x00),   Sen(0x019E, 0x01), Sen(0x0000, 0x04), Sen(0x0002, 0x10),
                                  Sen(0x0005, 0x01),   Sen(0x004F, 0x08), Sen(0x0113, 0x00), {kFirst.startCode, 0x9E}};
constexpr RegRow kLaterStart[] = {vantrel::Pause(50), {kTimingUnit, 1},        vantrel::Pause(50), Sen(0x0040, 0x00),
                                  Sen(0x0041, 0x00),  Sen(0x0042, 0x00),       Sen(0x0043, 0x00),  Sen(0x009E, 0x01),
                                  Sen(0x0000, 0x04),  Sen(0x0002, 0x10),       Sen(0x0005, 0x01),  Sen(0x004F, 0x08),
                                  Sen(0x0113, 0x00),  {kLater.startCode, 0x9E}};

// The first revision's capability 1; the later's tail light's bit from
// firmware 1056 on; with both the device's defect correction and black
// level.
constexpr devcap::CapsRule kFirstCaps = {devcap::kReload, 0, 0, true};
constexpr devcap::CapsRule kLaterCaps = {0, devcap::kTailLight, 1056, true};

constexpr RegRow Word(uint16_t reg, uint64_t value) { return {reg, static_cast<uint16_t>(value & 0xFFFF)}; }

// A class, not a model: the sensor that runs every Cooled9568RevisionDesc
// description.
class Sensor9568Revisions : public First9568Sensor {
 public:
  Sensor9568Revisions(const Cooled9568RevisionDesc& desc, SonyFirstBoard& board, std::shared_ptr<uint16_t> slots)
      : First9568Sensor(board, Consts(), desc.later ? kLaterTrigger : kFirstTrigger),
        d_(desc),
        r_(desc.later ? kLater : kFirst),
        slots_(std::move(slots)) {}

  // The shutter and frame length of the window, the frame time; one list.
  bool WriteExposure(Board&, uint32_t time, const SensorState& s, HRESULT* hr) override {
    const Timing e = TimingOf(time, s);
    const uint64_t m = uint64_t{line_} * e.vmax - sensor9568::kPeriodOffsetTicks;
    const RowList<7> rows(Sen(sensor::kShutter, e.shs & 0xFF), Sen(sensor::kShutter + 1, (e.shs >> 8) & 0x7F),
                          Word(r_.frameHigh, e.vmax >> 16), Word(r_.frameLow, e.vmax), Word(r_.timeTop, m >> 32),
                          Word(r_.timeHigh, m >> 16), Word(r_.timeLow, m));
    *hr = SendList(rows.data(), rows.size());
    return true;
  }

  // The code in both gain pairs, then its range.
  bool WriteGain(Board&, uint16_t gain, const SensorState&, HRESULT* hr) override {
    const uint16_t code = sensor9568::GainCode(gain);
    const bool high = code >= 3580, mid = code >= 2043;
    RowList<6> rows;
    for (const RegRow& row : sensor9568::GainRows(gain)) rows.Add(row);
    rows.Add(Sen(kGainRange, high ? 0x10 : 0x00));
    rows.Add(Sen(kGainRangeB, high ? 0x04 : mid ? 0x02 : 0x00));
    *hr = SendList(rows.data(), rows.size());
    return true;
  }

  // The packets or frame memory of the window, the line of the speed, the
  // sample width's code (its result).
  bool WriteSpeed(Board&, uint16_t speed, const SensorState& s, HRESULT* hr) override {
    const bool high = s.highBitDepth;
    if (d_.later)
      WriteFrameMemory(winW_, winH_, s);
    else
      WritePacketLayout(winW_, winH_, high);
    uint32_t line = LineBaseOf(d_.later ? 2 : speed, s);
    if (d_.later) line = line * 10 / (uint32_t{speed} + 1);
    line_ = line;
    board_.Write(r_.line, static_cast<uint16_t>(line_));
    *hr = board_.Write(r_.sampleWidth, high ? 0x2000 : 0x0400);
    return true;
  }

  // The later revision's video: the gate free unless in a trigger mode,
  // then the start flag.
  bool StartStream(Board&, const SensorState& s, HRESULT* out) override {
    if (!d_.later) return false;
    if (!s.triggerMode) {
      const HRESULT hr = board_.Write(r_.gate, 0xFFFF);
      if (hr < 0) {
        *out = hr;
        return true;
      }
    }
    *out = board_.Write(kStart, 1);
    return true;
  }

  // At full resolution the program for the new width first; the flag, the
  // window (the later revision's from the camera's rectangle) and its
  // packets, the speed again.
  bool SwitchDepth(Board&, const SensorState& s) override {
    if (s.resolution == 0) WriteModeTable(s);
    const bool high = s.highBitDepth;
    board_.Write(kHighBitDepth, high ? 1 : 0);
    if (d_.later) {
      const RECT rect = {cam_.roiDevice[0], cam_.roiDevice[1], cam_.roiDevice[2], cam_.roiDevice[3]};
      cam_.WriteRoi(&rect);
      WriteFrameMemory(winW_, winH_, s);
    } else {
      WritePacketLayout(winW_, winH_, high);
    }
    board_.Camera().ReapplySpeed();
    return true;
  }

  bool WriteConversionGain(Board&, int32_t on, const SensorState&, HRESULT* hr) override {
    const RegRow row = Sen(sensor::kConversionGain, on ? sensor9568::kHighCg : sensor9568::kLowCg);
    *hr = board_.Write(row.reg, row.value);
    return true;
  }

  // Both copies: at high bit depth the level's bytes, at 8 bits 0x80 and
  // its low byte.
  bool WriteBlackLevel(Board&, uint16_t v, const SensorState& s, HRESULT* hr) override {
    const bool high = s.highBitDepth;
    const uint8_t lo = high ? v & 0xFF : 0x80, hi = high ? v >> 8 : v & 0xFF;
    const RegRow rows[] = {Sen(sensor::kBlackLevel, lo), Sen(sensor::kBlackLevel + 1, hi),
                           Sen(sensor::kBlackLevelB, lo), Sen(sensor::kBlackLevelB + 1, hi)};
    *hr = SendList(rows, 4);
    return true;
  }

  // Full resolution only: its program for the state, the stored window,
  // the speed again.
  bool WriteLowNoise(Board&, int32_t, const SensorState& s, HRESULT* hr) override {
    *hr = S_OK;
    if (s.resolution != 0) return true;
    SendProgram(s);
    SetWindow(s, winW_, winH_, winX_, winY_);
    board_.Camera().ReapplySpeed();
    return true;
  }

  // The gate shut, the sensor in standby; the first revision then powers
  // its TEC block down. Nothing is reported.
  HRESULT Stop(Board&) override {
    if (board_.Write(r_.gate, 0) < 0) return S_OK;
    const RegRow standby = Sen(sensor::kStandby, 0x01);
    if (board_.Write(standby.reg, standby.value) >= 0 && !d_.later) first9568board::PowerDown(cam_);
    return S_OK;
  }

 private:
  struct Timing {
    uint32_t shs, vmax;
  };

  bool LowNoise() { return board_.Camera().LowNoise(); }

  // The first revision's readout program at start, the sensor's gate
  // opened at once in video; the later's gate waits for the start step.
  HRESULT Init(const SensorState& s) override {
    HRESULT hr = d_.later ? SendBulkRows(cam_, kLaterStart) : WriteSingly(kFirstStart);
    if (hr < 0 || (hr = board_.Write(kHighBitDepth, s.highBitDepth ? 1 : 0)) < 0) return hr;
    WriteModeTable(s);
    host::SleepMs(10);
    if (d_.later) return S_OK;
    if (!s.triggerMode && (hr = board_.Write(r_.gate, 0xFFFF)) < 0) return hr;
    return board_.Write(kStart, 1);
  }

  // The window's rows by resolution (the first revision's as single
  // writes, the later's as one list), then the speed again.
  HRESULT SetWindow(const SensorState& s, uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {
    winW_ = w;
    winH_ = h;
    winX_ = x;
    winY_ = y;
    const uint8_t res = Res(s);
    const uint32_t first = sensor9568::StartRow(res > 2 ? 0 : res, y), rows = h + sensor9568::kRowPad;
    RowList<14> list;
    if (res == 1 || res == 2) {
      list.Add(Sen(kCropOn, 0x00));
      list.Add(Sen(kCropOnB, 0x00));
    } else {
      for (const RegRow& row :
           {Sen(kCropOn, 0x01), Sen(kCropOnB, 0x04), Sen(kColumn, (x >> 4) & 0xFF), Sen(kColumn + 1, (x >> 12) & 0x03),
            Sen(kColumns, (w + 40) & 0xFF), Sen(kColumns + 1, ((w + 40) >> 8) & 0x7F)})
        list.Add(row);
    }
    const uint16_t offset = res == 1 ? (x + 12) >> 2 : res == 2 ? (x + 8) >> 2 : 6;
    const uint16_t code = res == 1 ? 29 : res == 2 ? 25 : LowNoise() ? 45 : 47;
    for (const RegRow& row : {Sen(sensor::kFirstRow, first & 0xFF), Sen(sensor::kFirstRow + 1, (first >> 8) & 0x3F),
                              Sen(sensor::kRows, rows & 0xFF), Sen(sensor::kRows + 1, (rows >> 8) & 0x3F),
                              RegRow{r_.cropWidth, static_cast<uint16_t>(w >> 2)}, RegRow{r_.cropHeight, h},
                              RegRow{r_.cropLeft, offset}, RegRow{r_.cropCode, code}})
      list.Add(row);
    const HRESULT hr = d_.later ? SendBulkRows(cam_, list) : WriteSingly(list.data(), list.size());
    if (hr < 0) return hr;
    return board_.Camera().ReapplySpeed();
  }

  // Lines rounded to the nearest at 72 ticks a microsecond; VMAX the
  // window's height and 60. Binned 2, and the full readout with low noise,
  // count the shutter in single lines (at least 1, below VMAX - 1), the
  // others in pairs (at least 2, below VMAX - 2); a longer exposure
  // stretches the frame with the shortest shutter, 1.
  Timing TimingOf(uint32_t time, const SensorState& s) {
    const uint8_t res = Res(s);
    const bool single = res == 1 || (res == 0 && LowNoise());
    const uint32_t least = single ? 1 : 2;
    uint32_t lines = std::max(LinesHalfUp(time, 72, static_cast<int32_t>(line_)), least);
    const uint32_t vmax = winH_ + sensor9568::kFrameMargin;
    if (lines < vmax - least) return {single ? vmax - lines : (vmax - lines) >> 1, vmax};
    return {1, lines >= 0xFFFFFFFDu ? 0xFFFFFFFDu : lines + least};
  }

  // The line's base of the state; at full resolution scaled to the
  // window's width and held above the floor.
  uint32_t LineBaseOf(uint16_t speed, const SensorState& s) {
    const uint8_t res = Res(s);
    const bool high = s.highBitDepth, lowNoise = LowNoise();
    const LineBase& b = kLines[s.usb3 ? 1 : 0][std::min<uint16_t>(speed, 2)][std::min<uint8_t>(res, 2)];
    const uint32_t base = !high ? b.narrow : lowNoise ? b.wideLowNoise : b.wide;
    if (res != 0) return base;
    const auto scaled = static_cast<uint32_t>(kFullLead + double(winW_) * base / kWidth);
    return std::max(scaled, sensor9568::kFullLineFloor[lowNoise ? 1 : 0][high ? 1 : 0]);
  }

  // The later revision's frame memory of the window, its packets in the
  // same list: frames of the window's bytes and 4096 more, as many as the
  // memory holds less one; the frame's 1024-byte packets and the 16-byte
  // units past them, 64 bytes more.
  void WriteFrameMemory(uint32_t w, uint32_t h, const SensorState& s) {
    const bool high = s.highBitDepth;
    const uint32_t bytes = w * h * (high ? 2 : 1) + 4096;
    const uint16_t slots = FrameSlotsOf(bytes);
    *slots_ = slots;
    const uint32_t all = uint32_t{slots} * bytes;
    const PacketLayout p = LayoutOf(PacketRule::kKiloPacketsAndRest, w, h, high ? 2 : 1);
    const RegRow rows[] = {{later::kSlots, static_cast<uint16_t>(s.realtime ? 0 : slots)},
                           Word(later::kSlotBytesLow, bytes & 0xFFF8),
                           Word(later::kSlotBytesHigh, bytes >> 16),
                           Word(later::kMemoryLow, all),
                           Word(later::kMemoryHigh, all >> 16),
                           {later::kPacketTail, p.tail},
                           Word(later::kPackets, p.packets),
                           Word(later::kPacketsHigh, p.packets >> 16)};
    SendBulkRows(cam_, rows);
  }

  // The readout: its index, the full one's sample mode, its program (whose
  // result is not looked at), then the resolution's whole window.
  void WriteModeTable(const SensorState& s) {
    const uint8_t res = Res(s);
    const bool full = res != 1 && res != 2;
    board_.Write(d_.later ? kReadoutLater : kReadoutFirst, d_.later || !full ? res : 0);
    if (full) board_.Write(r_.sampleMode, s.highBitDepth ? 3 : 1);
    SendProgram(s);
    SetWindow(s, static_cast<uint16_t>(s.rowWidth), static_cast<uint16_t>(s.rowHeight), 0, 0);
  }
  void SendProgram(const SensorState& s) {
    const RowTable p = ProgramOf(Res(s), s.highBitDepth, LowNoise());
    SendList(p.rows, p.count);
  }

  // A list of writes as the revision sends it: a pair list, a record list.
  HRESULT SendList(const RegRow* rows, uint16_t count) {
    return d_.later ? SendBulkRows(cam_, rows, count) : board_.BoardList(rows, count);
  }

  const Cooled9568RevisionDesc& d_;
  const Registers& r_;
  const std::shared_ptr<uint16_t> slots_;  // the later revision's frame count for the window
  uint32_t line_ = kInitialLine;
  uint16_t winW_ = kWidth, winH_ = sensor9568::kHeight, winX_ = 0, winY_ = 0;
};

}  // namespace

ICam* NewCooled9568RevisionCamera(const Cooled9568RevisionDesc& desc, const char16_t* path,
                                  std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  SonyFirstBoardForm form;
  form.memoryHold = kFlushStrobe;
  if (desc.later) {
    form.caps = &kLaterCaps;
    form.storedVersion = true;
  } else {
    form.caps = &kFirstCaps;
    form.tec = &first9568board::kTec;
  }
  auto slots = std::make_shared<uint16_t>(0);
  return NewUsbCamera(
      path, std::move(cfg), model,
      BoardThenSensor(
          [slots, &desc, form](CUsb& usb) {
            return desc.later ? NewLater9568Board(usb, kLaterBoard, form, desc.heaterLevel4, slots)
                              : NewFirst9568Board(usb, kFirstBoard, form);
          },
          [slots, &desc](SonyFirstBoard& board) { return std::make_unique<Sensor9568Revisions>(desc, board, slots); }));
}

}  // namespace vantrel
