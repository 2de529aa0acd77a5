#include "pack/inflate.h"

#include <climits>
#include <cstring>

// Only stb_image's zlib decoder: it inflates into a buffer of a fixed size
// and fails instead of growing it, in the native and the WebAssembly builds.
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STBI_NO_PNG
#define STBI_SUPPORT_ZLIB
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_NO_HDR
#include <stb_image.h>

namespace pack {

namespace {

// The zlib stream's own checksum of what it holds (RFC 1950).
uint32_t Adler32(const std::vector<uint8_t>& bytes) {
  uint32_t a = 1, b = 0;
  for (uint8_t byte : bytes) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  return b << 16 | a;
}

}  // namespace

bool Inflate(std::string_view stream, size_t size, std::vector<uint8_t>& out, std::string& why) {
  if (stream.size() < 6 || stream.size() > INT_MAX || size > INT_MAX) {
    why = "the image data is too short or too long";
    return false;
  }
  // One byte more than the picture needs, so that a stream holding more is
  // told apart from one that fills it exactly.
  out.assign(size + 1, 0);
  const int got =
      stbi_zlib_decode_buffer(reinterpret_cast<char*>(out.data()), static_cast<int>(out.size()),
                              stream.data(), static_cast<int>(stream.size()));
  if (got < 0 && std::strcmp(stbi_failure_reason(), "output buffer limit") == 0) {
    why = "the image data holds more than the picture";
    return false;
  }
  if (got < 0) {
    why = "the image data is not a valid zlib stream";
    return false;
  }
  if (static_cast<size_t>(got) != size) {
    why = static_cast<size_t>(got) < size ? "the image data holds less than the picture"
                                          : "the image data holds more than the picture";
    return false;
  }
  out.resize(size);
  // The stream ends with its checksum; a stream cut short fails it.
  const auto* tail = reinterpret_cast<const unsigned char*>(stream.data() + stream.size() - 4);
  const uint32_t expected =
      uint32_t{tail[0]} << 24 | uint32_t{tail[1]} << 16 | uint32_t{tail[2]} << 8 | tail[3];
  if (Adler32(out) != expected) {
    why = "the image data fails its checksum";
    return false;
  }
  return true;
}

}  // namespace pack
