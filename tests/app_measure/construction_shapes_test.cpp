// The angle, parallel, perpendicular, circle, ring, arc, curve, cross-hair,
// text, scale-bar and calibration shapes on doubles without a window: their
// values, the points their constraints make, their boxes, hit tests, and
// what they report for degenerate input (no NaN, no infinity).
#include <QTest>
#include <cmath>
#include <functional>
#include <memory>

#include "measure/angle_shapes.h"
#include "measure/annotation_shapes.h"
#include "measure/arc_shapes.h"
#include "measure/circle_shapes.h"
#include "measure/measure_records.h"
#include "measure/measure_vocabulary.h"
#include "measure/plane_geometry.h"
#include "measure/shape_factory.h"
#include "shape_cases.h"

namespace {

// Maps the names in the "value" column of values_data() to the accessor that reads them. values()
// looks up one name per row, while degeneratePointsGiveNoNaN() walks the whole map, so an accessor
// added here is checked for finiteness on every type of that test without a new row.
const std::map<QString, std::function<double(const OxShape&)>>& accessors() {
  // Built on the first call and then shared, so the reference handed out stays valid between test
  // rows.
  static const std::map<QString, std::function<double(const OxShape&)>> map = {
      {"angle", [](const OxShape& s) { return s.angle(); }},
      {"distance", [](const OxShape& s) { return s.distance(); }},
      {"diameter", [](const OxShape& s) { return s.diameter(); }},
      {"diameter2", [](const OxShape& s) { return s.secondDiameter(); }},
      {"length", [](const OxShape& s) { return s.length(); }},
      {"length2", [](const OxShape& s) { return s.secondLength(); }},
      {"perimeter", [](const OxShape& s) { return s.perimeter(); }},
      {"area", [](const OxShape& s) { return s.area(); }},
  };
  return map;
}

// Compares point by point in list order, with the tolerance on the straight distance between
// partners. The same points in another order do not match, so the expected lists also fix which
// point is which.
bool samePoints(const Points& a, const Points& b, double tolerance) {
  // Has to come before the loop, which indexes b with the length of a.
  if (a.size() != b.size()) return false;
  for (int i = 0; i < a.size(); ++i)
    if (std::hypot(a[i].x() - b[i].x(), a[i].y() - b[i].y()) > tolerance) return false;
  return true;
}

// Turns points into text for failure messages, such as "(3, 4) (3, 10)". Callers with a single
// point wrap it in braces.
QString show(const Points& p) {
  QStringList parts;
  for (const QPointF& q : p) parts << QString("(%1, %2)").arg(q.x()).arg(q.y());
  return parts.join(" ");
}

}  // namespace

// Holds table-driven tests in the Qt Test manner: a slot with a matching _data slot runs once per
// row of that table, and a slot without one runs once. Each run makes its own shapes, so no state
// passes from row to row. Rows must stream their values in the order of the addColumn calls and
// with exactly the column's type, which is why shape types are cast to int and whole numbers are
// written as 90. with a point.
class ConstructionShapesTest : public QObject {
  Q_OBJECT

