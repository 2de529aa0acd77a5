// What loading a pack costs: the built-in pack, and a worst case where every
// text source is as large as a source may be (just under 1 MiB) with rows
// thousands of cells long, and the logo carries nearly 1 MiB of extra chunks.
// Each reports its time and the peak of the heap during one load.
#include <benchmark/benchmark.h>
#include <unistd.h>
#include <zlib.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <sstream>

#include "pack/load_pack.h"
#include "pack/pack_folder.h"

// The heap in use and its peak, counted by the global allocation functions.
namespace {
std::atomic<size_t> heap_now{0}, heap_peak{0};
}

void* operator new(size_t size) {
  void* block = std::malloc(size + sizeof(std::max_align_t));
  if (!block) throw std::bad_alloc();
  *static_cast<size_t*>(block) = size;
  size_t now = heap_now += size;
  size_t peak = heap_peak.load();
  while (now > peak && !heap_peak.compare_exchange_weak(peak, now)) {
  }
  return static_cast<char*>(block) + sizeof(std::max_align_t);
}

void operator delete(void* pointer) noexcept {
  if (!pointer) return;
  void* block = static_cast<char*>(pointer) - sizeof(std::max_align_t);
  heap_now -= *static_cast<size_t*>(block);
  std::free(block);
}

void operator delete(void* pointer, size_t) noexcept {
  operator delete(pointer);
}

namespace {

namespace fs = std::filesystem;

void Write(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Text that fills a source to just under the bound: rows of `cells` cells.
std::string LongRows(char tag, int attribute, size_t cells) {
  std::string text;
  const std::string row =
      std::string(1, tag) + " " + std::to_string(attribute) + "|" + std::string(cells, 'x') + "\n";
  while (text.size() + row.size() < pack::kMaxSourceBytes - 1024) text += row;
  return text;
}

// The logo with ancillary text chunks added after its header, 64 KiB each.
std::string LogoWithChunks(const std::string& png) {
  std::string chunks;
  const std::string data = "Comment" + std::string(1, '\0') + std::string(65536, 'z');
  while (png.size() + chunks.size() + data.size() + 12 < pack::kMaxSourceBytes) {
    std::string chunk = "tEXt" + data;
    uint32_t crc = static_cast<uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(chunk.data()), static_cast<uInt>(chunk.size())));
    for (uint32_t v : {static_cast<uint32_t>(data.size())})
      for (int shift = 24; shift >= 0; shift -= 8) chunks += static_cast<char>(v >> shift);
    chunks += chunk;
    for (int shift = 24; shift >= 0; shift -= 8) chunks += static_cast<char>(crc >> shift);
  }
  // The signature (8 bytes) and IHDR (25 bytes) come first.
  return png.substr(0, 33) + chunks + png.substr(33);
}

fs::path WorstCasePack() {
  std::string pattern = fs::temp_directory_path() / "pack-bench-XXXXXX";
  fs::path dir = mkdtemp(pattern.data());
  fs::copy(CONTENT_SOURCE_DIR, dir / "pack", fs::copy_options::recursive);
  dir /= "pack";
  // Fourteen rows of a page hold the whole megabyte: each row is parsed.
  const size_t page_cells = pack::kMaxSourceBytes / 15;
  std::string page =
      "T 7|" + std::string(page_cells, 'x') + "\nT 8|" + std::string(page_cells, 'x') + "\n";
  for (int r = 0; r < 12; ++r) page += "B 7|" + std::string(page_cells, 'x') + "\n";
  for (int p = 1; p <= pack::kPageCount; ++p) {
    char name[16];
    std::snprintf(name, sizeof name, "pages/%02d.txt", p);
    Write(dir / name, page);
  }
  Write(dir / "credits.txt", LongRows('C', 5, 20000));
  Write(dir / "background.txt", LongRows('I', 7, 20000));
  // A font padded with comments to the bound.
  std::string font = ReadAll(dir / "font.txt");
  font += std::string(pack::kMaxSourceBytes - font.size() - 1, ';');
  Write(dir / "font.txt", font);
  Write(dir / "logo.png", LogoWithChunks(ReadAll(dir / "logo.png")));
  return dir;
}

void Load(benchmark::State& state, const fs::path& dir, pack::LoadStatus expected) {
  size_t peak = 0;
  for (auto _ : state) {
    heap_peak = heap_now.load();
    const size_t before = heap_now.load();
    pack::LoadResult result = pack::LoadPack(dir);
    if (result.status != expected) state.SkipWithError("the pack loaded otherwise than expected");
    peak = std::max(peak, heap_peak.load() - before);
    benchmark::DoNotOptimize(result);
  }
  state.counters["peak_heap_kib"] = static_cast<double>(peak) / 1024;
}

void BM_LoadBuiltInPack(benchmark::State& state) {
  Load(state, CONTENT_SOURCE_DIR, pack::LoadStatus::kOk);
}
BENCHMARK(BM_LoadBuiltInPack)->Unit(benchmark::kMillisecond);

void BM_LoadWorstCasePack(benchmark::State& state) {
  const fs::path dir = WorstCasePack();
  Load(state, dir, pack::LoadStatus::kBadPack);
  fs::remove_all(dir.parent_path());
}
BENCHMARK(BM_LoadWorstCasePack)->Unit(benchmark::kMillisecond);

}  // namespace
