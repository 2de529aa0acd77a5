// Mutated content sources never crash contentc: each compiles into tables that
// keep every rule, or stops with a one-line "file:line: message" naming a
// source and a line inside it.
//
// Input: the first byte picks a source (font, page 1-12, background, credits,
// logo); the rest replaces its text, or for the logo patches its pixels and
// palette (three bytes each: a 16-bit offset, then the value). The other
// sources stay the shipped ones.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz/table_rules.h"
#include "pack/compile.h"
#include "pack/content_error.h"

namespace pack {

namespace {

const Sources* shipped = nullptr;

[[noreturn]] void Finding(const std::string& what) {
  std::fprintf(stderr, "contentc_fuzzer: %s\n", what.c_str());
  std::abort();
}

void PatchLogo(IndexedImage& logo, const uint8_t* data, size_t size) {
  logo.palette.resize(256);
  const size_t pixels = logo.pixels.size();
  for (size_t i = 0; i + 3 <= size; i += 3) {
    const size_t at = (size_t{data[i]} << 8 | data[i + 1]) % (pixels + 3 * logo.palette.size());
    if (at < pixels)
      logo.pixels[at] = data[i + 2];
    else
      logo.palette[(at - pixels) / 3][(at - pixels) % 3] = data[i + 2];
  }
}

// Lines a message may name in a text source: 1 up to its last line.
int LastLine(const SourceFile& file) {
  return std::max<int>(1, static_cast<int>(AllLines(file).size()));
}

void CheckError(const ContentError& error, const Sources& sources) {
  const std::string message = error.Describe();
  if (message.find('\n') != std::string::npos) Finding("a message of several lines: " + message);
  if (std::string(error.what()).empty()) Finding("an empty message: " + message);
  if (error.file == sources.logo_name) {
    if (error.line != 0) Finding("a line number in the logo: " + message);
    return;
  }
  std::vector<const SourceFile*> texts{&sources.font, &sources.background, &sources.credits};
  for (const SourceFile& page : sources.pages) texts.push_back(&page);
  for (const SourceFile* file : texts) {
    if (file->name != error.file) continue;
    if (error.line < 1 || error.line > LastLine(*file))
      Finding("a line outside the file: " + message);
    return;
  }
  Finding("a message naming no source: " + message);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  shipped = new Sources(ReadContentSources(CONTENT_SOURCE_DIR));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  Sources sources = *shipped;
  const int pick = data[0] % 16;
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  if (pick == 0) sources.font.text = text;
  if (pick >= 1 && pick <= 12) sources.pages[pick - 1].text = text;
  if (pick == 13) sources.background.text = text;
  if (pick == 14) sources.credits.text = text;
  if (pick == 15) PatchLogo(sources.logo, data + 1, size - 1);
  try {
    const std::string broken = FirstBrokenTableRule(CompileContent(sources));
    if (!broken.empty()) Finding("tables compiled that break a rule: " + broken);
  } catch (const ContentError& error) {
    CheckError(error, sources);
  }
  return 0;
}

}  // namespace pack
