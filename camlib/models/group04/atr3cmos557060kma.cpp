// ATR3CMOS557060KMA's camera (atr3cmos557060kma.h): the generic USB camera
// holding the board that frames itself in free run (board/half_row_board.h)
// and the sensor whose controller takes 32-bit registers through the
// board's window.
// Its board keeps the frame's form here: its frames come as half-row units
// in four passes that the grab places block by block and the read puts
// back in pixel order (half_row_frame.h). A sensor of its own: its start-up
// is a controller program with read-back steps, and its exposure goes to
// six channels as well as to the board; no sensor description holds these.
//
// The 68 bytes that follow the image units are the trailer and stay at the
// frame's end, where the time stamp and frame number are read (never over
// row 0); a frame in which a block came short is given up rather than filled
// on from row 0 with the rest of the stream; the frame follows the row
// window (each pass over its own rows), every copy bounded by the frame.
// Samples wider than 8 bits are refused: the sensor has 8.
#include "models/group04/atr3cmos557060kma.h"

#include <cstring>
#include <iterator>
#include <memory>
#include <vector>

#include "base/trace.h"
#include "device/frame_trailer.h"
#include "device/front_buffer.h"
#include "host/clock.h"
#include "models/board/half_row_board.h"
#include "models/common/usb_camera.h"
#include "models/core/sensor_rules.h"
#include "models/group04/half_row_frame.h"
#include "models/sensor/own_list_sensor.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_cmos.h"
#include "usb/grab_plan.h"

namespace vantrel::group04::atr3cmos557060kma {
namespace {

// Windows: left and right to 16 columns, top and bottom to 4 rows, at least
// 256 x 32.
constexpr RoiRule kRoi = {16, 4, kAllResolutions, 0, 0, 256, 32, false};
constexpr uint32_t kTriggerTimeoutMs = 19999, kTimeoutBaseMs = 23000;
constexpr uint32_t kFreeRunPauseMs = HalfRowBoard::kFreeRunPauseMs;

constexpr UsbModelConsts kConsts = [] {
  UsbModelConsts c;
  c.chipId = kChipId;
  c.trailerBytes = halfrow::kTrailerBytes;
  c.tickMHz = kTickMHz;
  return c;
}();

// The board with the frame's form: the half-row units placed as the grab's
// blocks come and put in pixel order once whole.
// It stays beside its model: the half-row placing and reordering it calls
// (half_row_frame.h) are this group's frame bodies, above the board's floor.
class Atr3cmos557060kmaBoard : public HalfRowBoard {
 public:
  explicit Atr3cmos557060kmaBoard(CUsb& usb) : HalfRowBoard(usb, kOpen, kConsts), scratch_(halfrow::kUnitBytes) {}

  // The frame of the window's rows as half-row units, put in pixel order
  // once whole and cut to the window's columns (the board sends whole
  // rows); a frame with a short block is not delivered.
  bool ReadFrame(uint32_t expoMax, FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort,
                 int* got) override {
    *got = ReadHalfRows(expoMax, frame, width, height, abort);
    return true;
  }

  // A block of the stream to its units; a short one gives the frame up.
  bool GrabPacket(GrabPlan& plan, uint32_t slot, void* context, bool* kept) override {
    auto* a = static_cast<halfrow::Assembly*>(context);
    if (!a) return false;
    const uint32_t done = plan.done.load();
    const uint32_t expected = done + 1 == plan.blocks ? plan.lastBytes : plan.blockSize;
    const uint32_t n = plan.read[slot];
    if (n != expected) {
      LOG_VERBOSE("%s: bad, read = %u, length = %u, return = %u", "OnGrabPacket", done, expected, n);
      *a = halfrow::Assembly{};
      a->dropped = true;
      *kept = false;
      return true;
    }
    LOG_VERBOSE("%s: ok, read = %u, length = %u, return = %u", "OnGrabPacket", done, expected, n);
    halfrow::Place(plan.frame, rows_, *a, Cam().requestBuffer[slot], n);
    plan.done.fetch_add(1);
    *kept = true;
    return true;
  }

