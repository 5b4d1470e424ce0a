// The CCD-board camera: a CCD behind an analogue front end (AFE) with its own
// timing generator and a board FPGA that counts lines and frames and gates
// the stream. CcdBoard implements exposure, gain, speed, bit depth, trigger,
// start-up, stop and the frame read from a CcdSensor description; the family
// camera (compiled once, in ccd_camera.cpp) runs every model's description,
// and a board with two sensor modes hands it rules of its own
// (CcdModeRules). Model files include models/ccd/ccd_sensor.h.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "base/implcfg.h"
#include "models/ccd/ccd.h"
#include "models/ccd/ccd_afe.h"
#include "models/ccd/ccd_sensor.h"

namespace vantrel {

class PlBase;

class CcdBoard : public CCcd {
 public:
  HRESULT SetExpoTime(uint32_t time) override;                               // 13
  HRESULT SetExpoGain(uint16_t gain) override;                               // 14
  void SetHighBitDepth(bool high) override;                                  // 20
  void SetTriggerMode() override;                                            // 22
  HRESULT Trigger(uint16_t count) override;                                  // 23
  HRESULT NormalizeRoi(RECT* rect) override;                                 // 25
  HRESULT SetRealtime(bool) override { return S_OK; }                        // 50
  bool OnGrabPacket(GrabPlan& plan, uint32_t slot, void* context) override;  // 148

  const CcdTiming& Timing() const { return timing_; }

  // What a two-mode board's rules run the board with. The pipeline side's
  // resolution and speed indexes, its exposure time and the gain the device
  // last got; and its exposure and gain applied to the device again.
  uint8_t Resolution();
  uint16_t Speed();
  uint32_t CurrentExposure();
  uint16_t LastGain();
  HRESULT ReapplyExposureAndGain();
  // The choices of the board's front-end programs at the current speed.
  AfeChoices FrontEndChoices();
  // `program` written row by row in the board's form; the first failure
  // ends it.
  HRESULT WriteFrontEnd(const AfeProgram& program, const AfeChoices& choices);
  // The split exposure in the board's form: the frames (unchecked), then the
  // shutter line, whose result is returned.
  HRESULT WriteSplit(const CcdSplitShutter& s);
  // The front end's program `afe` for the FPGA timing `t`, then the FPGA's
  // timing table with the run mode last.
  HRESULT ProgramTimed(const AfeProgram& afe, const CcdTiming& t);
  // The exposure's frame on the FPGA timing `t`: the sweep, then the frame
  // length (whose result is returned).
  HRESULT WriteExposure(uint32_t time, const CcdTiming& t);
  // The transfer of sensor mode `m`, compacted to its image rows where the
  // image is every n-th row of it; a frame buffer too small for the transfer
  // reads it into `transfer` and takes the rows from there.
  int ReadModeFrame(const CcdMode& m, FrontBuffer* frame, Event* abort, std::vector<uint8_t>& transfer);

 protected:
  CcdBoard(const CcdSensor& sensor, const CamModel* model, Implcfg* cfg, const char16_t* path);

  // The pipeline side of the same camera.
  virtual PlBase& Pl() = 0;

  HRESULT OpenBoard();
  HRESULT BringUp();
  HRESULT StopSensor();
  HRESULT ProgramSpeed(uint16_t speed, bool force);
  int ReadCcdFrame(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort);
  // kFields: the frame's fields put back into their rows block by block.
  int ReadFields(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort);

 private:
  HRESULT WriteFpga(uint16_t reg, uint16_t value) { return bWriteFPGA(reg, value); }
  HRESULT RunFpga(const uint16_t* pairs, uint16_t count, bool stops);
  HRESULT InitSensor();
  HRESULT InitFrontEnd();
  HRESULT FrameLength(uint32_t lines);

  const CcdSensor& sensor_;
  CcdTiming timing_;
};

// A board with two sensor modes, the full frame at resolution index 0: what
// it does in place of the one-mode start-up, exposure, still switch and frame
// read, on the board it is made for. The family camera owns it.
class CcdModeRules {
 public:
  virtual ~CcdModeRules() = default;
  virtual HRESULT SetExpoTime(uint32_t time) = 0;                   // 13
  virtual HRESULT SensorInit() = 0;                                 // ICam 194
  virtual HRESULT StillSwitch(uint32_t res, int32_t entering) = 0;  // ICam 196
  virtual int ReadFrame(FrontBuffer* frame, uint32_t width, Event* abort) = 0;
  // A board that exposes a still on its own: the time a still waits first
  // at the speed index (0: no lead).
  virtual uint32_t StillLeadMs(uint16_t /*speed*/) const { return 0; }
};
using MakeCcdModeRules = std::function<std::unique_ptr<CcdModeRules>(CcdBoard& board)>;

// The family camera running `sensor`, with the two-mode rules `rules` makes
// on its board (empty: one mode).
ICam* NewCcdBoardCamera(const CcdSensor& sensor, const MakeCcdModeRules& rules, const char16_t* path,
                        std::unique_ptr<Implcfg> cfg, const CamModel* model);

}  // namespace vantrel
