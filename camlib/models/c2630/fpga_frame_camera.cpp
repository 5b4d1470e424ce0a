// The bridge-chip camera of the C2630 family whose board's FPGA holds the
// frame length, line length and window (fpga_frame_sensor.h). A class of
// its own rather than a form of the windowed bridge cameras: its frame and
// window go to FPGA registers, every window or sample-width change
// programs the sensor from the start, and neither restarts the stream
// (while streaming, the stream ends and the host is told). The plain open; at each start-up the format,
// the 2630 chip's program, the FPGA's identifier and version, the sensor's
// lists, the readout and window, the stream's start; exposure as shutter
// start and frame length, gain in tenths of a decibel, the line by speed
// (twice as long for samples wider than 8 bits), the black level where the
// model has one. Compiled once; a model is its description.
#include <algorithm>
#include <cstdint>

#include "base/trace.h"
#include "device/catalogue.h"
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/boards/c2630_requests.h"
#include "models/c2630/c2630.h"
#include "models/c2630/c2630_rules.h"
#include "models/c2630/c2630_usb_camera.h"
#include "models/c2630/fpga_frame_sensor.h"
#include "models/core/sensor_rules.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

namespace ff = fpgaframe;
namespace sf = sensorfpgaframe;
using c2630req::kSetupStep;
using c2630req::kStopStep;
using c2630req::kStreamStep;
using T = ProgramTarget;
using E = ProgramEnd;

// Rows to 2, columns to 8, at least 128 x 128.
constexpr RoiRule kRoi = {8, 2, kAllResolutions, 0, 0, 128, 128, false};
constexpr uint32_t kMostFrame = 0xFFFFFFFFu;

class FpgaFrameCamera : public C2630UsbCamera {
 public:
  FpgaFrameCamera(const CamModel* model, Implcfg* cfg, const char16_t* path, const FpgaFrameSensor& s)
      : C2630UsbCamera(model, cfg, path),
        s_(s),
        line_(s.initialLine),
        height_(s.initialHeight),
        width_(s.initialWidth) {}

