#include "ui/reports/ReportsWindow.h"

#include "base/Error.h"
#include "core/reports/ReportFixtures.h"
#include "core/reports/RtfReader.h"
#include "core/reports/RtfReport.h"
#include "core/session/ModulesEngine.h"
#include "support/FixedClock.h"
#include "support/RecordingPrompts.h"
#include "support/TestFolders.h"
#include "ui/reports/ReportDevices.h"
#include "ui/reports/ReportPreview.h"
#include "ui/widgets/DataRadioGroup.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QMimeData>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QtTest>

namespace quorra {

using namespace Qt::StringLiterals;

namespace {

// The calculated sample case: its display key without check digit names the files.
const QString kSample = u"s3"_s;
const QString kDisplayKey = u"76134.2002.621.01.60"_s;

// The save dialog answers with a file chosen beforehand (empty: cancelled), the printer
// prints into a PDF file, and the preview records what it was given unless told to show it.
class FakeDevices : public ReportDevices {
public:
    QString chooseSaveFile(const ReportFileDialog& dialog, QWidget*) override {
        dialogs.push_back(dialog);
        return answer;
    }
    std::unique_ptr<QPrinter> printer() override {
        if (printerFile.isEmpty())
            throw Error(u"Não há impressora padrão instalada."_s);
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(printerFile);
        return printer;
    }
    void preview(ReportDocument report, const QString& pdfPath, QWidget* parent) override {
        previewPaths << pdfPath;
        previews.push_back(report);
        if (showPreview)
            ReportDevices::preview(std::move(report), pdfPath, parent);
    }

    void reset() {
        answer.clear();
        printerFile.clear();
        showPreview = false;
        dialogs.clear();
        previewPaths.clear();
        previews.clear();
    }

    QString answer;
    QString printerFile;
    bool showPreview = false;
    std::vector<ReportFileDialog> dialogs;
    QStringList previewPaths;
    std::vector<ReportDocument> previews;
};

QStringList SectionTitles(const ReportDocument& document) {
    QStringList titles;
    for (const ReportSection& section : document.sections)
        titles << section.title;
    return titles;
}

// The text of a PDF as pdftotext lays it out; empty when pdftotext is not installed.
QString PdfText(const QString& path) {
    const QString pdftotext = QStandardPaths::findExecutable(u"pdftotext"_s);
    if (pdftotext.isEmpty())
        return {};
    QProcess process;
    process.start(pdftotext, {u"-layout"_s, path, u"-"_s});
    process.waitForFinished();
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

class ReportsWindowTest : public QObject {
    Q_OBJECT

private:
    // A fresh window on the sample case, opened as the main window opens it.
    std::unique_ptr<ReportsWindow> openWindow() {
        auto window =
            std::make_unique<ReportsWindow>(context, devices, program.folder(), kDisplayKey);
        if (!window->openForCase(data->caseId()))
            return nullptr;
        return window;
    }

    QString outputPath(const QString& name) const { return program.folder() + name; }

    test::TestProgram program;
    std::optional<CaseReportData> data;
    test::RecordingPrompts prompts;
    test::FixedClock clock;
    ModulesEngine engine{program.database(), clock};
    ItemDialogContext context{program.database(), prompts, engine};
    FakeDevices devices;

private slots:
    void initTestCase() { data.emplace(test::SampleCaseData(program.database(), kSample)); }

    void init() {
        prompts.errors.clear();
        prompts.infos.clear();
        devices.reset();
    }

    void opensWithTheSummaryOnScreen() {
        const auto window = openWindow();
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), u"Impressão de Cálculo"_s);
        QCOMPARE(window->reportsGroup->title(), u"Relatórios"_s);
        QCOMPARE(window->summaryBox->text(), u"Resumo de Cálculo"_s);
        QCOMPARE(window->statementBox->text(), u"Demonstrativo Mensal"_s);
        QVERIFY(window->summaryBox->isChecked());
        QVERIFY(!window->statementBox->isChecked());
        QCOMPARE(window->destinationGroup->title(), u"Opções"_s);
        QCOMPARE(window->destination(), ReportDestination::Screen);
        QStringList items;
        for (QRadioButton* button : window->destinationGroup->findChildren<QRadioButton*>())
            items << button->text();
        QCOMPARE(items, (QStringList{u"Vídeo"_s, u"Impressora"_s, u"Arquivo (PDF)"_s,
                                     u"Arquivo (RTF)"_s, u"Área de Transferência (copiar)"_s}));
    }

