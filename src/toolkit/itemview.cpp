/*
 * Builds and drives the view of one quiz item: the numbered sentence, four lettered options with a
 * hidden no-answer button, and, when feedback is included, a row with the right and wrong boxes,
 * the solution and an explanation line. The constructor creates the widgets hidden with their
 * places kept, and the screen shows them and fills their texts. itemChanged() is called after each
 * new item, to rebuild the options' accessible names and queue the item's announcement.
 * Announcements go through announce(), which puts any lead from announceWithNext() first; after
 * enableSpeech(), the voice reads the sentence or the right one.
 */
#include "itemview.h"

#include "accessibility.h"
#include "colourscheme.h"
#include "controls.h"
#include "wrappinglabel.h"

#include "data/questionstore.h"

#include <QApplication>
#include <QButtonGroup>
#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QShortcut>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>
#include <utility>

namespace tq {

namespace {

// The letters of the four options in order; index k is answer id k throughout this file.
const char* const kLetters[] = {"A", "B", "C", "D"};


// The boxes keep their colours; the tick or cross and the word tell right
// from wrong without them, and the text keeps AA contrast on each.
NoticeLabel* verdictBox(const QString& name, Shade background, Shade text)
{
    // Starts hidden, as named() leaves it. The frame, centring, margin and bold face are the same
    // for both boxes, so they take the same size.
    auto* box = named(new NoticeLabel, name);
    paintShaded(box, background, text);
    box->setFrameStyle(QFrame::Box | QFrame::Plain);
    box->setAlignment(Qt::AlignCenter);
    box->setMargin(4);
    QFont bold = box->font();
    bold.setBold(true);
    box->setFont(bold);
    return box;
}

// Every label text that is announced or spoken goes through this, so spaces around a label's text
// are not read out.
QString trimmed(const QLabel* label) { return label->text().trimmed(); }

// The focused answer's letter and filler: dark on a light window, light on a dark one.
const QColor kDarkFocusFill{0x1f, 0x4e, 0x9c};
const QColor kLightFocusFill{0xff, 0xf0, 0x80};

// A loudspeaker drawn in the button's own text colour, so that it follows
// the scheme and greys with the button.
class LoudspeakerButton : public QPushButton {
public:
    LoudspeakerButton() { setFocusPolicy(Qt::StrongFocus); }
    // Twice the line height plus 8 wide, and the line height plus 12 high: with a 16-pixel line
    // this gives 40 by 28.
    QSize sizeHint() const override
    {
        const int h = fontMetrics().height();
        return {2 * h + 8, h + 12};
    }
    // The minimum equals the hint, so a layout never squeezes the drawing.
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPushButton::paintEvent(event);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The Disabled colour group is taken when the button is off, which greys the drawing
        // together with the button's text.
        const QColor ink = palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText);
        const qreal s = fontMetrics().height() * 0.9;
        // The origin moves to the vertical middle and left of centre by 0.55 of the size, so the
        // body and its arcs, about 0.95 of the size wide, sit roughly centred.
        painter.translate(width() / 2.0 - s * 0.55, height() / 2.0);
        // The body is a narrow back from x 0 to 0.22 of the size, flaring to its full height at x
        // 0.5.
        QPainterPath body;
        body.moveTo(0, -s * 0.18);
        body.lineTo(s * 0.22, -s * 0.18);
        body.lineTo(s * 0.5, -s * 0.42);
        body.lineTo(s * 0.5, s * 0.42);
        body.lineTo(s * 0.22, s * 0.18);
        body.lineTo(0, s * 0.18);
        body.closeSubpath();
        painter.fillPath(body, ink);
        // The pen grows with the size but is never thinner than 1.5 pixels.
        painter.setPen(QPen(ink, qMax<qreal>(1.5, s / 10), Qt::SolidLine, Qt::RoundCap));
        // Two arcs centred on the body's front edge, each from -45 to +45 degrees, given in the
        // sixteenths of a degree that drawArc takes.
        for (qreal r : {s * 0.25, s * 0.45})
            painter.drawArc(QRectF(s * 0.5 - r, -r, 2 * r, 2 * r), -45 * 16, 90 * 16);
    }
};

