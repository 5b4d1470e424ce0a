// U3CMOS07040KMA and U3CMOS07040KPA of the fourth board revision: the
// 3200 x 2200 sensor on ITCMOS07040KMA's 74.0371 MHz board
// (u3cmos07040kmar4.h), on the generic camera. The board description and
// the 74 MHz boards' sensor hold everything but what this revision orders
// otherwise: the start-up's end (the monochrome board's run, timer and
// stream in one list; the colour board's single writes and its processor),
// a start step without the stream write on the monochrome board and a
// sensor trigger switch that settles 10 ms before it starts (the colour
// board's way back to video and its re-arm are its description's).
#include <memory>

#include "host/clock.h"
#include "models/board/board74_board.h"
#include "models/board/sony_io_board.h"
#include "models/common/board74_sensor.h"
#include "models/common/usb_camera.h"
#include "models/group17/factories.h"
#include "models/group17/u3cmos07040kmar4.h"
#include "models/sonycmos/sony_cmos.h"
#include "usb/io_usb.h"

namespace vantrel {
namespace {

using namespace group17::u3cmos07040kmar4;

class SensorR4 final : public Board74Sensor {
 public:
  SensorR4(bool colour, SonyIoLineBoard& board)
      : Board74Sensor(colour ? kColourBoard : kBoard, board,
                      std::make_unique<Board74Steps>(board, colour ? kColourBoard : kBoard)),
        colour_(colour) {}

  // In a trigger mode the sensor switched, one software-triggered exposure
  // on the software source (written, not stored), then exposure, gain and
  // the stored source again (the colour board returns that failure); then
  // the colour board's stream write (not looked at) and the flush.
  bool StartStream(Board&, const SensorState& s, HRESULT* out) override {
    *out = [&] {
      HRESULT hr;
      if (s.triggerMode) {
        if ((hr = SetTrigger(b_, 1)) < 0) return hr;
        b_.Io().WriteTriggerSource(5);
        b_.Camera().Expose(kStartStepUs);
        if ((hr = b_.Send(ioboard::kPulseRows, 3)) < 0) return hr;
        b_.Camera().ResendExposure();
        hr = b_.Io().SetTriggerSource(b_.Io().triggerSource);
        if (colour_ && hr < 0) return hr;
        host::SleepMs(5);
      }
      if (colour_) cam_.bWriteReg(ioboard::kStream, 1);
      return cam_.DdrFlush();
    }();
    return true;
  }

  // 10 ms, then the readout switch inside the sensor's setting window with
  // the board's trigger register, 10 ms, the window closed: one list.
  HRESULT SetTrigger(Board&, uint8_t on) override {
    const RowList<11> rows(vantrel::Pause(10), Page(2, 0x00, 1), Page(2, 0x0C, 1), b_.Bracket(true), Page(6, 0x00, on),
                           Page(4, 0x30, static_cast<uint8_t>(0x31 + 2 * on)), b_.Bracket(false), Page(2, 0x00, 0),
                           RegRow{ioboard::kSensorTrigger, on}, vantrel::Pause(10), Page(2, 0x0C, 0));
    return b_.Send(rows);
  }

 protected:
  // Out of standby: the monochrome board runs, starts its timer and its
  // stream in one list (its result the start-up's); the colour board
  // writes them singly (results not looked at) before its processor's
  // set-up, whose result is the start-up's.
  HRESULT Run(const SensorState&) override {
    if (!colour_) {
      const RowList<5> run(Page(2, 0x00, 0), vantrel::Pause(25), Page(2, 0x0C, 0), RegRow{kRunTimer, 1},
                           RegRow{ioboard::kStream, 1});
      const HRESULT hr = b_.Send(run);
      return hr < 0 ? hr : S_OK;
    }
    const RegRow running = Page(2, 0x00, 0), set = Page(2, 0x0C, 0);
    cam_.bWriteReg(running.reg, running.value);
    host::SleepMs(25);
    cam_.bWriteReg(kRunTimer, 1);
    cam_.bWriteReg(set.reg, set.value);
    return cam_.IspSetup(kIspBayer, kIspDemosaic);
  }

 private:
  const bool colour_;
};

// The generic camera with the board of the revision's description and its
// sensor.
ICam* NewR4Camera(bool colour, const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  const UsbCameraParts parts = BoardThenSensor(
      [colour](CUsb& usb) { return NewSonyIoBoard(usb, Board74IoBoardOf(colour ? kColourBoard : kBoard)); },
      [colour](SonyIoLineBoard& b) -> std::unique_ptr<Sensor> { return std::make_unique<SensorR4>(colour, b); });
  return NewUsbCamera(path, std::move(cfg), model, parts);
}

}  // namespace

ICam* CreateU3cmos07040kmar4(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return NewR4Camera(false, path, std::move(cfg), model);
}

ICam* CreateU3cmos07040kpar4(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return NewR4Camera(true, path, std::move(cfg), model);
}

}  // namespace vantrel
