// Packs on disk as a group hands them in, broken in each way a pack travels
// badly: every problem named with its file and line, in file order, and never
// a crash, a hang or a read outside the pack.
#include "pack/load_pack.h"

#include <gtest/gtest.h>
#include <png.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "pack/problem_text.h"
#include "tests/support/temp_dir.h"

namespace pack {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Writes in binary and replaces any earlier content. The temporary stream is closed at the end of
// the statement, before the next line reads the file.
void Write(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Replaces line `number` (1-based) of a text file.
void SetLine(const fs::path& path, int number, const std::string& text) {
  std::istringstream in(ReadAll(path));
  std::string out, line;
  // Every line is written back with "\n", so a file without a final newline gains one. A number of
  // 0, or one past the end, changes nothing.
  for (int n = 1; std::getline(in, line); ++n) out += (n == number ? text : line) + "\n";
  Write(path, out);
}

// The number of the first line of the file starting with `prefix`.
int LineStarting(const fs::path& path, const std::string& prefix) {
  std::istringstream in(ReadAll(path));
  std::string line;
  for (int n = 1; std::getline(in, line); ++n)
    if (line.starts_with(prefix)) return n;
  // Returns 0 when no line matches, which SetLine treats as no line at all.
  return 0;
}

// A PNG file of the given size and colour type, black all over.
std::string Png(uint32_t width, uint32_t height, int format) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = width;
  image.height = height;
  image.format = format;
  // Colour-mapped formats get a 256-entry colour map. The pixel and map buffers are all zero, so
  // every pixel uses entry 0.
  if (format & PNG_FORMAT_FLAG_COLORMAP) image.colormap_entries = 256;
  std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image), 0);
  std::vector<uint8_t> colours(PNG_IMAGE_COLORMAP_SIZE(image), 0);
  size_t size = 0;
  // The first call, with no buffer, only sets `size`; the second call writes into a string of that
  // size.
  png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, colours.data());
  std::string bytes(size, '\0');
  png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels.data(), 0, colours.data());
  return bytes;
}

// A PNG signature and a header chunk that claims a picture of this size.
std::string PngHeaderOnly(uint32_t width, uint32_t height) {
  std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
  for (uint32_t v : {width, height})
    for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>(v >> shift);
  // The five header bytes follow. The chunk's checksum field is left zero and no chunk follows, so
  // only the claimed size can be judged.
  return bytes + std::string("\x08\x03\0\0\0\0\0\0\0", 9);
}

// A `line` of 0 expects a problem tied to the file as a whole. `message` is matched as a
// substring.
struct Expected {
  std::string file;
  int line;
  std::string message;  // a part of the message
};

struct BrokenPack {
  const char* name;
  // Breaks the pack in `dir` (a copy of the shipped one); `outside` is a
  // folder beside it. Returns the problems expected, in order.
  std::function<std::vector<Expected>(const fs::path& dir, const fs::path& outside)> break_it;
};

