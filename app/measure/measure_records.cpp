/*
 * Compares shape records within tolerances and turns them into CSV text. measureCsvText writes the
 * header and then calls shapeInfoCsvRow for each visible record, and both pass every field through
 * csvField, so quoting happens in one place.
 */
#include "measure/measure_records.h"

#include <cmath>

#include "measure/shape.h"

namespace {

bool fuzzyCoordinate(double a, double b) {
  // Relative tolerance: 1000 and 1000.0000000005 are equal, 1000.000000002 is not. Against a zero
  // this test would accept only exact equality, hence the absolute tolerance below.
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
         a.lengthText == b.lengthText && fuzzyPoint(a.center, b.center) && fuzzyPoint(a.start, b.start) &&
         fuzzyPoint(a.end, b.end) && nearValue(a.angle, b.angle) && nearValue(a.diameter, b.diameter) &&
         nearValue(a.perimeter, b.perimeter) && nearValue(a.area, b.area) && nearValue(a.distance, b.distance) &&
         nearValue(a.width, b.width);
}

QString csvField(const QString& text) {
  QString field = text;
  // The apostrophe is added before quoting and so ends up inside the quotes: =A,B becomes "'=A,B".
  // The empty check protects at(0).
  if (!field.isEmpty() && QString("=+-@\t\r").contains(field.at(0))) field.prepend('\'');
  if (field.contains(',') || field.contains('"') || field.contains('\n') || field.contains('\r'))
    field = '"' + field.replace('"', "\"\"") + '"';
  return field;
}

// Every field goes through csvField: the points and a two-number length come
// out quoted as before (they hold a comma), while a name or text that holds
// a comma, a quote or a formula's first character can no longer break the
// row or run in a spreadsheet.
QString shapeInfoCsvRow(const OxShapeInfo& i, LangLookup translate) {
  // Drops the first and last character, the quotes around a formatted point; csvField would
  // otherwise double them and add its own.
  auto point = [](const QPointF& p) {
    const QString quoted = formatMeasurePoint(p);
    return quoted.mid(1, quoted.size() - 2);
  };
  QString length = nonNullString(i.lengthText);
  // Only a single outer pair of quotes is removed. A text with further quotes stays whole, and
  // csvField escapes it.
  if (length.size() >= 2 && length.startsWith('"') && length.endsWith('"') && length.count('"') == 2)
    length = length.mid(1, length.size() - 2);
  // The order has to match the titles that measureCsvText keeps from the header, and empty values
  // still take their place.
  const QStringList fields = {nonNullString(shapeShortName(i.type, translate)),
                              nonNullString(i.name),
                              nonNullString(i.text),
                              point(i.center),
                              point(i.start),
                              point(i.end),
                              formatMeasureValue(i.diameter),
                              formatMeasureValue(i.perimeter),
                              formatMeasureValue(i.area),
                              length,
                              formatMeasureValue(i.angle),
                              formatMeasureValue(i.distance),
                              formatMeasureValue(i.width)};
  QStringList quoted;
  for (const QString& f : fields) quoted << csvField(f);
  return quoted.join(",");
}

QString measureCsvText(const QList<OxShapeInfo>& records, LangLookup translate) {
  QStringList header = measureCsvHeader(true, translate);
  // The third title has no field in the rows; leaving it in would shift every later column by one.
  if (header.size() > 2) header.removeAt(2);
  QStringList fields;
  for (const QString& title : header) fields << csvField(title);
  QString text = fields.join(",") + "\n";
  for (const OxShapeInfo& r : records)
    if (r.visible) text += shapeInfoCsvRow(r, translate) + "\n";
  return text;
}
