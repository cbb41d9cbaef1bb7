#pragma once

#include <QString>
#include <stdexcept>

namespace tq {

// Every failing record-set step throws this; screen handlers catch it and stop
// where the step failed.
class DbError : public std::runtime_error {
public:
    enum class Kind {
        NoCurrentRow,   // BOF/EOF, nothing current, or the row was deleted
        Refused,        // the store refused a write (unique key, type, read-only file)
        Open,           // missing, unreadable or foreign database file, missing table
        BadCriteria,    // malformed criteria, unknown field
        Unsupported,    // operation not valid on this kind of set
        Damaged,        // the file's content is corrupt: a check or a read found it so
        Busy,           // another program holds the file locked beyond the lock wait
        Io              // any other engine failure
    };
    DbError(Kind kind, const QString& message)
        : std::runtime_error(message.toStdString()), kind_(kind) {}
    Kind kind() const { return kind_; }
    // The file itself stops the step: it is damaged, or another program keeps
    // it locked. Any other failure is the step's own.
    bool fileAtFault() const { return kind_ == Kind::Damaged || kind_ == Kind::Busy; }
    QString message() const { return QString::fromStdString(what()); }

private:
    Kind kind_;
};

} // namespace tq
