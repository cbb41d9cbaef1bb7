/*
 * Gives each Shade a fixed light and dark colour and builds the application palette of a scheme
 * from them. The scheme in force is not stored anywhere: currentScheme reads it back from the
 * lightness of the application palette's window colour, so applyScheme alone switches it. Widgets
 * passed to followScheme or paintShaded get a SchemeFollower child that reruns their restyle
 * whenever a palette change brings a different scheme. colourPairs lists the ink and paper shades
 * that must reach a contrast ratio, to be checked in both schemes.
 */
#include "colourscheme.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace tq {

namespace {

// One row of kShades: the same shade's colour in each scheme, written as 0xRRGGBB.
struct ShadeValues {
    Shade which;
    QRgb light;
    QRgb dark;
};

// Light values are the ones the program always had; the dark ones keep the
// same meaning (green right, red wrong, yellowish solution, cyan About) on
// dark ground. docs/colours.md lists every pair and its ratio.
const ShadeValues kShades[] = {
    {Shade::Window, 0xefefef, 0x2b2b2b},
    {Shade::WindowText, 0x000000, 0xececec},
    {Shade::Base, 0xffffff, 0x1e1e1e},
    {Shade::Text, 0x000000, 0xececec},
    {Shade::Button, 0xefefef, 0x4a4a4a},
    {Shade::ButtonText, 0x000000, 0xececec},
    {Shade::Highlight, 0x1f5fa8, 0x5b9bf0},
    {Shade::HighlightedText, 0xffffff, 0x000000},
    {Shade::DisabledText, 0x4a4a4a, 0xb4b4b4},
    {Shade::RightBox, 0x00c000, 0x2e7d32},
    {Shade::RightBoxText, 0x000000, 0xffffff},
    {Shade::WrongBox, 0xe00000, 0xc62828},
    {Shade::WrongBoxText, 0xffffff, 0xffffff},
    {Shade::SolutionBack, 0xffffc0, 0x4d4a1f},
    {Shade::SolutionText, 0x000000, 0xfffbe0},
    {Shade::TaskScreen, 0xc0c0c0, 0x333333},
    {Shade::MenuScreen, 0xa8a8a8, 0x303030},
    {Shade::SplashScreen, 0xd4d4d4, 0x3a3a3a},
    {Shade::StatusBox, 0x767676, 0x767676},
    {Shade::StatusBoxText, 0xffffff, 0xffffff},
    {Shade::LinkBox, 0x404040, 0x404040},
    {Shade::LinkBoxText, 0xffffff, 0xffffff},
    {Shade::TaskLink, 0x000080, 0x9ecbff},
    {Shade::AboutScreen, 0x008080, 0x0a4d4d},
    {Shade::AboutText, 0xffffff, 0xf0f0f0},
    {Shade::HelpPaper, 0xffffd8, 0x34311c},
    {Shade::HelpText, 0x000000, 0xf5f0c8},
    {Shade::GridBox, 0x202020, 0x202020},
    {Shade::GridBoxText, 0xffffff, 0xffffff},
    {Shade::ChartPlot, 0xffffff, 0x1e1e1e},
    {Shade::ChartInk, 0x202020, 0xe8e8e8},
    {Shade::ChartAxis, 0x6e6e6e, 0x9a9a9a},
    {Shade::ChartGrid, 0xdddddd, 0x3a3a3a},
    {Shade::ChartScore, 0x1f4e9c, 0x7aa7ff},
    {Shade::ChartAverage, 0x9a4a00, 0xf0a040},
    {Shade::TableSelection, 0x1f4e9c, 0x2f5fb0},
    {Shade::TableSelectionText, 0xffffff, 0xffffff},
};

// Calls its widget's restyle again after every change of the application palette.
class SchemeFollower : public QObject {
public:
    // Parented to the widget, so the filter lives exactly as long as the widget; the first restyle
    // runs at once, and styledFor_ already holds the scheme in force at construction.
    SchemeFollower(QWidget* widget, std::function<void(QWidget*)> restyle)
        : QObject(widget), widget_(widget), restyle_(std::move(restyle))
    {
        widget->installEventFilter(this);
        restyle_(widget_);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A window hears of the new application palette, its children only
        // of their own palette changing; the restyle itself changes it too.
        const QEvent::Type type = event->type();
        // Only a change of scheme restyles. The restyle itself calls setPalette, which sends
        // PaletteChange back here; comparing with styledFor_ keeps that from looping.
        if (watched == widget_ && (type == QEvent::ApplicationPaletteChange || type == QEvent::PaletteChange)
            && currentScheme() != styledFor_) {
            // Set before restyle_ runs, so the PaletteChange sent during the call is already
            // ignored.
            styledFor_ = currentScheme();
            restyle_(widget_);
        }
        // Returning false lets the widget still handle every event itself.
        return false;
    }

private:
    QWidget* widget_;
    std::function<void(QWidget*)> restyle_;
    Scheme styledFor_ = currentScheme();
};

} // namespace

