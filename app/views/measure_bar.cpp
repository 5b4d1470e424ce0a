/*
 * Builds the measurement tool bar from a table and turns its actions and boxes into signals. The
 * checkable tools share an exclusive group whose trigger ends in onActionClicked, which reports
 * the tool's kind. The setters let the owner bring the bar in line with the current view. The
 * first table entry must stay the select tool, because the layout and checkSelectTool take it by
 * position.
 */
#include "measure_bar.h"

#include <QActionGroup>
#include <QComboBox>

#include "common/dpi.h"
#include "common/lang.h"
#include "tool_action.h"

namespace {

// The tool actions in the order of the bar: kind (or default kind), icon,
// tool tip key, and the variants with their icons.
struct ToolEntry {
  // An entry without variants is a plain tool with this kind. Otherwise kind is the default among
  // the variants, and variantIcons must have one icon for each variant in the same order.
  int kind;
  const char* icon;
  const char* tip;
  QList<int> variants;
  QStringList variantIcons;
};

// Built on the first call and shared afterwards. buildTools keeps this order, so moving an entry
// moves its button.
const QList<ToolEntry>& toolEntries() {
  static const QList<ToolEntry> kEntries = {
      {0, "select", "ids_toolbarselect", {}, {}},
      {1, "point", "ids_point", {}, {}},
      {4, "arrow", "ids_arrow", {}, {}},
      {2, "angle", "ids_angle", {2, 3}, {"angle1", "angle2"}},
      {5, "arbline", "ids_line", {5, 6, 7}, {"arbline", "hline", "vline"}},
      {8, "parallel", "ids_parallel", {8, 9}, {"parallel", "twoParallel"}},
      {10, "vtline", "ids_vertical", {10, 11}, {"vtline2", "vtline1"}},
      {12, "arc", "ids_arc", {}, {}},
      {13, "curve", "ids_curve", {}, {}},
      {14, "rectangle", "ids_rect", {}, {}},
      {15, "ellipse", "ids_ellipse", {}, {}},
      {16, "circle", "ids_circle", {16, 17, 18}, {"circle1", "circle2", "circle3"}},
      {19, "twoCircles", "ids_twocircles", {19, 20}, {"twoCircles1", "twoCircles2"}},
      {21, "annulus", "ids_annulus", {}, {}},
      {22, "polygon", "ids_polygon", {}, {}},
      {23, "text", "ids_text", {}, {}},
  };
  return kEntries;
}

QIcon measureIcon(const QString& name) { return QIcon(":/images/measure/" + name + ".svg"); }

// Limits an index to the existing items: with three items, 7 selects index 2 and -1 selects index
// 0. An empty box has no valid index and is left alone.
void selectClamped(QComboBox* box, int index) {
  if (box->count() == 0) return;
  box->setCurrentIndex(qMin(qMax(index, 0), box->count() - 1));
}

}  // namespace

void addComboItem(QComboBox* box, const QString& text, const QVariant& data) {
  box->insertItem(box->count(), text, data);
}

OxMeasureBar::OxMeasureBar(QWidget* parent) : QToolBar(parent) {
  setStyleSheet(";");
  setAllowedAreas(Qt::TopToolBarArea);
  setFloatable(false);
  setIconSize(QSize(g_toolIconSize, g_toolIconSize));
  buildTools();
  m_scaleBar = new QAction(measureIcon("scalebar"), langText("ids_scalebar"), this);
  m_calibration = new QAction(measureIcon("calibration"), langText("ids_calibrate"), this);
  m_layer = new QAction(measureIcon("layernorm"), "Layer Mode", this);
  m_delete = new QAction(measureIcon("delete"), langText("IDD_LAYER_DELETE.tl"), this);
  m_delete->setEnabled(false);
  m_export = new QAction(measureIcon("export"), langText("ids_exportcsv"), this);
  m_export->setEnabled(false);

  m_unit = new QComboBox;
  m_unit->setToolTip(langText("ids_unit"));
  // The position is the unit's index for setUnitIndex and curUnitChanged: pixel is 0, nm 1, um 2,
  // then mm, cm, m and in from 3 to 6. Reordering the items changes what those numbers mean.
  addComboItem(m_unit, langText("ids_pixel"));
  addComboItem(m_unit, langText("ids_nm") + "(nm)");
  addComboItem(m_unit, langText("ids_um") + "(" + langText("ids_abbrum") + ")");
  // The short name serves twice: "mm" gives the key "ids_mm" and the suffix "(mm)".
  for (const char* unit : {"mm", "cm", "m", "in"})
    addComboItem(m_unit, langText(qPrintable(QString("ids_") + unit)) + "(" + unit + ")");
  m_magnify = new QComboBox;
  m_magnify->setToolTip(langText("ids_beilv"));
  m_magnify->setMinimumWidth(dpiScaled(90));
  // The entry for no magnification always holds index 0, so calibrations start at index 1.
  addComboItem(m_magnify, "NA");

  addWidget(m_unit);
  addWidget(m_magnify);
  addSeparator();
  addAction(m_tools.first());
  addSeparator();
  for (int i = 1; i < m_tools.size(); ++i) addAction(m_tools[i]);
  addAction(m_scaleBar);
  addSeparator();
  addAction(m_calibration);
  addSeparator();
  addActions({m_layer, m_export});
  addSeparator();

  // Connected after the boxes are filled, so building the bar sends no index changes.
  connect(m_unit, qOverload<int>(&QComboBox::currentIndexChanged), this, &OxMeasureBar::curUnitChanged);
  connect(m_magnify, qOverload<int>(&QComboBox::currentIndexChanged), this, &OxMeasureBar::curMagnifyChanged);
  connect(m_layer, &QAction::triggered, this, &OxMeasureBar::onLayerClicked);
  connect(m_toolGroup, &QActionGroup::triggered, this, &OxMeasureBar::onActionClicked);
  connect(m_scaleBar, &QAction::triggered, this, &OxMeasureBar::scaleBarClicked);
  connect(m_delete, &QAction::triggered, this, &OxMeasureBar::deleteAllClicked);
  connect(m_calibration, &QAction::triggered, this, &OxMeasureBar::calibrationClicked);
  connect(m_export, &QAction::triggered, this, &OxMeasureBar::exportClicked);
  // The whole bar starts disabled. setToolsEnabled changes only the single actions and boxes, so
  // the owner must also enable the bar itself.
  setEnabled(false);
}

