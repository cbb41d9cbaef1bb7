#pragma once

#include "data/itemfields.h"
#include "data/recordset.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>
#include <vector>

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace tq {

class Database;

// A data control: a record set over one table in natural order, with labels
// and text boxes bound to its fields. Bound controls follow every move; text
// typed into a bound box is written back into the row when the source leaves
// it (a move, a search, update(), close()). Before the first and after the last
// row the bound controls show empty text. A value longer than kLongestValue
// shows cut (shownValue), and its box takes no typing while it shows it.
class BoundSource : public QObject {
    Q_OBJECT
public:
    explicit BoundSource(QObject* parent = nullptr);
    ~BoundSource() override;

    void setDatabaseName(const QString& path);
    QString databaseName() const;
    void setRecordSource(const QString& table);
    QString recordSource() const;
    // The record source is the item table, whose fields the ItemField calls name.
    void useItemTable();
    void setReadOnly(bool readOnly);
    bool isReadOnly() const;

    // (Re)opens on databaseName/recordSource; the first row becomes current.
    // Throws DbError when the file or table cannot be opened.
    void refresh();
    bool isOpen() const;
    Recordset* recordset() const;                 // null until opened
    std::shared_ptr<Database> database() const;   // null until opened

    void bind(QLabel* label, const QString& field);
    void bind(QLineEdit* box, const QString& field);
    void bind(QPlainTextEdit* box, const QString& field);
    void bind(QLabel* label, ItemField field) { bind(label, storedName(field)); }
    void bind(QLineEdit* box, ItemField field) { bind(box, storedName(field)); }
    void bind(QPlainTextEdit* box, ItemField field) { bind(box, storedName(field)); }

    // Navigation and searches store pending typed changes first, then move and
    // show the new row. They throw like the record set's own steps.
    void moveFirst();
    void moveLast();
    void moveNext();
    void movePrevious();
    void findFirst(const QString& criteria);
    void findNext(const QString& criteria);
    bool bof() const;
    bool eof() const;
    bool noMatch() const;

    void edit();
    void addNew();          // bound boxes go empty for the new row
    void setField(const QString& name, const QVariant& value);
    QVariant field(const QString& name) const;
    void setField(ItemField field, const QVariant& value) { setField(storedName(field), value); }
    QVariant field(ItemField field) const { return this->field(storedName(field)); }
    void update();          // stores typed text and assigned fields
    void deleteRecord();
    // Stores pending typed changes; the screen calls it when it closes.
    void close();

    // Shows the current row in the bound controls again. A row that cannot be
    // read shows empty and throws its DbError.
    void showCurrent();

signals:
    void currentChanged();

private:
    void writeBack();
    struct Binding;
    std::vector<Binding> bindings_;
    QString databaseName_;
    QString recordSource_;
    bool readOnly_ = false;
    std::shared_ptr<Database> db_;
    std::unique_ptr<Recordset> rs_;
};

} // namespace tq
