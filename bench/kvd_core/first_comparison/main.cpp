// Loads and compares two files, as the first comparison of a program that has just started, and ends. It fails unless
// the files differ.

#include <cstdlib>

#include "bench/kvd_core/load_and_compare.h"

int main(int argc, char** argv) {
    if (argc != 3 || kvd::Error(kvdcore_initialize())) return EXIT_FAILURE;
    return bench::LoadAndCompare(argv[1], argv[2]).value_or(false) ? EXIT_SUCCESS : EXIT_FAILURE;
}
