// The family camera of the conversion-gain Sony sensors on bulk-list
// boards (cg_bulk_sensor.h), cooled or not: every body reads the model's
// description.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "base/trace.h"
#include "device/caps.h"
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/board_cooling.h"
#include "models/sonycmos/board_temperature.h"
#include "models/sonycmos/cg_bulk_sensor.h"
#include "models/sonycmos/powered_cooling.h"
#include "models/sonycmos/sony_bulk.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

constexpr uint16_t kHdrMode = 2;

// An explicit `frames` entry wins over the cooled board's constants, and the 180 MHz default with
// the description's chip id applies only when neither is set.
UsbModelConsts ConstsOf(const CgBulkSensor& d) {
  if (d.frames) return *d.frames;
  return d.cooled ? CooledBulkConsts(*d.cooled) : SonyBulkConsts(d.chipId, 180.0);
}

// Each override picks its behaviour from the description d_ and, where a feature is absent, hands
// the call to the base class. The values that change at run time, such as gps_ and the line time
// line_, are set by SensorInit and SetSpeed and read by later calls.
class CgBulkCamera : public SonyBulkBoard<CgBulkCamera> {
  using Board = SonyBulkBoard<CgBulkCamera>;

 public:
  // The chip the open polls is the description's (usb_), not this.
  static constexpr UsbModelConsts kUsb = SonyBulkConsts(0, 180.0);

  // `desc` is kept by reference, so it must outlive the camera. An initialWidth of 0 leaves the
  // base's window width in place.
  CgBulkCamera(const CamModel* model, Implcfg* cfg, const char16_t* path, const CgBulkSensor& desc)
      : Board(desc.sensor, model, cfg, path),
        d_(desc),
        usb_(ConstsOf(desc)),
        cooling_(desc.cooled && desc.cooled->bulkCooling ? BoardCooling::Writes::kBulk
                                                         : BoardCooling::Writes::kSingle) {
    highByteNumbers_ = desc.highByteNumbers;
    if (desc.initialWidth) winW_ = desc.initialWidth;
  }

  HRESULT OpenUSB() override {  // PlBase 1
    // The description's own chip check comes first, then the cooled board's; a board with neither
    // polls the chip id held in usb_.
    if (d_.open) return OpenWithChipCheck(*this, *d_.open);
    return d_.cooled ? OpenWithChipCheck(*this, d_.cooled->open) : UsbOpenWithChipId(*this, usb_);
  }
  // PlBase 3: with a GPS unit the frame ends in the long trailer.
  int ReadFrame(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort) override {
    // usb_ is const and shared by all frames, so the trailer length is changed in a copy. gps_ can
    // be non-zero only after SensorInit found d_.cooled set, which is why the pointer is followed
    // here without a test.
    UsbModelConsts c = usb_;
    if (gps_) c.trailerBytes = d_.cooled->gpsTrailerBytes;
    return UsbReadFrame(*this, *this, c, frame, width, height, abort);
  }
  void IspEnable() override { UsbIspEnable(*this, usb_); }

  uint32_t GetCaps() override {  // 3
    devcap::CapsRule rule{devcap::kReload | (d_.hdrKb != CgHdrKb::kNone ? devcap::kHdrKb : 0u)};
    if (d_.cooled) {
      rule.fromFpga = devcap::kTailLight;
      rule.fpgaVersion = d_.cooled->tailLightVersion;
    }
    return BoardCapsOf(*this, rule);
  }

