#pragma once

#include "dbtool.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

namespace tq::testing {

// One run of tetraquiz-db: its exit status and what it wrote.
struct ToolRun {
    int status;
    QString out;
    QString err;
};

inline ToolRun tool(const QStringList& args)
{
    QString out;
    QString err;
    QTextStream o(&out);
    QTextStream e(&err);
    const int status = bank::runDbTool(args, o, e);
    o.flush();
    e.flush();
    return {status, out, err};
}

} // namespace tq::testing
