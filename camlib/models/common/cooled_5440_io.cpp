// The family camera of the cooled 5440 x 3648 sensor on the board with an
// I/O block (cooled_5440_io.h): the sensor's lists as bulk records through
// the bridge, the exposure in the sensor's shutter and the board's timing,
// the line of the bandwidth share and the precise rate's frame, the frame
// memory of the window, the I/O block's trigger and sequencer, and the
// cooler switched through its power register.
#include "models/common/cooled_5440_io.h"

#include <vector>

#include "base/hresult.h"
#include "base/trace.h"
#include "device/caps.h"
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/boards/wide_io_map.h"
#include "models/common/board_io_trigger.h"
#include "models/common/sensor_5440.h"
#include "models/common/sensor_5440_rules.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/board_cooling.h"
#include "models/sonycmos/powered_cooling.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_bulk.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

namespace rules = sensor5440;
namespace cool = poweredcooling::reg;

constexpr uint16_t kChipId = 0x183A;
constexpr BoardChipCheck kOpen = {0xFF00, kChipId, 100, 0, true, 0xFE00, false, true};
// The trailer's ticks a microsecond.
constexpr double kTickMHz = 100.04;

// Board registers.
constexpr uint16_t kGate = bulkreg::kFrameCounter;  // 0 output held, 0xFFFF running
constexpr uint16_t kHighBitDepth = bulkreg::kHighBitDepth, kMode = bulkreg::kReadout;
constexpr uint16_t kFrameHigh = bulkreg::kFrameLengthHigh, kFrameLow = bulkreg::kFrameLengthLow,
                   kLineLength = bulkreg::kLineLength;
constexpr uint16_t kWinWidth = bulkreg::kCropWidth, kWinHeight = bulkreg::kCropHeight, kWinLeft = bulkreg::kCropLeft,
                   kWinTop = bulkreg::kCropTop;
constexpr uint16_t kStream = ioboard::kStream;
// A sequencer entry's shutter (its bit 16) and gain.
constexpr uint16_t kEntryShutterTop = 0xEC47, kEntryGainHigh = wideio::kEntryGain, kEntryGain = wideio::kEntryGainLow,
                   kEntryIndex = ioboard::kSequencerIndex;
// The sensor's restart (page 0 register 0x00) and its run (0x01 = 0x11).
constexpr uint8_t kRestart = 0x00, kRun = 0x01;
constexpr uint8_t kRestartValue = 0x02, kStandbyValue = 0x03, kRunValue = 0x11;

// The window's left bias by mode (the board's column unit is 4).
constexpr uint16_t kLeftBias[3] = {92, 48, 32};

// The cooler's block: its drive and the limit of the catalogue's voltage,
// a failing write reported and the block left unpowered; its power
// register written without settling pauses, and a power-down that goes on
// past a failing write.
constexpr poweredcooling::TecBlock kTec = {cool::kPower,  cool::kFan, cool::kTecDrive, cool::kTecLimit, 11,
                                           cool::kTecOff, true,       cool::kFanOff,   false,           true};

// The colour model's offset list: two zeros.
constexpr uint16_t kOffsets[2] = {0, 0};

constexpr SonyBulkSensor kBulk = {kBoardTarget, 256, 32, false, false, true, 690, 3648, 1};

class Cooled5440IoCamera : public SonyBulkBoard<Cooled5440IoCamera> {
 public:
  static constexpr UsbModelConsts kUsb = SonyBulkConsts(kChipId, kTickMHz);
  static constexpr double kIoClockScale = rules::kLineMHz;

  Cooled5440IoCamera(const CamModel* model, Implcfg* cfg, const char16_t* path, const Cooled5440IoDesc& desc)
      : SonyBulkBoard(kBulk, model, cfg, path),
        d_(desc),
        target_(BoardCooling::Writes::kSettled),
        later_(BoardCooling::Writes::kSingle, true) {
    StoreWindow(5440, 3648, 0, 0);
  }

  HRESULT OpenUSB() override { return OpenWithChipCheck(*this, kOpen); }  // PlBase 1

  uint32_t GetCaps() override {  // 3
    return d_.fourthRevision ? boardio::Caps(*this, devcap::kReload) : boardio::Caps(*this);
  }

