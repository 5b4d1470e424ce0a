// The final colour rendering of a band of a colour image, in place: grey
// output, the hue/saturation and colour-correction matrix in fixed point,
// and the tone table. Only samples 0..2 of a pixel are read and written.
#pragma once

#include <cstdint>

namespace vantrel::pl {

template <typename T>
struct ColorOutput {
  bool mono, cameraIsp, hostLut, colorMatrix;
  const double* hsb;        // the 3 x 3 hue/saturation matrix
  const T* tone;            // tone table of 2^depth entries
  const int32_t* products;  // nine product tables, 2^depth entries each, back to back
  uint32_t tableSize;       // distance between two product tables
  int width, rows;
  T* first;
  int contrast, gamma, hue, saturation, brightness;
  uint8_t depth, spp;
  bool bgr;
  bool matrixSwitch;  // the library's switch for this stage
};

template <typename T>
void ApplyColorOutput(const ColorOutput<T>& c);

// Grey output mixes the channels after its last table, and a camera whose
// board colours the frame has no table on the host unless the host applies
// its tone table; every other rendering ends in one table look-up per
// channel, so the tables of the stages after it can be folded into that
// one.
template <typename T>
bool ColorOutputEndsInTable(const ColorOutput<T>& c);
// Whether that rendering runs the hue/saturation and colour matrix first.
template <typename T>
bool ColorOutputUsesMatrix(const ColorOutput<T>& c);
// That last table (tone or identity) over every sample value.
template <typename T>
void ColorOutputLastTable(const ColorOutput<T>& c, T* table);
// ApplyColorOutput when it ends in a table, with post[k][v] (R, G, B; every
// sample value) in place of the last table; the same samples result when
// post[k] composes the last table with the later stages.
template <typename T>
void ApplyColorOutputThrough(const ColorOutput<T>& c, const T* const post[3]);

}  // namespace vantrel::pl
