// The histograms the frame processing computes for the host: 256 bins per
// channel (luma or grey, R, G, B) published as floats under the pipeline's
// histogram lock, and the full-depth counts of the second callback.
#pragma once

#include <cstdint>

#include "pipeline/core/pipeline.h"

namespace vantrel::pl {

// Counts `rows` rows of an image of `width` pixels (the pipeline's samples
// per pixel, rows padded to 4 bytes). `grey` counts sample 0 into counts[0]
// only; colour images count luma, R, G, B (R is sample 2 when `bgr`). With
// `publish` the counts become the published histogram.
template <typename T>
void CalcHistogram(Pipeline<T>* p, bool grey, const T* image, int width, int rows, bool publish,
                   HistogramCounts& counts, bool bgr);
// Full-depth counts (2^depth bins; one array for grey, R, G, B arrays for
// colour) handed to the second callback for the duration of the call.
template <typename T>
void CalcHistogramV2(Pipeline<T>* p, const T* image, int width, int rows, bool grey, bool bgr);
// The published histogram from the sum of two band sets.
template <typename T>
void PublishHistogram(Pipeline<T>* p, const HistogramCounts& a, const HistogramCounts& b, bool grey);

// Latches a frame's histogram request: true when one is pending; bit 0 is
// consumed (it asks for one frame only, the other bits for every frame).
template <typename T>
bool TakeHistogramRequest(Pipeline<T>* p);
// Publishes the sum of the calling thread's and every worker's band counts.
template <typename T>
void PublishBandHistograms(Pipeline<T>* p, bool grey);
// Hands the published histogram to the host's callback, when one is set.
template <typename T>
void CallHistogramHook(Pipeline<T>* p);

// A frame's histogram point on one whole image: when a histogram is asked
// for, bit 0 of the request is consumed, the image is counted and published
// and the host's callback called; the full-depth callback runs whenever it
// is installed.
template <typename T>
void HistogramPoint(Pipeline<T>* p, const T* image, int width, int rows, bool grey);

}  // namespace vantrel::pl
