/*
 * Keeps a set of bound labels and text boxes in step with the current row of a record set opened
 * over one table. Every move, search, addNew and update first runs writeBack, which copies text
 * typed into bound boxes into the row and stores it. Each then runs showCurrent, which reads each
 * bound field into its control and emits currentChanged. Binding holds one control per entry and
 * remembers whether it locked that box because the value shown was cut. The database and record
 * set are owned here: refresh opens them together, refresh and close drop them together, and the
 * destructor stores pending typing one last time.
 */
#include "boundsource.h"

#include "data/database.h"
#include "data/dberror.h"
#include "data/itemfields.h"
#include "data/questionstore.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <optional>

namespace tq {

// Each bind overload sets exactly one of label, line or plain. QPointer makes a control deleted
// elsewhere read as null, so show() and typedInto() skip it.
struct BoundSource::Binding {
    QPointer<QLabel> label;
    QPointer<QLineEdit> line;
    QPointer<QPlainTextEdit> plain;
    QString field;
    bool lockedAsShortened = false;   // made read-only here for a cut value

    // True only when the user changed the box since the last show(), which clears both modified
    // flags; a label never counts as typed into.
    bool typedInto() const
    {
        return (line && line->isModified()) || (plain && plain->document()->isModified());
    }
    QString typedText() const { return line ? line->text() : plain->toPlainText(); }
    // Shows the cut form of the value and locks the box while the shown text is shorter than the
    // stored value, e.g. a value longer than kLongestValue shows shortened, the sizes differ, and
    // the box turns read-only.
    void show(const QString& value)
    {
        const QString text = shownValue(value);
        if (label)
            label->setText(text);
        if (line) {
            line->setText(text);
            // Clearing the flag after setText keeps the text put there by code from counting as
            // typing in writeBack.
            line->setModified(false);
        }
        if (plain) {
            plain->setPlainText(text);
            plain->document()->setModified(false);
        }
        lockIfShortened(text.size() != value.size());
    }

private:
    // Typing into a cut value would store the cut text over the whole one.
    void lockIfShortened(bool shortened)
    {
        QWidget* box = line ? static_cast<QWidget*>(line) : static_cast<QWidget*>(plain);
        // A label has no box to lock. A box already read-only for another reason is left alone
        // when a cut value arrives, and lockedAsShortened stays false, so a later full value never
        // unlocks a box this code did not lock.
        if (!box || shortened == lockedAsShortened || (shortened && isReadOnly()))
            return;
        lockedAsShortened = shortened;
        if (line)
            line->setReadOnly(shortened);
        else
            plain->setReadOnly(shortened);
    }
    bool isReadOnly() const { return line ? line->isReadOnly() : plain->isReadOnly(); }
};

BoundSource::BoundSource(QObject* parent) : QObject(parent) {}

BoundSource::~BoundSource()
{
    // An exception leaving a destructor would end the program, so a refused DbError write is
    // swallowed here.
    try {
        writeBack();
    } catch (const DbError&) {
        // Nobody is left to tell: the typed text is dropped, the file stays sound.
    }
}

void BoundSource::setDatabaseName(const QString& path) { databaseName_ = path; }
QString BoundSource::databaseName() const { return databaseName_; }
void BoundSource::setRecordSource(const QString& table) { recordSource_ = table; }
QString BoundSource::recordSource() const { return recordSource_; }
void BoundSource::useItemTable() { recordSource_ = itemTableName(); }
void BoundSource::setReadOnly(bool readOnly) { readOnly_ = readOnly; }
// Read-only when asked to be, or when the open database itself is read-only.
bool BoundSource::isReadOnly() const { return readOnly_ || (db_ && db_->isReadOnly()); }

// Reopens from scratch; typed text not yet stored is dropped.
void BoundSource::refresh()
{
    // The record set is released before the database that opened it. The first showCurrent blanks
    // the controls while nothing is open, so a failed open leaves them empty rather than showing
    // the old row.
    rs_.reset();
    db_.reset();
    showCurrent();
    auto db = Database::open(databaseName_);
    rs_ = db->openDynaset(recordSource_, readOnly_);
    // The database is kept only once its record set has opened; if openDynaset throws, the local
    // goes out of scope and the source stays closed.
    db_ = std::move(db);
    showCurrent();
}

bool BoundSource::isOpen() const { return rs_ != nullptr; }
Recordset* BoundSource::recordset() const { return rs_.get(); }
std::shared_ptr<Database> BoundSource::database() const { return db_; }

void BoundSource::bind(QLabel* label, const QString& field)
{
    // Each bind appends an entry and redraws every binding from the current row, so a control
    // bound after opening shows its value at once; binding one control twice gives two entries.
    Binding b;
    b.label = label;
    b.field = field;
    bindings_.push_back(b);
    showCurrent();
}

void BoundSource::bind(QLineEdit* box, const QString& field)
{
    Binding b;
    b.line = box;
    b.field = field;
    bindings_.push_back(b);
    showCurrent();
}

void BoundSource::bind(QPlainTextEdit* box, const QString& field)
{
    Binding b;
    b.plain = box;
    b.field = field;
    bindings_.push_back(b);
    showCurrent();
}

namespace {

// Turns a step on a closed source into a NoCurrentRow DbError instead of a null dereference.
Recordset& open(const std::unique_ptr<Recordset>& rs)
{
    if (!rs)
        throw DbError(DbError::Kind::NoCurrentRow, QStringLiteral("the record source is not open"));
    return *rs;
}

} // namespace

// writeBack runs before the move so typing goes into the row it was typed on; if it throws, the
// move never happens.
void BoundSource::moveFirst() { writeBack(); open(rs_).moveFirst(); showCurrent(); }
void BoundSource::moveLast() { writeBack(); open(rs_).moveLast(); showCurrent(); }

void BoundSource::moveNext()
{
    writeBack();
    open(rs_).moveNext();
    showCurrent();
}

void BoundSource::movePrevious()
{
    writeBack();
    open(rs_).movePrevious();
    showCurrent();
}

void BoundSource::findFirst(const QString& criteria)
{
    writeBack();
    open(rs_).findFirst(criteria);
    showCurrent();
}

void BoundSource::findNext(const QString& criteria)
{
    writeBack();
    open(rs_).findNext(criteria);
    showCurrent();
}

bool BoundSource::bof() const { return !rs_ || rs_->bof(); }
bool BoundSource::eof() const { return !rs_ || rs_->eof(); }
bool BoundSource::noMatch() const { return rs_ && rs_->noMatch(); }

// An edit or addNew already open is not restarted.
void BoundSource::edit()
{
    Recordset& rs = open(rs_);
    if (rs.editMode() == Recordset::EditMode::None)
        rs.edit();
}

void BoundSource::addNew()
{
    writeBack();
    open(rs_).addNew();
    showCurrent();
}

// The value stays pending until update() stores it, or until the writeBack of the next move, which
// checks the record set's hasChanges.
void BoundSource::setField(const QString& name, const QVariant& value)
{
    Recordset& rs = open(rs_);
    if (rs.editMode() == Recordset::EditMode::None)
        rs.edit();
    rs.setField(name, value);
}

QVariant BoundSource::field(const QString& name) const
{
    return open(rs_).field(name);
}

void BoundSource::update()
{
    writeBack();
    Recordset& rs = open(rs_);
    // writeBack may already have stored the row; this stores only an edit still open after it.
    if (rs.editMode() != Recordset::EditMode::None)
        rs.update();
    showCurrent();
}

void BoundSource::deleteRecord()
{
    // Pending edits are cancelled, not stored, and showCurrent then overwrites any typed text in
    // the boxes.
    Recordset& rs = open(rs_);
    rs.cancelUpdate();
    rs.deleteRecord();
    showCurrent();
}

void BoundSource::close()
{
    // Unlike refresh, close stores pending typing first; if that throws, nothing is released.
    writeBack();
    rs_.reset();
    db_.reset();
}

// Puts typed text into the row and stores it. A refused write throws and
// leaves both the typed text and the position as they were.
void BoundSource::writeBack()
{
    // A closed or read-only record set takes nothing; typing stays in the boxes until the next
    // show overwrites it.
    if (!rs_ || rs_->isReadOnly())
        return;
    bool typed = false;
    for (const Binding& b : bindings_)
        typed = typed || b.typedInto();
    // With nothing typed and nothing assigned, any edit or addNew left open is cancelled rather
    // than stored.
    if (!typed && !rs_->hasChanges()) {
        rs_->cancelUpdate();
        return;
    }
    if (rs_->editMode() == Recordset::EditMode::None) {
        // Before the first or after the last row there is no row to take the typing, so nothing is
        // stored.
        if (!rs_->hasCurrent())
            return;
        rs_->edit();
    }
    // Only boxes actually typed into are written, so untouched fields keep their stored values.
    for (const Binding& b : bindings_)
        if (b.typedInto())
            rs_->setField(b.field, b.typedText());
    rs_->update();
    // Showing again after the store clears the modified flags and shows the stored form of each
    // value.
    showCurrent();
}

// A row deleted under the source shows nothing; a file that cannot be read
// shows nothing either, and the step that moved there fails with its error.
void BoundSource::showCurrent()
{
    // All values are read into texts before any control is filled, so a read error leaves every
    // control empty rather than some stale. The error is held and rethrown only after
    // currentChanged, so listeners still hear of the move.
    std::vector<QString> texts(bindings_.size());
    std::optional<DbError> unreadable;
    try {
        // An open edit or addNew counts as being on a row, so its pending values are shown even
        // without a current row.
        const bool onRow = rs_ && (rs_->hasCurrent() || rs_->editMode() != Recordset::EditMode::None);
        for (std::size_t i = 0; onRow && i < bindings_.size(); ++i) {
            // A field the table lacks shows empty instead of failing.
            if (!rs_->hasField(bindings_[i].field))
                continue;
            try {
                texts[i] = rs_->field(bindings_[i].field).toString();
            } catch (const DbError& error) {
                // NoCurrentRow, as for a row deleted under the source, only leaves that control
                // empty; any other error abandons the whole read.
                if (error.kind() != DbError::Kind::NoCurrentRow)
                    throw;
            }
        }
    } catch (const DbError& error) {
        unreadable = error;
        texts.assign(bindings_.size(), QString());
    }
    for (std::size_t i = 0; i < bindings_.size(); ++i)
        bindings_[i].show(texts[i]);
    emit currentChanged();
    if (unreadable)
        throw *unreadable;
}

} // namespace tq
