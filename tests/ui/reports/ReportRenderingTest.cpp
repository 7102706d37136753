#include "base/Error.h"
#include "core/reports/HtmlReport.h"
#include "core/reports/PdfReport.h"
#include "core/reports/PlainTextReport.h"
#include "core/reports/ReportPages.h"
#include "core/reports/RtfReport.h"
#include "ui/reports/ReportDevices.h"
#include "ui/reports/ReportOutput.h"
#include "ui/reports/ReportPreview.h"

#include <QMimeData>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QtTest>

namespace quorra {

using namespace Qt::StringLiterals;

namespace {

constexpr CellStyle kText{Typeface::CourierNew, 8, false, Alignment::Right};

// A statement-like report of two sections of months, each starting on a new page.
ReportDocument LongReport(int months) {
    ReportDocument document;
    for (int pass = 0; pass < 2; ++pass) {
        ReportSection section;
        section.title = u"Demonstrativo"_s;
        section.columnWidths = {50, 50};
        section.startsOnNewPage = true;
        section.pageHeader = {ReportRow{{{u"Cabeçalho %1"_s.arg(pass), kText, 2}}}};
        for (int month = 0; month < months; ++month) {
            section.body.push_back(
                ReportRow{{{QString::number(month), kText, 1}, {u"1.234,56"_s, kText, 1}}});
        }
        document.sections.push_back(std::move(section));
    }
    return document;
}

} // namespace

class ReportRenderingTest : public QObject {
    Q_OBJECT

private slots:
    void pagesBreakBetweenSectionsAndWhenAPageIsFull() {
        QPdfWriter writer(u"/dev/null"_s);
        writer.setPageLayout(ReportPageLayout());
        QCOMPARE(ReportPages(LongReport(10), writer).pageCount(), 2);
        const int pages = ReportPages(LongReport(420), writer).pageCount();
        QVERIFY2(pages >= 10 && pages % 2 == 0, qPrintable(QString::number(pages)));
        QCOMPARE(ReportPages(ReportDocument{}, writer).pageCount(), 0);
    }

    void previewShowsThePagesAndNavigates() {
        ReportDevices devices;
        ReportPreview preview(LongReport(420), devices);
        preview.resize(800, 900);
        preview.show();
        QVERIFY(QTest::qWaitForWindowExposed(&preview));
        QVERIFY(preview.pageCount() >= 10);
        QCOMPARE(preview.currentPage(), 1);
        preview.setCurrentPage(preview.pageCount() + 5);
        QCOMPARE(preview.currentPage(), preview.pageCount());
        preview.setCurrentPage(0);
        QCOMPARE(preview.currentPage(), 1);
        const qreal zoom = preview.zoomFactor();
        preview.zoomIn();
        QVERIFY(preview.zoomFactor() > zoom);
        preview.zoomOut();
        QVERIFY(qAbs(preview.zoomFactor() - zoom) < 1e-6);
    }

    void clipboardDataHoldsRtfHtmlAndText() {
        const ReportDocument report = LongReport(3);
        const auto data = ReportMimeData(report);
        QCOMPARE(data->data(u"text/rtf"_s), RtfReport(report));
        QCOMPARE(data->data(u"application/rtf"_s), RtfReport(report));
        QCOMPARE(data->html(), HtmlReport(report));
        QCOMPARE(data->text(), PlainTextReport(report));
    }

    void pdfIsWrittenCompletelyOrNotAtAll() {
        QTemporaryDir folder;
        const QString path = folder.filePath(u"relatorio.pdf"_s);
        WritePdfReport(LongReport(3), path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().startsWith("%PDF-"));

        const QString missing = folder.filePath(u"falta/relatorio.pdf"_s);
        QVERIFY_THROWS_EXCEPTION(Error, WritePdfReport(LongReport(3), missing));
        QVERIFY(!QFile::exists(missing));
    }
};

} // namespace quorra

QTEST_MAIN(quorra::ReportRenderingTest)
#include "ReportRenderingTest.moc"
