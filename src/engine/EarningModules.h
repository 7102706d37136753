#pragma once

namespace quorra {

class Database;
class TdmComuns;
class TdmMedia;
class TdmHorasExtras;
class TdmNoturno;
class TdmInsalubridade;
class TdmPericulosidade;
class TdmRSR;

// The modules whose averages and reflexes make up the bases of the notice, the 13th salary,
// vacation and the fine of article 477.
struct ReflexSources {
    Database& database;
    TdmComuns& comuns;
    TdmMedia& media;
    TdmHorasExtras& horasExtras;
    TdmNoturno& noturno;
    TdmInsalubridade& insalubridade;
    TdmPericulosidade& periculosidade;
    TdmRSR& rsr;
};

} // namespace quorra
