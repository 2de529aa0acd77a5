#include "pack/indexed_png.h"

#include <array>
#include <cstring>

#include "pack/inflate.h"
#include "pack/png_scanlines.h"

namespace pack {

namespace {

constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

uint32_t BigEndian32(const unsigned char* bytes) {
  return uint32_t{bytes[0]} << 24 | uint32_t{bytes[1]} << 16 | uint32_t{bytes[2]} << 8 | bytes[3];
}

// The CRC-32 of PNG chunks (ISO 3309), a byte at a time from a table.
constexpr std::array<uint32_t, 256> kCrcTable = [] {
  std::array<uint32_t, 256> table{};
  for (uint32_t n = 0; n < 256; ++n) {
    uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}();

uint32_t Crc32(std::string_view bytes) {
  uint32_t c = 0xFFFFFFFFu;
  for (char byte : bytes) c = kCrcTable[(c ^ static_cast<uint8_t>(byte)) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

struct Chunk {
  std::string_view type;
  std::string_view data;
};

// The file's chunks one after another, each with its checksum checked.
class Chunks {
 public:
  explicit Chunks(std::string_view bytes) : rest_(bytes.substr(sizeof kSignature)) {}

  bool Next(Chunk& chunk, std::string& why) {
    const auto* head = reinterpret_cast<const unsigned char*>(rest_.data());
    if (rest_.size() < 12) {
      why = "the file ends early";
      return false;
    }
    const uint32_t length = BigEndian32(head);
    if (length > 0x7FFFFFFFu) {
      why = "a chunk's length is out of range";
      return false;
    }
    if (rest_.size() - 12 < length) {
      why = "the file ends early";
      return false;
    }
    const std::string_view checked = rest_.substr(4, 4 + length);
    if (Crc32(checked) != BigEndian32(head + 8 + length)) {
      why = "the " + std::string(checked.substr(0, 4)) + " chunk fails its checksum";
      return false;
    }
    chunk = {checked.substr(0, 4), checked.substr(4)};
    rest_.remove_prefix(12 + length);
    return true;
  }

 private:
  std::string_view rest_;
};

// What the header chunk says beyond the size; an empty reason when it is an
// indexed picture this reader takes.
struct Header {
  ScanlineLayout layout;
  bool indexed = false;
};

bool ReadHeader(const Chunk& chunk, Header& header, std::string& why) {
  const auto* data = reinterpret_cast<const unsigned char*>(chunk.data.data());
  if (chunk.data.size() != 13) {
    why = "the header chunk is not 13 bytes";
    return false;
  }
  const int depth = data[8], colour_type = data[9], interlace = data[12];
  header.indexed = colour_type == 3;
  header.layout = {static_cast<int>(BigEndian32(data)), static_cast<int>(BigEndian32(data + 4)),
                   depth, interlace == 1};
  if ((depth != 1 && depth != 2 && depth != 4 && depth != 8 && header.indexed) || data[10] != 0 ||
      data[11] != 0 || interlace > 1) {
    why = "the header chunk is not valid";
    return false;
  }
  return true;
}

// Whether a chunk type is critical (its first letter upper case): a reader
// that does not know it cannot show the picture.
bool Critical(std::string_view type) {
  return (type[0] & 0x20) == 0;
}

// The chunks after the header up to the end: the palette and the image
// data; false with a reason when they break the file's order.
bool ReadChunks(Chunks& chunks, int depth, std::vector<Rgb>& palette, std::string& image_data,
                std::string& why) {
  enum { kBefore, kInData, kAfter } data_state = kBefore;
  for (Chunk chunk; chunks.Next(chunk, why);) {
    if (chunk.type == "IEND") {
      if (data_state != kBefore) return true;
      why = "the file has no image data";
      return false;
    }
    if (chunk.type == "IDAT") {
      if (palette.empty()) {
        why = "no palette before the image data";
        return false;
      }
      if (data_state == kAfter) {
        why = "the image data is split by other chunks";
        return false;
      }
      data_state = kInData;
      image_data.append(chunk.data);
      continue;
    }
    if (data_state == kInData) data_state = kAfter;
    if (chunk.type == "PLTE") {
      if (!palette.empty() || data_state != kBefore || chunk.data.empty() ||
          chunk.data.size() % 3 != 0 || chunk.data.size() > 3 * 256) {
        why = "the palette chunk is not valid";
        return false;
      }
      // As many entries as the indices can reach, as readers take them.
      const size_t entries = std::min(chunk.data.size() / 3, size_t{1} << depth);
      for (size_t i = 0; i < entries; ++i) {
        const auto* c = reinterpret_cast<const unsigned char*>(chunk.data.data() + 3 * i);
        palette.push_back({c[0], c[1], c[2]});
      }
      continue;
    }
    if (Critical(chunk.type) || chunk.type == "IHDR") {
      why = "an unknown or repeated critical chunk, " + std::string(chunk.type);
      return false;
    }
  }
  return false;
}

}  // namespace

std::optional<IndexedImage> DecodeIndexedPng(std::string_view bytes, int width, int height,
                                             FileProblems& problems) {
  // The signature and the header chunk, IHDR, come first in every PNG file:
  // 8 bytes, then the chunk's length (13), its type, the width and the height.
  const auto* head = reinterpret_cast<const unsigned char*>(bytes.data());
  if (bytes.size() < 24 || std::memcmp(head, kSignature, 8) != 0 ||
      std::memcmp(head + 12, "IHDR", 4) != 0) {
    problems.Add(0, "not a PNG file");
    return std::nullopt;
  }
  const uint32_t file_width = BigEndian32(head + 16);
  const uint32_t file_height = BigEndian32(head + 20);
  if (file_width != uint32_t(width) || file_height != uint32_t(height)) {
    problems.Add(0, "the picture is " + std::to_string(file_width) + "x" +
                        std::to_string(file_height) + "; it must be " + std::to_string(width) +
                        "x" + std::to_string(height));
    return std::nullopt;
  }
  const auto broken = [&](const std::string& why) -> std::optional<IndexedImage> {
    problems.Add(0, "not a readable PNG file (" + why + ")");
    return std::nullopt;
  };
  Chunks chunks(bytes);
  Chunk first;
  Header header;
  std::string why;
  if (!chunks.Next(first, why) || !ReadHeader(first, header, why)) return broken(why);
  if (!header.indexed) {
    problems.Add(0, "the picture must be an indexed (palette) PNG");
    return std::nullopt;
  }
  IndexedImage image{width, height, {}, {}};
  std::string image_data;
  std::vector<uint8_t> scanlines;
  if (!ReadChunks(chunks, header.layout.depth, image.palette, image_data, why) ||
      !Inflate(image_data, ScanlineBytes(header.layout), scanlines, why) ||
      !ReadScanlines(std::move(scanlines), header.layout, image.pixels, why))
    return broken(why);
  return image;
}

}  // namespace pack
