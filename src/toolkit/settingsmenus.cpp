/*
 * Builds the learner's Speech and Colours submenus into a given menu and wires each item, so that
 * a choice updates ctx.state.settings, writes the settings and, for colours, applies the scheme at
 * once. addSettingsMenus creates items that have object names but no texts; applySettingsMenuTexts
 * fills in those texts and must run after it, because it uses every pointer that addSettingsMenus
 * sets. The handlers capture ctx by reference, so the AppContext must outlive the menus.
 */
#include "settingsmenus.h"

#include "appcontext.h"
#include "controls.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

namespace tq {

namespace {

void keep(const AppContext& ctx)
{
    // A folder that cannot be written keeps the choice for this run only.
    if (!ctx.state.settingsPath.isEmpty())
        writeLearnerSettings(ctx.state.settingsPath, ctx.state.settings);
}

// Creates N checkable items named name plus index (for example "speechRateAction_0" to
// "speechRateAction_2") and stores them in actions. It checks the item whose index equals
// `checked`; a value outside 0..N-1 leaves none checked. The group, owned by menu, unchecks the
// others when one is checked.
template <std::size_t N>
void makeExclusive(QMenu* menu, std::array<QAction*, N>& actions, const QString& name, int checked,
                   const std::function<void(int)>& choose)
{
    auto* group = new QActionGroup(menu);
    for (std::size_t i = 0; i < N; ++i) {
        actions[i] = namedItem(menu, name + QString::number(i));
        actions[i]->setCheckable(true);
        actions[i]->setChecked(int(i) == checked);
        group->addAction(actions[i]);
        // triggered rather than toggled, so only the learner's pick calls choose; the setChecked
        // above and the group's unchecking of siblings do not.
        QObject::connect(actions[i], &QAction::triggered, menu, [choose, i] { choose(int(i)); });
    }
}

} // namespace

SettingsMenus addSettingsMenus(QMenu* menu, AppContext& ctx)
{
    SettingsMenus menus;
    LearnerSettings& settings = ctx.state.settings;
    menus.speechMenu = namedSubmenu(menu, QStringLiteral("speechMenu"));
    menus.speakByItselfAction = namedItem(menus.speechMenu, QStringLiteral("speakByItselfAction"));
    menus.speakByItselfAction->setCheckable(true);
    menus.speakByItselfAction->setChecked(settings.speakByItself);
    // Connected after the setChecked above, so building the menu writes no settings.
    QObject::connect(menus.speakByItselfAction, &QAction::toggled, menus.speechMenu, [&ctx](bool on) {
        ctx.state.settings.speakByItself = on;
        keep(ctx);
    });
    // An empty section serves as the speed heading; applySettingsMenuTexts gives it its text.
    menus.speechSpeedSection = menus.speechMenu->addSection(QString());
    // The enum's order (Slow 0, Moderate 1, Natural 2) is the array's order, so int(rate) is the
    // index to check and SpeechRate(i) turns it back.
    makeExclusive(menus.speechMenu, menus.speechRateActions, QStringLiteral("speechRateAction_"),
                  int(settings.speechRate), [&ctx](int i) {
                      ctx.state.settings.speechRate = SpeechRate(i);
                      keep(ctx);
                  });

    menus.colourSchemeMenu = namedSubmenu(menu, QStringLiteral("colourSchemeMenu"));
    makeExclusive(menus.colourSchemeMenu, menus.schemeActions, QStringLiteral("schemeAction_"),
                  int(settings.scheme), [&ctx](int i) {
                      // Assigned before applyChosenScheme, which reads the scheme from the
                      // settings.
                      ctx.state.settings.scheme = SchemeChoice(i);
                      keep(ctx);
                      applyChosenScheme(ctx);
                  });
    return menus;
}

void applySettingsMenuTexts(const SettingsMenus& menus, const AppContext& ctx)
{
    menus.speechMenu->setTitle(ctx.text(TextId::SpeechMenu));
    menus.speakByItselfAction->setText(ctx.text(TextId::SpeakByItselfAction));
    menus.speechSpeedSection->setText(ctx.text(TextId::SpeechSpeedHeading));
    const TextId rates[] = {TextId::SpeechRateSlow, TextId::SpeechRateModerate, TextId::SpeechRateNatural};
    for (std::size_t i = 0; i < 3; ++i)
        menus.speechRateActions[i]->setText(ctx.text(rates[i]));
    menus.colourSchemeMenu->setTitle(ctx.text(TextId::ColourSchemeMenu));
    const TextId schemes[] = {TextId::SchemeSystem, TextId::SchemeLight, TextId::SchemeDark};
    for (std::size_t i = 0; i < 3; ++i)
        menus.schemeActions[i]->setText(ctx.text(schemes[i]));
}

// Combines the stored choice with the desktop's scheme through effectiveScheme, so callers store a
// new choice first.
void applyChosenScheme(const AppContext& ctx)
{
    applyScheme(effectiveScheme(ctx.state.settings.scheme, ctx.state.desktopScheme));
}

} // namespace tq
