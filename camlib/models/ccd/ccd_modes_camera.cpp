// The rules of a CCD board with two sensor modes (the full frame at
// resolution index 0, a smaller mode at 1) on the family camera: the mode of
// the resolution index in its start-up, exposure and frame read, and a still
// switch that reprograms the other mode. No description field of the
// one-mode camera holds this: the mode decides the program, the frame in
// lines and the frame's rows, and the full frame's program carries the
// still's own exposure and gain.
#include <memory>
#include <vector>

#include "host/clock.h"
#include "models/ccd/ccd_camera.h"

namespace vantrel {
namespace {

class FrameSplitModes : public CcdModeRules {
 public:
  FrameSplitModes(CcdBoard& board, const CcdModesSensor& sensor) : board_(board), modes_(sensor) {}

  // The frames and shutter line of the mode of the index the pipeline side
  // holds (a still's switch leaves that index alone).
  HRESULT SetExpoTime(uint32_t time) override {  // 13
    return board_.WriteSplit(ExposureIn(board_.Resolution() ? 1 : 0, time));
  }

  // ICam 194: the program of the resolution the start asked for, the full
  // frame with its table's own exposure and gain.
  HRESULT SensorInit() override {
    const HRESULT hr = WriteMode(board_.Resolution() ? 1 : 0, board_.FrontEndChoices());
    if (hr < 0) return hr;
    host::SleepMs(50);
    return board_.bLegacyInit(3);
  }

  // ICam 196: the mode of the index alone, the pipeline side's index kept.
  // The camera object names the still's index on the way out too, so the
  // way back is the mode of the index the camera streams. The full frame
  // takes the current exposure and the gain the device last got (no
  // pipeline's own value, which may not exist); the smaller mode re-applies
  // both. Only the legacy step's result counts.
  HRESULT StillSwitch(uint32_t res, int32_t entering) override {
    const uint32_t index = entering ? res & 0xFF : board_.Resolution();
    if (index != 0) {
      WriteMode(1, board_.FrontEndChoices());
      board_.ReapplyExposureAndGain();
    } else {
      const CcdSplitShutter s = ExposureIn(0, board_.CurrentExposure());
      const CcdSensor& board = modes_.board;
      AfeChoices choices = board_.FrontEndChoices();
      choices.frames = s.frames;
      choices.shutter = s.shutter;
      choices.gainCode = CcdGainCode(board_.LastGain(), board.gainOutOfRange, board.gainK);
      WriteMode(0, choices);
      host::SleepMs(10);
    }
    host::SleepMs(50);
    return board_.bLegacyInit(3);
  }

  // The transfer of the mode of the width.
  int ReadFrame(FrontBuffer* frame, uint32_t width, Event* abort) override {
    return board_.ReadModeFrame(modes_.modes[width == modes_.modes[0].width ? 0 : 1], frame, abort, transfer_);
  }

 private:
  CcdSplitShutter ExposureIn(uint32_t mode, uint32_t time) {
    return CcdModeExposureOf(modes_, modes_.modes[mode], board_.altAfe != 0, time, board_.Speed());
  }
  HRESULT WriteMode(uint32_t mode, const AfeChoices& choices) {
    const CcdMode& m = modes_.modes[mode];
    const AfeProgram* program = board_.altAfe ? m.afe : m.afeStandard;
    return program ? board_.WriteFrontEnd(*program, choices) : E_NOTIMPL;
  }

  CcdBoard& board_;
  const CcdModesSensor& modes_;
  std::vector<uint8_t> transfer_;  // the grab thread's, where the frame buffer is too small
};

}  // namespace

ICam* NewCcdModesCamera(const CcdModesSensor& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                        const CamModel* model) {
  return NewCcdBoardCamera(
      sensor.board, [&sensor](CcdBoard& board) { return std::make_unique<FrameSplitModes>(board, sensor); }, path,
      std::move(cfg), model);
}

}  // namespace vantrel
