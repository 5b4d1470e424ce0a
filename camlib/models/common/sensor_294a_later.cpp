// The camera of the 8176 x 5616 Sony sensor's line on the later board
// revision (sensor_294a_desc.h): the line's sensor program sent as bulk
// lists of records (sensor target 0x0120), the board's renumbered
// registers, the frame and line length kept by the board too, the frames
// in the device's frame memory, the cooling on board registers. A failing
// cooler switch is reported and leaves the cooler unpowered. Compiled once;
// a model is its description.
#include <cstdint>

#include "device/pl_base.h"
#include "host/clock.h"
#include "models/common/sensor_294a_desc.h"
#include "models/common/sensor_294a_lists.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/board_cooling.h"
#include "models/sonycmos/powered_cooling.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_bulk.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

namespace s294 = sensor294a;
namespace sr = sensor294a::sensorreg;
namespace cr = poweredcooling::reg;

constexpr uint16_t kTarget = 0x0120;  // the sensor's records
// The smallest window 128 x 64 in every resolution and in trigger mode; the
// frame memory flushed around a FIFO reset.
constexpr SonyBulkSensor kSensor = {kTarget, 128, 64, false, false, true, 2320, 2808, 1};
constexpr uint16_t kMasterRunning = 0x10;

class Sensor294aLaterCamera : public SonyBulkBoard<Sensor294aLaterCamera> {
 public:
  // The open, trailer and processor are the description's (usb_), not these.
  static constexpr UsbModelConsts kUsb = SonyBulkConsts(0, 1.0);

  Sensor294aLaterCamera(const CamModel* model, Implcfg* cfg, const char16_t* path, const Sensor294aLaterDesc& d)
      : SonyBulkBoard(kSensor, model, cfg, path), d_(d), usb_(Consts(d)) {
    // The window starts as the whole frame: the speed lays out the frame
    // memory from it even before the first start.
    winW_ = 4128;
    winH_ = 2808;
  }

  HRESULT OpenUSB() override { return OpenWithChipCheck(*this, d_.board.open); }               // PlBase 1
  int ReadFrame(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort) override {  // PlBase 3
    return UsbReadFrame(*this, *this, usb_, frame, width, height, abort);
  }
  void IspEnable() override { UsbIspEnable(*this, usb_); }  // PlBase 4

  uint32_t GetCaps() override {  // 3
    return BoardCapsOf(*this, {devcap::kReload, devcap::kTailLight, d_.board.tailLightVersion});
  }

