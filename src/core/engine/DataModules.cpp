#include "core/engine/DataModules.h"

namespace quorra {

DataModules::DataModules(Database& db, UserPrompts& prompts)
    : database(db)
    , m_reflexSources{db,        dmComuns,        dmMedia,          dmHorasExtras,
                      dmNoturno, dmInsalubridade, dmPericulosidade, dmRSR}
    , totals(ItemTotals::Modules{dmQuorra, dmAviso, dm13, dmFerias, dmFGTS, dmHorasExtras,
                                 dmNoturno, dmInsalubridade, dmPericulosidade, dmRSR, dmJuros,
                                 dmINSS})
    , dmQuorra(*this)
    , dmHorasExtras(db, dmComuns, dmMedia)
    , dmComuns(db)
    , dmNoturno(db, dmComuns, dmMedia)
    , dmInsalubridade(db, dmComuns)
    , dmMedia(dmComuns)
    , dmPericulosidade(db, dmComuns)
    , dmINSS(db, dmComuns)
    , dmFGTS(db, dmComuns)
    , dm13(m_reflexSources)
    , dmRSR(db, dmComuns)
    , dmJuros(db, totals)
    , dmFerias(m_reflexSources)
    , dmOutros(db, dmComuns)
    , dmAviso(m_reflexSources, dm13, dmFerias, prompts)
    , dmIR(db, totals) {}

} // namespace quorra
