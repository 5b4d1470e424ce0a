#pragma once
// Pictures for the stitching and focus-fusion tests.

#include <opencv2/core.hpp>

// A real photograph (the Hubble deep field from scikit-image's data,
// 1000 x 872, RGB);
// empty when the package is not installed.
cv::Mat realPhoto();
// A textured RGB picture with detail at several scales, the same on every
// run.
cv::Mat texture(int width, int height, unsigned seed = 7);
double psnr(const cv::Mat& a, const cv::Mat& b);
