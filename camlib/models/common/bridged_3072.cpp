// The camera of the 3072 x 2048 Sony sensor behind the bridge of the 27 MHz
// pair-request I/O-line board (bridged_3072_desc.h). A class of its own
// beside the 27 MHz boards' family cameras (board27_family.h), whose window,
// frame and line state it shares: its board takes single register pairs and
// pair lists (not bulk records or I2C), keeps the frame length and line
// length where the pair-request boards keep them, gates the stream at 0x0A00
// and times the frame by the shortest frame's clocks.
#include <cstdint>

#include "base/hresult.h"
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/common/board27_family.h"
#include "models/common/bridged_3072_desc.h"
#include "models/core/packet_layout.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_io_board.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

using namespace bridged3072;

// Boards up to this FPGA version also pass the trigger form through the
// board's side of the trigger switch on the way into trigger mode.
constexpr uint16_t kEarlyGateVersion = 0x500;
constexpr uint16_t kIspBayer = 2, kIspDemosaic = 2;
// The word beside the line length [USB 2.0, fast link][8 bits, deeper].
constexpr uint16_t kLinePace[2][2] = {{9000, 21000}, {2, 1000}};

class Bridged3072Camera : public Board27Base<Bridged3072Camera, Bridged3072Desc> {
  using Base = Board27Base<Bridged3072Camera, Bridged3072Desc>;
  friend Base;

 public:
  static constexpr UsbModelConsts kUsb = SonyIoBoardConsts();
  static constexpr double kIoClockScale = board27::kClockMHz;

  Bridged3072Camera(const CamModel* model, Implcfg* cfg, const char16_t* path, const Bridged3072Desc& d)
      : Base(d, d.firstLine, model, cfg, path) {}

  // The boards' set from FPGA version 0x500; before it only the sequencer's
  // exposure following the frame rate.
  uint32_t GetCaps() override {  // 3
    return BoardCapsOf(*this, {devcap::kSeqFollowsRate, kIoBoardCaps, 0x500, true});
  }

