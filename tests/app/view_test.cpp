#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include "common/dpi.h"
#include "dialog_answer.h"
#include "imagepro/fits_file.h"
#include "measure/shape.h"
#include "test_view.h"
#include "views/measure_cells.h"
#include "views/measure_manager.h"

// Records what the canvas hands to its measurement manager.
class RecordingManager : public OxMeasureManager {
 public:
  void mousePressEvent(QMouseEvent*, const QPointF& p) override { calls << Call{"press", p}; }
  void mouseMoveEvent(const QPointF& p) override { calls << Call{"move", p}; }
  void mouseReleaseEvent(QMouseEvent*, const QPointF& p) override { calls << Call{"release", p}; }
  bool mouseDoubleClickEvent(QMouseEvent*, const QPointF& p) override {
    calls << Call{"double", p};
    return false;
  }
  void setStage(int stage) { m_stage = stage; }

  struct Call {
    QString what;
    QPointF at;
  };
  QList<Call> calls;
};

class RecordingCanvas : public OxPresentWidget {
 public:
  explicit RecordingCanvas(bool live) : OxPresentWidget(live) { setMeasureManager(recorder = new RecordingManager); }
  RecordingManager* recorder;
};

class ViewTest : public QObject {
  Q_OBJECT
 private slots:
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
    QCOMPARE(canvas.imageSize(), QSize(100, 50));
    // Beyond the right edge maps to the width itself; left of the image to 0.
    QCOMPARE(canvas.mapToImage(QPointF(200, 50)).x(), 100.0);
    QCOMPARE(canvas.mapToImage(QPointF(0, 50)).x(), 0.0);
    QCOMPARE(canvas.mapToImage(QPointF(100, 50)), QPointF(49, 24));
    canvas.setScale(2.0);
    canvas.setScale(2.0000005);
    QCOMPARE(canvas.scale(), 2.0);
  }

  // Two canvases of different sizes open side by side: the same point on
  // each reaches that canvas's manager as a pixel of its own image, clamped
  // to its own edges, whichever canvas took its image last.
  void sideBySideCanvasesMapToTheirOwnImages_data() {
    QTest::addColumn<bool>("smallLast");
    QTest::newRow("small image taken last") << true;
    QTest::newRow("large image taken last") << false;
  }
  void sideBySideCanvasesMapToTheirOwnImages() {
    QFETCH(bool, smallLast);
    QWidget window;
    auto* row = new QHBoxLayout(&window);
    auto* large = new RecordingCanvas(false);
    auto* small = new RecordingCanvas(true);
    for (RecordingCanvas* canvas : {large, small}) {
      canvas->setFixedSize(201, 101);  // centre point (100, 50)
      row->addWidget(canvas);
    }
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    if (smallLast) large->resetImage(400, 300);
    small->resetImage(60, 40);
    if (!smallLast) large->resetImage(400, 300);

    // (110, 55) lies 10 right and 5 below each canvas's centre: inside both
    // images. (190, 90) lies beyond the small image's corner.
    for (QPoint at : {QPoint(110, 55), QPoint(190, 90)}) {
      QTest::mousePress(large, Qt::LeftButton, {}, at);
      QTest::mousePress(small, Qt::LeftButton, {}, at);
    }
    QCOMPARE(large->recorder->calls.size(), 2);
    QCOMPARE(small->recorder->calls.size(), 2);
    QCOMPARE(large->recorder->calls.at(0).at, QPointF(209, 154));  // centre (199, 149)
    QCOMPARE(large->recorder->calls.at(1).at, QPointF(289, 189));
    QCOMPARE(small->recorder->calls.at(0).at, QPointF(39, 24));  // centre (29, 19)
    QCOMPARE(small->recorder->calls.at(1).at, QPointF(60, 40));
    // The shapes each manager will hold clamp to its own canvas.
    QCOMPARE(large->recorder->geometry().imageSize, QSize(400, 300));
    QCOMPARE(small->recorder->geometry().imageSize, QSize(60, 40));
  }

  void framesOfAnotherSizeAreDropped() {
    OxPresentWidget canvas(true);
    const QByteArray frame(12 * 2, char(0x40));
    canvas.updateFrame(frame.constData(), 4, 2);  // no image yet
    QVERIFY(canvas.image().isNull());
    canvas.resetImage(4, 2);
    QCOMPARE(canvas.imageSize(), QSize(4, 2));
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
    QVERIFY(canvas.saveImage(dir.filePath("a.fits"), &layer));
    QCOMPARE(readFitsImage(dir.filePath("a.fits")).size(), QSize(10, 8));
    // Capitals are not the FITS branch: the image library chooses by suffix.
    QVERIFY(!canvas.saveImage(dir.filePath("a.FITS"), &layer));
    QVERIFY(!canvas.saveImage(dir.filePath("missing/a.png"), &layer));
    canvas.measureManager()->undoStack()->push(new QUndoCommand("edit"));
    QVERIFY(canvas.saveImage(dir.filePath("b.jpg"), &layer));
    QCOMPARE(canvas.measureManager()->undoStack()->count(), 0);
  }

  // Each mouse event reaches the manager once, at the image pixel under the
  // event's position rounded to whole widget pixels, drawing or not; moves and
  // releases are left to the parent, and presses get the default handling.
  void mouseEventsReachTheManagerInImagePixels_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("call");
    QTest::addColumn<bool>("live");
    QTest::addColumn<int>("stage");
    QTest::addColumn<bool>("accepted");
    const int press = QEvent::MouseButtonPress, move = QEvent::MouseMove, release = QEvent::MouseButtonRelease,
              dbl = QEvent::MouseButtonDblClick;
    QTest::newRow("press") << press << "press" << false << 0 << false;
    QTest::newRow("press while drawing") << press << "press" << true << 1 << false;
    QTest::newRow("press on live canvas") << press << "press" << true << 0 << false;
    QTest::newRow("move") << move << "move" << false << 0 << false;
    QTest::newRow("move while drawing") << move << "move" << false << 1 << false;
    QTest::newRow("release") << release << "release" << true << 0 << false;
    QTest::newRow("double click") << dbl << "double" << false << 0 << true;
  }
  void mouseEventsReachTheManagerInImagePixels() {
    QFETCH(int, type);
    QFETCH(QString, call);
    QFETCH(bool, live);
    QFETCH(int, stage);
    QFETCH(bool, accepted);
    RecordingCanvas canvas(live);
    canvas.resize(201, 101);
    canvas.resetImage(101, 51);
    canvas.setScale(2.0);
    canvas.recorder->setStage(stage);
    // (100.6, 50.4) rounds to (101, 50): half a pixel right of the widget's
    // centre (100, 50) at 200 %, so x = 50.5 rounds up to 51.
    QMouseEvent event(QEvent::Type(type), QPointF(100.6, 50.4), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&canvas, &event);
    QCOMPARE(canvas.recorder->calls.size(), 1);
    QCOMPARE(canvas.recorder->calls.at(0).what, call);
    QCOMPARE(canvas.recorder->calls.at(0).at, QPointF(51, 25));
    QCOMPARE(event.isAccepted(), accepted);
  }

  void measureMessagesAreRelayedOrSetTheCursor_data() {
    QTest::addColumn<int>("msg");
    QTest::addColumn<int>("v1");
    QTest::addColumn<int>("v2");
    QTest::addColumn<bool>("relayed");
    QTest::addColumn<int>("shape");
    QTest::addColumn<QPoint>("hotSpot");
    const int cross = Qt::CrossCursor, bitmap = Qt::BitmapCursor;
    QTest::newRow("0 does nothing") << 0 << 1 << 4 << false << cross << QPoint();
    QTest::newRow("1 values changed") << 1 << 0 << -1 << true << cross << QPoint();
    QTest::newRow("6 current shape") << 6 << -1 << -1 << true << cross << QPoint();
    QTest::newRow("5 row removed") << 5 << 3 << -1 << true << cross << QPoint();
    QTest::newRow("drag-move cursor") << 2 << 1 << 4 << false << bitmap << QPoint(12, 10);
    QTest::newRow("label-move cursor") << 2 << 1 << 5 << false << bitmap << QPoint(-1, -1);
    QTest::newRow("arrow") << 2 << 1 << 3 << false << int(Qt::ArrowCursor) << QPoint();
    QTest::newRow("other own cursor") << 2 << 1 << 7 << false << cross << QPoint();
    QTest::newRow("size-all shape") << 2 << 2 << 9 << false << int(Qt::SizeAllCursor) << QPoint();
  }
  void measureMessagesAreRelayedOrSetTheCursor() {
    QFETCH(int, msg);
    QFETCH(int, v1);
    QFETCH(int, v2);
    QFETCH(bool, relayed);
    QFETCH(int, shape);
    QFETCH(QPoint, hotSpot);
    OxPresentWidget canvas(false);
    canvas.setCursor(Qt::CrossCursor);
    QSignalSpy spy(&canvas, &OxWidget::postCustomMsg);
    emit canvas.measureManager()->postMeasureMsg(eMMsg(msg), v1, v2);
    QCOMPARE(spy.count(), relayed ? 1 : 0);
    if (relayed) {
      QCOMPARE(spy.at(0).at(0).value<eMMsg>(), eMMsg(msg));
      QCOMPARE(spy.at(0).at(1).toInt(), v1);
    }
    QCOMPARE(int(canvas.cursor().shape()), shape);
    if (shape == Qt::BitmapCursor) {
      const QPixmap pixmap = canvas.cursor().pixmap();
      QVERIFY(!pixmap.isNull());
      // Without a hot spot of its own the cursor's is the pixmap's centre.
      const QPoint expected = hotSpot.x() < 0 ? QPoint(pixmap.width() / 2, pixmap.height() / 2) : hotSpot;
      QCOMPARE(canvas.cursor().hotSpot(), expected);
    }
  }

  // Grey around the image, the image centred and scrolled, and the overlay
  // text about 20 pixels inside the image's lower-right corner.
  void paintingPlacesImageAndOverlay() {
    OxPresentWidget canvas(false);
    canvas.resize(500, 400);
    QImage picture(400, 300, QImage::Format_RGB888);
    picture.fill(Qt::black);
    canvas.setImage(picture);
    canvas.setOverlayText("Mirovex");
    QImage shot = canvas.grab().toImage();
    // Widget centre (249, 199) shows image point (199, 149): the left edge is at 50.
    QCOMPARE(shot.pixelColor(49, 200), QColor(171, 171, 171));
    QCOMPARE(shot.pixelColor(50, 60), QColor(Qt::black));
    // The text's box runs from the image centre to 20 pixels short of the
    // image's lower-right corner (428, 328), right- and bottom-aligned.
    int greenNearCorner = 0, greenElsewhere = 0;
    for (int y = 0; y < shot.height(); ++y) {
      for (int x = 0; x < shot.width(); ++x) {
        const QColor c = shot.pixelColor(x, y);
        if (c.green() < 128 || c.red() > 100 || c.blue() > 100) continue;
        const bool inBox = x >= 249 && x <= 430 && y >= 199 && y <= 330;
        if (!inBox) ++greenElsewhere;
        if (inBox && x >= 405 && y >= 305) ++greenNearCorner;
      }
    }
    QVERIFY(greenNearCorner > 0);
    QCOMPARE(greenElsewhere, 0);
    canvas.setScrollX(10);
    shot = canvas.grab().toImage();
    QCOMPARE(shot.pixelColor(40, 60), QColor(Qt::black));
    QCOMPARE(shot.pixelColor(39, 60), QColor(171, 171, 171));
  }

  // A box dragged out with the text tool is placed at the release and asks
  // for its text, as a box placed by two clicks does.
  void textBoxDraggedOutAsksForItsText() {
    OxPresentWidget canvas(false);
    canvas.resetImage(100, 80);
    OxMeasureManager* manager = canvas.measureManager();
    manager->setTool(kToolText);
    DialogScript asked({on<TextEditDialog>([](TextEditDialog* dialog) {
      dialog->findChild<QTextEdit*>()->setPlainText("note");
      dialog->onAccept();
    })});
    auto press = [manager](QPointF p) {
      QMouseEvent e(QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
      manager->mousePressEvent(&e, p);
    };
    auto release = [manager](QPointF p) {
      QMouseEvent e(QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
      manager->mouseReleaseEvent(&e, p);
    };
    press(QPointF(10, 10));
    manager->mouseMoveEvent(QPointF(40, 30));
    manager->mouseMoveEvent(QPointF(60, 40));
    release(QPointF(60, 40));
    QCOMPARE(asked.done, 1);
    QCOMPARE(manager->drawingStage(), 0);
    QCOMPARE(manager->shapes().size(), 1);
    QCOMPARE(manager->shapes().first()->text(), QString("note"));
    // A click without a drag still waits for the box's second corner.
    press(QPointF(20, 20));
    release(QPointF(20, 20));
    QCOMPARE(manager->drawingStage(), 1);
  }

  void toolChoiceSetsTheStage_data() {
    QTest::addColumn<int>("tool");
    QTest::addColumn<int>("stage");
    QTest::addColumn<int>("messages");
    QTest::newRow("select posts message 3") << 1 << 0 << 1;
    QTest::newRow("line") << 8 << 0 << 0;
    QTest::newRow("scale bar") << 23 << 2 << 0;
    QTest::newRow("calibration") << 24 << 2 << 0;
  }
  void toolChoiceSetsTheStage() {
    QFETCH(int, tool);
    QFETCH(int, stage);
    QFETCH(int, messages);
    OxMeasureManager manager;
    QSignalSpy spy(&manager, &OxMeasureManager::postMeasureMsg);
    manager.setTool(tool);
    QCOMPARE(manager.drawingStage(), stage);
    QCOMPARE(spy.count(), messages);
    if (messages) QCOMPARE(spy.at(0).at(0).value<eMMsg>(), eMMsg(3));
  }
};

QTEST_MAIN(ViewTest)
#include "view_test.moc"
