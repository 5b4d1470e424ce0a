#include "tab_widget.h"

#include <QCursor>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QTabBar>

#include "common/lang.h"
#include "common/message_box.h"
#include "views/view.h"

namespace {
constexpr int kSingleButtons = kMsgYes | kMsgNo | kMsgCancel;                 // 67
constexpr int kSeveralButtons = kSingleButtons | kMsgYesToAll | kMsgNoToAll;  // 79
}  // namespace

QString markedTitle(const QString& title, bool modified) {
  if (title.isEmpty()) return title;
  if (modified) return title.endsWith('*') ? title : title + "*";
  QString plain = title;
  plain.remove('*');
  return plain;
}

OxTabWidget::OxTabWidget(QWidget* parent) : QTabWidget(parent) {
  setTabsClosable(true);
  setStyleSheet("QStackedWidget{background-color:rgb(171,171,171);border:none;}");
  setMovable(true);
  tabBar()->installEventFilter(this);
  connect(tabBar(), &QTabBar::tabCloseRequested, this, &OxTabWidget::closeWidgetAt);
  m_menu = new QMenu(tabBar());
  connect(m_menu->addAction(langText("nccls")), &QAction::triggered, this, &OxTabWidget::onCloseAct);
  connect(m_menu->addAction(langText("nccla")), &QAction::triggered, this, &OxTabWidget::onCloseOtherAct);
  tabBar()->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(tabBar(), &QWidget::customContextMenuRequested, this, [this] { m_menu->exec(QCursor::pos()); });
}

bool OxTabWidget::eventFilter(QObject* watched, QEvent* event) {
  if (watched == tabBar() && event->type() == QEvent::MouseButtonDblClick) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() == Qt::LeftButton) {
      closeWidgetAt(tabBar()->tabAt(mouse->localPos().toPoint()));
      return true;
    }
  }
  return QTabWidget::eventFilter(watched, event);
}

// The question names the tab's image, so that closing several tabs says
// which one it asks about.
int OxTabWidget::askSave(int index, int buttons) {
  // The name without the mark of unsaved changes.
  OxMessageBox box(this, formatLangText(langText("IDD_PROMTSAVE.com"), {markedTitle(tabText(index), false)}), buttons,
                   kMsgYes);
  return box.execBox();
}

// A save that failed or was cancelled keeps the image and its tab.
bool OxTabWidget::removeView(int index, bool save) {
  auto* view = qobject_cast<OxView*>(widget(index));
  view->closeView(save);
  if (save && view->isModified()) return false;
  removeTab(index);
  delete view;
  return true;
}

void OxTabWidget::closeWidgetAt(int index) {
  auto* view = qobject_cast<OxView*>(widget(index));
  if (!view) return;
  bool save = false;
  if (view->isModified()) {
    const int answer = askSave(index, kSingleButtons);
    if (answer == kMsgCancel) return;
    save = answer == kMsgYes;
  }
  removeView(index, save);
}

void OxTabWidget::onCloseAct() { closeWidgetAt(currentIndex()); }

void OxTabWidget::onCloseOtherAct() { closeAllExcept(currentIndex()); }

// Every question is asked and every save made before any tab goes, so a
// Cancel or a failed save leaves all tabs, the live view's camera with them,
// as they were.
bool OxTabWidget::closeAllExcept(int keep) {
  QList<QPointer<OxView>> leaving, saving;
  int decision = 0;
  for (int i = count() - 1; i >= 0; --i) {
    if (i == keep) continue;
    auto* view = qobject_cast<OxView*>(widget(i));
    if (!view) continue;
    bool save = decision == kMsgYesToAll;
    if (view->isModified() && decision == 0) {
      const int answer = askSave(i, i == 0 ? kSingleButtons : kSeveralButtons);
      if (answer == kMsgCancel) return false;
      if (answer == kMsgYesToAll || answer == kMsgNoToAll) decision = answer;
      save = answer == kMsgYes || answer == kMsgYesToAll;
    }
    leaving << view;
    if (save) saving << view;
  }
  for (const QPointer<OxView>& view : saving) {
    if (!view) return false;
    view->closeView(true);
    if (view && view->isModified()) return false;
  }
  for (const QPointer<OxView>& view : leaving) {
    const int index = view ? indexOf(view) : -1;
    if (index >= 0) removeView(index, false);
  }
  return true;
}

void OxTabWidget::setCurrentModified(bool modified) {
  const int index = currentIndex();
  if (index < 0) return;
  const QString title = tabText(index);
  if (title.isEmpty()) return;
  setTabText(index, markedTitle(title, modified));
}
