// The family camera of the uncooled 5440 x 3648 sensor on the board without
// an I/O block (uncooled_5440.h): the sensor's lists as single writes
// through the bridge (a pause row the host's wait), the exposure in the
// sensor's shutter and the board's timing as one pair list, the line of the
// bandwidth share and the precise rate's frame, the frame memory of the
// window, the focus drive and its motors.
#include "models/common/uncooled_5440.h"

#include <vector>

#include "base/hresult.h"
#include "base/trace.h"
#include "device/caps.h"
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/boards/io_board.h"
#include "models/boards/row_packets_map.h"
#include "models/common/sensor_5440.h"
#include "models/common/sensor_5440_rules.h"
#include "models/core/packet_layout.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_bulk.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

namespace rules = sensor5440;
namespace reg = ioboard;

constexpr uint16_t kChipId = 0x183A;
// The chip in 0xFFFF, the version byte asked for once it answered, the
// version word in 0xFEFF.
constexpr BoardChipCheck kOpen = {0xFFFF, kChipId, 100, 0, true, reg::kFpgaVersion, false, true};
// The trailer's ticks a microsecond.
constexpr double kTickMHz = 102.094;

// Board registers beyond the I/O-line boards' names.
constexpr uint16_t kReset = 0xE000, kMode = sonyboard::kReadoutMode, kSensorRun = 0xB900;
// The frame's rows in the board's 1024-byte packets: the row's rest and
// packets, and the frame's packets.
using rowpackets::kRowPackets, rowpackets::kFramePackets;
// The focus drive: its direction, its step (0 then 1) and its pulse (0
// then 1); the motor's number and its index and position.
constexpr uint16_t kFocusDirection = 0xC900, kFocusStep = 0xC000, kFocusPulse = 0xC200;
constexpr uint16_t kMotorNumber = 0xCD00, kMotorIndex = 0xCE00, kMotorPosition = 0xCF00;
// The gate's two states.
constexpr uint16_t kHeld = 0, kRunning = 0xFFFF;
// The sensor's restart (page 0 register 0x00), standby, and run (0x01 = 0x11).
constexpr uint8_t kRestart = 0x00, kRun = 0x01;
constexpr uint8_t kRestartValue = 0x02, kStandbyValue = 0x03, kRunValue = 0x11;
// The pace word beside the line by link and sample width.
constexpr uint16_t kPaceFastWide = 1500, kPaceFast = 2, kPaceSlowWide = 31000, kPaceSlow = 13000;

// The window's bias by mode (the board's column unit is 4).
constexpr uint16_t kLeftBias[3] = {92, 48, 32};
constexpr uint16_t kTopBias[3] = {40, 14, 14};

// Capabilities: 1 from a version word of 264 on; the other two by
// catalogue bit 56 and the version byte.
constexpr devcap::CapsRule kCaps = {0, 1, 264, true};

constexpr SonyBulkSensor kBulk = {kBoardTarget, 256, 32, false, false, true, 690, 3648, 1};

class Uncooled5440Camera : public SonyBulkBoard<Uncooled5440Camera> {
 public:
  static constexpr UsbModelConsts kUsb = SonyBulkConsts(kChipId, kTickMHz);

  Uncooled5440Camera(const CamModel* model, Implcfg* cfg, const char16_t* path, const Uncooled5440Desc& desc)
      : SonyBulkBoard(kBulk, model, cfg, path), d_(desc) {
    StoreWindow(5440, 3648, 0, 0);
  }

  HRESULT OpenUSB() override { return OpenWithChipCheck(*this, kOpen); }  // PlBase 1

  // PlBase 3: a still keeps the second frame.
  int ReadFrame(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort) override {
    return UsbReadFrameStillSecond(*this, *this, kUsb, frame, width, height, abort);
  }

  uint32_t GetCaps() override { return BoardCapsOf(*this, kCaps); }  // 3

