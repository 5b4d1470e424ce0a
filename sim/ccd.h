// The CCD cameras' boards: the analogue front end's writes (request 0x08,
// five masked bytes or the setup's masked fields) recorded as they reach its registers, frames sized by
// the timing the model programmed into the FPGA, sent as two fields where
// the board runs the interlaced sensor (or as two or three fields that begin
// with bytes not of the image, each ending a read, on the boards that send
// them so) and as a complementary-colour (GMCY)
// mosaic where the sensor has one, each frame held back until its
// exposure has passed on the simulator's clock; the board's frame gate is
// in FPGA register 0x000A (0x000D on the 1360 x 1024 board).
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <vector>

#include "vantrel_sim.h"

namespace vsim {

struct Device;

// The per-device state of a CCD board.
struct CcdState {
  uint64_t frameDueUs = 0;          // when the frame being exposed is read out; 0 = none started
  uint64_t lastDueUs = 0;           // when the last frame was read out; 0 = none since the stream began
  bool thirdRows = false;           // the two-mode sensor runs its small mode
  std::vector<uint32_t> fieldEnds;  // where the frame's fields end: a read stops there
  // The front end's registers as last written, in the setup-field form and
  // in the five-byte form, and the form of the last write.
  std::map<uint16_t, uint32_t> afe[2];
  bool fiveByteLast = false;
};

// The profile of a CCD product, over the defaults (no-op for other products).
void CcdProfile(uint16_t product, VsimConfig* out);
// A front-end write (lock held): five data bytes, or none with the register
// and value in the setup's (unmasked) value and index fields.
void CcdAfeWrite(Device& d, uint16_t value, uint16_t index, const uint8_t* data, uint32_t length);
// The frame the FPGA timing describes, once the model has programmed it.
bool CcdGeometry(const Device& d, VsimConfig* geometry);
// The rendered frame put in the order and mosaic the sensor sends it.
void CcdSendOrder(Device& d, const VsimConfig& geometry, std::vector<uint8_t>& frame);
// The bytes of a read of `n` at `sent` that stay within the field being sent.
uint32_t CcdPiece(const Device& d, uint32_t sent, uint32_t n);
// Waits (lock held, released while waiting) until the next frame's exposure
// has passed; false when the wait ends first (WaitEnds) or the frame gate
// closed meanwhile.
bool CcdWaitExposure(Device& d, std::unique_lock<std::mutex>& lock);
// The frame time the FPGA timing gives: the frame's lines (the exposure's
// among them) of the programmed line at the board's pixel clock; on the
// boards whose front end holds the whole timing, the front end's; 0 for
// other boards, or before the model programmed the timing.
uint64_t CcdFrameUs(const Device& d);
// The frame time of a board whose front end holds the whole timing, from
// its speed row, its frame count and the sensor's mode (ccd_light.cpp); 0
// for other boards, or before the model wrote the front end.
uint64_t CcdAfeFrameUs(const Device& d);
// Keeps a front-end register's value as written (lock held; ccd_light.cpp).
void CcdNoteAfe(Device& d, bool fiveByte, uint16_t reg, uint32_t value);
// The exposure and the gain the board holds, decoded from the FPGA's frame
// and the front end's registers by the model's rules (lock held; false for
// other boards).
bool CcdLight(const Device& d, double* exposureUs, double* gainPercent);

}  // namespace vsim
