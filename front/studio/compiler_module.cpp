// The studio's compiler: the content compiler (pack/) and the executable and
// page fillers (ship/) as a WebAssembly module with a plain C interface, for
// studio.html's script (compiler.js). Everything is contentc's own code, so a
// problem reads as contentc says it and an export is contentc's output.
//
// Byte blocks cross in the module's memory: the script puts its input where
// studio_input() says, and reads a result from studio_result() and
// studio_result_size(), valid until the next call. A set of files is a block
// of: a 32-bit count, then per file a 32-bit name size, the name (UTF-8), a
// 32-bit byte size and the bytes, every number little-endian.
#include <emscripten.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "machine/default_palette.h"
#include "pack/built_in.h"
#include "pack/cp437.h"
#include "pack/dac_colour.h"
#include "pack/geometry.h"
#include "pack/load_pack.h"
#include "pack/memory_pack.h"
#include "pack/problem_text.h"
#include "pack/shown_text.h"
#include "pack/table_files.h"
#include "ship/exe_template.h"
#include "ship/page_template.h"
#include "ship/page_title.h"

namespace {

std::vector<uint8_t> input;
std::vector<uint8_t> result;
pack::Tables tables;  // of the last pack that compiled

void Put32(std::vector<uint8_t>& out, uint32_t value) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void PutBytes(std::vector<uint8_t>& out, std::string_view bytes) {
  Put32(out, static_cast<uint32_t>(bytes.size()));
  out.insert(out.end(), bytes.begin(), bytes.end());
}

// The files of a block; false when the block is cut short.
bool ReadFiles(const std::vector<uint8_t>& block, std::vector<pack::MemoryPack::File>& files) {
  size_t at = 0;
  auto get32 = [&](uint32_t& value) {
    if (block.size() - at < 4) return false;
    value = block[at] | block[at + 1] << 8 | block[at + 2] << 16 | uint32_t{block[at + 3]} << 24;
    at += 4;
    return true;
  };
  auto get = [&](std::string& text) {
    uint32_t size;
    if (!get32(size) || block.size() - at < size) return false;
    text.assign(reinterpret_cast<const char*>(block.data() + at), size);
    at += size;
    return true;
  };
  uint32_t count;
  if (!get32(count)) return false;
  for (uint32_t i = 0; i < count; ++i) {
    pack::MemoryPack::File file;
    if (!get(file.name) || !get(file.bytes)) return false;
    files.push_back(std::move(file));
  }
  return at == block.size();
}

void AppendJsonString(std::string& json, std::string_view text) {
  json += '"';
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      json += '\\';
      json += c;
    } else if (byte < 0x20) {
      char escape[8];
      snprintf(escape, sizeof escape, "\\u%04x", byte);
      json += escape;
    } else {
      json += c;
    }
  }
  json += '"';
}

void SetResult(std::string_view bytes) {
  result.assign(bytes.begin(), bytes.end());
}

}  // namespace

