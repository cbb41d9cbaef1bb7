#pragma once

#include <QString>

namespace tq::shell {

// The stems of the main menu's two menu item arrays: the database files and
// the working languages.
inline constexpr const char* kDatabaseFileAction = "databaseFileAction";
inline constexpr const char* kWorkingLanguageAction = "workingLanguageAction";

// The objectName of item k of a menu item array: "databaseFileAction_2",
// "workingLanguageAction_0".
QString itemName(const char* array, int k);

// Working-language menu item (0..3: English, Magyar, Français, Español) ->
// language base, the same mapping as the start screen's buttons.
int langBaseForMenuItem(int item);
// The working-language item for a language base; -1 for none.
int menuItemForLangBase(int langBase);
// The database menu item of the slot in force; slot 0 counts as slot 1.
int menuItemForSlot(int slot);

// A database menu item's text, and the bank's name beside "selected", in
// the working language. The third bank is named after its author in every
// language, fully when chosen from the menu and shortened at load, as stored.
QString bankMenuItemText(int item, int langBase);
QString bankShownName(int item, int langBase, bool chosenFromMenu);

} // namespace tq::shell