// The explanation's place: as large as the longest explanation needs, three
// lines of it and one to spare for the way words wrap, whatever it shows,
// so that the window keeps its size and layout from item to item.
class ExplanationLabel : public WrappingLabel {
public:
    ExplanationLabel()
    {
        // A teacher's "<" or "&" is text, never markup.
        setTextFormat(Qt::PlainText);
        setWordWrap(true);
        setAlignment(Qt::AlignLeft | Qt::AlignTop);
        setMargin(2);
    }
    QSize sizeHint() const override { return reserved(); }
    QSize minimumSizeHint() const override { return reserved(); }
    // With height-for-width off, the layout takes reserved() rather than the wrapped height of the
    // current text, so the label keeps its size from one explanation to the next.
    bool hasHeightForWidth() const override { return false; }

private:
    static constexpr int kLines = 3;
    // The width is a third of the advance of a sample line as long as kLongestExplanation, so such
    // a text fills three lines; the height is four line spacings. Both add the margin and frame on
    // each side. Example: a sample 1500 pixels long gives a width of 500 plus the frame.
    QSize reserved() const
    {
        // Words of an explanation's usual length, as long as the longest one.
        const QString longest = QStringLiteral("After 'if' we use the present simple, not 'will'. ")
                                    .repeated(kLongestExplanation / 50 + 1)
                                    .left(kLongestExplanation);
        const QFontMetrics metrics = fontMetrics();
        const int frame = 2 * (margin() + frameWidth());
        return {metrics.horizontalAdvance(longest) / kLines + frame, (kLines + 1) * metrics.lineSpacing() + frame};
    }
};

} // namespace

// Picks the fill that contrasts more with the window colour, with white text on the dark fill and
// black text on the light one; a tie goes to the dark fill.
FocusFill focusFillOn(const QColor& window)
{
    if (contrastRatio(kDarkFocusFill, window) >= contrastRatio(kLightFocusFill, window))
        return {kDarkFocusFill, Qt::white};
    return {kLightFocusFill, Qt::black};
}

