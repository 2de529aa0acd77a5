// unseen_pack: the pack of tests/support/unseen_pack.h for tests that are not
// C++ (the web page's, in Node.js).
//
//   unseen_pack --write DIR        writes the pack into DIR
//   unseen_pack --check SHOT.png   exit 0 when the indexed screenshot shows
//                                  page 2 as the reference draws it; else 1
#include <cstdio>
#include <string>

#include "tests/support/unseen_pack.h"

int main(int argc, char** argv) {
  const std::string option = argc == 3 ? argv[1] : "";
  if (option == "--write") {
    testsupport::WriteUnseenPack(argv[2]);
    return 0;
  }
  if (option == "--check") {
    testsupport::Screenshot shot;
    std::string error;
    if (testsupport::ReadScreenshot(argv[2], shot, error))
      error = testsupport::UnseenPageDifference(shot);
    if (error.empty()) return 0;
    std::fprintf(stderr, "unseen_pack: %s: %s\n", argv[2], error.c_str());
    return 1;
  }
  std::fprintf(stderr, "usage: unseen_pack --write DIR | --check SHOT.png\n");
  return 64;
}
