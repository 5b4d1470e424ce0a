// SCMOS09050KPA: a colour 3008 x 3008 sensor reached only through the
// board's bridge registers (0x1000 + page) in bulk lists, read in full or
// binned 2 x 2 and 3 x 3 in the sensor, with a low-noise readout and a
// high-full-well setting; the board times lines (B 0x0700, clocks of 72 MHz)
// and frames and keeps them in its memory. Its readout programs are known
// only in part: the camera runs against the simulator only.
// Its exposure, gain, black level, line lengths, window and frame memory
// are the 3008 x 3008 sensor's rules (sensor_3008_rules.h), which the cooled
// cameras of the sensor share. A class of its own: its chip, start-up
// program and long-exposure timer trigger are none of the cooled family's.
#include <cstdint>

#include "device/pl_base.h"
#include "host/clock.h"
#include "models/common/bridge_switches.h"
#include "models/common/sensor_3008_rules.h"
#include "models/core/register_program.h"
#include "models/core/sensor_rules.h"
#include "models/group02/factories.h"
#include "models/group02/scmos09050kpa.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_bulk.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

constexpr uint32_t kFullSize = 3008;
constexpr SonyBulkSensor kSensor = {0, 96, 24, false, false, true, 1000, kFullSize, 1};
constexpr uint16_t kTailLightVersion = 0x420;  // FPGA versions from this one have a tail light
constexpr uint32_t kLongSingleExposureUs = 5000000;

namespace m = group02::scmos09050kpa;
namespace sr = m::sensor;
using m::ModeProgram;

constexpr RoiRule kRoi = {16, 12, kAllResolutions, 0, 0, 96, 24, false};

constexpr RegProgram kWake = Program(ProgramTarget::kBoard, ProgramEnd::kEach, m::kWakeRows);

class Scmos09050kpa : public SonyBulkBoard<Scmos09050kpa> {
 public:
  static constexpr UsbModelConsts kUsb = SonyBulkConsts(m::kOpen.id, 180.0);

  Scmos09050kpa(const CamModel* model, Implcfg* cfg, const char16_t* path) : SonyBulkBoard(kSensor, model, cfg, path) {}

  HRESULT OpenUSB() override { return OpenWithChipCheck(*this, m::kOpen); }  // PlBase 1

  uint32_t GetCaps() override {  // 3
    return BoardCapsOf(*this, {0, devcap::kTailLight, kTailLightVersion});
  }

