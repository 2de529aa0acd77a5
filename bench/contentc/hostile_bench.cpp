// What hostile inputs cost contentc: each is made here and given to the real
// program, which must refuse it; the figures are its wall time and its peak
// memory (the child's maximum resident set), one line each; a run still
// going after a minute of CPU is stopped ("stop"). Figures, not a test: a
// slow machine prints slower lines.
//
// usage: hostile_bench [CONTENTC]
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/logo_import/test_pictures.h"

namespace {

namespace fs = std::filesystem;

std::string Chunk(const std::string& type, const std::string& data) {
  std::string chunk;
  for (int shift : {24, 16, 8, 0}) chunk += static_cast<char>(data.size() >> shift);
  chunk += type + data;
  const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(chunk.data() + 4),
                          static_cast<uInt>(chunk.size() - 4));
  for (int shift : {24, 16, 8, 0}) chunk += static_cast<char>(crc >> shift);
  return chunk;
}

// A 203x88 indexed logo whose image data inflates to about 1 GB: the rows,
// then zeros, deflated as a stream (never held whole).
std::string LogoBomb() {
  std::string ihdr;
  for (uint32_t v : {203u, 88u})
    for (int shift : {24, 16, 8, 0}) ihdr += static_cast<char>(v >> shift);
  ihdr += std::string("\x08\x03\x00\x00\x00", 5);
  z_stream z{};
  deflateInit(&z, 9);
  std::string zeros(1 << 20, '\0'), out, buffer(1 << 16, '\0');
  for (int mb = 0; mb <= 1024; ++mb) {
    z.next_in = reinterpret_cast<Bytef*>(zeros.data());
    z.avail_in = static_cast<uInt>(zeros.size());
    const int flush = mb == 1024 ? Z_FINISH : Z_NO_FLUSH;
    do {
      z.next_out = reinterpret_cast<Bytef*>(buffer.data());
      z.avail_out = static_cast<uInt>(buffer.size());
      deflate(&z, flush);
      out.append(buffer.data(), buffer.size() - z.avail_out);
    } while (z.avail_out == 0);
  }
  deflateEnd(&z);
  return "\x89PNG\r\n\x1a\n" + Chunk("IHDR", ihdr) + Chunk("PLTE", std::string(768, '\x20')) +
         Chunk("IDAT", out) + Chunk("IEND", "");
}

struct Figures {
  int exit_code;
  double seconds;
  long peak_kb;
};

// A run that has not ended after this much CPU time is stopped.
constexpr rlim_t kCpuLimitSeconds = 60;

Figures Run(const std::vector<std::string>& args) {
  std::fflush(stdout);
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    const struct rlimit cpu { kCpuLimitSeconds, kCpuLimitSeconds };
    setrlimit(RLIMIT_CPU, &cpu);
    std::freopen("/dev/null", "w", stderr);
    std::freopen("/dev/null", "w", stdout);
    std::vector<char*> argv;
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  struct rusage usage {};
  wait4(pid, &status, 0, &usage);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, seconds, usage.ru_maxrss};
}

}  // namespace

int main(int argc, char** argv) {
  const std::string contentc = argc > 1 ? argv[1] : CONTENTC;
  std::string pattern = fs::temp_directory_path() / "hostile-bench-XXXXXX";
  const fs::path dir = mkdtemp(pattern.data());
  fs::copy(CONTENT_SOURCE_DIR, dir / "pack", fs::copy_options::recursive);
  std::ofstream(dir / "pack/logo.png", std::ios::binary) << LogoBomb();
  testpictures::WritePngClaimingSize(dir / "claims.png", 8000, 8000);
  testpictures::WriteJpegClaimingSize(dir / "claims.jpg", 16000, 4000);
  testpictures::WriteJpegRepeatingItsLastScan(dir / "scans.jpg", 7000, 2048);
  testpictures::WriteJpegOfManyScans(dir / "valid-scans.jpg");
  testpictures::WriteJpeg(dir / "photo.jpg", testpictures::Photo, 4000, 3000, 1);
  const std::string out = dir / "logo.png";
  struct Case {
    const char* what;
    std::vector<std::string> args;
  };
  const Case cases[] = {
      {"pack logo.png inflating to 1 GB (--check)", {contentc, "--check", dir / "pack"}},
      {"PNG header claiming 8000x8000",
       {contentc, "--import-logo", dir / "claims.png", "--output", out}},
      {"JPEG header claiming 16000x4000",
       {contentc, "--import-logo", dir / "claims.jpg", "--output", out}},
      {"progressive JPEG 2048x2048, a scan 7000 times",
       {contentc, "--import-logo", dir / "scans.jpg", "--output", out}},
      {"progressive JPEG of 127 valid scans",
       {contentc, "--import-logo", dir / "valid-scans.jpg", "--output", out}},
      {"a 4000x3000 photograph (for comparison, accepted)",
       {contentc, "--import-logo", dir / "photo.jpg", "--output", out}},
  };
  std::printf("%-50s %10s %5s %9s %12s\n", "input", "bytes", "exit", "time", "peak memory");
  for (const Case& c : cases) {
    const fs::path file = c.args[1] == "--check" ? dir / "pack/logo.png" : fs::path(c.args[2]);
    const Figures figures = Run(c.args);
    const std::string exit_code =
        figures.exit_code < 0 ? "stop" : std::to_string(figures.exit_code);
    std::printf("%-50s %10ju %5s %7.3f s %9.1f MB\n", c.what, fs::file_size(file),
                exit_code.c_str(), figures.seconds, static_cast<double>(figures.peak_kb) / 1024);
  }
  fs::remove_all(dir);
  return 0;
}