ItemView::ItemView(Feedback feedback, QWidget* parent) : QWidget(parent)
{
    installAccessibleInterfaces();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);

    itemNumberLabel = namedLabel(QStringLiteral("itemNumberLabel"));
    itemDotLabel = namedLabel(QStringLiteral("itemDotLabel"));
    itemDotLabel->setText(QStringLiteral("."));
    // The third argument turns on wrapping for the sentence.
    sentenceLabel = namedLabel(QStringLiteral("sentenceLabel"), false, true);
    // "3." reads as one number: no gap before the dot.
    auto* number = new QHBoxLayout;
    number->setSpacing(0);
    number->addWidget(itemNumberLabel);
    number->addWidget(itemDotLabel);
    auto* sentence = new QHBoxLayout;
    sentence->addLayout(number);
    sentence->setAlignment(number, Qt::AlignTop);
    sentence->addWidget(sentenceLabel, 1);
    // The loudspeaker button is built only when feedback is included; F2 is tied to it later in
    // enableSpeech().
    if (feedback == Feedback::Included) {
        readAloudButton = named(new LoudspeakerButton, QStringLiteral("readAloudButton"));
        sentence->addWidget(readAloudButton, 0, Qt::AlignTop);
        connect(readAloudButton, &QPushButton::clicked, this, &ItemView::readAloud);
    }
    column->addLayout(sentence);

    answerFrame = named(new QFrame, QStringLiteral("answerFrame"));
    answerFrame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    auto* options = new QGridLayout(answerFrame);
    answerGroup = new QButtonGroup(answerFrame);
    for (std::size_t k = 0; k < 4; ++k) {
        const QLatin1String letter(kLetters[k]);
        // The answer buttons are the only controls here created shown. They live in answerFrame,
        // which starts hidden, so they appear when the frame does.
        answerButtons[k] = named(new QRadioButton(answerFrame), QStringLiteral("answerButton") + letter, true);
        // The group id is the option's index, which answerClicked carries.
        answerGroup->addButton(answerButtons[k], int(k));
        letterLabels[k] = namedLabel(QStringLiteral("letterLabel") + letter);
        letterLabels[k]->setText(letter);
        letterLabels[k]->setBuddy(answerButtons[k]);
        fillerLabels[k] = namedLabel(QStringLiteral("fillerLabel") + letter, false, true);
        // A and B on the left, C and D on the right: button, letter, filler.
        const int row = int(k % 2);
        const int column = int(k / 2) * 3;
        // Example: C (k 2) takes row 0, columns 3 to 5; B (k 1) takes row 1, columns 0 to 2.
        options->addWidget(answerButtons[k], row, column, Qt::AlignTop);
        options->addWidget(letterLabels[k], row, column + 1, Qt::AlignTop);
        options->addWidget(fillerLabels[k], row, column + 2);
    }
    // Only the two filler columns stretch, so the buttons and letters keep their width and long
    // fillers wrap.
    options->setColumnStretch(2, 1);
    options->setColumnStretch(5, 1);
    // A fifth button, never put in the layout and left hidden, with id 4. Because the group is
    // exclusive, checking it unchecks all four options, which is how clearAnswer() shows that no
    // answer is chosen.
    noAnswerButton = named(new QRadioButton(answerFrame), QStringLiteral("noAnswerButton"));
    answerGroup->addButton(noAnswerButton, 4);
    noAnswerButton->setChecked(true);
    column->addWidget(answerFrame);
    keepPlaceWhenHidden({itemNumberLabel, itemDotLabel, sentenceLabel, answerFrame});
    // Only ids 0 to 3 are passed on, so the no-answer button never reaches answerClicked.
    connect(answerGroup, &QButtonGroup::idClicked, this, [this](int id) {
        if (id >= 0 && id < 4)
            emit answerClicked(id);
    });

    if (feedback == Feedback::Included)
        column->addWidget(buildFeedbackRow());
    useItemFont({itemNumberLabel, itemDotLabel, sentenceLabel, fillerLabels[0], fillerLabels[1],
                 fillerLabels[2], fillerLabels[3], letterLabels[0], letterLabels[1], letterLabels[2],
                 letterLabels[3]});
    // Each button as tall as its filler's first line, so that its mark sits level with the letter.
    // A button without a text shows its focus small: its letter and filler light up as well.
    for (std::size_t k = 0; k < 4; ++k) {
        answerButtons[k]->setMinimumHeight(letterLabels[k]->sizeHint().height());
        answerButtons[k]->installEventFilter(this);
    }
    announcer = new Announcer(this);
}

QWidget* ItemView::buildFeedbackRow()
{
    auto* area = new QWidget;
    // feedbackArea is kept so that putAboveFeedbackRow() can insert at its top.
    auto* rows = feedbackArea = new QVBoxLayout(area);
    rows->setContentsMargins(0, 0, 0, 0);
    feedbackRow = new QHBoxLayout;
    rows->addLayout(feedbackRow);
    // The green and the red box share one place.
    auto* boxes = new QGridLayout;
    rightBox = verdictBox(QStringLiteral("rightBox"), Shade::RightBox, Shade::RightBoxText);
    wrongBox = verdictBox(QStringLiteral("wrongBox"), Shade::WrongBox, Shade::WrongBoxText);
    // Both boxes share cell 0,0; showVerdict() hides the one that does not apply.
    boxes->addWidget(rightBox, 0, 0, Qt::AlignTop);
    boxes->addWidget(wrongBox, 0, 0, Qt::AlignTop);
    feedbackRow->addLayout(boxes);

    solutionLetterLabel = namedLabel(QStringLiteral("solutionLetterLabel"));
    solutionLetterLabel->setMargin(2);
    solutionSentenceLabel = namedLabel(QStringLiteral("solutionSentenceLabel"), false, true);
    paintShaded(solutionSentenceLabel, Shade::SolutionBack, Shade::SolutionText);
    solutionSentenceLabel->setMargin(2);
    feedbackRow->addWidget(solutionLetterLabel, 0, Qt::AlignTop);
    feedbackRow->addWidget(solutionSentenceLabel, 1);

    explanationLabel = named(new ExplanationLabel, QStringLiteral("explanationLabel"), false);
    rows->addWidget(explanationLabel);
    keepPlaceWhenHidden({rightBox, wrongBox, solutionLetterLabel, solutionSentenceLabel, explanationLabel});
    useItemFont({rightBox, wrongBox, solutionLetterLabel, solutionSentenceLabel});
    return area;
}

