// The 3072 x 2048 sensor behind the bridge of the 27 MHz pair-request
// board. A sensor of its own beside the other 27 MHz boards' (whose window,
// frame and line state it shares, sensor/board27_sensor.h): its board takes
// single register pairs and pair lists (not bulk records or I2C), keeps the
// frame length and line length where the pair-request boards keep them,
// gates the stream at 0x0A00 and times the frame by the shortest frame's
// clocks.
#include "models/sensor/bridged_3072_sensor.h"

#include <cstdint>

#include "base/hresult.h"
#include "host/clock.h"
#include "models/board/board27_board.h"
#include "models/core/packet_layout.h"
#include "models/sensor/board27_sensor.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_cmos.h"

namespace vantrel {
namespace {

using namespace bridged3072;

// Boards up to this FPGA version also pass the trigger form through the
// board's side of the trigger switch on the way into trigger mode.
constexpr uint16_t kEarlyGateVersion = 0x500;
constexpr uint16_t kIspBayer = 2, kIspDemosaic = 2;
// The word beside the line length [USB 2.0, fast link][8 bits, deeper].
constexpr uint16_t kLinePace[2][2] = {{9000, 21000}, {2, 1000}};

// A board of single register pairs and pair lists that gates at 0x0A00 and
// times the frame by the shortest frame's clocks: not the other 27 MHz ones.
class Bridged3072Sensor final : public Board27Sensor<Bridged3072Desc> {
 public:
  Bridged3072Sensor(const Bridged3072Desc& d, SonyIoLineBoard& board) : Board27Sensor(d, board, d.firstLine) {}

  // One pair list: shutter and frame length in the hold, the exposure in
  // ticks, the shutter on the board's clock and the shortest frame's
  // clocks (bits 32-47, 0-15, 16-31 in that order).
  bool WriteExposure(Board&, uint32_t time, const SensorState& s, HRESULT* out) override {  // 13
    const Board27Timing t = TimingOf(time, s, true);
    const uint32_t shutterClocks = line_ * t.shutter;
    const uint64_t frameClocks = uint64_t{vmaxMin_} * line_;
    const RowList<14> rows(b_.Bracket(true), Sen(reg::kShutter, t.shutter & 0xFF),
                           Sen(reg::kShutter + 1, (t.shutter >> 8) & 0xFF),
                           Sen(reg::kShutter + 2, (t.shutter >> 16) & 0x01),
                           RegRow{ioboard::kFrameLengthHigh, static_cast<uint16_t>(t.frame >> 16)},
                           RegRow{ioboard::kFrameLengthLow, static_cast<uint16_t>(t.frame & 0xFFFF)}, b_.Bracket(false),
                           RegRow{ioboard::kExposureHigh, static_cast<uint16_t>(t.clocks >> 16)},
                           RegRow{ioboard::kExposureLow, static_cast<uint16_t>(t.clocks & 0xFFFF)},
                           RegRow{ioboard::kShutterHigh, static_cast<uint16_t>(shutterClocks >> 16)},
                           RegRow{ioboard::kShutterLow, static_cast<uint16_t>(shutterClocks & 0xFFFF)},
                           RegRow{ioboard::kFramePeriodHigh, static_cast<uint16_t>(frameClocks >> 32)},
                           RegRow{ioboard::kExposureOffset, static_cast<uint16_t>((frameClocks >> 16) & 0xFFFF)},
                           RegRow{ioboard::kFramePeriodLow, static_cast<uint16_t>(frameClocks & 0xFFFF)});
    const HRESULT hr = b_.Send(rows);
    *out = hr < 0 ? hr : S_OK;
    return true;
  }

  bool WriteGain(Board&, uint16_t gain, const SensorState&, HRESULT* hr) override {  // 14
    const uint16_t code = OffsetGainCode(gain);
    const RowList<4> rows(b_.Bracket(true), Sen(reg::kGain, code & 0xFF), Sen(reg::kGain + 1, code >> 8),
                          b_.Bracket(false));
    *hr = b_.Send(rows);
    return true;
  }

  // The sensor's black level where the description names it the camera's;
  // the family's default otherwise.
  bool WriteBlackLevel(Board&, uint16_t level, const SensorState& s, HRESULT* hr) override {  // 37
    if (!d_.blackLevel) return false;
    *hr = WriteBridgedBlackLevel(reg::kBlack, level, s);
    return true;
  }

  // The line at `percent` of the readout's base (doubled on USB 2.0 for
  // deeper samples) and the board's word beside it; results not looked at.
  bool Bandwidth(Board&, uint32_t percent, bool apply, const SensorState& s, HRESULT* hr) override {  // 54
    const bool high = s.highBitDepth, link = b_.Link();
    const Readout27& r = Readout(s);
    ApplyLine(link ? r.linkLine[high] : r.slowLine * (high ? 2u : 1u), percent, ioboard::kLineLength, s);
    cam_.bWriteReg(ioboard::kLinePace, kLinePace[link][high]);
    if (apply) b_.Camera().ApplyPreciseRate();
    *hr = S_OK;
    return true;
  }

  bool SequencerExpoTime(Board&, uint32_t index, uint32_t time, const SensorState& s, HRESULT* hr) override {  // 70
    static constexpr SequencerEntryRegs kRegs = {0xEC41, 0xEC42, 0xEC43, 0xEC49, 0xEC45, 0xEC44, 0xEC38, 0xEC39, false};
    *hr = b_.Singles(SequencerEntry(index, time, kRegs, s));
    return true;
  }

