/*
 * Builds tool bar actions that hold a tool kind, some with a drop-down of variants, and paints
 * that drop-down. Choosing a variant reaches the owning action through an exclusive group; the
 * action copies the variant's kind and then emits its own signal. The style replaces both the
 * drawing and the width of menu items, so the two have to stay in step.
 */
#include "tool_action.h"

#include <QActionGroup>
#include <QMenu>
#include <QPainter>
#include <QStyleOptionMenuItem>

OxAction::OxAction(int toolType, QObject* parent) : QAction(parent), m_toolType(toolType) {}

OxAction::OxAction(int defaultType, const QList<int>& types, const QList<QIcon>& icons, QObject* parent)
    : QAction(parent), m_toolType(defaultType) {
  // The menu has no parent: an action is no widget. The action deletes it,
  // and the menu its style.
  m_menu = new QMenu;
  auto* style = new IconProxyStyle;
  style->setParent(m_menu);
  m_menu->setStyle(style);
  auto* group = new QActionGroup(this);
  group->setExclusive(true);
  for (int i = 0; i < types.size(); ++i) {
    auto* variant = new OxAction(types[i], group);
    variant->setCheckable(true);
    // With fewer icons than types, value() yields a null icon, and drawControl() then paints no
    // picture for that variant.
    variant->setIcon(icons.value(i));
    variant->setChecked(types[i] == defaultType);
    group->addAction(variant);
  }
  m_menu->addActions(group->actions());
  connect(group, &QActionGroup::triggered, this, &OxAction::onTriggered);
  setMenu(m_menu);
}

OxAction::~OxAction() { delete m_menu; }

void OxAction::onTriggered(QAction* action) {
  if (auto* variant = qobject_cast<OxAction*>(action)) m_toolType = variant->toolType();
  setChecked(true);
  // Comes after the kind is stored, so a listener reading toolType() gets the new one. Emitted
  // directly because trigger() can toggle a checkable action back off.
  emit triggered(false);
}

void IconProxyStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const {
  const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
  if (element != CE_MenuItem || !item) return QProxyStyle::drawControl(element, option, painter, widget);
  painter->save();
  const QRect r = item->rect;
  if (item->state & State_Selected)
    painter->fillRect(r, QColor(0, 150, 250, 170));
  else if (item->checked)
    painter->fillRect(r, QColor(170, 170, 170, 170));
  if (!item->icon.isNull()) {
    const int side = pixelMetric(PM_SmallIconSize, option, widget);
    const QPixmap pixmap = item->icon.pixmap(side, side, QIcon::Active, QIcon::Off);
    // Centres a square of the item's height less 2: in a 39 x 26 item the 24-pixel icon starts (39
    // - 26 + 2) / 2 = 7 pixels in.
    painter->drawPixmap(r.left() + (r.width() - r.height() + 2) / 2, r.top() + 1, pixmap);
  }
  painter->restore();
}

int IconProxyStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
  if (metric == PM_SmallIconSize) return 24;
  return QProxyStyle::pixelMetric(metric, option, widget);
}

QSize IconProxyStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                       const QWidget* widget) const {
  QSize s = QProxyStyle::sizeFromContents(type, option, size, widget);
  if (type == CT_MenuItem) s.setWidth(int(s.height() * 1.5));
  return s;
}
