// The camera of the colour 1280 x 960 Sony sensor on the first-generation
// board (sensor_1280x960_desc.h). Compiled once; a model is its
// description. A camera of its own rather than a SonySensor: its line
// follows the window's width by link, mode and readout, its clock and its
// mode rows follow the bin/skip choice (switched inside the legacy steps
// with the stream gated), its board's rows follow the version word the open
// read, and its start-up waits for the sensor over the I2C master (or, on
// the board that reaches it through its bridge, for the board's chip), none
// of which the family camera's rows describe.
#include <cmath>
#include <cstdint>

#include "device/pl_base.h"
#include "host/clock.h"
#include "models/common/sensor_1280x960_desc.h"
#include "models/core/plain_open.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/sony_board.h"
#include "models/sonycmos/sony_usb3_pattern.h"
#include "usb/impl_usb.h"

namespace vantrel {

namespace sensor1280x960 {

uint32_t LineOf(const LineTable& t, bool usb2, uint8_t mode, bool binning, uint16_t speed, uint16_t width,
                bool highBitDepth) {
  const LineEntry& e = t.e[usb2 ? 1 : 0][mode ? 1 : 0][binning ? 1 : 0][speed > 2 ? 2 : speed];
  uint32_t line = e.value;
  if (e.form == LineForm::kQuarterWidth) line = uint32_t{width} / 4 + e.value;
  if (e.form == LineForm::kScaledWidth) line = static_cast<uint32_t>(std::trunc(width * e.factor + e.value));
  if (e.doubledHigh && highBitDepth) line *= 2;
  if (!mode && line < 360) line = 360;
  return line & ~3u;
}

}  // namespace sensor1280x960

namespace {

namespace s = sensor1280x960;

constexpr ShutterRule kShutterRule = {6, 1, 8, 8};
constexpr RoiRule kFullFrameRoi = {4, 2, 1, 1280, 960, 320, 120, false};
constexpr FrameRead kFrames = {FrameForm::kExtraByVersion, s::kNewerBoard, 0x0FFF, 100.0, 12};
constexpr FrameRead kBridgedFrames = {FrameForm::kAdded12Bare};
constexpr SensorIdWait kIdWait = OneSensorId(s::kIdRegister, s::kChipId);
// No chip check at open, the line before the first speed 1008 ticks.
constexpr SonyBoardSensor kBoard = {{}, 0, 4, 1008};
// The start's gate: run, 300 ms, held, 30 ms, then run.
constexpr RegRow kGateRun[] = {{sonyreg::kGate, 0}, {sonyreg::kGate, 0xFFFF}, Pause(300),
                               {sonyreg::kGate, 0}, {sonyreg::kGate, 0},      Pause(30),
                               {sonyreg::kGate, 0}};

class Sensor1280x960Camera : public SonyBoard<Sensor1280x960Camera> {
 public:
  static constexpr UsbModelConsts kUsb = SonyBoardConsts(4);

  Sensor1280x960Camera(const CamModel* model, Implcfg* cfg, const char16_t* path, const Sensor1280x960Desc& d)
      : SonyBoard(kBoard, model, cfg, path), d_(d) {}

  // The transport, then (unless the board is asked only on request) the
  // version word that the board rows and the frame's tail follow.
  HRESULT OpenUSB() override {  // PlBase 1
    const HRESULT hr = LegacyStepsOpen(*this);
    if (hr < 0 || d_.versionOnRequest) return hr;
    return bReadReg(Bridged() ? kBoardVersionWord : sonyreg::kFpgaVersion, &fpgaVersion);
  }

  int ReadFrame(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort) override {  // PlBase 3
    const FrameRead& form = Bridged() ? kBridgedFrames : kFrames;
    return UsbReadFrame(*this, *this, FrameReadConsts(form, fpgaVersion, kUsb), frame, width, height, abort);
  }

  HRESULT SetExpoTime(uint32_t micros) override { return WriteExposure(micros); }  // 13

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    const uint16_t c = GainCode(gain, kGainSteps01dB);
    const RegRow rows[] = {{s::kHold, 1},
                           {s::kGain, static_cast<uint16_t>(c & 0xFF)},
                           {s::kGain + 1, static_cast<uint16_t>((c >> 8) & 3)},
                           {s::kHold, 0}};
    return Run(Program(ProgramTarget::kSensor, ProgramEnd::kStops, rows));
  }

  using PlBase::SetSpeed;
  HRESULT SetSpeed(uint16_t level) override {  // 16
    lineLength_ = static_cast<int32_t>(s::LineOf(d_.lines, !Link(), Mode(), Binning(), level, width_, HighBitDepth()));
    return bWriteReg(sonyreg::kLineLength, static_cast<uint16_t>(lineLength_));
  }

  void SetHighBitDepth(bool high) override {  // 20
    bWriteReg(sonyreg::kHighBitDepth, high ? 1 : 0);
    ReapplySpeed();
  }

