// ATR3CMOS81170KMA's camera (atr3cmos81170kma.h): the generic USB camera
// holding the board of chip 0x1081 (board/board_1081_board.h) and its
// sensor. A sensor of its own: no described rule takes the exposure as a
// line count of its own clock with a frame length that follows it (raised
// by a bound of the bandwidth, and reached through a longer frame when
// short), switches the trigger with that bound applied again, or waits for
// its link's training at the start. The speed levels write nothing: the
// frame follows the bandwidth.
#include "models/group04/atr3cmos81170kma.h"

#include <cmath>
#include <memory>

#include "base/trace.h"
#include "host/clock.h"
#include "models/board/board_1081_board.h"
#include "models/common/usb_camera.h"
#include "models/core/sensor_rules.h"
#include "models/sensor/own_list_sensor.h"
#include "models/sonycmos/sony_bulk.h"
#include "models/sonycmos/sony_cmos.h"
#include "pipeline/core/pixel_format.h"
#include "usb/board_registers.h"
#include "usb/io_usb.h"

namespace vantrel::group04::atr3cmos81170kma {
namespace {

// Windows: left and right to 16 columns, top and bottom to 4 rows, at least
// 256 x 32.
constexpr RoiRule kRoi = {16, 4, kAllResolutions, 0, 0, 256, 32, false};
// The open: chip 0x1081 in 0xFFFF every 100 ms, then the version byte and
// the version word from 0xFEFF.
constexpr BoardChipCheck kOpen = {0xFFFF, kChipId, 100, 0, true, 0xFEFF, false, true};
constexpr HRESULT kTrainingTimeout = static_cast<HRESULT>(0x8007001Fu);
constexpr uint32_t kFullWidth = kResolutions[0].width, kFullHeight = kResolutions[0].height;

// Its exposure is a line count of its own clock with a frame following it
// under the bandwidth's bound, and its start waits for link training.
class Atr3cmos81170kmaSensor : public BandwidthLineSensor {
 public:
  explicit Atr3cmos81170kmaSensor(Board1081& board) : b_(board) {}

  // Lines of the sensor's clock (at least one) and the frame length past
  // the exposure's lines, raised to the bandwidth's bound; a frame length
  // under kShortFrame is reached from a longer one.
  bool WriteExposure(class Board&, uint32_t micros, const SensorState&, HRESULT* hr) override {
    const double counted = double(micros) * kSensorMHz / kLineClocks;
    uint64_t lines = counted < 18446744073709551616.0 ? static_cast<uint64_t>(counted) : 0;
    if (lines == 0) lines = 1;
    int32_t v = lines < kFrameOffset ? kLeastFrame : static_cast<int32_t>(lines - kFrameOffset);
    if (minFrameLen_ > v) v = minFrameLen_;
    const auto length = static_cast<uint32_t>(v);
    BulkList list(kBoardTarget);
    if (length < kShortFrame)
      list.B(reg::kFrameLengthLow, kShortFrameStep).B(reg::kFrameLengthHigh, 0);
    else
      list.B(reg::kFrameLengthLow, length & 0xFFFF).B(reg::kFrameLengthHigh, length >> 16);
    list.B(reg::kLinesLow, lines & 0xFFFF).B(reg::kLinesMid, (lines >> 16) & 0xFFFF);
    list.B(reg::kLinesTop, (lines >> 32) & 0xFFFF);
    if (length < kShortFrame) list.B(reg::kFrameLengthLow, length & 0xFFFF).B(reg::kFrameLengthHigh, length >> 16);
    *hr = SendBulk(b_.Cam(), list);
    return true;
  }

  // The gain's low five bits and its sixth on the sensor's two gain rows.
  bool WriteGain(class Board&, uint16_t gain, const SensorState&, HRESULT* hr) override {
    BulkList list(kBoardTarget);
    list.B(reg::kSensor, 0x1204 + 8u * (gain & 0x1F)).B(reg::kSensor, 0x13FAu + ((gain >> 5) & 1));
    *hr = SendBulk(b_.Cam(), list);
    return true;
  }

  // In trigger mode the frame-length bound again, the trigger on and its
  // source; otherwise continuous frames started, the trigger off. Then the
  // stream and the flush.
  bool StartStream(class Board&, const SensorState& s, HRESULT* hr) override {
    CSonyCmos& cam = b_.Cam();
    if (s.triggerMode) {
      Bound(s);
      if ((*hr = cam.bWriteReg(reg::kTriggerOn, 1)) < 0) return true;
      if ((*hr = b_.Io().SetTriggerSource(b_.Io().triggerSource)) < 0) return true;
    } else {
      cam.bWriteReg(reg::kFrames, reg::kContinuous);
      cam.bWriteReg(reg::kFrameStart, 1);
      cam.bWriteReg(reg::kTriggerOn, 0);
    }
    cam.bWriteReg(reg::kStream, 1);
    *hr = cam.DdrFlush();
    return true;
  }

  // The new sample width with the frame memory held, then the bound again.
  bool SwitchDepth(class Board&, const SensorState& s) override {
    CSonyCmos& cam = b_.Cam();
    cam.Pause(true);
    BulkList list(kBoardTarget);
    list.B(boardreg::kDdrFlush, 1).B(reg::kSampleBits, s.highBitDepth ? 16 : 8);
    SendBulk(cam, list);
    Bound(s);
    host::SleepMs(1);
    cam.bWriteReg(boardreg::kDdrFlush, 0);
    cam.Pause(false);
    return true;
  }

