#include "core/entry/CaseRowsModel.h"

#include "base/BrazilianFormat.h"
#include "base/Error.h"
#include "base/TextHelpers.h"

#include <algorithm>

namespace quorra {

namespace {

long double NumericValue(const Row& row, int section) {
    const ColumnDef& column = row.table().columns[static_cast<size_t>(section)];
    switch (column.type) {
    case ColumnType::Money:
        return row.money(column.name).toReal();
    case ColumnType::Decimal:
        return row.decimal(column.name);
    case ColumnType::Float:
        return row.real(column.name);
    default:
        return static_cast<long double>(row.integer(column.name));
    }
}

QString BoundText(const ColumnDef& column, long double bound) {
    switch (column.type) {
    case ColumnType::Money:
        return FormatMoney(Money::fromReal(bound));
    case ColumnType::Decimal:
        return FormatFixed(bound, column.scale);
    default:
        return QString::number(static_cast<qint64>(bound));
    }
}

bool IsNumber(ColumnType type) {
    return type != ColumnType::Char && type != ColumnType::Varchar && type != ColumnType::Date &&
           type != ColumnType::Timestamp;
}

const QString kYes = QStringLiteral("S");
const QString kNo = QStringLiteral("N");

} // namespace

CaseRowsModel::CaseRowsModel(Database& database, const TableDef& table, WriteMode mode,
                             QObject* parent)
    : QAbstractTableModel(parent)
    , m_database(database)
    , m_table(table)
    , m_mode(mode)
    , m_storage(database, table) {
    for (const ColumnDef& column : table.columns) {
        Column settings;
        settings.name = column.name;
        settings.title = column.name;
        m_columns.push_back(settings);
    }
}

// --- Set-up ---

int CaseRowsModel::requireSection(QStringView name) const {
    const int index = section(name);
    if (index < 0)
        throw Error(QStringLiteral("Coluna %1 não existe na tabela %2.").arg(name, m_table.name));
    return index;
}

CaseRowsModel::Column& CaseRowsModel::columnSettings(QStringView name) {
    return m_columns[static_cast<size_t>(requireSection(name))];
}

void CaseRowsModel::setTitle(QStringView column, const QString& title) {
    columnSettings(column).title = title;
}

void CaseRowsModel::setTitles(std::initializer_list<std::pair<QStringView, QStringView>> titles) {
    for (const auto& [column, title] : titles)
        setTitle(column, title.toString());
}

void CaseRowsModel::setKind(QStringView column, ColumnKind kind) {
    columnSettings(column).kind = kind;
}

void CaseRowsModel::setReadOnly(QStringView column, bool readOnly) {
    columnSettings(column).readOnly = readOnly;
}

void CaseRowsModel::setRequired(QStringView column, bool required) {
    columnSettings(column).required = required;
}

void CaseRowsModel::setFormat(QStringView column, FieldFormat format) {
    columnSettings(column).format = format;
}

void CaseRowsModel::setRange(QStringView column, long double minimum, long double maximum) {
    columnSettings(column).range = std::make_pair(minimum, maximum);
}

void CaseRowsModel::addFixedTextColumn(const QString& name, const QString& title,
                                       const QString& text) {
    Column column;
    column.name = name;
    column.title = title;
    column.kind = ColumnKind::FixedText;
    column.readOnly = true;
    column.fixedText = text;
    beginInsertColumns({}, columnCount(), columnCount());
    m_columns.push_back(column);
    endInsertColumns();
}

// --- Columns ---

int CaseRowsModel::section(QStringView column) const {
    for (size_t i = 0; i < m_columns.size(); ++i) {
        if (m_columns[i].name.compare(column, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    }
    return -1;
}

QString CaseRowsModel::columnName(int section) const {
    return m_columns.at(static_cast<size_t>(section)).name;
}

QString CaseRowsModel::title(QStringView column) const {
    return m_columns[static_cast<size_t>(requireSection(column))].title;
}

ColumnKind CaseRowsModel::kind(int section) const {
    return m_columns.at(static_cast<size_t>(section)).kind;
}

// --- The dataset ---

void CaseRowsModel::load() {
    m_entries.clear();
    for (StoredRow& stored : m_storage.read(m_ownerColumn, m_owner, m_order))
        m_entries.push_back(Entry{stored.row, stored.row, stored.rowid});
}

void CaseRowsModel::open(qint64 caseId) {
    m_caseId = caseId;
    openOwnedBy(QVariant::fromValue(caseId));
}

void CaseRowsModel::openOwnedBy(const QVariant& owner) {
    beginResetModel();
    m_open = true;
    m_owner = owner;
    m_removed.clear();
    m_buffer.reset();
    m_modified = false;
    m_state = RowState::Browse;
    load();
    m_current = m_entries.empty() ? -1 : 0;
    endResetModel();
    emit stateChanged(m_state);
    emit currentRowChanged(m_current);
}

std::optional<RecordFailure> CaseRowsModel::openSingleRow(qint64 caseId) {
    open(caseId);
    if (!isEmpty())
        return std::nullopt;
    if (auto failure = append())
        return failure;
    return post();
}

void CaseRowsModel::close() {
    beginResetModel();
    m_open = false;
    m_entries.clear();
    m_removed.clear();
    m_buffer.reset();
    m_modified = false;
    m_current = -1;
    m_state = RowState::Browse;
    endResetModel();
    emit stateChanged(m_state);
    emit currentRowChanged(m_current);
}

const Row& CaseRowsModel::row(int index) const {
    if (index == m_current && m_buffer)
        return *m_buffer;
    return m_entries.at(static_cast<size_t>(index)).row;
}

std::optional<RecordFailure> CaseRowsModel::leaveCurrent() {
    if (!isEditing())
        return std::nullopt;
    if (m_modified)
        return post();
    cancel();
    return std::nullopt;
}

std::optional<RecordFailure> CaseRowsModel::leaveCurrentFor(int& index) {
    const bool dropsNewRow = m_state == RowState::Insert && !m_modified;
    const int from = m_current;
    if (auto failure = leaveCurrent())
        return failure;
    // The rows after a dropped new row move up by one.
    if (dropsNewRow && index > from)
        --index;
    return std::nullopt;
}

std::optional<RecordFailure> CaseRowsModel::moveTo(int index) {
    if (index == m_current || index < 0 || index >= count())
        return std::nullopt;
    if (auto failure = leaveCurrentFor(index))
        return failure;
    setCurrent(index);
    return std::nullopt;
}

void CaseRowsModel::edit() {
    if (!m_open || m_current < 0 || isEditing())
        return;
    m_buffer = m_entries[static_cast<size_t>(m_current)].row;
    m_modified = false;
    setState(RowState::Edit);
}

std::optional<RecordFailure> CaseRowsModel::insertAt(int index) {
    if (!canInsert())
        return std::nullopt;
    if (auto failure = leaveCurrentFor(index))
        return failure;
    index = std::clamp(index, 0, count());
    if (m_beforeInsert)
        m_beforeInsert();
    Row row(m_table);
    row.setFromStorage(m_table.indexOf(m_ownerColumn), m_owner);
    if (m_initializer)
        m_initializer(row);
    beginInsertRows({}, index, index);
    m_entries.insert(m_entries.begin() + index, Entry{row, std::nullopt, 0});
    endInsertRows();
    m_buffer = row;
    m_modified = false;
    m_current = -1;
    setCurrent(index);
    setState(RowState::Insert);
    return std::nullopt;
}

std::optional<RecordFailure> CaseRowsModel::post() {
    if (!isEditing())
        return std::nullopt;
    Row candidate = *m_buffer;
    std::optional<RecordFailure> failure;
    if (m_beforePost)
        failure = m_beforePost(candidate);
    if (!failure)
        failure = checkRequired(candidate);
    if (failure) {
        // What the check completed stays in the edit, as the user left it.
        if (!ChangedColumns(*m_buffer, candidate).empty()) {
            *m_buffer = candidate;
            emitRowChanged(m_current);
        }
        return failure;
    }
    Entry& entry = m_entries[static_cast<size_t>(m_current)];
    if (m_mode == WriteMode::Immediate)
        writeRow(entry, candidate);
    entry.row = candidate;
    m_buffer.reset();
    m_modified = false;
    setState(RowState::Browse);
    emitRowChanged(m_current);
    return std::nullopt;
}

void CaseRowsModel::writeRow(Entry& entry, const Row& row) {
    if (entry.stored)
        m_storage.update(entry.rowid, row, ChangedColumns(*entry.stored, row));
    else
        entry.rowid = m_storage.insert(row);
    entry.stored = row;
}

void CaseRowsModel::cancel() {
    if (!isEditing())
        return;
    m_buffer.reset();
    m_modified = false;
    if (m_state == RowState::Insert) {
        setState(RowState::Browse);
        eraseCurrent();
        return;
    }
    setState(RowState::Browse);
    emitRowChanged(m_current);
}

void CaseRowsModel::removeCurrent() {
    if (m_current < 0)
        return;
    if (m_state == RowState::Insert) {
        cancel();
        return;
    }
    if (!m_deleteAllowed)
        return;
    Entry& entry = m_entries[static_cast<size_t>(m_current)];
    if (entry.stored) {
        if (m_mode == WriteMode::Immediate)
            m_storage.remove(entry.rowid);
        else
            m_removed.push_back(entry);
    }
    m_buffer.reset();
    m_modified = false;
    setState(RowState::Browse);
    eraseCurrent();
}

void CaseRowsModel::eraseCurrent() {
    const int at = m_current;
    beginRemoveRows({}, at, at);
    m_entries.erase(m_entries.begin() + at);
    endRemoveRows();
    // The row that took its place becomes current, or the new last row.
    m_current = std::min(at, count() - 1);
    if (m_current >= 0)
        emit headerDataChanged(Qt::Vertical, m_current, m_current);
    emit currentRowChanged(m_current);
}

void CaseRowsModel::setField(QStringView column, const FieldValue& value) {
    const int index = requireSection(column);
    if (!isTableSection(index) || m_current < 0 || row(m_current).value(index) == value)
        return;
    edit();
    m_buffer->setValue(index, value);
    m_modified = true;
    emit dataChanged(this->index(m_current, index), this->index(m_current, index));
}

void CaseRowsModel::changeCurrent(const std::function<void(Row&)>& change) {
    if (m_current < 0)
        return;
    Row changed = row(m_current);
    change(changed);
    if (ChangedColumns(row(m_current), changed).empty())
        return;
    edit();
    *m_buffer = std::move(changed);
    m_modified = true;
    emitRowChanged(m_current);
}

std::optional<QString> CaseRowsModel::setTypedText(int section, const QString& text) {
    const Column& column = m_columns.at(static_cast<size_t>(section));
    if (m_current < 0 || !isTableSection(section) || column.readOnly)
        return QStringLiteral("%1 não pode ser alterado.").arg(column.title);
    Row changed = row(m_current);
    if (!SetTypedText(changed, section, text, column.format)) {
        const ColumnType type = m_table.columns[static_cast<size_t>(section)].type;
        if (type == ColumnType::Date)
            return InvalidDateMessage(text);
        if (type == ColumnType::Money && IsBeyondMoneyRange(text.trimmed(), Grouping::Accept))
            return AmountLimitMessage();
        return QStringLiteral("\"%1\" não é um valor válido para %2.")
            .arg(ShortText(text.trimmed()), column.title);
    }
    if (m_table.columns[static_cast<size_t>(section)].type == ColumnType::Money &&
        !changed.isNull(column.name) && !IsTypedAmountInRange(changed.money(column.name)))
        return AmountLimitMessage();
    if (auto message = checkRange(section, changed))
        return message;
    setField(column.name, changed.value(section));
    return std::nullopt;
}

std::optional<QString> CaseRowsModel::checkRange(int section, const Row& row) const {
    const Column& column = m_columns.at(static_cast<size_t>(section));
    const ColumnDef& def = m_table.columns[static_cast<size_t>(section)];
    if (!column.range || !IsNumber(def.type) || row.isNull(def.name))
        return std::nullopt;
    const long double value = NumericValue(row, section);
    const auto [minimum, maximum] = *column.range;
    if (value >= minimum && value <= maximum)
        return std::nullopt;
    return QStringLiteral("%1 deve estar entre %2 e %3.")
        .arg(column.title, BoundText(def, minimum), BoundText(def, maximum));
}

std::optional<RecordFailure> CaseRowsModel::checkRequired(const Row& row) const {
    for (size_t i = 0; i < m_table.columns.size(); ++i) {
        if (m_columns[i].required && row.isNull(m_columns[i].name)) {
            return RecordFailure{
                QStringLiteral("O campo %1 deve ser preenchido.").arg(m_columns[i].title),
                m_columns[i].name};
        }
    }
    return std::nullopt;
}

std::optional<RecordFailure> CaseRowsModel::markAll(QStringView column, const QString& from,
                                                    const QString& to) {
    if (auto failure = leaveCurrent())
        return failure;
    const int keep = m_current;
    for (int i = 0; i < count(); ++i) {
        if (m_entries[static_cast<size_t>(i)].row.text(column) != from)
            continue;
        setCurrent(i);
        setField(column, to);
        if (auto failure = post())
            return failure;
    }
    setCurrent(keep);
    return std::nullopt;
}

// --- Cached changes ---

bool CaseRowsModel::hasChanges() const {
    return !m_removed.empty() ||
           std::any_of(m_entries.begin(), m_entries.end(), [](const Entry& e) {
               return !e.stored || !ChangedColumns(*e.stored, e.row).empty();
           });
}

void CaseRowsModel::writeChanges() {
    for (const Entry& removed : m_removed)
        m_storage.remove(removed.rowid);
    std::vector<Row> inserts;
    for (const Entry& entry : m_entries) {
        if (!entry.stored) {
            inserts.push_back(entry.row);
            continue;
        }
        const std::vector<int> changed = ChangedColumns(*entry.stored, entry.row);
        const bool keyChanged = std::any_of(changed.begin(), changed.end(), [&](int column) {
            return m_table.key.contains(m_table.columns[static_cast<size_t>(column)].name);
        });
        if (!keyChanged) {
            m_storage.update(entry.rowid, entry.row, changed);
            continue;
        }
        // Deleted and inserted again once every other row has left its key, so that keys may
        // be swapped between rows; columns the user did not change keep their stored values.
        Row moved = m_storage.readOne(entry.rowid);
        for (int column : changed)
            moved.setValue(column, entry.row.value(column));
        m_storage.remove(entry.rowid);
        inserts.push_back(std::move(moved));
    }
    for (const Row& row : inserts)
        m_storage.insert(row);
}

void CaseRowsModel::reload() {
    const int keep = m_current;
    beginResetModel();
    m_removed.clear();
    m_buffer.reset();
    m_modified = false;
    m_state = RowState::Browse;
    load();
    m_current = m_entries.empty() ? -1 : std::clamp(keep, 0, count() - 1);
    endResetModel();
    emit stateChanged(m_state);
    emit currentRowChanged(m_current);
}

// --- Notifications ---

void CaseRowsModel::setCurrent(int index) {
    if (index == m_current)
        return;
    const int previous = m_current;
    m_current = index;
    if (previous >= 0 && previous < count())
        emit headerDataChanged(Qt::Vertical, previous, previous);
    if (index >= 0)
        emit headerDataChanged(Qt::Vertical, index, index);
    emit currentRowChanged(index);
}

void CaseRowsModel::setState(RowState state) {
    if (state == m_state)
        return;
    m_state = state;
    if (m_current >= 0)
        emit headerDataChanged(Qt::Vertical, m_current, m_current);
    emit stateChanged(state);
}

void CaseRowsModel::emitRowChanged(int index) {
    if (index < 0)
        return;
    emit dataChanged(this->index(index, 0), this->index(index, columnCount() - 1));
}

// --- QAbstractTableModel ---

int CaseRowsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count();
}

int CaseRowsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_columns.size());
}

