#pragma once
// Camera frames as OpenCV matrices and back, without copying. A camera frame
// of kind 0 is 24-bit red-green-blue, top row first, each row padded to a
// multiple of 4 bytes unless the caller gives a stride.

#include <opencv2/core.hpp>

// Bytes per row of a padded 24-bit frame.
inline int paddedStride24(int width) { return ((width * 24 + 31) / 32) * 4; }

// A header over the caller's buffer (no copy); stride 0 means the padded
// stride. Kinds other than 0 give an empty matrix.
cv::Mat bufferToMat(int kind, const void* data, int width, int height, int stride, bool toEightBit);
// The inverse: for kind 0 the image itself (shared).
cv::Mat matToBuffer(int kind, const cv::Mat& image, bool toEightBit);
