// The camera of the frame-memory board of the 1280 x 1024 sensor
// (board_1280_desc.h): the generic camera on the Sony I/O-line board with a
// sensor of its own, compiled once; a model is its description. No named
// rule holds it: the frame timed by the board's frame and line lengths, the
// shutter in sensor rows, frames released through the frame gate, the
// frame memory laid out for every window, speed and sample width (the
// board's trigger counts at the frame gate, from its description). The
// sensor runs the board's trigger switch, capability word, filters and
// processor stages in the board's place (IoSensorSteps), and reads the
// power; the board reads the sensor's thermometer from its description.
#include <algorithm>
#include <cstdint>
#include <memory>

#include "base/trace.h"
#include "device/caps.h"
#include "host/clock.h"
#include "models/board/single_frame_trigger.h"
#include "models/boards/single_frame_trigger.h"
#include "models/common/board_1280_desc.h"
#include "models/common/memory_hold_board.h"
#include "models/common/sony_io_camera.h"
#include "models/common/trained_board_desc.h"
#include "models/core/sensor_rules.h"
#include "models/sensor/io_sensor_rows.h"
#include "models/sonycmos/board_filters.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_cmos.h"
#include "usb/board_checks.h"

namespace vantrel {
namespace {

namespace b = board1280;
namespace mh = memoryhold;

constexpr uint8_t kHdr = 2;

constexpr RegRow Row(uint16_t reg, uint32_t value) { return {reg, static_cast<uint16_t>(value & 0xFFFF)}; }

// The chip check of the board (0x1200 in 0xFF00, then the version word) and
// its windows.
constexpr SonyIoSensor kIo = trainedboard::IoOf(b::kRoi);

namespace ts = triggerstep;
constexpr RegRow kGateShut[] = {{b::kGate, 0}};
// Frames run free: the memory flushed, the gate free; its write's result.
constexpr TriggerStep kFreeRun[] = {ts::Flush(), ts::GateFrames()};
// The frame path restarted with the stream stopped: 10 ms, a short
// exposure, the gate shut and one frame let through, the memory flushed,
// exposure and gain again, the memory flushed, the stream started, 10 ms.
// Every step runs; the first failure among those that count is returned.
constexpr TriggerStep kRestart[] = {ts::Halt(),
                                    ts::Wait(10),
                                    ts::ShortExposure(b::kStartExposureUs),
                                    ts::Writes(kGateShut),
                                    ts::GateOne(),
                                    ts::Flush(),
                                    ts::ResendExposure(),
                                    ts::Flush(),
                                    ts::Resume(),
                                    ts::Wait(10)};
// A burst: the gate shut, then open for that many frames; the gate's result.
constexpr TriggerStep kBurst[] = {ts::Writes(kGateShut), ts::GateFrames()};
constexpr SingleFrameTrigger kTrigger = CountsOnly(b::kGate, StepsOf(kBurst), StepsOf(kFreeRun), GoingOn(kRestart));

// The open and windows of the trained boards, the lines' and the I/O
// block's 50 MHz, the trailer's ticks, the version the open read, the frame
// memory flushed while held and its registers, the trigger counts at the
// frame gate.
SonyIoBoardDesc Board1280Board() {
  SonyIoBoardDesc d;
  d.singleFrame = &kTrigger;
  // The sensor's thermometer: ((high << 8 | low) x 0.3213 - 287.09) x 10.
  d.sensorThermometer = sensorthermometer::ScaledBytes(b::kThermometerLow, b::kThermometerHigh, 0.3213, 287.09);
  d.io = kIo;
  d.storedVersion = true;
  d.flushHeld = true;
  d.clockMHz = b::kClockMHz;
  d.tickMHz = b::kTrailerMHz;
  const uint16_t memory[5] = {b::kSlots, b::kSlotBytesLow, b::kSlotBytesHigh, b::kMemoryBytesLow, b::kMemoryBytesHigh};
  std::copy(memory, memory + 5, d.memory);
  return d;
}

// Two frame bases (the live exposure's from the sensor rows, the
// sequencer's the window and 30 lines), the shutter bytes with the frame in
// one list, and a trigger start that restarts the frame path with one frame
// released are a formula and a sequence no sensor description holds.
class Board1280Sensor final : public IoLineSensor, public IoSensorSteps {
 public:
  Board1280Sensor(const Board1280Desc& d, SonyIoLineBoard& board) : IoLineSensor(board), cam_(board.Cam()), d_(d) {
    board.TakeSteps(*this);
  }

  SensorRows ExposureRows(uint32_t, const SensorState&) override { return {}; }
  SensorRows GainRows(uint16_t, const SensorState&) override { return {}; }

  bool WriteExposure(Board&, uint32_t time, const SensorState&, HRESULT* hr) override {
    *hr = WriteExposure(time, b::FrameBase(rows_));
    return true;
  }

  bool WriteGain(Board&, uint16_t gain, const SensorState& s, HRESULT* hr) override {
    const b::GainCodes g = b::GainOf(gain, s.conversionGain == kHdr);
    *hr = SendPairRows(cam_, RowList<2>(Row(b::kGainA, g.a), Row(b::kGainB, g.b)));
    return true;
  }