 private:
  int ReadHalfRows(uint32_t expoMax, FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort) {
    if (!frame || !frame->data || !frame->buffer || frame->data < frame->buffer) return -1;
    frame->trailerBytes = halfrow::kTrailerBytes;
    frame->sumsBytes = TrailerFreeBytes(halfrow::kTrailerBytes, FindTrailerForm(halfrow::kTrailerBytes));
    const RECT& w = frame->auxRect;
    const bool window = frame->auxRoiActive && w.left >= 0 && w.right <= static_cast<int32_t>(kWidth) &&
                        w.left < w.right && w.top < w.bottom;
    const uint32_t rows = window ? static_cast<uint32_t>(w.bottom - w.top) : height;
    const size_t bytes = halfrow::FrameBytes(rows);
    const size_t room = frame->size - std::min<size_t>(frame->size, static_cast<size_t>(frame->data - frame->buffer));
    if (width != kWidth || rows == 0 || rows % 2 || bytes > room) {
      LOG_ERROR("%s: framesize = %zu, room = %zu", "ReadFrame", bytes, room);
      return -1;
    }
    const uint32_t timeout = Cam().triggerMode != 0 ? kTriggerTimeoutMs : expoMax / 1000 + kTimeoutBaseMs;
    rows_ = rows;
    halfrow::Assembly a;
    const int result = Cam().UsbGrabFrame(frame->data, abort, static_cast<uint32_t>(bytes), timeout, 0, &a);
    if (result != 1) return result;
    if (a.dropped) return static_cast<int>(GrabResult::kNoFrame);
    halfrow::ReorderFrame(frame->data, rows, scratch_.data());
    ParseTrailer(frame->data + bytes, halfrow::kTrailerBytes, kTickMHz, frame->info);
    if (window) halfrow::KeepColumns(frame->data, rows, static_cast<uint32_t>(w.left), static_cast<uint32_t>(w.right));
    return 1;
  }

  std::vector<uint8_t> scratch_;  // a half row for the reordering
  uint32_t rows_ = kHeight;       // the rows of the frame being read
};

// A sensor of its own, its controller's 32-bit registers reached through the
// board's window: its start-up is a controller program with read-back steps,
// and its exposure goes to six channels as well as to the board; no sensor
// description holds these.
class Atr3cmos557060kmaSensor : public OwnListSensor {
 public:
  explicit Atr3cmos557060kmaSensor(HalfRowBoard& board) : b_(board) {}

  bool WriteExposure(class Board&, uint32_t us, const SensorState& s, HRESULT* hr) override {
    CSonyCmos& cam = b_.Cam();
    b_.FreeRun(false);
    const uint32_t period = FramePeriod(us);
    cam.bWriteReg(reg::kPeriodHigh, static_cast<uint16_t>(period >> 16));
    cam.bWriteReg(reg::kPeriodLow, static_cast<uint16_t>(period & 0xFFFF));
    const uint32_t count = kChannelPerUs * us;
    for (const uint16_t channel : kChannelExposure) {
      b_.WriteController(channel, count);
      host::SleepMs(kFreeRunPauseMs);
    }
    const auto io = static_cast<uint32_t>(count / kIoDivisor);
    const RowList<2> rows(RegRow{ioboard::kExposureHigh, static_cast<uint16_t>(io >> 16)},
                          RegRow{ioboard::kExposureLow, static_cast<uint16_t>(io & 0xFFFF)});
    SendPairRows(cam, rows);
    if (s.triggerMode == 0) b_.FreeRun(true);
    *hr = S_OK;
    return true;
  }
  // No gain and no speed levels of its own.
  bool WriteGain(class Board&, uint16_t, const SensorState&, HRESULT* hr) override {
    *hr = E_NOTIMPL;
    return true;
  }
  bool WriteSpeed(class Board&, uint16_t, const SensorState&, HRESULT* hr) override {
    *hr = E_NOTIMPL;
    return true;
  }

  // The board's sample width alone: no line follows it.
  bool SwitchDepth(class Board&, const SensorState& s) override {
    b_.SetHighBitDepth(s.highBitDepth);
    return true;
  }

  bool NormalizeRoi(RECT* rect, const SensorState& s) override {
    NormalizeRoiRule(rect, kRoi, s.resolution, kWidth, kHeight);
    return true;
  }

  // Rows only (all zero: the whole frame); every frame keeps the full
  // width.
  bool WriteWindow(class Board&, const RECT& rect, const SensorState&, const SpeedAgain&, HRESULT* hr) override {
    const RECT r = WholeWindowIfZero(rect, kWidth, kHeight);
    const RowList<2> rows(RegRow{reg::kWindowHeight, static_cast<uint16_t>(r.bottom - r.top)},
                          RegRow{reg::kWindowTop, static_cast<uint16_t>(r.top)});
    SendPairRows(b_.Cam(), rows);
    *hr = b_.Cam().DdrFlush();
    return true;
  }

