#pragma once
// Bringing a frame into line with the last fused result before focus
// fusion: equal brightness, then the shift and scale found by a
// coarse-to-fine search over an image pyramid. Images are 8-bit RGB.

#include <cstdint>

#include <opencv2/core.hpp>

// Changes both images so their brightness matches.
void matchBrightness(cv::Mat& a, cv::Mat& b);
// Refines (dx, dy, s), starting from the values passed in, so the frame at
// (x, y) matches the reference at ((x - dx - W/2) s + W/2, (y - dy - H/2) s + H/2).
void estimateAlignment(const cv::Mat& frame, const cv::Mat& reference, int& dx, int& dy, float& s);
// The mismatch of two grey images under a shift and scale.
int64_t alignmentCost(const cv::Mat& reference, const cv::Mat& frame, int dx, int dy, float s);
// Resamples the image in place; pixels whose source lies outside keep theirs.
void applyAlignment(cv::Mat& image, int dx, int dy, float s);
