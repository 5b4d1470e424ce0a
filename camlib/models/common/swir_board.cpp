// The short-wave-infrared cameras of the board of chip 0x331B
// (swir_board.h): the generic USB camera holding the board
// (board/swir_331b_board.h) and the sensor it runs. A sensor of its own:
// the host writes none of the sensor's registers, only what the board runs
// it by (the exposure in microseconds with the precise rate, the gain
// where it drives the bias, the conversion gain, the sample form and frame
// memory of a format, the window and the frame-rate limit it moves, the
// anti-shutter and the mechanical shutter), so no described rule, which
// returns sensor rows, holds it.
#include "models/common/swir_board.h"

#include <memory>

#include "models/board/swir_331b_board.h"
#include "models/boards/board4040.h"
#include "models/common/board_denoise.h"
#include "models/common/usb_camera.h"
#include "models/core/sensor_rules.h"
#include "models/sensor/own_list_sensor.h"
#include "models/sonycmos/sony_bulk.h"
#include "models/sonycmos/sony_cmos.h"

namespace vantrel {
namespace {

namespace reg = swirboard::reg;
// The bulk records' Board() hides the class's name here.
using AnyBoard = class Board;

// The speed levels are not the board's: the speed writes nothing.
class SwirBoardSensor : public BandwidthLineSensor {
 public:
  SwirBoardSensor(const SwirBoardDesc& desc, uint32_t width, uint32_t height) : d_(desc), winW_(width), winH_(height) {}

  // The precise rate travels with its high word in the register's index.
  bool WriteExposure(AnyBoard& board, uint32_t micros, const SensorState& s, HRESULT* hr) override {
    const uint32_t rate = s.preciseRate;
    board.Write(static_cast<uint16_t>(reg::kFrameRate + (rate >> 16)), rate & 0xFFFF);
    board.Write(reg::kExposureLow, micros & 0xFFFF);
    *hr = board.Write(reg::kExposureHigh, micros >> 16);
    return true;
  }

  // The gain in percent drives the bias on the models that say so; the
  // others take none.
  bool WriteGain(AnyBoard& board, uint16_t gain, const SensorState&, HRESULT* hr) override {
    if (!d_.gainDrivesBias) {
      *hr = E_NOTIMPL;
      return true;
    }
    const double bias = gain * 4.96;
    *hr = board.Write(reg::kBias, static_cast<uint16_t>(static_cast<int32_t>(bias)));
    return true;
  }

  // The sample width is the format's (SwitchOutput): the switch writes nothing.
  bool SwitchDepth(AnyBoard&, const SensorState&) override { return true; }

  // The sample form and frame memory for the new format, with the stream
  // paused; no result is looked at.
  bool SwitchOutput(AnyBoard& board, uint8_t, const SensorState& s) override {
    Swir331bBoard& b = Of(board);
    CSonyCmos& cam = b.Cam();
    cam.Pause(true);
    b.WriteSampleForm(s.pixelFormat);
    b.SetFrameMemory(winW_, winH_, s.pixelFormat, s.highBitDepth, s.realtime);
    cam.DdrFlush();
    bandwidth_ = s.bandwidth;
    b.Camera().ApplyPreciseRate();
    cam.Pause(false);
    return true;
  }

  bool WriteConversionGain(AnyBoard& board, int32_t mode, const SensorState&, HRESULT* hr) override {
    *hr = d_.noCgCds ? E_NOTIMPL : board.Write(reg::kConversionGain, static_cast<uint8_t>(mode));
    return true;
  }

  bool MaxFrameRate(const SensorState& s, uint32_t* rate) override {
    *rate = swirboard::MaxFrameRate(d_.rate, winW_, winH_, SwirSamplesOf(s.pixelFormat), bandwidth_);
    return true;
  }
  // The later boards' slowest rate.
  bool MinFrameRate(const SensorState&, uint32_t* rate) override {
    *rate = board4040::kMinFrameRate;
    return true;
  }

  bool Bandwidth(AnyBoard& board, uint32_t percent, bool apply, const SensorState&, HRESULT* hr) override {
    bandwidth_ = percent & 0xFF;
    if (apply) Of(board).Camera().ApplyPreciseRate();
    *hr = S_OK;
    return true;
  }