  // One pair list: shutter and frame length in the hold, the exposure in
  // ticks, the shutter on the board's clock and the shortest frame's
  // clocks (bits 32-47, 0-15, 16-31 in that order).
  HRESULT SetExpoTime(uint32_t time) override {  // 13
    const Board27Timing t = TimingOf(time, true);
    const uint32_t shutterClocks = line_ * t.shutter;
    const uint64_t frameClocks = uint64_t{vmaxMin_} * line_;
    const RowList<14> rows(Bracket(true), Sen(reg::kShutter, t.shutter & 0xFF),
                           Sen(reg::kShutter + 1, (t.shutter >> 8) & 0xFF),
                           Sen(reg::kShutter + 2, (t.shutter >> 16) & 0x01),
                           RegRow{ioboard::kFrameLengthHigh, static_cast<uint16_t>(t.frame >> 16)},
                           RegRow{ioboard::kFrameLengthLow, static_cast<uint16_t>(t.frame & 0xFFFF)}, Bracket(false),
                           RegRow{ioboard::kExposureHigh, static_cast<uint16_t>(t.clocks >> 16)},
                           RegRow{ioboard::kExposureLow, static_cast<uint16_t>(t.clocks & 0xFFFF)},
                           RegRow{ioboard::kShutterHigh, static_cast<uint16_t>(shutterClocks >> 16)},
                           RegRow{ioboard::kShutterLow, static_cast<uint16_t>(shutterClocks & 0xFFFF)},
                           RegRow{ioboard::kFramePeriodHigh, static_cast<uint16_t>(frameClocks >> 32)},
                           RegRow{ioboard::kExposureOffset, static_cast<uint16_t>((frameClocks >> 16) & 0xFFFF)},
                           RegRow{ioboard::kFramePeriodLow, static_cast<uint16_t>(frameClocks & 0xFFFF)});
    const HRESULT hr = SendPairRows(*this, rows);
    return hr < 0 ? hr : S_OK;
  }

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    const uint16_t code = OffsetGainCode(gain);
    const RowList<4> rows(Bracket(true), Sen(reg::kGain, code & 0xFF), Sen(reg::kGain + 1, code >> 8), Bracket(false));
    return SendPairRows(*this, rows);
  }

  // At full resolution the whole start-up runs again for the new width;
  // binned only the board's width switch. Then the bandwidth.
  void SetHighBitDepth(bool) override {  // 20
    if (!Binned())
      SensorInit(0);
    else
      bWriteReg(ioboard::kHighBitDepth, HighBitDepth() ? 1 : 0);
    SetBandwidth(Pl().bandwidth, true);
  }

  // The stream halted 10 ms by the legacy initialisation around the switch,
  // the frame memory flushed before it goes on. Codes are dropped.
  void SetTriggerMode() override {  // 22
    bLegacyInit(0);
    host::SleepMs(10);
    ApplyTriggerMode(
        *this, Io(), Pl(), [this](uint8_t on) { return SetSensorTrigger(on); }, [] {});
    DdrFlush();
    bLegacyInit(3);
    host::SleepMs(10);
  }

  HRESULT Trigger(uint16_t count) override { return TriggerPaused(count); }  // 23

  HRESULT SetBlackLevel(uint16_t level) override {  // 37
    return d_.blackLevel ? WriteBlackLevel(reg::kBlack, level) : CSonyCmos::SetBlackLevel(level);
  }

  // The line at `percent` of the readout's base (doubled on USB 2.0 for
  // deeper samples) and the board's word beside it; results not looked at.
  HRESULT SetBandwidth(uint32_t percent, bool apply) override {  // 54
    const bool high = HighBitDepth(), link = Link();
    const Readout27& r = Readout();
    ApplyLine(link ? r.linkLine[high] : r.slowLine * (high ? 2u : 1u), percent, ioboard::kLineLength);
    bWriteReg(ioboard::kLinePace, kLinePace[link][high]);
    if (apply) Pl().SetPrecise(Pl().preciseRate);
    return S_OK;
  }

  HRESULT SetSequencerExpoTime(uint32_t index, uint32_t time) override {  // 70
    static constexpr SequencerEntryRegs kRegs = {0xEC41, 0xEC42, 0xEC43, 0xEC49, 0xEC45, 0xEC44, 0xEC38, 0xEC39, false};
    return WriteTable(SequencerEntry(index, time, kRegs));
  }

  // The sequencer takes the live gain's code plus one.
  HRESULT SetSequencerGain(uint32_t index, uint16_t gain) override {  // 71
    const HRESULT hr = bWriteReg(ioboard::kSequencerIndex, static_cast<uint16_t>(index));
    if (hr < 0) return hr;
    return bWriteReg(ioboard::kSequencerGain, static_cast<uint16_t>(OffsetGainCode(gain) + 1));
  }

  HRESULT SensorInit(uint32_t) override {
    HRESULT hr = bWriteReg(ioboard::kHighBitDepth, HighBitDepth() ? 1 : 0);
    if (hr < 0) return hr;
    for (const RowTable* list : {&d_.listA, &d_.listB, &d_.settings})
      if ((hr = WriteTable(list->rows, list->count)) < 0) return hr;
    WriteModeTable();
    if ((hr = WriteTable(d_.run.rows, d_.run.count)) < 0) return hr;
    if (d_.isp) {
      if ((hr = IspSetup(kIspBayer, kIspDemosaic)) < 0 || (hr = bWriteReg(ioboard::kStream, 1)) < 0) return hr;
    }
    ArmTriggerAtStart();
    return S_OK;
  }

  HRESULT Standby() override {
    const RegRow stop = Sen(reg::kStop, 1);
    bWriteReg(stop.reg, stop.value);
    host::SleepMs(10);
    return S_OK;
  }

 protected:
  // Into trigger mode: the gate shut, the memory flushed, on early boards
  // the board's side cleared and the gate's trigger form, then the board's
  // side set; out of it: flushed, the gate open, the board's side cleared.
  // The first failure ends it.
  HRESULT SetSensorTrigger(uint8_t on) override {
    using namespace board27;
    if (!on) return Board27GateSwitch(*this, ioboard::kGate, 0);
    HRESULT hr;
    if ((hr = bWriteReg(ioboard::kGate, kGateClosed)) < 0 || (hr = DdrFlush()) < 0) return hr;
    if (fpgaVersion <= kEarlyGateVersion &&
        ((hr = bWriteReg(ioboard::kSensorTrigger, 0)) < 0 || (hr = bWriteReg(ioboard::kGate, kGateTriggered)) < 0))
      return hr;
    return bWriteReg(ioboard::kSensorTrigger, 1);
  }
  void AfterTriggerSwitch(bool) override {}
  HRESULT HoldForRestart(bool hold) override { return bLegacyInit(hold ? 0 : 3); }
  // The pulse as a table: its first failure ends it and is the trigger's.
  HRESULT SoftwarePulse() override { return WriteTable(ioboard::kPulseRows); }

 private:
  // The readout's rows: binned a table; full the bit-depth rows singly, then
  // the rest as a table; failures end the tables silently. Then the whole
  // window of the resolution.
  void WriteModeTable() {
    if (Binned()) {
      WriteTable(d_.binnedMode.rows, d_.binnedMode.count);
    } else {
      const uint8_t depth = HighBitDepth() ? 2 : 0;
      bWriteReg(sonyboard::kReadoutMode, 0);
      for (const RegRow& r : {Sen(reg::kReadoutDepth, depth), Sen(reg::kReadoutDepthAlso, depth)})
        bWriteReg(r.reg, r.value);
      WriteTable(d_.fullMode.rows, d_.fullMode.count);
    }
    SetWindow(RowWidth(), RowHeight(), 0, 0);
  }

  // Full: the sensor's window and the board's crop as one table; binned:
  // the sensor's whole area as a table, then the board's crop singly.
  // Results are not looked at.
  void SetWindow(uint32_t w, uint32_t h, uint32_t x, uint32_t y) {
    static constexpr uint16_t kCrop[4] = {ioboard::kCropWidth, ioboard::kCropHeight, ioboard::kCropLeft,
                                          ioboard::kCropTop};
    const RowList<14> rows = WindowRows(
        w, h, x, y, [](uint16_t r, uint32_t v) { return Sen(r, static_cast<uint8_t>(v)); }, kCrop);
    constexpr uint16_t kSensorRows = 10;
    if (!Binned()) {
      WriteTable(rows);
    } else {
      WriteTable(rows.data(), kSensorRows);
      for (uint16_t i = kSensorRows; i < rows.size(); ++i) bWriteReg(rows.data()[i].reg, rows.data()[i].value);
    }
    SetDdrFrame(winW_, winH_);
  }

  // The frame in 512-byte packets of its rows (256 samples of deeper ones).
  HRESULT SetDdrFrame(uint32_t w, uint32_t h) {
    const PacketLayout p = LayoutOf(PacketRule::kRowHalfKiloPackets, w, h, HighBitDepth() ? 2 : 1);
    bWriteReg(ioboard::kPackets, p.tail);
    return bWriteReg(ioboard::kPacketsHigh, static_cast<uint16_t>(p.packets & 0xFFFF));
  }
};

}  // namespace

ICam* NewBridged3072Camera(const Bridged3072Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                           const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Bridged3072Camera>>(path, std::move(cfg), model, desc);
}

}  // namespace vantrel
