/*
 * Hands the arguments to RunContentc, with standard error for messages, and exits with its result.
 */
#include <iostream>

#include "front/contentc/run_contentc.h"

int main(int argc, char** argv) {
  return contentc::RunContentc(argc, argv, std::cerr);
}
