#include "main_settings.h"

#include <algorithm>
#include <cstring>

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

#include "common/dpi.h"
#include "common/lang.h"

namespace {

// Trigger option values kept in the store, by their position in the record.
struct TriggerKey {
  const char* key;
  int index;
};
constexpr TriggerKey kTriggerKeys[] = {
    {"DebouncerTime_ISO", 5}, {"DebouncerTime_G0", 6}, {"TriggerDelay", 7}, {"StrobeDelayTime", 10},
    {"StrobeDuration", 11},   {"CounterValue", 14},    {"UserValue", 12},
};

void readRule(QSettings& s, const QString& kind, const QString& defaultFolder, SaveRule& rule) {
  rule.folder = s.value("SavePath_" + kind, defaultFolder).toString();
  rule.subFolderRule = s.value("SaveSubPath_" + kind, 0).toInt();
  rule.prefix = s.value("SavePrefix_" + kind, QString()).toString();
  rule.nameRule = s.value("SaveRules_" + kind, 4).toInt();
  rule.fileType = s.value("SaveType_" + kind, 0).toInt();
}

void writeRule(QSettings& s, const QString& kind, const SaveRule& rule) {
  s.setValue("SavePath_" + kind, rule.folder);
  s.setValue("SaveSubPath_" + kind, rule.subFolderRule);
  s.setValue("SavePrefix_" + kind, rule.prefix);
  s.setValue("SaveRules_" + kind, rule.nameRule);
  s.setValue("SaveType_" + kind, rule.fileType);
}

QString knownLanguage(const QString& code) {
  for (const LangEntry& e : kLangTable)
    if (code == QLatin1String(e.code)) return code;
  return "def";
}

// A pen's colour as stored, else `fallback`. A colour read back from a
// damaged file can carry a colour model outside QColor's (the file's byte
// is taken as it stands), and no copy of such a colour may be made; QColor
// holds its model first, as an int-sized enum, so it is checked there.
// Only a colour and a colour's name are taken: Qt would also convert a
// brush or another stored type holding a colour, unchecked.
QColor storedColour(const QVariant& v, const QColor& fallback) {
  if (v.userType() == QMetaType::QString || v.userType() == QMetaType::QByteArray) {
    const QColor named(v.toString());
    return named.isValid() ? named : fallback;
  }
  if (v.userType() != QMetaType::QColor) return fallback;
  int spec = 0;
  static_assert(sizeof(QColor::Spec) == sizeof spec, "QColor's colour model is int-sized");
  std::memcpy(&spec, v.constData(), sizeof spec);
  if (spec < QColor::Invalid || spec > QColor::ExtendedRgb) return fallback;
  return v.value<QColor>();
}

QList<ShapePen> readPens(QSettings& s) {
  QList<ShapePen> pens;
  s.beginReadArray("Default_Property");
  for (int i = 0; i < kShapeTypeCount; ++i) {
    s.setArrayIndex(i);
    ShapePen pen;
    pen.type = i;
    pen.color = storedColour(s.value("DefaultColor"), defaultShapeColor(i));
    pen.width = s.value("DefaultWidth", 0).toInt();
    pen.style = s.value("DefaultStyle", 0).toInt();
    pens << pen;
  }
  s.endArray();
  return pens;
}

// The entries the array holds, in index order, up to its size. The size is
// only the file's word: a hand-edited or damaged one (millions) would
// otherwise make that many empty calibrations, and a gap an empty one.
QList<Calibration> readCalibrations(QSettings& s) {
  QList<Calibration> list;
  const int size = s.beginReadArray("Calibration");
  QList<int> stored;
  for (const QString& group : s.childGroups()) {
    bool number = false;
    const int index = group.toInt(&number);
    if (number && index >= 1 && index <= size) stored << index;
  }
  std::sort(stored.begin(), stored.end());
  for (int index : stored) {
    s.setArrayIndex(index - 1);
    Calibration c;
    c.magnification = s.value("Magnification", QString()).toString();
    c.resolution = s.value("Resolution", 0.0).toDouble();
    c.unit = s.value("Unit", 0).toInt();
    list << c;
  }
  s.endArray();
  return list;
}

// Rewrites an array whole, so entries removed from the list leave the store.
template <typename T, typename WriteEntry>
void writeArray(QSettings& s, const QString& name, const QList<T>& list, WriteEntry write) {
  s.remove(name);
  s.beginWriteArray(name, list.size());
  for (int i = 0; i < list.size(); ++i) {
    s.setArrayIndex(i);
    write(list.at(i));
  }
  s.endArray();
}

}  // namespace

MainSettings readMainSettings(QSettings& s) {
  MainSettings m;
  m.defaultWorkDir = s.value("DefaultWorkDir", QDir::homePath()).toString();
  m.defaultImgFmt = s.value("DefaultImgFmt", "*.jpg").toString();
  m.triggerShowMode = s.value("Trigger_ShowMode", 0).toInt();
  m.calibrationIndex = s.value("CalibrationIndex", 1).toInt();
  m.measureWithLayer = s.value("MeasureWithLayer", true).toBool();
  m.panelWidth = qBound(dpiScaled(320), s.value("PanelWidth", dpiScaled(320)).toInt(), dpiScaled(640));
  readRule(s, "Image", QStandardPaths::writableLocation(QStandardPaths::PicturesLocation), m.save.image);
  readRule(s, "Video", QStandardPaths::writableLocation(QStandardPaths::MoviesLocation), m.save.video);
  for (const TriggerKey& t : kTriggerKeys) m.trigger.values[t.index] = s.value(t.key, 0).toInt();
  m.language = knownLanguage(s.value("SettingLang", QString()).toString());
  for (const QString& key : measureColumnKeys()) m.measureColumns << s.value("MeasureState_" + key, true).toBool();
  m.defaultPens = readPens(s);
  m.calibrations = readCalibrations(s);
  return m;
}

void writeMainSettings(QSettings& s, const MainSettings& m, int calibrationIndex) {
  s.setValue("DefaultWorkDir", m.defaultWorkDir);
  s.setValue("DefaultImgFmt", m.defaultImgFmt);
  s.setValue("Trigger_ShowMode", m.triggerShowMode);
  s.setValue("CalibrationIndex", calibrationIndex);
  s.setValue("MeasureWithLayer", m.measureWithLayer);
  s.setValue("PanelWidth", m.panelWidth);
  writeRule(s, "Image", m.save.image);
  writeRule(s, "Video", m.save.video);
  for (const TriggerKey& t : kTriggerKeys) s.setValue(t.key, m.trigger.values[t.index]);
  s.setValue("SettingLang", m.language);
  const QStringList columns = measureColumnKeys();
  if (m.measureColumns.size() == columns.size())
    for (int i = 0; i < columns.size(); ++i) s.setValue("MeasureState_" + columns.at(i), m.measureColumns.at(i));

  writeArray(s, "Default_Property", m.defaultPens, [&s](const ShapePen& pen) {
    s.setValue("DefaultColor", pen.color);
    s.setValue("DefaultWidth", pen.width);
    s.setValue("DefaultStyle", pen.style);
  });
  writeArray(s, "Calibration", m.calibrations, [&s](const Calibration& c) {
    s.setValue("Magnification", c.magnification);
    s.setValue("Resolution", c.resolution);
    s.setValue("Unit", c.unit);
  });
}
