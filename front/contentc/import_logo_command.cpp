/*
 * Runs contentc's logo import: ImportLogo makes the picture into logo pixels and quantized
 * colours, LogoPicture turns these into a 256-entry indexed image, and BuildLogo checks it by the
 * pack rules. With a preview requested, the pack in the source folder is loaded, given the new
 * logo tables and rendered. Both files are written together, then a summary of sizes, colour count
 * and mean error goes to out.
 */
#include "front/contentc/import_logo_command.h"

#include <cstdio>
#include <filesystem>

#include "host/capture/png_encoder.h"
#include "host/cli/exit_codes.h"
#include "host/cli/say.h"
#include "host/output/output_files.h"
#include "pack/dac_colour.h"
#include "pack/geometry.h"
#include "pack/load_pack.h"
#include "pack/logo_rules.h"
#include "pack/preview.h"
#include "pack/problem_text.h"
#include "pack/shown_text.h"
#include "ship/logo_import/import_logo.h"

namespace contentc {

namespace {

// The imported picture as a logo.png: its colours from the first logo
// colour on, every fixed entry as the rules want it, the rest black.
pack::IndexedImage LogoPicture(const logo_import::ImportedLogo& logo) {
  pack::IndexedImage picture{pack::kLogoWidth, pack::kLogoHeight, logo.pixels, {}};
  for (int index = 0; index < 256; ++index) {
    int fixed = pack::FixedLogoLevel(index);
    // For an index below kFirstLogoColour this wraps to a huge size_t, so the index check below is
    // what keeps those entries black.
    size_t colour = static_cast<size_t>(index - pack::kFirstLogoColour);
    std::array<uint8_t, 3> level{};
    if (fixed >= 0)
      level.fill(static_cast<uint8_t>(fixed));
    else if (index >= pack::kFirstLogoColour && colour < logo.quantized.levels.size())
      level = logo.quantized.levels[colour];
    // Levels are 6-bit DAC values; the PNG palette takes them scaled to 8 bits, so 63 becomes 255.
    picture.palette.push_back(
        {pack::DacTo8Bit(level[0]), pack::DacTo8Bit(level[1]), pack::DacTo8Bit(level[2])});
  }
  return picture;
}

std::string Figure(double value) {
  char text[32];
  // Two decimals: a mean error of 1.234 prints as 1.23.
  std::snprintf(text, sizeof text, "%.2f", value);
  return text;
}

}  // namespace

int ImportLogoCommand(const LogoImport& request, std::ostream& out, std::ostream& errors) {
  logo_import::ImportedLogo logo;
  std::string failure;
  switch (logo_import::ImportLogo(request.picture, pack::kLogoWidth, pack::kLogoHeight,
                                  pack::kFirstLogoColour, pack::kFirstFadeColours, logo, failure)) {
    case logo_import::ImportStatus::kDone:
      break;
    // An unreadable picture exits with the no-pack code, a picture that cannot become a logo with
    // the bad-pack code; failure holds the reason either way.
    case logo_import::ImportStatus::kUnreadable:
      host::Say(errors, "contentc", failure);
      return host::kExitNoPack;
    case logo_import::ImportStatus::kUnusable:
      host::Say(errors, "contentc", failure);
      return host::kExitBadPack;
  }
  pack::IndexedImage picture = LogoPicture(logo);
  pack::LogoTables tables;
  // Made to keep the rules; checked by them all the same.
  pack::ProblemList problems;
  problems.Run(request.output,
               [&](pack::FileProblems& file) { tables = pack::BuildLogo(picture, file); });
  if (!problems.empty()) {
    for (const std::string& line : pack::ProblemLines(problems.Sorted(), ""))
      host::Say(errors, "contentc", "the imported logo breaks a rule: " + line);
    return host::kExitBadPack;
  }

  // Nothing is written until the logo and any preview are ready, and WriteOutputFiles gets them in
  // one call.
  std::vector<host::OutputBytes> files{{request.output, host::EncodeIndexedPng(picture)}};
  if (!request.preview.empty()) {
    std::filesystem::path source = request.source;
    // Without --source the preview shows the pack the logo is written into: the output's folder,
    // or the working folder for a bare name such as logo.png.
    if (source.empty()) source = std::filesystem::path(request.output).parent_path();
    if (source.empty()) source = ".";
    pack::LoadResult loaded = pack::LoadPack(source);
    if (loaded.status != pack::LoadStatus::kOk) {
      host::Say(errors, "contentc",
                "the preview shows the pack in " + source.string() +
                    ", which does not load (name another with --source):");
      // A missing folder gives a single error line; a pack that breaks its rules lists every
      // problem with paths under source.
      if (loaded.status == pack::LoadStatus::kNoFolder) {
        host::Say(errors, "contentc", loaded.error);
        return host::kExitNoPack;
      }
      for (const std::string& line : pack::ProblemLines(loaded.problems, source.string()))
        errors << line << "\n";
      return host::kExitBadPack;
    }
    // Only the logo image and palette are swapped in, so the preview shows the new logo among the
    // pack's own other tables.
    loaded.tables.logo = tables.image;
    loaded.tables.logo_palette = tables.palette;
    files.push_back(
        {request.preview, host::EncodeIndexedPng(pack::RenderPreview(loaded.tables, 0, false))});
  }
  if (!host::WriteOutputFiles(files, failure)) {
    host::Say(errors, "contentc", failure);
    return host::kExitCannotWrite;
  }

  if (!request.preview.empty())
    out << "wrote " << pack::ShownText(request.preview)
        << " (the opening screen with the new logo)\n";
  out << pack::ShownText(request.output) << ": " << pack::kLogoWidth << "x" << pack::kLogoHeight
      << " logo from " << pack::ShownText(request.picture) << " (" << logo.source_width << "x"
      << logo.source_height
      << (logo.orientation != 1 ? ", turned upright by its EXIF orientation" : "") << "), "
      << logo.quantized.levels.size() << " colours; mean colour error "
      << Figure(logo.quantized.mean_error) << " DAC levels of 63\n";
  return 0;
}

}  // namespace contentc
