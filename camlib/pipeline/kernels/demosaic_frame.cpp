#include "pipeline/kernels/demosaic_frame.h"

namespace vantrel::pl {

uint32_t BayerFourcc(uint8_t pattern) {
  static constexpr uint32_t kFourcc[4] = {0x47524247, 0x42474752, 0x52474742, 0x47425247};
  return kFourcc[pattern & 3];
}

template <typename T>
RowBands WorkerBands(Pipeline<T>* p) {
  if (!p->workers.running()) return {};
  return [p](int rows, const RowBody& body) {
    p->workers.Run(uint32_t(rows), [&](unsigned, uint32_t first, uint32_t count) { body(int(first), int(count)); });
  };
}

namespace {

// The stage hook and the host's demosaic callback; true when the callback
// did the frame.
template <typename T>
bool HostDemosaic(Pipeline<T>* p, bool still, uint8_t pattern, int width, int height, const T* src, T* dst) {
  const FrameHooks& h = p->hooks;
  if (h.stage) h.stage('D', still ? 1 : 0, kFourccYyyy, width, height, src, p->pixelFormat, h.stageCtx);
  if (!h.demosaic) return false;
  h.demosaic(BayerFourcc(pattern), width, height, src, dst, p->bitDepth, h.demosaicCtx);
  return true;
}

template <typename T>
BayerFrame<T> FrameOf(const Pipeline<T>* p, uint8_t pattern, const uint8_t* sites, int width, int height, const T* src,
                      T* dst) {
  return {uint8_t(pattern & 3), sites, width, height, src, dst, p->bitDepth, p->channels, p->upsideDown};
}

bool ByRows(uint8_t method) {
  const auto m = static_cast<DemosaicMethod>(method);
  return m != DemosaicMethod::kVng && m != DemosaicMethod::kPpg && m != DemosaicMethod::kAhd;
}

}  // namespace

template <typename T>
void DemosaicFrame(Pipeline<T>* p, bool still, uint8_t pattern, const uint8_t* sites, uint8_t method, int width,
                   int height, const T* src, T* dst) {
  if (HostDemosaic(p, still, pattern, width, height, src, dst)) return;
  const BayerFrame<T> f = FrameOf(p, pattern, sites, width, height, src, dst);
  switch (static_cast<DemosaicMethod>(method)) {
    case DemosaicMethod::kVng:
      return DemosaicVng(f, WorkerBands(p));
    case DemosaicMethod::kPpg:
      return DemosaicPpg(f, WorkerBands(p));
    case DemosaicMethod::kAhd:
      return DemosaicAhd(f, p->ahd, WorkerBands(p));
    default:  // the CFA conversion of the image primitives is bilinear without them
      return DemosaicBilinear(f, WorkerBands(p));
  }
}

template <typename T>
bool DemosaicsByRows(const Pipeline<T>* p, uint8_t method) {
  return ByRows(method) && !p->hooks.demosaic;
}

template <typename T>
bool BeginRowDemosaic(Pipeline<T>* p, bool still, uint8_t pattern, const uint8_t* sites, uint8_t method, int width,
                      int height, const T* src, T* dst, BayerFrame<T>& frame) {
  if (!DemosaicsByRows(p, method)) return false;
  HostDemosaic(p, still, pattern, width, height, src, dst);  // the stage hook only
  frame = FrameOf(p, pattern, sites, width, height, src, dst);
  return true;
}

#define VANTREL_DEMOSAIC_FRAME(T)                                                                                 \
  template void DemosaicFrame<T>(Pipeline<T>*, bool, uint8_t, const uint8_t*, uint8_t, int, int, const T*, T*);   \
  template RowBands WorkerBands<T>(Pipeline<T>*);                                                                 \
  template bool DemosaicsByRows<T>(const Pipeline<T>*, uint8_t);                                                  \
  template bool BeginRowDemosaic<T>(Pipeline<T>*, bool, uint8_t, const uint8_t*, uint8_t, int, int, const T*, T*, \
                                    BayerFrame<T>&);
VANTREL_DEMOSAIC_FRAME(uint8_t)
VANTREL_DEMOSAIC_FRAME(uint16_t)
#undef VANTREL_DEMOSAIC_FRAME

}  // namespace vantrel::pl
