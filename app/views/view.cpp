/*
 * Frames a canvas with scroll bars and supplies zooming, fitting and saving on top of virtual
 * methods that a concrete view overrides; the defaults here describe a view without a picture. A
 * zoom change first sets the scale and then recomputes the bars, while a moved bar goes back
 * through the slots to the scroll setters. Scroll offsets count image pixels from the centred
 * position, and one bar step is 10 of them. Saving repeats dialog and write until a file is
 * written or the user gives up.
 */
#include "view.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "common/dpi.h"
#include "common/lang.h"
#include "common/message_box.h"
#include "imagepro/image_files.h"

namespace {
// What scaleIndex() reports when the current scale equals no entry of kZoomTable.
constexpr int kZoom100Index = 8;
}

OxView::OxView(QWidget* parent) : QWidget(parent) {
  m_canvasRow = new QHBoxLayout;
  m_canvasRow->setSpacing(2);
  m_canvasRow->setContentsMargins(0, 0, 0, 0);
  m_vScrollBar = new QScrollBar(Qt::Vertical, this);
  m_vScrollBar->setFixedWidth(dpiScaled(14));
  m_vScrollBar->hide();
  m_hScrollBar = new QScrollBar(Qt::Horizontal, this);
  m_hScrollBar->setFixedHeight(dpiScaled(14));
  m_hScrollBar->hide();
  // The row holds only the bar so far, so a canvas must be inserted before it to have the bar on
  // its right.
  m_canvasRow->addWidget(m_vScrollBar);

  auto* barRow = new QHBoxLayout;
  // The right margin ends the horizontal bar short of the vertical bar's column.
  barRow->setContentsMargins(0, 0, m_vScrollBar->sizeHint().width(), 0);
  barRow->addWidget(m_hScrollBar);
  auto* layout = new QVBoxLayout(this);
  layout->setSpacing(2);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addLayout(m_canvasRow);
  layout->addLayout(barRow);
  connect(m_vScrollBar, &QScrollBar::valueChanged, this, &OxView::onVerScrollBarChanged);
  connect(m_hScrollBar, &QScrollBar::valueChanged, this, &OxView::onHorScrollBarChanged);
}

void OxView::resetImage(int, int) {}
OxMeasureManager* OxView::measureManager() { return nullptr; }
QPointF OxView::viewCentre() const { return QPointF(0, 0); }

double OxView::visibleWidth() const {
  const double s = scale();
  // Dividing by the scale turns screen pixels into image pixels: an 800-pixel viewport at scale
  // 0.5 shows 1600, which the image width then caps. A scale of zero or less skips the division.
  const double viewport = s > 0 ? viewportSize().width() / s : viewportSize().width();
  return std::min(double(imageSize().width()), viewport);
}

QString OxView::sizeText() const {
  const QSize s = imageSize();
  if (s.width() > 0 && s.height() > 0) return QString::number(s.width()) + " x " + QString::number(s.height());
  return QString();
}

QString OxView::resolutionText() const { return QString(); }
bool OxView::isModified() const { return false; }
bool OxView::isLive() const { return false; }
// An override has to call this one, since processing() reads the private flag set here.
void OxView::setProcessing(const bool& processing) { m_processing = processing; }
double OxView::scale() const { return 1.0; }
QImage OxView::image() const { return QImage(); }
bool OxView::supportsLayer() const { return true; }
void OxView::closeView(bool) {}
void OxView::setOverlayText(const QString&) {}
QString OxView::overlayText() const { return QString(); }
void OxView::setScale(const double&) {}
QSize OxView::viewportSize() const { return QSize(-1, -1); }
QSize OxView::imageSize() const { return QSize(-1, -1); }
// zoomToFit() fits this size, while the scroll bars go by imageSize(), so a view may override one
// without the other.
QSize OxView::contentSize() const { return imageSize(); }
// Returning false counts as a failed write: in a view that keeps this default, saveImage() reports
// failure and asks again until the user cancels.
bool OxView::writeImage(const QString&, const bool&) { return false; }
void OxView::setScrollY(const int&) {}
void OxView::setScrollX(const int&) {}
QPoint OxView::scrollOffset() const { return QPoint(0, 0); }

