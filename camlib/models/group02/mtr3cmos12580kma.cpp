// MTR3CMOS12580KMA: a monochrome 4096 x 3072 sensor (chip 0x3412), read in
// full or binned 2 x 2, with its own register settings for 8-bit and 12-bit
// samples and a digital gain stage above 300 % in 8 bits. The line time
// counts ticks of the board's 50 MHz clock and follows the bandwidth; the
// board adds a precise frame rate, an exposure sequencer and two I/O lines.
// The board passes its registers 0x1000 | P to the sensor's page P. The
// sensor's register map and 8-bit list are known only by their length and
// some rows: the camera runs against the simulator only.
// The camera is the generic USB camera on its bulk-list board
// (board/mtr3cmos12580kma_board.h), whose trigger runs the sensor's trigger
// switch, and a sensor of its own: a paged
// sensor with a digital gain stage and a line time that follows the
// bandwidth, rules no other model of the family has.
// The camera's parts first: the board records' Board() below hides the
// class's name.
#include "models/board/mtr3cmos12580kma_board.h"
#include "models/common/usb_camera.h"
#include "models/sensor/line_bulk_sensor.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <memory>

#include "host/clock.h"
#include "models/board/board_io_trigger.h"
#include "models/core/register_program.h"
#include "models/core/sensor_rules.h"
#include "models/group02/factories.h"
#include "models/group02/mtr3cmos12580kma.h"
#include "models/sonycmos/sony_bulk.h"
#include "models/sonycmos/sony_io_board.h"
#include "usb/io_usb.h"

namespace vantrel {
namespace {

constexpr SonyBulkSensor kSensor = {kBoardTarget, 256, 32, false, false, false, 1020, 3072, 1};
constexpr double kIoTicksPerMicro = 50.0;
constexpr double kMicrosPerTick = 1.0 / kIoTicksPerMicro;  // the line counts I/O ticks

namespace m = group02::mtr3cmos12580kma;
namespace sr = m::sensor;
namespace br = m::board;
// The records' Board() hides the class's name here.
using AnyBoard = class Board;
constexpr UsbModelConsts kConsts = SonyBulkConsts(m::kOpen.id, 100.0);

// The sensor's trigger registers: on waits for the trigger, off runs free.
struct TriggerRegs {
  uint8_t r10, r11, r03;
};
constexpr TriggerRegs kTriggerOn = {0x01, 0x00, 0x02}, kTriggerOff = {0xFF, 0xFF, 0x03};

// The gain in the sensor's analog code and, in 8 bits above 300 %, the
// digital stage (a step range in the top bits, a fraction in the low four).
struct GainCode {
  uint16_t analog;
  bool digital;
  uint16_t stage;
};
GainCode GainCodeOf(uint16_t gain, bool high) {
  const double ln = std::log(std::max<uint16_t>(gain, 1) * 0.01);
  const double raw = high ? ln * 16.303 + 21.284 : ln * 22.286 + 18.457;
  const uint16_t code = static_cast<uint16_t>(std::clamp(std::trunc(raw), 0.0, 63.0));
  GainCode g{std::min<uint16_t>(code, high ? 57 : 34), false, 0};
  if (high || gain / 100 <= 2) return g;
  const double f = gain / 200.0;
  uint16_t step;
  double fraction;
  if (gain >= 800) {
    step = 0x20;
    fraction = (f - 4) * 4;
  } else if (gain >= 400) {
    step = 0x10;
    fraction = (f - 2) * 8;
  } else {
    step = 0x00;
    fraction = (f - 1) * 16;
  }
  g.digital = true;
  g.stage = static_cast<uint16_t>((static_cast<uint32_t>(fraction) & 0x0F) | step);
  return g;
}

// The exposure's fixed part and the frame's lines beyond the exposure, by
// sample width.
double Offset(bool high) { return m::kExposureOffsetUs[high ? 1 : 0]; }
uint32_t Tail(bool high) { return high ? 11 : 21; }

// The sensor: its exposure in lines beside the board's ticks, its gain
// codes, its line of the bandwidth, its window with the board's crop, its
// programs, the stop and the still switch. It keeps the window and the line.
// A class of its own: a paged sensor with a digital gain stage and a line
// that follows the bandwidth is no named rule, and no other model has it.
class Mtr3cmos12580kmaSensor final : public LineBulkSensor<Mtr3cmos12580kmaBoard> {
 public:
  // The exposure in lines (24 bits), the frame the precise rate asks for
  // (16 bits) and the board's exposure in I/O ticks.
  bool WriteExposure(AnyBoard& board, uint32_t micros, const SensorState& s, HRESULT* hr) override {
    const double lineUs = line_ * kMicrosPerTick;
    const double offset = Offset(s.highBitDepth);
    const double lines = std::clamp(std::trunc((micros - offset - 0.08) / lineUs), 0.0, 16777215.0);
    const uint32_t n = static_cast<uint32_t>(lines);
    const uint32_t rate = s.preciseRate;
    const double period = rate ? static_cast<double>(10000000u / rate) : 0.0;
    const uint32_t frame =
        static_cast<uint32_t>(std::clamp(std::trunc((period - Tail(s.highBitDepth) * lineUs) / lineUs), 0.0, 65535.0));
    const uint32_t ticks =
        static_cast<uint32_t>(std::clamp(std::trunc((micros - offset) * kIoTicksPerMicro), 0.0, 4294967295.0));
    BulkList list = List();
    list.Bridge(sr::kExposureLead, 0x01).Bridge(sr::kExposureHigh, (n >> 16) & 0xFF);
    list.Bridge(sr::kExposureMid, (n >> 8) & 0xFF).Bridge(sr::kExposureLow, n & 0xFF);
    list.Bridge(sr::kFrameLow, frame & 0xFF).Bridge(sr::kFrameHigh, (frame >> 8) & 0xFF);
    list.B(br::kExposureTicksHigh, ticks >> 16).B(br::kExposureTicksLow, ticks & 0xFFFF);
    *hr = SendBulk(Own(board).Usb(), list);
    return true;
  }