  HRESULT SetExpoTime(uint32_t micros) override {  // 13
    const rules::Exposure e = rules::ExposureOf(micros, line_, Pl().preciseRate.load(), Resolution());
    LOG_DEBUG("%s: vmax = %u, precise = %u, initlength = %u", "SetExpoTimeInternal", e.frame, Pl().preciseRate.load(),
              line_);
    return SendPairRows(*this, rules::ExposureRows(e, line_, minFrame_));
  }

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    return SendPairRows(*this, rules::GainRows(gain));
  }

  void SetHighBitDepth(bool) override {  // 20
    bWriteReg(reg::kHighBitDepth, HighBitDepth() ? 1 : 0);
    SetBandwidth(Pl().bandwidth, true);
  }

  uint32_t GetMaxFrameRate() override { return rules::MaxFrameRate(minFrame_, line_); }  // 51
  uint32_t GetMinFrameRate() override { return rules::MinFrameRate(baseLine_); }         // 52

  // The mode's shortest frame, the frame memory, the line of the share and
  // its pace; with `apply` the precise rate again. Failed writes are not
  // looked at.
  HRESULT SetBandwidth(uint32_t percent, bool apply) override {  // 54
    const uint8_t mode = Resolution();
    minFrame_ = rules::TimingOf(mode).minFrame;
    SetDdrFrame(winW_, winH_);
    const bool fast = FastLink(), wide = HighBitDepth();
    baseLine_ = rules::BaseLine(mode, fast, wide);
    line_ = rules::LineOfBandwidth(baseLine_, percent);
    bWriteReg(reg::kLineLength, static_cast<uint16_t>(line_));
    bWriteReg(reg::kLinePace, fast ? (wide ? kPaceFastWide : kPaceFast) : (wide ? kPaceSlowWide : kPaceSlow));
    if (apply) Pl().SetPrecise(Pl().preciseRate.load());
    return S_OK;
  }

  // 0 and 1 choose the direction and step the drive; any other value
  // pulses it. The first failing write ends the move with its failure.
  HRESULT SetFocusPos(int32_t value) override {  // 93
    std::vector<RegRow> rows;
    if (value == 0 || value == 1) {
      rows = {{kFocusDirection, static_cast<uint16_t>(value == 0 ? 1 : 0)}, {kFocusStep, 0}, {kFocusStep, 1}};
    } else {
      rows = {{kFocusStep, 0}, {kFocusPulse, 0}, {kFocusPulse, 1}};
    }
    return WriteEach(rows);
  }

  HRESULT SetMotorNumber(uint32_t number) override {  // 111
    return bWriteReg(kMotorNumber, static_cast<uint16_t>(number));
  }

  HRESULT SetMotorPos(uint32_t index, int32_t position) override {  // 112
    const uint16_t pairs[] = {kMotorIndex, static_cast<uint16_t>(index), kMotorPosition,
                              static_cast<uint16_t>(position)};
    return bWriteRegBulk(sizeof pairs, pairs);
  }

  HRESULT GetFpgaVersion(uint16_t* version) override { return GetStoredFpgaVersion(*this, version); }  // 146

  // 156: all zero is the mode's whole frame.
  HRESULT WriteRoi(const RECT* rect) override { return WriteRoiWithBandwidth(rect); }

  // The board's crop, biased by mode, then the frame memory; failed writes
  // are not looked at.
  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {
    StoreWindow(w, h, x, y);
    const uint8_t mode = Mode();
    bWriteReg(reg::kCropWidth, w / 4);
    bWriteReg(reg::kCropHeight, h);
    bWriteReg(reg::kCropLeft, static_cast<uint16_t>((x + kLeftBias[mode]) / 4));
    bWriteReg(reg::kCropTop, static_cast<uint16_t>(y + kTopBias[mode]));
    SetDdrFrame(w, h);
    return S_OK;
  }

  // ICam 194: the output held behind the sensor's set-up, the depth, the
  // mode, the levels and the restart into a running output, the processor
  // and the stream. The first failure ends it.
  HRESULT SensorInit(uint32_t) override {
    std::vector<RegRow> setUp = {{kReset, 0}, {reg::kGate, kHeld}};
    setUp.insert(setUp.end(), d_.setUp.rows, d_.setUp.rows + d_.setUp.count);
    HRESULT hr = WriteEach(setUp);
    if (hr < 0 || (hr = bWriteReg(reg::kHighBitDepth, HighBitDepth() ? 1 : 0)) < 0) return hr;
    WriteModeTable();
    std::vector<RegRow> restart(d_.levels.rows, d_.levels.rows + d_.levels.count);
    AddRestart(restart, 5, 25);
    restart.insert(restart.end(), {{kSensorRun, 1}, {kFocusDirection, 0}});
    if ((hr = WriteEach(restart)) < 0 || (hr = IspSetup(4, 2)) < 0) return hr;
    return bWriteReg(reg::kStream, 1);
  }

  HRESULT Standby() override {  // ICam 195
    const HRESULT hr = bWriteReg(reg::kGate, kHeld);
    host::SleepMs(10);
    return hr;
  }

  // ICam 196: the output held and the sensor in standby around the mode's
  // program; the gain again, the sensor restarted into a running output.
  HRESULT StillSwitch(uint32_t res, int32_t, int32_t) override {
    Pl().resolution = static_cast<uint8_t>(res);
    bWriteReg(reg::kGate, kHeld);
    WriteBridged(kRestart, kStandbyValue);
    WriteModeTable();
    Pl().CallExpoProcGain();
    std::vector<RegRow> restart;
    AddRestart(restart, 10, 30);
    return WriteEach(restart);
  }

 private:
  uint8_t Mode() { return Resolution() < 3 ? Resolution() : 0; }

  // Rows written one by one, a pause row the host's wait; the first
  // failing write ends them with its result.
  HRESULT WriteEach(const std::vector<RegRow>& rows) {
    const RegProgram p{ProgramTarget::kBoard, ProgramEnd::kStops, rows.data(), static_cast<uint16_t>(rows.size())};
    return RunProgramWith(p, [this](ProgramTarget, uint16_t r, uint16_t v) { return bWriteReg(r, v); });
  }

  // The sensor restarted with the board's pauses, then its run and the
  // output running.
  static void AddRestart(std::vector<RegRow>& out, uint16_t firstMs, uint16_t secondMs) {
    out.insert(out.end(), {Page(0, kRestart, kRestartValue),
                           vantrel::Pause(firstMs),
                           Page(0, kRestart, 0),
                           vantrel::Pause(secondMs),
                           Page(0, kRun, kRunValue),
                           {reg::kGate, kRunning}});
  }

  // The frame memory's slots as one pair list (none in real time), then
  // the rows in the board's packets; failed writes are not looked at.
  void SetDdrFrame(uint32_t w, uint32_t h) {
    SendDdrMemoryPairs(w, h);
    const PacketLayout p = LayoutOf(PacketRule::kRowPackets, w, h, HighBitDepth() ? 2 : 1);
    bWriteReg(kRowPackets, p.tail);
    bWriteReg(kFramePackets, static_cast<uint16_t>(p.packets));
  }

  // The mode's readout and board mode, its whole window, the line of the
  // share, the exposure and gain again; no result.
  void WriteModeTable() {
    const uint8_t mode = Mode();
    const uint8_t* v = d_.readouts[mode];
    std::vector<RegRow> rows;
    for (uint8_t i = 0; i < 5; ++i) rows.push_back(Page(0, static_cast<uint8_t>(0x03 + i), v[i]));
    rows.push_back({kMode, mode});
    WriteEach(rows);
    SetWindow(static_cast<uint16_t>(FullWidth()), static_cast<uint16_t>(FullHeight()), 0, 0);
    SetBandwidth(Pl().bandwidth, false);
    Pl().CallExpoProcBoth();
  }

  const Uncooled5440Desc& d_;
  uint32_t minFrame_ = 3728;
  uint32_t baseLine_ = 690;
};

}  // namespace

ICam* NewUncooled5440Camera(const Uncooled5440Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                            const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Uncooled5440Camera>>(path, std::move(cfg), model, desc);
}

}  // namespace vantrel
