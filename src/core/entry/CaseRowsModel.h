#pragma once

#include "core/database/Row.h"
#include "core/entry/CaseRowStorage.h"
#include "core/entry/FieldText.h"
#include "core/store/CaseRecord.h"

#include <QAbstractTableModel>
#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

namespace quorra {

class Database;

// How a grid shows and edits a column.
enum class ColumnKind {
    Plain,
    CheckBox,  // an S/N flag: checked is "S"
    Month,     // edited with the drop-down "1" to "12"
    FixedText, // a calculated column that always shows the same text (a link of the grid)
};

// The state of the current row.
enum class RowState { Browse, Edit, Insert };

// When posted rows reach the table.
enum class WriteMode {
    Immediate, // every post and every delete is written at once
    Cached,    // kept in memory until writeChanges(); close() drops them
};

// The rows of one case in one case table, as the item dialogs edit them: a cursor on the
// current row, whose edits stay in an edit buffer until they are posted (through the checks
// before post) or cancelled, and, in Cached mode, every posted change kept in memory until OK.
// Its sections are the table's columns in catalogue order followed by the fixed-text columns;
// the grid chooses which it shows.
class CaseRowsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Role {
        KindRole = Qt::UserRole + 1, // the ColumnKind of the section, as an int
    };
    using RowInitializer = std::function<void(Row&)>;
    // May complete the row (a key computed from other columns); a failure abandons the post.
    using BeforePost = std::function<std::optional<RecordFailure>(Row&)>;

    CaseRowsModel(Database& database, const TableDef& table, WriteMode mode,
                  QObject* parent = nullptr);

    const TableDef& table() const { return m_table; }
    WriteMode mode() const { return m_mode; }

    // --- Set-up by the dialog ---
    // The column that selects the rows opened and that every new row takes: PROCESSO_ID, or
    // another column for a table shared by all cases (opened with openOwnedBy).
    void setOwnerColumn(const QString& column) { m_ownerColumn = column; }
    void setOrder(std::vector<SortColumn> order) { m_order = std::move(order); }
    void setTitle(QStringView column, const QString& title);
    // Column and title pairs.
    void setTitles(std::initializer_list<std::pair<QStringView, QStringView>> titles);
    void setKind(QStringView column, ColumnKind kind);
    void setReadOnly(QStringView column, bool readOnly = true);
    void setRequired(QStringView column, bool required = true);
    void setFormat(QStringView column, FieldFormat format);
    // Typed values outside [minimum, maximum] (in the column's units: 12.5 for 12,50) are refused.
    void setRange(QStringView column, long double minimum, long double maximum);
    // A calculated, read-only column after the table's columns.
    void addFixedTextColumn(const QString& name, const QString& title, const QString& text);
    void setInsertAllowed(bool allowed) { m_insertAllowed = allowed; }
    void setDeleteAllowed(bool allowed) { m_deleteAllowed = allowed; }
    // Runs on a new row after PROCESSO_ID is set; what it sets does not count as a change.
    void setNewRowInitializer(RowInitializer initializer) {
        m_initializer = std::move(initializer);
    }
    // Runs before a new row is made, while the row it will follow is still current.
    void setBeforeInsert(std::function<void()> hook) { m_beforeInsert = std::move(hook); }
    void setBeforePost(BeforePost check) { m_beforePost = std::move(check); }

    // --- Columns ---
    int section(QStringView column) const; // -1 when absent
    QString columnName(int section) const;
    QString title(QStringView column) const;
    ColumnKind kind(int section) const;

    // --- The dataset ---
    // Reads the case's rows; any cached change and edit is dropped.
    void open(qint64 caseId);
    // Reads the rows whose owner column holds the owner.
    void openOwnedBy(const QVariant& owner);
    // The single-row opening: opens, and when the case has no row appends the new row and posts
    // it at once (the failure of a check leaves it in insert state).
    std::optional<RecordFailure> openSingleRow(qint64 caseId);
    // Drops the rows, the edit buffer and every cached change.
    void close();
    bool isOpen() const { return m_open; }
    qint64 caseId() const { return m_caseId; }

    int count() const { return static_cast<int>(m_entries.size()); }
    bool isEmpty() const { return m_entries.empty(); }
    // The row as shown: the edit buffer for the current row while it is edited.
    const Row& row(int index) const;
    int currentRow() const { return m_current; }
    const Row& current() const { return row(m_current); }
    RowState state() const { return m_state; }
    bool isEditing() const { return m_state != RowState::Browse; }
    // The edit changed a value since it began (values of a new row's initializer do not count).
    bool isModified() const { return m_modified; }