  HRESULT SetExpoTime(uint32_t micros) override {  // 13
    const FpgaFrameResolution& r = Res();
    const uint32_t base = r.frameFollowsWindow ? uint32_t{height_} + r.frameBase : r.frameBase;
    const ShutterExposure x =
        ShutterExposureOf(micros, s_.clockMHz, line_, base, s_.frameMargin, s_.shutterPast, kMostFrame);
    bWriteSensor(sf::kHold, 1);
    bWriteFPGA(ff::kFrameHigh, static_cast<uint16_t>(x.frame >> 16));
    bWriteFPGA(ff::kFrameLow, static_cast<uint16_t>(x.frame & 0xFFFF));
    return Sensor(RowList(Wide(sf::kShutter, x.shutter, 3, 0x01), RegRow{sf::kHold, 0}));
  }

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    const uint32_t code = static_cast<uint32_t>(OffsetDecibelGainCode(gain));
    return Sensor(RowList(RegRow{sf::kHold, 1}, Wide(sf::kGain, code, 2, 0x01), RegRow{sf::kHold, 0}));
  }

  // The line is kept for the exposure and written to the FPGA.
  HRESULT SetSpeed(uint16_t speed) override {  // 16
    const uint32_t line = Res().line[std::min<uint16_t>(speed, 2)];
    line_ = static_cast<uint16_t>(PlBase::IsHighBitDepth() ? 2 * line : line);
    return bWriteFPGA(ff::kLineLength, line_);
  }
  using PlBase::SetSpeed;

  // The sample width changed: the whole sensor programmed again and the
  // stored region written again. Nothing is looked at.
  void SetHighBitDepth(bool high) override {  // 20
    bWriteFPGA(ff::kHighDepth, high ? 1 : 0);
    Reprogram();
    RewriteRoi();
  }

  HRESULT NormalizeRoi(RECT* rect) override {  // 25
    const ResolutionRow* row = Row();
    NormalizeRoiRule(rect, kRoi, PlBase::resolution, row ? row->width : 0, row ? row->height : 0);
    return S_OK;
  }

  // 12-bit samples take the level as it is; 8-bit ones 16 times it.
  HRESULT SetBlackLevel(uint16_t level) override {  // 37
    if (!s_.blackLevel) return E_NOTIMPL;
    const uint32_t v = PlBase::IsHighBitDepth() ? level : uint32_t{level} << 4;
    bWriteSensor(sf::kBlack, static_cast<uint16_t>(v & 0xFF));
    return bWriteSensor(sf::kBlack + 1, static_cast<uint16_t>((v >> 8) & 0x0F));
  }

  HRESULT GetFpgaVersion(uint16_t* version) override {  // 146
    if (version) *version = fpgaVersion;
    return S_OK;
  }

  // The window {left, top, right, bottom} (all zero: the whole frame): the
  // sensor programmed from the start, then the window. Nothing is looked
  // at; the stream stays stopped until the next start.
  HRESULT WriteRoi(const RECT* rect) override {  // 156
    const ResolutionRow* row = Row();
    const RECT r = WholeWindowIfZero(rect ? *rect : RECT{}, row ? row->width : 0, row ? row->height : 0);
    Reprogram();
    SetWindow(static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
              static_cast<uint16_t>(r.left), static_cast<uint16_t>(r.top));
    return S_OK;
  }

  HRESULT SensorInit(uint32_t) override { return InitSensor(); }  // ICam 194, after the pipeline's first step
  HRESULT Standby() override { return S_OK; }                     // ICam 195

  // The camera object names the still's resolution both ways: on the way
  // back the preview's is restored.
  HRESULT StillSwitch(uint32_t res, int32_t entering, int32_t) override {  // ICam 196
    PlBase::resolution = still_.Target(PlBase::resolution, res, entering);
    bLegacyInit(kStopStep);
    InitSensor();
    PlBase::CallExpoProcGain();
    return bLegacyInit(kStreamStep);
  }

 private:
  const FpgaFrameResolution& Res() const { return s_.res[PlBase::resolution ? 1 : 0]; }
  const ResolutionRow* Row() const { return ResolutionRowOf(Cam::model, PlBase::resolution); }

  template <size_t N>
  HRESULT Sensor(const RowList<N>& rows, E end = E::kStops) {
    return RunProgram(*this, Program(T::kSensor, end, rows));
  }
  HRESULT Sensor(const RowTable& rows, E end = E::kStops) { return RunProgram(*this, Program(T::kSensor, end, rows)); }
  HRESULT WriteChipProgram() { return WriteBridge(Program(T::kBoard, E::kStops, s_.chipProgram)); }

  // The stream stopped, the format of the window before, the chip's program,
  // the start-up (the whole frame again) and the gain. Nothing here starts
  // the stream again: while streaming, the stream has ended.
  void Reprogram() {
    bLegacyInit(kStopStep);
    streamHalted = true;
    Set2630Format(width_, height_);
    bLegacyInit(kSetupStep);
    WriteChipProgram();
    InitSensor();
    PlBase::CallExpoProcGain();
  }

  // The FPGA's identifier, read up to the description's count of times.
  bool CheckFpga() {
    const IdPoll poll = {s_.fpgaId, s_.idTries, 0, 0, s_.idPauseMs};
    uint16_t last = 0;
    const auto read = [this](uint16_t* value) {
      *value = 0;
      bReadFPGA(ff::kIdentifier, value);
    };
    if (PollForId(poll, read, &last)) return true;
    LOG_ERROR("%s: fpga id timeout, id = 0x%04hx, expected 0x%04hx", "InitSensor", last, s_.fpgaId);
    return false;
  }

  // The window of w x h at (x, y): where the sensor cuts it, its window
  // registers take the offsets and the FPGA fixed ones; else the sensor's
  // window is off and the FPGA takes the offsets. Then the chip's window
  // (rows twice as many for wide samples) and the speed and exposure again.
  void SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
    width_ = w;
    height_ = h;
    const FpgaWindow& fw = Res().window;
    uint16_t fx = fw.x, fy = fw.y;
    if (fw.sensorCuts) {
      Sensor(RowList(RegRow{sf::kWindowOn, 1}, RegRow{sf::kWindowOnToo, 1}, Wide(sf::kX, x, 2),
                     Wide(sf::kY, static_cast<uint16_t>(sf::kRowFrom - y), 2),
                     Wide(sf::kWidth, static_cast<uint16_t>(w + sf::kWidthMargin), 2),
                     Wide(sf::kHeight, static_cast<uint16_t>(h + sf::kHeightMargin), 2)),
             E::kQuiet);
    } else {
      bWriteSensor(sf::kWindowOn, 0);
      bWriteSensor(sf::kWindowOnToo, 0);
      fx = static_cast<uint16_t>(x >> 3);
      fy = static_cast<uint16_t>(y + fw.y);
    }
    const RowList fpga(RegRow{ff::kWidth, static_cast<uint16_t>((w + fw.widthMargin) >> 3)},
                       RegRow{ff::kHeight, static_cast<uint16_t>(h + ff::kHeightMargin)}, RegRow{ff::kX, fx},
                       RegRow{ff::kY, fy});
    RunProgram(*this, Program(T::kBoard, E::kEach, fpga));
    // The chip's corner stands for the sample's width in bytes.
    const uint16_t scale = PlBase::IsHighBitDepth() ? 2 : 1;
    WriteChipWindow(scale, scale, w, static_cast<uint16_t>(scale * h));
    PlBase::SetSpeed(PlBase::speed, true);
  }

  // The format, the set-up step, the chip's program, the FPGA's identifier
  // and version, the sensor's lists, the readout, the window, the stream's
  // start and the FPGA's start pulse, whose result is the start-up's. An
  // FPGA that never answers ends it with the identifier's time-out.
  HRESULT InitSensor() {
    const ResolutionRow* row = Row();
    const uint16_t w = static_cast<uint16_t>(row ? row->width : 0), h = static_cast<uint16_t>(row ? row->height : 0);
    HRESULT hr = Set2630Format(w, h);
    if (hr < 0 || (hr = bLegacyInit(kSetupStep)) < 0 || (hr = WriteChipProgram()) < 0) return hr;
    if (!CheckFpga()) return kChipIdTimeout;
    bReadFPGA(ff::kVersion, &fpgaVersion);
    if ((hr = Sensor(s_.first)) < 0 || (hr = Sensor(s_.second)) < 0) return hr;
    if ((hr = bWriteFPGA(ff::kHighDepth, PlBase::IsHighBitDepth() ? 1 : 0)) < 0) return hr;
    if ((hr = Sensor(s_.third)) < 0) return hr;
    if (PlBase::resolution < 2) {
      Sensor(Res().readout, E::kQuiet);
      bWriteFPGA(ff::kReadoutMode, Res().fpgaMode);
    }
    SetWindow(w, h, 0, 0);
    if ((hr = Sensor(s_.start)) < 0) return hr;
    bWriteFPGA(ff::kStart, ff::kStartFrom);
    return bWriteFPGA(ff::kStart, ff::kStartTo);
  }

  const FpgaFrameSensor& s_;
  StillReturn still_;
  uint16_t line_;    // the line length of the speed, in sensor clocks
  uint16_t height_;  // the window's height, in rows
  uint16_t width_;   // the window's width, in columns
};

}  // namespace

ICam* NewFpgaFrameCamera(const FpgaFrameSensor& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                         const CamModel* model) {
  return MakeUsbCamera<ImplUsb<FpgaFrameCamera>>(path, std::move(cfg), model, sensor);
}

}  // namespace vantrel