  HRESULT NormalizeRoi(RECT* rect) override {  // 25
    NormalizeRoiRule(rect, kFullFrameRoi, Resolution(), RowWidth(), RowHeight());
    return S_OK;
  }

  // The binned mode's readout switched between binning and skipping with
  // the stream held, inside the legacy steps (the camera object calls it
  // only in that mode).
  HRESULT SetBinSkipMode(int32_t skip) override {  // 31
    if (!d_.binSkipChoice) return SonyBoardBase::SetBinSkipMode(skip);
    bLegacyInit(0);
    bWriteReg(sonyreg::kGate, 0);
    bWriteReg(sonyreg::kGate, 0);
    if (Mode() == 1) {
      const s::ModeValues& m = Binning() ? d_.binning : d_.skipping;
      const RegRow rows[] = {
          {s::kModeRegisters[0], m.v[0]}, {s::kModeRegisters[1], m.v[1]}, {s::kModeRegisters[3], m.v[3]}};
      Run(Program(ProgramTarget::kSensor, ProgramEnd::kQuiet, rows));
      ReapplySpeed();
    }
    if (Newer()) bWriteReg(s::kSkipFlag, Binning() ? 0 : 1);
    bWriteReg(sonyreg::kGate, 0);
    bWriteReg(sonyreg::kGate, 0xFFFF);
    return bLegacyInit(3);
  }

  HRESULT GetFpgaVersion(uint16_t* version) override {  // 146
    return d_.versionOnRequest ? bReadReg(sonyreg::kFpgaVersion, version) : GetStoredFpgaVersion(*this, version);
  }

  HRESULT SensorInit(uint32_t) override { return InitSensor(); }  // ICam 194, after the pipeline's first step

  HRESULT Standby() override {  // ICam 195
    bWriteReg(sonyreg::kGate, 0);
    bWriteReg(sonyreg::kGate, 0);
    const HRESULT hr = SensorWrite(s::kReset, 1);
    host::SleepMs(20);
    return hr;
  }

 private:
  uint8_t Mode() { return Resolution() == 1 ? 1 : 0; }
  bool Bridged() const { return d_.bridgeChipId != 0; }

  // A sensor register over the I2C master, or through the bridge as the
  // board register of its page.
  HRESULT SensorWrite(uint16_t reg, uint16_t value) {
    if (!Bridged()) return bWriteSonyI2C(reg, value);
    return bWriteReg(static_cast<uint16_t>(s::kBridgeBase | ((reg >> 8) - s::kFirstPage)),
                     static_cast<uint16_t>((reg & 0xFF) << 8 | (value & 0xFF)));
  }
  HRESULT Run(const RegProgram& p) {
    return RunProgramWith(p, [this](ProgramTarget target, uint16_t reg, uint16_t value) {
      return target == ProgramTarget::kBoard ? bWriteReg(reg, value) : SensorWrite(reg, value);
    });
  }
  bool Binning() { return Mode() == 1 && Pl().skip == 0; }
  bool Newer() const { return fpgaVersion >= s::kNewerBoard; }

  // Lines of the mode's clock, the shutter counted back from the frame's
  // end; a failed sensor list leaves the frame length as it was.
  HRESULT WriteExposure(uint32_t micros) {
    const double clock = Mode() == 0 ? d_.clockFull : Binning() ? d_.clockBinning : d_.clockSkipping;
    uint32_t lines = ExposureLines(micros, clock, lineLength_);
    if (lines == 0) lines = 1;
    const uint32_t frame = Mode() == 1 ? s::kBinnedFrame : uint32_t{height_} + s::kFrameOverWindow;
    const FrameShutter fs = ApplyShutterRule(lines, frame, kShutterRule);
    const RegRow rows[] = {{s::kHold, 1},
                           {s::kShutter, static_cast<uint16_t>(fs.shutter & 0xFF)},
                           {s::kShutter + 1, static_cast<uint16_t>((fs.shutter >> 8) & 0xFF)},
                           {s::kShutter + 2, static_cast<uint16_t>((fs.shutter >> 16) & 1)},
                           {s::kHold, 0}};
    const HRESULT hr = Run(Program(ProgramTarget::kSensor, ProgramEnd::kStops, rows));
    if (hr < 0) return hr;
    bWriteReg(sonyreg::kFrameLengthHigh, static_cast<uint16_t>(fs.frameLength >> 16));
    return bWriteReg(sonyreg::kFrameLengthLow, static_cast<uint16_t>(fs.frameLength & 0xFFFF));
  }

