/*
 * Runs runDbTool on the arguments after the program name and exits with its result.
 */
#include "dbtool.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    return tq::bank::runDbTool(app.arguments().mid(1), out, err);
}
