// Live stitching and extended depth of field: the camera runs the processor
// on its live frames, turns the processor's callbacks (on its own threads)
// into queued signals, and hands the results to the tab the process
// services opened.

#include <new>

#include "camera/camera.h"
#include "common/lang.h"
#include "common/message_box.h"
#include "imagepro/edf_processor.h"
#include "imagepro/stitch_processor.h"

namespace {
// The mosaic starts eight frames wide and high, the first frame in its middle.
constexpr int kCanvasFrames = 8;
const auto kQueuedOnce = Qt::ConnectionType(Qt::UniqueConnection | Qt::QueuedConnection);

void stitchImageCallback(void* user, const uint8_t* outData, int, int outW, int outH, int curW, int curH, int, int posX,
                         int posY, int quality, float sharpness, int bupdate, int bsize) {
  emit static_cast<OxCamera*>(user)->showStitchImage(outData, outW, outH, curW, curH, posX, posY, quality, sharpness,
                                                     bupdate, bsize);
}

void stitchEventCallback(void* user, int event) { emit static_cast<OxCamera*>(user)->doStitchEvent(event); }

void edfResultCallback(void* context, int event, const void* data, int stride, int width, int height, int type) {
  emit static_cast<OxCamera*>(context)->showEdfImage(event, static_cast<const uchar*>(data), stride, width, height,
                                                     type);
}

void edfEventCallback(void* context, int code) { emit static_cast<OxCamera*>(context)->doEdfEvent(code); }

void registerProcessTypes() {
  static const bool done = [] {
    qRegisterMetaType<const uchar*>("const uchar*");
    return true;
  }();
  (void)done;
}
}  // namespace

void OxCamera::startProcessing(int kind) {
  if (isProcessing()) {
    stopProcessing();
    return;
  }
  const int w = m_header.width, h = m_header.height;
  if (!m_processServices || !m_frame || w <= 0 || h <= 0) return;
  registerProcessTypes();
  connect(this, &OxCamera::showStitchImage, this, &OxCamera::onShowStitchImage, kQueuedOnce);
  connect(this, &OxCamera::doStitchEvent, this, &OxCamera::onDoStitchEvent, kQueuedOnce);
  connect(this, &OxCamera::showEdfImage, this, &OxCamera::onShowEdfImage, kQueuedOnce);
  connect(this, &OxCamera::doEdfEvent, this, &OxCamera::onDoEdfEvent, kQueuedOnce);
  if (kind == kProcessStitch) {
    const QSize canvas(w * kCanvasFrames, h * kCanvasFrames);
    auto* stitcher =
        new COxProcessor(w, h, canvas.width(), canvas.height(), 0, &stitchImageCallback, &stitchEventCallback, this, 0);
    if (!m_processServices->openProcessView(this, kProcessStitch, canvas, stitcher)) {
      delete stitcher;
      return;
    }
    m_stitcher = stitcher;
    m_stitcher->start();
  } else {
    if (!m_processServices->openProcessView(this, kProcessEdf, QSize(w, h), nullptr)) return;
    m_edf = new COxEdfProcessor(0, &edfResultCallback, &edfEventCallback, this, 0);
    m_edf->start();
  }
  m_autoExpoBeforeProcess = m_current[kParamAutoExpo].enabled && m_current[kParamAutoExpo].value != 0;
  emit sendEvent(kEvtAutoExpo, 0);
}

void OxCamera::feedProcessor(const uchar* data, int width, int height, int bits) {
  if (m_stitcher)
    m_stitcher->pushFrame(data, width, height, bits, 0);
  else if (m_edf)
    m_edf->pushFrame(data, width, height, bits, 0);
}

// The tab finishes first: the stitching view copies its result out of the
// processor's mosaic before the processor goes. Automatic exposure, off for
// the run's steady frames, comes back when the user had it on.
void OxCamera::stopProcessing() {
  if (!isProcessing()) return;
  if (m_processServices) m_processServices->endProcess();
  dropProcessors();
  if (m_autoExpoBeforeProcess) {
    m_autoExpoBeforeProcess = false;
    emit sendEvent(kEvtAutoExpo, 1);
  }
}

void OxCamera::dropProcessors() {
  delete m_stitcher;
  m_stitcher = nullptr;
  if (m_edf) m_edf->stop();
  delete m_edf;
  m_edf = nullptr;
  std::vector<uchar>().swap(m_edfResult);
}

void OxCamera::onShowStitchImage(const uchar* outData, int outW, int outH, int curW, int curH, int posX, int posY,
                                 int quality, float sharpness, int bupdate, int bsize) {
  if (!outData) {
    stopProcessing();
    return;
  }
  if (!m_stitcher || !m_processServices) return;
  m_processServices->showStitchImage({outData, outW, outH, curW, curH, posX, posY, quality, sharpness, bupdate, bsize});
}

void OxCamera::onDoStitchEvent(int event) {
  if (!m_stitcher || !m_processServices || m_processServices->processViewKind() != kProcessStitch) return;
  switch (event) {
    case COxProcessor::kEventError:
    case COxProcessor::kEventNoMemory:
      onProcessingFailed();
      return;
    case COxProcessor::kEventGrowing:
      m_processServices->setStitchExpanding(true);
      return;
    case COxProcessor::kEventGrowFailed:
    case COxProcessor::kEventGrown:
      m_processServices->setStitchExpanding(false);
      return;
    default:
      return;
  }
}

// The result is copied out as packed rows, whatever the driver's row step,
// into a buffer kept for the run; a result of another size takes a new one.
void OxCamera::onShowEdfImage(int, const uchar*, int, int outW, int outH, int) {
  if (!m_edf || outW <= 0 || outH <= 0) return;
  const size_t bytes = size_t(outW) * 3 * size_t(outH);
  try {
    if (m_edfResult.size() != bytes) m_edfResult.assign(bytes, 0);
  } catch (const std::bad_alloc&) {
    stopProcessing();
    return;
  }
  if (m_edf->copyResult(m_edfResult.data(), outW * 3, outH) != outH) return;
  if (m_processServices) m_processServices->showEdfFrame(m_edfResult.data(), outW, outH);
}

void OxCamera::onDoEdfEvent(int evt) {
  if (!m_edf || !m_processServices || m_processServices->processViewKind() != kProcessEdf) return;
  if (evt == 1 || evt == 2) onProcessingFailed();
}

void OxCamera::onProcessingFailed() {
  const char* key = m_edf ? "ids_errgeneric" : "ids_stitchfail";
  OxMessageBox(nullptr, langText(key), kMsgOk, kMsgOk).execBox();
  if (m_processServices) m_processServices->setAdvBarEnabled(true);
  stopProcessing();
}
