#pragma once

#include "engine/EarningModules.h"
#include "engine/ItemTotals.h"
#include "engine/cr.h"
#include "engine/cr13.h"
#include "engine/crAviso.h"
#include "engine/crComuns.h"
#include "engine/crFGTS.h"
#include "engine/crFerias.h"
#include "engine/crHE.h"
#include "engine/crINSS.h"
#include "engine/crIR.h"
#include "engine/crInsalub.h"
#include "engine/crJuros.h"
#include "engine/crMedia.h"
#include "engine/crNoturno.h"
#include "engine/crOutros.h"
#include "engine/crPeric.h"
#include "engine/crRSR.h"

namespace quorra {

class Database;
class UserPrompts;

// The sixteen data modules of the calculator, one instance each, created in the program's fixed
// order and reaching each other by reference. They only keep references at construction, so a
// module may refer to one created after it.
class DataModules {
public:
    DataModules(Database& database, UserPrompts& prompts);
    DataModules(const DataModules&) = delete;
    DataModules& operator=(const DataModules&) = delete;

    Database& database;

private:
    ReflexSources m_reflexSources;

public:
    ItemTotals totals;

    TdmQuorra dmQuorra;
    TdmHorasExtras dmHorasExtras;
    TdmComuns dmComuns;
    TdmNoturno dmNoturno;
    TdmInsalubridade dmInsalubridade;
    TdmMedia dmMedia;
    TdmPericulosidade dmPericulosidade;
    TdmINSS dmINSS;
    TdmFGTS dmFGTS;
    Tdm13 dm13;
    TdmRSR dmRSR;
    TdmJuros dmJuros;
    TdmFerias dmFerias;
    TdmOutros dmOutros;
    TdmAviso dmAviso;
    TdmIR dmIR;
};

} // namespace quorra
