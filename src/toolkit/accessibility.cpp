#include "accessibility.h"

#include "clicklabel.h"
#include "windowutil.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QHBoxLayout>
#include <cmath>

namespace tq {

namespace {

double luminance(const QColor& colour)
{
    auto linear = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

// A notice speaks its name, or its text when it has no name of its own.
class NoticeAccessible : public QAccessibleWidget {
public:
    explicit NoticeAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<const QLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

// A label's own text is its name, as for any label.
class LabelAccessible : public QAccessibleWidget {
public:
    LabelAccessible(QWidget* w, QAccessible::Role role) : QAccessibleWidget(w, role) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<const QLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

// One static text without children, so that the pieces are not read again one by one.
class LabelRowAccessible : public QAccessibleWidget {
public:
    explicit LabelRowAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<const LabelRow*>(widget())->shownText();
        return QAccessibleWidget::text(t);
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
};

// The countdown reports whole seconds left, not the bar's milliseconds.
class GaugeAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit GaugeAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::ProgressBar) {}

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return QString::number(gauge()->secondsLeft());
        return QAccessibleWidget::text(t);
    }
    QVariant currentValue() const override { return gauge()->secondsLeft(); }
    void setCurrentValue(const QVariant&) override {}   // the time is not the learner's to set
    QVariant maximumValue() const override { return (gauge()->timeAllowed() + 999) / 1000; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

private:
    const Gauge* gauge() const { return static_cast<const Gauge*>(widget()); }
};

// A clickable label is read as what it does: a link that shows text, a
// button that shows a picture; either is pressed like one.
class ClickLabelAccessible : public QAccessibleWidget {
public:
    explicit ClickLabelAccessible(QWidget* w)
        : QAccessibleWidget(w, static_cast<QLabel*>(w)->text().isEmpty() ? QAccessible::Button : QAccessible::Link)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<const QLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
    QAccessible::Role role() const override
    {
        return static_cast<const QLabel*>(widget())->text().isEmpty() ? QAccessible::Button : QAccessible::Link;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override
    {
        if (action == pressAction())
            static_cast<ClickLabel*>(widget())->click();
    }
};

QAccessibleInterface* toolkitInterface(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1String("tq::NoticeLabel"))
        return new NoticeAccessible(widget);
    if (className == QLatin1String("tq::HeadingLabel"))
        return new LabelAccessible(widget, QAccessible::Heading);
    if (className == QLatin1String("tq::LabelRow"))
        return new LabelRowAccessible(widget);
    if (className == QLatin1String("tq::Gauge"))
        return new GaugeAccessible(widget);
    if (className == QLatin1String("tq::ClickLabel"))
        return new ClickLabelAccessible(widget);
    // A plain widget made a window is read as a window, like the main windows.
    if (className == QLatin1String("QWidget") && widget->isWindow())
        return new QAccessibleWidget(widget, QAccessible::Window);
    return nullptr;
}

} // namespace

double contrastRatio(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

void installAccessibleInterfaces()
{
    static bool installed = false;
    if (!installed)
        QAccessible::installFactory(toolkitInterface);
    installed = true;
}

NoticeLabel::NoticeLabel(QWidget* parent) : QLabel(parent)
{
    installAccessibleInterfaces();
}

void NoticeLabel::notify()
{
    // Hidden and shown again: a screen reader speaks a notice when it appears.
    hide();
    show();
    // Shown again where it already stood, it may not count as changed on
    // screen; its next paint must draw it all the same.
    update();
}

Announcer::Announcer(QWidget* parent) : NoticeLabel(parent)
{
    setFixedSize(0, 0);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void Announcer::announce(const QString& text)
{
    setAccessibleName(text);
    notify();
}

HeadingLabel::HeadingLabel(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    installAccessibleInterfaces();
}

LabelRow::LabelRow(std::initializer_list<QLabel*> labels, QWidget* parent) : QWidget(parent)
{
    installAccessibleInterfaces();
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    for (QLabel* label : labels)
        row->addWidget(label);
}

QString LabelRow::shownText() const
{
    QStringList parts;
    for (const QLabel* label : findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
        if (!label->isHidden() && !label->text().isEmpty())
            parts << label->text();
    return parts.join(QLatin1Char(' '));
}

} // namespace tq
