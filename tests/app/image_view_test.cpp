// Still images saved from their canvas and view: the FITS branch, the
// layer that brings the shapes back, shapes burnt in, a failed save that
// loses nothing, and the view's file, modification and layer answers.
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include "imagepro/fits_file.h"
#include "measure/measure_layer.h"
#include "measure/shape_factory.h"
#include "views/canvas.h"
#include "views/image_view.h"
#include "views/measure_manager.h"

namespace {

QImage picture() {
  QImage image(120, 90, QImage::Format_RGB888);
  image.fill(QColor(30, 60, 90));
  return image;
}

QList<OxShape*> twoShapes() {
  OxShape* rect = createShape(kShapeRect);
  rect->setPoint(0, QPointF(10, 10));
  rect->setPoint(1, QPointF(50, 40));
  rect->penColor = Qt::yellow;
  rect->penWidth = 2;
  OxShape* line = createShape(kShapeArbLine);
  line->setPoint(0, QPointF(60, 70));
  line->setPoint(1, QPointF(110, 20));
  line->penColor = Qt::red;
  return {rect, line};
}

// A canvas holding the picture and two shapes, with history behind it.
struct Canvas {
  OxPresentWidget widget{false};
  Canvas() {
    widget.setImage(picture());
    widget.measureManager()->setShapes(twoShapes());
    widget.measureManager()->setResolution(1500);
    widget.measureManager()->undoStack()->push(new QUndoCommand("edit"));
  }
  OxMeasureManager* manager() { return widget.measureManager(); }
};

int changedPixels(const QImage& a, const QImage& b) {
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
  return n;
}

}  // namespace

class ImageViewTest : public QObject {
  Q_OBJECT
 private slots:
  // With the layer the file keeps the shapes and the resolution, the canvas
  // keeps its shapes and forgets its history; the overlay text is burnt in
  // either way, and FITS gets the bare picture.
  void savingWithTheLayer() {
    QTemporaryDir dir;
    Canvas c;
    c.widget.setOverlayText("scale 1:1");
    const bool layer = true;
    const QString png = dir.filePath("shapes.png");
    QVERIFY(c.widget.saveImage(png, &layer));
    QCOMPARE(c.manager()->shapes().size(), 2);
    QCOMPARE(c.manager()->undoStack()->count(), 0);
    double resolution = 0;
    QList<OxShape*> back = OxMeasureLayer::instance()->read(png, &resolution);
    QCOMPARE(resolution, 1500.0);
    QCOMPARE(back.size(), 2);
    QCOMPARE(back[1]->points, c.manager()->shapes()[1]->points);
    qDeleteAll(back);
    QVERIFY(changedPixels(QImage(png).convertToFormat(QImage::Format_RGB888), picture()) > 0);

    Canvas bare;
    QVERIFY(bare.widget.saveImage(dir.filePath("bare.fits"), &layer));
    QCOMPARE(changedPixels(readFitsImage(dir.filePath("bare.fits")), picture()), 0);
  }

  // Without the layer the shapes go into the saved file's pixels; the open
  // picture keeps them as shapes, still listed and editable, and its own
  // pixels stay clean of them, so they are not drawn twice.
  void savingWithShapesBurntIn() {
    QTemporaryDir dir;
    Canvas c;
    const QList<OxShape*> before = c.manager()->shapes();
    const bool layer = false;
    const QString path = dir.filePath("burnt.png");
    QVERIFY(c.widget.saveImage(path, &layer));
    QCOMPARE(c.manager()->shapes(), before);
    QCOMPARE(c.manager()->undoStack()->count(), 0);
    const QImage saved = QImage(path).convertToFormat(QImage::Format_RGB888);
    QVERIFY(changedPixels(saved, picture()) > 100);
    QCOMPARE(changedPixels(c.widget.image(), picture()), 0);
    double resolution = -1;
    QCOMPARE(OxMeasureLayer::instance()->read(path, &resolution).size(), 0);
    QCOMPARE(resolution, -1.0);
    // A second burnt save of the same picture gives the same pixels.
    const QString again = dir.filePath("again.png");
    QVERIFY(c.widget.saveImage(again, &layer));
    QCOMPARE(changedPixels(QImage(again).convertToFormat(QImage::Format_RGB888), saved), 0);
  }

