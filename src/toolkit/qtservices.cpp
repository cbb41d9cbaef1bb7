/*
 * Runs the program's dialogs through Qt widgets and supplies its random numbers. The message,
 * input and choice boxes swap OK and Cancel for the captions set through useButtonCaptions
 * whenever those give non-empty text, run modally, and turn a cancel into an empty string or no
 * value. Message boxes pick an owner window that is really on screen and stay on top while any
 * program window does. The file dialogs share runFileDialog, which reports the chosen path with
 * the index of the chosen filter. ClockRandom feeds unitInterval with 64-bit draws from a
 * clock-seeded Mersenne Twister.
 */
#include "qtservices.h"

#include <QApplication>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <chrono>

namespace tq {

// Shifting out the low 11 bits leaves a 53-bit integer that a double holds exactly, and scaling by
// 2^-53 maps it into [0, 1). For example bits = 2^63 gives 2^52 after the shift and 0.5 after
// scaling; all ones gives 1 - 2^-53.
double unitInterval(std::uint64_t bits) { return static_cast<double>(bits >> 11) * 0x1.0p-53; }

// The seed is the clock's raw tick count since its epoch, so runs started at different ticks draw
// different sequences.
ClockRandom::ClockRandom()
    : engine_(static_cast<std::uint64_t>(
          std::chrono::high_resolution_clock::now().time_since_epoch().count()))
{
}

double ClockRandom::draw() { return unitInterval(engine_()); }

namespace {

// The icon bits of a style value; the button bits are always "OK only".
QMessageBox::Icon iconFor(int style)
{
    // Only the masked bits choose the icon; a value that matches none of the four cases gets no
    // icon.
    switch (style & 0x70) {
    case Stop: return QMessageBox::Critical;
    case 32: return QMessageBox::Question;
    case Exclamation: return QMessageBox::Warning;
    case Information: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

// `filters`: the file types' nameFilters(); the choice gives the index of the one chosen.
std::optional<FileChoice> runFileDialog(QFileDialog& dialog, const QStringList& filters)
{
    dialog.setNameFilters(filters);
    // A cancel, or an accept with no file selected, gives no value.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    // indexOf gives -1 when the selected filter is not among `filters`, and the first match when a
    // filter string occurs twice.
    return FileChoice{dialog.selectedFiles().constFirst(), int(filters.indexOf(dialog.selectedNameFilter()))};
}

QWidget* shownWindow(QWidget* widget)
{
    // A window counts only while visible, so a screen still being built does not own the box.
    return widget && widget->window()->isVisible() ? widget->window() : nullptr;
}

// The program's shown windows, those that stay on top first.
QWidget* shownProgramWindow()
{
    QWidget* found = nullptr;
    // Hidden widgets, non-windows, popups and tooltips are skipped; the first on-top window wins
    // at once, otherwise the first ordinary one found is kept.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || !w->isWindow() || w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip)
            continue;
        if (w->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
            return w;
        found = found ? found : w;
    }
    return found;
}

// None before a working language is chosen: the toolkit's own words then.
QString caption(const std::function<QString()>& text)
{
    // An unset function gives an empty caption, which every caller takes as keeping the dialog's
    // own word.
    return text ? text() : QString();
}

bool anyWindowOnTop()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
            return true;
    return false;
}

// A prompt may name what a person typed (a learner's name): shown as text, never as markup.
void showPlainPrompt(QInputDialog& dialog, const QString& prompt)
{
    dialog.setLabelText(prompt);
    // Runs after the text is set and covers every label of the dialog, so the prompt's label is
    // included.
    for (QLabel* label : dialog.findChildren<QLabel*>())
        label->setTextFormat(Qt::PlainText);
}

} // namespace

std::unique_ptr<QMessageBox> makeMessageBox(QWidget* parent, const QString& prompt, int style, const QString& title)
{
    // The owner is the caller's window if shown, then the active window if shown, then any shown
    // program window; if all fail the box falls back to `parent` as given, which may be null.
    QWidget* owner = shownWindow(parent);
    if (!owner)
        owner = shownWindow(QApplication::activeWindow());
    if (!owner)
        owner = shownProgramWindow();
    Qt::WindowFlags flags = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint;
    if (anyWindowOnTop())
        flags |= Qt::WindowStaysOnTopHint;
    auto box = std::make_unique<QMessageBox>(iconFor(style), title, prompt, QMessageBox::Ok, owner ? owner : parent, flags);
    // Messages carry names a person typed and paths: never markup.
    box->setTextFormat(Qt::PlainText);
    return box;
}

void QtServices::useButtonCaptions(std::function<QString()> ok, std::function<QString()> cancel)
{
    okCaption_ = std::move(ok);
    cancelCaption_ = std::move(cancel);
}

void QtServices::messageBox(QWidget* parent, const QString& prompt, int style, const QString& title)
{
    const std::unique_ptr<QMessageBox> box = makeMessageBox(parent, prompt, style, title);
    // The custom caption replaces the button text only when it is not empty.
    if (const QString ok = caption(okCaption_); !ok.isEmpty())
        box->button(QMessageBox::Ok)->setText(ok);
    box->exec();
}

QString QtServices::inputBox(QWidget* parent, const QString& prompt, const QString& title,
                             const QString& defaultText)
{
    QInputDialog dialog(parent);
    dialog.setWindowTitle(title);
    showPlainPrompt(dialog, prompt);
    dialog.setTextValue(defaultText);
    if (const QString ok = caption(okCaption_); !ok.isEmpty())
        dialog.setOkButtonText(ok);
    if (const QString cancel = caption(cancelCaption_); !cancel.isEmpty())
        dialog.setCancelButtonText(cancel);
    // A cancel and an accepted empty entry both give an empty string.
    return dialog.exec() == QDialog::Accepted ? dialog.textValue() : QString();
}

std::optional<QFont> QtServices::fontDialog(QWidget* parent, const QFont& initial)
{
    bool ok = false;
    // getFont leaves ok false on cancel, which becomes no value rather than the initial font.
    const QFont font = QFontDialog::getFont(&ok, initial, parent);
    if (!ok)
        return std::nullopt;
    return font;
}

std::optional<int> QtServices::choiceBox(QWidget* parent, const QString& prompt, const QString& title,
                                         const QStringList& choices, int current)
{
    QInputDialog dialog(parent);
    dialog.setWindowTitle(title);
    showPlainPrompt(dialog, prompt);
    dialog.setComboBoxItems(choices);
    dialog.setComboBoxEditable(false);
    // An out-of-range `current`, such as -1, leaves the dialog's own initial pick.
    if (current >= 0 && current < choices.size())
        dialog.setTextValue(choices.at(current));
    if (const QString ok = caption(okCaption_); !ok.isEmpty())
        dialog.setOkButtonText(ok);
    if (const QString cancel = caption(cancelCaption_); !cancel.isEmpty())
        dialog.setCancelButtonText(cancel);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // The combo box is not editable, so the text is one of `choices`; with duplicate entries
    // indexOf gives the first one's index.
    return int(choices.indexOf(dialog.textValue()));
}

std::optional<FileChoice> QtServices::openFileDialog(QWidget* parent, const QString& title,
                                                     const QList<FileType>& fileTypes)
{
    QFileDialog dialog(parent, title);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return runFileDialog(dialog, nameFilters(fileTypes));
}

std::optional<QStringList> QtServices::openFilesDialog(QWidget* parent, const QString& title,
                                                       const QList<FileType>& fileTypes)
{
    QFileDialog dialog(parent, title);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // ExistingFiles allows several picks; the whole list is returned, with no filter index.
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setNameFilters(nameFilters(fileTypes));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles();
}

std::optional<FileChoice> QtServices::saveFileDialog(QWidget* parent, const QString& title,
                                                     const QString& suggestedName, const QList<FileType>& fileTypes)
{
    QFileDialog dialog(parent, title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.selectFile(suggestedName);
    // Maps a filter index to its type's first extension, or to an empty suffix for an index out of
    // range or a type with no extensions.
    const auto suffixOf = [&fileTypes](qsizetype type) {
        return type >= 0 && type < fileTypes.size() ? fileTypes.at(type).extensions.value(0) : QString();
    };
    dialog.setDefaultSuffix(suffixOf(0));
    const QStringList filters = nameFilters(fileTypes);
    // Keeps the default suffix in step with the chosen filter: picking the second filter makes its
    // type's first extension the suffix, and a filter text not in `filters` (index -1) clears it.
    // The reference captures hold because exec runs inside this call.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, &filters, suffixOf](const QString& filter) {
        dialog.setDefaultSuffix(suffixOf(filters.indexOf(filter)));
    });
    return runFileDialog(dialog, filters);
}

void QtServices::beep() { QApplication::beep(); }

} // namespace tq
