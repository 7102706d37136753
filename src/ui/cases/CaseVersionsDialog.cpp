#include "ui/cases/CaseVersionsDialog.h"

#include "base/BrazilianFormat.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace quorra {

namespace {

QString MomentText(const QDateTime& moment) {
    return moment.isValid() ? moment.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"))
                            : QStringLiteral("—");
}

QString AmountText(const std::optional<Money>& amount) {
    return amount ? FormatMoney(*amount) : QStringLiteral("—");
}

} // namespace

CaseVersionsDialog::CaseVersionsDialog(QList<CaseVersion> versions, QWidget* parent)
    : QDialog(parent)
    , m_versions(std::move(versions))
    , m_table(new QTableWidget(static_cast<int>(m_versions.size()), 4, this))
    , m_restoreButton(new QPushButton(QStringLiteral("&Restaurar"), this)) {
    setObjectName(QStringLiteral("frmVersoes"));
    setWindowTitle(QStringLiteral("Versões anteriores"));
    auto* layout = new QVBoxLayout(this);
    auto* hint = new QLabel(
        m_versions.isEmpty()
            ? QStringLiteral("Este cálculo ainda não tem versões anteriores: cada gravação "
                             "guarda a versão que substitui.")
            : QStringLiteral("Restaurar põe a versão escolhida no lugar do arquivo do cálculo; "
                             "o arquivo atual fica guardado como versão."),
        this);
    hint->setWordWrap(true);
    layout->addWidget(hint);

    m_table->setObjectName(QStringLiteral("grdVersoes"));
    m_table->setHorizontalHeaderLabels({QStringLiteral("Salvo em"), QStringLiteral("Calculado em"),
                                        QStringLiteral("Total Reclamado"),
                                        QStringLiteral("Líquido Reclamante")});
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->hide();
    for (int row = 0; row < m_versions.size(); ++row) {
        const CaseVersion& version = m_versions.at(row);
        const QStringList texts{MomentText(version.savedAt), MomentText(version.calculatedAt),
                                AmountText(version.total), AmountText(version.net)};
        for (int column = 0; column < texts.size(); ++column) {
            auto* item = new QTableWidgetItem(texts.at(column));
            if (column >= 2)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_table->setItem(row, column, item);
        }
    }
    m_table->resizeColumnsToContents();
    m_table->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(m_table, 1);

    auto* buttons = new QDialogButtonBox(this);
    m_restoreButton->setObjectName(QStringLiteral("btnRestaurar"));
    m_restoreButton->setEnabled(!m_versions.isEmpty());
    m_restoreButton->setDefault(true);
    buttons->addButton(m_restoreButton, QDialogButtonBox::AcceptRole);
    buttons->addButton(QDialogButtonBox::Close)->setText(QStringLiteral("Fechar"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_table, &QTableWidget::cellDoubleClicked, this, &QDialog::accept);
    layout->addWidget(buttons);

    if (!m_versions.isEmpty())
        m_table->selectRow(0);
    m_table->setFocus();
    resize(620, 420);
}

QString CaseVersionsDialog::chosenPath() const {
    const int row = m_table->currentRow();
    return row >= 0 && row < m_versions.size() ? m_versions.at(row).path : QString();
}

} // namespace quorra
