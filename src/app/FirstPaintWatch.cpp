#include "app/FirstPaintWatch.h"

#include "base/StartupTrace.h"
#include "ui/cases/CaseSearchWindow.h"
#include "ui/main/MainWindow.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace quorra {

FirstPaintWatch::FirstPaintWatch(std::function<void(QWidget*)> searchWindowPainted, QObject* parent)
    : QObject(parent)
    , m_searchWindowPainted(std::move(searchWindowPainted)) {}

bool FirstPaintWatch::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Paint || !watched->isWidgetType())
        return QObject::eventFilter(watched, event);
    auto* widget = static_cast<QWidget*>(watched);
    if (!m_mainWindowPainted && qobject_cast<MainWindow*>(widget)) {
        m_mainWindowPainted = true;
        QTimer::singleShot(0, this, [] { StartupTrace::step("main window painted"); });
    } else if (!m_searchWindowSeen && qobject_cast<CaseSearchWindow*>(widget)) {
        m_searchWindowSeen = true;
        QTimer::singleShot(0, this, [this, window = QPointer<QWidget>(widget)] {
            StartupTrace::step("search window painted");
            if (m_searchWindowPainted && window)
                m_searchWindowPainted(window);
        });
    }
    return QObject::eventFilter(watched, event);
}

} // namespace quorra
