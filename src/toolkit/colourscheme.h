#pragma once

#include <QColor>
#include <QPalette>
#include <functional>
#include <vector>

class QWidget;

namespace tq {

// Qt 6.4 has no colour-scheme API of its own: the scheme is the application
// palette, set from the desktop's wish (see desktopscheme.h) or the learner's
// choice, and every colour the screens set in code has a light and a dark
// value here.
enum class Scheme { Light, Dark };
enum class SchemeChoice { System, Light, Dark };

// The colours set in code, by what they are for.
enum class Shade {
    Window, WindowText,                 // the application palette's own
    Base, Text, Button, ButtonText, Highlight, HighlightedText, DisabledText,
    RightBox, RightBoxText, WrongBox, WrongBoxText,
    SolutionBack, SolutionText,
    TaskScreen,                         // the Test and review windows' grey
    MenuScreen,                         // the main menu and language windows
    SplashScreen,                       // the background screen
    StatusBox, StatusBoxText,           // the main menu's selected database
    LinkBox, LinkBoxText,               // the main menu's shuffle link
    TaskLink,                           // the Test's failed-items link
    AboutScreen, AboutText,
    HelpPaper, HelpText,
    GridBox, GridBoxText,               // the database screen's record box
    ChartPlot, ChartInk, ChartAxis, ChartGrid, ChartScore, ChartAverage,
    TableSelection, TableSelectionText,
};

QColor shade(Shade which, Scheme scheme);
Scheme effectiveScheme(SchemeChoice choice, Scheme desktop);
// The application palette of each scheme.
QPalette schemePalette(Scheme scheme);
// Sets the application palette; every widget painted with paintShaded() or
// followScheme() takes the new scheme at once.
void applyScheme(Scheme scheme);
// The scheme in force, read from the application palette.
Scheme currentScheme();

// Runs `restyle` now and again whenever the application palette changes, for
// as long as the widget lives.
void followScheme(QWidget* widget, std::function<void(QWidget*)> restyle);
// Fills the widget's background with `background` and gives its text `text`,
// in the scheme in force and in every later one.
void paintShaded(QWidget* widget, Shade background, Shade text);
void paintShaded(QWidget* widget, Shade background);

// Every pair of colours a learner reads or needs to see, in both schemes:
// text needs 4.5:1, a control, focus mark or chart mark 3:1 (WCAG 2.1 AA).
struct ColourPair {
    const char* what;
    Shade ink;
    Shade paper;
    double needed;
};
const std::vector<ColourPair>& colourPairs();

} // namespace tq