  HRESULT SetExpoTime(uint32_t micros) override {  // 13
    const rules::Exposure e = Expose(micros);
    LOG_DEBUG("%s: vmax = %u, precise = %u, initlength = %u", "SetExpoTimeInternal", e.frame, Pl().preciseRate.load(),
              line_);
    const uint32_t shutterClocks = line_ * e.shutter;
    const uint64_t minFrameClocks = uint64_t{minFrame_} * line_;
    BulkList list(kBoardTarget);
    list.Bridge(sensor5440::kShutterLow, e.shutter & 0xFF).Bridge(sensor5440::kShutterHigh, (e.shutter >> 8) & 0xFF);
    boardio::AddTimingRecords(list, {e.lines, e.frame, e.shutter, e.ticks, shutterClocks, minFrameClocks}, kFrameHigh,
                              kFrameLow);
    return SendBulk(*this, list);
  }

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    const uint16_t code = ReciprocalGainCode(gain);
    BulkList list(kBoardTarget);
    list.Bridge(sensor5440::kGainLow, code & 0xFF).Bridge(sensor5440::kGainHigh, (code >> 8) & 0x07);
    return SendBulk(*this, list);
  }

  // The depth flag with the frame memory's strobe raised around a FIFO
  // reset; the line and the frame memory follow.
  void SetHighBitDepth(bool) override {  // 20
    bWriteReg(bulkreg::kFlushStrobe, 1);
    host::SleepMs(1);
    bFifoReset();
    host::SleepMs(1);
    bWriteReg(kHighBitDepth, HighBitDepth() ? 1 : 0);
    SetBandwidth(Pl().bandwidth, true);
    bWriteReg(bulkreg::kFlushStrobe, 0);
  }

  void SetTriggerMode() override { boardio::SwitchTriggerMode(*this, Io(), Pl()); }  // 22

  // The software pulse as records or as a pair list, its failure reported.
  HRESULT Trigger(uint16_t count) override {  // 23
    return boardio::Trigger(*this, Io(), count, kGate, true, !d_.pulseAsRecords, d_.laterBoard);
  }

  HRESULT SetHeat(uint16_t level) override {  // 32
    return d_.laterBoard ? later_.SetHeat(*this, level) : CSonyCmos::SetHeat(level);
  }

  HRESULT SetTEC(int32_t on) override {  // 33
    return d_.laterBoard ? later_.SetTec(*this, on != 0) : poweredcooling::SetTec(*this, on != 0, kTec);
  }
  HRESULT SetTECTarget(int32_t target) override {  // 34
    return (d_.laterBoard ? later_ : target_).SetTecTarget(*this, target);
  }

  HRESULT SetFan(int32_t level) override {  // 35
    if (d_.laterBoard) return later_.SetFan(*this, static_cast<uint16_t>(level));
    if (static_cast<uint16_t>(level) == 0) return poweredcooling::PowerDown(*this, kTec);
    host::SleepMs(20);
    return bWriteReg(cool::kFan, 0);
  }

  HRESULT GetTemperature(int16_t* tenths) override {  // 38
    if (d_.laterBoard) return later_.Temperature(*this, tenths);
    return ReadWokenTemperature(*this, cool::kTemperature, powerSwitch != 0, tenths, true);
  }

  uint32_t GetMaxFrameRate() override { return rules::MaxFrameRate(minFrame_, line_); }  // 51
  uint32_t GetMinFrameRate() override { return rules::MinFrameRate(baseLine_); }         // 52

  // The mode's shortest frame, the frame memory, the line of the share;
  // with `apply` the precise rate again within the new limits.
  HRESULT SetBandwidth(uint32_t percent, bool apply) override {  // 54
    const uint8_t mode = Resolution();
    minFrame_ = rules::TimingOf(mode).minFrame;
    SetFrameMemory(winW_, winH_);
    baseLine_ = rules::BaseLine(mode, FastLink(), HighBitDepth());
    line_ = rules::LineOfBandwidth(baseLine_, percent);
    bWriteReg(kLineLength, static_cast<uint16_t>(line_));
    if (apply) Pl().SetPrecise(Pl().preciseRate.load());
    return S_OK;
  }

  WordList GetWordList() override {  // 64
    if (!d_.colour || d_.laterBoard) return CSonyCmos::GetWordList();
    return {kOffsets, 2};
  }

  HRESULT SetSequencerMode(int32_t mode) override {  // 68
    if (d_.fourthRevision) return CSonyCmos::SetSequencerMode(mode);
    return boardio::SetSequencerMode(*this, Pl(), static_cast<uint8_t>(mode));
  }

  HRESULT SetSequencerExpoTime(uint32_t index, uint32_t micros) override {  // 70
    if (d_.fourthRevision) return CSonyCmos::SetSequencerExpoTime(index, micros);
    const rules::Exposure e = Expose(micros);
    const uint32_t shutterClocks = line_ * e.shutter;
    BulkList list(kBoardTarget);
    list.B(kEntryIndex, index).B(boardio::kEntryExposureHigh, e.ticks >> 16);
    list.B(boardio::kEntryExposureLow, e.ticks & 0xFFFF).B(kEntryShutterTop, 0).B(boardio::kEntryShutter, e.shutter);
    list.B(boardio::kEntryFrameHigh, e.frame >> 16).B(boardio::kEntryFrameLow, e.frame & 0xFFFF);
    list.B(boardio::kEntryShutterClocksHigh, shutterClocks >> 16);
    list.B(boardio::kEntryShutterClocksLow, shutterClocks & (d_.laterBoard ? 0xFFFF : 0x0FFF));
    return SendBulk(*this, list);
  }

  // One more than the direct gain's code.
  HRESULT SetSequencerGain(uint32_t index, uint16_t gain) override {  // 71
    if (d_.fourthRevision) return CSonyCmos::SetSequencerGain(index, gain);
    BulkList list(kBoardTarget);
    list.B(kEntryIndex, index).B(kEntryGainHigh, 0).B(kEntryGain, ReciprocalGainCode(gain) + 1u);
    return SendBulk(*this, list);
  }

  HRESULT GetTecVoltage(uint32_t* voltage) override {  // 83
    return d_.fourthRevision ? CSonyCmos::GetTecVoltage(voltage) : poweredcooling::ReadTecVoltage(*this, voltage);
  }

  // The later board is asked anew; the earlier one gives the open's word.
  HRESULT GetFpgaVersion(uint16_t* version) override {  // 146
    return d_.laterBoard ? SonyBulkBoard::GetFpgaVersion(version) : GetStoredFpgaVersion(*this, version);
  }

  // 156: all zero is the mode's whole frame.
  HRESULT WriteRoi(const RECT* rect) override { return WriteRoiWithBandwidth(rect); }

  // The board's crop, biased by mode, then the frame memory and its flush.
  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {
    StoreWindow(w, h, x, y);
    const uint8_t mode = Resolution() < 3 ? Resolution() : 0;
    BulkList list(kBoardTarget);
    list.B(kWinWidth, w / 4).B(kWinHeight, h).B(kWinLeft, (x + kLeftBias[mode]) / 4);
    list.B(kWinTop, y + d_.topBias[mode]);
    SendBulk(*this, list);
    SetFrameMemory(w, h);
    DdrFlush();
    return S_OK;
  }

  // ICam 194: the output held behind the sensor's set-up, the depth, the
  // mode, the levels and the restart into a running output, the stream;
  // in trigger mode the gate and source again.
  HRESULT SensorInit(uint32_t) override {
    if (d_.laterBoard) return StartLater();
    std::vector<BulkRecord> setUp = {Board(kGate, 0)};
    AddRows(setUp, d_.setUp);
    HRESULT hr = SendBulk(*this, setUp.data(), setUp.size());
    if (hr < 0 || (hr = bWriteReg(kHighBitDepth, HighBitDepth() ? 1 : 0)) < 0) return hr;
    WriteModeTable();
    std::vector<BulkRecord> restart;
    AddRows(restart, d_.levels);
    AddRestart(restart, 5, 25);
    if ((hr = SendBulk(*this, restart.data(), restart.size())) < 0) return hr;
    if (d_.colour && (hr = IspSetup(4, 2)) < 0) return hr;
    if ((hr = bWriteReg(kStream, 1)) < 0) return hr;
    ArmInTriggerMode();
    return S_OK;
  }

  HRESULT Standby() override {  // ICam 195
    const HRESULT hr = bWriteReg(kGate, 0);
    host::SleepMs(10);
    return hr;
  }

  // ICam 196: the output held and the sensor in standby around the mode's
  // program; the gain again, the sensor restarted into a running output.
  HRESULT StillSwitch(uint32_t res, int32_t entering, int32_t still) override {
    Pl().resolution = static_cast<uint8_t>(res);
    bWriteReg(kGate, 0);
    const BulkRecord standby = BridgeRecord(kRestart, kStandbyValue);
    bWriteReg(standby.reg, standby.value);
    WriteModeTable();
    Pl().CallExpoProcGain();
    if (d_.laterBoard) {
      // One register at a time with the host's waits, the first failure
      // ending it.
      const BulkRecord on = BridgeRecord(kRestart, kRestartValue), off = BridgeRecord(kRestart, 0);
      const BulkRecord run = BridgeRecord(kRun, kRunValue);
      const uint16_t table[] = {on.reg,         on.value, kPauseRegister, 10,        off.reg, off.value,
                                kPauseRegister, 30,       run.reg,        run.value, kGate,   0xFFFF};
      const HRESULT hr = bWriteRegTable(table, static_cast<uint16_t>(std::size(table)));
      return hr < 0 ? hr : S_OK;
    }
    std::vector<BulkRecord> restart;
    AddRestart(restart, 10, 30);
    HRESULT hr = SendBulk(*this, restart.data(), restart.size());
    if (!d_.colour) return hr < 0 ? hr : S_FALSE;
    IspEn(!(entering && still));
    return DdrFlush();
  }

 private:
  CIoUsb& Io() { return static_cast<ImplUsb<Cooled5440IoCamera>&>(*this); }

  rules::Exposure Expose(uint32_t micros) {
    return rules::ExposureOf(micros, line_, Pl().preciseRate.load(), Resolution());
  }

  // The frame memory's layout as the board generation takes it.
  void SetFrameMemory(uint32_t w, uint32_t h) {
    if (d_.laterBoard) {
      SetDdrFrameRowPackets(w, h);
    } else {
      SetDdrFrameSplit(w, h);
    }
  }

  // In trigger mode the gate and the stored source again, 5 ms, the flush.
  void ArmInTriggerMode() {
    if (!triggerMode) return;
    boardio::SetBoardTrigger(*this, 1, kGate);
    Io().SetTriggerSource(Io().triggerSource);
    host::SleepMs(5);
    DdrFlush();
  }

  // The later board's start: the mode held, the output held, the set-up,
  // the depth, the levels and the sensor's restart in one list; the mode's
  // program; the output running, the processor, the stream.
  HRESULT StartLater() {
    constexpr uint8_t kStartUpMode = 3;
    std::vector<BulkRecord> start = {Board(kMode, kStartUpMode), Board(kGate, 0)};
    AddRows(start, d_.setUp);
    start.push_back(Board(kHighBitDepth, HighBitDepth() ? 1 : 0));
    AddRows(start, d_.levels);
    AddRestart(start, 5, 25);
    start.pop_back();  // the output runs after the mode's program
    HRESULT hr = SendBulk(*this, start.data(), start.size());
    if (hr < 0) return hr;
    WriteModeTable();
    if ((hr = bWriteReg(kGate, 0xFFFF)) < 0) return hr;
    if (d_.colour && (hr = IspSetup(4, 2)) < 0) return hr;
    if ((hr = bWriteReg(kStream, 1)) < 0) return hr;
    ArmInTriggerMode();
    return S_OK;
  }

  static void AddRows(std::vector<BulkRecord>& out, const RowTable& rows) {
    for (uint16_t i = 0; i < rows.count; ++i) out.push_back(Board(rows.rows[i].reg, rows.rows[i].value));
  }
  // The sensor restarted with the board's pauses, then its run and the
  // output running.
  static void AddRestart(std::vector<BulkRecord>& out, uint16_t firstMs, uint16_t secondMs) {
    out.insert(out.end(), {BridgeRecord(kRestart, kRestartValue), BulkPause(firstMs), BridgeRecord(kRestart, 0),
                           BulkPause(secondMs), BridgeRecord(kRun, kRunValue), Board(kGate, 0xFFFF)});
  }

  // The mode's readout and board mode, its whole window, the line of the
  // share, the exposure and gain again; no result.
  void WriteModeTable() {
    const uint8_t mode = Resolution() < 3 ? Resolution() : 0;
    const uint8_t* v = d_.readouts[mode];
    BulkList list(kBoardTarget);
    for (uint8_t i = 0; i < 5; ++i) list.Bridge(0x03 + i, v[i]);
    list.B(kMode, mode);
    SendBulk(*this, list);
    SetWindow(static_cast<uint16_t>(FullWidth()), static_cast<uint16_t>(FullHeight()), 0, 0);
    SetBandwidth(Pl().bandwidth, false);
    Pl().CallExpoProcBoth();
  }

  const Cooled5440IoDesc& d_;
  BoardCooling target_;  // the cooler's target through a single-precision degree
  // The later board's cooler, fan and heater: a cooler whose drive fails to
  // set up is left unpowered and its switch says so.
  BoardCooling later_;
  uint32_t minFrame_ = 3728;
  uint32_t baseLine_ = 690;
};

}  // namespace

ICam* NewCooled5440IoCamera(const Cooled5440IoDesc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                            const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Cooled5440IoCamera>>(path, std::move(cfg), model, desc);
}

}  // namespace vantrel
