// quorra-cli: batch and administration commands over the calculator's core. The table and calc
// commands run here; the commands that draw PDF files or reach the download server run in
// quorra-cli-full, so that the everyday commands load no graphics or network library.
#include "cli/CommandDispatch.h"
#include "cli/FullProgram.h"

#include <QCoreApplication>

using namespace quorra::cli;

int main(int argc, char* argv[]) {
    const QCoreApplication application(argc, argv);
    return RunCommandLine(QCoreApplication::arguments().mid(1),
                          [](const QStringList& words) -> std::optional<int> {
                              if (!IsFullProgramCommand(words))
                                  return std::nullopt;
                              return RunInFullProgram(words);
                          });
}
