// The pack's PNG reader against files libpng writes (every palette depth,
// interlaced or not) and against files broken or hostile in one way each,
// made here chunk by chunk.
#include "pack/indexed_png.h"

#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <functional>

namespace pack {
namespace {

// Every picture here is decoded at 203x88. At depths 1, 2 and 4, a 203-pixel row does not fill its
// last byte, so the padding bits at the end of each row get exercised as well.
constexpr int kWidth = 203, kHeight = 88;

// Runs DecodeIndexedPng on the bytes under the file name logo.png and collects what it reports.
// Each problem's message is appended to `message` in sorted order with no separator, so a clean
// decode leaves `message` as it was. Returns the image, or nothing when the decoder refused the
// file.
std::optional<IndexedImage> Decode(const std::string& bytes, std::string& message) {
  ProblemList problems;
  std::optional<IndexedImage> image;
  problems.Run("logo.png",
               [&](FileProblems& file) { image = DecodeIndexedPng(bytes, kWidth, kHeight, file); });
  for (const Problem& problem : problems.Sorted()) message += problem.message;
  return image;
}

// Gives a palette index that varies along x, along y and with their product, so neighbouring
// pixels and rows differ, reduced to fit the depth. For example, x=2, y=3 at depth 2 gives
// (6+15+6) % 4 = 3.
uint8_t Index(int x, int y, int depth) {
  return static_cast<uint8_t>((x * 3 + y * 5 + x * y) % (1 << depth));
}

// Write callback for libpng: the io pointer is the std::string given to png_set_write_fn, and each
// block libpng emits is appended to it.
void Append(png_structp png, png_bytep data, png_size_t length) {
  static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<char*>(data), length);
}

// A picture as libpng writes it, with as many palette entries as the depth
// reaches.
std::string LibpngFile(int depth, int interlace) {
  std::string bytes;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_set_write_fn(png, &bytes, Append, nullptr);
  png_set_IHDR(png, info, kWidth, kHeight, depth, PNG_COLOR_TYPE_PALETTE, interlace,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  // Every filter, so that unfiltering is tried in full.
  png_set_filter(png, 0, PNG_ALL_FILTERS);
  std::vector<png_color> colours;
  // Palette entry i is (i, 255-i, 7i), each truncated to a byte, with exactly 2^depth entries.
  for (int i = 0; i < (1 << depth); ++i)
    colours.push_back({uint8_t(i), uint8_t(255 - i), uint8_t(i * 7)});
  png_set_PLTE(png, info, colours.data(), int(colours.size()));
  png_write_info(png, info);
  // After the header is written, packing lets rows be handed over as one byte per pixel, and
  // libpng packs them down to the depth.
  png_set_packing(png);
  // One byte per pixel; each entry of `rows` points at the start of its row in this buffer.
  std::vector<uint8_t> pixels(size_t(kWidth) * kHeight);
  std::vector<png_bytep> rows;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) pixels[size_t(y) * kWidth + x] = Index(x, y, depth);
    rows.push_back(&pixels[size_t(y) * kWidth]);
  }
  // When Adam7 is set, png_write_image writes every interlace pass itself, so the rows are given
  // in plain top-to-bottom order.
  png_write_image(png, rows.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return bytes;
}

TEST(IndexedPng, ReadsEveryPaletteDepthInterlacedOrNot) {
  for (int depth : {1, 2, 4, 8}) {
    for (int interlace : {PNG_INTERLACE_NONE, PNG_INTERLACE_ADAM7}) {
      SCOPED_TRACE("depth " + std::to_string(depth) + ", interlace " + std::to_string(interlace));
      std::string message;
      const std::optional<IndexedImage> image = Decode(LibpngFile(depth, interlace), message);
      ASSERT_TRUE(image) << message;
      // The palette must come back with exactly 2^depth entries, no more and no fewer.
      ASSERT_EQ(image->palette.size(), size_t{1} << depth);
      // The last entry is i = 2^depth - 1. At depth 8 that is (255, 0, 249), since 255*7 = 1785
      // and 1785 mod 256 = 249.
      EXPECT_EQ(image->palette.back(), (Rgb{uint8_t((1 << depth) - 1), uint8_t(256 - (1 << depth)),
                                            uint8_t(((1 << depth) - 1) * 7)}));
      ASSERT_EQ(image->pixels.size(), size_t(kWidth) * kHeight);
      // Mismatches are counted rather than checked one by one, so a bad decode reports one number
      // instead of 17864 failures.
      int wrong = 0;
      for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
          wrong += image->pixels[size_t(y) * kWidth + x] != Index(x, y, depth);
      EXPECT_EQ(wrong, 0);
    }
  }
}

// A file made chunk by chunk.
std::string Chunk(const std::string& type, const std::string& data) {
  // The data length goes first, as four big-endian bytes.
  std::string chunk;
  for (int shift : {24, 16, 8, 0}) chunk += char(data.size() >> shift & 0xFF);
  chunk += type + data;
  // The checksum covers the type and the data only, so it starts four bytes in, past the length.
  // For example, Chunk("IEND", "") is 12 bytes: zero length, the type, and the CRC of those four
  // letters.
  const uLong crc =
      crc32(0, reinterpret_cast<const Bytef*>(chunk.data() + 4), uInt(chunk.size() - 4));
  for (int shift : {24, 16, 8, 0}) chunk += char(crc >> shift & 0xFF);
  return chunk;
}

// Width and height are written big-endian, followed by the five remaining header bytes. This makes
// 13 bytes of data.
std::string Header(int width = kWidth, int height = kHeight) {
  std::string data;
  for (uint32_t value : {uint32_t(width), uint32_t(height)})
    for (int shift : {24, 16, 8, 0}) data += char(value >> shift & 0xFF);
  data += std::string("\x08\x03\x00\x00\x00", 5);  // 8 bits, palette, no interlace
  return Chunk("IHDR", data);
}

std::string Compress(const std::string& raw) {
  // compressBound gives a buffer large enough for any input. compress2 at level 9 then sets `size`
  // to the stream's real length, and the buffer is cut to that.
  uLongf size = compressBound(uLong(raw.size()));
  std::string out(size, '\0');
  compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(raw.data()),
            uLong(raw.size()), 9);
  out.resize(size);
  return out;
}

