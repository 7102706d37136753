#pragma once

#include "core/reference/CorrectionCriterion.h"

#include <QString>
#include <memory>
#include <optional>
#include <vector>

namespace quorra::cli {

// What the run of one file has to say, printed once the file is done so that files calculated
// side by side do not mix their lines.
struct FileReport {
    struct Line {
        bool error;
        QString text;
    };
    std::vector<Line> lines;
    bool failed = false;

    void print(const QString& text) { lines.push_back({false, text}); }
    void fail(const QString& text) {
        lines.push_back({true, text});
        failed = true;
    }
    void warn(const QString& text) { lines.push_back({true, text}); }
};

// What every file of a batch is calculated with.
struct CalcOptions {
    QString programFolder;
    std::optional<QString> out; // -o: the one file's output instead of the file itself
    std::optional<CorrectionCriterion> criterion; // --criterio: another criterion than the case's
};

// One calculator of a batch: a session over a private database of its own (the case tables and
// a copy of the program folder's reference tables), so that a calculator open on the same
// program folder keeps its case and several workers can run side by side, each in its own
// thread. Throws Error when the program folder cannot be used.
class CalcWorker {
public:
    explicit CalcWorker(CalcOptions options);
    ~CalcWorker();
    CalcWorker(const CalcWorker&) = delete;
    CalcWorker& operator=(const CalcWorker&) = delete;

    // Opens the file as "&Abrir" does, calculates it as "&Calcular " does and writes it (to the
    // -o file or in place) only once the whole run went through.
    FileReport calculate(const QString& file);

private:
    struct Parts;
    CalcOptions m_options;
    std::unique_ptr<Parts> m_parts;
};

} // namespace quorra::cli
