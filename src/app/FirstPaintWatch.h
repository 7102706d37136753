#pragma once

#include <QObject>
#include <functional>

class QWidget;

namespace quorra {

// Watches the windows of the start-up for their first paint: the main window and then the case
// search window it opens. Each is a step of the start-up trace, taken once the paint has reached
// the screen (at the next turn of the event loop); after the search window, searchWindowPainted
// is called.
class FirstPaintWatch : public QObject {
    Q_OBJECT

public:
    explicit FirstPaintWatch(std::function<void(QWidget* searchWindow)> searchWindowPainted,
                             QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void(QWidget*)> m_searchWindowPainted;
    bool m_mainWindowPainted = false;
    bool m_searchWindowSeen = false;
};

} // namespace quorra