extern "C" {

// A block of size bytes for the script's input.
EMSCRIPTEN_KEEPALIVE uint8_t* studio_input(int size) {
  input.assign(static_cast<size_t>(size), 0);
  return input.data();
}

EMSCRIPTEN_KEEPALIVE const uint8_t* studio_result() {
  return result.data();
}

EMSCRIPTEN_KEEPALIVE int studio_result_size() {
  return static_cast<int>(result.size());
}

// Compiles the set of files in the input. Returns 0 when the pack keeps every
// rule (its tables are kept for the exports, the result is the table block),
// 1 when it breaks some and 2 when it cannot be read at all (a path out of
// the pack); then the result is a JSON list of problems, each {file, line,
// column, text}, text as contentc prints it. -1 for a damaged input block.
EMSCRIPTEN_KEEPALIVE int studio_compile() {
  std::vector<pack::MemoryPack::File> files;
  if (!ReadFiles(input, files)) return -1;
  pack::LoadResult loaded = pack::LoadPack(std::move(files));
  if (loaded.status == pack::LoadStatus::kOk) {
    tables = std::move(loaded.tables);
    result = pack::TableBlock(tables);
    return 0;
  }
  std::string json = "[";
  if (loaded.status == pack::LoadStatus::kNoFolder) {
    json += "{\"file\":\"\",\"line\":0,\"column\":0,\"text\":";
    AppendJsonString(json, pack::ShownText(loaded.error));
    json += '}';
  }
  for (const pack::PlacedLine& line : pack::PlacedProblemLines(loaded.problems, "")) {
    if (json.size() > 1) json += ',';
    json += "{\"file\":";
    AppendJsonString(json, line.file);
    json += ",\"line\":" + std::to_string(line.line) +
            ",\"column\":" + std::to_string(line.column) + ",\"text\":";
    AppendJsonString(json, line.text);
    json += '}';
  }
  SetResult(json + "]");
  return loaded.status == pack::LoadStatus::kBadPack ? 1 : 2;
}

// Why the input (a path, UTF-8) is not a path inside a pack; empty when it is.
EMSCRIPTEN_KEEPALIVE void studio_path_problem() {
  SetResult(pack::MemoryPack::PathProblem(
      std::string_view(reinterpret_cast<const char*>(input.data()), input.size())));
}

// The files contentc --new writes, as a set of files.
EMSCRIPTEN_KEEPALIVE void studio_new_pack() {
  const std::vector<pack::EmbeddedFile> files = pack::NewPackFiles();
  result.clear();
  Put32(result, static_cast<uint32_t>(files.size()));
  for (const pack::EmbeddedFile& file : files) {
    PutBytes(result, file.name);
    PutBytes(result, file.bytes);
  }
}

// The input, the viewer's DOS executable, with the last compiled pack's
// tables: 0 and the executable, or 1 and why the input is no such template.
EMSCRIPTEN_KEEPALIVE int studio_fill_exe() {
  if (std::string why = ship::CheckExeTemplate(input); !why.empty()) {
    SetResult(why);
    return 1;
  }
  result = ship::FillExeTemplate(input, pack::TableBlock(tables));
  return 0;
}

// The input, the page template, with the last compiled pack's tables: 0 and
// the set of files of the page's folder, or 1 and why the input is no page
// template.
EMSCRIPTEN_KEEPALIVE int studio_fill_page() {
  std::string text(input.begin(), input.end());
  if (std::string why = ship::CheckPageTemplate(text); !why.empty()) {
    SetResult(why);
    return 1;
  }
  // Titled as contentc titles it; the studio knows no folder for a pack
  // whose title rows are blank.
  const std::string page =
      ship::FillPageTemplate(std::move(text), tables, ship::PageTitle(tables, "infoview"));
  result.clear();
  Put32(result, 2);
  PutBytes(result, ship::kPageFileName);
  PutBytes(result, page);
  PutBytes(result, ship::kPageFolderMarker);
  PutBytes(result, ship::kPageFolderMarkerText);
  return 0;
}

// The text of what the viewer shows of the last compiled pack at `place`
// (1-12 a page, 0 the credits), a line per row, trailing blanks dropped: for
// the preview's description, which a screen reader reads.
EMSCRIPTEN_KEEPALIVE void studio_screen_text(int place) {
  const bool credits = place < 1 || place > pack::kPageCount;
  const int columns = credits ? pack::kCreditsColumns : pack::kScreenColumns;
  const int rows = credits ? pack::kCreditsRows : pack::kPageRows;
  const std::vector<uint8_t>& table = credits ? tables.credits : tables.page_store;
  const size_t first = credits ? 0 : (place - 1) * pack::kPageRecordBytes;
  std::string text;
  for (int row = 0; row < rows && first + size_t{2} * columns * (row + 1) <= table.size(); ++row) {
    std::string line;
    for (int column = 0; column < columns; ++column) {
      const uint8_t code = table[first + 2 * (size_t{static_cast<size_t>(row)} * columns + column)];
      line += code == 0 ? " " : pack::Cp437Text(code);
    }
    line.erase(line.find_last_not_of(' ') + 1);
    text += line + '\n';
  }
  SetResult(text);
}

// The colours a row's {N} names, as the viewer's screen shows them: 256
// entries of red, green and blue, 8 bits each.
EMSCRIPTEN_KEEPALIVE void studio_palette() {
  result.clear();
  for (uint8_t level : machine::DefaultPalette()) result.push_back(pack::DacTo8Bit(level));
}

}  // extern "C"
