// The simulated cameras of Palvo: listed only when PALVO_SIM names how many
// (1 to 8), so a test can drive the second library's camera path without a
// device. A simulated camera streams a known picture (eight vertical colour
// bars) at about 50 frames per second and keeps its parameters by id. The
// picture follows the exposure time, the gain and the white balance; the
// cameras take in turn the four ways of balancing white the capability
// word tells: gains with a region (0x40 | 0x800), gains (0x40), automatic
// with a low-light exposure (0x20), colour temperature and tint (0). The
// automatic controls they list act once a frame, as a device's own loops
// do, and report what they set: automatic exposure picks the exposure time
// that brings the bars' mean to the target; white balance makes the bars
// grey, measured on the whole picture or on the region, for as long as it
// is on, or once on the gains and the temperature kinds (which read 0
// again after it); low-light compensation lengthens a dim exposure.
#pragma once

#include "palvo.h"

namespace palvo_sim {

unsigned enumerate(PalvoDevice* records, unsigned capacity);
void setCallback(PalvoEventCallback callback, void* context);
void* open(const PalvoDevice* record);
void close(void* handle);
palvo_result start(void* handle);
palvo_result stop(void* handle);
palvo_result getPara(void* handle, int id, int* value);
palvo_result putPara(void* handle, int id, int value);
palvo_result getDevice(void* handle, PalvoDevice* record);
palvo_result getSize(void* handle, int* width, int* height);
int getResolution(const PalvoDevice* record, int* list);
palvo_result pullImage(void* handle, void* buffer, int bitsPerPixel, int* width, int* height);
palvo_result record(void* handle, const char* utf8Path);

// The simulated picture's pixel at (x, y) of a width-wide frame, as red,
// green and blue, at the default exposure, gain and white balance.
void barColour(int x, int width, unsigned char rgb[3]);

}  // namespace palvo_sim