QColor shade(Shade which, Scheme scheme)
{
    // Linear search over kShades; a Shade missing from the table yields an invalid QColor.
    for (const ShadeValues& s : kShades)
        if (s.which == which)
            return QColor::fromRgb(scheme == Scheme::Dark ? s.dark : s.light);
    return {};
}

Scheme effectiveScheme(SchemeChoice choice, Scheme desktop)
{
    // An explicit choice wins; System defers to the desktop, e.g. System with a Dark desktop gives
    // Dark.
    switch (choice) {
    case SchemeChoice::Light: return Scheme::Light;
    case SchemeChoice::Dark: return Scheme::Dark;
    case SchemeChoice::System: break;
    }
    return desktop;
}

QPalette schemePalette(Scheme scheme)
{
    auto c = [scheme](Shade s) { return shade(s, scheme); };
    const QColor window = c(Shade::Window);
    const bool dark = scheme == Scheme::Dark;
    // The nine-colour QPalette constructor takes windowText, button, light, dark, mid, text,
    // brightText, base and window in that order. The bevel shades light, dark and mid, and
    // brightText, have no Shade, so they are fixed per scheme here.
    QPalette p(c(Shade::WindowText), c(Shade::Button), dark ? QColor(0x5a, 0x5a, 0x5a) : QColor(Qt::white),
               dark ? QColor(0x1a, 0x1a, 0x1a) : QColor(0x9f, 0x9f, 0x9f),
               dark ? QColor(0x8a, 0x8a, 0x8a) : QColor(0xb8, 0xb8, 0xb8), c(Shade::Text), Qt::white,
               c(Shade::Base), window);
    p.setColor(QPalette::AlternateBase, dark ? QColor(0x26, 0x26, 0x26) : QColor(0xf7, 0xf7, 0xf7));
    p.setColor(QPalette::Highlight, c(Shade::Highlight));
    p.setColor(QPalette::HighlightedText, c(Shade::HighlightedText));
    p.setColor(QPalette::ToolTipBase, dark ? QColor(0x3c, 0x3c, 0x3c) : QColor(0xff, 0xff, 0xdc));
    p.setColor(QPalette::ToolTipText, c(Shade::Text));
    p.setColor(QPalette::PlaceholderText, c(Shade::DisabledText));
    p.setColor(QPalette::Link, dark ? QColor(0x9e, 0xcb, 0xff) : QColor(0x00, 0x00, 0xcc));
    p.setColor(QPalette::LinkVisited, dark ? QColor(0xd0, 0xa8, 0xff) : QColor(0x55, 0x1a, 0x8b));
    // DisabledText applies in the Disabled group only; the Active and Inactive groups keep the
    // normal text colours.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, c(Shade::DisabledText));
    p.setColor(QPalette::Disabled, QPalette::Highlight, dark ? QColor(0x55, 0x55, 0x55) : QColor(0x9f, 0x9f, 0x9f));
    return p;
}

void applyScheme(Scheme scheme)
{
    QApplication::setPalette(schemePalette(scheme));
}

