#pragma once

#include <QObject>

namespace quorra {

// A control with its object name, by which tests and style sheets find it.
template <typename Control> Control* Named(Control* control, const char* name) {
    control->setObjectName(QLatin1String(name));
    return control;
}

} // namespace quorra
