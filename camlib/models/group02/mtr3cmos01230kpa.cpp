// MTR3CMOS01230KPA: a colour 1280 x 960 Sony sensor (12 bits) behind the
// board's bridge registers, read in full or as a 640 x 480 mode, with the
// camera's I/O lines. Its line clock and its I/O clock are both 24.609 MHz;
// the board keeps the frame length (0x4000/0x5000) and the line length
// (0x8000), the sensor only the shutter; the trigger gate stops and frees
// the frame counter in 0x0A00. The sensor's main start-up program is known
// only in part: the camera runs against the simulator only.
// A class of its own: an I/O-line board whose gate, frame and line registers
// differ from the bulk-list board's; no other model of the family has its
// sensor.
#include <cmath>
#include <cstdint>

#include "device/pl_base.h"
#include "host/clock.h"
#include "models/common/board_io_trigger.h"
#include "models/core/register_program.h"
#include "models/core/sensor_rules.h"
#include "models/group02/factories.h"
#include "models/group02/mtr3cmos01230kpa.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_bulk.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

namespace m = group02::mtr3cmos01230kpa;
namespace sr = m::sensor;
using m::Sen;
using m::board::kFrameCounter;
using sr::kBeforePrograms, sr::kBlackHigh, sr::kBlackLow, sr::kHighGain, sr::kOutputStopped, sr::kStandby;

constexpr boardio::Clocks kClocks = {24.609, 246090000, 24.609, 8, 8};
constexpr SonyBulkSensor kSensor = {m::kTarget, 320, 32, false, false, true, 1008, 960, 1};

// Gain in 0.1 dB; below unity is unity.
uint16_t GainCode(uint16_t percent) {
  const double code = std::log10(percent * 0.01) * 200;
  return code <= 0 ? 0 : static_cast<uint16_t>(code);
}

class Mtr3cmos01230kpa : public SonyBulkBoard<Mtr3cmos01230kpa> {
 public:
  static constexpr UsbModelConsts kUsb = SonyBulkConsts(m::kOpen.id, 100.0);
  static constexpr double kIoClockScale = 24.609;

  Mtr3cmos01230kpa(const CamModel* model, Implcfg* cfg, const char16_t* path)
      : SonyBulkBoard(kSensor, model, cfg, path) {}

  HRESULT OpenUSB() override { return OpenWithChipCheck(*this, m::kOpen); }  // PlBase 1

  uint32_t GetCaps() override { return boardio::Caps(*this); }  // 3

