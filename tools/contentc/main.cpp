/*
 * Runs contentc with the process arguments and reports errors on standard error.
 */
#include <iostream>

#include "tools/contentc/run_contentc.h"

int main(int argc, char** argv) {
  return RunContentc(argc, argv, std::cerr);
}