// The tool actions have no parent; the bar, which lives as long as they
// are used, frees them.
OxMeasureBar::~OxMeasureBar() { qDeleteAll(m_tools); }

void OxMeasureBar::buildTools() {
  m_toolGroup = new QActionGroup(this);
  m_toolGroup->setExclusive(true);
  // Actions go into the group and the list in table order; the group unchecks the former tool when
  // another is picked, the list owns them.
  for (const ToolEntry& e : toolEntries()) {
    OxAction* action;
    if (e.variants.isEmpty()) {
      action = new OxAction(e.kind, nullptr);
    } else {
      QList<QIcon> icons;
      for (const QString& name : e.variantIcons) icons << measureIcon(name);
      action = new OxAction(e.kind, e.variants, icons, nullptr);
    }
    action->setIcon(measureIcon(e.icon));
    action->setToolTip(langText(e.tip));
    action->setCheckable(true);
    m_toolGroup->addAction(action);
    m_tools.append(action);
  }
}

void OxMeasureBar::onActionClicked(QAction* action) {
  // The kind is asked from the action at the moment of the click, not taken from the table, since
  // an action with variants has more than one.
  if (auto* tool = qobject_cast<OxAction*>(action)) emit clicked(eActType(tool->toolType()));
}

void OxMeasureBar::setMagnifications(const QList<Calibration>& calibrations) {
  // The selection is kept by position, not by name. With index 3 selected and a new list of two
  // calibrations, the box has three items and the selection falls to index 2. Clearing and
  // refilling change the current index along the way, so curMagnifyChanged can be emitted for
  // passing states too.
  const int previous = m_magnify->currentIndex();
  m_magnify->clear();
  addComboItem(m_magnify, "NA");
  for (const Calibration& c : calibrations) addComboItem(m_magnify, c.magnification);
  m_magnify->setCurrentIndex(qMin(m_magnify->count() - 1, qMax(previous, 0)));
}

void OxMeasureBar::setMagnificationIndex(const int& index) { selectClamped(m_magnify, index); }

void OxMeasureBar::setUnitIndex(const int& index) { selectClamped(m_unit, index); }

// Changes only the state and look of the button and emits nothing, so the owner can set the mode
// without getting it back as a user choice.
void OxMeasureBar::setLayerMode(const bool& layer) {
  m_layerMode = layer;
  m_layer->setIcon(measureIcon(layer ? "layernorm" : "layerburn"));
  m_layer->setToolTip(layer ? "Layer Mode" : "Burn Mode");
}

void OxMeasureBar::setToolsEnabled(bool on) {
  // The layer, export and delete actions are left out here; they depend on setShapeActionsEnabled.
  for (OxAction* tool : m_tools) tool->setEnabled(on);
  for (QAction* a : {m_scaleBar, m_calibration}) a->setEnabled(on);
  m_unit->setEnabled(on);
  m_magnify->setEnabled(on);
}

void OxMeasureBar::setShapeActionsEnabled(bool on) {
  for (QAction* a : {m_export, m_delete, m_layer}) a->setEnabled(on);
}

void OxMeasureBar::checkSelectTool() {
  // Keeps the group from emitting while the selection is changed by code. The group still unchecks
  // the former tool, because blocking stops its signals and not its own slots.
  QSignalBlocker block(m_toolGroup);
  m_tools.first()->setChecked(true);
}

void OxMeasureBar::onLayerClicked() {
  // The mode is flipped before the signal, which therefore carries the new mode: a click in layer
  // mode sends false.
  setLayerMode(!m_layerMode);
  emit saveWithLayer(m_layerMode);
}
