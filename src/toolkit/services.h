#pragma once

#include "learning/randomsource.h"
#include "speech.h"

#include <QDateTime>
#include <QFont>
#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

namespace tq {

// Message box styles: one OK button and an icon.
enum MsgStyle : int { Stop = 16, Exclamation = 48, Information = 64 };

// A file type a file dialog offers: its label and its extensions without the
// dot; a name typed without an extension gets the first of them.
struct FileType {
    QString label;
    QStringList extensions;
    // The line the dialog shows: "CSV (*.csv)", or "All files (*)" with none.
    QString nameFilter() const
    {
        QStringList patterns;
        for (const QString& extension : extensions)
            patterns << QStringLiteral("*.") + extension;
        return label + QStringLiteral(" (%1)").arg(patterns.isEmpty() ? QStringLiteral("*") : patterns.join(QLatin1Char(' ')));
    }
};

inline QStringList nameFilters(const QList<FileType>& fileTypes)
{
    QStringList filters;
    for (const FileType& type : fileTypes)
        filters << type.nameFilter();
    return filters;
}

// A file chosen in a file dialog, and the index of the file type chosen with it.
struct FileChoice {
    QString path;
    int fileType = 0;
};

// The modal and noisy services behind one seam: the program uses real Qt
// dialogs, tests script the answers and read back what was asked.
class Services {
public:
    virtual ~Services() = default;
    virtual void messageBox(QWidget* parent, const QString& prompt, int style,
                            const QString& title) = 0;
    // Returns the typed text; Cancel gives the empty string.
    virtual QString inputBox(QWidget* parent, const QString& prompt, const QString& title,
                             const QString& defaultText) = 0;
    // The chosen font, or none on Cancel.
    virtual std::optional<QFont> fontDialog(QWidget* parent, const QFont& initial) = 0;
    // A file to read, or none on Cancel.
    virtual std::optional<FileChoice> openFileDialog(QWidget* parent, const QString& title,
                                                     const QList<FileType>& fileTypes) = 0;
    // Files to read, one or several; none on Cancel.
    virtual std::optional<QStringList> openFilesDialog(QWidget* parent, const QString& title,
                                                       const QList<FileType>& fileTypes) = 0;
    // A file to write, or none on Cancel; a name typed without an extension
    // gets the chosen file type's.
    virtual std::optional<FileChoice> saveFileDialog(QWidget* parent, const QString& title,
                                                     const QString& suggestedName,
                                                     const QList<FileType>& fileTypes) = 0;
    // One of `choices` (its index), offered with `current` chosen; none on Cancel.
    virtual std::optional<int> choiceBox(QWidget* parent, const QString& prompt, const QString& title,
                                         const QStringList& choices, int current) = 0;
    virtual void beep() = 0;
    virtual RandomSource& random() = 0;
    // Reading aloud; it never blocks, and without an engine it only says why not.
    virtual Speech& speech() = 0;
    // The wall clock, behind the seam so that tests can set the time.
    virtual QDateTime now() const { return QDateTime::currentDateTime(); }
};

} // namespace tq
