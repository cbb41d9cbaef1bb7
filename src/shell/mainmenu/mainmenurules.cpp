#include "mainmenurules.h"

#include "text/texttable.h"

namespace tq::shell {
namespace {

const int kMenuLanguages[] = {English, Hungarian, French, Spanish};

} // namespace

QString itemName(const char* array, int k)
{
    return QStringLiteral("%1_%2").arg(QLatin1String(array)).arg(k);
}

int langBaseForMenuItem(int item)
{
    return kMenuLanguages[item];
}

int menuItemForLangBase(int langBase)
{
    for (int i = 0; i < 4; ++i) {
        if (kMenuLanguages[i] == langBase)
            return i;
    }
    return -1;
}

int menuItemForSlot(int slot)
{
    return slot <= 1 ? 0 : slot - 1;
}

QString shuffleDoneSentence()
{
    return QStringLiteral("The order of the sentences has been changed.");
}

QString shuffleFailedSentence()
{
    return QStringLiteral("The order of the sentences could not be changed.");
}

} // namespace tq::shell
