#pragma once

#include <QLineEdit>

namespace quorra {

// A date typed as dd/mm/aaaa (a two-digit year lies in 1950 to 2049); empty when there is none.
class DateEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit DateEdit(QWidget* parent = nullptr);
};

} // namespace quorra
