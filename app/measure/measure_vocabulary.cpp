/*
 * Maps shape types, units, measured values and points to the texts of labels, tables and CSV rows.
 * A shape type indexes one constant table through a range check, and the keys found there go
 * through a shared lookup that translates them or hands them back unchanged. The CSV header puts
 * type and name ahead of the value names, while columnItemKind works the other way, from a title
 * to a cell kind. The functions change no shared state, so they can be called in any order.
 */
#include "measure/measure_vocabulary.h"

#include <cmath>

#include "measure/plane_geometry.h"

namespace {

struct ShapeWords {
  const char* name;
  const char* shortName;
  const char* abbreviation;
};

// The row number is the shape type, so rows must keep their order and a new type goes at the end.
// Rows 25 and 26 have a short name but no full name.
const ShapeWords kShapeWords[] = {
    // name               short name        abbreviation
    {"ids_rect", "ids_rect", "R"},
    {"ids_ellipse", "ids_ellipse", "E"},
    {"ids_polygon", "ids_polygon", "Py"},
    {"ids_hline", "ids_line", "L"},
    {"ids_vline", "ids_line", "L"},
    {"ids_line", "ids_line", "L"},
    {"ids_arrow", "ids_arrow", "Ao"},
    {"ids_point", "ids_point", "Pt"},
    {"ids_angle3p", "ids_angle", "A"},
    {"ids_angle4p", "ids_angle", "A"},
    {"ids_parallel", "ids_parallel", "P"},
    {"ids_line4", "ids_line4", "P"},
    {"ids_vertical3p", "ids_vertical", "V"},
    {"ids_vertical4p", "ids_vertical", "V"},
    {"ids_circle", "ids_circle", "C"},
    {"ids_circle2", "ids_circle", "C"},
    {"ids_circle3", "ids_circle", "C"},
    {"ids_curve", "ids_curve", "Cv"},
    {"ids_annulus", "ids_annulus", "An"},
    {"ids_twocircles", "ids_twocircles", "Tc"},
    {"ids_twocircle2p", "ids_twocircles", "Tc"},
    {"ids_arc", "ids_arc", "Ar"},
    {"ids_text", "ids_text", "T"},
    {"ids_scalebar", "ids_scalebar", "S"},
    {"ids_calibrate", nullptr, ""},
    {nullptr, "ids_line", "L"},
    {nullptr, "ids_line", "L"},
};
constexpr int kWordCount = int(sizeof(kShapeWords) / sizeof(kShapeWords[0]));

const ShapeWords* wordsOf(int type) { return type >= 0 && type < kWordCount ? &kShapeWords[type] : nullptr; }

// A null key gives a null string, which callers can tell from an empty one with isNull().
QString lookUp(const char* key, LangLookup translate) {
  if (!key) return QString();
  return translate ? translate(key) : QString::fromUtf8(key);
}

}  // namespace

const char* shapeTypeNameKey(int type) {
  const ShapeWords* w = wordsOf(type);
  return w ? w->name : nullptr;
}

const char* shapeShortNameKey(int type) {
  const ShapeWords* w = wordsOf(type);
  return w ? w->shortName : nullptr;
}

QString shapeTypeName(int type, LangLookup translate) { return lookUp(shapeTypeNameKey(type), translate); }

QString shapeShortName(int type, LangLookup translate) { return lookUp(shapeShortNameKey(type), translate); }

QString shapeAbbreviation(int type) {
  const ShapeWords* w = wordsOf(type);
  return w ? QString::fromLatin1(w->abbreviation) : QString("");
}

QString unitAbbreviation(int unit, LangLookup translate) {
  switch (unit) {
    case 1:
      return "nm";
    case 2:
      return lookUp("ids_abbrum", translate);
    case 3:
      return "mm";
    case 4:
      return "cm";
    case 5:
      return "m";
    case 6:
      return "inch";
    default:
      return "px";
  }
}

// The divisor is the number of pixels in one unit. At 4000 pixels per metre, unit 3 has 4000 /
// 1000 = 4 pixels per millimetre and a factor of 0.25, so 10 pixels measure 2.5 mm.
double computeUnitFactor(double r, int unit) {
  if (!std::isfinite(r) || r <= 0) return 1;
  switch (unit) {
    case 1:
      return 1 / (r / 1e9);
    case 2:
      return 1 / (r / 1e6);
    case 3:
      return 1 / (r / 1000);
    case 4:
      return 1 / (r / 100);
    case 5:
      return 1 / r;
    case 6:
      return 1 / (r * 0.0254);
    default:
      return 1;
  }
}

QStringList measureValueNames(bool translated, LangLookup translate) {
  if (!translated)
    return {"Label", "Text", "Center", "Start", "End", "Diameter", "Area", "Length", "Angle", "Distance", "Width"};
  QStringList names;
  for (const char* key : {"ids_label", "ids_text", "ids_sheet2", "ids_sheet7", "ids_sheet8", "ids_sheet3",
                          "ids_perimeter", "ids_sheet4", "ids_sheet5", "ids_angle", "ids_sheet9", "ids_width"})
    names << lookUp(key, translate);
  return names;
}

// The -1 that a shape returns for a value it does not have becomes blank here, while 0 gives
// "0.00". NaN is not below 0, so it takes the isfinite test to catch it.
QString formatMeasureValue(double value) {
  if (value < 0 || !std::isfinite(value)) return QString("");
  return QString::number(value, 'f', 2);
}

// The origin counts as no point because QPointF(), the default answer of an unfinished shape, is
// (0,0). The quotes keep the comma inside one CSV field.
QString formatMeasurePoint(const QPointF& p) {
  if ((p.x() == 0 && p.y() == 0) || !isFinitePoint(p)) return QString("");
  return QString("\"(%1,%2)\"").arg(p.x(), 0, 'f', 2).arg(p.y(), 0, 'f', 2);
}

QString nonNullString(const QString& s) { return s.isNull() ? QString("") : s; }

QStringList measureCsvHeader(bool translated, LangLookup translate) {
  QStringList header;
  if (translated)
    header << lookUp("ids_type", translate) << lookUp("ids_name", translate);
  else
    header << "Type"
           << "Name";
  return header + measureValueNames(translated, translate);
}

int columnItemKind(const QString& title, LangLookup translate) {
  static const struct {
    const char* key;
    int kind;
  } kKinds[] = {{"ids_layer0", 0},    {"ids_lock", 1},   {"ids_label", 2}, {"ids_linewidth", 3}, {"ids_linecolor", 4},
                {"ids_linestyle", 5}, {"ids_text", 7},   {"ids_type", 6},  {"ids_name", 6},      {"ids_sheet5", 6},
                {"ids_sheet2", 9},    {"ids_sheet7", 9}, {"ids_sheet8", 9}};
  // The first match wins, so if two keys translate to the same text the earlier row decides. A
  // title made with another translate function matches nothing and falls through to 8.
  for (const auto& k : kKinds)
    if (title == lookUp(k.key, translate)) return k.kind;
  return 8;
}

QString fullWidthToAscii(const QString& text) {
  QString out = text;
  for (QChar& c : out) {
    // U+FF11 less 0xFEE0 is 0x31, the digit 1. The ideographic space lies outside that block and
    // needs its own case.
    const ushort u = c.unicode();
    if (u == 0x3000)
      c = QChar(' ');
    else if (u >= 0xFF01 && u <= 0xFF5E)
      c = QChar(ushort(u - 0xFEE0));
  }
  return out;
}
