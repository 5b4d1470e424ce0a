#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "measure/measure_manager.h"
#include "shell/dpi.h"
#include "test_view.h"

class ViewTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { g_zoomCount = 13; }

  void fitChoosesTheLargestStepBelow_data() {
    QTest::addColumn<QSize>("image");
    QTest::addColumn<QSize>("viewport");
    QTest::addColumn<int>("index");
    QTest::newRow("exact fit is 75%") << QSize(400, 300) << QSize(400, 300) << 7;
    QTest::newRow("small image stays at 100%") << QSize(100, 75) << QSize(400, 300) << 8;
    QTest::newRow("half") << QSize(800, 600) << QSize(401, 301) << 5;
    QTest::newRow("tiny viewport gives 10%") << QSize(4000, 3000) << QSize(100, 75) << 0;
  }
  void fitChoosesTheLargestStepBelow() {
    QFETCH(QSize, image);
    QFETCH(QSize, viewport);
    QFETCH(int, index);
    TestView view;
    view.viewport = viewport;
    view.resetImage(image.width(), image.height());
    QSignalSpy spy(&view, &OxView::scaleIndexChanged);
    view.zoomToFit();
    QVERIFY(view.fitted());
    QCOMPARE(spy.value(0).value(0).toInt(), index);
    QCOMPARE(view.scale(), kZoomTable[index] / 100.0);
  }

  void emptyContentIsNotFitted() {
    TestView view;
    view.resetImage(0, 10);
    QSignalSpy spy(&view, &OxView::scaleIndexChanged);
    view.zoomToFit();
    QVERIFY(!view.fitted());
    QCOMPARE(spy.count(), 0);
  }

  void scaleIndexFindsTheStep_data() {
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("index");
    QTest::newRow("0.5") << 0.5 << 5;
    QTest::newRow("0.66 is no step") << 0.66 << 8;
    QTest::newRow("4") << 4.0 << 12;
  }
  void scaleIndexFindsTheStep() {
    QFETCH(double, scale);
    QFETCH(int, index);
    TestView view;
    view.setScale(scale);
    QCOMPARE(view.scaleIndex(), index);
  }

  void scrollBarsCoverTheExcess() {
    TestView view;
    view.viewport = QSize(600, 400);
    view.resize(700, 500);
    view.resetImage(1000, 300);
    view.canvas()->setScrollX(50);
    view.canvas()->setScrollY(30);
    view.updateScrollBars(1.0);
    auto bars = view.findChildren<QScrollBar*>();
    QScrollBar* h = bars.at(0)->orientation() == Qt::Horizontal ? bars.at(0) : bars.at(1);
    QCOMPARE(h->minimum(), -20);
    QCOMPARE(h->maximum(), 20);
    QCOMPARE(h->value(), 5);
    QCOMPARE(view.scrollOffset().y(), 0);  // the image fits vertically
  }

  void canvasGeometry() {
    OxPresentWidget canvas(false);
    canvas.resize(201, 101);
    canvas.resetImage(101, 51);
    QCOMPARE(canvas.centre(), QPoint(50, 25));
    canvas.resetImage(100, 50);
    QCOMPARE(canvas.centre(), QPoint(49, 24));
    QCOMPARE(g_imageWidth, 100.0);
    // Beyond the right edge maps to the width itself; left of the image to 0.
    QCOMPARE(canvas.mapToImage(QPointF(200, 50)).x(), 100.0);
    QCOMPARE(canvas.mapToImage(QPointF(0, 50)).x(), 0.0);
    QCOMPARE(canvas.mapToImage(QPointF(100, 50)), QPointF(49, 24));
    canvas.setScale(2.0);
    canvas.setScale(2.0000005);
    QCOMPARE(canvas.scale(), 2.0);
  }

  void framesOfAnotherSizeAreDropped() {
    OxPresentWidget canvas(true);
    const QByteArray frame(12 * 2, char(0x40));
    canvas.updateFrame(frame.constData(), 4, 2);  // no image yet
    QVERIFY(canvas.image().isNull());
    canvas.resetImage(4, 2);
    QCOMPARE(g_liveImageWidth, 4);
    canvas.updateFrame(frame.constData(), 4, 2);
    QCOMPARE(qRed(canvas.pixelAt(0, 0)), 0x40);
    canvas.updateFrame(frame.constData(), 2, 4);
    QCOMPARE(qRed(canvas.pixelAt(0, 0)), 0x40);
    QCOMPARE(canvas.pixelAt(10, 10), 0xff000000u);
  }

  void savingFollowsTheSuffix() {
    QTemporaryDir dir;
    OxPresentWidget canvas(false);
    canvas.resetImage(10, 8);
    const bool layer = true;
    QVERIFY(canvas.saveImage(dir.filePath("a.png"), &layer));
    QVERIFY(QImage(dir.filePath("a.png")).size() == QSize(10, 8));
    QVERIFY(!canvas.saveImage(dir.filePath("a.fits"), &layer));
    QVERIFY(!QFile::exists(dir.filePath("a.fits")));
    // Capitals are not the FITS branch: the image library chooses by suffix.
    QVERIFY(!canvas.saveImage(dir.filePath("a.FITS"), &layer));
    QVERIFY(!canvas.saveImage(dir.filePath("missing/a.png"), &layer));
    canvas.measureManager()->undoStack()->push(new QUndoCommand("edit"));
    QVERIFY(canvas.saveImage(dir.filePath("b.jpg"), &layer));
    QCOMPARE(canvas.measureManager()->undoStack()->count(), 0);
  }
};

QTEST_MAIN(ViewTest)
#include "view_test.moc"
