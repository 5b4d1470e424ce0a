#include "measure/measure_records.h"

#include <cmath>

#include "measure/shape.h"

namespace {

bool fuzzyCoordinate(double a, double b) {
  if (a != 0 && b != 0) return std::fabs(a - b) * 1e12 <= qMin(std::fabs(a), std::fabs(b));
  return std::fabs(a - b) <= 1e-12;
}

bool fuzzyPoint(const QPointF& a, const QPointF& b) {
  return fuzzyCoordinate(a.x(), b.x()) && fuzzyCoordinate(a.y(), b.y());
}

bool nearValue(double a, double b) { return std::fabs(a - b) < 1e-6; }

}  // namespace

bool sameShapeInfo(const OxShapeInfo& a, const OxShapeInfo& b) {
  return a.visible == b.visible && a.locked == b.locked && a.type == b.type && a.name == b.name &&
         a.penColor == b.penColor && a.penWidth == b.penWidth && a.penStyle == b.penStyle &&
         a.labelItems == b.labelItems && a.labelShown == b.labelShown && a.text == b.text &&
         a.lengthText == b.lengthText && fuzzyPoint(a.center, b.center) &&
         fuzzyPoint(a.start, b.start) && fuzzyPoint(a.end, b.end) && nearValue(a.angle, b.angle) &&
         nearValue(a.diameter, b.diameter) && nearValue(a.perimeter, b.perimeter) &&
         nearValue(a.area, b.area) && nearValue(a.distance, b.distance) &&
         nearValue(a.width, b.width);
}

QString csvField(const QString& text) {
  QString field = text;
  if (!field.isEmpty() && QString("=+-@\t\r").contains(field.at(0))) field.prepend('\'');
  if (field.contains(',') || field.contains('"') || field.contains('\n') || field.contains('\r'))
    field = '"' + field.replace('"', "\"\"") + '"';
  return field;
}

QString measureCsvText(const QList<OxShapeInfo>& records, LangLookup translate) {
  QStringList header = measureCsvHeader(true, translate);
  if (header.size() > 2) header.removeAt(2);
  QStringList fields;
  for (const QString& title : header) fields << csvField(title);
  QString text = fields.join(",") + "\n";
  for (const OxShapeInfo& r : records)
    if (r.visible) text += shapeInfoCsvRow(r, translate) + "\n";
  return text;
}