const BrokenPack kBrokenPacks[] = {
    {"MissingPage",
     [](const fs::path& d, const fs::path&) -> std::vector<Expected> {
       fs::remove(d / "pages/04.txt");
       return {{"pages/04.txt", 0, "missing"}};
     }},
    {"NoPagesFolder",
     [](const fs::path& d, const fs::path&) -> std::vector<Expected> {
       fs::remove_all(d / "pages");
       // Without the folder there is one problem for the folder, not twelve for missing pages.
       return {{"pages", 0, "missing; a pack holds its pages in pages/01.txt"}};
     }},
    {"PagesFolderOutOfThePack",
     [](const fs::path& d, const fs::path& outside) -> std::vector<Expected> {
       fs::rename(d / "pages", outside / "pages");
       // The folder is moved beside the pack and linked back by an absolute path.
       fs::create_symlink(outside / "pages", d / "pages");
       return {{"pages", 0, "a link that leads out of the pack folder"}};
     }},
    {"PagesFolderIsThePackFolder",
     [](const fs::path& d, const fs::path&) -> std::vector<Expected> {
       fs::remove_all(d / "pages");
       // The link target "." resolves to the pack folder itself.
       fs::create_directory_symlink(".", d / "pages");
       return {{"pages", 0, "a link to the pack folder itself"}};
     }},
    {"StrayFilesInPages",
     [](const fs::path& d, const fs::path&) -> std::vector<Expected> {
       Write(d / "pages/13.txt", "T 7|\n");
       fs::create_directory(d / "pages/old");
       // Only 01 to 12 belong in pages/. A stray file and a stray folder are each named, in this
       // order.
       return {{"pages/13.txt", 0, "not a page"}, {"pages/old", 0, "not a page"}};
     }},
    {"StrayFilesElsewhereAreIgnored",
     [](const fs::path& d, const fs::path&) -> std::vector<Expected> {
       // The bytes here are not UTF-8, but notes.txt lies outside pages/ and is not looked at.
       Write(d / "notes.txt", "\xff\xfe");
       fs::create_directory(d / "drafts");
       // What editors leave beside a page while it is edited.
       for (const char* name : {".01.txt.swp", "01.txt~", "#01.txt#", ".#01.txt"})
         Write(d / "pages" / name, "x");
       return {};
     }},
    {"FolderInPlaceOfAFile",
     [](const fs::path& d, const fs::path&) -> std::vector<Expected> {
       fs::remove(d / "credits.txt");
       fs::create_directory(d / "credits.txt");
       return {{"credits.txt", 0, "a folder, not a file"}};
     }},
    {"PipeInPlaceOfAFile",
     [](const fs::path& d, const fs::path&) -> std::vector<Expected> {
       fs::remove(d / "pages/06.txt");
       // Opening a FIFO for reading waits for a writer, so this case only finishes if the file's
       // type is judged before any read.
       mkfifo((d / "pages/06.txt").c_str(), 0600);
       return {{"pages/06.txt", 0, "not a regular file"}};
     }},
    {"LoopOfLinks",
     [](const fs::path& d, const fs::path&) -> std::vector<Expected> {
       fs::remove(d / "background.txt");
       fs::create_symlink("loop.txt", d / "background.txt");
       // Each link points at the other, so resolving either never ends.
       fs::create_symlink("background.txt", d / "loop.txt");
       return {{"background.txt", 0, "a loop of symbolic links"}};
     }},
    {"LinkOutOfThePack",
     [](const fs::path& d, const fs::path& outside) -> std::vector<Expected> {
       fs::rename(d / "credits.txt", outside / "credits.txt");
       fs::create_symlink(outside / "credits.txt", d / "credits.txt");
       // The relative link is reported under its name in pages/ as a stray, the same as any other
       // non-page entry there.
       fs::create_symlink("../" + outside.filename().string(), d / "pages/ours");
       return {{"credits.txt", 0, "a link that leads out of the pack folder"},
               {"pages/ours", 0, "not a page"}};
     }},
    {"LinkToNothing",
     [](const fs::path& d, const fs::path&) -> std::vector<Expected> {
       fs::remove(d / "pages/09.txt");
       fs::create_symlink("gone.txt", d / "pages/09.txt");
       return {{"pages/09.txt", 0, "a symbolic link to nothing"}};
     }},
    {"PageOfMegabytes",
     [](const fs::path& d, const fs::path&) -> std::vector<Expected> {
       // 2 << 20 is 2097152 bytes, twice the 1 MiB bound.
       Write(d / "pages/05.txt", std::string(2 << 20, 'B'));
       return {{"pages/05.txt", 0, "the file is 2097152 bytes; a source holds at most 1 MiB"}};
     }},
    {"PageOfRandomBytes",
     [](const fs::path& d, const fs::path&) -> std::vector<Expected> {
       std::string noise;
       for (int i = 0; i < 4000; ++i) noise += static_cast<char>((i * 7919 + 13) % 256 | 0x80);
       Write(d / "pages/07.txt", noise);
       return {{"pages/07.txt", 1, "a row starts with its tag letter"},
               {"pages/07.txt", 1, "the file has 1 rows"}};
     }},
    {"LogoOfRandomBytes",
     [](const fs::path& d, const fs::path&) -> std::vector<Expected> {
       // 5000 bytes of one value carry no PNG signature, so the file is refused before any chunk
       // is read.
       Write(d / "logo.png", std::string(5000, '\x5a'));
       return {{"logo.png", 0, "not a PNG file"}};
     }},
    {"TruncatedLogo",
     [](const fs::path& d, const fs::path&) -> std::vector<Expected> {
       std::string png = ReadAll(d / "logo.png");
       Write(d / "logo.png", png.substr(0, png.size() / 2));
       return {{"logo.png", 0, "not a readable PNG file"}};
     }},
    {"LogoClaimingAHugePicture",
     [](const fs::path& d, const fs::path&) -> std::vector<Expected> {
       // Only a header is written, claiming 100000x100000. It must be refused on that size alone.
       Write(d / "logo.png", PngHeaderOnly(100000, 100000));
       return {{"logo.png", 0, "the picture is 100000x100000; it must be 203x88"}};
     }},
    {"LogoOfAnotherSize",
     [](const fs::path& d, const fs::path&) -> std::vector<Expected> {
       Write(d / "logo.png", Png(200, 88, PNG_FORMAT_RGB_COLORMAP));
       return {{"logo.png", 0, "the picture is 200x88; it must be 203x88"}};
     }},
    {"LogoWithoutPalette",
     [](const fs::path& d, const fs::path&) -> std::vector<Expected> {
       Write(d / "logo.png", Png(203, 88, PNG_FORMAT_RGB));
       return {{"logo.png", 0, "must be an indexed (palette) PNG"}};
     }},
    {"ProblemsInSeveralFilesInFileAndLineOrder",
     [](const fs::path& d, const fs::path&) -> std::vector<Expected> {
       const fs::path page = d / "pages/03.txt";
       const int first = LineStarting(page, "B");
       SetLine(page, first + 3, "B 0|  invisible");
       SetLine(page, first, "B 7|  {bold}x");
       const int credits = LineStarting(d / "credits.txt", "C");
       SetLine(d / "credits.txt", credits, "C 7|  light grey");
       fs::remove(d / "pages/10.txt");
       return {{"credits.txt", credits, "credits ink is 5, 8 or 13"},
               {"pages/03.txt", first, "unknown markup '{bold}'"},
               {"pages/03.txt", first + 3, "body ink is 1 to 15"},
               {"pages/10.txt", 0, "missing"}};
     }},
    {"RowErrorsStopAtTwenty",
     [](const fs::path& d, const fs::path&) -> std::vector<Expected> {
       // Thirty glyph rows of the font broken: twenty named, then a note.
       // Glyph 66's rows follow a blank line and its header.
       const int first = LineStarting(d / "font.txt", "glyph 65");
       // Glyph 65's rows start the line after its header. Rows 16 and up belong to glyph 66 and
       // sit two lines further down, past a blank line and its header: row 15 is first+16, row 16
       // is first+19.
       auto line = [first](int row) { return first + 1 + row + 2 * (row / 16); };
       for (int row = 0; row < 30; ++row) SetLine(d / "font.txt", line(row), "#x#x#x#x");
       std::vector<Expected> expected;
       for (int row = 0; row < 20; ++row)
         expected.push_back({"font.txt", line(row), "a glyph row is 8 cells"});
       // After twenty problems the rest are folded into one note with no line.
       expected.push_back({"font.txt", 0, "stopped after 20 problems"});
       return expected;
     }},
};