// Only focus events on the four answer buttons change anything here; every event is then passed
// on, so the buttons still take and lose their focus.
bool ItemView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        for (std::size_t k = 0; k < 4; ++k) {
            if (watched != answerButtons[k])
                continue;
            const bool focused = event->type() == QEvent::FocusIn;
            // The fill is chosen against answerFrame's window colour at each focus change, so a
            // change of scheme after construction is followed.
            const FocusFill fill = focusFillOn(answerFrame->palette().color(QPalette::Window));
            for (QLabel* label : {letterLabels[k], fillerLabels[k]}) {
                QPalette lit;   // nothing of its own: the window's colours again
                if (focused) {
                    lit = label->palette();
                    lit.setColor(QPalette::Window, fill.background);
                    lit.setColor(QPalette::WindowText, fill.text);
                }
                // On focus out, the empty palette gives the labels their inherited colours back,
                // and autofill is turned off so that no background is painted.
                label->setPalette(lit);
                label->setAutoFillBackground(focused);
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Sets every text that depends on the working language through the given lookup from text id to
// string.
void ItemView::applyTexts(const std::function<QString(TextId)>& text)
{
    answerFrame->setAccessibleName(text(TextId::AnswersGroup));
    solutionWord = text(TextId::SolutionCaption);
    if (speech && readAloudButton) {
        // With speech, the tooltip and description give the usual tip when the status is Ready,
        // and otherwise say why reading is not available. They are set only if enableSpeech() has
        // run before this call.
        TextId said = TextId::ReadAloudTip;
        switch (speech->status()) {
        case SpeechStatus::Ready: break;
        case SpeechStatus::NoEngine: said = TextId::SpeechNoEngine; break;
        case SpeechStatus::NoEnglishVoice: said = TextId::SpeechNoEnglishVoice; break;
        case SpeechStatus::EngineFailed: said = TextId::SpeechEngineFailed; break;
        }
        readAloudButton->setAccessibleName(text(TextId::ReadAloudButton));
        readAloudButton->setToolTip(text(said));
        readAloudButton->setAccessibleDescription(text(said));
    }
    // Returns here when rightBox is not set, leaving no verdict texts to fill.
    if (!rightBox)
        return;
    // A tick and a cross that read in grey as well as in colour.
    rightBox->setText(QString(QChar(0x2713)) + QLatin1Char(' ') + text(TextId::RightMark));
    rightBox->setAccessibleName(text(TextId::RightMark));
    wrongBox->setText(QString(QChar(0x2717)) + QLatin1Char(' ') + text(TextId::WrongMark));
    wrongBox->setAccessibleName(text(TextId::WrongMark));
    // Both boxes get the wider of their two hint widths, so they take the same space whichever one
    // shows.
    const int width = qMax(rightBox->sizeHint().width(), wrongBox->sizeHint().width());
    rightBox->setMinimumWidth(width);
    wrongBox->setMinimumWidth(width);
}

void ItemView::putAboveFeedbackRow(QWidget* widget)
{
    // Index 0 puts the widget above the feedback row, the area's first item.
    feedbackArea->insertWidget(0, widget);
}

void ItemView::announceAlso(std::initializer_list<QLabel*> labels)
{
    // Replaces, rather than adds to, the labels read after the options in itemText().
    alsoAnnounced.assign(labels);
}

// Maps a single typed letter a to d, without Ctrl, Alt or Meta, to answer index 0 to 3. Shift is
// not refused, but an upper-case letter falls outside the range: "b" gives 1 and "B" gives none.
std::optional<int> answerForKey(const QString& text, Qt::KeyboardModifiers modifiers)
{
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return std::nullopt;
    if (text.size() != 1)
        return std::nullopt;
    const char16_t c = text.at(0).unicode();
    if (c < u'a' || c > u'd')
        return std::nullopt;
    return int(c - u'a');
}

void ItemView::itemChanged()
{
    // A new item starts without the right sentence shown, so readAloud() goes back to the sentence
    // with its blank.
    rightSentenceShown = false;
    if (speech)
        speech->stop();
    for (std::size_t k = 0; k < 4; ++k) {
        const QString filler = trimmed(fillerLabels[k]);
        const QString letter = QLatin1String(kLetters[k]);
        // Each option's accessible name is its letter and filler, such as "A: went", or the letter
        // alone when the filler is empty.
        answerButtons[k]->setAccessibleName(filler.isEmpty() ? letter : letter + QStringLiteral(": ") + filler);
    }
    // Several itemChanged() calls before the event loop turns give one announcement: the flag
    // stops a second call from being queued.
    if (itemSpeechPending)
        return;
    itemSpeechPending = true;
    // Queued, so the announcement reads the labels after the rest of the current handler has
    // filled them and shown the sentence.
    QMetaObject::invokeMethod(this, [this] { speakItem(); }, Qt::QueuedConnection);
}

void ItemView::speakItem()
{
    itemSpeechPending = false;
    // Nothing is announced while the sentence is hidden in its window.
    if (sentenceLabel->isVisibleTo(window()))
        announce(itemText());
}

QString ItemView::itemText() const
{
    // Example: number "3" gives a first line of "3. " and the sentence, then each option's
    // accessible name on a line of its own.
    QStringList lines{trimmed(itemNumberLabel) + QStringLiteral(". ") + trimmed(sentenceLabel)};
    for (QRadioButton* button : answerButtons)
        lines << button->accessibleName();
    QStringList also;
    // Extra labels are read only while visible, joined on one last line.
    for (QLabel* label : alsoAnnounced)
        if (label->isVisibleTo(window()))
            also << trimmed(label);
    if (!also.isEmpty())
        lines << also.join(QLatin1Char(' '));
    return lines.join(QLatin1Char('\n'));
}

void ItemView::clearAnswer()
{
    // Checking the hidden button clears the four options through the exclusive group.
    noAnswerButton->setChecked(true);
}

// Hides the box that does not apply and calls notify() on the other. The right sentence is spoken
// by itself only at the first right verdict for the item, and only when the learner's settings ask
// for it.
void ItemView::showVerdict(bool right)
{
    (right ? wrongBox : rightBox)->hide();
    static_cast<NoticeLabel*>(right ? rightBox : wrongBox)->notify();
    if (right && !rightSentenceShown) {
        rightSentenceShown = true;
        if (speechSettings && speechSettings->speakByItself)
            speakRightSentence(false, true);
    }
}

void ItemView::showSolution(bool withExplanation)
{
    solutionLetterLabel->show();
    solutionSentenceLabel->show();
    // The announcement is the solution caption and letter, then the right sentence, then the
    // explanation when asked for, each on its own line.
    QString said = solutionWord + QLatin1Char(' ') + trimmed(solutionLetterLabel) + QLatin1Char('\n')
                   + trimmed(solutionSentenceLabel);
    if (withExplanation) {
        explanationLabel->setText(explanationText);
        explanationLabel->show();
        said += QLatin1Char('\n') + trimmed(explanationLabel);
    }
    announce(said);
    // The sentence is spoken by itself only if neither showVerdict() nor an earlier call has
    // already marked it shown for this item.
    const bool spokenBefore = rightSentenceShown;
    rightSentenceShown = true;
    if (!spokenBefore && speechSettings && speechSettings->speakByItself)
        speakRightSentence(false, true);
}

void ItemView::setExplanation(const QString& text)
{
    // Example: if the limit were 200, a 250-character explanation would keep its first 200
    // characters and gain an ellipsis, 201 in all.
    explanationText = text.size() <= kLongestExplanation ? text : text.left(kLongestExplanation) + QChar(0x2026);
    explanationLabel->setText(explanationText);
}

void ItemView::showExplanation()
{
    explanationLabel->setText(explanationText);
    explanationLabel->show();
    announce(trimmed(explanationLabel));
}

void ItemView::showNote(const QString& note)
{
    // A filler without a note leaves no other filler's note standing.
    if (note.isEmpty()) {
        explanationLabel->hide();
        return;
    }
    // A note is shorter than the place kept for the longest explanation.
    explanationLabel->setText(note.left(kLongestExplanation));
    explanationLabel->show();
    announce(trimmed(explanationLabel));
}

// The explanation takes precedence over a note. With neither, the line is hidden and keeps its old
// text.
void ItemView::keepTeachingLine(bool explanation, const QString& note)
{
    if (explanation)
        explanationLabel->setText(explanationText);
    else if (!note.isEmpty())
        explanationLabel->setText(note.left(kLongestExplanation));
    explanationLabel->setVisible(explanation || !note.isEmpty());
}

void ItemView::announce(const QString& text)
{
    // A lead from announceWithNext() comes first, on its own line, and is cleared, so it is said
    // only once.
    announcer->announce(pendingLead.isEmpty() ? text : std::exchange(pendingLead, QString()) + QLatin1Char('\n') + text);
}

void ItemView::announceWithNext(const QString& lead)
{
    pendingLead = lead;
    // Twice queued, so that it comes after an item's speech queued by the
    // rest of this handler, which takes the lead when there is one.
    QMetaObject::invokeMethod(
        this,
        [this] {
            QMetaObject::invokeMethod(
                this,
                [this] {
                    // When announce() has already taken the lead, pendingLead is empty here and
                    // nothing more is said.
                    if (!pendingLead.isEmpty())
                        announcer->announce(std::exchange(pendingLead, QString()));
                },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

void ItemView::enableSpeech(Speech& speechService, const LearnerSettings& settings)
{
    // Without the loudspeaker button there is nothing to enable, and speech stays unset.
    if (!readAloudButton)
        return;
    speech = &speechService;
    speechSettings = &settings;
    // The button shows even when no voice is ready, but disabled.
    readAloudButton->setEnabled(speech->status() == SpeechStatus::Ready);
    readAloudButton->setVisible(true);
    // F2 works anywhere in the window; the shortcut is parented to the button and goes with it.
    auto* key = new QShortcut(QKeySequence(Qt::Key_F2), readAloudButton);
    key->setContext(Qt::WindowShortcut);
    connect(key, &QShortcut::activated, this, &ItemView::readAloud);
    // A window closed while the voice reads leaves no voice behind.
    connect(this, &QObject::destroyed, qApp, [s = speech] { s->stop(); });
}

void ItemView::readAloud()
{
    if (!speech || !readAloudButton->isEnabled() || !sentenceLabel->isVisibleTo(window()))
        return;
    // Once a solution has shown, the right sentence is read with its explanation; before that, the
    // item's sentence is read with its blank through sentenceWithBlank().
    if (rightSentenceShown)
        speakRightSentence(true, false);
    else
        say({sentenceWithBlank(trimmed(sentenceLabel))}, false);
}

void ItemView::speakRightSentence(bool withExplanation, bool afterNotice)
{
    if (!speech || speech->status() != SpeechStatus::Ready)
        return;
    QStringList parts{trimmed(solutionSentenceLabel)};
    // The explanation is added only while it is visible and the label still holds it, not a note
    // that took its place.
    if (withExplanation && explanationLabel->isVisibleTo(window()) && !explanationText.isEmpty()
        && explanationLabel->text() == explanationText)
        parts << explanationText;
    say(parts, afterNotice);
}

// The parts, a British English locale, the learner's rate and whether to wait after a notice go to
// speech in one request; speechSettings is set together with speech in enableSpeech().
void ItemView::say(const QStringList& parts, bool afterNotice)
{
    // English whatever the working language: the items are English.
    speech->say({parts, QLocale(QLocale::English, QLocale::UnitedKingdom), speechSettings->speechRate, afterNotice});
}

} // namespace tq
