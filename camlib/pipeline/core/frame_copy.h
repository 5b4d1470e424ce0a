// A frame copy of a pipeline: a second pipeline of the same make that a
// camera's pipeline thread runs its frames through, so that setters change
// the pipeline while a frame runs and no frame ever reads a setting half
// written. Before each frame the copy takes the settings and the values the
// frame stages read, and every derived table whose version moved since it
// last took it (most frames take no table). After the frame the pipeline
// takes back what the frame itself changed: white and black balance and the
// histogram. Both steps run under the camera's settings lock and the frame
// between them without it. The copy shares the pipeline's corrections, which
// keep locks of their own.
#pragma once

#include <cstdint>

namespace vantrel::pl {

template <typename T>
struct Pipeline;

// The versions of the derived tables a frame copy holds.
struct FrameCopyMark {
  bool taken = false;  // false: every table is still to be taken
  uint32_t tone = 0, curve = 0, level = 0, wb = 0, colour = 0, vignet = 0, pseudo = 0;
};

// What a frame started from, to tell what it changed.
struct FrameStart {
  uint32_t wbVersion = 0;
  int16_t blackOffsets[3] = {};
  bool histogram = false;  // the frame was asked for the histogram
};

// A copy with the pipeline's creation values, callbacks and corrections; its
// settings and tables come with the first take. Null when out of memory.
template <typename T>
Pipeline<T>* PL_NewFrameCopy(const Pipeline<T>& from);

// The copy takes what the next frame reads; one-shot requests (a balance
// once, a histogram for one frame) pass from the pipeline to the copy.
template <typename T>
FrameStart PL_TakeSettings(Pipeline<T>& from, Pipeline<T>& copy, FrameCopyMark& mark);

// The pipeline takes back what the frame changed on the copy. A setter that
// changed the same value while the frame ran is overwritten: the frame's
// change counts as made when it is handed back.
template <typename T>
void PL_ReturnResults(const Pipeline<T>& copy, Pipeline<T>& to, const FrameStart& start, FrameCopyMark& mark);

}  // namespace vantrel::pl
