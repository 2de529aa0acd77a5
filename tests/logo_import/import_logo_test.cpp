// Pictures made into logos: turned upright, fitted on black, quantized into
// the colours asked for, and still looking like what they were.
#include "ship/logo_import/import_logo.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <fstream>

#include "ship/logo_import/picture.h"
#include "tests/logo_import/test_pictures.h"
#include "tests/support/temp_dir.h"

namespace {

using testpictures::Rgba;
using testpictures::Scene;

constexpr int kBoxWidth = 203, kBoxHeight = 88, kFirst = 24, kColours = 175;

// The picture made into a logo of the box; the reason it was not, or nothing.
logo_import::ImportedLogo Import(const std::string& path) {
  logo_import::ImportedLogo logo;
  std::string error;
  EXPECT_EQ(logo_import::ImportLogo(path, kBoxWidth, kBoxHeight, kFirst, kColours, logo, error),
            logo_import::ImportStatus::kDone)
      << error;
  return logo;
}

// Mean colour of each 7x8 block of the box as the logo shows it (DAC levels
// widened to 8 bits), and as the scene would fill the part of the box that
// a picture of aspect width:height takes.
struct Blocks {
  static constexpr int kSize = 8;
  std::vector<std::array<double, 3>> means;
};

Blocks ShownBlocks(const logo_import::ImportedLogo& logo) {
  Blocks blocks;
  for (int by = 0; by < kBoxHeight / Blocks::kSize; ++by)
    for (int bx = 0; bx < kBoxWidth / Blocks::kSize; ++bx) {
      std::array<double, 3> sum{};
      for (int y = 0; y < Blocks::kSize; ++y)
        for (int x = 0; x < Blocks::kSize; ++x) {
          int index = logo.pixels[(by * Blocks::kSize + y) * kBoxWidth + bx * Blocks::kSize + x];
          for (int c = 0; c < 3; ++c)
            sum[c] += index == 0 ? 0 : logo.quantized.levels.at(index - kFirst)[c] * 255.0 / 63;
        }
      for (double& s : sum) s /= Blocks::kSize * Blocks::kSize;
      blocks.means.push_back(sum);
    }
  return blocks;
}

Blocks ExpectedBlocks(const Scene& scene, int width, int height) {
  double scale = std::min(double(kBoxWidth) / width, double(kBoxHeight) / height);
  double shown_width = width * scale, shown_height = height * scale;
  double left = (kBoxWidth - shown_width) / 2, top = (kBoxHeight - shown_height) / 2;
  Blocks blocks;
  for (int by = 0; by < kBoxHeight / Blocks::kSize; ++by)
    for (int bx = 0; bx < kBoxWidth / Blocks::kSize; ++bx) {
      std::array<double, 3> sum{};
      constexpr int kSamples = 4;  // per pixel and axis
      for (int y = 0; y < Blocks::kSize * kSamples; ++y)
        for (int x = 0; x < Blocks::kSize * kSamples; ++x) {
          double px = bx * Blocks::kSize + (x + 0.5) / kSamples;
          double py = by * Blocks::kSize + (y + 0.5) / kSamples;
          double u = (px - left) / shown_width, v = (py - top) / shown_height;
          if (u < 0 || u >= 1 || v < 0 || v >= 1) continue;
          Rgba c = scene(u, v);
          for (int k = 0; k < 3; ++k) sum[k] += c[k] * c[3] / 255.0;
        }
      for (double& s : sum) s /= Blocks::kSize * Blocks::kSize * kSamples * kSamples;
      blocks.means.push_back(sum);
    }
  return blocks;
}

// The blocks differ by at most `tolerance` on average per channel, and no
// block by more than four times that (edges blur a little when scaled).
void ExpectLooksLike(const Blocks& shown, const Blocks& expected, double tolerance) {
  ASSERT_EQ(shown.means.size(), expected.means.size());
  double total = 0, worst = 0;
  for (size_t i = 0; i < shown.means.size(); ++i)
    for (int c = 0; c < 3; ++c) {
      double d = std::abs(shown.means[i][c] - expected.means[i][c]);
      total += d;
      worst = std::max(worst, d);
    }
  double mean = total / (3 * shown.means.size());
  EXPECT_LT(mean, tolerance);
  EXPECT_LT(worst, 4 * tolerance);
}

void ExpectLogoIndices(const logo_import::ImportedLogo& logo) {
  ASSERT_EQ(logo.pixels.size(), size_t{kBoxWidth} * kBoxHeight);
  ASSERT_LE(logo.quantized.levels.size(), size_t{kColours});
  for (uint8_t index : logo.pixels)
    ASSERT_TRUE(index == 0 || (index >= kFirst && index < kFirst + logo.quantized.levels.size()))
        << int(index);
  for (const auto& level : logo.quantized.levels)
    for (uint8_t l : level) ASSERT_LE(l, 63);
}

struct PhotoCase {
  int orientation;
  int width, height;  // upright
  bool png = false;   // a PNG with an eXIf chunk, not a JPEG
};

void PrintTo(const PhotoCase& photo, std::ostream* out) {
  *out << (photo.png ? "PNG " : "JPEG ") << photo.width << "x" << photo.height
       << " stored with orientation " << photo.orientation;
}

class PhotoImport : public testing::TestWithParam<PhotoCase> {};

// A photograph of aspect 3:2 upright, stored as a camera turned by the tag
// would store it: upright it fills 132x88 of the box, black on both sides.
TEST_P(PhotoImport, StandsUprightFitsAndLooksLikeThePhoto) {
  testsupport::TempDir dir;
  const auto [orientation, width, height, png] = GetParam();
  const std::string photo = dir / (png ? "photo.png" : "photo.jpg");
  if (png)
    testpictures::WritePng(photo, testpictures::Photo, width, height, orientation);
  else
    testpictures::WriteJpeg(photo, testpictures::Photo, width, height, orientation);
  logo_import::ImportedLogo logo = Import(photo);
  ExpectLogoIndices(logo);
  EXPECT_EQ(logo.orientation, orientation);
  for (int y = 0; y < kBoxHeight; ++y)
    for (int x : {0, 34, 168, 202}) EXPECT_EQ(logo.pixels[y * kBoxWidth + x], 0) << x << "," << y;
  EXPECT_NE(logo.pixels[44 * kBoxWidth + 100], 0);
  EXPECT_EQ(orientation >= 5 ? logo.source_height : logo.source_width, width);
  ExpectLooksLike(ShownBlocks(logo), ExpectedBlocks(testpictures::Photo, width, height), 6.0);
  EXPECT_GT(logo.quantized.mean_error, 0);
  EXPECT_LT(logo.quantized.mean_error, 6.0);  // DAC levels
}

// The 1800x1200 one is decoded at half its size, as large photographs are.
INSTANTIATE_TEST_SUITE_P(Orientations, PhotoImport,
                         testing::Values(PhotoCase{1, 600, 400}, PhotoCase{3, 600, 400},
                                         PhotoCase{6, 600, 400}, PhotoCase{8, 600, 400},
                                         PhotoCase{6, 1800, 1200}, PhotoCase{8, 600, 400, true}));

TEST(LogoImport, TransparentPartsAreBlack) {
  testsupport::TempDir dir;
  testpictures::WritePng(dir / "badge.png", testpictures::BadgeWithAlpha, 300, 100);
  logo_import::ImportedLogo logo = Import(dir / "badge.png");
  ExpectLogoIndices(logo);
  ExpectLooksLike(ShownBlocks(logo), ExpectedBlocks(testpictures::BadgeWithAlpha, 300, 100), 6.0);
  // A clear corner of the badge (inside the box, not the letterbox) shows black.
  int corner = logo.pixels[12 * kBoxWidth + 2];
  ASSERT_NE(corner, 0);
  for (uint8_t level : logo.quantized.levels.at(corner - kFirst)) EXPECT_EQ(level, 0);
}

TEST(LogoImport, FewColoursStayExact) {
  testsupport::TempDir dir;
  auto flag = [](double u, double) -> Rgba {
    return u < 0.5 ? Rgba{0, 85, 170, 255} : Rgba{255, 255, 255, 255};
  };
  testpictures::WritePng(dir / "flag.png", flag, 40, 20);  // scaled up to 176x88
  logo_import::ImportedLogo logo = Import(dir / "flag.png");
  ExpectLogoIndices(logo);
  int left = logo.pixels[40 * kBoxWidth + 30], right = logo.pixels[40 * kBoxWidth + 170];
  EXPECT_EQ(logo.quantized.levels.at(left - kFirst), (std::array<uint8_t, 3>{0, 21, 42}));
  EXPECT_EQ(logo.quantized.levels.at(right - kFirst), (std::array<uint8_t, 3>{63, 63, 63}));
}

TEST(LogoImport, UnreadablePicturesNameTheFile) {
  testsupport::TempDir dir;
  testpictures::WritePng(dir / "good.png", testpictures::Photo, 64, 48);
  testpictures::WriteJpeg(dir / "good.jpg", testpictures::Photo, 64, 48, 1);
  auto truncate = [&](const std::string& from, const std::string& to) {
    std::ifstream in(dir / from, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    std::ofstream(dir / to, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
  };
  truncate("good.png", "half.png");
  std::ofstream(dir / "noise.png") << "this is not a picture at all";
  std::ofstream{dir / "empty.png"};
  testpictures::WritePngClaimingSize(dir / "huge.png", 100000, 100000);
  std::filesystem::create_directory(dir / "folder.png");
  truncate("good.jpg", "half.jpg");
  {
    // An eXIf chunk after the header that claims 1.2 GB: libpng would
    // allocate it.
    std::ifstream in(dir / "good.png", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    bytes.insert(33, std::string("IDATeXIf") + std::string(8, '\0'));
    std::ofstream(dir / "exif.png", std::ios::binary) << bytes;
  }
  // Hostile pictures: each is refused at once, before the work or memory its
  // header asks for is spent.
  testpictures::WritePngClaimingSize(dir / "claims.png", 8000, 8000);
  testpictures::WritePngClaimingSize(dir / "8192.png", 8192, 8192);
  testpictures::WriteJpegClaimingSize(dir / "claims.jpg", 16000, 4000);
  testpictures::WriteJpegClaimingSize(dir / "16384.jpg", 16384, 4096);
  testpictures::WriteJpegOfManyScans(dir / "scans.jpg");
  testpictures::WriteJpegRepeatingItsLastScan(dir / "repeats.jpg", 7000);
  mkfifo((dir / "pipe.png").c_str(), 0600);
  std::ofstream(dir / "big.png") << "\x89PNG\r\n\x1a\n";
  std::filesystem::resize_file(dir / "big.png", 65 << 20);  // sparse
  using logo_import::ImportStatus;
  const struct {
    const char* name;
    ImportStatus status;
    const char* reason;
  } cases[] = {
      {"missing.png", ImportStatus::kUnreadable, "cannot read the file"},
      {"noise.png", ImportStatus::kUnusable, "not a PNG or JPEG picture"},
      {"empty.png", ImportStatus::kUnusable, "too short"},
      {"half.png", ImportStatus::kUnusable, "broken"},
      {"half.jpg", ImportStatus::kUnusable, "broken (Premature end of JPEG file)"},
      {"huge.png", ImportStatus::kUnusable, "100000x100000"},
      {"folder.png", ImportStatus::kUnreadable, "cannot read the file"},
      {"claims.png", ImportStatus::kUnusable,
       "cannot hold a 8000x8000 picture: the file is cut off"},
      {"8192.png", ImportStatus::kUnusable,
       "8192x8192; at most 16384 pixels a side and 64 million in all"},
      {"claims.jpg", ImportStatus::kUnusable,
       "cannot hold a 16000x4000 picture: the file is cut off"},
      {"16384.jpg", ImportStatus::kUnusable,
       "16384x4096; at most 16384 pixels a side and 64 million in all"},
      {"scans.jpg", ImportStatus::kUnusable, "broken (more than 100 scans)"},
      {"repeats.jpg", ImportStatus::kUnusable, "broken (Inconsistent progression sequence"},
      {"pipe.png", ImportStatus::kUnusable, "a pipe, not a picture"},
      {"big.png", ImportStatus::kUnusable,
       "the file is 68157440 bytes; a picture file holds at most 64 MiB"},
      {"exif.png", ImportStatus::kUnusable, "broken (a chunk runs past the end of the file)"},
  };
  for (const auto& c : cases) {
    logo_import::ImportedLogo logo;
    std::string error;
    EXPECT_EQ(
        logo_import::ImportLogo(dir / c.name, kBoxWidth, kBoxHeight, kFirst, kColours, logo, error),
        c.status)
        << c.name;
    EXPECT_NE(error.find(dir / c.name), std::string::npos) << error;
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
}

}  // namespace
