#pragma once

#include "data/interchange/itemexport.h"
#include "data/interchange/itemimport.h"
#include "toolkit/services.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace tq::shell {

// The file types the import dialog offers: all supported files first (the
// format then comes from the file), then each format of formatTable().
QList<FileType> importFileTypes(int langBase);
// The format a chosen import file type stands for; none for all supported files.
std::optional<interchange::Format> importFormat(int fileType);

// The file types the export dialog offers: each format of formatTable().
QList<FileType> exportFileTypes(int langBase);
// The format an export writes: the one the typed name's extension stands
// for when only one format uses it ("for-moodle.xml": Moodle XML), as the
// bank tool decides; else the chosen file type's.
interchange::Format exportFormat(int fileType, const QString& path);

// The topics an import offers its items: first the one the file gives, then
// every topic row's caption; importTopic gives the chosen one's keys (none
// for the first, where the file decides).
QStringList importTopicChoices(int langBase);
std::optional<interchange::TopicKeys> importTopic(int choice);

// A menu caption as a dialog's title: "Import items" for "&Import items...".
QString dialogTitle(const QString& caption);

// What the main menu tells after an import or an export: the message and its
// style. Refused lines and notes are listed by "file:line: reason", the first
// ten of them.
struct Summary {
    QString text;
    int style = 0;
};
Summary importSummary(const interchange::ImportReport& report, const QString& fileName, int langBase);
Summary exportSummary(const interchange::ExportReport& report, int langBase);

} // namespace tq::shell
