#pragma once
// Multi-band blending of two equally sized 8-bit 3-channel images along a
// mask: each Laplacian band is mixed with the mask reduced to that band's
// scale, so a seam is soft in the coarse bands and sharp in the fine ones.
// Mask 255 keeps the first image, 0 takes the second. One object, one blend.

#include <vector>

#include <opencv2/core.hpp>

class PyramidBlender {
 public:
  PyramidBlender(const cv::Mat& a, const cv::Mat& b, const cv::Mat& mask, int levels);
  // 16-bit signed, 3 channels, the inputs' size; convertTo(CV_8UC3) rounds
  // and clips it.
  cv::Mat blend();

 private:
  void buildBands(const cv::Mat& image, std::vector<cv::Mat>& bands, cv::Mat& residual);
  void buildMaskPyramid();
  void mixBands();

  int levels;
  cv::Mat imageA;
  cv::Mat imageB;
  cv::Mat mask;
  std::vector<cv::Mat> bandsA;
  std::vector<cv::Mat> bandsB;
  std::vector<cv::Mat> blendedBands;
  cv::Mat residualA;
  cv::Mat residualB;
  cv::Mat blendedResidual;
  std::vector<cv::Mat> maskPyramid;
};
