// ATR3CMOS08290KMC: the cooled monochrome 3840 x 2160 camera on ATR3CMOS08290KMB's board
// bodies (open, window, frame memory, frame period, start-up, still switch
// and cooling), with a software trigger only, no sequencer and a sample
// width switched with the stream paused. Its analogue set is known only in
// part: the camera runs against the simulator only.
// A class of its own: the cooled board's bodies are a camera of their own
// (atr3cmos08290kmb.h); this camera differs from that one in its trigger,
// start step and sample-width switch.
#include <iterator>

#include "models/common/cooled_board_3840_24.h"
#include "models/group04/atr3cmos08290kmc.h"

namespace vantrel {
namespace {

using namespace group04::atr3cmos08290kmc;

class Atr3cmos08290kmc : public CooledBoard3840At24<Atr3cmos08290kmc> {
 public:
  static constexpr BoardChipCheck kOpen = atr3cmos08290kmb::kOpen;

  Atr3cmos08290kmc(const CamModel* model, Implcfg* cfg, const char16_t* path)
      : CooledBoard3840At24(kCamera, kModeRows, model, cfg, path) {}

  uint32_t GetCaps() override { return boardio::Caps(*this, devcap::kReload); }  // 3

  // Triggers come from software alone.
  HRESULT StartStep() override {  // 19
    HRESULT hr = boardio::SetBoardTrigger(*this, triggerMode ? 1 : 0);
    if (hr >= 0 && triggerMode) hr = Io().SetTriggerSource(5);
    if (hr < 0) return hr;
    Pl().CallExpoProcBoth();
    DdrFlush();
    return bWriteReg(ioboard::kStream, 1);
  }

  // The stream paused and the frame memory held while the width changes.
  void SetHighBitDepth(bool) override { SwitchSampleWidthPaused(); }  // 20

  // Video frees the gate; software trigger takes the software source; the
  // camera has no other mode.
  void SetTriggerMode() override {  // 22
    Pause(true);
    host::SleepMs(10);
    if (triggerMode == 0) {
      boardio::SetBoardTrigger(*this, 0);
      bWriteReg(ioboard::kMixedTrigger, 0);
    } else if (triggerMode == 1) {
      boardio::SetBoardTrigger(*this, 1);
      Io().SetTriggerSource(5);
    }
    DdrFlush();
    Pause(false);
    host::SleepMs(10);
  }

  uint32_t GetMinFrameRate() override { return 1; }  // 52

  HRESULT SetSequencerMode(int32_t mode) override { return CSonyCmos::SetSequencerMode(mode); }  // 68
  HRESULT SetSequencerExpoTime(uint32_t index, uint32_t time) override {                         // 70
    return CSonyCmos::SetSequencerExpoTime(index, time);
  }
  HRESULT SetSequencerGain(uint32_t index, uint16_t gain) override {  // 71
    return CSonyCmos::SetSequencerGain(index, gain);
  }

  HRESULT SensorInit(uint32_t) override { return StartUpCooled(kRunning, std::size(kRunning)); }  // ICam 194
};

}  // namespace

ICam* NewAtr3cmos08290kmcCamera(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Atr3cmos08290kmc>>(path, std::move(cfg), model);
}

}  // namespace vantrel