  bool WriteGain(AnyBoard& board, uint16_t gain, const SensorState& s, HRESULT* hr) override {
    CSonyCmos& usb = Own(board).Usb();
    const bool high = s.highBitDepth;
    const GainCode g = GainCodeOf(gain, high);
    if (high) {
      const int range = g.analog < sr::kGainRangeCode ? 0 : 1;
      WriteSensor(usb, sr::kGainRangeA, sr::kGainRangeAValues[range]);
      WriteSensor(usb, sr::kGainRangeB, sr::kGainRangeBValues[range]);
    } else if (g.digital) {
      WriteSensor(usb, sr::kHold, 0x01);
      WriteSensor(usb, sr::kDigitalStagePage10, static_cast<uint8_t>(g.stage));
      WriteSensor(usb, sr::kDigitalStagePage9, static_cast<uint8_t>(g.stage));
      WriteSensor(usb, sr::kHold, 0x00);
    }
    BulkList list = List();
    list.Bridge(sr::kHold, 0x01).Bridge(sr::kAnalogGain, g.analog & 0x3F).Bridge(sr::kHold, 0x00);
    *hr = SendBulk(usb, list);
    return true;
  }

  // The sensor programmed again for the new sample width, its trigger
  // registers as the mode wants them, then the line time.
  bool SwitchDepth(AnyBoard& board, const SensorState& s) override {
    Mtr3cmos12580kmaBoard& b = Own(board);
    CSonyCmos& usb = b.Usb();
    usb.bWriteReg(bulkreg::kFrameCounter, 0);
    usb.bWriteReg(bulkreg::kFlushStrobe, 1);
    host::SleepMs(1);
    usb.bFifoReset();
    host::SleepMs(1);
    usb.bWriteReg(bulkreg::kHighBitDepth, s.highBitDepth ? 1 : 0);
    host::SleepMs(50);
    LoadSensorPrograms(usb, s);
    const TriggerRegs& t = s.triggerMode ? kTriggerOn : kTriggerOff;
    BulkList list = List();
    list.Bridge(sr::kTriggerFirst, t.r10).Bridge(sr::kTriggerSecond, t.r11).Bridge(sr::kTriggerRun, t.r03);
    SendBulk(usb, list);
    Bandwidth(b, s.bandwidth, true, s);
    usb.bWriteReg(bulkreg::kFrameCounter, 0xFFFF);
    host::SleepMs(10);
    usb.bWriteReg(bulkreg::kFlushStrobe, 0);
    return true;
  }

  bool MaxFrameRate(const SensorState& s, uint32_t* rate) override {
    *rate = RateOfFrameLines(3110, s.highBitDepth);
    return true;
  }
  bool MinFrameRate(const SensorState& s, uint32_t* rate) override {
    *rate = RateOfFrameLines(65537, s.highBitDepth) + 1;
    return true;
  }

  bool Bandwidth(AnyBoard& board, uint32_t percent, bool apply, const SensorState& s, HRESULT* hr) override {
    *hr = Bandwidth(Own(board), percent, apply, s);
    return true;
  }

