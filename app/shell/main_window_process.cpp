// The tabs of live stitching and extended depth of field: the main window
// opens them for the camera layer and passes the run's results to them.

#include "main_window.h"

#include "common/lang.h"
#include "tab_widget.h"
#include "views/pro_view.h"
#include "views/stitch_view.h"

namespace {
// The preview of the fused result starts in the bottom-left corner.
constexpr int kEdfPreviewCorner = kPosBottomLeft;
}  // namespace

// The new tab becomes current, as the results only reach the current tab,
// and shows the camera's live frames while it is current.
bool MainWindow::openProcessView(OxCamera* camera, eProcessKind kind, QSize size, COxProcessor* processor) {
  OxProView* view = nullptr;
  if (kind == kProcessStitch) {
    auto* stitch = new OxStitchView(m_tabWidget);
    stitch->setProcessor(processor);
    view = stitch;
  } else {
    view = new OxEdfView(m_tabWidget, kEdfPreviewCorner);
  }
  view->setProcessing(true);
  const char* title = kind == kProcessStitch ? "ids_stitch" : "ids_edf";
  addView(view, langText(title), size.width(), size.height(), getCurCalibration().resolution, true);
  if (m_tabWidget->indexOf(view) < 0) {
    delete view;
    return false;
  }
  if (camera) {
    connect(camera, &OxCamera::frameReady, view, [this, view](const uchar* rgb, int w, int h) {
      if (currentView() == view) view->updateFrame(rgb, w, h);
    });
  }
  return true;
}

OxView* MainWindow::proView() const {
  for (int i = 0; i < m_tabWidget->count(); ++i) {
    auto* view = qobject_cast<OxView*>(m_tabWidget->widget(i));
    if (view && view->viewType() == kViewProcessed && view->processing()) return view;
  }
  return nullptr;
}

int MainWindow::processViewKind() {
  OxView* view = proView();
  if (qobject_cast<OxStitchView*>(view)) return kProcessStitch;
  if (qobject_cast<OxEdfView*>(view)) return kProcessEdf;
  return -1;
}

void MainWindow::showStitchImage(const StitchResult& result) {
  auto* view = qobject_cast<OxStitchView*>(currentView());
  if (view && view->processing()) view->showStitchImage(result);
}

void MainWindow::setStitchExpanding(bool expanding) {
  if (auto* view = qobject_cast<OxStitchView*>(proView())) view->canvas()->setExpanding(expanding);
}

void MainWindow::showEdfFrame(const void* data, int w, int h) {
  auto* view = qobject_cast<OxEdfView*>(currentView());
  if (view && view->processing()) view->showFrame(data, w, h);
}
