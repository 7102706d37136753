// The e-mail button against a stand-in for xdg-email on a PATH of the test's own, which records
// the arguments it was given, and against a PATH without any mail program.
#include "core/mail/CaseMail.h"

#include "core/session/CaseSession.h"
#include "core/session/SessionFakes.h"
#include "core/store/NewCaseForm.h"
#include "support/QtPrinters.h"
#include "support/RecordingPrompts.h"
#include "support/TestFolders.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace quorra::test {
namespace {

const QDate kStart(2019, 4, 1);
const QDate kEnd(2024, 3, 15);
const QDate kUpdate(2024, 5, 31);

// Points PATH at a folder of the test's own while it lives.
class ScopedPath {
public:
    // Saves PATH before overwriting it so the destructor can put back exactly the earlier value.
    explicit ScopedPath(const QString& path)
        : m_saved(qgetenv("PATH")) {
        qputenv("PATH", QFile::encodeName(path));
    }
    ~ScopedPath() { qputenv("PATH", m_saved); }

private:
    QByteArray m_saved;
};

// Members are built in declaration order: program, prompts, view, engine and dialogs exist before
// session uses them. bin exists before path points PATH at it, and path is destroyed first, so
// PATH is restored before the folder is removed.
class CaseMailTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Fixes the index period and the update date for the session program before a case form is
        // opened.
        PrepareSessionProgram(program, view, {kStart, kEnd, kUpdate}, caseFolder());
        NewCaseForm form = session.newCaseForm();
        for (const auto& [column, value] : {std::pair{"NUMERO", 321},
                                            {"ANO", 2024},
                                            {"VARA", 5},
                                            {"REGIONAL", 2},
                                            {"SEQUENCIAL", 0}})
            form.record().setInteger(QString::fromLatin1(column), value);
        form.record().setDate(u"DATA_INICIO_PACTO", kStart);
        form.record().setDate(u"DATA_FIM_PACTO", kEnd);
        // A nullopt from post means the case was stored; caseId is only valid after that.
        ASSERT_EQ(form.post(), std::nullopt);
        caseId = form.caseId();
    }

    QString caseFolder() const { return program.folder() + QStringLiteral("Calculos/"); }

    // A stand-in for xdg-email that writes its arguments, each ended by a NUL, to a file and
    // exits with the status given.
    void installMailProgram(int exitStatus) {
        const QString script = bin.path() + QStringLiteral("/xdg-email");
        QFile file(script);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // printf repeats '%s\0' for each argument, so every argument, blanks and quotes included,
        // is written whole and ended by a NUL. The record path is placed inside single quotes in
        // the script text.
        file.write("#!/bin/sh\nprintf '%s\\0' \"$@\" > '" + QFile::encodeName(recordPath()) +
                   "'\nexit " + QByteArray::number(exitStatus) + "\n");
        file.close();
        // Without the owner execute bit the script could not be started through PATH.
        ASSERT_TRUE(file.setPermissions(file.permissions() | QFile::ExeOwner));
    }
    QString recordPath() const { return program.folder() + QStringLiteral("arguments"); }
    QStringList recordedArguments() const {
        QFile file(recordPath());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        // Splitting on NUL leaves an empty last element after the final terminator, which the next
        // line drops.
        QStringList arguments = QString::fromUtf8(file.readAll()).split(QChar(0));
        arguments.removeLast(); // after the last NUL
        return arguments;
    }

    TestProgram program;
    RecordingPrompts prompts;
    FakeView view;
    FakeEngine engine{program.database()};
    FakeDialogs dialogs;
    CaseSession session{
        program.database(),
        engine,
        dialogs,
        prompts,
        view,
        CaseSessionSettings{program.folder(), caseFolder(), [] { return QDate(2024, 6, 28); }}};
    qint64 caseId = 0;
    QTemporaryDir bin;
    ScopedPath path{bin.path()};
};

TEST_F(CaseMailTest, PostsTheCaseAndHandsItsFileToTheMailProgram) {
    installMailProgram(0);
    ASSERT_TRUE(session.showNewCase(caseId));
    // A name with blanks, quotes and shell syntax reaches the mail program as it is.
    const QString file = caseFolder() + QStringLiteral("Caso do \"Zé\" 'novo' $(true); 1.QRA.XML");
    // Saving under this name makes it the file that the mail program must receive as one argument.
    ASSERT_TRUE(session.saveAs(file));
    // The edit is left unposted, so the mail step has to post it before the file is attached.
    session.edit().setDate(u"DATA_FIM_PACTO", kUpdate);

    // A zero exit status from the script is expected to count as success.
    ASSERT_TRUE(SendCaseByEmail(session, prompts));
    EXPECT_EQ(recordedArguments(),
              (QStringList{QStringLiteral("--utf8"), QStringLiteral("--subject"),
                           QStringLiteral("Quorra"), QStringLiteral("--body"),
                           QStringLiteral("Cálculo em anexo."), QStringLiteral("--attach"), file}));
    EXPECT_EQ(session.state(), RecordState::Browse) << "the case is posted first";
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.readAll().contains("<DATA_FIM_PACTO>31/05/2024</DATA_FIM_PACTO>"))
        << "the file attached holds the change";
    EXPECT_TRUE(prompts.errors.isEmpty());
    EXPECT_TRUE(prompts.messages.isEmpty());
}

TEST_F(CaseMailTest, WithoutACaseNothingIsSent) {
    installMailProgram(0);
    EXPECT_FALSE(SendCaseByEmail(session, prompts));
    EXPECT_EQ(prompts.messages, QStringList{QStringLiteral("Processo não encontrado.")});
    // The script never ran, so the record file was never written.
    EXPECT_FALSE(QFile::exists(recordPath()));
}

// A mail program that cannot be found, cannot be started or reports a failure.
TEST_F(CaseMailTest, AMailProgramOutOfReachIsReported) {
    const std::vector<std::pair<const char*, std::function<void()>>> cases{
        {"none on the PATH", [] {}},
        {"not executable",
         [this] {
             installMailProgram(0);
             QFile::setPermissions(bin.path() + QStringLiteral("/xdg-email"),
                                   QFile::ReadOwner | QFile::WriteOwner);
         }},
        {"failing", [this] { installMailProgram(3); }},
    };
    // The case is shown once; each variant below only changes the mail program.
    ASSERT_TRUE(session.showNewCase(caseId));
    for (const auto& [name, setUp] : cases) {
        SCOPED_TRACE(name);
        // Removing the script first keeps one variant's program from leaking into the next, and
        // leaves the first variant with none at all.
        QFile::remove(bin.path() + QStringLiteral("/xdg-email"));
        setUp();
        // Cleared on each pass so the checks below see only this variant's error.
        prompts.errors.clear();
        prompts.errorCaptions.clear();
        EXPECT_FALSE(SendCaseByEmail(session, prompts));
        // A missing program, one that cannot be executed and a non-zero exit all produce the same
        // message and caption.
        EXPECT_EQ(prompts.errors, QStringList{QStringLiteral("Error while trying to send email")});
        EXPECT_EQ(prompts.errorCaptions, QStringList{QStringLiteral("Error")});
    }
}

} // namespace
} // namespace quorra::test