  bool WriteDenoise(AnyBoard& board, int32_t strength, HRESULT* hr) override {
    *hr = SendBoardDenoise(Of(board).Cam(), static_cast<uint8_t>(strength), reg::kDenoiseWeights, reg::kDenoise);
    return true;
  }
  bool WriteAntiShutter(AnyBoard& board, int32_t value, const SensorState&, HRESULT* hr) override {
    *hr = board.Write(reg::kAntiShutter, static_cast<uint8_t>(value));
    return true;
  }
  bool WriteShutter(AnyBoard& board, int32_t value, HRESULT* hr) override {
    if (!d_.shutterRegister) return false;
    *hr = board.Write(d_.shutterRegister, static_cast<uint8_t>(value));
    return true;
  }

  // The window (all zero: the whole sensor), then the frame rate within its
  // new limit.
  bool WriteWindow(AnyBoard& board, const RECT& rect, const SensorState& s, const SpeedAgain&, HRESULT* hr) override {
    const RECT r = WholeWindowIfZero(rect, s.rowWidth, s.rowHeight);
    SetWindow(board, s, static_cast<uint32_t>(r.right - r.left), static_cast<uint32_t>(r.bottom - r.top),
              static_cast<uint32_t>(r.left), static_cast<uint32_t>(r.top));
    bandwidth_ = s.bandwidth;
    Of(board).Camera().ApplyPreciseRate();
    *hr = S_OK;
    return true;
  }

  // The board starts the sensor: the calibration where the model takes it
  // at every start, the sample form, the whole window, the trigger unit
  // where the start enables it; the stream switch's result counts. A model
  // that leaves the unit to the mode's switch still enables it when it
  // starts in a trigger mode (the switch runs only while streaming): else
  // its board would run the sensor freely where frames wait for triggers.
  bool Start(AnyBoard& board, uint32_t, const SensorState& s, HRESULT* hr) override {
    Swir331bBoard& b = Of(board);
    b.CalibrateAtStart();
    b.WriteSampleForm(s.pixelFormat);
    SetWindow(board, s, s.rowWidth, s.rowHeight, 0, 0);
    b.Cam().DdrFlush();
    if (d_.armsAtStart)
      b.ArmTrigger(s.triggerMode != 0);
    else if (s.triggerMode)
      board.Write(swirboard::reg::kTriggerOn, 1);
    *hr = board.Write(ioboard::kStream, 1);
    return true;
  }
  // Nothing to stop.
  HRESULT Stop(AnyBoard&) override { return S_OK; }

 private:
  static Swir331bBoard& Of(AnyBoard& board) { return static_cast<Swir331bBoard&>(board); }

  void SetWindow(AnyBoard& board, const SensorState& s, uint32_t w, uint32_t h, uint32_t x, uint32_t y) {
    Swir331bBoard& b = Of(board);
    winW_ = w;
    winH_ = h;
    BulkList list(kBoardTarget);
    list.B(reg::kCropWidth, w).B(reg::kCropHeight, h).B(reg::kCropLeft, x).B(reg::kCropTop, y);
    SendBulk(b.Cam(), list);
    b.SetFrameMemory(winW_, winH_, s.pixelFormat, s.highBitDepth, s.realtime);
    b.Cam().DdrFlush();
  }

  const SwirBoardDesc& d_;
  uint32_t winW_, winH_;      // the window in force
  uint32_t bandwidth_ = 100;  // percent, of which the frame-rate limit takes its share
};

}  // namespace

ICam* NewSwirBoardCamera(const SwirBoardDesc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                         const CamModel* model) {
  const ResolutionRow* row = ResolutionRowOf(model, 0);
  const uint32_t width = row ? row->width : 0, height = row ? row->height : 0;
  return NewUsbCamera(path, std::move(cfg), model,
                      {[&desc](CUsb& usb) { return NewSwir331bBoard(usb, desc); },
                       [&desc, width, height] { return std::make_unique<SwirBoardSensor>(desc, width, height); }});
}

}  // namespace vantrel