  bool SwitchTriggerMode(class Board&, const SensorState& s) override {
    CSonyCmos& cam = b_.Cam();
    CIoUsb& io = b_.Io();
    BulkList pulse(kBoardTarget);
    pulse.B(reg::kFrameReset, 0).Pause(1).B(reg::kFrameReset, 1).Pause(1).B(reg::kFrameReset, 0);
    SendBulk(cam, pulse);
    cam.Pause(true);
    if (s.triggerMode == 0) {
      cam.DdrFlush();
      cam.Pause(false);
      cam.bWriteReg(reg::kMixedTrigger, 0);
      cam.bWriteReg(reg::kSequencerOn, 0);
      cam.bWriteReg(reg::kTriggerOn, 0);
      cam.bWriteReg(reg::kFrames, reg::kContinuous);
      cam.bWriteReg(reg::kFrameStart, 1);
      Bound(s);
      return true;
    }
    cam.bWriteReg(reg::kTriggerOn, 1);
    BulkList list(kBoardTarget);
    if (s.triggerMode == 1) {
      io.SetTriggerSource(Board1081::kSoftwareSource);
      list.Pause(10).B(reg::kTriggerOn, 1);
      SendBulk(cam, list);
      Bound(s);
    } else {
      cam.bWriteReg(reg::kMixedTrigger, s.triggerMode == 2 && s.triggerParam != 0 ? 1 : 0);
      cam.bWriteReg(reg::kTriggerSource, Board1081::kSoftwareSource);
      // Two frames triggered ahead, then the stored count.
      list.B(reg::kBurst, 2).B(reg::kPulse, 0).B(reg::kPulse, 1).B(reg::kPulse, 0).B(reg::kBurst, io.reg03);
      SendBulk(cam, list);
      Bound(s);
      io.SetTriggerSource(io.triggerSource);
    }
    cam.DdrFlush();
    host::SleepMs(10);
    cam.Pause(false);
    return true;
  }

  bool NormalizeRoi(RECT* rect, const SensorState& s) override {
    NormalizeRoiRule(rect, kRoi, s.resolution, kFullWidth, kFullHeight);
    return true;
  }

  bool MaxFrameRate(const SensorState& s, uint32_t* rate) override {
    *rate = s.bandwidth / 25;
    return true;
  }
  // The frame length's bound from the stored setting (the arguments are not
  // looked at), then the exposure again.
  bool Bandwidth(class Board&, uint32_t, bool, const SensorState& s, HRESULT* hr) override {
    Bound(s);
    *hr = S_OK;
    return true;
  }

  // The window, all zero the whole frame.
  bool WriteWindow(class Board&, const RECT& rect, const SensorState&, const SpeedAgain&, HRESULT* hr) override {
    const RECT r = WholeWindowIfZero(rect, kFullWidth, kFullHeight);
    *hr = b_.Crop(static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
                  static_cast<uint16_t>(r.left), static_cast<uint16_t>(r.top));
    return true;
  }

  // The location receiver, the sample width, the whole window, the stream
  // with the line length, the sensor on; then the link's training is
  // waited for.
  bool Start(class Board&, uint32_t, const SensorState& s, HRESULT* hr) override {
    CSonyCmos& cam = b_.Cam();
    b_.ReadLocation();
    cam.bWriteReg(reg::kSampleBits, s.pixelFormat == pl::kRaw8 ? 8 : 16);
    cam.bWriteReg(reg::kSetup, 0);
    cam.DdrFlush();
    b_.Crop(static_cast<uint16_t>(kFullWidth), static_cast<uint16_t>(kFullHeight), 0, 0);
    BulkList list(kBoardTarget);
    list.Pause(80).B(reg::kStream, 1).B(reg::kLineLength, kLineClocks);
    if ((*hr = SendBulk(cam, list)) < 0) return true;
    cam.bWriteReg(reg::kRun, 1);
    *hr = CheckTraining();
    return true;
  }

  // The cooler powered down.
  HRESULT Stop(class Board&) override {
    b_.PowerDown();
    return S_OK;
  }

 private:
  // The bandwidth's bound on the frame length, then the exposure again.
  void Bound(const SensorState& s) {
    // Under 25 % the share would be none: the bound of 25 % holds there.
    uint32_t share = s.bandwidth / 25;
    if (share == 0) share = 1;
    minFrameLen_ = static_cast<int32_t>(std::trunc(kBoundLines / share)) - static_cast<int32_t>(kFrameOffset);
    if (minFrameLen_ < kLeastFrame) minFrameLen_ = kLeastFrame;
    LOG_DEBUG("%s", "CallExpoProcTime");
    b_.Camera().ExposureAgain();
  }

  // The link trained (the flag non-zero), read every 100 ms for a second. A
  // link that never trains delivers no frames: the start fails, as on the
  // other boards that train.
  HRESULT CheckTraining() {
    const uint32_t start = host::TickCountMs();
    for (;;) {
      uint16_t trained = 0;
      if (b_.Cam().bReadReg(reg::kTrained, &trained) < 0) trained = 0;
      if (trained) return S_OK;
      if (host::TickCountMs() - start > kTrainingMs) {
        LOG_ERROR("%s: training timeout", "CheckTraining");
        return kTrainingTimeout;
      }
      host::SleepMs(100);
    }
  }

  Board1081& b_;
  int32_t minFrameLen_ = kLeastFrame;  // the bandwidth's bound on the frame length
};

}  // namespace
}  // namespace vantrel::group04::atr3cmos81170kma

namespace vantrel {

ICam* CreateAtr3cmos81170kma(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  namespace m = group04::atr3cmos81170kma;
  return NewUsbCamera(
      path, std::move(cfg), model,
      BoardThenSensor([](CUsb& usb) { return NewBoard1081(usb, m::kOpen); },
                      [](Board1081& board) { return std::make_unique<m::Atr3cmos81170kmaSensor>(board); }));
}

}  // namespace vantrel
