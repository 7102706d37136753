/*
 * Checks that Database turns SQLite failures into Portuguese messages that name the file, that
 * texts bound as parameters come back unchanged, and that FileErrorText and SystemErrorText
 * translate common system errors. OpenError writes the given bytes as the database file and
 * returns the message of the Error raised on opening or on the first query. HasEnglish flags a
 * message that contains any word of a list of English words.
 */
#include "core/database/Database.h"

#include "base/Error.h"
#include "base/FileErrorText.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

namespace quorra {
namespace {

// No English text of SQLite or of the system reaches the user.
bool HasEnglish(const QString& message) {
    // Static, so the pattern is compiled once; \b limits matches to whole words, in any letter
    // case.
    static const QRegularExpression english(
        QStringLiteral("\\b(file|database|constraint|failed|locked|malformed|such|error|"
                       "directory|permission|denied)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    return message.contains(english);
}

QString OpenError(const QByteArray& content) {
    QTemporaryDir folder;
    QFile file(folder.filePath(QString::fromLatin1(Database::kFileName)));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    try {
        Database database(folder.path());
        // The query makes SQLite read the file's contents, so a failure there is caught as well as
        // one on opening.
        database.scalar(QStringLiteral("SELECT count(*) FROM sqlite_master"));
    } catch (const Error& error) {
        return error.message();
    }
    // An empty message means that no Error was thrown.
    return {};
}

TEST(Database, FailuresAreTranslatedAndNameTheFile) {
    // A file that is no database, and one whose header is a database's but whose pages are not.
    const QString foreign = OpenError(QByteArray(8192, 'x'));
    EXPECT_TRUE(foreign.contains(QStringLiteral("o arquivo não é um banco de dados")))
        << foreign.toStdString();
    EXPECT_TRUE(foreign.contains(QString::fromLatin1(Database::kFileName)));
    EXPECT_FALSE(HasEnglish(foreign)) << foreign.toStdString();

    // The 16 bytes are the 15 letters of the header plus the terminating zero, and the rest up to
    // 8192 bytes is 0xff.
    QByteArray damaged("SQLite format 3", 16);
    damaged += QByteArray(8192 - 16, '\xff');
    const QString broken = OpenError(damaged);
    EXPECT_FALSE(broken.isEmpty());
    EXPECT_TRUE(broken.startsWith(QStringLiteral("Erro no banco de dados")))
        << broken.toStdString();
    EXPECT_FALSE(HasEnglish(broken)) << broken.toStdString();

    QTemporaryDir folder;
    Database database(folder.path());
    database.execute(QStringLiteral("CREATE TABLE T (A INTEGER PRIMARY KEY)"));
    database.execute(QStringLiteral("INSERT INTO T VALUES (1)"));
    // A duplicate primary key, an unknown column and an unknown table: each must throw.
    for (const char* statement :
         {"INSERT INTO T VALUES (1)", "SELECT B FROM T", "SELECT * FROM U"}) {
        try {
            database.execute(QString::fromLatin1(statement));
            ADD_FAILURE() << statement;
        } catch (const Error& error) {
            EXPECT_FALSE(HasEnglish(error.message())) << error.what();
            EXPECT_TRUE(error.message().startsWith(QStringLiteral("Erro no banco de dados")))
                << error.what();
        }
    }
}

// Short ASCII texts are bound without a UTF-8 copy: every text comes back as it went in, on
// both sides of that length and with a letter outside ASCII at its edge.
TEST(Database, TextsOfEveryLengthAndLetterReadBackAsBound) {
    const auto database = Database::inMemory();
    database->execute(QStringLiteral("CREATE TABLE T (V TEXT)"));
    const QString ascii(40, u'x');
    // A null and an empty text must stay apart; 31 x plus é puts a letter outside ASCII at the
    // 32nd place, beside plain texts of 32 and 33 letters.
    const std::vector<QString> texts = {QString(),
                                        QStringLiteral(""),
                                        QStringLiteral("S"),
                                        ascii.left(31) + QStringLiteral("é"),
                                        ascii.left(32),
                                        ascii.left(33),
                                        QStringLiteral("Ação € 😀"),
                                        ascii + QStringLiteral("ç")};
    for (const QString& text : texts) {
        // The table is emptied each round, so the scalar reads only the row just inserted.
        database->run(QStringLiteral("DELETE FROM T WHERE 1 = 1"));
        database->run(QStringLiteral("INSERT INTO T (V) VALUES (?)"), {text});
        const QVariant stored = database->scalar(QStringLiteral("SELECT V FROM T"));
        EXPECT_EQ(stored.isNull(), text.isNull()) << text.toStdString();
        EXPECT_EQ(stored.toString(), text) << text.toStdString();
        // length counts code points, so it is compared with toUcs4: Ação € 😀 has 8 of them, though
        // it has 9 UTF-16 units.
        EXPECT_EQ(database->scalar(QStringLiteral("SELECT length(V) FROM T")).toLongLong(),
                  text.toUcs4().size())
            << text.toStdString();
    }
}

TEST(FileErrorText, CommonSystemErrorsAreInPortuguese) {
    QFile missing(QStringLiteral("/nao/existe/arquivo.dat"));
    EXPECT_FALSE(missing.open(QIODevice::ReadOnly));
    EXPECT_EQ(FileErrorText(missing), QStringLiteral("o arquivo ou a pasta não existe"));
    EXPECT_EQ(SystemErrorText(QStringLiteral("No space left on device"), QStringLiteral("x")),
              QStringLiteral("o disco está cheio"));
    // An unknown message gives back the second argument as it stands.
    EXPECT_EQ(SystemErrorText(QStringLiteral("Something unheard of"), QStringLiteral("erro")),
              QStringLiteral("erro"));
}

} // namespace
} // namespace quorra
