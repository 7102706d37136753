#pragma once

#include <QLineEdit>

namespace quorra {

// A year edit: digits only, at most four.
class YearEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit YearEdit(QWidget* parent = nullptr);
};

} // namespace quorra