  HRESULT SetExpoTime(uint32_t micros) override {  // 13
    const boardio::Timing t = TimingOf(micros);
    BulkList list = List();
    list.Bridge(sr::kHold, 1).Bridge(sr::kShutter, t.shutter).Bridge(sr::kShutter + 1, t.shutter >> 8);
    list.Bridge(sr::kShutter + 2, t.shutter >> 16).Bridge(sr::kHold, 0);
    boardio::AddTimingRecords(list, t, ioboard::kFrameLengthHigh, ioboard::kFrameLengthLow);
    return SendBulk(*this, list);
  }

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    const uint16_t code = GainCode(gain);
    const RegRow rows[] = {Sen(sr::kHold, 1), Sen(sr::kGainLow, code & 0xFF), Sen(sr::kGainHigh, (code >> 8) & 0xFF),
                           Sen(sr::kHold, 0)};
    return Run(rows, ProgramEnd::kStops);
  }

  HRESULT StartStep() override { return boardio::StartStep(*this, Io(), kFrameCounter); }  // 19

  // The depth switch with the stream held and the frame memory reset.
  void SetHighBitDepth(bool on) override {  // 20
    boardio::SwitchSampleWidth(
        *this, on, [this] { SetBandwidth(Pl().bandwidth, true); }, kFrameCounter);
  }

  void SetTriggerMode() override { boardio::SwitchTriggerMode(*this, Io(), Pl(), kFrameCounter); }  // 22

  HRESULT Trigger(uint16_t count) override { return boardio::Trigger(*this, Io(), count, kFrameCounter); }  // 23

  HRESULT SetCG(int32_t mode) override { return bWriteSensor8(kHighGain, mode ? 0x11 : 0x01); }  // 36

  // Nine bits reach the sensor: a quarter of the level at high depth, six
  // times it (in 16 bits) at 8.
  HRESULT SetBlackLevel(uint16_t level) override {  // 37
    const uint16_t v = HighBitDepth() ? static_cast<uint16_t>(level >> 2) : static_cast<uint16_t>(level * 6);
    bWriteSensor8(kBlackLow, v & 0xFF);
    return bWriteSensor8(kBlackHigh, (v >> 8) & 1);
  }

  HRESULT DdrFlush() override { return CUsb::DdrFlush(); }  // 49

  uint32_t GetMaxFrameRate() override { return boardio::MaxFrameRate(minFrame_, line_, kClocks); }  // 51
  uint32_t GetMinFrameRate() override { return 1; }                                                 // 52

  HRESULT SetBandwidth(uint32_t percent, bool apply) override {  // 54
    const bool full = Resolution() == 0;
    minFrame_ = winH_ + (full ? 40 : 60);
    SetDdrFrame(winW_, winH_);
    if (FastLink())
      baseLine_ = full ? 408 : 360;
    else
      baseLine_ = (full ? 4080 : 3600) * (HighBitDepth() ? 2 : 1);
    line_ = LineAtBandwidth(baseLine_, percent);
    bWriteReg(ioboard::kLineLength, static_cast<uint16_t>(line_));
    if (apply) Pl().SetPrecise(Pl().preciseRate);
    return S_OK;
  }

  HRESULT SetSequencerMode(int32_t mode) override { return boardio::SetSequencerMode(*this, Pl(), mode); }  // 68
  HRESULT SetSequencerExpoTime(uint32_t index, uint32_t time) override {                                    // 70
    return boardio::SetSequencerTiming(*this, index, TimingOf(time));
  }
  HRESULT SetSequencerGain(uint32_t index, uint16_t gain) override {  // 71
    return boardio::SetSequencerGainCode(*this, index, GainCode(gain));
  }

  HRESULT GetFpgaVersion(uint16_t* version) override { return GetStoredFpgaVersion(*this, version); }  // 146

  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {  // through Cam 156
    StoreWindow(w, h, x, y);
    if (Resolution() == 0) {
      RowList<12> rows;
      rows.Add(Wide(sr::kLeft, x, 2, 0x07));
      rows.Add(Wide(sr::kTop, y, 2, 0x03));
      rows.Add(Wide(sr::kColumns, w + 16u, 2, 0x07));
      rows.Add(Wide(sr::kRows, h + 16u, 2, 0x03));
      for (RegRow& r : rows) r = Sen(r.reg, static_cast<uint8_t>(r.value));
      using namespace ioboard;  // NOLINT: the crop
      const RegRow board[] = {
          {kCropWidth, static_cast<uint16_t>(w / 4)}, {kCropHeight, h}, {kCropLeft, 2}, {kCropTop, 22}};
      for (const RegRow& r : board) rows.Add(r);
      Run(rows.data(), rows.size(), ProgramEnd::kQuiet);
    } else {
      using namespace ioboard;  // NOLINT: the crop
      const RegRow rows[] = {{kCropWidth, static_cast<uint16_t>(w / 4)},
                             {kCropHeight, h},
                             {kCropLeft, static_cast<uint16_t>(x / 4 + 2)},
                             {kCropTop, static_cast<uint16_t>(y + 10)}};
      Run(rows, ProgramEnd::kQuiet);
    }
    SetDdrFrame(winW_, winH_);
    return SetBandwidth(Pl().bandwidth, true);
  }

  HRESULT SensorInit(uint32_t) override {  // ICam 194
    HRESULT hr;
    bWriteSensor8(kBeforePrograms, 1);
    bWriteSensor8(kStandby, 1);
    bWriteSensor8(kOutputStopped, 1);
    if ((hr = Run(m::kClocksRows, ProgramEnd::kStops)) < 0 || (hr = Run(m::kMainProgram, ProgramEnd::kStops)) < 0)
      return hr;
    bWriteReg(bulkreg::kGainMode, 0);
    bWriteReg(ioboard::kHighBitDepth, HighBitDepth() ? 1 : 0);
    WriteModeTable();
    if ((hr = Run(m::kReadoutRows, ProgramEnd::kStops)) < 0) return hr;
    host::SleepMs(30);
    bWriteSensor8(kOutputStopped, 0);
    if ((hr = IspSetup(1, 4)) < 0) return hr;
    return bWriteReg(ioboard::kStream, 1);
  }

  HRESULT Standby() override {  // ICam 195
    bWriteReg(kFrameCounter, 0);
    bWriteReg(kFrameCounter, 0);
    const HRESULT hr = bWriteSensor8(kOutputStopped, 1);
    host::SleepMs(20);
    return hr;
  }

  // The camera object names the still resolution on the way in and out.
  HRESULT StillSwitch(uint32_t res, int32_t entering, int32_t) override {  // ICam 196
    Pl().resolution = still_.Target(Resolution(), res, entering);
    bWriteSensor8(kStandby, 1);
    host::SleepMs(20);
    WriteModeTable();
    host::SleepMs(20);
    bWriteSensor8(kStandby, 0);
    host::SleepMs(20);
    return S_OK;
  }

 private:
  CIoUsb& Io() { return static_cast<ImplUsb<Mtr3cmos01230kpa>&>(*this); }
  boardio::Timing TimingOf(uint32_t micros) {
    return boardio::TimingOf(micros, line_, minFrame_, Pl().preciseRate, kClocks);
  }

  // Board rows one write at a time, pauses on the device clock.
  HRESULT Run(const RegRow* rows, uint16_t count, ProgramEnd end) {
    return RunProgramWith({ProgramTarget::kBoard, end, rows, count},
                          [this](ProgramTarget, uint16_t reg, uint16_t value) { return bWriteReg(reg, value); });
  }
  template <size_t N>
  HRESULT Run(const RegRow (&rows)[N], ProgramEnd end) {
    return Run(rows, static_cast<uint16_t>(N), end);
  }

  // The mode's registers (a failed write ends them), then its full window.
  void WriteModeTable() {
    const uint8_t res = Resolution() == 0 ? 0 : 1;
    bWriteReg(bulkreg::kReadout, res);
    Run(m::kModeRows[res], ProgramEnd::kQuiet);
    SetWindow(static_cast<uint16_t>(FullWidth()), static_cast<uint16_t>(FullHeight()), 0, 0);
  }

  uint32_t minFrame_ = 1250;
  uint32_t baseLine_ = 450;
  StillReturn still_;
};

}  // namespace

ICam* CreateMtr3cmos01230kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Mtr3cmos01230kpa>>(path, std::move(cfg), model);
}

}  // namespace vantrel