// rows rows of the picture's 8-bit scanlines, each with filter.
std::string Scanlines(int rows, char filter = 0) {
  std::string raw;
  for (int y = 0; y < rows; ++y) raw += filter + std::string(kWidth, char(y));
  return raw;
}

const std::string kSignature("\x89PNG\r\n\x1a\n", 8);
// There are 256 entries, all the same byte, so that any 8-bit index in the image data is inside
// the palette.
const std::string kPalette = Chunk("PLTE", std::string(3 * 256, '\x40'));

// Builds the signature, the header, `before`, one IDAT and IEND. An empty `before` leaves out the
// palette, and a longer one puts extra chunks ahead of the image data.
std::string File(const std::string& image_data, const std::string& before = kPalette) {
  return kSignature + Header() + before + Chunk("IDAT", image_data) + Chunk("IEND", "");
}

// `message` is the start of the expected report. An empty one means the file must decode.
struct Broken {
  const char* name;
  std::function<std::string()> file;
  const char* message;
};

const Broken kBroken[] = {
    {"WholeAndValid", [] { return File(Compress(Scanlines(kHeight))); }, ""},
    // 8 MB from a file of 8 KB: refused once the picture is full, not
    // inflated to its end.
    {"InflatesFarBeyondThePicture",
     [] { return File(Compress(Scanlines(kHeight) + std::string(8 << 20, '\0'))); },
     "not a readable PNG file (the image data holds more than the picture)"},
    {"OneByteTooMany", [] { return File(Compress(Scanlines(kHeight) + '\0')); },
     "not a readable PNG file (the image data holds more than the picture)"},
    {"ARowShort", [] { return File(Compress(Scanlines(kHeight - 1))); },
     "not a readable PNG file (the image data holds less than the picture)"},
    {"StreamCutShort",
     [] {
       const std::string stream = Compress(Scanlines(kHeight));
       // Cutting the last 9 bytes ends the zlib stream early. Only the generic prefix is expected,
       // so no particular reason is required.
       return File(stream.substr(0, stream.size() - 9));
     },
     "not a readable PNG file"},
    {"StreamChecksumWrong",
     [] {
       std::string stream = Compress(Scanlines(kHeight));
       // The last bytes of a zlib stream are its Adler-32 checksum, so flipping one bit there
       // leaves the inflated data intact but the check wrong.
       stream.back() ^= 1;
       return File(stream);
     },
     "not a readable PNG file (the image data fails its checksum)"},
    {"ChunkChecksumWrong",
     [] {
       std::string file = File(Compress(Scanlines(kHeight)));
       // IEND is the last 12 bytes of the file, so size-13 is the final byte of the IDAT chunk's
       // CRC.
       file[file.size() - 13] ^= 1;  // the image data chunk's checksum
       return file;
     },
     "not a readable PNG file (the IDAT chunk fails its checksum)"},
    {"FileEndsInTheImageData",
     [] {
       const std::string file = File(Compress(Scanlines(kHeight)));
       // Dropping 20 bytes removes IEND (12), the IDAT CRC (4) and 4 bytes of IDAT data, so the
       // file ends inside the image data chunk.
       return file.substr(0, file.size() - 20);
     },
     "not a readable PNG file (the file ends early)"},
    {"NoPalette", [] { return File(Compress(Scanlines(kHeight)), ""); },
     "not a readable PNG file (no palette before the image data)"},
    {"EmptyPalette", [] { return File(Compress(Scanlines(kHeight)), Chunk("PLTE", "")); },
     "not a readable PNG file (the palette chunk is not valid)"},
    {"UnknownCriticalChunk",
     [] { return File(Compress(Scanlines(kHeight)), kPalette + Chunk("ZZZZ", "?")); },
     "not a readable PNG file (an unknown or repeated critical chunk, ZZZZ)"},
    {"UnknownAncillaryChunkIsSkipped",
     [] { return File(Compress(Scanlines(kHeight)), kPalette + Chunk("zzZz", "?")); }, ""},
    {"UnknownFilter", [] { return File(Compress(Scanlines(kHeight, 7))); },
     "not a readable PNG file (a row has an unknown filter (7))"},
    {"NotCompressed", [] { return File(Scanlines(kHeight)); },
     "not a readable PNG file (the image data is not a valid zlib stream)"},
    {"HeaderClaimsAHugePicture",
     [] { return kSignature + Header(8192, 8192) + kPalette + Chunk("IEND", ""); },
     "the picture is 8192x8192; it must be 203x88"},
};

// Lets gtest print a case by its name instead of the bytes of its std::function.
void PrintTo(const Broken& broken, std::ostream* out) {
  *out << broken.name;
}

class BrokenPng : public testing::TestWithParam<Broken> {};

TEST_P(BrokenPng, IsReadOrRefusedWithItsReason) {
  std::string message;
  const std::optional<IndexedImage> image = Decode(GetParam().file(), message);
  const std::string expected = GetParam().message;
  // An image must come back exactly when no message is expected. Because every string starts with
  // "", a file meant to decode may still report anything here.
  EXPECT_EQ(image.has_value(), expected.empty()) << message;
  EXPECT_TRUE(message.starts_with(expected)) << message;
}

// Each instantiated test takes its case's name.
INSTANTIATE_TEST_SUITE_P(Files, BrokenPng, testing::ValuesIn(kBroken),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pack
