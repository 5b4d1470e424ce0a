#include "imagepro/buffer_mat.h"

cv::Mat bufferToMat(int kind, const void* data, int width, int height, int stride, bool) {
  if (kind != 0 || !data || width <= 0 || height <= 0) return cv::Mat();
  const size_t step = stride > 0 ? size_t(stride) : size_t(paddedStride24(width));
  return cv::Mat(height, width, CV_8UC3, const_cast<void*>(data), step);
}

cv::Mat matToBuffer(int kind, const cv::Mat& image, bool) {
  if (kind != 0) return cv::Mat();
  return image;
}
