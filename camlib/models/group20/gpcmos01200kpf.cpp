// GPCMOS01200KPF's camera: the CMOS-board family's exposure, gain, speed,
// window and region rules from its description, with the board's frame
// counter for the video and trigger modes, the conversion gain and black
// level of the sensor's readout byte and hold, the guide port and a
// start-up that identifies the sensor, programs it, windows it and lets
// frames run once before the camera's mode takes over.
#include "models/group20/gpcmos01200kpf.h"

#include "device/pl_base.h"
#include "host/clock.h"
#include "models/cmos/cmos_board.h"
#include "models/common/sony_3001_hold.h"
#include "usb/impl_usb.h"
#include "usb/venreq.h"

namespace vantrel::group20::gpcmos01200kpf {
namespace {

namespace h3 = hold3001;

class Camera : public CmosBoard<Camera> {
 public:
  Camera(const CamModel* model, Implcfg* cfg, const char16_t* path) : CmosBoard(kSensor, model, cfg, path) {}

  // The board's sample width, then the line of the new width with the
  // exposure again.
  void SetHighBitDepth(bool high) override {  // 20
    bWriteFPGA(cmosreg::kBitDepth, high ? 1 : 0);
    ReapplySpeed();
  }

  // Free-running in video mode, stopped for triggers; the FIFO emptied
  // between pauses.
  void SetTriggerMode() override {  // 22
    Trigger(triggerMode == 0 ? 0xFFFF : 0);
    host::SleepMs(20);
    bFifoReset();
    host::SleepMs(30);
  }

  // The counter stopped, then given `count` frames; a failed stop is the
  // result and the count is not sent.
  HRESULT Trigger(uint16_t count) override {  // 23
    const HRESULT hr = bWriteFPGA(cmosreg::kGate, 0);
    if (hr < 0) return hr;
    return bWriteFPGA(cmosreg::kGate, count);
  }

  // The binned resolution's readout of the stored sampling, its rows
  // unchecked, then the exposure on that sampling's clock.
  HRESULT SetBinSkipMode(int32_t) override {  // 31
    RunProgram(*this, Pl().skip ? kReadouts[1].skipped : kReadouts[1].binned);
    return Pl().CallExpoProcTime();
  }

  HRESULT SetCG(int32_t mode) override {  // 36
    return bWriteSensor(h3::reg::kReadout, h3::ReadoutByte(static_cast<uint8_t>(mode) != 0, true));
  }

  // The level at 12 bits (16 times an 8-bit one), held, its ninth bit beside.
  HRESULT SetBlackLevel(uint16_t level) override {  // 37
    const uint16_t b = Pl().IsHighBitDepth() ? level : static_cast<uint16_t>(level * 16u);
    const RegRow rows[] = {{h3::reg::kHold, 1},
                           {h3::reg::kBlack, static_cast<uint16_t>(b & 0xFF)},
                           {h3::reg::kBlack + 1, static_cast<uint16_t>((b >> 8) & 1)},
                           {h3::reg::kHold, 0}};
    return RunProgram(*this, Program(ProgramTarget::kSensor, ProgramEnd::kStops, rows));
  }

  // A pulse the board counts in half milliseconds: whole 15 ms units in the
  // value, the rest in the index.
  HRESULT ST4PlusGuide(uint32_t direction, uint32_t ms) override {  // 91
    const uint32_t halves = 2 * ms;
    return VenReq({kOut, static_cast<uint8_t>(0x82 + direction), static_cast<uint16_t>(halves / 30),
                   static_cast<uint16_t>(halves % 30)},
                  nullptr, 0, nullptr, true);
  }

  HRESULT SensorInit(uint32_t) override { return InitSensor(); }  // ICam 194

  // Frames stopped, the sensor reset.
  HRESULT Standby() override {  // ICam 195
    Trigger(0);
    RunProgram(*this, kSensor.stop);
    return S_OK;
  }

 private:
  // Only the tuning and the stream-on programs fail the start-up.
  HRESULT InitSensor() {
    // A sensor that never answers costs the pause after its last miss too.
    if (!PollSensorId(*this, kSensorId.reg, kSensorId.poll)) host::SleepMs(kSensorId.poll.sleepAfterMissMs);
    RunProgram(*this, Program(ProgramTarget::kSensor, ProgramEnd::kEach, kReset));
    HRESULT hr = RunProgram(*this, kTuningProgram);
    if (hr < 0) return hr;
    const bool wide = Pl().IsHighBitDepth();
    bWriteFPGA(cmosreg::kBitDepth, wide ? 1 : 0);
    const Readout& r = kReadouts[Resolution() == 0 ? 0 : 1];
    RunProgram(*this, Pl().skip ? r.skipped : r.binned);
    SetWindow(static_cast<uint16_t>(RowWidth()), static_cast<uint16_t>(RowHeight()), 0, 0);
    bWriteSensor(h3::reg::kReadout, h3::ReadoutByte(Pl().GetCG() != 0, true));
    if ((hr = RunProgram(*this, kStreamOn)) < 0) return hr;
    CmosBoardBase::SetExpoTime(kStartExposureUs);
    Trigger(0xFFFF);
    host::SleepMs(kStartRunMs);
    Trigger(0);
    if (triggerMode == 0) Trigger(0xFFFF);
    return S_OK;
  }
};

}  // namespace

ICam* NewGpcmos01200kpf(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Camera>>(path, std::move(cfg), model);
}

}  // namespace vantrel::group20::gpcmos01200kpf
