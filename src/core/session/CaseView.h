#pragma once

#include "base/Feedback.h"
#include "core/store/CalculationItems.h"

#include <QString>

namespace quorra {

// The main window as the case session drives it. Every method may be left as it is, so that a
// program without windows (quorra-cli) shows nothing. Status texts, the gauge and the repaints
// of a calculation come through Feedback.
class CaseView : public Feedback {
public:
    // The case bar, "Informações Básicas", the items and "Resumo"; hiding them also disables the
    // case buttons.
    virtual void showCasePanels(bool visible) { (void)visible; }
    // "Salvar", "Salvar Como", "Imprimir", "Enviar" and "Desmarcar".
    virtual void enableCaseButtons(bool enabled) { (void)enabled; }
    // "Imprimir ou Copiar...".
    virtual void enablePrint(bool enabled) { (void)enabled; }
    virtual void setItemTicked(CalculationItem item, bool ticked) { (void)item, (void)ticked; }
    virtual void enableItemButton(CalculationItem item, bool enabled) { (void)item, (void)enabled; }
    // The values of the case record changed: the bound controls show them again.
    virtual void showRecord() {}
    // A check refused the record: the control of this column takes the focus.
    virtual void focusField(const QString& column) { (void)column; }
    // "&Calcular " starts: the button and the window disabled, the progress panel shown with the
    // gauge at 0 of maximum, the hourglass cursor.
    virtual void beginCalculation(int maximum) { (void)maximum; }
    // The end of every calculation, also a failed one: the normal cursor, the gauge full,
    // "&Calcular " and "Imprimir ou Copiar..." enabled, the panel hidden, the window enabled.
    virtual void endCalculation() {}
};

} // namespace quorra
