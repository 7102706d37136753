#include "ui/reports/ReportPreview.h"

#include "base/Error.h"
#include "core/reports/CaseReports.h"
#include "core/reports/PdfReport.h"
#include "core/reports/ReportPages.h"
#include "ui/reports/ReportDevices.h"
#include "ui/reports/ReportOutput.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

namespace quorra {

namespace {

constexpr qreal kZoomStep = 1.25;

QAction* AddAction(QToolBar* bar, const char* icon, const QString& text,
                   const QKeySequence& shortcut) {
    QAction* action = bar->addAction(QIcon::fromTheme(QString::fromLatin1(icon)), text);
    action->setShortcut(shortcut);
    action->setToolTip(
        QStringLiteral("%1 (%2)").arg(text, shortcut.toString(QKeySequence::NativeText)));
    return action;
}

} // namespace

ReportPreview::ReportPreview(ReportDocument report, ReportDevices& devices, QString pdfPath,
                             QWidget* parent)
    : QWidget(parent)
    , m_report(std::move(report))
    , m_devices(devices)
    , m_pdfPath(std::move(pdfPath))
    , m_printer(QPrinter::HighResolution)
    , m_pages(new QPrintPreviewWidget(&m_printer, this))
    , m_pageLabel(new QLabel(this))
    , m_statusBar(new QStatusBar(this)) {
    m_printer.setPageLayout(ReportPageLayout());
    m_printer.setDocName(m_report.title());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    addActions();
    layout->addWidget(m_pages, 1);
    m_statusBar->setSizeGripEnabled(false);
    layout->addWidget(m_statusBar);
    connect(m_pages, &QPrintPreviewWidget::paintRequested, this, &ReportPreview::paintPages);
    connect(m_pages, &QPrintPreviewWidget::previewChanged, this, &ReportPreview::updatePageLabel);
    m_pages->setViewMode(QPrintPreviewWidget::SinglePageView);
    m_pages->fitToWidth();
    m_pages->updatePreview();
}

void ReportPreview::addActions() {
    auto* bar = new QToolBar(this);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    static_cast<QVBoxLayout*>(layout())->addWidget(bar);
    // The main actions first: on a narrow screen the toolbar's overflow takes the navigation,
    // never printing or saving.
    connect(AddAction(bar, "document-print", QStringLiteral("Imprimir..."), QKeySequence::Print),
            &QAction::triggered, this, &ReportPreview::print);
    connect(AddAction(bar, "document-save-as", QStringLiteral("Salvar como PDF..."),
                      QKeySequence::Save),
            &QAction::triggered, this, &ReportPreview::saveAsPdf);
    bar->addSeparator();
    connect(AddAction(bar, "zoom-in", QStringLiteral("Ampliar"), QKeySequence::ZoomIn),
            &QAction::triggered, this, &ReportPreview::zoomIn);
    connect(AddAction(bar, "zoom-out", QStringLiteral("Reduzir"), QKeySequence::ZoomOut),
            &QAction::triggered, this, &ReportPreview::zoomOut);
    connect(AddAction(bar, "zoom-fit-width", QStringLiteral("Largura da página"),
                      QKeySequence(Qt::CTRL | Qt::Key_1)),
            &QAction::triggered, this, &ReportPreview::fitToWidth);
    connect(AddAction(bar, "zoom-fit-best", QStringLiteral("Página inteira"),
                      QKeySequence(Qt::CTRL | Qt::Key_2)),
            &QAction::triggered, this, &ReportPreview::fitInView);
    bar->addSeparator();
    connect(AddAction(bar, "go-first", QStringLiteral("Primeira"), QKeySequence(Qt::Key_Home)),
            &QAction::triggered, this, [this] { setCurrentPage(1); });
    connect(AddAction(bar, "go-previous", QStringLiteral("Anterior"), QKeySequence(Qt::Key_PageUp)),
            &QAction::triggered, this, [this] { setCurrentPage(currentPage() - 1); });
    bar->addWidget(m_pageLabel);
    connect(AddAction(bar, "go-next", QStringLiteral("Próxima"), QKeySequence(Qt::Key_PageDown)),
            &QAction::triggered, this, [this] { setCurrentPage(currentPage() + 1); });
    connect(AddAction(bar, "go-last", QStringLiteral("Última"), QKeySequence(Qt::Key_End)),
            &QAction::triggered, this, [this] { setCurrentPage(pageCount()); });
}

int ReportPreview::pageCount() const {
    return m_pages->pageCount();
}

int ReportPreview::currentPage() const {
    return m_pages->currentPage();
}

void ReportPreview::setCurrentPage(int page) {
    m_pages->setCurrentPage(std::clamp(page, 1, std::max(1, pageCount())));
    updatePageLabel();
}

qreal ReportPreview::zoomFactor() const {
    return m_pages->zoomFactor();
}

void ReportPreview::zoomIn() {
    m_pages->zoomIn(kZoomStep);
}

void ReportPreview::zoomOut() {
    m_pages->zoomOut(kZoomStep);
}

void ReportPreview::fitToWidth() {
    m_pages->fitToWidth();
}

void ReportPreview::fitInView() {
    m_pages->fitInView();
}

void ReportPreview::updatePageLabel() {
    m_pageLabel->setText(QStringLiteral(" Página %1 de %2 ").arg(currentPage()).arg(pageCount()));
}

void ReportPreview::paintPages(QPrinter* printer) {
    try {
        PaintReport(m_report, *printer);
    } catch (const Error& error) {
        QMessageBox::critical(this, windowTitle(), error.message());
    }
}

void ReportPreview::print() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(m_report.title());
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    paintPages(&printer);
    m_statusBar->showMessage(QStringLiteral("Relatório enviado para a impressora."));
}

void ReportPreview::saveAsPdf() {
    const QString path =
        m_devices.chooseSaveFile(ReportSaveDialog(ReportDestination::PdfFile, m_pdfPath), this);
    if (path.isEmpty())
        return;
    try {
        WritePdfReport(m_report, path);
        m_statusBar->showMessage(
            QStringLiteral("PDF salvo em %1").arg(QDir::toNativeSeparators(path)));
    } catch (const Error& error) {
        QMessageBox::critical(this, windowTitle(), error.message());
    }
}

QString ReportPreview::statusText() const {
    return m_statusBar->currentMessage();
}

ReportPreviewDialog::ReportPreviewDialog(ReportDocument report, ReportDevices& devices,
                                         QString pdfPath, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(report.title());
    m_preview = new ReportPreview(std::move(report), devices, std::move(pdfPath), this);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText(QStringLiteral("Fechar"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_preview, 1);
    layout->addWidget(buttons);
    // An A4 page at a readable width, within the screen the window opens on.
    QSize size(900, 1000);
    if (const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size() * 0.92);
    resize(size);
}

} // namespace quorra