  // The sequencer takes the live gain's code plus one.
  bool SequencerGain(Board&, uint32_t index, uint16_t gain, const SensorState&, HRESULT* hr) override {  // 71
    *hr = b_.EntryGain(index, ioboard::kSequencerGain, static_cast<uint16_t>(OffsetGainCode(gain) + 1));
    return true;
  }

  HRESULT Stop(Board&) override {
    const RegRow stop = Sen(reg::kStop, 1);
    cam_.bWriteReg(stop.reg, stop.value);
    host::SleepMs(10);
    return S_OK;
  }

  // Into trigger mode: the gate shut, the memory flushed, on early boards
  // the board's side cleared and the gate's trigger form, then the board's
  // side set; out of it: flushed, the gate open, the board's side cleared.
  // The first failure ends it.
  HRESULT SetTrigger(Board&, uint8_t on) override {
    using namespace board27;
    if (!on) return Board27GateSwitch(cam_, ioboard::kGate, 0);
    HRESULT hr;
    if ((hr = cam_.bWriteReg(ioboard::kGate, kGateClosed)) < 0 || (hr = cam_.DdrFlush()) < 0) return hr;
    if (cam_.fpgaVersion <= kEarlyGateVersion && ((hr = cam_.bWriteReg(ioboard::kSensorTrigger, 0)) < 0 ||
                                                  (hr = cam_.bWriteReg(ioboard::kGate, kGateTriggered)) < 0))
      return hr;
    return cam_.bWriteReg(ioboard::kSensorTrigger, 1);
  }

 protected:
  HRESULT StartUp(const SensorState& s) override {
    HRESULT hr = cam_.bWriteReg(ioboard::kHighBitDepth, s.highBitDepth ? 1 : 0);
    if (hr < 0) return hr;
    for (const RowTable* list : {&d_.listA, &d_.listB, &d_.settings})
      if ((hr = b_.Singles(list->rows, list->count)) < 0) return hr;
    WriteModeTable(s);
    if ((hr = b_.Singles(d_.run.rows, d_.run.count)) < 0) return hr;
    if (d_.isp) {
      if ((hr = cam_.IspSetup(kIspBayer, kIspDemosaic)) < 0 || (hr = cam_.bWriteReg(ioboard::kStream, 1)) < 0)
        return hr;
    }
    ArmStoredTrigger(s);
    return S_OK;
  }

  // Full: the sensor's window and the board's crop as one table; binned:
  // the sensor's whole area as a table, then the board's crop singly.
  // Results are not looked at.
  void SetWindow(uint32_t w, uint32_t h, uint32_t x, uint32_t y, const SensorState& s) override {
    static constexpr uint16_t kCrop[4] = {ioboard::kCropWidth, ioboard::kCropHeight, ioboard::kCropLeft,
                                          ioboard::kCropTop};
    const RowList<14> rows = WindowRows(
        w, h, x, y, s, [](uint16_t r, uint32_t v) { return Sen(r, static_cast<uint8_t>(v)); }, kCrop);
    constexpr uint16_t kSensorRows = 10;
    if (!Binned(s)) {
      b_.Singles(rows);
    } else {
      b_.Singles(rows.data(), kSensorRows);
      for (uint16_t i = kSensorRows; i < rows.size(); ++i) cam_.bWriteReg(rows.data()[i].reg, rows.data()[i].value);
    }
    SetDdrFrame(winW_, winH_, s);
  }

  // The frame in 512-byte packets of its rows (256 samples of deeper ones).
  HRESULT SetDdrFrame(uint32_t w, uint32_t h, const SensorState& s) override {
    const PacketLayout p = LayoutOf(PacketRule::kRowHalfKiloPackets, w, h, s.highBitDepth ? 2 : 1);
    cam_.bWriteReg(ioboard::kPackets, p.tail);
    return cam_.bWriteReg(ioboard::kPacketsHigh, static_cast<uint16_t>(p.packets & 0xFFFF));
  }

 private:
  // The readout's rows: binned a table; full the bit-depth rows singly, then
  // the rest as a table; failures end the tables silently. Then the whole
  // window of the resolution.
  void WriteModeTable(const SensorState& s) {
    if (Binned(s)) {
      b_.Singles(d_.binnedMode.rows, d_.binnedMode.count);
    } else {
      const uint8_t depth = s.highBitDepth ? 2 : 0;
      cam_.bWriteReg(sonyboard::kReadoutMode, 0);
      for (const RegRow& r : {Sen(reg::kReadoutDepth, depth), Sen(reg::kReadoutDepthAlso, depth)})
        cam_.bWriteReg(r.reg, r.value);
      b_.Singles(d_.fullMode.rows, d_.fullMode.count);
    }
    SetWindow(s.rowWidth, s.rowHeight, 0, 0, s);
  }
};

}  // namespace

SonyIoBoardDesc Bridged3072BoardOf(const Bridged3072Desc& desc) {
  SonyIoBoardDesc b = Board27BoardOf(desc.sensor, IoListForm::kPairs, IoHoldForm::kLegacy,
                                     {devcap::kSeqFollowsRate, kIoBoardCaps, 0x500, true});
  b.pulse = IoPulseForm::kWrites;
  return b;
}

std::unique_ptr<Sensor> NewBridged3072Sensor(const Bridged3072Desc& desc, SonyIoLineBoard& board) {
  return std::make_unique<Bridged3072Sensor>(desc, board);
}

}  // namespace vantrel
