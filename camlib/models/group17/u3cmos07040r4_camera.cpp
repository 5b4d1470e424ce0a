// U3CMOS07040KMA and U3CMOS07040KPA of the fourth board revision: the
// 3200 x 2200 sensor on ITCMOS07040KMA's 74.0371 MHz board
// (u3cmos07040kmar4.h). The board description holds everything but what
// this revision orders otherwise: the start-up's end (the monochrome
// board's run, timer and stream in one list; the colour board's single
// writes and its processor), a start step without the stream write on the
// monochrome board, a sensor trigger switch that settles 10 ms before it
// starts, and the colour board's way back to video and its re-arm.
#include "host/clock.h"
#include "models/common/io_board_74.h"
#include "models/group17/factories.h"
#include "models/group17/u3cmos07040kmar4.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

using namespace group17::u3cmos07040kmar4;

template <bool kColour>
class U3cmos07040r4 : public IoBoard74<kColour ? kColourBoard : kBoard> {
  using Base = IoBoard74<kColour ? kColourBoard : kBoard>;

 public:
  using Base::Base;

  // In a trigger mode the sensor switched, one software-triggered exposure
  // on the software source (written, not stored), then exposure, gain and
  // the stored source again (the colour board returns that failure); then
  // the colour board's stream write (not looked at) and the flush.
  HRESULT StartStep() override {  // 19
    HRESULT hr;
    if (this->triggerMode) {
      if ((hr = SetSensorTrigger(1)) < 0) return hr;
      this->Io().WriteTriggerSource(5);
      this->SetExpoTime(kStartStepUs);
      if ((hr = this->SendList(Base::kPulse)) < 0) return hr;
      this->Pl().CallExpoProcBoth();
      hr = this->Io().SetTriggerSource(this->Io().triggerSource);
      if (kColour && hr < 0) return hr;
      host::SleepMs(5);
    }
    if (kColour) this->bWriteReg(ioboard::kStream, 1);
    return this->DdrFlush();
  }

  // The colour board back in video: the mixed flag and the sequencer off,
  // a 100 us exposure, the sensor free running, 10 ms, exposure and gain
  // again, the flush, then the stream on; every other switch the board's.
  void SetTriggerMode() override {  // 22
    if (!kColour || this->triggerMode != 0) return Base::SetTriggerMode();
    this->lastMode_ = 0;
    this->Pause(true);
    host::SleepMs(10);
    this->bWriteReg(ioboard::kMixedTrigger, 0);
    this->bWriteReg(ioboard::kSequencer, 0);
    this->SetExpoTime(kStartStepUs);
    SetSensorTrigger(0);
    host::SleepMs(10);
    this->Pl().CallExpoProcBoth();
    this->DdrFlush();
    this->Pause(false);
  }

  // The colour board's re-arm clears the burst count and waits 10 ms on
  // each side of the sensor's return; every step runs, so the stream is
  // always let go, and the first failure is returned.
  HRESULT Trigger(uint16_t count) override {  // 23
    if (kColour && count == 0) return this->RearmHeld(10, 10);
    return Base::Trigger(count);
  }

 protected:
  // 10 ms, then the readout switch inside the sensor's setting window with
  // the board's trigger register, 10 ms, the window closed: one list.
  HRESULT SetSensorTrigger(uint8_t on) override {
    const RowList<11> rows(vantrel::Pause(10), Page(2, 0x00, 1), Page(2, 0x0C, 1), this->Bracket(true),
                           Page(6, 0x00, on), Page(4, 0x30, static_cast<uint8_t>(0x31 + 2 * on)), this->Bracket(false),
                           Page(2, 0x00, 0), RegRow{ioboard::kSensorTrigger, on}, vantrel::Pause(10), Page(2, 0x0C, 0));
    return this->SendList(rows);
  }

  // The re-arm holds the stream with the board's pause.
  HRESULT HoldStream(bool hold) override { return this->Pause(hold); }

  // Out of standby: the monochrome board runs, starts its timer and its
  // stream in one list (its result the start-up's); the colour board
  // writes them singly (results not looked at) before its processor's
  // set-up, whose result is the start-up's.
  HRESULT Run() override {
    if constexpr (!kColour) {
      const RowList<5> run(Page(2, 0x00, 0), vantrel::Pause(25), Page(2, 0x0C, 0), RegRow{kRunTimer, 1},
                           RegRow{ioboard::kStream, 1});
      const HRESULT hr = this->SendList(run);
      return hr < 0 ? hr : S_OK;
    } else {
      const RegRow running = Page(2, 0x00, 0), set = Page(2, 0x0C, 0);
      this->bWriteReg(running.reg, running.value);
      host::SleepMs(25);
      this->bWriteReg(kRunTimer, 1);
      this->bWriteReg(set.reg, set.value);
      return this->IspSetup(kIspBayer, kIspDemosaic);
    }
  }
};

}  // namespace

ICam* CreateU3cmos07040kmar4(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<U3cmos07040r4<false>>>(path, std::move(cfg), model);
}

ICam* CreateU3cmos07040kpar4(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<U3cmos07040r4<true>>>(path, std::move(cfg), model);
}

}  // namespace vantrel
