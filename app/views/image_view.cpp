#include "image_view.h"

#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QUndoStack>

#include "canvas.h"
#include "common/lang.h"
#include "imagepro/fits_file.h"
#include "imagepro/image_files.h"
#include "measure/measure_layer.h"
#include "measure/measure_vocabulary.h"
#include "measure/shape.h"
#include "measure_manager.h"

OxImageView::OxImageView(bool unsaved, QWidget* parent) : OxCanvasView(parent), m_unsaved(unsaved) {
  m_canvas = new OxPresentWidget(false, this);
  adoptCanvas(m_canvas);
}

QImage OxImageView::image() const { return m_canvas->image(); }

bool OxImageView::isModified() const { return m_unsaved || !m_canvas->measureManager()->undoStack()->isClean(); }

void OxImageView::setImage(const QImage& image) { m_canvas->setImage(image); }

// FITS by its suffix, anything else through the image library. Shapes read
// back get the names the manager would give them, numbered per kind in
// list order.
bool OxImageView::openFile(const QString& path, QString* error) {
  const QString suffix = QFileInfo(path).suffix().toLower();
  const bool fits = suffix == "fits" || suffix == "fit" || suffix == "fts";
  QImageReader reader(path);
  const QImage image = fits ? readFitsImage(path, error) : reader.read();
  if (image.isNull()) {
    if (error && !fits) *error = reader.errorString();
    return false;
  }
  if (fits) {
    setImage(image);
    m_filePath = path;
    m_unsaved = false;
    return true;
  }
  showFileImage(path, image);
  return true;
}

void OxImageView::showFileImage(const QString& path, const QImage& image) {
  setImage(image);
  m_filePath = path;
  m_unsaved = false;
  double resolution = 0;
  const QList<OxShape*> shapes = OxMeasureLayer::instance()->read(path, &resolution);
  QHash<QString, int> counts;
  for (OxShape* s : shapes) {
    const QString a = shapeAbbreviation(s->type);
    s->name = a + QString::number(++counts[a]);
  }
  OxMeasureManager* manager = m_canvas->measureManager();
  if (resolution > 0) manager->setResolution(resolution);
  manager->setShapes(shapes);
}

bool OxImageView::writeImage(const QString& path, const bool& withLayer) {
  if (!m_canvas->saveImage(path, &withLayer)) return false;
  m_unsaved = false;
  m_filePath = path;
  return true;
}

QString OxImageView::resolutionText() const {
  const double r = m_canvas->measureManager()->resolution();
  return langText("ids_res") + ": " + (r > 0 ? QString::number(r, 'f', 2) : QString("NA")) + " " +
         langText("IDD_CALIBRATE.pm");
}

// A FITS file carries no layer; a picture without a file may get any format.
bool OxImageView::supportsLayer() const {
  return m_filePath.isEmpty() || m_filePath.mid(m_filePath.lastIndexOf('.') + 1) != "fits";
}

// An opened file in a format that keeps the layer is saved back over itself
// without asking; anything else asks where to.
QString OxImageView::getSaveFileName() {
  if (!m_filePath.isEmpty() && isLayerImageSuffix(QFileInfo(m_filePath).suffix().toLower())) return m_filePath;
  return OxCanvasView::getSaveFileName();
}

// Asked to save on close: the user picks the file, so nothing is lost.
void OxImageView::closeView(bool save) {
  if (save) saveImage(false, saveChoices() && saveChoices()->withLayer);
}