  // The frame memory for the stored window, then the level's line length.
  bool WriteSpeed(Board&, uint16_t level, const SensorState& s, HRESULT* hr) override {
    SetDdrFrame(winW_, winH_, s);
    line_ = b::LineOf(b_.Link() || s.resolution == 1, s.highBitDepth, level);
    *hr = cam_.bWriteReg(b::kLineLength, static_cast<uint16_t>(line_));
    return true;
  }

  // In trigger mode the frame path restarts with one frame released and a
  // short exposure; in either mode the memory is flushed.
  bool StartStream(Board&, const SensorState& s, HRESULT* out) override {
    if (s.triggerMode) {
      HRESULT hr = Restart();
      if (hr >= 0) {
        b_.Camera().ResendExposure();
        hr = cam_.bWriteReg(b::kGate, 1);
      }
      if (hr < 0) {
        *out = hr;
        return true;
      }
      b_.Camera().Expose(b::kStartExposureUs);
      host::SleepMs(50);
    }
    *out = cam_.DdrFlush();
    return true;
  }

  bool SwitchDepth(Board&, const SensorState& s) override {
    memoryhold::SwitchSampleWidth(cam_, s.askedHighBitDepth, [this] { b_.Camera().ApplySpeed(); });
    return true;
  }

  bool WriteConversionGain(Board&, int32_t mode, const SensorState&, HRESULT* hr) override {
    cam_.bWriteReg(b::kCgMode, static_cast<uint16_t>(mode & 0xFF));
    *hr = b_.Camera().GainAgain();
    return true;
  }

  bool WriteTriggerReset(Board&, const SensorState& s, HRESULT* hr) override {
    *hr = mh::ResetTrigger(cam_, s.triggerMode != 0);
    return true;
  }
  bool ReadPower(Board&, uint32_t* power, HRESULT* hr) override {
    *hr = mh::ReadPower(cam_, power);
    return true;
  }

  // The sequencer's frame base is the window's height and 30 lines.
  bool SequencerExpoTime(Board&, uint32_t index, uint32_t time, const SensorState&, HRESULT* hr) override {
    const b::FrameShutter f =
        b::FrameShutterOf(ExposureLines(time, b::kClockMHz, static_cast<int32_t>(line_)), winH_ + 30);
    *hr = b_.Singles(RowList<5>(Row(ioboard::kSequencerIndex, index), Row(b::kSeqShutterHigh, f.shutter >> 16),
                                Row(b::kSeqShutterLow, f.shutter), Row(b::kSeqFrameLow, f.frame),
                                Row(b::kSeqFrameHigh, f.frame >> 16)));
    return true;
  }

  bool SequencerGain(Board&, uint32_t index, uint16_t gain, const SensorState& s, HRESULT* hr) override {
    const b::GainCodes g = b::GainOf(gain, s.conversionGain == kHdr);
    *hr = b_.EntryGain(index, b::kSeqGain, static_cast<uint16_t>((g.b << 8) + g.a));
    return true;
  }

  // The rectangle (all zero: the whole frame of the resolution).
  bool WriteWindow(Board&, const RECT& rect, const SensorState& s, const SpeedAgain& speed, HRESULT* hr) override {
    const RECT r = WholeWindowIfZero(rect, s.rowWidth, s.rowHeight);
    *hr = SetWindow(static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
                    static_cast<uint16_t>(r.left), static_cast<uint16_t>(r.top), s, speed);
    return true;
  }

  HRESULT Stop(Board&) override { return Gate(0); }

  // The board's sequences at this sensor's registers.
  // The stream stopped around the switch: trigger mode restarts the frame
  // path, video mode flushes, lets frames run and stops the sequencer.
  void SwitchTrigger(uint8_t mode) override {
    cam_.bLegacyInit(0);
    host::SleepMs(10);
    if (mode) {
      if (Restart() >= 0) b_.Camera().ResendExposure();
    } else {
      if (cam_.DdrFlush() >= 0) Gate(0xFFFF);
      if (cam_.bWriteReg(ioboard::kSequencer, 0) >= 0) b_.Camera().ResendExposure();
    }
    host::SleepMs(50);
    cam_.bLegacyInit(3);
  }

  uint32_t Caps() override { return BoardCapsOf(cam_, {kIoBoardCaps | devcap::kHwUsm | devcap::kDenoise}); }
  double TickMHz() override { return b_.Desc().tickMHz; }
  void FrameRead(FrontBuffer*, uint32_t, uint32_t, int) override {}

  HRESULT SetSharpen(int32_t value) override {
    return cam_.bWriteReg(b::kSharpen, static_cast<uint16_t>(static_cast<uint16_t>(value) / 3));
  }
  // Both tables and the control word CalcDenoiseTable returns.
  HRESULT SetDenoise(int32_t strength) override {
    int16_t weights[64] = {}, kernel[25] = {};
    const int control = CalcDenoiseTable(static_cast<uint8_t>(strength), weights, kernel);
    RowList<boardfilters::kTableRows + 1> rows;
    for (const RegRow& r : boardfilters::DenoiseRowsAt(mh::kDenoise1d, mh::kDenoise2d, weights, kernel)) rows.Add(r);
    rows.Add(Row(b::kDenoiseControl, static_cast<uint32_t>(control)));
    return SendPairRows(cam_, rows);
  }
  bool EnableIsp() override {
    mh::EnableIsp(cam_);
    return true;
  }

