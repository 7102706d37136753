/*
 * Maps each calculation item to its entry dialog, built with the shared dialog context and parent
 * window. It also creates the salary-history dialog, which has no item of its own.
 */
#include "entry/ItemDialogWindows.h"

#include "entry/13.h"
#include "entry/AvisoPrevio.h"
#include "entry/FGTS.h"
#include "entry/Ferias.h"
#include "entry/HorasExtras.h"
#include "entry/INSS.h"
#include "entry/IR.h"
#include "entry/Insalub.h"
#include "entry/Juros.h"
#include "entry/Multas.h"
#include "entry/Noturno.h"
#include "entry/OutrosCred.h"
#include "entry/OutrosDeb.h"
#include "entry/Peric.h"
#include "entry/RSR.h"
#include "entry/Salario.h"
#include "entry/VarSalarial.h"
#include "shell/Error.h"

namespace quorra {

std::unique_ptr<ItemDialog> ItemDialogWindows::CreateItemDialog(CalculationItem item) {
    // Each listed item has its own case. A value matched by none falls through to the error, which
    // names the item by its caption.
    switch (item) {
    case CalculationItem::Notice:
        return std::make_unique<TfrmAvisoPrevio>(m_context, m_parent);
    case CalculationItem::Salary:
        return std::make_unique<TfrmSalario>(m_context, m_parent);
    case CalculationItem::Thirteenth:
        return std::make_unique<Tfrm13>(m_context, m_parent);
    case CalculationItem::Vacation:
        return std::make_unique<TfrmFerias>(m_context, m_parent);
    case CalculationItem::Fgts:
        return std::make_unique<TfrmFGTS>(m_context, m_parent);
    case CalculationItem::Inss:
        return std::make_unique<TfrmINSS>(m_context, m_parent);
    case CalculationItem::IncomeTax:
        return std::make_unique<TfrmIR>(m_context, m_parent);
    case CalculationItem::Interest:
        return std::make_unique<TfrmJuros>(m_context, m_parent);
    case CalculationItem::Fines:
        return std::make_unique<TfrmMultas>(m_context, m_parent);
    case CalculationItem::Overtime:
        return std::make_unique<TfrmHorasExtras>(m_context, m_parent);
    case CalculationItem::NightPremium:
        return std::make_unique<TfrmNoturno>(m_context, m_parent);
    case CalculationItem::Unhealthy:
        return std::make_unique<TfrmInsalub>(m_context, m_parent);
    case CalculationItem::Hazard:
        return std::make_unique<TfrmPeric>(m_context, m_parent);
    case CalculationItem::WeeklyRest:
        return std::make_unique<TfrmRSR>(m_context, m_parent);
    case CalculationItem::OtherCredits:
        return std::make_unique<TfrmOutrosCred>(m_context, m_parent);
    case CalculationItem::OtherDebits:
        return std::make_unique<TfrmOutrosDeb>(m_context, m_parent);
    }
    throw Error(QStringLiteral("A janela de %1 não está disponível nesta versão.")
                    .arg(ItemInfo(item).caption));
}

std::unique_ptr<ItemDialog> ItemDialogWindows::CreateSalaryHistoryDialog() {
    return std::make_unique<TfrmVarSalarial>(m_context, m_parent);
}

} // namespace quorra