  // A save that fails, burnt or with a layer too large for JPEG, leaves the
  // canvas's picture, shapes and history as they were.
  void failedSavesLoseNothing() {
    QTemporaryDir dir;
    Canvas c;
    c.widget.setOverlayText("text");
    const bool burn = false;
    QVERIFY(!c.widget.saveImage(dir.filePath("missing/x.png"), &burn));
    for (int i = 0; i < 150; ++i) {
      OxShape* polygon = createShape(kShapePolygon);
      for (int k = 0; k < 60; ++k) polygon->setPoint(k, QPointF(k, i % 90));
      QList<OxShape*> list = c.manager()->shapes();
      list.append(polygon);
      c.manager()->restoreShapes(list);
    }
    const bool layer = true;
    QVERIFY(!c.widget.saveImage(dir.filePath("big.jpg"), &layer));
    QVERIFY(!QFile::exists(dir.filePath("big.jpg")));
    QCOMPARE(c.manager()->shapes().size(), 152);
    QCOMPARE(c.manager()->undoStack()->count(), 1);
    QCOMPARE(changedPixels(c.widget.image(), picture()), 0);
  }

  void supportsLayerFollowsTheFile_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("supports");
    QTest::newRow("no file") << "" << true;
    QTest::newRow("png") << "/tmp/img.png" << true;
    QTest::newRow("fits") << "/tmp/img.fits" << false;
    QTest::newRow("FITS in capitals") << "/tmp/img.FITS" << true;
  }
  void supportsLayerFollowsTheFile() {
    QFETCH(QString, file);
    QFETCH(bool, supports);
    OxImageView view(false);
    view.setFilePath(file);
    QCOMPARE(view.supportsLayer(), supports);
  }

  // An opened file that keeps the layer is saved back without a dialog; a
  // capture is modified until it is saved; an opened file only once edited.
  void filesAndModification() {
    QTemporaryDir dir;
    OxImageView opened(false);
    opened.setImage(picture());
    opened.setFilePath(dir.filePath("img.png"));
    QCOMPARE(opened.getSaveFileName(), dir.filePath("img.png"));
    QVERIFY(!opened.isModified());
    opened.measureManager()->undoStack()->push(new QUndoCommand("edit"));
    QVERIFY(opened.isModified());

    OxImageView captured(true);
    captured.setImage(picture());
    QVERIFY(captured.isModified());
    QVERIFY(captured.writeImage(dir.filePath("cap.tif"), true));
    QVERIFY(!captured.isModified());
    QCOMPARE(captured.filePath(), dir.filePath("cap.tif"));
    QVERIFY(!captured.writeImage(dir.filePath("missing/cap.tif"), true));
    QCOMPARE(captured.filePath(), dir.filePath("cap.tif"));
  }

  // A saved image opens again in a view of its own with its shapes, named
  // per kind, and its resolution; FITS opens without shapes; a file that is
  // no image leaves the view as it was.
  void openingFiles() {
    QTemporaryDir dir;
    Canvas c;
    const bool layer = true;
    QVERIFY(c.widget.saveImage(dir.filePath("saved.jpg"), &layer));
    QVERIFY(c.widget.saveImage(dir.filePath("saved.fits"), &layer));
    OxImageView view(true);
    QString error;
    QVERIFY(view.openFile(dir.filePath("saved.jpg"), &error));
    QVERIFY(!view.isModified());
    QCOMPARE(view.filePath(), dir.filePath("saved.jpg"));
    QCOMPARE(view.imageSize(), QSize(120, 90));
    QCOMPARE(view.measureManager()->resolution(), 1500.0);
    const QList<OxShape*> shapes = view.measureManager()->shapes();
    QCOMPARE(shapes.size(), 2);
    QCOMPARE(shapes[0]->type, int(kShapeRect));
    QVERIFY(!shapes[0]->name.isEmpty());
    QVERIFY(shapes[0]->name.endsWith("1"));

    OxImageView fits(true);
    QVERIFY(fits.openFile(dir.filePath("saved.fits"), &error));
    QCOMPARE(fits.measureManager()->shapes().size(), 0);
    QVERIFY(!fits.supportsLayer());

    QFile junk(dir.filePath("junk.png"));
    QVERIFY(junk.open(QIODevice::WriteOnly));
    junk.write("not a picture");
    junk.close();
    OxImageView failed(true);
    QVERIFY(!failed.openFile(junk.fileName(), &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(failed.filePath().isEmpty());
    QVERIFY(failed.isModified());
  }

  void resolutionText() {
    OxImageView view(false);
    QVERIFY(view.resolutionText().contains(": NA "));
    view.measureManager()->setResolution(1234.567);
    QVERIFY(view.resolutionText().contains(": 1234.57 "));
  }
};

QTEST_MAIN(ImageViewTest)
#include "image_view_test.moc"
