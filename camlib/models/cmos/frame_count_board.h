// The CMOS boards that count the frames they let out (board 0x0A00), keep
// frames in their frame memory and are told each frame's size, with the
// sensor behind the bridge registers, the chip identifier in FPGA register
// 0xFFFF, a tail light and a bit-depth switch by vendor request 0x22. Their
// output control, frame memory, speed, lights, open and frame read are the
// same on every such board; the two-generation camera of group 14
// (group14/generation_board.cpp) adds its sensor's exposure, gain, window
// and start-up from its description. The models of one generation run on
// the generic CMOS camera (common/frame_count_camera.cpp).
#pragma once

#include <cstddef>
#include <cstdint>

#include "device/front_buffer.h"
#include "models/cmos/cmos_window_board.h"
#include "models/cmos/frame_count_sensor.h"

namespace vantrel {

// Samples wider than 8 bits arrive with their top nibble first (the device
// sends a 12-bit sample v as v << 4): each 16-bit sample of a complete frame
// is rotated back, over the frame's region when it has one.
// The frame's 12-bit samples sent high bits first (pl::Unpack12Msb) as
// 16-bit words: the device's region (the normalised one the board sends)
// or the whole width x height; an 8-bit frame stays as it is.
void Unpack12MsbFrame(FrontBuffer* frame, uint32_t width, uint32_t height);

class FrameCountBoard : public CmosWindowBase {
 public:
  uint32_t GetCaps() override;                                                  // 3
  HRESULT SetSpeed(uint16_t level) override;                                    // 16
  void SetHighBitDepth(bool high) override;                                     // 20
  void SetTriggerMode() override;                                               // 22
  HRESULT Trigger(uint16_t count) override;                                     // 23
  HRESULT SetLEDState(uint16_t led, uint16_t state, uint16_t period) override;  // 26
  HRESULT DdrFlush() override;                                                  // 49
  HRESULT SetRealtime(bool on) override;                                        // 50
  HRESULT SetTailLight(int32_t mode) override;                                  // 121
  HRESULT GetFpgaVersion(uint16_t* version) override;                           // 146

 protected:
  FrameCountBoard(const FrameCountBoardDesc& desc, const CamModel* model, Implcfg* cfg, const char16_t* path);

  // The frame-memory switch and the frame size in 4-pixel words of the
  // current window; failures ignored.
  void WriteFrameSize();
  // The transport, the chip identifier (read every 50 ms, 30 reads or 2 s
  // at most) and the FPGA version word.
  HRESULT OpenBoard();
  // The board's sample width for the current pixel format (request 0x22,
  // value 1); the result is not reported.
  void SendDepthRequest();
  // A guide pulse that the board counts in half milliseconds.
  HRESULT HalfMsGuidePulse(uint32_t direction, uint32_t ms);

  uint32_t line_;
  uint16_t width_, height_;  // the window

 private:
  HRESULT TailLight(int32_t state);

  const FrameCountBoardDesc& desc_;
};

// A model on such a board: its pipeline side, open and frame read.
template <class CModel>
class FrameCountModel : public FrameCountBoard, public PlUsb<CModel> {
 public:
  HRESULT OpenUSB() override { return OpenBoard(); }
  int ReadFrame(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort) override {
    const int result = PlUsb<CModel>::ReadFrame(frame, width, height, abort);
    if (result == 1) Unpack12MsbFrame(frame, width, height);
    return result;
  }
  using FrameCountBoard::SetSpeed;
  using PlBase::SetSpeed;

 protected:
  FrameCountModel(const FrameCountBoardDesc& desc, const CamModel* model, Implcfg* cfg, const char16_t* path)
      : FrameCountBoard(desc, model, cfg, path), PlUsb<CModel>(model, cfg) {}
  PlBase& Pl() override { return *this; }
};

}  // namespace vantrel
