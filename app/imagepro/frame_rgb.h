#pragma once
// 24-bit frames with rows padded to a multiple of 4 bytes, as the camera
// library pulls them: bottom row first, blue first in each pixel.

#include <QImage>
#include <QtGlobal>

inline int rgb24RowBytes(int width) { return ((width * 24 + 31) / 32) * 4; }

// Swaps row i with row height - 1 - i in place.
void flipVerticalRgb24(uchar* data, int width, int height);
// Swaps pixel j with pixel width - 1 - j in every row, in place.
void flipHorizontalRgb24(uchar* data, int width, int height);
// Swaps bytes 0 and 2 of every 3-byte group of the first byteCount bytes.
void swapRedBlue(uchar* data, int byteCount);
// Turns a pulled frame top-down RGB; the row padding stays untouched.
void pulledToTopDownRgb(uchar* data, int width, int height);
// A deep copy of a top-down RGB frame with rows padded to 4 bytes; a null
// image for a null buffer or an empty size.
QImage rgbFrameToImage(const uchar* buffer, int width, int height);
