#pragma once

#include "interchange.h"
#include "topicnames.h"

#include <functional>
#include <optional>

namespace tq {
class Database;
}

namespace tq::interchange {

struct ImportOptions {
    std::optional<Format> format;     // none: guessFormat
    std::optional<int> level;         // every item's level; none: the file's, else 2
    std::optional<TopicKeys> topic;   // every item's topic; none: the file's, else none
    bool skipInvalid = false;         // write the valid items when some are refused
};

struct ImportReport {
    enum class Outcome {
        Imported,         // every item written
        NothingWritten,   // something refused, so nothing written
        SomeLeftOut,      // skipInvalid: the valid items written, the refused ones listed
        Unreadable,       // the file cannot be read (refused says why)
        FormatUnknown,    // neither the options nor the file tell the format
    };
    Outcome outcome = Outcome::NothingWritten;
    int imported = 0;
    std::vector<Note> refused;    // by line
    std::vector<Note> warnings;   // by line
};

// Appends the items of the file at `path` to test1 of `db`: every item, or
// none when one is refused (unless options.skipInvalid). New items get the
// next running numbers and free order keys drawn with `draw`. A database that
// cannot take them throws DbError (Refused for a read-only file) and is left
// as it was.
ImportReport importFile(Database& db, const QString& path, const ImportOptions& options,
                        const std::function<double()>& draw);

} // namespace tq::interchange