  bool SequencerExpoTime(AnyBoard& board, uint32_t index, uint32_t micros, const SensorState& s, HRESULT* hr) override {
    const uint32_t o = static_cast<uint32_t>(Offset(s.highBitDepth));
    const uint32_t ticks =
        static_cast<uint32_t>(std::min(std::trunc((micros > o ? micros - o : 0) * kIoTicksPerMicro), 4294967295.0));
    const uint16_t pairs[] = {ioboard::kSequencerIndex, static_cast<uint16_t>(index),
                              br::kSequencerTimeHigh,   static_cast<uint16_t>(ticks >> 16),
                              br::kSequencerTimeLow,    static_cast<uint16_t>(ticks & 0xFFFF)};
    *hr = Own(board).Usb().bWriteRegBulk(sizeof pairs, pairs);
    return true;
  }
  // The entry is the one last chosen through the sequencer's index.
  bool SequencerGain(AnyBoard& board, uint32_t, uint16_t gain, const SensorState& s, HRESULT* hr) override {
    CSonyCmos& usb = Own(board).Usb();
    const GainCode g = GainCodeOf(gain, s.highBitDepth);
    if (g.digital) usb.bWriteReg(br::kSequencerStage, g.stage);
    *hr = usb.bWriteReg(br::kSequencerAnalogue, g.analog & 0x3F);
    return true;
  }

  // The rectangle (all zero: the mode's whole frame), then the line of the
  // share with the precise rate again.
  bool WriteWindow(AnyBoard& board, const RECT& rect, const SensorState& s, const SpeedAgain&, HRESULT* hr) override {
    Mtr3cmos12580kmaBoard& b = Own(board);
    RECT r = rect;
    if (!r.left && !r.top && !r.right && !r.bottom)
      r = {0, 0, static_cast<int32_t>(s.rowWidth), static_cast<int32_t>(s.rowHeight)};
    SetWindow(b, static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
              static_cast<uint16_t>(r.left), static_cast<uint16_t>(r.top), s);
    Bandwidth(b, s.bandwidth, true, s);
    *hr = S_OK;
    return true;
  }

  bool Start(AnyBoard& board, uint32_t, const SensorState& s, HRESULT* out) override {
    Mtr3cmos12580kmaBoard& b = Own(board);
    CSonyCmos& usb = b.Usb();
    HRESULT hr;
    if ((hr = usb.bWriteReg(bulkreg::kFrameCounter, 0)) < 0 ||
        (hr = usb.bWriteReg(bulkreg::kHighBitDepth, s.highBitDepth ? 1 : 0)) < 0) {
      *out = hr;
      return true;
    }
    host::SleepMs(10);
    if ((hr = LoadSensorPrograms(usb, s)) < 0) {
      *out = hr;
      return true;
    }
    SetMode(b, s);
    host::SleepMs(25);
    *out = usb.bWriteReg(bulkreg::kStream, 1);
    return true;
  }

  HRESULT Stop(AnyBoard& board) override {
    const HRESULT hr = WriteSensor(Own(board).Usb(), sr::kOperation, sr::kStandby);
    host::SleepMs(10);
    return hr;
  }

  // The sensor waits for triggers (on) or runs free; its program is skipped
  // when it already waits.
  HRESULT SetTrigger(AnyBoard& board, uint8_t on) override {
    CSonyCmos& usb = Own(board).Usb();
    if (!on || !sensorTrigger_) {
      const TriggerRegs& t = on ? kTriggerOn : kTriggerOff;
      BulkList list(kSensor.sensorTarget, false);
      list.Bridge(sr::kOperation, sr::kSetUp).Bridge(sr::kTriggerFirst, t.r10).Bridge(sr::kTriggerSecond, t.r11);
      list.Bridge(sr::kTriggerRun, t.r03)
          .Bridge(sr::kOperation, sr::kRun)
          .B(bulkreg::kFrameCounter, 0)
          .Pause(50)
          .B(bulkreg::kFrameCounter, 0xFFFF);
      SendBulk(usb, list);
    }
    sensorTrigger_ = on;
    return usb.bWriteReg(ioboard::kSensorTrigger, on);
  }

  HRESULT StillSteps(AnyBoard& board, const SensorState& s) override {
    Mtr3cmos12580kmaBoard& b = Own(board);
    SetMode(b, s);
    Bandwidth(b, s.bandwidth, false, s);
    b.Camera().ResendExposure();
    host::SleepMs(50);
    return S_OK;
  }

 private:
  static BulkList List() { return BulkList(kSensor.sensorTarget, false); }

  static HRESULT WriteSensor(CSonyCmos& usb, uint16_t reg, uint8_t value) {
    const BulkRecord r = BridgeRecord(reg, value);
    return usb.bWriteReg(r.reg, r.value);
  }

  // The register map, the settings of the sample width and the start pairs;
  // only the map's failure counts.
  static HRESULT LoadSensorPrograms(CSonyCmos& usb, const SensorState& s) {
    const HRESULT hr = SendBulk(usb, m::kRegisterMap, std::size(m::kRegisterMap));
    if (hr < 0) return hr;
    for (const auto& row : m::kAfterMap) WriteSensor(usb, row[0], static_cast<uint8_t>(row[1]));
    host::SleepMs(10);
    if (!s.highBitDepth) SendBulk(usb, m::kEightBitList, std::size(m::kEightBitList));
    RunProgramWith(Program(ProgramTarget::kBoard, ProgramEnd::kQuiet, m::kStartPairs),
                   [&usb](ProgramTarget, uint16_t reg, uint16_t value) { return usb.bWriteReg(reg, value); });
    return S_OK;
  }

