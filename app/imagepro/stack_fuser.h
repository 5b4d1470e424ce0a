#pragma once
// The second focus fuser's steps (CStackFuser): the focus measure of a
// channel, its level, and the blend of two frames by a weight.

#include <cstdint>

#include <opencv2/core.hpp>

void stackFuse(const cv::Mat& frame, const cv::Mat& previous, cv::Mat& out);
void focusMeasure(const cv::Mat& channel, cv::Mat& focus);
uint16_t focusLevel(const cv::Mat& focus);
void blendByWeight(const cv::Mat& a, const cv::Mat& b, const cv::Mat& weight, cv::Mat& out);