QVariant CaseRowsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= count())
        return {};
    const int s = index.column();
    const Column& column = m_columns.at(static_cast<size_t>(s));
    const bool inTable = isTableSection(s);
    switch (role) {
    case Qt::DisplayRole:
        if (column.kind == ColumnKind::FixedText)
            return column.fixedText;
        if (column.kind == ColumnKind::CheckBox)
            return {};
        return DisplayText(row(index.row()), s, column.format);
    case Qt::EditRole:
        return inTable ? EditText(row(index.row()), s, column.format) : QVariant();
    case Qt::CheckStateRole:
        if (column.kind != ColumnKind::CheckBox)
            return {};
        return row(index.row()).text(column.name) == kYes ? Qt::Checked : Qt::Unchecked;
    case Qt::TextAlignmentRole:
        if (column.kind == ColumnKind::FixedText || column.kind == ColumnKind::CheckBox)
            return int(Qt::AlignCenter);
        if (inTable && IsNumber(m_table.columns[static_cast<size_t>(s)].type))
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    case KindRole:
        return static_cast<int>(column.kind);
    default:
        return {};
    }
}

bool CaseRowsModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || index.row() != m_current || !(flags(index) & Qt::ItemIsEditable))
        return false;
    const Column& column = m_columns.at(static_cast<size_t>(index.column()));
    if (role == Qt::CheckStateRole && column.kind == ColumnKind::CheckBox) {
        setField(column.name, value.toInt() == Qt::Checked ? kYes : kNo);
        return true;
    }
    if (role != Qt::EditRole)
        return false;
    if (auto message = setTypedText(index.column(), value.toString())) {
        m_lastInputError = *message;
        return false;
    }
    return true;
}

Qt::ItemFlags CaseRowsModel::flags(const QModelIndex& index) const {
    const Qt::ItemFlags base = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (!index.isValid() || !isTableSection(index.column()) ||
        m_columns[static_cast<size_t>(index.column())].readOnly)
        return base;
    if (m_columns[static_cast<size_t>(index.column())].kind == ColumnKind::CheckBox)
        return base | Qt::ItemIsEditable | Qt::ItemIsUserCheckable;
    return base | Qt::ItemIsEditable;
}

QVariant CaseRowsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal) {
        if (role == Qt::DisplayRole && section >= 0 && section < columnCount())
            return m_columns[static_cast<size_t>(section)].title;
        return {};
    }
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    // Other roles get no value: an empty text would be read as a font, a colour... (and an
    // empty font description is a warning on every paint).
    if (role != Qt::DisplayRole)
        return {};
    if (section != m_current)
        return QString();
    // The row indicator: the current row, being edited, being inserted.
    switch (m_state) {
    case RowState::Browse:
        return QStringLiteral("\u25B6");
    case RowState::Edit:
        return QStringLiteral("\u270E");
    case RowState::Insert:
        return QStringLiteral("*");
    }
    return {};
}

} // namespace quorra
