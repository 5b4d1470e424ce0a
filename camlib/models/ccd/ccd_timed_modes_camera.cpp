// The rules of a second-revision CCD board with two sensor modes whose FPGA
// times the frames (the full frame at resolution index 0, the 816 x 680 mode
// at 1), on the family camera: the mode of the resolution index in its
// start-up and exposure, the mode of the width in its frame read, a still
// switch that programs the still's mode and trades its gain for exposure
// time, and a lead before each still. No description of the one-mode camera
// holds this: the mode decides the program, the FPGA frame and the frame's
// rows; and the board that holds its timing in the front end alone
// (ccd_modes_camera.cpp) splits its exposure into frames instead.
#include <memory>
#include <vector>

#include "host/clock.h"
#include "models/ccd/ccd_camera.h"
#include "models/ccd/ccd_second_revision.h"
#include "models/ccd/still_lead.h"

namespace vantrel {
namespace {

// A still's exposure and gain at most: longer products of the two keep
// this time and take the rest as gain.
constexpr uint32_t kLongestStillUs = 60000000;
constexpr uint16_t kUnitGain = 100;

class TimedModes : public CcdModeRules {
 public:
  TimedModes(CcdBoard& board, const CcdTimedModesSensor& sensor) : board_(board), modes_(sensor) {}

  // The board exposes a still on its own: the still waits this long first.
  uint32_t StillLeadMs(uint16_t speed) const override { return StillLeadFor(speed); }

  // The frame of the mode of the index the pipeline side holds (a still's
  // switch leaves that index alone).
  HRESULT SetExpoTime(uint32_t time) override {  // 13
    return board_.WriteExposure(time, Mode(board_.Resolution()).timing);
  }

  // ICam 194: the program of the resolution the start asked for.
  HRESULT SensorInit() override {
    const HRESULT hr = Program(board_.Resolution());
    if (hr < 0) return hr;
    host::SleepMs(50);
    return board_.bLegacyInit(3);
  }

  // ICam 196. Into a still: its mode's program, then the current exposure
  // and gain traded into the still's mode (gain 100 % while the product of
  // the two fits the longest still, else the longest still and the rest as
  // gain). Back: the streamed index's program and its exposure and gain
  // again (the camera object may name the still's index on the way back, so
  // the way back takes the index the pipeline side holds). Only the legacy
  // step's result counts.
  HRESULT StillSwitch(uint32_t res, int32_t entering) override {
    const uint32_t index = entering ? res & 0xFF : board_.Resolution();
    Program(index);
    if (entering) {
      // The gain the device last got: a pipeline's own may not exist.
      const uint64_t product = uint64_t{board_.CurrentExposure()} * board_.LastGain();
      const bool longest = product > uint64_t{kLongestStillUs} * kUnitGain;
      const uint32_t time = longest ? kLongestStillUs : static_cast<uint32_t>(product / kUnitGain);
      const uint16_t gain = longest ? static_cast<uint16_t>(product / kLongestStillUs) : kUnitGain;
      board_.WriteExposure(time, Mode(index).timing);
      board_.CcdBoard::SetExpoGain(gain);
    } else {
      board_.ReapplyExposureAndGain();
    }
    host::SleepMs(50);
    return board_.bLegacyInit(3);
  }

  int ReadFrame(FrontBuffer* frame, uint32_t width, Event* abort) override {
    return board_.ReadModeFrame(modes_.modes[width == modes_.modes[0].read.width ? 0 : 1].read, frame, abort,
                                transfer_);
  }

 private:
  const CcdTimedMode& Mode(uint32_t index) const { return modes_.modes[index ? 1 : 0]; }
  HRESULT Program(uint32_t index) {
    const CcdTimedMode& m = Mode(index);
    return m.read.afe ? board_.ProgramTimed(*m.read.afe, m.timing) : E_NOTIMPL;
  }

  CcdBoard& board_;
  const CcdTimedModesSensor& modes_;
  std::vector<uint8_t> transfer_;  // the grab thread's, where the frame buffer is too small
};

}  // namespace

ICam* NewCcdTimedModesCamera(const CcdTimedModesSensor& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                             const CamModel* model) {
  return NewCcdBoardCamera(
      sensor.board, [&sensor](CcdBoard& board) { return std::make_unique<TimedModes>(board, sensor); }, path,
      std::move(cfg), model);
}

}  // namespace vantrel
