/*
 * Picks the due-count sentence: zero or a negative count gives the "none" text, one gives the
 * singular text, and any larger count fills %1, for example 7 gives the plural text with 7 in it.
 */
#include "duecount.h"

#include "text/texttable.h"

namespace tq::shell {

QString dueCountSentence(int count, int langBase)
{
    if (count <= 0)
        return loadText(TextId::NoneDue, langBase);
    if (count == 1)
        return loadText(TextId::OneDue, langBase);
    return loadText(TextId::ManyDue, langBase).arg(count);
}

} // namespace tq::shell