 private:
  // The sample width, the resolution's window, readout and conversion gain,
  // the start-up list, the sensor run and frames let through free.
  HRESULT StartUp(const SensorState& s) override {
    cam_.bWriteReg(b::kHighBitDepth, s.highBitDepth ? 1 : 0);
    SetWindow(static_cast<uint16_t>(s.rowWidth), static_cast<uint16_t>(s.rowHeight), 0, 0, s,
              [this] { return b_.Camera().ReapplySpeed(); });
    cam_.bWriteReg(b::kBinned, static_cast<uint16_t>(s.resolution));
    cam_.bWriteReg(b::kReadout, 0);
    cam_.bWriteReg(b::kCgMode, s.conversionGain);
    HRESULT hr = SendPairRows(cam_, d_.startList, d_.startCount);
    if (hr < 0) return hr;
    host::SleepMs(3);
    if ((hr = cam_.bWriteReg(b::kStandby, b::kRunning)) < 0 || (hr = cam_.bWriteReg(b::kSensorRun, 1)) < 0 ||
        (hr = Gate(0xFFFF)) < 0)
      return hr;
    cam_.bVenReq91();
    return cam_.bWriteReg(b::kStream, 1);
  }

  HRESULT Gate(uint16_t frames) { return cam_.bWriteReg(b::kGate, frames); }

  // The exposure's shutter bytes and the board's frame length in one list.
  HRESULT WriteExposure(uint32_t time, uint32_t base) {
    const b::FrameShutter f = b::FrameShutterOf(ExposureLines(time, b::kClockMHz, static_cast<int32_t>(line_)), base);
    const uint32_t s = f.shutter;
    return SendPairRows(cam_, RowList<6>(Row(b::kShutter, s & 0xFF), Row(b::kShutter + 1, (s >> 8) & 0xFF),
                                         Row(b::kShutter + 2, (s >> 16) & 0xFF), Row(b::kShutter + 3, (s >> 24) & 0x0F),
                                         Row(b::kFrameHigh, f.frame >> 16), Row(b::kFrameLow, f.frame)));
  }

  // The frame path restarted: a short exposure, the gate stopped and one
  // frame released, the memory flushed; a failing write or flush ends it.
  HRESULT Restart() {
    b_.Camera().Expose(b::kStartExposureUs);
    HRESULT hr;
    if ((hr = Gate(0)) < 0 || (hr = Gate(1)) < 0) return hr;
    return cam_.DdrFlush();
  }

  // The frame memory's slots for frames of w x h and the frame's packets
  // of 512 bytes (the last one's rest in 8-byte units).
  HRESULT SetDdrFrame(uint32_t w, uint32_t h, const SensorState& s) {
    const bool high = s.highBitDepth;
    const uint32_t bytes = w * h * (high ? 2 : 1);
    b_.Singles(b_.FrameMemory(bytes + 4104));
    const trainedboard::Packets p = trainedboard::StreamPackets(w, h, high);
    cam_.bWriteReg(trainedboard::kPacketTail, p.tail);
    cam_.bWriteReg(trainedboard::kPackets, static_cast<uint16_t>(p.count & 0xFFFF));
    return cam_.bWriteReg(trainedboard::kPacketsHigh, static_cast<uint16_t>(p.count >> 16));
  }

  // A window of w x h from (x, y): its rows in the board and the sensor,
  // then the speed again (frame memory, line, exposure) and the flush.
  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y, const SensorState& s, const SpeedAgain& speed) {
    const bool binned = s.resolution == 1;
    winW_ = w;
    winH_ = h;
    rows_ = binned ? 2u * h : h;
    const b::WindowRows r = b::WindowRowsOf(binned, h, x, y);
    b_.Singles(RowList<8>(Row(b::kCropTop, r.cropTop), Row(b::kCropHeight, h), Row(b::kCropLeft, r.cropLeft),
                          Row(b::kCropWidth, w >> 2), Row(b::kFrameRows, r.frameRows), Row(b::kWindowStart, r.start),
                          Row(b::kWindowRows, r.rows), Row(b::kWindowRowsHigh, r.rowsHigh)));
    speed();
    return cam_.DdrFlush();
  }

  CSonyCmos& cam_;
  const Board1280Desc& d_;
  uint32_t line_ = b::kFirstLine;
  uint32_t winW_ = 1280, winH_ = 1024, rows_ = 1024;
};

}  // namespace

ICam* NewBoard1280Camera(const Board1280Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                         const CamModel* model) {
  return NewSonyIoCamera(
      Board1280Board(),
      [&desc](SonyIoLineBoard& b) { return std::unique_ptr<Sensor>(std::make_unique<Board1280Sensor>(desc, b)); }, path,
      std::move(cfg), model);
}

}  // namespace vantrel
