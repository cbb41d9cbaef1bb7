/*
 * Maps main-menu item indexes to language bases, database slots and bank names. The
 * working-language items 0..3 follow kMenuLanguages. Banks 0, 1 and 3 take their texts from the
 * text table, while bank 2 keeps the captions stored in databaseList.
 */
#include "mainmenurules.h"

#include "data/questionstore.h"
#include "text/texttable.h"

#include <optional>

namespace tq::shell {
namespace {

const int kMenuLanguages[] = {English, Hungarian, French, Spanish};

} // namespace

QString itemName(const char* array, int k)
{
    // For example ("databaseFileAction", 2) gives "databaseFileAction_2".
    return QStringLiteral("%1_%2").arg(QLatin1String(array)).arg(k);
}

int langBaseForMenuItem(int item)
{
    // There is no bounds check here, so item must be 0..3.
    return kMenuLanguages[item];
}

int menuItemForLangBase(int langBase)
{
    for (int i = 0; i < 4; ++i) {
        if (kMenuLanguages[i] == langBase)
            return i;
    }
    // Any base not in the four-item table, including 0, gives -1, and the caller then checks no
    // language item.
    return -1;
}

int menuItemForSlot(int slot)
{
    // Slots 0 and 1 both map to item 0, and slot n above 1 maps to item n-1, for example slot 3 to
    // item 2.
    return slot <= 1 ? 0 : slot - 1;
}

namespace {

struct BankTexts {
    TextId menuItem, name;
};

// Menu items 0, 1 and 3; item 2 keeps its stored texts.
std::optional<BankTexts> bankTexts(int item)
{
    switch (item) {
    case 0: return BankTexts{TextId::CoreBankMenuItem, TextId::CoreBankName};
    case 1: return BankTexts{TextId::ExtensionBankMenuItem, TextId::ExtensionBankName};
    case 3: return BankTexts{TextId::OtherBankMenuItem, TextId::OtherBankName};
    default: return std::nullopt;
    }
}

} // namespace

QString bankMenuItemText(int item, int langBase)
{
    const auto texts = bankTexts(item);
    return texts ? loadText(texts->menuItem, langBase) : databaseList()[std::size_t(item)].menuCaption;
}

QString bankShownName(int item, int langBase, bool chosenFromMenu)
{
    if (const auto texts = bankTexts(item))
        return loadText(texts->name, langBase);
    const DatabaseSlot& slot = databaseList()[std::size_t(item)];
    // A bank chosen from the menu shows its menu label; at load the shorter stored load label is
    // shown.
    return chosenFromMenu ? slot.menuLabel : slot.loadLabel;
}

} // namespace tq::shell