  // The frame counter held around the frame memory and the line of the
  // share; with `apply` the precise rate again.
  HRESULT Bandwidth(Mtr3cmos12580kmaBoard& b, uint32_t percent, bool apply, const SensorState& s) {
    CSonyCmos& usb = b.Usb();
    usb.bWriteReg(bulkreg::kFrameCounter, 0);
    b.SetFrameMemorySplit(winW_, winH_, s.highBitDepth, s.realtime);
    const uint32_t base = s.highBitDepth ? (s.resolution == 1 ? 1024 : 1100) : 510;
    line_ = LineAtBandwidth(base, percent);
    BulkList list = List();
    list.Bridge(sr::kLineLow, line_ & 0xFF).Bridge(sr::kLineHigh, line_ >> 8);
    SendBulk(usb, list);
    if (apply) b.Camera().ApplyPreciseRate();
    usb.bWriteReg(bulkreg::kFrameCounter, 0xFFFF);
    return S_OK;
  }

  // The window in sensor pixels (twice the binned ones) and the board's crop.
  void SetWindow(Mtr3cmos12580kmaBoard& b, uint16_t w, uint16_t h, uint16_t x, uint16_t y, const SensorState& s) {
    winW_ = w;
    winH_ = h;
    CSonyCmos& usb = b.Usb();
    const uint32_t g = s.resolution == 1 ? 2 : 1;
    const uint16_t top = static_cast<uint16_t>(g * y + 8), rows = static_cast<uint16_t>(g * h + 12);
    const uint16_t left = static_cast<uint16_t>(g * x + 134), cols = static_cast<uint16_t>(g * w);
    BulkList list = List();
    list.Bridge(sr::kColumnControl, sr::kColumnWindow).Bridge(sr::kTopLow, top & 0xFF);
    list.Bridge(sr::kTopHigh, (top >> 8) & 0xFF).Bridge(sr::kRowsLow, rows & 0xFF).Bridge(sr::kRowsHigh, rows >> 8);
    list.Bridge(sr::kHold, 0x01).Bridge(sr::kLeftLow, left & 0xFF).Bridge(sr::kLeftHigh, left >> 8);
    list.Bridge(sr::kColumnsLow, cols & 0xFF).Bridge(sr::kColumnsHigh, (cols >> 8) & 0xFF).Bridge(sr::kHold, 0x00);
    list.B(bulkreg::kCropWidth, g * (w / 4))
        .B(bulkreg::kCropHeight, g * h)
        .B(bulkreg::kCropLeft, 1)
        .B(bulkreg::kCropTop, 0);
    SendBulk(usb, list);
    b.SetFrameMemorySplit(winW_, winH_, s.highBitDepth, s.realtime);
    usb.DdrFlush();
  }

  // The readout mode of the state's resolution and its whole window.
  void SetMode(Mtr3cmos12580kmaBoard& b, const SensorState& s) {
    b.Usb().bWriteReg(bulkreg::kReadout, static_cast<uint16_t>(s.resolution));
    SetWindow(b, static_cast<uint16_t>(s.rowWidth), static_cast<uint16_t>(s.rowHeight), 0, 0, s);
  }

  // 0.1 frames a second of frames of `lines` lines (their clocks in whole
  // microseconds) and the fixed tail.
  uint32_t RateOfFrameLines(uint64_t lines, bool high) const {
    const double us = static_cast<double>(uint64_t{line_} * lines / 50) + Tail(high) * line_ / 50.0;
    return us > 0 ? static_cast<uint32_t>(10000000.0 / us) : 0;
  }

  uint32_t line_ = kSensor.initialLine;
  uint32_t winW_ = 4096, winH_ = kSensor.initialHeight;
  uint8_t sensorTrigger_ = 0;  // whether the sensor waits for triggers
};

}  // namespace

ICam* CreateMtr3cmos12580kma(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  UsbCameraParts parts;
  parts.board = [](CUsb& usb) -> std::unique_ptr<AnyBoard> {
    return std::make_unique<Mtr3cmos12580kmaBoard>(static_cast<CSonyCmos&>(usb), kSensor, kConsts, m::kOpen);
  };
  parts.sensor = []() -> std::unique_ptr<Sensor> { return std::make_unique<Mtr3cmos12580kmaSensor>(); };
  return NewUsbCamera(path, std::move(cfg), model, parts);
}

}  // namespace vantrel
