#include "settings_pages.h"

#include <QColorDialog>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/lang.h"
#include "measure/measure_vocabulary.h"

namespace {
QString translate(const char* key) { return langText(key); }
}  // namespace

OxLangPanel::OxLangPanel(QWidget* parent, const QString& i18nFolder) : QWidget(parent) {
  auto* group = new QGroupBox(this);
  auto* column = new QVBoxLayout(group);
  column->setContentsMargins(10, 5, 10, 5);
  for (const LangEntry& entry : kLangTable) {
    const QString code(entry.code);
    if (code != "def" && code != "en" && !QFileInfo::exists(i18nFolder + code + ".xml")) continue;
    auto* button =
        new QRadioButton(code == "def" ? langText("ids_default") : QString::fromWCharArray(entry.displayName), group);
    button->setProperty("code", code);
    column->addWidget(button);
    m_buttons << button;
  }
  auto* layout = new QVBoxLayout(this);
  layout->setSpacing(10);
  layout->addWidget(new QLabel(langText("ids_miscte"), this));
  layout->addWidget(group);
  layout->addStretch();
}

QString OxLangPanel::languageCode() const {
  for (QRadioButton* b : m_buttons)
    if (b->isChecked()) return b->property("code").toString();
  return QString();
}

void OxLangPanel::setLanguageCode(const QString& code) {
  for (QRadioButton* b : m_buttons) {
    if (b->property("code").toString() == code) {
      b->setChecked(true);
      return;
    }
  }
}

OxOptionPanel::OxOptionPanel(QWidget* parent) : QWidget(parent), m_list(new QListWidget(this)) {
  m_list->setAlternatingRowColors(true);
  const QStringList fixed = {langText("ids_layer0"), langText("ids_lock"), langText("ids_type")};
  for (const QString& key : measureColumnTitleKeys()) {
    auto* item = new QListWidgetItem(langText(qPrintable(key)), m_list);
    item->setData(Qt::CheckStateRole, Qt::Checked);
    item->setFlags(fixed.contains(item->text()) ? Qt::NoItemFlags : Qt::ItemIsEnabled);
  }
  connect(m_list, &QListWidget::itemClicked, this, &OxOptionPanel::onItemClicked);
  auto* layout = new QHBoxLayout(this);
  layout->setSpacing(10);
  layout->addWidget(m_list);
}

QList<bool> OxOptionPanel::columnFlags() const {
  QList<bool> flags;
  for (int i = 0; i < m_list->count(); ++i) flags << (m_list->item(i)->data(Qt::CheckStateRole).toInt() == Qt::Checked);
  return flags;
}

void OxOptionPanel::setColumnFlags(const QList<bool>& flags) {
  if (flags.size() != m_list->count()) return;
  for (int i = 0; i < flags.size(); ++i)
    m_list->item(i)->setData(Qt::CheckStateRole, flags[i] ? Qt::Checked : Qt::Unchecked);
}

void OxOptionPanel::onItemClicked(QListWidgetItem* item) {
  if (!item || !(item->flags() & Qt::ItemIsEnabled)) return;
  const bool checked = item->data(Qt::CheckStateRole).toInt() == Qt::Checked;
  item->setData(Qt::CheckStateRole, checked ? Qt::Unchecked : Qt::Checked);
}

PropTreeItem::PropTreeItem(int width, const QColor& colour, int style, QWidget* parent)
    : QWidget(parent), m_width(new QSpinBox), m_colourButton(new QPushButton), m_style(new QComboBox) {
  m_width->setRange(0, 20);
  m_style->addItems({"—", "- -", "·····", "-·-", "-··"});
  auto* group = new QGroupBox(this);
  auto* grid = new QGridLayout(group);
  const char* labels[] = {"ids_linewidth", "ids_linecolor", "ids_linestyle"};
  QWidget* editors[] = {m_width, m_colourButton, m_style};
  for (int row = 0; row < 3; ++row) {
    grid->addWidget(new QLabel(langText(labels[row])), row, 0);
    grid->addWidget(editors[row], row, 1);
  }
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(group);
  setPen(width, colour, style);
  connect(m_width, qOverload<int>(&QSpinBox::valueChanged), this, &PropTreeItem::treeItemChanged);
  connect(m_style, qOverload<int>(&QComboBox::currentIndexChanged), this, &PropTreeItem::treeItemChanged);
  connect(m_colourButton, &QPushButton::clicked, this, [this] {
    const QColor c = QColorDialog::getColor(m_colour, this);
    if (!c.isValid()) return;
    m_colour = c;
    showColour();
    emit treeItemChanged();
  });
}

void PropTreeItem::setPen(int width, const QColor& colour, int style) {
  QSignalBlocker a(m_width), b(m_style);
  m_width->setValue(width);
  m_style->setCurrentIndex(style);
  m_colour = colour;
  showColour();
}

void PropTreeItem::showColour() { m_colourButton->setStyleSheet(QString("background:%1").arg(m_colour.name())); }

int PropTreeItem::penWidth() const { return m_width->value(); }
int PropTreeItem::penStyle() const { return m_style->currentIndex(); }

OxShapeSetPanel::OxShapeSetPanel(QWidget* parent) : QWidget(parent), m_tree(new QTreeWidget) {
  m_tree->setHeaderHidden(true);
  m_tree->setColumnCount(1);
  for (int type = 0; type < kShapeTypeCount; ++type) {
    auto* top = new QTreeWidgetItem(m_tree, {shapeTypeName(type, &translate)});
    auto* child = new QTreeWidgetItem(top);
    auto* editor = new PropTreeItem(0, Qt::red, 0);
    m_tree->setItemWidget(child, 0, editor);
    connect(editor, &PropTreeItem::treeItemChanged, this, &OxShapeSetPanel::onTreeItemChanged);
    m_editors << editor;
    m_pens << ShapePen{type, Qt::red, 0, 0};
  }
  m_tree->expandAll();
  auto* top = new QHBoxLayout;
  top->addWidget(new QLabel(langText("IDD_PROP.set")));
  auto* reset = new QPushButton(langText("ids_default"));
  connect(reset, &QPushButton::clicked, this, &OxShapeSetPanel::onDefBtnClicked);
  top->addWidget(reset);
  auto* layout = new QVBoxLayout(this);
  layout->setSpacing(10);
  layout->addLayout(top);
  layout->addWidget(m_tree);
}

void OxShapeSetPanel::showPen(int type, const ShapePen& pen) {
  if (PropTreeItem* e = m_editors.value(type)) e->setPen(pen.width, pen.color, pen.style);
}

void OxShapeSetPanel::setDefaultPens(const QList<ShapePen>& pens) {
  for (const ShapePen& pen : pens) {
    if (pen.type < 0 || pen.type >= m_pens.size()) continue;
    m_pens[pen.type] = pen;
    showPen(pen.type, pen);
  }
}

void OxShapeSetPanel::onDefBtnClicked() {
  for (int type = 0; type < m_pens.size(); ++type) {
    m_pens[type] = ShapePen{type, defaultShapeColor(type), 0, 0};
    showPen(type, m_pens[type]);
  }
}

void OxShapeSetPanel::onTreeItemChanged() {
  const int type = m_editors.indexOf(qobject_cast<PropTreeItem*>(sender()));
  if (type < 0) return;
  PropTreeItem* e = m_editors[type];
  m_pens[type] = ShapePen{type, e->penColour(), e->penWidth(), e->penStyle()};
}
