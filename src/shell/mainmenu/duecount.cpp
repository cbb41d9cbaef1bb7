#include "duecount.h"

#include "text/texttable.h"

namespace tq::shell {

namespace {

constexpr int kNoneDueText = 322;
constexpr int kOneDueText = 323;
constexpr int kManyDueText = 324;

} // namespace

QString dueCountSentence(int count, int langBase)
{
    if (count <= 0)
        return loadText(kNoneDueText, langBase);
    if (count == 1)
        return loadText(kOneDueText, langBase);
    return loadText(kManyDueText, langBase).arg(count);
}

} // namespace tq::shell
