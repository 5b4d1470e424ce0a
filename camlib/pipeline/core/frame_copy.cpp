/*
 * Carries state between a pipeline and the copy that runs its frames: fixed values once at
 * creation, settings before a frame, results after it. Small values are copied on each take, while
 * tables are copied when their version differs from the one in the mark. The mark describes what
 * one particular copy holds, so the two must stay paired through all calls. The FrameStart
 * returned by a take belongs to the next return, which compares the copy with it to find what the
 * frame changed.
 */
#include "pipeline/core/frame_copy.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <new>

#include "pipeline/core/pipeline.h"

namespace vantrel::pl {
namespace {

// Runs once in the life of a copy. A field that can change later has to be copied in
// CopyFrameValues too, as colorBgr is, or frames keep running with the old value.
template <typename T>
void CopyCreationValues(const Pipeline<T>& from, Pipeline<T>& to) {
  to.bitDepth = from.bitDepth;
  to.pixelFormat = from.pixelFormat;
  to.bayerPattern = from.bayerPattern;
  to.rgbMode = from.rgbMode;
  to.channels = from.channels;
  to.multithread = from.multithread;
  to.upsideDown = from.upsideDown;
  to.ispSubtractsBlack = from.ispSubtractsBlack;
  to.hostLut = from.hostLut;
  to.ispLutBit21 = from.ispLutBit21;
  to.cameraMeters = from.cameraMeters;
  to.antiShutter = from.antiShutter;
  to.darkFlagged = from.darkFlagged;
  to.simd = from.simd;
  to.ipp = from.ipp;
  to.ippTables = from.ippTables;
  to.model = from.model;
  to.store = from.store;
  to.exposureKeyIndex = from.exposureKeyIndex;
  to.width = from.width;
  to.height = from.height;
  to.work16Size = from.work16Size;
  std::copy(&from.lumaWeight[0][0], &from.lumaWeight[0][0] + 3 * 256, &to.lumaWeight[0][0]);
  std::copy(from.lumaExpand, from.lumaExpand + 256, to.lumaExpand);
  to.callbacks = from.callbacks;
  to.corrections = from.corrections;
}

// The values the frame stages read besides the tables: a few hundred bytes.
template <typename T>
void CopyFrameValues(const Pipeline<T>& from, Pipeline<T>& to) {
  to.settings = from.settings;
  to.colorBgr = from.colorBgr;  // the byte order may change after creation
  std::copy(from.bayerSites, from.bayerSites + 16, to.bayerSites);
  to.colorMatrixActive = from.colorMatrixActive;
  std::copy(from.colorMatrix, from.colorMatrix + 9, to.colorMatrix);
  to.userCurve8 = from.userCurve8;
  to.userCurve16 = from.userCurve16;
  to.aeRect = from.aeRect;
  to.awbRect = from.awbRect;
  to.abbRect = from.abbRect;
  to.usmStrength = from.usmStrength;
  to.usmRadius = from.usmRadius;
  to.usmThreshold = from.usmThreshold;
  std::copy(from.wbGains, from.wbGains + 3, to.wbGains);
  std::copy(from.initialWbGains, from.initialWbGains + 3, to.initialWbGains);
  to.aeMarker = from.aeMarker;
  to.histogramHook = from.histogramHook;
  to.histogramV2Hook = from.histogramV2Hook;
  to.hooks = from.hooks;
  to.rawTable8 = from.rawTable8;
  to.rawTable16 = from.rawTable16;
}

// Copies a table set when its version moved; true when it did.
bool Moved(bool taken, uint32_t& held, uint32_t version) {
  // Tests for a difference, not for a higher number, so a counter that wraps round still counts as
  // moved. The new version is recorded here, before the table is copied, so a caller that gets
  // true must copy at once.
  if (taken && held == version) return false;
  held = version;
  return true;
}

template <typename T>
void CopyMovedTables(const Pipeline<T>& from, Pipeline<T>& to, FrameCopyMark& m) {
  if (Moved(m.taken, m.tone, from.toneVersion)) to.toneTable = from.toneTable;
  if (Moved(m.taken, m.curve, from.curveVersion)) {
    // Both forms hang on one version: a change to either has to raise curveVersion, or the copy
    // keeps the old pair.
    to.curve8 = from.curve8;
    to.curve16 = from.curve16;
  }
  if (Moved(m.taken, m.level, from.levelVersion)) {
    std::copy(from.levelTable, from.levelTable + 3, to.levelTable);
    to.greyLevel = from.greyLevel;
  }
  if (Moved(m.taken, m.wb, from.wbVersion)) {
    std::copy(from.wbTable, from.wbTable + 3, to.wbTable);
    to.wbActive = from.wbActive;
  }
  if (Moved(m.taken, m.colour, from.colourVersion)) {
    to.hsb = from.hsb;
    to.products = from.products;
  }
  if (Moved(m.taken, m.vignet, from.vignetVersion)) to.vignet = from.vignet;
  if (Moved(m.taken, m.pseudo, from.pseudoVersion)) {
    std::copy(from.pseudo8, from.pseudo8 + 3, to.pseudo8);
    for (int k = 0; k < 3; ++k) to.pseudo16[k] = from.pseudo16[k];
    to.pseudoActive = from.pseudoActive;
  }
  // The copy's own counters restart from the mark, so a version raised while the frame runs stands
  // out against the one noted in FrameStart.
  to.toneVersion = m.tone, to.curveVersion = m.curve, to.levelVersion = m.level, to.wbVersion = m.wb;
  to.colourVersion = m.colour, to.vignetVersion = m.vignet, to.pseudoVersion = m.pseudo;
  // Set after the last test: set earlier, a table whose version is still 0 would match the mark's
  // initial 0 and be skipped on the first take.
  m.taken = true;
}

}  // namespace

template <typename T>
Pipeline<T>* PL_NewFrameCopy(const Pipeline<T>& from) {
  try {
    // The smart pointer frees a half-filled copy if a later allocation throws; on success
    // ownership passes to the caller.
    auto copy = std::make_unique<Pipeline<T>>();
    CopyCreationValues(from, *copy);
    return copy.release();
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

template <typename T>
FrameStart PL_TakeSettings(Pipeline<T>& from, Pipeline<T>& copy, FrameCopyMark& mark) {
  CopyFrameValues(from, copy);
  CopyMovedTables(from, copy, mark);
  // The exchange reads and clears the request in one step, so one set at the same moment is not
  // lost. The copy's flag is only ever set here, so a request still standing on it survives.
  if (from.wbOnce.exchange(false)) copy.wbOnce = true;
  if (from.bbOnce.exchange(false)) copy.bbOnce = true;
  // Bit 0 asks for one frame and is cleared; the other bits stay for later frames. A request of 3
  // gives the copy 3 and leaves 2 behind.
  const uint32_t histogram = from.histogramRequest.fetch_and(~1u);
  copy.histogramRequest = histogram;
  FrameStart start;
  start.wbVersion = copy.wbVersion;
  std::copy(copy.settings.blackOffsets, copy.settings.blackOffsets + 3, start.blackOffsets);
  start.histogram = histogram != 0;
  return start;
}

template <typename T>
void PL_ReturnResults(const Pipeline<T>& copy, Pipeline<T>& to, const FrameStart& start, FrameCopyMark& mark) {
  // If the take was at version 7 and the frame raised the copy to 8, the pipeline goes from 7 to 8
  // and the mark follows, so the next take copies no white-balance table. Had a setter raised the
  // pipeline to 9 meanwhile, both would become 10.
  if (copy.wbVersion != start.wbVersion) {
    std::copy(copy.wbGains, copy.wbGains + 3, to.wbGains);
    to.settings.WhiteBalanceTemp = copy.settings.WhiteBalanceTemp;
    to.settings.WhiteBalanceTint = copy.settings.WhiteBalanceTint;
    std::copy(copy.wbTable, copy.wbTable + 3, to.wbTable);
    to.wbActive = copy.wbActive;
    // The copy holds these tables already.
    mark.wb = ++to.wbVersion;
  }
  // Black offsets have no version, so their values are compared. When the frame left them alone, a
  // setter's change made during the frame stays in place.
  if (!std::equal(start.blackOffsets, start.blackOffsets + 3, copy.settings.blackOffsets))
    std::copy(copy.settings.blackOffsets, copy.settings.blackOffsets + 3, to.settings.blackOffsets);
  // A one-frame request that the frame did not serve (it was dropped before
  // its colour stages) stays with the pipeline for the next frame: taken
  // here, it would be lost, and the host would wait for it forever.
  const bool unserved = (copy.histogramRequest.load() & 1u) != 0;
  if (unserved) to.histogramRequest.fetch_or(1u);
  if (start.histogram && !unserved) {
    // Only the frame's thread writes the copy's histogram.
    const std::lock_guard<std::mutex> lock(to.histogramMutex);
    // Four tables of 256 entries are copied as one block under the lock, so a reader that takes it
    // does not see two frames mixed.
    std::copy(&copy.histogram[0][0], &copy.histogram[0][0] + 4 * 256, &to.histogram[0][0]);
  }
}

// The template bodies are in this source file, so a sample type used elsewhere has to be
// instantiated here to link.
#define VANTREL_FRAME_COPY(T)                                                         \
  template Pipeline<T>* PL_NewFrameCopy<T>(const Pipeline<T>&);                       \
  template FrameStart PL_TakeSettings<T>(Pipeline<T>&, Pipeline<T>&, FrameCopyMark&); \
  template void PL_ReturnResults<T>(const Pipeline<T>&, Pipeline<T>&, const FrameStart&, FrameCopyMark&);
VANTREL_FRAME_COPY(uint8_t)
VANTREL_FRAME_COPY(uint16_t)
#undef VANTREL_FRAME_COPY

}  // namespace vantrel::pl
