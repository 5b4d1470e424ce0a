// The widget-free algorithms, run without a window: the turn of pulled
// frames and where a canvas point lands in its image.
#include <QTest>
#include <vector>

#include "imagepro/frame_rgb.h"
#include "measure/canvas_geometry.h"

// Fills small frames with a formula, runs one in-place frame operation on them and compares each
// byte with what the formula predicts. The canvas test instead sets up a geometry and maps one
// point through it. Each _data slot supplies the rows for the slot of the same name, which Qt Test
// runs once per row, so no state passes between cases. Row lengths come from rgb24RowBytes, so the
// padding follows the code under test.
class ImagingTest : public QObject {
  Q_OBJECT

 private slots:
  void pulledFrameBecomesTopDownRgb_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("one pixel") << 1 << 1;
    QTest::newRow("padded 2x3") << 2 << 3;
    QTest::newRow("odd 3x2") << 3 << 2;
    QTest::newRow("odd wide 641x5") << 641 << 5;
    QTest::newRow("unpadded 4x4") << 4 << 4;
  }
  void pulledFrameBecomesTopDownRgb() {
    QFETCH(int, width);
    QFETCH(int, height);
    const int row = rgb24RowBytes(width);
    // Together the two checks pin the row to the smallest multiple of 4 that holds the pixels:
    // width 641 needs 1923 bytes and gets 1924, width 4 needs 12 and gets no padding.
    QCOMPARE(row % 4, 0);
    QVERIFY(row >= width * 3 && row < width * 3 + 4);
    // Bottom-up BGR as pulled; the padding holds a marker that must survive.
    std::vector<uchar> buf(size_t(row) * height, 0xEE);
    auto pixel = [](int x, int y, int c) { return uchar((x * 7 + y * 13 + c * 29) & 0xFF); };
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        for (int c = 0; c < 3; ++c) buf[size_t(height - 1 - y) * row + x * 3 + (2 - c)] = pixel(x, y, c);
    // Works in place, so with an odd height the middle row stays where it is but still needs its
    // red and blue swapped; the 2x3 and 641x5 rows cover that.
    pulledToTopDownRgb(buf.data(), width, height);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x)
        for (int c = 0; c < 3; ++c) QCOMPARE(buf[size_t(y) * row + x * 3 + c], pixel(x, y, c));
      for (int p = width * 3; p < row; ++p) QCOMPARE(buf[size_t(y) * row + p], uchar(0xEE));
    }
    const QImage image = rgbFrameToImage(buf.data(), width, height);
    QCOMPARE(image.size(), QSize(width, height));
    QCOMPARE(image.pixel(width - 1, 0), qRgb(pixel(width - 1, 0, 0), pixel(width - 1, 0, 1), pixel(width - 1, 0, 2)));
  }

  // Each row mirrors on its own, the padding untouched; an odd row keeps
  // its middle pixel.
  void framesMirrorInPlace_data() {
    QTest::addColumn<int>("width");
    QTest::newRow("one pixel") << 1;
    QTest::newRow("three pixels") << 3;
    QTest::newRow("five pixels, 16-byte rows") << 5;
    QTest::newRow("four pixels") << 4;
  }
  void framesMirrorInPlace() {
    QFETCH(int, width);
    const int height = 3, row = rgb24RowBytes(width);
    std::vector<uchar> buf(size_t(row) * height, 0xEE);
    // With at most 5 columns and 3 rows the largest value is 4 * 31 + 2 * 7 + 2 = 140, so nothing
    // wraps and each colour byte is unique; a misplaced byte cannot match by chance.
    auto value = [](int x, int y, int c) { return uchar(x * 31 + y * 7 + c); };
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        for (int c = 0; c < 3; ++c) buf[size_t(y) * row + x * 3 + c] = value(x, y, c);
    flipHorizontalRgb24(buf.data(), width, height);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x)
        for (int c = 0; c < 3; ++c) QCOMPARE(buf[size_t(y) * row + x * 3 + c], value(width - 1 - x, y, c));
      for (int p = width * 3; p < row; ++p) QCOMPARE(buf[size_t(y) * row + p], uchar(0xEE));
    }
  }

  void canvasPointsLandInTheirImage_data() {
    QTest::addColumn<QSize>("image");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QPoint>("scroll");
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<QPointF>("pixel");
    // The canvas's own centre point is (100, 50) in every row.
    QTest::newRow("centre, odd size") << QSize(101, 51) << 1.0 << QPoint() << QPointF(100, 50) << QPointF(50, 25);
    QTest::newRow("centre, even size") << QSize(100, 50) << 1.0 << QPoint() << QPointF(100, 50) << QPointF(49, 24);
    QTest::newRow("half a pixel rounds up") << QSize(101, 51) << 2.0 << QPoint() << QPointF(101, 51) << QPointF(51, 26);
    // The centre pixel is (size - 1) / 2 in whole numbers, here (199, 149). The point lies (10,
    // -10) from the canvas centre, which at scale 0.5 is (20, -20) image pixels, giving (219,
    // 129).
    QTest::newRow("zoomed out") << QSize(400, 300) << 0.5 << QPoint() << QPointF(110, 40) << QPointF(219, 129);
    QTest::newRow("scrolled") << QSize(400, 300) << 1.0 << QPoint(30, -20) << QPointF(100, 50) << QPointF(229, 129);
    // 49 + 100 = 149 is clamped to the width 100, not to the last column 99.
    QTest::newRow("beyond the right edge is the width")
        << QSize(100, 50) << 1.0 << QPoint() << QPointF(200, 50) << QPointF(100, 24);
    QTest::newRow("left of the image is 0") << QSize(100, 50) << 1.0 << QPoint() << QPointF(0, 0) << QPointF(0, 0);
    QTest::newRow("no image yet") << QSize(-1, -1) << 1.0 << QPoint() << QPointF(150, 80) << QPointF(0, 0);
  }
  void canvasPointsLandInTheirImage() {
    QFETCH(QSize, image);
    QFETCH(double, scale);
    QFETCH(QPoint, scroll);
    QFETCH(QPointF, point);
    CanvasGeometry g;
    g.setImageSize(image);
    g.scale = scale;
    g.scrollOffset = scroll;
    QTEST(g.mapToImage(point, QPoint(100, 50)), "pixel");
    // Holds in each row, so neither scale nor scroll enters the draw offset.
    QCOMPARE(g.drawOffset(), QPointF(-g.centre.x(), -g.centre.y()));
  }
};

QTEST_GUILESS_MAIN(ImagingTest)
#include "imaging_test.moc"
