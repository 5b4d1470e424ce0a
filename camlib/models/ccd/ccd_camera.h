// The CCD-board camera: a CCD behind an analogue front end (AFE) with its own
// timing generator and a board FPGA that counts lines and frames and gates
// the stream. CcdBoard implements exposure, gain, speed, bit depth, trigger,
// start-up, stop and the frame read from a CcdSensor description;
// CcdCamera (compiled once, in ccd_camera.cpp) is the camera of every model
// that is its description. Model files include models/ccd/ccd_sensor.h.
#pragma once

#include <cstdint>
#include <vector>

#include "models/ccd/ccd.h"
#include "models/ccd/ccd_afe.h"
#include "models/ccd/ccd_sensor.h"
#include "usb/pl_usb.h"

namespace vantrel {

// The USB side of every CCD-board camera: no trailer after a frame, white
// balance and colour matrix in the host's pipeline, the legacy start.
inline constexpr UsbModelConsts kCcdBoardUsb = [] {
  UsbModelConsts c;
  c.trailerBytes = 0;
  c.ispStages = ispstage::kWb | ispstage::kMatrix;
  c.legacyStart = true;
  return c;
}();

class CcdBoardBase : public CCcd {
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

 protected:
  CcdBoardBase(const CcdSensor& sensor, const CamModel* model, Implcfg* cfg, const char16_t* path);

  virtual PlBase& Pl() = 0;

  HRESULT OpenBoard();
  HRESULT BringUp();
  HRESULT StopSensor();
  HRESULT ProgramSpeed(uint16_t speed, bool force);
  // The choices of the board's front-end programs at the current speed.
  AfeChoices FrontEndChoices();
  // `program` written row by row in the board's form; the first failure
  // ends it.
  HRESULT WriteFrontEnd(const AfeProgram& program, const AfeChoices& choices);
  // The split exposure in the board's form: the frames (unchecked), then the
  // shutter line, whose result is returned.
  HRESULT WriteSplit(const CcdSplitShutter& s);
  int ReadCcdFrame(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort);
  // kFields: the frame's fields put back into their rows block by block.
  int ReadFields(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort);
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

 private:
  HRESULT WriteFpga(uint16_t reg, uint16_t value) { return bWriteFPGA(reg, value); }
  HRESULT RunFpga(const uint16_t* pairs, uint16_t count, bool stops);
  HRESULT InitSensor();
  HRESULT InitFrontEnd();
  HRESULT FrameLength(uint32_t lines);

  const CcdSensor& sensor_;
  CcdTiming timing_;
};

template <class CModel>
class CcdBoard : public CcdBoardBase, public PlUsb<CModel> {
 public:
  HRESULT OpenUSB() override { return OpenBoard(); }
  HRESULT SensorInit(uint32_t) override { return BringUp(); }
  HRESULT Standby() override { return StopSensor(); }
  // The speed index programs the line timing of the models that have one.
  HRESULT SetSpeed(uint16_t level, bool force) override {
    if (!speedProgrammed_) return PlBase::SetSpeed(level, force);
    return ProgramSpeed(level, force);
  }
  using CcdBoardBase::SetSpeed;
  int ReadFrame(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort) override {
    return ReadCcdFrame(frame, width, height, abort);
  }

 protected:
  CcdBoard(const CcdSensor& sensor, const CamModel* model, Implcfg* cfg, const char16_t* path)
      : CcdBoardBase(sensor, model, cfg, path), PlUsb<CModel>(model, cfg), speedProgrammed_(sensor.speeds) {}
  PlBase& Pl() override { return *this; }

 private:
  bool speedProgrammed_;
};

}  // namespace vantrel
