#pragma once

// Runs the benchmarks chosen on the command line and, after Google
// Benchmark's own lines, prints one table that sets each operation beside
// its floor: a benchmark named Op_Floor is the floor of every other
// benchmark Op_Something with the same arguments, and a benchmark named
// Op_BySize sets each of its sizes beside the first one. With repetitions the
// medians are compared, so a run under other programs' load can be repeated
// until it settles.
namespace tq::bench {

int runBenchmarks(int argc, char** argv);

} // namespace tq::bench
