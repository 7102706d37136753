#pragma once

#include "ui/consultation/ConsultationWindow.h"

namespace quorra {

class OptionalDateEdit;

// "Consulta de Índices": the days of the monetary-correction index of a period, the latest
// first. It opens on the last twelve index days. An unset "Início" is 01/01/1900 and an unset
// "Fim" today plus 60 days.
class IndicesWindow : public ConsultationWindow {
    Q_OBJECT
public:
    IndicesWindow(ItemDialogContext& context, ReportDevices& devices, const Clock& clock,
                  QWidget* parent = nullptr);

    OptionalDateEdit* startDateEdit;
    OptionalDateEdit* endDateEdit;

protected:
    std::optional<std::vector<Row>> queryRows() override;
    ReportDocument report(const std::vector<Row>& rows) const override;
};

// Shows the window modally; the main window's "Índices" calls it.
void ShowIndexConsultation(ItemDialogContext& context, QWidget* parent);

} // namespace quorra
