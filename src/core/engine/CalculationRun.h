#pragma once

namespace quorra {

class Clock;
class DataModules;
class Feedback;
class Row;

// The calculation run: every ticked item in the fixed order, and the case's totals.
class CalculationRun {
public:
    CalculationRun(DataModules& modules, const Clock& clock)
        : m_modules(modules)
        , m_clock(clock) {}

    // Deletes the statement of the case, runs every ticked item in the fixed order and writes
    // DATA_CALCULO (the clock's time, to the second), every item total, TOTAL_CALCULO and
    // LIQUIDO_RECLAMANTE into caseRecord (the caller stores the record). An error ends the run
    // with its message; what was written stays, and caseRecord keeps its old totals with the new
    // DATA_CALCULO.
    void runCalculation(Row& caseRecord, Feedback& feedback);

private:
    // Under a criterion of today's law, the factors of every month of the contract (and their
    // taxable part when the income tax is ticked): a rate the tables lack stops the run before
    // any item has written a result.
    void checkRates(const Row& caseRecord);

    DataModules& m_modules;
    const Clock& m_clock;
};

} // namespace quorra
