// Any bytes as the picture of contentc --import-logo (a PNG or a JPEG, told
// apart by their first bytes): it is read into a picture within the limits,
// or refused with one ImportError; never a crash, and never more memory or
// time than the picture's real size asks for (libFuzzer's -rss_limit_mb and
// -timeout hold it to that).
#include <cstdio>
#include <cstdlib>
#include <string>

#include "ship/logo_import/picture_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  try {
    // The smallest shrink a logo import asks for: twice the logo's width.
    const logo_import::Picture picture = logo_import::DecodePicture("fuzz", bytes, 406);
    if (!logo_import::SizeWithinLimits(picture.width, picture.height) ||
        picture.rgba.size() != size_t{4} * picture.width * picture.height) {
      std::fprintf(stderr, "picture_fuzzer: a picture of the wrong shape\n");
      std::abort();
    }
  } catch (const logo_import::ImportError&) {
  }
  return 0;
}
