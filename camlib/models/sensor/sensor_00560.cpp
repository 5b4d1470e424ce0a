#include "models/sensor/sensor_00560.h"

#include <iterator>

#include "base/hresult.h"
#include "device/caps.h"
#include "host/clock.h"
#include "models/board/powered_cooling.h"
#include "models/core/packet_layout.h"
#include "models/sensor/atr3cmos00560_desc.h"
#include "models/sensor/io_sensor_rows.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_cmos.h"

namespace vantrel {

using namespace group04::atr3cmos00560kma;

namespace {

namespace pc = poweredcooling;

// The cooler and fan block switched through the power register, its
// temperature read in hundredths.
constexpr IoTecBlock kTec = {
    pc::reg::kPower,  pc::reg::kFan,    pc::reg::kTecDrive,   pc::reg::kTecLimit,    48,   pc::reg::kTecOff,
    pc::reg::kFanOff, pc::reg::kTarget, pc::reg::kTecVoltage, pc::reg::kTemperature, false};

}  // namespace

// Paused around a trigger switch, bulk records, no sequencer: the I/O
// boards' set without it (with the sequencer offered, every exposure would
// also be sent to its entry 0 and fail there).
SonyIoBoardDesc Sensor00560BoardOf(const BoardChipCheck& open) {
  SonyIoBoardDesc b;
  b.io.open = open;
  b.lists = IoListForm::kRecords;
  b.hold = IoHoldForm::kPause;
  b.trigger = IoTriggerForm::kBoardOnly;
  b.sequencer = false;
  b.evenRoi = true;
  b.caps = {kIoBoardCaps & ~devcap::kSequencer};
  b.storedVersion = true;
  b.tec = &kTec;
  b.tecHundredths = true;
  b.clockMHz = kClockMHz;
  b.tickMHz = kTickMHz;
  return b;
}

namespace {

// A sensor of its own: full-width resolutions that bin lines, a window that
// crops columns only, an exposure of 20 ns ticks in three writes and frame
// memory in 16-bit words of the whole frame; no named rule has these.
class Sensor00560 final : public IoLineSensor {
 public:
  explicit Sensor00560(SonyIoLineBoard& b) : IoLineSensor(b), cam_(b.Cam()) {}

  SensorRows ExposureRows(uint32_t, const SensorState&) override { return {}; }
  SensorRows GainRows(uint16_t, const SensorState&) override { return {}; }

  // The exposure in 20 ns ticks, 48 bits of it in three writes; the last
  // one's result.
  bool WriteExposure(Board&, uint32_t time, const SensorState&, HRESULT* hr) override {
    const uint64_t ticks = uint64_t{time} * 1000 / kTickNs;
    cam_.bWriteReg(ioboard::kExposureHigh, static_cast<uint16_t>(ticks >> 32));
    cam_.bWriteReg(ioboard::kExposureLow, static_cast<uint16_t>(ticks >> 16));
    *hr = cam_.bWriteReg(reg::kExposureLow, static_cast<uint16_t>(ticks));
    return true;
  }
  // No gain.
  bool WriteGain(Board&, uint16_t, const SensorState&, HRESULT* hr) override {
    *hr = E_NOTIMPL;
    return true;
  }
  // The level does not change the board's timing: the frame memory and the
  // exposure are written again.
  bool WriteSpeed(Board&, uint16_t, const SensorState& s, HRESULT* hr) override {
    SetDdrFrame(s);
    *hr = b_.Camera().ExposureAgain();
    return true;
  }
  // In a trigger mode the sensor is set to wait for the trigger unit first
  // (the mode's switch never sets it, and runs only while streaming), so
  // that nothing leaves before a trigger; the flush then drops what it
  // took before.
  bool StartStream(Board&, const SensorState& s, HRESULT* hr) override {
    if (s.triggerMode && (*hr = cam_.bWriteReg(ioboard::kSensorTrigger, 1)) < 0) return true;
    *hr = cam_.DdrFlush();
    return true;
  }
  // The frame memory held by its strobe while the width and the frame
  // memory change.
  bool SwitchDepth(Board&, const SensorState& s) override {
    const RowList<2> rows(RegRow{ioboard::kFlushStrobe, 1},
                          RegRow{ioboard::kHighBitDepth, static_cast<uint16_t>(s.highBitDepth ? 1 : 0)});
    SendPairRows(cam_, rows);
    SetDdrFrame(s);
    host::SleepMs(1);
    cam_.bWriteReg(ioboard::kFlushStrobe, 0);
    return true;
  }
  // Columns only (all zero: the whole frame); the top edge is not used.
  bool WriteWindow(Board&, const RECT& rect, const SensorState& s, const SpeedAgain& speed, HRESULT* hr) override {
    const RECT r = WholeWindowIfZero(rect, s.rowWidth, s.rowHeight);
    if (r.right <= r.left || r.bottom <= r.top) {
      *hr = E_INVALIDARG;
      return true;
    }
    SetWindow(static_cast<uint32_t>(r.right - r.left), static_cast<uint32_t>(r.bottom - r.top),
              static_cast<uint32_t>(r.left));
    speed();
    cam_.DdrFlush();
    *hr = S_OK;
    return true;
  }
  HRESULT Stop(Board&) override {
    host::SleepMs(10);
    return S_OK;
  }