void PrintTo(const BrokenPack& pack, std::ostream* out) {
  *out << pack.name;
}

class BrokenPackTest : public testing::TestWithParam<BrokenPack> {};

TEST_P(BrokenPackTest, NamesEveryProblemInOrder) {
  testsupport::TempDir temp;
  const fs::path dir = temp / "pack", outside = temp / "outside";
  // The shipped content is copied into the temporary folder, so each case breaks only its own
  // copy.
  fs::copy(CONTENT_SOURCE_DIR, dir, fs::copy_options::recursive);
  fs::create_directory(outside);
  const std::vector<Expected> expected = GetParam().break_it(dir, outside);

  LoadResult result = LoadPack(dir);
  std::string got;
  // Paths are rendered with an empty folder; `got` only serves as failure output.
  for (const std::string& line : ProblemLines(result.problems, "")) got += line + "\n";
  EXPECT_EQ(result.status, expected.empty() ? LoadStatus::kOk : LoadStatus::kBadPack) << got;
  ASSERT_EQ(result.problems.size(), expected.size()) << got;
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(result.problems[i].file, expected[i].file) << got;
    EXPECT_EQ(result.problems[i].line, expected[i].line) << got;
    // Each message only has to contain the expected part.
    EXPECT_NE(result.problems[i].message.find(expected[i].message), std::string::npos) << got;
  }
  if (!expected.empty()) {
    // A pack with any problem leaves no page store behind, not even a partial one.
    EXPECT_TRUE(result.tables.page_store.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(Packs, BrokenPackTest, testing::ValuesIn(kBrokenPacks),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LoadPack, LeftOutFontAndLogoComeFromTheBuiltInPack) {
  testsupport::TempDir temp;
  const fs::path dir = temp / "pack";
  fs::copy(CONTENT_SOURCE_DIR, dir, fs::copy_options::recursive);
  const LoadResult whole = LoadPack(dir);
  ASSERT_EQ(whole.status, LoadStatus::kOk);
  EXPECT_TRUE(whole.built_in.empty());

  fs::remove(dir / "font.txt");
  fs::remove(dir / "logo.png");
  // A link inside the pack to a file inside it is fine.
  fs::rename(dir / "credits.txt", dir / "pages/../credits-source.txt");
  fs::create_symlink("credits-source.txt", dir / "credits.txt");
  const LoadResult partial = LoadPack(dir);
  ASSERT_EQ(partial.status, LoadStatus::kOk);
  // Replaced files are listed by name, font before logo.
  EXPECT_EQ(partial.built_in, (std::vector<std::string>{"font.txt", "logo.png"}));
  EXPECT_EQ(partial.tables.font, whole.tables.font);
  EXPECT_EQ(partial.tables.logo, whole.tables.logo);
  EXPECT_EQ(partial.tables.logo_palette, whole.tables.logo_palette);
  EXPECT_EQ(partial.tables.credits, whole.tables.credits);
  EXPECT_EQ(partial.tables.page_store.size(), kPageStoreBytes);
  EXPECT_EQ(partial.tables.background.size(), kBackgroundBytes);
}

TEST(LoadPack, AFolderThatIsNotThereIsOneProblem) {
  testsupport::TempDir temp;
  Write(temp / "file", "x");
  // A path that does not exist and a path that is a plain file both end as kNoFolder. Neither
  // gives a per-file problem, only an error line beginning with the path.
  for (const std::string& path : {temp / "none", temp / "file"}) {
    const LoadResult result = LoadPack(path);
    EXPECT_EQ(result.status, LoadStatus::kNoFolder) << path;
    EXPECT_TRUE(result.problems.empty()) << path;
    // rfind with position 0 returns 0 only when the error starts with the prefix.
    EXPECT_EQ(result.error.rfind(path + ": ", 0), 0u) << result.error;
  }
}

}  // namespace
}  // namespace pack
