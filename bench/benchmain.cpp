// The one main of the engine's benchmark programs: the engine needs a Qt
// application object for its SQL drivers.
#include "benchreport.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return tq::bench::runBenchmarks(argc, argv);
}