 private:
  // The board's timing set (its result not looked at), the bin factor, the
  // resolution's window and frame memory, the sample width last.
  HRESULT StartUp(const SensorState& s) override {
    SendBulkRows(cam_, kTimingSet);
    const uint32_t res = s.resolution;
    cam_.bWriteReg(reg::kBinning, res < std::size(kBinFactors) ? kBinFactors[res] : 1);
    SetWindow(kWidth, s.rowHeight, kColumnOffset);
    b_.Camera().ApplySpeed();
    cam_.DdrFlush();
    SetDdrFrame(s);
    return cam_.bWriteReg(ioboard::kHighBitDepth, s.highBitDepth ? 1 : 0);
  }

  // A window of w x h from column x (not divided); rows from the first.
  void SetWindow(uint32_t w, uint32_t h, uint32_t x) {
    SendBulkRows(cam_, RowList<4>(RegRow{reg::kCropWidth, static_cast<uint16_t>(w / 4)},
                                  RegRow{reg::kCropHeight, static_cast<uint16_t>(h)},
                                  RegRow{reg::kCropLeft, static_cast<uint16_t>(x)}, RegRow{reg::kCropTop, 0}));
  }

  // The frame memory for the resolution's whole frame (not the window) in
  // 16-bit words, two 8-bit pixels a word, with the board's 2056 words of
  // trailer (the slot count cut to 16 bits); then the frame in 1024-byte
  // packets a row.
  void SetDdrFrame(const SensorState& s) {
    const uint32_t w = s.rowWidth, h = s.rowHeight, bytesPerPixel = s.highBitDepth ? 2 : 1;
    const uint32_t words = (bytesPerPixel == 2 ? w * h : w * h / 2) + kFrameTrailerWords;
    const auto slots = static_cast<uint16_t>(kMemoryWords / words - 1);
    const uint32_t total = uint32_t{slots} * words;
    SendBulkRows(cam_, RowList<5>(RegRow{ioboard::kSlots, b_.KeepSlots(slots)},
                                  RegRow{ioboard::kSlotBytesLow, static_cast<uint16_t>(words & 0xFFF8)},
                                  RegRow{ioboard::kSlotBytesHigh, static_cast<uint16_t>(words >> 16)},
                                  RegRow{ioboard::kMemoryBytesLow, static_cast<uint16_t>(total & 0xFFFF)},
                                  RegRow{ioboard::kMemoryBytesHigh, static_cast<uint16_t>(total >> 16)}));
    const PacketLayout p = LayoutOf(PacketRule::kRowPackets, w, h, bytesPerPixel);
    cam_.bWriteReg(ioboard::kPacketTail, p.tail);
    cam_.bWriteReg(ioboard::kPackets, static_cast<uint16_t>(p.packets));
  }

  CSonyCmos& cam_;
};

}  // namespace

std::unique_ptr<Sensor> NewSensor00560(SonyIoLineBoard& board) { return std::make_unique<Sensor00560>(board); }

}  // namespace vantrel