  // The sensor's shutter and the board's frame and long-exposure timer:
  // the frame period less 0.3 s, wrapping for shorter frames as the board
  // expects.
  HRESULT SetExpoTime(uint32_t micros) override {  // 13
    const sensor3008::Exposure e = sensor3008::ExposureOf(micros, line_, winH_, Resolution(), Pl().GetLowNoise());
    return SendBulkRows(*this, sensor3008::ExposureRows(e, sensor3008::kLaterBoard));
  }

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    return SendBulkRows(*this, sensor3008::GainRows(gain));
  }

  HRESULT SetSpeed(uint16_t level) override {  // 16
    WriteDdrFrame(winW_, winH_);
    line_ = sensor3008::LineOf(level, Resolution(), FastLink(), HighBitDepth(), Pl().GetLowNoise());
    return bWriteReg(bulkreg::kLineLength, static_cast<uint16_t>(line_));
  }
  using PlBase::SetSpeed;

  void SetHighBitDepth(bool) override {  // 20
    if (Resolution() == 0) WriteModeTable();
    bWriteReg(bulkreg::kHighBitDepth, HighBitDepth() ? 1 : 0);
    WriteDdrFrame(winW_, winH_);
    ReapplySpeed();
  }

  void SetTriggerMode() override {  // 22
    Trigger(triggerMode ? 0 : 0xFFFF);
    host::SleepMs(20);
    bFifoReset();
    host::SleepMs(30);
  }

  // A single exposure longer than 5 s runs on the board's long-exposure
  // timer; any other count re-arms the frame counter. Each path stops at
  // its first failed write.
  HRESULT Trigger(uint16_t count) override {  // 23
    const bool longSingle = count == 1 && Pl().CurExpoTime() > kLongSingleExposureUs;
    const RegRow arm[] = {m::kRearmPause, m::kArmRows[0], m::kArmRows[1], {bulkreg::kFrameCounter, count}};
    HRESULT hr;
    if ((hr = longSingle ? WriteRows(m::kLongTriggerOpen) : WriteRows(m::kTriggerOpen)) < 0 || (hr = DdrFlush()) < 0 ||
        (hr = longSingle ? WriteRows(m::kLongTriggerRun) : WriteRows(arm)) < 0)
      return hr;
    return S_OK;
  }

  HRESULT NormalizeRoi(RECT* rect) override {  // 25
    NormalizeRoiRule(rect, kRoi, Resolution(), FullWidth(), FullHeight());
    return S_OK;
  }

  HRESULT SetBlackLevel(uint16_t level) override {  // 37
    return SendBulkRows(*this, sensor3008::BlackLevelRows(level, HighBitDepth()));
  }

  // Only the full-resolution readout has a low-noise form.
  HRESULT SetLowNoise(int32_t) override {  // 39
    if (Resolution() != 0) return S_OK;
    SendFullProgram();
    bWriteReg(bulkreg::kCropTop, Pl().GetLowNoise() ? 17 : 19);
    ReapplySpeed();
    return S_OK;
  }

  HRESULT GetFpgaVersion(uint16_t* version) override { return GetStoredFpgaVersion(*this, version); }  // 146

  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {
    WriteDdrFrame(w, h);
    StoreWindow(w, h, x, y);
    // The board's crop from column 0 at full resolution.
    SendBulkRows(*this, sensor3008::WindowRows(Resolution(), w, h, x, y, sensor3008::kLaterBoard, 0,
                                               Pl().GetLowNoise() ? 17 : 19));
    return ReapplySpeed();
  }

  HRESULT SensorInit(uint32_t) override {  // ICam 194, after the pipeline's first step
    RunProgramWith(kWake, [this](ProgramTarget, uint16_t reg, uint16_t value) { return bWriteReg(reg, value); });
    HRESULT hr = SendBulk(*this, m::kStartProgram, sizeof m::kStartProgram / sizeof m::kStartProgram[0]);
    if (hr < 0 || (hr = bWriteReg(bulkreg::kHighBitDepth, HighBitDepth() ? 1 : 0)) < 0) return hr;
    bridgeswitch::SetHighFullwell(*this, Pl().highFullwell != 0);  // taken at each start only
    WriteModeTable();
    for (const auto& row : m::kAfterModeRows) WriteBridged(row[0], static_cast<uint8_t>(row[1]));
    host::SleepMs(10);
    if (!triggerMode) bWriteReg(bulkreg::kFrameCounter, 0xFFFF);
    return bWriteReg(bulkreg::kStream, 1);
  }

  // The sensor in standby, then the fan off (slot 35; this camera has none,
  // so its answer does not count).
  HRESULT Standby() override {  // ICam 195
    bWriteReg(bulkreg::kFrameCounter, 0);
    const HRESULT hr = WriteBridged(sr::kStandby, 0x01);
    static_cast<Cam*>(this)->SetFan(0);
    return hr;
  }

 private:
  HRESULT WriteBridged(uint16_t reg, uint8_t value) {
    const BulkRecord r = BridgeRecord(reg, value);
    return bWriteReg(r.reg, r.value);
  }

  template <size_t N>
  HRESULT WriteRows(const RegRow (&rows)[N]) {
    return RunProgramWith(Program(ProgramTarget::kBoard, ProgramEnd::kStops, rows),
                          [this](ProgramTarget, uint16_t reg, uint16_t value) { return bWriteReg(reg, value); });
  }

  void Send(const ModeProgram& p) { SendBulk(*this, p.rows, sizeof p.rows / sizeof p.rows[0]); }
  void SendFullProgram() { Send(m::kFull[HighBitDepth() ? 1 : 0][Pl().GetLowNoise() ? 1 : 0]); }

  void WriteModeTable() {
    const uint8_t mode = Resolution();
    bWriteReg(bulkreg::kReadout, mode);
    if (mode == 0) {
      WriteBridged(sr::kReadoutSelector, 0x00);
      SendFullProgram();
    } else {
      Send(mode == 1 ? m::kBinned2 : m::kBinned3);
    }
    SetWindow(static_cast<uint16_t>(FullWidth()), static_cast<uint16_t>(FullHeight()), 0, 0);
  }

  // The frame memory for a w x h window.
  void WriteDdrFrame(uint32_t w, uint32_t h) {
    sensor3008::SendFrameMemory(*this, w, h, HighBitDepth(), Pl().realtime != 0, &slots_);
  }
};

}  // namespace

ICam* CreateScmos09050kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Scmos09050kpa>>(path, std::move(cfg), model);
}

}  // namespace vantrel