    void theTickedReportsGoOutAsOneDocumentSummaryFirst_data() {
        QTest::addColumn<bool>("summary");
        QTest::addColumn<bool>("statement");
        QTest::addColumn<QStringList>("sections");
        const QString summary = u"Resumo de Cálculo"_s;
        const QString statement = u"Demonstrativo Mensal"_s;
        const QString inss = u"INSS do Reclamante por Faixas"_s;
        const QString charts = u"Gráficos do Cálculo"_s;
        QTest::newRow("resumo") << true << false << QStringList{summary, charts};
        QTest::newRow("demonstrativo") << false << true << QStringList{statement, statement, inss};
        QTest::newRow("ambos") << true << true
                               << QStringList{summary, charts, statement, statement, inss};
    }
    void theTickedReportsGoOutAsOneDocumentSummaryFirst() {
        QFETCH(bool, summary);
        QFETCH(bool, statement);
        QFETCH(QStringList, sections);
        const auto window = openWindow();
        window->summaryBox->setChecked(summary);
        window->statementBox->setChecked(statement);
        QVERIFY(window->okButton->isEnabled());
        window->okButton->click();
        QCOMPARE(window->result(), int(QDialog::Accepted));
        QCOMPARE(devices.previews.size(), size_t(1));
        QCOMPARE(SectionTitles(devices.previews.front()), sections);
        // On screen the summary takes its print layout, with the INSS parts of RAT.
        if (summary)
            QVERIFY(test::CellAfter(devices.previews.front().sections.front(), u"INSS Rat:"_s));
        QCOMPARE(devices.previewPaths,
                 QStringList{program.folder() + u"Calculos/"_s + kDisplayKey + u".PDF"_s});
    }

    void okNeedsATickedReport() {
        const auto window = openWindow();
        window->summaryBox->setChecked(false);
        QVERIFY(!window->okButton->isEnabled());
        window->okButton->click();
        QTest::keyClick(window.get(), Qt::Key_Return);
        QVERIFY(devices.previews.empty());
        window->statementBox->setChecked(true);
        QVERIFY(window->okButton->isEnabled());
    }

    void theScreenShowsThePreviewWindow() {
        const auto window = openWindow();
        devices.showPreview = true;
        int pages = 0;
        QTimer::singleShot(0, this, [&pages] {
            if (auto* preview =
                    qobject_cast<ReportPreviewDialog*>(QApplication::activeModalWidget())) {
                pages = preview->preview().pageCount();
                preview->reject();
            }
        });
        window->okButton->click();
        QCOMPARE(pages, 2); // the summary and its charts
        QCOMPARE(window->result(), int(QDialog::Accepted));
    }

    // "Salvar como PDF..." of the preview asks through the same save dialog, proposes the
    // case's file and says on the preview's status line where the PDF went; a cancelled
    // dialog writes nothing and says nothing.
    void thePreviewSavesAPdfAndSaysWhere() {
        for (const bool cancelled : {false, true}) {
            devices.reset();
            const auto window = openWindow();
            devices.showPreview = true;
            devices.answer = cancelled ? QString() : outputPath(u"previa.PDF"_s);
            QString status;
            QTimer::singleShot(0, this, [&status] {
                if (auto* preview =
                        qobject_cast<ReportPreviewDialog*>(QApplication::activeModalWidget())) {
                    preview->preview().saveAsPdf();
                    status = preview->preview().statusText();
                    preview->reject();
                }
            });
            window->okButton->click();
            QCOMPARE(devices.dialogs.size(), size_t(1));
            QCOMPARE(devices.dialogs.front().title, u"Gerar Arquivo PDF"_s);
            QCOMPARE(devices.dialogs.front().proposedPath,
                     program.folder() + u"Calculos/"_s + kDisplayKey + u".PDF"_s);
            if (cancelled) {
                QCOMPARE(status, QString());
                continue;
            }
            QCOMPARE(status, u"PDF salvo em "_s + QDir::toNativeSeparators(devices.answer));
            QFile file(devices.answer);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QVERIFY(file.readAll().startsWith("%PDF-"));
        }
    }