  HRESULT InitSensor() {
    if (Bridged()) SensorWrite(s::kReset, 1);
    HRESULT hr = WaitSensorId(*this, Bridged() ? OneBoardId(s::kChipWordLow, d_.bridgeChipId) : kIdWait);
    if (hr < 0) return hr;
    SensorWrite(s::kReset, 1);
    host::SleepMs(20);
    if ((hr = Run(Program(ProgramTarget::kSensor, ProgramEnd::kStops, d_.setUp))) < 0) return hr;
    bWriteReg(sonyreg::kHighBitDepth, HighBitDepth() ? 1 : 0);
    hr = Run(Program(ProgramTarget::kSensor, Bridged() ? ProgramEnd::kQuiet : ProgramEnd::kStops, d_.clock));
    if (hr < 0) return hr;
    WriteModeTable();
    host::SleepMs(30);
    SensorWrite(s::kStandby, 0);
    host::SleepMs(30);
    if (Bridged()) SensorWrite(s::kReset, 0);
    WriteExposure(200);
    Run(Program(ProgramTarget::kBoard, ProgramEnd::kEach, kGateRun));
    return bWriteReg(sonyreg::kGate, 0xFFFF);
  }

  // The mode's sensor rows and board rows (each list ending at its first
  // failure, neither looked at), then the mode's whole frame as the window.
  void WriteModeTable() {
    const uint8_t mode = Mode();
    const s::ModeValues& m = mode == 0 ? d_.full : Binning() ? d_.binning : d_.skipping;
    RegRow sensor[4];
    for (int i = 0; i < 4; ++i) sensor[i] = {s::kModeRegisters[i], m.v[i]};
    Run(Program(ProgramTarget::kSensor, ProgramEnd::kQuiet, sensor));
    const RegRow board[] = {{sonyreg::kBinMode, static_cast<uint16_t>(mode == 1 && (Newer() || Bridged()) ? 1 : 0)},
                            {sonyreg::kFrameLengthHigh, 0},
                            {sonyreg::kFrameLengthLow, s::kModeTableFrame},
                            {s::kSkipFlag, static_cast<uint16_t>(Binning() ? 0 : 1)}};
    const bool skipFlag = mode == 1 && Newer() && d_.binSkipChoice;
    Run({ProgramTarget::kBoard, ProgramEnd::kQuiet, board, static_cast<uint16_t>(skipFlag ? 4 : 3)});
    SetWindow(static_cast<uint16_t>(RowWidth()), static_cast<uint16_t>(RowHeight()), 0, 0);
  }

  // The full frame's window on the sensor and the board (the window kept
  // for its line and frame); the binned mode's on the board alone. Then the
  // speed again, and so the line and the exposure.
  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {
    if (Mode() == 0) {
      const auto byte = [](uint32_t v, uint32_t shift, uint32_t mask) {
        return static_cast<uint16_t>((v >> shift) & mask);
      };
      const uint32_t rowsOut = uint32_t{h} + 16, columnsOut = uint32_t{w} + 16;
      const uint32_t rowsHigh = Bridged() ? 7 : 3;
      const RegRow rows[] = {{s::kWindowTop, byte(y, 0, 0xFF)},
                             {s::kWindowTop + 1, byte(y, 8, rowsHigh)},
                             {s::kWindowTop + 2, byte(rowsOut, 0, 0xFF)},
                             {s::kWindowTop + 3, byte(rowsOut, 8, rowsHigh)},
                             {s::kWindowTop + 4, byte(x, 0, 0xFF)},
                             {s::kWindowTop + 5, byte(x, 8, 7)},
                             {s::kWindowTop + 6, byte(columnsOut, 0, 0xFF)},
                             {s::kWindowTop + 7, byte(columnsOut, 8, 7)}};
      // The bridge's board sets the columns (x, then the width) before the
      // rows (y, then the height).
      const RegRow columnsFirst[] = {rows[4], rows[5], rows[0], rows[1], rows[6], rows[7], rows[2], rows[3]};
      Run(Program(ProgramTarget::kSensor, ProgramEnd::kQuiet, Bridged() ? columnsFirst : rows));
      WriteCrop(w, h, 2, 22);
      width_ = w;
      height_ = h;
    } else {
      WriteCrop(w, h, static_cast<uint16_t>(x / 4 + 2), static_cast<uint16_t>(y + 12));
    }
    return ReapplySpeed();
  }

  void WriteCrop(uint16_t w, uint16_t h, uint16_t left, uint16_t top) {
    const RegRow rows[] = {{sonyreg::kCropWidth, static_cast<uint16_t>(w / 4)},
                           {sonyreg::kCropHeight, h},
                           {sonyreg::kCropLeft, left},
                           {sonyreg::kCropTop, top}};
    Run(Program(ProgramTarget::kBoard, ProgramEnd::kEach, rows));
  }

  const Sensor1280x960Desc& d_;
  uint16_t width_ = 1280, height_ = 960;  // the full frame's window
};

}  // namespace

ICam* NewSensor1280x960Camera(const Sensor1280x960Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                              const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Sensor1280x960Camera>>(path, std::move(cfg), model, desc);
}

}  // namespace vantrel