void OxView::zoomToFit() {
  const QSize c = contentSize();
  if (c.width() == 0 || c.height() == 0) return;
  const QSize v = viewportSize();
  const double ratio = 100.0 * std::min(double(v.width()) / c.width(), double(v.height()) / c.height());
  int i = 0;
  // Takes the highest index whose percentage is strictly below the ratio, so with a ratio of
  // exactly 50 an entry of 50 is passed over. If none is below, index 0 stays.
  for (int k = g_zoomCount - 1; k >= 0; --k) {
    if (kZoomTable[k] < ratio) {
      i = k;
      break;
    }
  }
  // Caps the fit at 100 %: content of 400 x 300 in an 800 x 600 viewport gives a ratio of 200, but
  // the search back down stops at 100 if it is there, so small images are not enlarged.
  for (int k = i; k >= 0; --k) {
    if (kZoomTable[k] == 100) {
      i = k;
      break;
    }
  }
  // Records that a fit has taken place, not that the present zoom still fits.
  m_fitted = true;
  const int p = kZoomTable[i];
  if (p != 0) {
    setScale(p / 100.0);
    updateScrollBars(p / 100.0);
  }
  emit scaleIndexChanged(i);
}

int OxView::scaleIndex() const {
  const int s = int(scale() * 100);
  for (int k = g_zoomCount - 1; k >= 0; --k)
    if (kZoomTable[k] == s) return k;
  return kZoom100Index;
}

void OxView::setZoomPercent(const int& percent) {
  // Zero and negative percentages leave the zoom as it is.
  if (percent == 0 || !(percent / 100.0 > 0)) return;
  setScale(percent / 100.0);
  updateScrollBars(percent / 100.0);
}

void OxView::updateScrollBars(const double& s) {
  // Written as a negation so that NaN is turned away along with zero and negative scales.
  if (!(s > 0)) return;
  const QSize viewport = viewportSize();
  const int vh = qRound(viewport.height() / s);
  const int vw = qRound(viewport.width() / s);
  const QSize img = imageSize();
  // Both offsets are read before either bar is touched, because moving a bar calls the scroll
  // setters.
  const QPoint o = scrollOffset();
  const int sy = qRound(o.y() / 10.0);
  const int sx = qRound(o.x() / 10.0);
  // An image that fits along an axis goes back to offset 0 there, or it would stay shifted with no
  // bar to move it.
  if (updateBar(m_hScrollBar, img.width(), vw, sx)) setScrollX(0);
  if (updateBar(m_vScrollBar, img.height(), vh, sy)) setScrollY(0);
}

// Shows the bar over the excess of the image beyond the viewport, in steps of
// 10 image pixels either side; true when the image fits and the bar is hidden.
bool OxView::updateBar(QScrollBar* bar, int imageLength, int viewLength, int value) {
  if (imageLength <= viewLength) {
    bar->hide();
    return true;
  }
  const int d = imageLength - viewLength;
  // The range comes before the value, which Qt clamps to it. With 2000 image pixels and 1600
  // visible, d is 400 and the range -20 to 20, which is 200 pixels either way.
  bar->setRange(-(d / 20), d / 20);
  // A changed value returns through the slot and rounds the offset to whole steps: 123 gives step
  // 12 and so 120.
  if (bar->value() != value) bar->setValue(value);
  bar->show();
  return false;
}

void OxView::onVerScrollBarChanged(int y) { setScrollY(10 * y); }
void OxView::onHorScrollBarChanged(int x) { setScrollX(10 * x); }

void OxView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const double s = scale();
  // The scale stays, but a new viewport size changes how much of the image lies outside it.
  if (s > 0) updateScrollBars(s);
}