    void aPdfFileHoldsThePrintedReports() {
        const auto window = openWindow();
        window->statementBox->setChecked(true);
        window->setDestination(ReportDestination::PdfFile);
        devices.answer = outputPath(u"saida.PDF"_s);
        window->okButton->click();
        QCOMPARE(window->result(), int(QDialog::Accepted));
        QCOMPARE(devices.dialogs.size(), size_t(1));
        QCOMPARE(devices.dialogs.front().title, u"Gerar Arquivo PDF"_s);
        QCOMPARE(devices.dialogs.front().filter, u"Arquivos PDF(*.PDF)"_s);
        QCOMPARE(devices.dialogs.front().proposedPath,
                 program.folder() + u"Calculos/76134.2002.621.01.60.PDF"_s);
        QCOMPARE(window->confirmation(),
                 u"PDF salvo em "_s + QDir::toNativeSeparators(devices.answer));
        QFile file(devices.answer);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().startsWith("%PDF-"));
        const QString text = PdfText(devices.answer);
        if (text.isEmpty())
            QSKIP("pdftotext is not installed");
        for (const char* expected : {"76134.2002.621.01.60.8", "Reclamante 197",
                                     "INSS Rat:", "9.916,32", "Total Atualizado:", "Hor. Extras"})
            QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);
    }

    void anRtfFileHoldsTheRtfSummaryAndBothPasses() {
        const auto window = openWindow();
        window->statementBox->setChecked(true);
        window->setDestination(ReportDestination::RtfFile);
        devices.answer = outputPath(u"saida.RTF"_s);
        window->okButton->click();
        QCOMPARE(window->result(), int(QDialog::Accepted));
        QCOMPARE(devices.dialogs.front().title, u"Gerar Arquivo RTF"_s);
        QCOMPARE(window->confirmation(),
                 u"RTF salvo em "_s + QDir::toNativeSeparators(devices.answer));
        QCOMPARE(devices.dialogs.front().filter, u"Arquivos RTF(*.RTF)"_s);
        QCOMPARE(devices.dialogs.front().proposedPath,
                 program.folder() + u"Calculos/76134.2002.621.01.60.RTF"_s);
        QFile file(devices.answer);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const test::RtfContent rtf = test::ReadRtf(file.readAll());
        QVERIFY2(rtf.error.isEmpty(), qPrintable(rtf.error));
        const auto hasRow = [&rtf](const QString& first) {
            return std::any_of(rtf.rows.begin(), rtf.rows.end(), [&first](const QStringList& row) {
                return !row.isEmpty() && row.front() == first;
            });
        };
        // The RTF layout of the summary ("INSS Reclamado:") and the totals of both passes; the
        // INSS by slices on a page of its own; the charts on theirs, as pictures.
        QVERIFY(hasRow(u"INSS Reclamado:"_s));
        QVERIFY(!hasRow(u"INSS Rat:"_s));
        QCOMPARE(rtf.pageBreaks, 4);
        QVERIFY(file.seek(0));
        QCOMPARE(file.readAll().count("{\\pict\\pngblip"), 2);
    }

    void cancellingTheSaveDialogWritesNothing() {
        for (const ReportDestination destination :
             {ReportDestination::PdfFile, ReportDestination::RtfFile}) {
            const auto window = openWindow();
            window->setDestination(destination);
            window->okButton->click();
            QCOMPARE(devices.dialogs.size(), size_t(1));
            QCOMPARE(window->result(), int(QDialog::Accepted));
            devices.dialogs.clear();
        }
        QVERIFY(!QDir(program.folder() + u"Calculos"_s).exists());
        QVERIFY(prompts.errors.isEmpty() && prompts.infos.isEmpty());
    }

    void theClipboardGetsRtfHtmlAndText() {
        QGuiApplication::clipboard()->clear();
        const auto window = openWindow();
        window->setDestination(ReportDestination::Clipboard);
        window->okButton->click();
        QCOMPARE(window->result(), int(QDialog::Accepted));
        QCOMPARE(window->confirmation(), u"Copiado para a área de transferência."_s);
        const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
        QVERIFY(copied);
        QVERIFY(copied->data(u"text/rtf"_s).startsWith("{\\rtf1"));
        QVERIFY(copied->html().contains(u"INSS Reclamado:"_s));
        QVERIFY(copied->text().contains(u"INSS Reclamado:"_s));
        QVERIFY(copied->text().contains(u"76134.2002.621.01.60.8"_s));
        QVERIFY(!QFile::exists(program.folder() + u"tmp.rtf"_s));
    }

    void thePrinterGetsThePrintedLayoutWithoutADialog() {
        const auto window = openWindow();
        window->setDestination(ReportDestination::Printer);
        devices.printerFile = outputPath(u"impressora.pdf"_s);
        window->okButton->click();
        QCOMPARE(window->result(), int(QDialog::Accepted));
        QVERIFY(devices.dialogs.empty());
        QVERIFY(QFile::exists(devices.printerFile));
        const QString text = PdfText(devices.printerFile);
        if (text.isEmpty())
            QSKIP("pdftotext is not installed");
        QVERIFY(text.contains(u"INSS Rat:"_s));
        QVERIFY(text.contains(u"Reclamante 197"_s));
    }

    void anOutputErrorIsShownAndKeepsTheWindowOpen_data() {
        QTest::addColumn<int>("destination");
        QTest::addColumn<QString>("message");
        QTest::newRow("sem impressora")
            << int(ReportDestination::Printer) << u"Não há impressora padrão instalada."_s;
        QTest::newRow("pasta inexistente") << int(ReportDestination::PdfFile) << QString();
    }
    void anOutputErrorIsShownAndKeepsTheWindowOpen() {
        QFETCH(int, destination);
        QFETCH(QString, message);
        const auto window = openWindow();
        window->setDestination(static_cast<ReportDestination>(destination));
        devices.answer = outputPath(u"falta/saida.PDF"_s);
        window->okButton->click();
        QCOMPARE(prompts.errors.size(), 1);
        if (!message.isEmpty())
            QCOMPARE(prompts.errors.front(), message);
        QCOMPARE(window->result(), int(QDialog::Rejected));
        QVERIFY(!QFile::exists(devices.answer));
    }

    void aCaseThatIsNotThereIsReported() {
        ReportsWindow window(context, devices, program.folder(), kDisplayKey);
        QVERIFY(!window.openForCase(data->caseId() + 1));
        QCOMPARE(prompts.errors.size(), 1);
    }
};

} // namespace quorra

QTEST_MAIN(quorra::ReportsWindowTest)
#include "ReportsWindowTest.moc"