  // The controller's program, the sample width, the frame period of no
  // exposure, free run on; in a trigger mode free run off again and the
  // trigger logic on, as a switch into the mode leaves them (a mode put
  // before the start reaches the board only here, and a count as the first
  // trigger finds the logic waiting), the frame memory flushed; then the
  // resolution and the sensor's start.
  bool Start(class Board&, uint32_t, const SensorState& s, HRESULT* hr) override {
    CSonyCmos& cam = b_.Cam();
    InitSensor();
    if ((*hr = cam.bWriteReg(reg::kSampleBits, s.highBitDepth ? 1 : 0)) < 0) return true;
    cam.bWriteReg(reg::kFrameClock, kFrameClockValue);
    cam.bWriteReg(reg::kPeriodHigh, static_cast<uint16_t>(kPeriodBase >> 16));
    cam.bWriteReg(reg::kPeriodLow, static_cast<uint16_t>(kPeriodBase & 0xFFFF));
    host::SleepMs(kFreeRunPauseMs);
    cam.bWriteReg(reg::kFreeRun, 0);
    host::SleepMs(kFreeRunPauseMs);
    cam.bWriteReg(reg::kFreeRun, 1);
    if (s.triggerMode) {
      host::SleepMs(kFreeRunPauseMs);
      b_.FreeRun(false);
      cam.bWriteReg(ioboard::kSensorTrigger, 1);
      cam.DdrFlush();
    }
    cam.bWriteReg(reg::kResolution, static_cast<uint16_t>(s.resolution));
    *hr = cam.bWriteReg(ioboard::kStream, 1);
    return true;
  }
  HRESULT Stop(class Board&) override {
    b_.Cam().bWriteReg(reg::kFreeRun, 0);
    host::SleepMs(kFreeRunPauseMs);
    return S_OK;
  }

 private:
  void Run(const CtrlRow& row) {
    switch (row.kind) {
      case CtrlRow::kWrite:
        b_.WriteController(row.address, row.value);
        break;
      case CtrlRow::kPause:
        host::SleepMs(row.value);
        break;
      case CtrlRow::kCopy:
        b_.WriteController(row.address, b_.ReadController(row.from));
        break;
      case CtrlRow::kTrim: {
        const uint32_t trim = b_.ReadController(row.from) & 0x1F, v = b_.ReadController(row.address);
        b_.WriteController(row.address, (v & 0xFFFF0000u) | (v & 0xC1FFu) | trim << 9);
        break;
      }
      case CtrlRow::kUnknown:
        break;
    }
  }
  template <size_t N>
  void Run(const CtrlRow (&rows)[N]) {
    for (const CtrlRow& row : rows) Run(row);
  }
  void OuterTimingRows(const OuterTiming& t) {
    const uint32_t values[] = {t.a, t.b, t.c};
    for (const uint16_t base : kOuterBases)
      for (size_t i = 0; i < std::size(kOuterTimingOffsets); ++i)
        b_.WriteController(static_cast<uint16_t>(base + kOuterTimingOffsets[i]), values[i]);
  }

  // The start-up program; the writes' results are not looked at.
  void InitSensor() {
    Run(kLinks);
    for (const uint16_t base : kChannelBases)
      for (uint32_t i = 0; i < kChannelRows; ++i) Run(ChannelStep(base, i));
    Run(kTrainingStart);
    OuterTimingRows(kTrainingTiming);
    Run(kTraining);
    OuterTimingRows(kRunTiming);
  }

  HalfRowBoard& b_;
};

}  // namespace
}  // namespace vantrel::group04::atr3cmos557060kma

namespace vantrel {

ICam* NewAtr3cmos557060kmaCamera(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  namespace m = group04::atr3cmos557060kma;
  return NewUsbCamera(
      path, std::move(cfg), model,
      BoardThenSensor([](CUsb& usb) { return std::make_unique<m::Atr3cmos557060kmaBoard>(usb); },
                      [](HalfRowBoard& board) { return std::make_unique<m::Atr3cmos557060kmaSensor>(board); }));
}

}  // namespace vantrel