 private slots:
  // The expected values hold a convention: -1 stands for a value that cannot be given, as with too
  // few points or an arm of no length. Some shapes answer 0 instead: a three-point circle on a
  // line has diameter 0, and a curve of one point has length 0. Lengths are in pixels and angles
  // in degrees.
  void values_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<Points>("points");
    QTest::addColumn<QString>("value");
    QTest::addColumn<double>("expected");
    //                                          type                  points value        expected
    QTest::newRow("right angle") << int(kShapeAngle) << Points{{100, 0}, {0, 0}, {0, 100}} << "angle" << 90.;
    // The vertex is the second point. The result lies between 0 and 180 whichever way the arms
    // turn.
    QTest::newRow("right angle upward") << int(kShapeAngle) << Points{{0, -100}, {0, 0}, {100, 0}} << "angle" << 90.;
    // The second arm is atan(1/10) = 5.7105931 degrees off the straight line, so the angle is 180
    // - 5.7105931 = 174.2894069.
    QTest::newRow("wide angle") << int(kShapeAngle) << Points{{10, 0}, {0, 0}, {-10, -1}} << "angle" << 174.2894069;
    QTest::newRow("straight angle") << int(kShapeAngle) << Points{{10, 0}, {0, 0}, {-30, 0}} << "angle" << 180.;
    // Both arms point the same way, with lengths that binary fractions cannot hold exactly. A
    // cosine worked out from such numbers can round to just above 1, where acos gives NaN; the
    // answer has to be 0.
    QTest::newRow("folded angle") << int(kShapeAngle) << Points{{0.1, 0.2}, {0, 0}, {0.3, 0.6}} << "angle" << 0.;
    QTest::newRow("arm of no length") << int(kShapeAngle) << Points{{0, 0}, {0, 0}, {5, 5}} << "angle" << -1.;
    QTest::newRow("angle of two points") << int(kShapeAngle) << Points{{0, 0}, {5, 5}} << "angle" << -1.;
    // Four-point angles compare the directions of two separate lines, each taken from its first
    // point to its second. Here they are (1, 0) and (1, 1), which gives 45.
    QTest::newRow("4pt 45") << int(kShape4PtAngle) << Points{{0, 0}, {100, 0}, {0, 50}, {100, 150}} << "angle" << 45.;
    QTest::newRow("4pt 90") << int(kShape4PtAngle) << Points{{0, 0}, {100, 0}, {150, 50}, {150, 150}} << "angle" << 90.;
    // The directions are (1, 1) and (0, -1), with a cosine of -0.7071, hence 135. Swapping the
    // ends of one line would give 45, so the order of the points matters.
    QTest::newRow("4pt 135") << int(kShape4PtAngle) << Points{{0, 0}, {100, 100}, {300, 500}, {300, 400}} << "angle"
                             << 135.;
    // The lines never meet, yet the angle is defined: (1, 0) against (-1, 0) is 180, and the same
    // direction in the next row is 0.
    QTest::newRow("4pt opposite parallels")
        << int(kShape4PtAngle) << Points{{0, 0}, {100, 0}, {100, 10}, {0, 10}} << "angle" << 180.;
    QTest::newRow("4pt same direction") << int(kShape4PtAngle) << Points{{0, 0}, {0.3, 0.7}, {1, 1}, {1.6, 2.4}}
                                        << "angle" << 0.;
    QTest::newRow("4pt arm of no length")
        << int(kShape4PtAngle) << Points{{0, 0}, {0, 0}, {1, 1}, {2, 2}} << "angle" << -1.;
    QTest::newRow("4pt with 3 points") << int(kShape4PtAngle) << Points{{0, 0}, {100, 0}, {1, 1}} << "angle" << -1.;
    // The fourth point is given at y = 47 but is snapped to y = 40, so the distance is that of the
    // third point from the base line.
    QTest::newRow("parallel level") << int(kShapeParallel) << Points{{0, 0}, {100, 0}, {30, 40}, {130, 47}}
                                    << "distance" << 40.;
    QTest::newRow("parallel diagonal") << int(kShapeParallel) << Points{{0, 0}, {100, 100}, {100, 0}, {200, 0}}
                                       << "distance" << 70.7106781;
    QTest::newRow("parallel upright") << int(kShapeParallel) << Points{{10, 0}, {10, 100}, {40, 20}, {90, 70}}
                                      << "distance" << 30.;
    QTest::newRow("parallel of 3 points")
        << int(kShapeParallel) << Points{{10, 0}, {10, 100}, {40, 20}} << "distance" << -1.;
    // The distance is measured between the middle lines of the two pairs: y = 0 and 10 give 5, y =
    // 50 and 60 give 55, and 55 - 5 = 50.
    QTest::newRow("two parallels") << int(kShapeTwoParallels) << Points{{0, 0},  {100, 0},  {0, 10},   {100, 10},
                                                                        {0, 50}, {100, 50}, {100, 60}, {0, 60}}
                                   << "distance" << 50.;
    QTest::newRow("two parallels of 7") << int(kShapeTwoParallels)
                                        << Points{{0, 0}, {100, 0}, {0, 10}, {100, 10}, {0, 50}, {100, 50}, {100, 60}}
                                        << "distance" << -1.;
    QTest::newRow("point to level line") << int(kShapeVertical) << Points{{0, 0}, {100, 0}, {30, 40}} << "distance"
                                         << 40.;
    QTest::newRow("point to diagonal") << int(kShapeVertical) << Points{{0, 0}, {100, 100}, {100, 0}} << "distance"
                                       << 70.7106781;
    QTest::newRow("point to upright line")
        << int(kShapeVertical) << Points{{10, 0}, {10, 100}, {40, 30}} << "distance" << 30.;
    // The base counts as an endless line. The distance to its end at (100, 0) would be about
    // 64.03, but the perpendicular distance is 40.
    QTest::newRow("point beyond the end")
        << int(kShapeVertical) << Points{{0, 0}, {100, 0}, {150, 40}} << "distance" << 40.;
    QTest::newRow("perpendicular base") << int(kShape4PtVertical) << Points{{0, 0}, {100, 0}, {30, 10}, {50, 60}}
                                        << "length" << 100.;
    // The last point (50, 60) snaps to (30, 60) on the perpendicular through (30, 10), which makes
    // the second length 50. Unsnapped it would be about 53.85.
    QTest::newRow("perpendicular second")
        << int(kShape4PtVertical) << Points{{0, 0}, {100, 0}, {30, 10}, {50, 60}} << "length2" << 50.;
    // The perpendicular to the diagonal through (100, 0) meets it at (50, 50), where the last
    // point lands, so the length is hypot(50, 50) = 70.7106781.
    QTest::newRow("perpendicular diagonal")
        << int(kShape4PtVertical) << Points{{0, 0}, {100, 100}, {100, 0}, {0, 0}} << "length2" << 70.7106781;
    QTest::newRow("perpendicular of 3") << int(kShape4PtVertical) << Points{{0, 0}, {100, 0}, {30, 10}} << "length2"
                                        << -1.;
    // The first point is the centre and the second lies on the outline: the radius is hypot(3, 4)
    // = 5. The two-point circle below differs, as its points are the ends of a diameter.
    QTest::newRow("circle diameter") << int(kShapeCircle) << Points{{10, 10}, {13, 14}} << "diameter" << 10.;
    QTest::newRow("circle perimeter") << int(kShapeCircle) << Points{{10, 10}, {13, 14}} << "perimeter" << 31.415926;
    QTest::newRow("circle area") << int(kShapeCircle) << Points{{10, 10}, {13, 14}} << "area" << 78.539815;
    QTest::newRow("circle of one point") << int(kShapeCircle) << Points{{10, 10}} << "diameter" << -1.;
    QTest::newRow("2pt circle") << int(kShape2PtCircle) << Points{{0, 0}, {6, 8}} << "diameter" << 10.;
    QTest::newRow("3pt circle") << int(kShape3PtCircle) << Points{{0, 0}, {10, 0}, {0, 10}} << "diameter" << 14.1421356;
    QTest::newRow("3pt circle collinear")
        << int(kShape3PtCircle) << Points{{0, 0}, {5, 5}, {10, 10}} << "diameter" << 0.;
    QTest::newRow("3pt circle twice a point")
        << int(kShape3PtCircle) << Points{{4, 4}, {4, 4}, {10, 10}} << "area" << 0.;
    QTest::newRow("annulus first") << int(kShapeAnnulus) << Points{{0, 0}, {3, 4}, {6, 8}} << "diameter" << 10.;
    QTest::newRow("annulus second") << int(kShapeAnnulus) << Points{{0, 0}, {3, 4}, {6, 8}} << "diameter2" << 20.;
    // The radii are 5 and 10, so the area is pi * (100 - 25) = 235.619445. The inside-out rows
    // swap the two outline points and expect the same positive area and width.
    QTest::newRow("annulus area") << int(kShapeAnnulus) << Points{{0, 0}, {3, 4}, {6, 8}} << "area" << 235.619445;
    QTest::newRow("annulus width") << int(kShapeAnnulus) << Points{{0, 0}, {3, 4}, {6, 8}} << "distance" << 5.;
    QTest::newRow("annulus inside out area")
        << int(kShapeAnnulus) << Points{{0, 0}, {6, 8}, {3, 4}} << "area" << 235.619445;
    QTest::newRow("annulus inside out width")
        << int(kShapeAnnulus) << Points{{0, 0}, {6, 8}, {3, 4}} << "distance" << 5.;
    // For the two-circle shapes diameter() and secondDiameter() carry radii: the first circle has
    // radius hypot(3, 4) = 5, and 5 is what is expected, not 10. Code that reads these values must
    // know the shape type.
    QTest::newRow("two circles radius 1")
        << int(kShapeTwoCircles) << Points{{0, 0}, {3, 4}, {20, 0}, {20, 10}} << "diameter" << 5.;
    QTest::newRow("two circles radius 2")
        << int(kShapeTwoCircles) << Points{{0, 0}, {3, 4}, {20, 0}, {20, 10}} << "diameter2" << 10.;
    QTest::newRow("two circles distance")
        << int(kShapeTwoCircles) << Points{{0, 0}, {3, 4}, {20, 0}, {20, 10}} << "distance" << 20.;
    QTest::newRow("two circles of 3") << int(kShapeTwoCircles) << Points{{0, 0}, {3, 4}, {20, 0}} << "distance" << -1.;
    QTest::newRow("3pt two circles radius")
        << int(kShape3PtTwoCircles) << Points{{0, 0}, {10, 0}, {0, 10}, {20, 0}, {30, 0}, {20, 10}} << "diameter2"
        << 7.0710678;
    QTest::newRow("3pt two circles distance")
        << int(kShape3PtTwoCircles) << Points{{0, 0}, {10, 0}, {0, 10}, {20, 0}, {30, 0}, {20, 10}} << "distance"
        << 20.;
    // The first three points lie on a line, so that circle's centre falls back to its first point
    // (0, 0). The second centre is (25, 5), and hypot(25, 5) = 25.4950976: the distance stays
    // defined although one circle is not.
    QTest::newRow("3pt two circles collinear")
        << int(kShape3PtTwoCircles) << Points{{0, 0}, {10, 0}, {20, 0}, {20, 0}, {30, 0}, {20, 10}} << "distance"
        << 25.4950976;
    QTest::newRow("arc upper half") << int(kShapeArc) << Points{{110, 100}, {100, 90}, {90, 100}} << "angle" << 180.;
    QTest::newRow("arc upper half length")
        << int(kShapeArc) << Points{{110, 100}, {100, 90}, {90, 100}} << "length" << 31.415926;
    QTest::newRow("arc upper half diameter")
        << int(kShapeArc) << Points{{110, 100}, {100, 90}, {90, 100}} << "diameter" << 20.;
    // The middle point decides which of the two arcs between the ends is meant. This row and the
    // next share the ends (10, 0) and (0, -10); passing through the upper right gives 90 degrees,
    // passing through (-10, 0) gives 270.
    QTest::newRow("arc quarter") << int(kShapeArc) << Points{{10, 0}, {7.0710678, -7.0710678}, {0, -10}} << "angle"
                                 << 90.;
    QTest::newRow("arc three quarters") << int(kShapeArc) << Points{{10, 0}, {-10, 0}, {0, -10}} << "angle" << 270.;
    // Radius 10 over 270 degrees is 10 * 1.5 * pi = 47.123889.
    QTest::newRow("arc three quarters length")
        << int(kShapeArc) << Points{{10, 0}, {-10, 0}, {0, -10}} << "length" << 47.123889;
    // Unlike the three-point circle, which reports 0 for points on a line, an arc reports -1 for
    // its length and angle.
    QTest::newRow("arc collinear") << int(kShapeArc) << Points{{0, 5}, {10, 5}, {20, 5}} << "length" << -1.;
    QTest::newRow("arc collinear angle") << int(kShapeArc) << Points{{0, 5}, {10, 5}, {20, 5}} << "angle" << -1.;
    // Sums the drawn segments, 5 + 6 = 11. The segment from the last point back to the first is
    // not counted, though a hit test does accept it.
    QTest::newRow("curve") << int(kShapeCurve) << Points{{0, 0}, {3, 4}, {3, 10}} << "length" << 11.;
    QTest::newRow("curve of one point") << int(kShapeCurve) << Points{{0, 0}} << "length" << 0.;
    QTest::newRow("calibration line") << int(kShapeCalibration) << Points{{0, 0}, {30, 40}} << "length" << 50.;
    QTest::newRow("calibration one point") << int(kShapeCalibration) << Points{{0, 0}} << "length" << -1.;
  }
  void values() {
    QFETCH(int, type);
    QFETCH(Points, points);
    QFETCH(QString, value);
    QFETCH(double, expected);
    // The shape comes back with its constraints already applied to the points; the parallel and
    // perpendicular rows depend on that.
    const auto s = makeShape(type, points);
    // at() throws for a name that is not in the map, so a mistyped value column cannot pass
    // quietly.
    const double got = accessors().at(value)(*s);
    // Checked before the comparison so that a NaN or an infinity is reported as such and not as a
    // mere difference.
    QVERIFY2(std::isfinite(got), qPrintable(QString::number(got)));
    QVERIFY2(std::fabs(got - expected) < 1e-5,
             qPrintable(QString("%1 against %2").arg(got, 0, 'f', 7).arg(expected, 0, 'f', 7)));
  }

  // Every value of every shape stays finite for degenerate points: all in
  // one place, on one line, and with two coinciding.
  void degeneratePointsGiveNoNaN_data() {
    QTest::addColumn<int>("type");
    // Runs over each number from the first to the last named type, so a type numbered outside this
    // range is not covered and needs the bounds moved. The number is added to the abbreviation to
    // keep row names apart.
    for (int type = kShapeAngle; type <= kShapeCrossVLine; ++type)
      QTest::newRow(qPrintable(shapeAbbreviation(type) + QString::number(type))) << type;
  }
  void degeneratePointsGiveNoNaN() {
    QFETCH(int, type);
    for (const Points& base : {Points{{5, 5}}, Points{{0, 0}, {10, 0}, {20, 0}}, Points{{0, 0}, {0, 0}, {3, 9}}}) {
      Points points;
      // Stretches a base to eight points, as many as the two-parallels rows use. The whole-number
      // division gives 0, 1, 2 for each repeat of a base of three, shifting the repeats by 0, 10
      // and 20 in x; the line base thus yields x = 0, 10, 20, 10, 20, 30, 20, 30. For the
      // one-point base the bool factor is 0 and all eight stay at (5, 5).
      for (int i = 0; i < 8; ++i)
        points << base[i % base.size()] + QPointF(i / base.size() * 10 * (base.size() > 1), 0);
      const auto s = makeShape(type, points);
      // Calls each accessor on each shape, including values that make no sense for it: those have
      // to be finite as well.
      for (const auto& a : accessors()) QVERIFY2(std::isfinite(a.second(*s)), qPrintable(a.first));
      const QRectF box = s->boundingRect();
      QVERIFY(std::isfinite(box.width()) && std::isfinite(box.height()));
      QVERIFY(isFinitePoint(s->center()));
      for (const QPointF& c : s->constructionPoints) QVERIFY(isFinitePoint(c));
      // The answer is ignored, since either is acceptable for degenerate points; the call only has
      // to return.
      s->contains(QPointF(1, 1));
    }
  }

  void circumcentres_data() {
    QTest::addColumn<Points>("points");
    QTest::addColumn<QPointF>("centre");
    QTest::newRow("right triangle") << Points{{0, 0}, {10, 0}, {0, 10}} << QPointF(5, 5);
    QTest::newRow("far from the origin") << Points{{1000, 2000}, {1010, 2000}, {1000, 2010}} << QPointF(1005, 2005);
    QTest::newRow("on a circle of radius 50")
        << Points{{150, 100}, {100, 150}, {64.644661, 64.644661}} << QPointF(100, 100);
    // The centre lies on the x axis at equal distance from (0, 0) and (100, 1): x² = (100 - x)² +
    // 1 gives x = 10001 / 200 = 50.005.
    QTest::newRow("sharp triangle") << Points{{0, 0}, {100, 1}, {100, -1}} << QPointF(50.005, 0);
    QTest::newRow("collinear gives the first") << Points{{3, 3}, {5, 5}, {10, 10}} << QPointF(3, 3);
    QTest::newRow("coinciding gives the first") << Points{{7, 1}, {7, 1}, {2, 2}} << QPointF(7, 1);
  }
  void circumcentres() {
    QFETCH(Points, points);
    QFETCH(QPointF, centre);
    const QPointF c = circumcenterOf(points[0], points[1], points[2]);
    // The tolerance is wide because the radius 50 row gives its third point to six decimals only.
    QVERIFY2(std::hypot(c.x() - centre.x(), c.y() - centre.y()) < 1e-5, qPrintable(show({c})));
    // circumcenter() returns an empty optional exactly where collinear() says so, while
    // circumcenterOf() always returns a point. If the two used different thresholds for "on one
    // line", shapes could treat the same points in two ways.
    QCOMPARE(circumcenter(points[0], points[1], points[2]).has_value(), !collinear(points[0], points[1], points[2]));
    // The 3-point circle puts its centre handle on the same point.
    const auto s = makeShape(kShape3PtCircle, points);
    // The cast is valid because the shape was made as kShape3PtCircle just above.
    QVERIFY(std::hypot(static_cast<Ox3PtCircle*>(s.get())->circleCenter().x() - centre.x(),
                       static_cast<Ox3PtCircle*>(s.get())->circleCenter().y() - centre.y()) < 1e-5);
  }

  // Placing a later line's last point snaps it onto the parallel or the
  // perpendicular; dragging a point of a complete shape slides it along its
  // own line.
  void constraints_data() {
    // A row with dragged -1 tests placing alone, and its "to" is an unused default. Otherwise the
    // point of that index is moved after the whole shape has been placed.
    QTest::addColumn<int>("type");
    QTest::addColumn<Points>("placed");
    QTest::addColumn<int>("dragged");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<Points>("points");
    QTest::addColumn<Points>("construction");
    // The construction points of a parallel are the middle of the base, (50, 0), and its foot on
    // the second line, (50, 40).
    QTest::newRow("parallel level") << int(kShapeParallel) << Points{{0, 0}, {100, 0}, {30, 40}, {130, 47}} << -1
                                    << QPointF() << Points{{0, 0}, {100, 0}, {30, 40}, {130, 40}}
                                    << Points{{50, 0}, {50, 40}};
    // The last point is projected at a right angle, not moved along an axis: from (100, 0), the
    // offset (100, 0) has the part (50, 50) along the diagonal, which gives (150, 50).
    QTest::newRow("parallel diagonal") << int(kShapeParallel) << Points{{0, 0}, {100, 100}, {100, 0}, {200, 0}} << -1
                                       << QPointF() << Points{{0, 0}, {100, 100}, {100, 0}, {150, 50}}
                                       << Points{{50, 50}, {100, 0}};
    QTest::newRow("parallel upright") << int(kShapeParallel) << Points{{10, 0}, {10, 100}, {40, 20}, {90, 70}} << -1
                                      << QPointF() << Points{{10, 0}, {10, 100}, {40, 20}, {40, 70}}
                                      << Points{{10, 50}, {40, 50}};
    // A drag of the base end to (120, 30) keeps only the part along the base, giving (120, 0). The
    // second line stays put, but the middle and its foot follow to x = 60.
    QTest::newRow("parallel end slides") << int(kShapeParallel) << Points{{0, 0}, {100, 0}, {30, 40}, {130, 47}} << 1
                                         << QPointF(120, 30) << Points{{0, 0}, {120, 0}, {30, 40}, {130, 40}}
                                         << Points{{60, 0}, {60, 40}};
    // Each line after the first has its end snapped: 13 becomes 10, 55 becomes 50 and 66 becomes
    // 60. The construction points lie on the middle lines, at y = 5 and y = 55.
    QTest::newRow("two parallels") << int(kShapeTwoParallels) << Points{{0, 0},  {100, 0},  {0, 10},   {100, 13},
                                                                        {0, 50}, {100, 55}, {100, 60}, {0, 66}}
                                   << -1 << QPointF() << Points{{0, 0},  {100, 0},  {0, 10},   {100, 10},
                                                                {0, 50}, {100, 50}, {100, 60}, {0, 60}}
                                   << Points{{50, 5}, {50, 55}};
    QTest::newRow("perpendicular") << int(kShape4PtVertical) << Points{{0, 0}, {100, 0}, {30, 10}, {50, 60}} << -1
                                   << QPointF() << Points{{0, 0}, {100, 0}, {30, 10}, {30, 60}} << Points{{30, 0}};
    QTest::newRow("perpendicular diagonal")
        << int(kShape4PtVertical) << Points{{0, 0}, {100, 100}, {100, 0}, {0, 0}} << -1 << QPointF()
        << Points{{0, 0}, {100, 100}, {100, 0}, {50, 50}} << Points{{50, 50}};
    // (120, 130) projects onto the diagonal at (125, 125). The direction of the base is unchanged,
    // so the foot at (50, 50) and the second line do not move.
    QTest::newRow("perpendicular base slides")
        << int(kShape4PtVertical) << Points{{0, 0}, {100, 100}, {100, 0}, {0, 0}} << 1 << QPointF(120, 130)
        << Points{{0, 0}, {125, 125}, {100, 0}, {50, 50}} << Points{{50, 50}};
    // (120, 80) projects onto (100, 100), where the point already is, so a drag straight across
    // the base changes nothing.
    QTest::newRow("perpendicular base kept")
        << int(kShape4PtVertical) << Points{{0, 0}, {100, 100}, {100, 0}, {0, 0}} << 1 << QPointF(120, 80)
        << Points{{0, 0}, {100, 100}, {100, 0}, {50, 50}} << Points{{50, 50}};
    // The foot may lie beyond the end of the base; the point itself is the second construction
    // point and is not moved.
    QTest::newRow("point to line") << int(kShapeVertical) << Points{{0, 0}, {100, 0}, {150, 40}} << -1 << QPointF()
                                   << Points{{0, 0}, {100, 0}, {150, 40}} << Points{{150, 0}, {150, 40}};
  }
  void constraints() {
    QFETCH(int, type);
    QFETCH(Points, placed);
    QFETCH(int, dragged);
    QFETCH(QPointF, to);
    QFETCH(Points, points);
    QFETCH(Points, construction);
    const auto s = makeShape(type, placed);
    // Dragging follows a different rule from placing, so it must come after the shape is complete.
    if (dragged >= 0) s->setPoint(dragged, to);
    QVERIFY2(samePoints(s->points, points, 1e-9), qPrintable(show(s->points)));
    QVERIFY2(samePoints(s->constructionPoints, construction, 1e-9), qPrintable(show(s->constructionPoints)));
  }

  void boxes_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<Points>("points");
    QTest::addColumn<QRectF>("box");
    QTest::newRow("circle") << int(kShapeCircle) << Points{{10, 10}, {13, 14}} << QRectF(5, 5, 10, 10);
    // The centre is (3, 4) and the radius 5, so the box runs from (-2, -1) to (8, 9), well outside
    // the two given points.
    QTest::newRow("2pt circle") << int(kShape2PtCircle) << Points{{0, 0}, {6, 8}} << QRectF(-2, -1, 10, 10);
    QTest::newRow("3pt circle collinear")
        << int(kShape3PtCircle) << Points{{0, 0}, {5, 5}, {10, 10}} << QRectF(0, 0, 0, 0);
    QTest::newRow("annulus") << int(kShapeAnnulus) << Points{{0, 0}, {3, 4}, {6, 8}} << QRectF(-10, -10, 20, 20);
    QTest::newRow("two circles") << int(kShapeTwoCircles) << Points{{0, 0}, {3, 4}, {20, 0}, {20, 10}}
                                 << QRectF(-5, -10, 35, 20);
    // This box spans only the two centres, (5, 5) and (25, 5), and so has no height, whereas the
    // box of the plain two circles above takes in the outlines.
    QTest::newRow("3pt two circles") << int(kShape3PtTwoCircles)
                                     << Points{{0, 0}, {10, 0}, {0, 10}, {20, 0}, {30, 0}, {20, 10}}
                                     << QRectF(5, 5, 20, 0);
    // An arc's box takes in only the part of the circle it passes through: y runs from 90 to 100,
    // not to 110.
    QTest::newRow("arc upper half") << int(kShapeArc) << Points{{110, 100}, {100, 90}, {90, 100}}
                                    << QRectF(90, 90, 20, 10);
    QTest::newRow("arc lower half") << int(kShapeArc) << Points{{90, 100}, {100, 110}, {110, 100}}
                                    << QRectF(90, 100, 20, 10);
    QTest::newRow("arc right half") << int(kShapeArc) << Points{{100, 90}, {110, 100}, {100, 110}}
                                    << QRectF(100, 90, 10, 20);
    // With no circle to measure, the box is that of the points themselves.
    QTest::newRow("arc collinear") << int(kShapeArc) << Points{{0, 5}, {10, 5}, {20, 5}} << QRectF(0, 5, 20, 0);
    // A bar of 100 pixels is centred on its one point, so x runs from 150 to 250; it reaches 12
    // pixels above and below.
    QTest::newRow("scale bar") << int(kShapeScaleBar) << Points{{200, 150}} << QRectF(150, 138, 100, 24);
  }
  void boxes() {
    QFETCH(int, type);
    QFETCH(Points, points);
    QFETCH(QRectF, box);
    std::unique_ptr<OxShape> s(createShape(type));
    // Set before any point is placed, so that the length is already there when setPoint() runs.
    // That is why this test creates the shape and places the points by itself instead of calling
    // makeShape().
    if (auto* bar = dynamic_cast<OxScaleBar*>(s.get())) bar->barLength = 100;
    for (int i = 0; i < points.size(); ++i) s->setPoint(i, points[i]);
    const QRectF got = s->boundingRect();
    QVERIFY2(std::fabs(got.x() - box.x()) < 1e-6 && std::fabs(got.y() - box.y()) < 1e-6 &&
                 std::fabs(got.width() - box.width()) < 1e-6 && std::fabs(got.height() - box.height()) < 1e-6,
             qPrintable(QString("%1 %2 %3 %4").arg(got.x()).arg(got.y()).arg(got.width()).arg(got.height())));
  }

  // Angles run counterclockwise as seen on screen, from 0 at the right. The end is always the
  // larger number here, so it can pass 360.
  void arcAngles_data() {
    QTest::addColumn<Points>("points");
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("end");
    QTest::newRow("upper half") << Points{{110, 100}, {100, 90}, {90, 100}} << 0. << 180.;
    QTest::newRow("lower half") << Points{{90, 100}, {100, 110}, {110, 100}} << 180. << 360.;
    // Runs from the bottom (270) through the right to the top (90), written as 450 so that end
    // minus start is still the sweep of 180.
    QTest::newRow("across zero") << Points{{100, 90}, {110, 100}, {100, 110}} << 270. << 450.;
    // The same upper half with its ends swapped gives the same range: the order of drawing is not
    // kept.
    QTest::newRow("drawn clockwise") << Points{{90, 100}, {100, 90}, {110, 100}} << 0. << 180.;
  }
  void arcAngles() {
    QFETCH(Points, points);
    QFETCH(double, start);
    QFETCH(double, end);
    const auto s = makeShape(kShapeArc, points);
    double a = 0, b = 0;
    QVERIFY(static_cast<OxArc*>(s.get())->angleRange(&a, &b));
    QVERIFY2(std::fabs(a - start) < 1e-9 && std::fabs(b - end) < 1e-9, qPrintable(QString("%1 %2").arg(a).arg(b)));
  }

  void directionAngles_data() {
    // The point is seen from the origin in image coordinates, where y grows downward, so (0, -10)
    // is up and 90 degrees.
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<double>("threePoint");
    QTest::addColumn<double>("fourPoint");
    QTest::addColumn<double>("arc");
    // The only direction where the three functions differ: the four-point angle gives 360 for
    // exactly right, the others 0. Merging them into one would break this row.
    QTest::newRow("right") << QPointF(10, 0) << 0. << 360. << 0.;
    QTest::newRow("up") << QPointF(0, -10) << 90. << 90. << 90.;
    QTest::newRow("left") << QPointF(-10, 0) << 180. << 180. << 180.;
    QTest::newRow("down") << QPointF(0, 10) << 270. << 270. << 270.;
    QTest::newRow("up right") << QPointF(10, -10) << 45. << 45. << 45.;
    QTest::newRow("down right") << QPointF(10, 10) << 315. << 315. << 315.;
    QTest::newRow("down left") << QPointF(-10, 10) << 225. << 225. << 225.;
  }
  void directionAngles() {
    QFETCH(QPointF, point);
    QFETCH(double, threePoint);
    QFETCH(double, fourPoint);
    QFETCH(double, arc);
    QVERIFY(std::fabs(OxAngle::directionAngle(point, QPointF()) - threePoint) < 1e-5);
    QVERIFY(std::fabs(Ox4PtAngle::directionAngle(point, QPointF()) - fourPoint) < 1e-5);
    QVERIFY(std::fabs(OxArc::directionAngle(point, QPointF()) - arc) < 1e-5);
  }

  void intersections_data() {
    QTest::addColumn<Points>("points");
    QTest::addColumn<QPointF>("meet");
    // The second line is y = x + 50, which reaches y = 0 at x = -50. The meeting point may lie
    // outside both drawn lines.
    QTest::newRow("behind both") << Points{{0, 0}, {100, 0}, {0, 50}, {100, 150}} << QPointF(-50, 0);
    QTest::newRow("ahead of the first") << Points{{0, 0}, {100, 0}, {150, 50}, {150, 150}} << QPointF(150, 0);
    // The second line is upright and has no slope, so x = 300 is put into y = x.
    QTest::newRow("upright second arm") << Points{{0, 0}, {100, 100}, {300, 500}, {300, 400}} << QPointF(300, 300);
    // Lines that do not meet give a default point, (0, 0).
    QTest::newRow("parallel") << Points{{0, 0}, {100, 0}, {100, 10}, {0, 10}} << QPointF();
  }
  void intersections() {
    QFETCH(Points, points);
    QFETCH(QPointF, meet);
    const auto s = makeShape(kShape4PtAngle, points);
    const QPointF got = static_cast<Ox4PtAngle*>(s.get())->intersection();
    QVERIFY2(std::hypot(got.x() - meet.x(), got.y() - meet.y()) < 1e-9, qPrintable(show({got})));
  }

  void hits_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<Points>("points");
    QTest::addColumn<QPointF>("at");
    QTest::addColumn<bool>("hit");
    QTest::newRow("circle outline") << int(kShapeCircle) << Points{{100, 100}, {150, 100}} << QPointF(150, 102) << true;
    // Circles are hit on the outline only; this point is 30 pixels inside it.
    QTest::newRow("circle inside") << int(kShapeCircle) << Points{{100, 100}, {150, 100}} << QPointF(120, 100) << false;
    QTest::newRow("annulus outer ring") << int(kShapeAnnulus) << Points{{0, 0}, {30, 0}, {60, 0}} << QPointF(0, 60)
                                        << true;
    // The radii are 30 and 60, and 45 lies 15 pixels from either ring.
    QTest::newRow("annulus between rings")
        << int(kShapeAnnulus) << Points{{0, 0}, {30, 0}, {60, 0}} << QPointF(0, 45) << false;
    // The line between the centres belongs to the shape: the point is 1 pixel off it and away from
    // both outlines.
    QTest::newRow("two circles centre line")
        << int(kShapeTwoCircles) << Points{{0, 0}, {3, 4}, {40, 0}, {40, 10}} << QPointF(20, 1) << true;
    QTest::newRow("arc on the arc") << int(kShapeArc) << Points{{110, 100}, {100, 90}, {90, 100}} << QPointF(100, 90)
                                    << true;
    // The point is on the full circle but not on the drawn upper half.
    QTest::newRow("arc on the missing half")
        << int(kShapeArc) << Points{{110, 100}, {100, 90}, {90, 100}} << QPointF(100, 110) << false;
    // Points on a line leave no arc, so the straight run between them is hit instead.
    QTest::newRow("straight arc") << int(kShapeArc) << Points{{0, 5}, {10, 5}, {20, 5}} << QPointF(15, 6) << true;
    // Nearly on one line: a circle far larger than any image, hit along
    // its points.
    QTest::newRow("almost straight arc") << int(kShapeArc) << Points{{0, 5}, {10, 5.00001}, {20, 5}} << QPointF(15, 6)
                                         << true;
    // A circle of a large mosaic is hit on its outline only, and quickly.
    QTest::newRow("mosaic circle outline")
        << int(kShapeCircle) << Points{{30000, 30000}, {30000, 0}} << QPointF(30000, 2) << true;
    QTest::newRow("mosaic circle inside")
        << int(kShapeCircle) << Points{{30000, 30000}, {30000, 0}} << QPointF(30000, 200) << false;
    // The same three points as the almost straight arc, but here a full circle of about 5 million
    // pixels radius, and a miss is expected where the arc is hit.
    QTest::newRow("almost straight circle")
        << int(kShape3PtCircle) << Points{{0, 5}, {10, 5.00001}, {20, 5}} << QPointF(15, 6) << false;
    // (50, 50) lies on the line from the last point back to the first, so hit tests treat the
    // curve as closed.
    QTest::newRow("curve closing segment")
        << int(kShapeCurve) << Points{{0, 0}, {100, 0}, {100, 100}} << QPointF(50, 50) << true;
    QTest::newRow("angle arm") << int(kShapeAngle) << Points{{100, 0}, {0, 0}, {0, 100}} << QPointF(50, 2) << true;
    QTest::newRow("angle inside") << int(kShapeAngle) << Points{{100, 0}, {0, 0}, {0, 100}} << QPointF(50, 50) << false;
    // The arms meet at (-50, 0), so (-25, 0) is on the extension between that point and the start
    // of the first arm.
    QTest::newRow("4pt dashed extension")
        << int(kShape4PtAngle) << Points{{0, 0}, {100, 0}, {0, 50}, {100, 150}} << QPointF(-25, 0) << true;
    // (50, 20) is halfway between the construction points (50, 0) and (50, 40), so the connecting
    // perpendicular can be hit too.
    QTest::newRow("parallel perpendicular")
        << int(kShapeParallel) << Points{{0, 0}, {100, 0}, {30, 40}, {130, 47}} << QPointF(50, 20) << true;
    QTest::newRow("text box inside") << int(kShapeText) << Points{{0, 0}, {100, 50}} << QPointF(50, 25) << true;
    // The box is hit inside as well as 4 pixels beyond its edge. With one point there is no box
    // yet, and even that point is not hit.
    QTest::newRow("text box margin") << int(kShapeText) << Points{{0, 0}, {100, 50}} << QPointF(104, 54) << true;
    QTest::newRow("text box one point") << int(kShapeText) << Points{{0, 0}} << QPointF(0, 0) << false;
    // The end tick runs from x = -30 to 30 at y = 50, so the point is on the tick though 25 pixels
    // from the line.
    QTest::newRow("calibration tick") << int(kShapeCalibration) << Points{{0, 50}, {0, 150}} << QPointF(25, 50) << true;
    // The band reaches 4 pixels from the line and not 5, as the next row shows.
    QTest::newRow("cross line band") << int(kShapeCrossHLine) << Points{{0, 10}, {100, 10}} << QPointF(50, 14) << true;
    QTest::newRow("cross line outside") << int(kShapeCrossHLine) << Points{{0, 10}, {100, 10}} << QPointF(50, 15)
                                        << false;
  }
  void hits() {
    QFETCH(int, type);
    QFETCH(Points, points);
    QFETCH(QPointF, at);
    QFETCH(bool, hit);
    const auto s = makeShape(type, points);
    QCOMPARE(s->contains(at), hit);
  }

  // The centre handle moves the circle: no handle drag, but a hit on the
  // circle, unless it is hidden or locked.
  void circleCentreHandle() {
    ShapeEnv env;
    const auto s = makeShape(kShape2PtCircle, {{0, 0}, {60, 80}});
    // Two handles for the points and a third for the centre. This call has to come first, since it
    // fills the handleRects read below.
    QCOMPARE(s->updateHandles(env).size(), 3);
    QCOMPARE(s->handleRects[2].center(), QPointF(30, 40));
    QVERIFY(s->handleContains(QPointF(60, 80), env));
    QVERIFY(!s->handleContains(QPointF(30, 40), env));
    QVERIFY(s->contains(QPointF(30, 40)));
    s->locked = true;
    // The centre is 50 pixels from the outline, so only the centre handle could have produced the
    // hit above.
    QVERIFY(!s->contains(QPointF(30, 40)));
  }

  void curveHandles() {
    ShapeEnv env;
    const auto s = makeShape(kShapeCurve, {{0, 0}, {3, 4}, {3, 10}});
    const QList<QRectF> handles = s->updateHandles(env);
    // Only the ends of a curve get handles, however many points it has, and they mark the ends
    // without being draggable.
    QCOMPARE(handles.size(), 2);
    QCOMPARE(handles[0].center(), QPointF(0, 0));
    QCOMPARE(handles[1].center(), QPointF(3, 10));
    QVERIFY(!s->handleContains(QPointF(0, 0), env));
  }

  // Dragging a centre of the two three-point circles moves that circle only,
  // and no farther than the image's edge.
  void threePointCirclesMoveWhole() {
    const auto s = makeShape(kShape3PtTwoCircles, {{0, 0}, {10, 0}, {0, 10}, {20, 0}, {30, 0}, {20, 10}});
    ShapeEnv env;
    env.imageWidth = 50;
    env.imageHeight = 50;
    // The centre at (5, 5) asks for a shift of 95. The rightmost point is at x = 10 and the image
    // ends at 50, so the shift is cut to 40 for all three points, which keeps the circle's shape.
    // The points set the limit, not the outline, which may reach past the edge.
    static_cast<Ox3PtTwoCircles*>(s.get())->moveCircle(0, QPointF(100, 5), env);
    QVERIFY2(samePoints(s->points, {{40, 0}, {50, 0}, {40, 10}, {20, 0}, {30, 0}, {20, 10}}, 1e-9),
             qPrintable(show(s->points)));
    QVERIFY(samePoints(s->constructionPoints, {{45, 5}, {25, 5}}, 1e-9));
  }

  void crossLinesMoveAcross() {
    const auto h = makeShape(kShapeCrossHLine, {{0, 10}, {100, 10}});
    ShapeEnv env;
    env.imageWidth = env.imageHeight = 20;
    // Only the part of the move across the line counts: y goes from 10 to 30 and x is left alone.
    // The image is 20 pixels high, so this move is not cut at the edge.
    h->moveBy(QPointF(30, 20), env);
    QCOMPARE(h->points, Points({{0, 30}, {100, 30}}));
    const auto v = makeShape(kShapeCrossVLine, {{10, 0}, {10, 100}});
    v->moveBy(QPointF(30, 20), env);
    QCOMPARE(v->points, Points({{40, 0}, {40, 100}}));
  }

  // A bar made 50 µm long at 2 pixels per µm reads 50 µm, and 0.05 mm once
  // the unit changes; its pixel length stays.
  void scaleBarReadsInTheUnit() {
    OxScaleBar bar;
    const double resolution = 2e6;  // pixels per metre
    // Unit 2 at this resolution makes one pixel 0.5 µm, so 50 µm becomes 50 / 0.5 = 100 pixels.
    // The length is kept in pixels and turned into a unit only for the label.
    bar.barLength = 50 / computeUnitFactor(resolution, 2);
    bar.setPoint(0, QPointF(200, 150));
    QCOMPARE(bar.barLength, 100.);
    // The end ticks reach 12 pixels to either side of the bar, at x = 200 - 50 and 200 + 50.
    QCOMPARE(bar.decorationPoints, Points({{150, 138}, {150, 162}, {250, 138}, {250, 162}}));
    ShapeEnv env;
    env.unitFactor = computeUnitFactor(resolution, 2);
    env.unitText = "um";
    // The trailing space is part of the label text, and round numbers are written without
    // decimals, unlike the labels of the measuring shapes.
    QCOMPARE(bar.labelText(kValueLength, 0, env), QString("50um "));
    env.unitFactor = computeUnitFactor(resolution, 3);
    env.unitText = "mm";
    QCOMPARE(bar.labelText(kValueLength, 0, env), QString("0.05mm "));
    // Even a placed bar offers no handles.
    QVERIFY(bar.updateHandles(env).isEmpty());
  }

  void calibrationTicks_data() {
    QTest::addColumn<Points>("points");
    QTest::addColumn<Points>("ticks");
    // Each tick is 60 pixels long, 30 on either side of an end. The comparison keeps the order, so
    // it also fixes which side comes first: for a direction (dx, dy) it is the side of (-dy, dx),
    // here -30 in x.
    QTest::newRow("upright line") << Points{{0, 50}, {0, 150}} << Points{{-30, 50}, {30, 50}, {-30, 150}, {30, 150}};
    QTest::newRow("level line") << Points{{0, 0}, {100, 0}} << Points{{0, 30}, {0, -30}, {100, 30}, {100, -30}};
  }
  void calibrationTicks() {
    QFETCH(Points, points);
    QFETCH(Points, ticks);
    const auto s = makeShape(kShapeCalibration, points);
    QVERIFY2(samePoints(s->decorationPoints, ticks, 1e-9), qPrintable(show(s->decorationPoints)));
  }

  // Label lines in their order, lowest first.
  void labels_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<Points>("points");
    // A set of label flags. One flag can give more than one line: for the annulus the diameter
    // flag yields both circles.
    QTest::addColumn<int>("shown");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("angle") << int(kShapeAngle) << Points{{100, 0}, {0, 0}, {0, 100}} << int(kLabelAngle)
                           << QStringList{"ids_angle:90.00°"};
    // The list starts at the bottom line, so the second length comes before the first.
    QTest::newRow("perpendicular") << int(kShape4PtVertical) << Points{{0, 0}, {100, 0}, {30, 10}, {50, 60}}
                                   << int(kLabelLength) << QStringList{"ids_sheet52:50.00px", "ids_sheet51:100.00px"};
    QTest::newRow("annulus") << int(kShapeAnnulus) << Points{{0, 0}, {3, 4}, {6, 8}} << int(kLabelDiameter)
                             << QStringList{"ids_sheet32:20.00px", "ids_sheet31:10.00px"};
    QTest::newRow("circle all") << int(kShapeCircle) << Points{{0, 0}, {3, 4}} << 0x83
                                << QStringList{"ids_sheet4:78.54px²", "ids_perimeter:31.42px", "ids_sheet3:10.00px"};
    // The values are the radii 10 and 5, under the same label names that the annulus uses for its
    // diameters.
    QTest::newRow("two circles") << int(kShapeTwoCircles) << Points{{0, 0}, {3, 4}, {20, 0}, {20, 10}} << 0xC0
                                 << QStringList{"ids_sheet9:20.00px", "ids_sheet32:10.00px", "ids_sheet31:5.00px"};
    QTest::newRow("arc") << int(kShapeArc) << Points{{110, 100}, {100, 90}, {90, 100}} << 0xA8
                         << QStringList{"ids_sheet5:31.42px", "ids_angle:180.00°", "ids_sheet3:20.00px"};
    // A flag that is set gives no line while the shape still lacks points, and the label box is
    // then empty.
    QTest::newRow("incomplete two parallels")
        << int(kShapeTwoParallels) << Points{{0, 0}, {100, 0}, {0, 10}} << int(kLabelDistance) << QStringList{};
  }
  void labels() {
    QFETCH(int, type);
    QFETCH(Points, points);
    QFETCH(int, shown);
    QFETCH(QStringList, lines);
    const auto s = makeShape(type, points);
    s->labelShown = shown;
    ShapeEnv env;
    QStringList got;
    // Trimmed because label texts can carry a trailing space.
    for (const QString& t : s->labelTexts(env)) got << t.trimmed();
    QCOMPARE(got, lines);
    // Ties the box to the text: it is empty exactly when there are no lines, so a shape without
    // labels leaves no area behind.
    QCOMPARE(s->labelRect(env).isEmpty(), lines.isEmpty());
  }

  // A field reaches a spreadsheet as the text it is: quoted when it holds a
  // separator, a quote or a line break, and never as a formula.
  void csvFields_data() {
    // Two steps are checked: a leading =, +, - or @ gets an apostrophe in front, then a field with
    // a comma, a quote or a line break is put in quotes. Quotes inside are doubled and line breaks
    // are kept.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("field");
    QTest::newRow("plain") << "R1"
                           << "R1";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("comma") << "a,b"
                           << "\"a,b\"";
    QTest::newRow("quote") << "say \"hi\""
                           << "\"say \"\"hi\"\"\"";
    QTest::newRow("line break") << "two\nlines"
                                << "\"two\nlines\"";
    QTest::newRow("formula") << "=1+2"
                             << "'=1+2";
    QTest::newRow("plus") << "+cmd"
                          << "'+cmd";
    // A negative number gets the apostrophe as well, since only the first character decides.
    QTest::newRow("minus") << "-2"
                           << "'-2";
    QTest::newRow("at") << "@SUM(A1)"
                        << "'@SUM(A1)";
    // With both rules at work, the apostrophe ends up inside the quotes.
    QTest::newRow("formula with comma") << "=A1,B1"
                                        << "\"'=A1,B1\"";
    // Quoted for its comma alone; a leading bracket needs no apostrophe.
    QTest::newRow("point") << "(1.00,2.00)"
                           << "\"(1.00,2.00)\"";
  }
  void csvFields() {
    QFETCH(QString, text);
    QFETCH(QString, field);
    QCOMPARE(csvField(text), field);
  }

  // The export row keeps the point and two-length fields as they were, and
  // quotes what the user typed.
  void csvRows() {
    OxShapeInfo info;
    info.type = kShape4PtVertical;
    info.name = "=x";
    info.text = "a,b";
    info.visible = true;
    info.center = QPointF(1, 2);
    // Already in its quoted form. The row takes it over as it is; quoting it again would double
    // the quotes.
    info.lengthText = "\"100.000000,50.000000\"";
    // Values of -1 mark what this shape does not have. They come out as empty fields, not as -1.
    info.diameter = info.perimeter = info.area = info.angle = info.distance = info.width = -1;
    QCOMPARE(shapeInfoCsvRow(info, nullptr),
             QString("ids_vertical,'=x,\"a,b\",\"(1.00,2.00)\",,,,,,\"100.000000,50.000000\",,,"));
    const QString text = measureCsvText({info}, nullptr);
    // One line is there whatever the shapes, and one is added for the visible shape. Hiding the
    // shape below leaves just the first.
    QCOMPARE(text.count('\n'), 2);
    info.visible = false;
    QCOMPARE(measureCsvText({info}, nullptr).count('\n'), 1);
  }

  void recordComparison() {
    OxShapeInfo a;
    a.center = QPointF(100, 200);
    a.diameter = 5;
    OxShapeInfo b = a;
    // The row number does not count in the comparison, so a record that only moved in the table is
    // still the same.
    b.row = 7;
    // Differences of 1e-11 in the centre and 1e-7 in the diameter count as rounding noise, while
    // 0.01 and 0.001 below count as real changes.
    b.center = QPointF(100 + 1e-11, 200);
    b.diameter = 5 + 1e-7;
    QVERIFY(sameShapeInfo(a, b));
    b.diameter = 5.01;
    QVERIFY(!sameShapeInfo(a, b));
    // Put back first, so that the centre is the only difference left in the last check.
    b = a;
    b.center = QPointF(100.001, 200);
    QVERIFY(!sameShapeInfo(a, b));
  }
};

// Supplies main(), which runs the slots. The moc include after it is needed because the Q_OBJECT
// class is defined in a source file; without it the class's meta-object code would not be linked.
QTEST_MAIN(ConstructionShapesTest)
#include "construction_shapes_test.moc"