  HRESULT SetExpoTime(uint32_t micros) override {  // 13
    const s294::Exposure e = s294::LaterExposureOf(micros, static_cast<int32_t>(line_), Resolution(), winH_);
    BulkList list = List();
    for (const RegRow& r : s294::LaterShutterRows(e.shutter)) list.S(r.reg, r.value);
    list.B(bulkreg::kFrameLengthHigh, e.frame >> 16).B(bulkreg::kFrameLengthLow, e.frame & 0xFFFF);
    return SendBulk(*this, list);
  }

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    return SendSensor(s294::GainRows(s294::GainOf(gain, Pl().GetCG() != 0, false), false));
  }

  using PlBase::SetSpeed;
  HRESULT SetSpeed(uint16_t level) override {  // 16
    SetDdrFrame(winW_, winH_);
    const bool wide = HighBitDepth();
    line_ = s294::LineOf(level, Resolution(), FastLink(), wide, false);
    bWriteReg(bulkreg::kLineLength, static_cast<uint16_t>(line_));
    return SendSensor(s294::LineRows(s294::LaterSensorLineOf(Resolution(), wide, line_)));
  }

  void SetHighBitDepth(bool high) override {  // 20
    bLegacyInit(0);
    host::SleepMs(10);
    bWriteReg(bulkreg::kHighBitDepth, high ? 1 : 0);
    WriteModeTable();
    SetDdrFrame(winW_, winH_);
    ReapplySpeed();
    if (bWriteReg(bulkreg::kFlushStrobe, 1) >= 0) {
      host::SleepMs(1);
      if (bFifoReset() >= 0) {
        host::SleepMs(30);
        if (bWriteReg(bulkreg::kFlushStrobe, 0) >= 0) host::SleepMs(1);
      }
    }
    host::SleepMs(10);
    bLegacyInit(3);
    host::SleepMs(10);
  }

  void SetTriggerMode() override { SwitchGateReset(); }  // 22

  HRESULT SetLEDState(uint16_t, uint16_t state, uint16_t) override { return WriteLight(state); }  // 26

  HRESULT SetHeat(uint16_t level) override { return cooling_.SetHeat(*this, level); }  // 32

  // Off: the cooler unpowered, then off; on: its fan, drive and limit up to
  // the first failing write (then reported, the cooler left unpowered),
  // then powered.
  HRESULT SetTEC(int32_t on) override {  // 33
    powerSwitch = 0;
    HRESULT hr = bWriteReg(cr::kPower, 0);
    if (!on) {
      if (d_.tecOffPause) host::SleepMs(20);
      const HRESULT off = bWriteReg(cr::kTecOff, 0);
      return hr < 0 ? hr : off;
    }
    if (hr < 0 || (hr = bWriteReg(cr::kFan, 0)) < 0 || (hr = bWriteReg(cr::kTecDrive, 0)) < 0 ||
        (hr = bWriteReg(cr::kTecLimit, poweredcooling::kTecBlock.limitValue)) < 0)
      return hr;
    powerSwitch = 1;
    return bWriteReg(cr::kPower, 1);
  }
  HRESULT SetTECTarget(int32_t t) override { return cooling_.SetTecTarget(*this, t); }  // 34

  // On: the fan; off: the cooler unpowered and the fan and cooler off, the
  // first failure reported.
  HRESULT SetFan(int32_t level) override {  // 35
    if (level) return bWriteReg(cr::kFan, 0);
    powerSwitch = 0;
    HRESULT hr = bWriteReg(cr::kPower, 0);
    const HRESULT fan = bWriteReg(cr::kFanOff, 0), off = bWriteReg(cr::kTecOff, 0);
    if (hr >= 0) hr = fan;
    return hr < 0 ? hr : off;
  }

  HRESULT SetCG(int32_t mode) override {  // 36
    bWriteSonyI2C(sr::kHighGain, mode ? 1 : 0);
    return Pl().CallExpoProcGain();
  }

  HRESULT SetBlackLevel(uint16_t v) override {  // 37
    return bWriteSonyI2C(s294::kBlackLevelRegister, s294::BlackLevelByte(v, HighBitDepth()));
  }

  HRESULT GetTemperature(int16_t* t) override {  // 38
    return ReadWokenTemperature(*this, cr::kTemperature, powerSwitch != 0, t);
  }

  HRESULT SetTailLight(int32_t on) override { return WriteLight(static_cast<uint16_t>(on)); }  // 121

  HRESULT GetFpgaVersion(uint16_t* version) override { return GetStoredFpgaVersion(*this, version); }  // 146

  // The window: the sensor's list with the board's window in resolutions 0
  // and 1, the board's window alone in the binned ones; then the frame
  // memory and the speed again.
  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {
    StoreWindow(w, h, x, y);
    const uint8_t r = Resolution();
    if (r < 4) {
      const s294::Window win = s294::WindowOf(*kForms[r], w, h, x, y);
      BulkList list = List();
      for (const RegRow& row : win.sensor) list.S(row.reg, row.value);
      list.B(bulkreg::kCropWidth, win.board[0]).B(bulkreg::kCropHeight, win.board[1]);
      list.B(bulkreg::kCropLeft, win.board[2]).B(bulkreg::kCropTop, win.board[3]);
      SendBulk(*this, list);
    }
    SetDdrFrame(w, h);
    return ReapplySpeed();
  }

  HRESULT SensorInit(uint32_t) override {  // ICam 194, after the pipeline's first step
    HRESULT hr = ResetHW();
    if (hr < 0) return hr;
    const RegRow board[] = {vantrel::Pause(50),
                            {bulkreg::kReadout, Resolution()},
                            vantrel::Pause(10),
                            {bulkreg::kHighBitDepth, static_cast<uint16_t>(HighBitDepth() ? 1 : 0)}};
    if ((hr = Run(Program(ProgramTarget::kBoard, ProgramEnd::kStops, board))) < 0) return hr;
    bWriteSonyI2C(sr::kStandby, 0x13);
    bWriteSonyI2C(sr::kMaster, kMasterRunning);
    bWriteSonyI2C(sr::kClockSelect, 1);
    if ((hr = SendSensorList(s294::kClocks)) < 0 || (hr = SendSensorList(s294::kStandbyLater)) < 0) return hr;
    WriteModeTable();
    SendSensorList(s294::kStart);
    if ((hr = SendSensorList(s294::kWakeLater)) < 0) return hr;
    if (!triggerMode) bWriteReg(bulkreg::kFrameCounter, 0xFFFF);
    return bWriteReg(bulkreg::kStream, 1);
  }

  HRESULT Standby() override {  // ICam 195
    bWriteReg(bulkreg::kFrameCounter, 0);
    return bWriteSonyI2C(sr::kMaster, sr::kMasterStopped);
  }

 private:
  static UsbModelConsts Consts(const Sensor294aLaterDesc& d) {
    UsbModelConsts c = CooledBulkConsts(d.board);
    c.trailerRecorded = false;
    return c;
  }

  // The window forms of the later board: pairs of rows at 4128 x 2808 and
  // 4096 x 2160, the board's crop when binned.
  static constexpr const s294::WindowForm* kForms[4] = {&s294::k2808Form, &s294::k2160Form, &s294::kBinnedForm,
                                                        &s294::kBinnedForm};

  HRESULT Run(const RegProgram& p) {
    return RunProgramWith(p, [this](ProgramTarget, uint16_t reg, uint16_t value) { return bWriteReg(reg, value); });
  }
  template <size_t N>
  HRESULT SendSensor(const RowList<N>& rows) {
    return SendBulkRows(*this, rows.data(), rows.size(), kTarget);
  }
  template <size_t N>
  HRESULT SendSensorList(const RegRow (&rows)[N]) {
    return SendBulkRows(*this, rows, static_cast<uint16_t>(N), kTarget);
  }

  // The readout of the resolution after its board record, as one list, then
  // its whole frame as the window.
  void WriteModeTable() {
    const uint8_t r = Resolution();
    if (r < 4) {
      const bool wide = HighBitDepth();
      const RowTable lists[4] = {wide ? Rows(s294::kN16) : Rows(s294::kN8), Rows(s294::kL1), Rows(s294::kR2Later),
                                 Rows(s294::kR3Later)};
      BulkList list = List();
      list.B(bulkreg::kReadout, r);
      for (uint16_t i = 0; i < lists[r].count; ++i) list.S(lists[r].rows[i].reg, lists[r].rows[i].value);
      SendBulk(*this, list);
    }
    SetWindow(static_cast<uint16_t>(FullWidth()), static_cast<uint16_t>(FullHeight()), 0, 0);
  }

  const Sensor294aLaterDesc& d_;
  UsbModelConsts usb_;
  BoardCooling cooling_;
};

}  // namespace

ICam* NewSensor294aLaterCamera(const Sensor294aLaterDesc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                               const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Sensor294aLaterCamera>>(path, std::move(cfg), model, desc);
}

}  // namespace vantrel
