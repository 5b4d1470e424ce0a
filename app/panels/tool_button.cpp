#include "tool_button.h"

OxToolButton::OxToolButton(const QIcon& icon, const QString& text, QWidget* parent)
    : QToolButton(parent), m_icon(icon) {
  setIcon(icon);
  setText(text);
  setFixedWidth(300);
  setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  setAutoRaise(true);
  setEnabled(false);
}

void OxToolButton::setIconHidden(bool hidden) { setIcon(hidden ? QIcon() : m_icon); }
