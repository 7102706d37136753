// The case-file reader: any file is either refused with a short message naming it, or read; a
// case read is written back, and that file reads again to the same rows and the same bytes.
#include "base/Error.h"
#include "base/Feedback.h"
#include "base/UserPrompts.h"
#include "core/database/Database.h"
#include "core/store/CaseFileReader.h"
#include "core/store/CaseFileWriter.h"
#include "core/store/CaseTables.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace quorra;

namespace {

class SilentPrompts : public UserPrompts {
public:
    void showInfo(const QString&) override {}
    void showMessage(const QString& message) override { check(message); }
    bool confirm(const QString&) override { return false; }
    void showError(const QString&) override {}

    // A message never repeats a value whole.
    static void check(const QString& message) {
        if (message.size() > 1000)
            std::abort();
    }
};

// Made once and never destroyed: the fuzzer ends the process from inside its loop, and Qt's
// objects must not be torn down by the exit handlers after the application's own teardown.
struct Fixture {
    QCoreApplication* application = nullptr;
    QTemporaryDir* folder = nullptr;
    Database* database = nullptr;
    QString input;
    QString output;
};

Fixture& Shared() {
    static auto* fixture = new Fixture;
    return *fixture;
}

void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        std::abort();
}

void Fail(const char* what, const QString& detail) {
    std::fprintf(stderr, "%s: %s\n", what, detail.toUtf8().constData());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    Fixture& fixture = Shared();
    fixture.application = new QCoreApplication(*argc, *argv);
    // The database in memory-backed storage where there is one: every execution writes it.
    const QString shared = QStringLiteral("/dev/shm");
    fixture.folder = QDir(shared).exists()
                         ? new QTemporaryDir(shared + QStringLiteral("/quorra-fuzz-XXXXXX"))
                         : new QTemporaryDir;
    fixture.database = new Database(fixture.folder->path());
    StatusSink silent;
    CreateCaseTables(*fixture.database, silent);
    fixture.input = fixture.folder->filePath(QStringLiteral("entrada.QRA.XML"));
    fixture.output = fixture.folder->filePath(QStringLiteral("saida.QRA.XML"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fixture& fixture = Shared();
    Write(fixture.input,
          QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    SilentPrompts prompts;
    StatusSink silent;
    try {
        ImportCaseFileRows(*fixture.database, fixture.input, prompts, silent);
    } catch (const Error& error) {
        SilentPrompts::check(error.message());
        if (!error.message().contains(fixture.input) &&
            !error.message().startsWith(QStringLiteral("Estrutura")))
            Fail("a refusal that names no file", error.message());
        return 0;
    }
    // What was read is written, and what is written reads back to the same file.
    const qint64 caseId =
        fixture.database->scalar(QStringLiteral("SELECT PROCESSO_ID FROM TAB_PROCESSO"))
            .toLongLong();
    QByteArray written;
    try {
        written = CaseFileBytes(*fixture.database, caseId);
        Write(fixture.output, written);
        if (ImportCaseFileRows(*fixture.database, fixture.output, prompts, silent) != 0)
            Fail("rows dropped from a written file", QString::fromLatin1(written));
    } catch (const Error& error) {
        Fail("a written case does not read back", error.message());
    }
    if (CaseFileBytes(*fixture.database, caseId) != written)
        Fail("a written case reads back to other rows", QString::fromLatin1(written));
    return 0;
}
