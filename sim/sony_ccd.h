// The cooled Sony CCD board of 32-bit registers (sony_ccd.cpp): the board's
// identifier at the open, the sensor's once the host has selected it, and
// frames of the size the model programmed, 4 bytes after each.
#pragma once

#include <cstdint>

#include "vantrel_sim.h"

namespace vsim {

struct Device;

// The profile of a Sony CCD product, over the defaults (no-op for others).
void SonyCcdProfile(uint16_t product, VsimConfig* out);
// True (and the register's 32 bits) where the board answers a read of
// `reg` itself: its identifier registers (lock held).
bool SonyCcdRead(const Device& d, uint16_t reg, uint32_t* value);
// The frame time the board's timing gives (lock held): the frame's lines of
// the programmed line length at the board's pixel clock; 0 for other
// boards, or before the model programmed them.
uint64_t SonyCcdFrameUs(const Device& d);
// The exposure and the gain the board holds, as the model programmed them
// (lock held; false for other boards).
bool SonyCcdLight(const Device& d, double* exposureUs, double* gainPercent);

}  // namespace vsim