Scheme currentScheme()
{
    // Lightness below one half counts as dark, e.g. the dark Window 0x2b2b2b has lightness about
    // 0.17 and the light 0xefefef about 0.94. A palette set by anything else is classed the same
    // way.
    const QColor window = QApplication::palette().color(QPalette::Window);
    return window.lightnessF() < 0.5 ? Scheme::Dark : Scheme::Light;
}

void followScheme(QWidget* widget, std::function<void(QWidget*)> restyle)
{
    // The follower's QObject parent is the widget, which deletes it.
    new SchemeFollower(widget, std::move(restyle));
}

void paintShaded(QWidget* widget, Shade background, Shade text)
{
    followScheme(widget, [background, text](QWidget* w) {
        // The scheme is read each time the restyle runs rather than captured, so it always matches
        // the palette in force.
        const Scheme scheme = currentScheme();
        QPalette palette = w->palette();
        palette.setColor(QPalette::Window, shade(background, scheme));
        palette.setColor(QPalette::WindowText, shade(text, scheme));
        w->setPalette(palette);
    });
    // Without autoFillBackground a plain QWidget does not paint its Window colour, so the
    // background shade would not show.
    widget->setAutoFillBackground(true);
}

void paintShaded(QWidget* widget, Shade background)
{
    followScheme(widget, [background](QWidget* w) {
        QPalette palette = w->palette();
        palette.setColor(QPalette::Window, shade(background, currentScheme()));
        w->setPalette(palette);
    });
    widget->setAutoFillBackground(true);
}

const std::vector<ColourPair>& colourPairs()
{
    // Static, so the list is built once and the returned reference stays valid. The pairs needing
    // 3.0 are the focus frame, focus marks and chart marks; every text pair needs 4.5.
    static const std::vector<ColourPair> pairs{
        {"window text", Shade::WindowText, Shade::Window, 4.5},
        {"greyed text", Shade::DisabledText, Shade::Window, 4.5},
        {"field text", Shade::Text, Shade::Base, 4.5},
        {"button caption", Shade::ButtonText, Shade::Button, 4.5},
        {"selected text", Shade::HighlightedText, Shade::Highlight, 4.5},
        {"right box", Shade::RightBoxText, Shade::RightBox, 4.5},
        {"wrong box", Shade::WrongBoxText, Shade::WrongBox, 4.5},
        {"solution sentence", Shade::SolutionText, Shade::SolutionBack, 4.5},
        {"text on the Test and review windows", Shade::WindowText, Shade::TaskScreen, 4.5},
        {"greyed text on the Test and review windows", Shade::DisabledText, Shade::TaskScreen, 4.5},
        {"text on the main menu", Shade::WindowText, Shade::MenuScreen, 4.5},
        {"text on the background screen", Shade::WindowText, Shade::SplashScreen, 4.5},
        {"selected database", Shade::StatusBoxText, Shade::StatusBox, 4.5},
        {"shuffle link", Shade::LinkBoxText, Shade::LinkBox, 4.5},
        {"failed-items link", Shade::TaskLink, Shade::TaskScreen, 4.5},
        {"About window", Shade::AboutText, Shade::AboutScreen, 4.5},
        {"How-to text", Shade::HelpText, Shade::HelpPaper, 4.5},
        {"How-to focus frame", Shade::HelpText, Shade::HelpPaper, 3.0},
        {"database record box", Shade::GridBoxText, Shade::GridBox, 4.5},
        {"chart words", Shade::ChartInk, Shade::ChartPlot, 4.5},
        {"chart axis labels", Shade::ChartAxis, Shade::ChartPlot, 4.5},
        {"score line and bars", Shade::ChartScore, Shade::ChartPlot, 3.0},
        {"moving average line", Shade::ChartAverage, Shade::ChartPlot, 3.0},
        {"selected table row", Shade::TableSelectionText, Shade::TableSelection, 4.5},
        {"focus mark on a window", Shade::Highlight, Shade::Window, 3.0},
        {"focus mark on a Test or review window", Shade::Highlight, Shade::TaskScreen, 3.0},
    };
    return pairs;
}

} // namespace tq
