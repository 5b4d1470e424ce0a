// GPCMOS01200KPF's camera: the generic camera on the CMOS transport, its
// board counting guide pulses in half milliseconds, and the CMOS board's
// sensor from its description (exposure, gain, speed, window and region
// rules) with a few operations of its own. No description or rule holds
// them: the board's frame counter is stopped before every count and runs
// free in video mode with the FIFO emptied after it; the sample width is
// the board's alone with the line of the new width; the conversion gain and
// black level are the sensor's readout byte and held level; and the
// start-up identifies the sensor, programs, windows and exposes it, then
// lets frames run once before the camera's mode takes over.
#include "models/group20/gpcmos01200kpf.h"

#include "host/clock.h"
#include "models/board/cmos_board.h"
#include "models/cmos/cmos.h"
#include "models/common/sony_3001_hold.h"
#include "models/common/usb_camera.h"
#include "models/sensor/cmos_sensor.h"

namespace vantrel::group20::gpcmos01200kpf {
namespace {

namespace h3 = hold3001;

// The frame counter stopped before every count, the FIFO emptied in video
// mode and a start that lets frames run once: no description or rule.
class Sensor1280 : public CmosSensorRules {
 public:
  explicit Sensor1280(CmosLogicBoard& board) : CmosSensorRules(board, kSensor) {}

  // The board's sample width, then the line of the new width with the
  // exposure again.
  bool SwitchDepth(Board&, const SensorState& s) override {
    board_.Write(cmosreg::kBitDepth, s.askedHighBitDepth ? 1 : 0);
    board_.Camera()->ReapplySpeed();
    return true;
  }

  // Free-running in video mode, stopped for triggers; the FIFO emptied
  // between pauses.
  bool SwitchTriggerMode(Board&, const SensorState& s) override {
    Count(s.triggerMode == 0 ? 0xFFFF : 0);
    host::SleepMs(20);
    board_.Usb().bFifoReset();
    host::SleepMs(30);
    return true;
  }

  bool WriteTrigger(Board&, uint16_t count, const SensorState&, HRESULT* hr) override {
    *hr = Count(count);
    return true;
  }

  // The binned resolution's readout of the stored sampling, its rows
  // unchecked, then the exposure on that sampling's clock.
  bool BinSkip(Board&, int32_t, const SensorState& s, const SpeedAgain&, HRESULT* hr) override {
    rules_.SwitchReadout(s.skip != 0);
    *hr = board_.Camera()->ExposeAgain();
    return true;
  }

  bool WriteConversionGain(Board&, int32_t mode, const SensorState&, HRESULT* hr) override {
    *hr = board_.WriteSensorWord(h3::reg::kReadout, h3::ReadoutByte(static_cast<uint8_t>(mode) != 0, true));
    return true;
  }

  // The level at 12 bits (16 times an 8-bit one), held, its ninth bit beside.
  bool WriteBlackLevel(Board&, uint16_t level, const SensorState& s, HRESULT* hr) override {
    const uint16_t b = s.highBitDepth ? level : static_cast<uint16_t>(level * 16u);
    const RegRow rows[] = {{h3::reg::kHold, 1},
                           {h3::reg::kBlack, static_cast<uint16_t>(b & 0xFF)},
                           {h3::reg::kBlack + 1, static_cast<uint16_t>((b >> 8) & 1)},
                           {h3::reg::kHold, 0}};
    *hr = board_.Run(Program(T::kSensor, E::kStops, rows));
    return true;
  }

  // Only the tuning and the stream-on programs fail the start-up.
  bool Start(Board&, uint32_t, const SensorState& s, HRESULT* hr) override {
    *hr = StartUp(s);
    return true;
  }

  // Frames stopped, the sensor reset.
  HRESULT Stop(Board&) override {
    Count(0);
    board_.Run(kSensor.stop);
    return S_OK;
  }

 private:
  // The counter stopped, then given `count` frames; a failed stop is the
  // result and the count is not sent.
  HRESULT Count(uint16_t count) {
    const HRESULT hr = board_.Write(cmosreg::kGate, 0);
    if (hr < 0) return hr;
    return board_.Write(cmosreg::kGate, count);
  }

  HRESULT StartUp(const SensorState& s) {
    // A sensor that never answers costs the pause after its last miss too.
    if (!PollSensorId(static_cast<CCmos&>(board_.Usb()), kSensorId.reg, kSensorId.poll))
      host::SleepMs(kSensorId.poll.sleepAfterMissMs);
    board_.Run(Program(T::kSensor, E::kEach, kReset));
    HRESULT hr = board_.Run(kTuningProgram);
    if (hr < 0) return hr;
    board_.Write(cmosreg::kBitDepth, s.highBitDepth ? 1 : 0);
    const Readout& r = kReadouts[s.resolution == 0 ? 0 : 1];
    board_.Run(s.skip ? r.skipped : r.binned);
    CameraSide& camera = *board_.Camera();
    rules_.SetWindow(static_cast<uint16_t>(s.rowWidth), static_cast<uint16_t>(s.rowHeight), 0, 0, s.resolution,
                     [&camera] { return camera.ReapplySpeed(); });
    board_.WriteSensorWord(h3::reg::kReadout, h3::ReadoutByte(s.conversionGain != 0, true));
    if ((hr = board_.Run(kStreamOn)) < 0) return hr;
    rules_.Expose(kStartExposureUs, s.resolution, s.skip != 0);
    Count(0xFFFF);
    host::SleepMs(kStartRunMs);
    Count(0);
    if (s.triggerMode == 0) Count(0xFFFF);
    return S_OK;
  }
};

}  // namespace

ICam* NewGpcmos01200kpf(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  const UsbCameraParts parts = BoardThenSensor(
      [](CUsb& usb) {
        CCmos& cmos = static_cast<CCmos&>(usb);
        return std::make_unique<CmosLogicBoard>(cmos, cmos, kSensor);
      },
      [](CmosLogicBoard& board) { return std::make_unique<Sensor1280>(board); });
  return NewCmosUsbCamera(path, std::move(cfg), model, parts);
}

}  // namespace vantrel::group20::gpcmos01200kpf