  HRESULT SetExpoTime(uint32_t micros) override {  // 13
    const uint32_t lines = ExposureLines(micros, LineClockMHz(), d_.leastLines);
    const bool hdr = Hdr();
    // The rule is indexed by [binned][HDR]. With the rules {1, 90} and {2, 180}, a 1080-line
    // window gives a frame of 1170 lines in linear mode and 2340 in HDR.
    const uint32_t frame = CgFrameLines(d_.frame[Resolution() != 0 ? 1 : 0][hdr ? 1 : 0], winH_, triggerMode);
    return WriteCgLines(lines, frame, d_.longShutter[hdr ? 1 : 0], d_.shutterMargin);
  }

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    // Only mode 1 counts as HCG, so in the whole-percent form LCG and HDR both use the gain
    // unscaled.
    const bool hcg = ConversionGainMode() == 1;
    const uint32_t code = d_.gainForm == CgGainForm::kScaled ? CgGainCode(gain) : CgWholeGainCode(gain, hcg);
    return WriteHeldGain(code, d_.gainRegister);
  }

  HRESULT SetSpeed(uint16_t level) override {  // 16
    // The frame memory is sized from the current window, with extra words when a GPS unit answered
    // at start-up; otherwise d_.cooled is not touched, as it may be null.
    SetDdrFrame(winW_, winH_, gps_ ? d_.cooled->gpsExtraWords : 0);
    line_ = CgLineTime(d_, level, Resolution() != 0, HighBitDepth(), Hdr(), FastLink());
    if (!d_.lineRegister) return bWriteReg(bulkreg::kLineLength, static_cast<uint16_t>(line_));
    // The sensor holds the line time in two 8-bit registers, so both are written between hold 1
    // and hold 0 to take effect together. A line time of 1200 (0x4B0) goes out as 0xB0, then 0x04.
    bWriteSonyI2C(sonyreg::kHold, 1);
    bWriteSonyI2C(d_.lineRegister, line_ & 0xFF);
    bWriteSonyI2C(d_.lineRegister + 1, (line_ >> 8) & 0xFF);
    bWriteReg(bulkreg::kLineLength, static_cast<uint16_t>(line_));
    return bWriteSonyI2C(sonyreg::kHold, 0);
  }
  using PlBase::SetSpeed;

  // The argument is ignored in favour of the depth the library holds. The speed follows because
  // CgLineTime can depend on the depth.
  void SetHighBitDepth(bool) override {  // 20
    bWriteReg(bulkreg::kHighBitDepth, HighBitDepth() ? 1 : 0);
    ReapplySpeed();
  }

  void SetTriggerMode() override {  // 22
    if (d_.settleBeforeFlush)
      SwitchGateSettled();
    else
      SwitchGate();
    // SetExpoTime picks the frame offset by triggerMode, so a board whose two offsets differ needs
    // its exposure worked out again after the switch.
    if (!d_.exposeAfterGate) return;
    LOG_DEBUG("%s", "CallExpoProcTime");
    Pl().ExpoProcTime(true);
  }

  HRESULT Trigger(uint16_t count) override {  // 23
    if (d_.trigger == CgTriggerForm::kFlushed) return SonyBulkBoardBase::Trigger(count);
    // The counter is stopped with 0 before the new count goes in. The kFlushed form leaves the
    // whole sequence to the base class.
    bWriteReg(bulkreg::kFrameCounter, 0);
    return bWriteReg(bulkreg::kFrameCounter, count);
  }

  HRESULT SetCG(int32_t mode) override {  // 36
    // Modes 0 and 1 are the linear ones, LCG and HCG; any other value takes the HDR path.
    const bool linear = mode == 0 || mode == 1;
    switch (d_.cgSwitch) {
      case CgSwitchForm::kGainAfter:
        ExposeAgain();
        WriteModeSet(mode);
        // The gain comes last because its code can depend on the conversion-gain mode.
        return ReapplyGain();
      case CgSwitchForm::kSetFirst:
        SendRows(linear ? d_.linear : d_.hdr);
        ExposeAgain();
        WriteBoardMode(mode);
        // The black level is set anew because SetBlackLevel may write fixed values in HDR and the
        // caller's level in linear modes.
        if (!linear || d_.blackOnLinearSwitch) Pl().ApplyBlackLevel();
        return Pl().CallExpoProcGain();
      case CgSwitchForm::kFlushAndSpeed:
        ExposeAgain();
        DdrFlush();
        WriteModeSet(mode);
        // Line times may be keyed by HDR (CgLineKey::kHdr), so this form renews the speed before
        // the gain.
        ReapplySpeed();
        return ReapplyGain();
    }
    // Reached only if cgSwitch holds a value outside its enumeration, since each case returns.
    return E_UNEXPECTED;
  }

  HRESULT SetBlackLevel(uint16_t level) override {  // 37
    if (d_.black == CgBlackForm::kSensorAndBoard) return WriteBoardBlackLevel(level);
    // In HDR `level` is not used: the two bytes come from the description.
    if (!Hdr()) return WriteCgBlackLevel(level, 0);
    bWriteSonyI2C(sonyreg::kBlackLow, d_.hdrBlack[0]);
    return bWriteSonyI2C(sonyreg::kBlackHigh, d_.hdrBlack[1]);
  }

  HRESULT GetTemperature(int16_t* tenths) override {  // 38
    switch (d_.thermometer) {
      case CgThermometer::kScaled:
        return ReadBoardThermometer(*this, d_.thermometerRegister, tenths);
      case CgThermometer::kCount:
        return ReadBoardRegisterTemperature(*this, d_.thermometerRegister, tenths);
      case CgThermometer::kCooler:
        return cooling_.Temperature(*this, tenths);
      case CgThermometer::kFamily:
        return ReadFamilyBoardTemperature(*this, tenths);
      case CgThermometer::kNone:
        break;
    }
    return SonyBulkBoardBase::GetTemperature(tenths);
  }

  // A large K saturates the 8-bit register and the 16-bit factor instead
  // of wrapping round to a small value.
  HRESULT SetHdrKb(uint32_t k, uint32_t b) override {  // 98
    if (d_.hdrKb == CgHdrKb::kNone) return SonyBulkBoardBase::SetHdrKb(k, b);
    if (d_.hdrKb == CgHdrKb::kBoardScaled) {
      // The limit is applied before the cast: K = 100 gives 128, while K = 60000 gives 76800 and
      // is held at 65535.
      bWriteReg(bulkreg::kHdrFactor, static_cast<uint16_t>(std::min(std::trunc(k * 1.28), 65535.0)));
      return bWriteReg(bulkreg::kHdrOffset, static_cast<uint16_t>(b));
    }
    // One intermediate x drives both the sensor register and the board factor. K = 1 gives x =
    // 3400, so the register gets 34 and the factor 9 x 10^0.51, truncated to 29. From a K of about
    // 38,600 the register stays at 255.
    const double x = (static_cast<uint16_t>(k) - 1.0) * 0.5725714733911134 + 3400.0;
    bWriteSonyI2C(d_.hdrKbRegister, static_cast<uint16_t>(std::min(std::trunc(x * 0.01), 255.0)));
    bWriteReg(bulkreg::kHdrFactor,
              static_cast<uint16_t>(std::min(std::trunc(9.0 * std::pow(10.0, x * 0.00015)), 65535.0)));
    return bWriteReg(bulkreg::kHdrOffset, static_cast<uint16_t>(b));
  }

  // The cooled boards' lights, cooling and TEC voltage.
  HRESULT SetLEDState(uint16_t i, uint16_t state, uint16_t period) override {  // 26
    // A kFirstOnly board refuses any light but number 0. A cooled board ignores both index and
    // period and passes the state alone.
    if (d_.light == CgLight::kFirstOnly) return i != 0 ? E_NOTIMPL : WriteLight(state);
    return d_.cooled ? WriteLight(state) : Board::SetLEDState(i, state, period);
  }
  HRESULT SetHeat(uint16_t level) override {  // 32
    return d_.cooled ? cooling_.SetHeat(*this, level) : SonyBulkBoardBase::SetHeat(level);
  }
  HRESULT SetTEC(int32_t on) override {  // 33
    return d_.cooled ? cooling_.SetTec(*this, on != 0) : SonyBulkBoardBase::SetTEC(on);
  }
  HRESULT SetTECTarget(int32_t t) override {  // 34
    return d_.cooled ? cooling_.SetTecTarget(*this, t) : SonyBulkBoardBase::SetTECTarget(t);
  }
  HRESULT SetFan(int32_t level) override {  // 35
    // The switch registers take precedence, even over the cooled board's own fan control.
    if (d_.fanSwitches) return poweredcooling::SwitchFan(*this, level);
    return d_.cooled ? cooling_.SetFan(*this, level) : SonyBulkBoardBase::SetFan(level);
  }
  HRESULT GetTecVoltage(uint32_t* voltage) override {  // 83
    if (!d_.cooled) return Board::GetTecVoltage(voltage);
    return poweredcooling::ReadTecVoltage(*this, voltage, cooledreg::kTecVoltage);
  }
  HRESULT SetTailLight(int32_t on) override {  // 121
    return d_.cooled ? WriteLight(static_cast<uint16_t>(on)) : Board::SetTailLight(on);
  }
  // 131: the cooled boards' line time in nanoseconds.
  uint32_t DeviceQuery() override {
    // Clocks divided by MHz are microseconds, hence the factor of 1000: 1200 clocks at 24 MHz are
    // 50000 ns. The product is taken in double, so it cannot overflow 32 bits.
    return d_.cooled ? static_cast<uint32_t>(line_ * 1000.0 / LineClockMHz()) : Board::DeviceQuery();
  }
  HRESULT GetFpgaVersion(uint16_t* version) override {  // 146, the open's when it kept it
    return d_.cooled ? GetStoredFpgaVersion(*this, version) : Board::GetFpgaVersion(version);
  }

  HRESULT WriteRoi(const RECT* rect) override {  // 156
    // The window goes first because SetSpeed sizes the frame memory from winW_ and winH_.
    const HRESULT hr = Board::WriteRoi(rect);
    return d_.speedAfterRoi ? ReapplySpeed() : hr;
  }

  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {
    // With the binned rule {1, 16, 0, true, 10, true}, a 960 x 540 window at 64, 32 becomes column
    // 64, width 976, row 32, height 556, and a crop from 16, 42. The unpadded w and h are passed
    // along as well.
    const CgWindow c = CgWindowOf(d_.window[Resolution() != 0 ? 1 : 0], w, h, x, y);
    return SendCgWindow(c.column, c.width, c.row, c.height, w, h, c.cropX, c.cropY);
  }

  HRESULT SensorInit(uint32_t) override {  // ICam 194, after the pipeline's first step
    // Read ahead of the rest of the start-up, since ReadFrame and SetSpeed both depend on it. A
    // board without GPS support keeps 0.
    if (d_.cooled && d_.cooled->gps) gps_ = ReadGpsWord();
    HRESULT hr = BeginStartUp();
    if (hr < 0) return hr;
    for (size_t i = 0; i < d_.singles.count; ++i) hr = bWriteSonyI2C(d_.singles.rows[i].reg, d_.singles.rows[i].value);
    if (d_.singlesChecked && hr < 0) return hr;
    // The two program flags are independent: with both set, as in the 1920 x 1080 description, the
    // program is sent before the mode list and again after the full window.
    if (d_.programBeforeMode) SendProgram();
    SendRows(d_.mode);
    SetWindow(static_cast<uint16_t>(FullWidth()), static_cast<uint16_t>(FullHeight()), 0, 0);
    if (d_.programAfterMode) SendProgram();
    if (d_.wakeSingly)
      WriteSingly(d_.wake);
    else
      SendRows(d_.wake);
    if (d_.afterWake == CgAfterWake::kLinearSet) SendRows(d_.linear);
    // This puts the sensor back in the conversion-gain mode the library already holds, so a
    // restart does not lose it.
    if (d_.afterWake == CgAfterWake::kHeldMode) WriteModeSet(ConversionGainMode());
    host::SleepMs(10);
    // Free running gets a count of 0xFFFF; in trigger mode the counter is left for Trigger to
    // load.
    if (!triggerMode) bWriteReg(bulkreg::kFrameCounter, 0xFFFF);
    WriteSingly(d_.atStream);
    // The stream is enabled last, once the window, the mode and the atStream rows are in place.
    return bWriteReg(bulkreg::kStream, 1);
  }

 private:
  // With the default clockVersion of 0, a version of 0 or more never selects earlyClockMHz.
  // Exposure and DeviceQuery share this clock, so they agree on the length of a line.
  double LineClockMHz() const { return fpgaVersion < d_.clockVersion ? d_.earlyClockMHz : d_.lineClockMHz; }

  // Rows as single writes, each its own request.
  void WriteSingly(const CgRows& rows) {
    for (size_t i = 0; i < rows.count; ++i) {
      const CgRow& r = rows.rows[i];
      const CgValue v = CgRowValue(r, HighBitDepth(), Resolution() != 0);
      // A full-resolution-only row is left out of a binned readout altogether, not sent with a
      // substitute value.
      if (!v.sent) continue;
      if (r.board)
        bWriteReg(r.reg, v.value);
      else
        bWriteSonyI2C(r.reg, v.value);
    }
  }

  // Applies the same row choice as WriteSingly but gathers the rows into one bulk list, keeping
  // their order. Depth(0x3A50, 0x62, 0xFF) adds 0x62 at 8 bits and 0xFF at high bit depth.
  HRESULT SendRows(const CgRows& rows) {
    BulkList list = List();
    for (size_t i = 0; i < rows.count; ++i) {
      const CgRow& r = rows.rows[i];
      const CgValue v = CgRowValue(r, HighBitDepth(), Resolution() != 0);
      if (!v.sent) continue;
      if (r.board)
        list.B(r.reg, v.value);
      else
        list.S(r.reg, v.value);
    }
    return SendBulk(*this, list);
  }

  void SendProgram() { SendBulk(*this, d_.program, d_.programCount); }

  void ExposeAgain() {
    LOG_DEBUG("%s", "CallExpoProcTime");
    Pl().ExpoProcTime(true);
  }

  // The board's gain mode, and the sensor's linear mode outside HDR.
  void WriteBoardMode(int32_t mode) {
    const bool linear = mode == 0 || mode == 1;
    bWriteReg(bulkreg::kGainMode, linear ? 0 : kHdrMode);
    if (linear) bWriteSonyI2C(sonyreg::kLinearMode, static_cast<uint16_t>(mode));
    // Register 0 in hdrModeRow means there is no extra row.
    if (!linear && d_.hdrModeRow.reg) bWriteSonyI2C(d_.hdrModeRow.reg, d_.hdrModeRow.value);
  }
  // The register set goes out before the board's gain mode; SetCG and the kHeldMode start-up both
  // rely on this order.
  void WriteModeSet(int32_t mode) {
    SendRows(mode == 0 || mode == 1 ? d_.linear : d_.hdr);
    WriteBoardMode(mode);
  }

  const CgBulkSensor& d_;
  const UsbModelConsts usb_;
  BoardCooling cooling_;
  uint16_t gps_ = 0;  // the GPS unit's word at the last start; 0 without one
};

}  // namespace

// The scaled gain is capped before the cast, because converting a double beyond the range of
// uint16_t is undefined. In HCG a gain of 150 becomes 250.5 and is cut to 250, while 40000 becomes
// 66800 and is held at 65535.
uint16_t CgWholeGainCode(uint16_t gain, bool hcg) {
  const double scaled = gain * 1.67;
  return GainCode(hcg ? static_cast<uint16_t>(scaled > 0xFFFF ? 0xFFFF : scaled) : gain, kGainSteps03dB);
}

// Ownership of `cfg` moves into the new camera, while `desc` is only referenced; CgBulkFactory
// binds it to a constant with static storage.
ICam* NewCgBulkCamera(const CgBulkSensor& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                      const CamModel* model) {
  return MakeUsbCamera<ImplUsb<CgBulkCamera>>(path, std::move(cfg), model, desc);
}

}  // namespace vantrel
