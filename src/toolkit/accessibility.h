#pragma once

#include <QColor>
#include <QLabel>
#include <QString>
#include <QWidget>
#include <initializer_list>

namespace tq {

// What a screen reader hears (Qt accessibility, AT-SPI on Linux) from the
// toolkit's own widgets. Registered once, by the first of them that is built.
void installAccessibleInterfaces();

// The contrast ratio of two colours as WCAG 2.1 defines it: 1 (none) to 21.
// Text needs 4.5 against its background (AA), large text 3.
double contrastRatio(const QColor& a, const QColor& b);

// A label that a screen reader speaks as soon as it appears: it reports the
// role Notification, and notify() shows it afresh, so that the reader speaks
// it again even when it was already on the screen.
class NoticeLabel : public QLabel {
    Q_OBJECT
public:
    explicit NoticeLabel(QWidget* parent = nullptr);
    void notify();
};

// Speaks a text without showing anything: a notice of no size whose
// accessible name is the text.
class Announcer : public NoticeLabel {
    Q_OBJECT
public:
    explicit Announcer(QWidget* parent);
    void announce(const QString& text);
};

// A heading in a longer text: read with the role Heading, so that a screen
// reader can jump from one heading to the next.
class HeadingLabel : public QLabel {
    Q_OBJECT
public:
    explicit HeadingLabel(const QString& text, QWidget* parent = nullptr);
};

// Labels read together as one text ("3 / 7"): the screen reader sees one
// static text made of the shown labels' texts, not three loose pieces.
class LabelRow : public QWidget {
    Q_OBJECT
public:
    explicit LabelRow(std::initializer_list<QLabel*> labels, QWidget* parent = nullptr);
    QString shownText() const;
};

} // namespace tq