    // Makes another row current. A modified edit is posted first, an untouched one cancelled
    // (an untouched new row disappears); a failing post keeps the cursor where it was.
    std::optional<RecordFailure> moveTo(int index);
    // Starts editing the current row (nothing when already editing or empty).
    void edit();
    bool canInsert() const { return m_open && m_insertAllowed; }
    bool canDelete() const { return m_open && m_deleteAllowed && !m_entries.empty(); }
    // A new row before the row at index (count() appends) in insert state. Nothing happens when
    // inserting is not allowed.
    std::optional<RecordFailure> insertAt(int index);
    std::optional<RecordFailure> append() { return insertAt(count()); }
    // Runs the checks and ends the edit; in Immediate mode writes the row (throws Error when
    // the database refuses it, and the row stays in edit).
    std::optional<RecordFailure> post();
    // Drops the edit; a new row disappears.
    void cancel();
    // Deletes the current row (a new row is just dropped); written at once in Immediate mode.
    void removeCurrent();

    // Sets a value of the current row, starting an edit. Equal values change nothing.
    void setField(QStringView column, const FieldValue& value);
    // Changes the current row through the typed setters of Row, starting an edit.
    void changeCurrent(const std::function<void(Row&)>& change);
    // Sets a column of the current row from a typed text; the message when it is refused.
    std::optional<QString> setTypedText(int section, const QString& text);

    // For every row whose column holds from, sets to and posts it (into the cache), row by
    // row from the first; the first failing post stops the walk. The current row is kept.
    std::optional<RecordFailure> markAll(QStringView column, const QString& from,
                                         const QString& to);

    // --- Cached changes ---
    bool hasChanges() const;
    // Writes every cached change: deletions, then modified rows (only the columns changed),
    // then new rows. The caller wraps it in a Transaction and calls reload() after the commit;
    // when it throws, the cache is as it was.
    void writeChanges();
    // Reads the rows again after the changes were committed, keeping the cursor's position.
    void reload();

    // --- QAbstractTableModel ---
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    // The message of the last typed value that setData refused.
    QString lastInputError() const { return m_lastInputError; }

signals:
    void currentRowChanged(int row);
    void stateChanged(RowState state);

private:
    struct Entry {
        Row row;
        std::optional<Row> stored; // as read or last written; none for a row never stored
        qint64 rowid = 0;
    };
    struct Column {
        QString name;
        QString title;
        ColumnKind kind = ColumnKind::Plain;
        bool readOnly = false;
        bool required = false;
        FieldFormat format;
        std::optional<std::pair<long double, long double>> range;
        QString fixedText;
    };

    int requireSection(QStringView name) const; // throws Error when absent
    Column& columnSettings(QStringView name);
    void eraseCurrent();
    bool isTableSection(int section) const {
        return section < static_cast<int>(m_table.columns.size());
    }
    std::optional<RecordFailure> leaveCurrent();
    // Leaves the current row for the row at index, which is corrected when a new row is dropped.
    std::optional<RecordFailure> leaveCurrentFor(int& index);
    std::optional<RecordFailure> checkRequired(const Row& row) const;
    std::optional<QString> checkRange(int section, const Row& row) const;
    void writeRow(Entry& entry, const Row& row);
    void setCurrent(int index);
    void setState(RowState state);
    void emitRowChanged(int index);
    void load();

    Database& m_database;
    const TableDef& m_table;
    WriteMode m_mode;
    CaseRowStorage m_storage;
    std::vector<Column> m_columns;
    std::vector<SortColumn> m_order;
    bool m_insertAllowed = true;
    bool m_deleteAllowed = true;
    RowInitializer m_initializer;
    std::function<void()> m_beforeInsert;
    BeforePost m_beforePost;

    QString m_ownerColumn = QStringLiteral("PROCESSO_ID");
    bool m_open = false;
    qint64 m_caseId = 0;
    QVariant m_owner;
    std::vector<Entry> m_entries;
    std::vector<Entry> m_removed; // stored rows deleted from the cache
    int m_current = -1;
    RowState m_state = RowState::Browse;
    std::optional<Row> m_buffer;
    bool m_modified = false;
    QString m_lastInputError;
};

} // namespace quorra
