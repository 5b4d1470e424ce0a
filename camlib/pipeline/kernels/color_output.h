// The final colour rendering of a band of a colour image, in place: grey
// output, the hue/saturation and colour-correction matrix in fixed point,
// and the tone table. Only samples 0..2 of a pixel are read and written.
#pragma once

#include <cstdint>

namespace vantrel::pl {

template <typename T>
struct ColorOutput {
  bool mono, cameraIsp, hostLut, colorMatrix;
  const double* hsb;          // the 3 x 3 hue/saturation matrix
  const T* tone;              // tone table of 2^depth entries
  const int32_t* products;    // nine product tables, 2^depth entries each, back to back
  uint32_t tableSize;         // distance between two product tables
  int width, rows;
  T* first;
  int contrast, gamma, hue, saturation, brightness;
  uint8_t depth, spp;
  bool bgr;
  bool matrixSwitch;  // the library's switch for this stage
};

template <typename T>
void ApplyColorOutput(const ColorOutput<T>& c);

}  // namespace vantrel::pl