namespace {
// The types of the save dialog: a name typed without an extension takes the
// selected type's.
struct SaveType {
  const char* filter;
  const char* extension;
};
constexpr SaveType kSaveTypes[] = {
    {"PNG (*.png)", "png"}, {"JPEG (*.jpg *.jpeg)", "jpg"}, {"TIFF (*.tif *.tiff)", "tif"}, {"FITS (*.fits)", "fits"}};

// Whether a filter names the type: its whole text, its name alone (as the
// dialog reports it with hidden details), or a stored bare "*.png".
bool namesType(const QString& filter, const SaveType& t) {
  const QString full(t.filter);
  // The closing bracket or space after the pattern demands a whole one: "*.jpg" and "*.jpeg" both
  // find JPEG, "*.jp" does not.
  return filter == full || filter == full.section(" (", 0, 0) || full.contains(filter + ")") ||
         full.contains(filter + " ");
}

QString saveFilterOf(const QString& stored) {
  // Gives back the full filter text as the dialog lists it, so that a stored short form can still
  // preselect its type.
  for (const SaveType& t : kSaveTypes)
    if (namesType(stored, t)) return t.filter;
  return kSaveTypes[0].filter;
}

QString withExtension(const QString& path, const QString& filter) {
  // A typed extension wins over the selected type. Only a bare name gets one: "scan" with JPEG
  // selected becomes "scan.jpg", and with the catch-all filter "scan.png".
  if (!QFileInfo(path).suffix().isEmpty()) return path;
  for (const SaveType& t : kSaveTypes)
    if (namesType(filter, t)) return path + "." + t.extension;
  return path + ".png";
}
}  // namespace

QString OxView::getSaveFileName() {
  const QString folder = m_saveChoices ? m_saveChoices->folder : QString();
  QString filter = saveFilterOf(m_saveChoices ? m_saveChoices->filter : QString());
  QStringList filters;
  for (const SaveType& t : kSaveTypes) filters << t.filter;
  filters << langText("ids_allsupported") + " (*.*)";
  QString path = QFileDialog::getSaveFileName(this, QString(), folder, filters.join(";;"), &filter,
                                              QFileDialog::HideNameFilterDetails);
  if (!path.isEmpty()) {
    path = withExtension(path, filter);
    const QString suffix = QFileInfo(path).suffix();
    if (!isLayerImageSuffix(suffix)) {
      OxMessageBox box(
          window(), langText("IDD_SFT.com") + "<p>  JPEG(*.jpg;*.jpeg)" + "<p>  PNG(*.png)" + "<p>  TIFF(*.tif;*.tiff)",
          kMsgContinue | kMsgCancel | kMsgReselect, kMsgContinue);
      const int answer = box.execBox();
      // Starts over from the stored choices, as the filter just picked has not been recorded yet.
      if (answer == kMsgReselect) return getSaveFileName();
      if (answer != kMsgContinue) return QString();
    }
  }
  if (m_saveChoices) m_saveChoices->filter = filter;
  return path;
}

void OxView::showSaveFailure(const QString& path) {
  OxMessageBox box(window(), formatLangText(langText("ids_savefilefail2"), {path}), kMsgOk, kMsgOk);
  box.execBox();
}

// A failed save says why and offers the dialog again; the image stays.
QString OxView::saveImage(bool quick, bool withLayer) {
  // Quick saves go through the camera to the automatic file names.
  if (quick) return QString();
  // Leaves with an empty string when the user cancels, or with the bare file name after a
  // successful write.
  for (;;) {
    const QString path = getSaveFileName();
    if (path.isEmpty()) return path;
    if (!writeImage(path, withLayer)) {
      showSaveFailure(path);
      continue;
    }
    const int slash = path.lastIndexOf('/');
    // The folder is remembered only once the write succeeded. For "/data/a.png" it is "/data"; a
    // file directly under the root has its slash at 0 and leaves the old folder.
    if (slash > 0 && m_saveChoices) m_saveChoices->folder = path.left(slash);
    emit imageSaved(path);
    const QString name = path.mid(slash + 1);
    return name.isEmpty() ? path : name;
  }
}
