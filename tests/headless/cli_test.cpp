// infoview-headless run as a program: exit codes, messages, output files.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "tests/support/child_process.h"
#include "tests/support/gif_decode.h"
#include "tests/support/temp_dir.h"

namespace headless {
namespace {

using testsupport::DecodedGif;
using testsupport::DecodeGif;
using testsupport::GifFrame;
using testsupport::TempDir;

using testsupport::RunOutput;

// Puts the viewer's path first as argv[0]. The tests read exit_code, out and err of the result.
RunOutput RunHeadless(std::vector<std::string> args) {
  args.insert(args.begin(), INFOVIEW_HEADLESS);
  return testsupport::Run(args);
}

bool Exists(const std::string& path) {
  return std::filesystem::exists(path);
}

// Empty when the file is missing or has no lines. Used to get the exit record that ends a trace.
std::string LastLine(const std::string& path) {
  std::ifstream in(path);
  std::string line, last;
  while (std::getline(in, line)) last = line;
  return last;
}

TEST(Cli, EscEndsTheViewerWithExitCodeZeroAndTextModeBack) {
  TempDir dir;
  const RunOutput run = RunHeadless({"--keys", "wait:500 Esc", "--trace", dir / "trace.jsonl"});
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.err, "");
  std::ifstream trace(dir / "trace.jsonl");
  std::string line, last_int10, last;
  while (std::getline(trace, line)) {
    // Trace records are matched as raw JSON text, so these checks depend on the trace's key order
    // and on there being no spaces.
    if (line.find("\"op\":\"int10\"") != std::string::npos) last_int10 = line;
    last = line;
  }
  // The comma after 3 keeps values such as 30 or 300 from matching.
  EXPECT_NE(last_int10.find("\"ax\":3,"), std::string::npos) << last_int10;  // BIOS mode 03h
  EXPECT_NE(last.find("\"op\":\"exit\",\"code\":0"), std::string::npos) << last;
}

TEST(Cli, RefusalsReachStandardErrorWithTheViewersExitCode) {
  const struct {
    std::vector<std::string> args;
    int exit_code;
    const char* err;
  } kCases[] = {
      {{"--no-vbe"}, 2, "Get a SVGA bud!\n"},
      {{"--modes", "0100:640x400x8,0111:640x480x16"}, 2, "Get a SVGA bud!\n"},
      {{"--failing-mode-set"}, 2, "Get a SVGA bud!\n"},
      {{"--free-memory", "399999"}, 1, "I need 400k of RAM please!\n"},
      {{"--free-memory", "399999", "--no-vbe"}, 1, "I need 400k of RAM please!\n"},
  };
  // The stderr text is compared whole, newline included. With both too little memory and no VBE,
  // the memory refusal with code 1 is expected.
  for (const auto& c : kCases) {
    const RunOutput run = RunHeadless(c.args);
    EXPECT_EQ(run.exit_code, c.exit_code) << c.args[0];
    EXPECT_EQ(run.err, c.err) << c.args[0];
  }
}

TEST(Cli, BadOptionsExit64WithOneLineNamingThem) {
  const struct {
    std::vector<std::string> args;
    const char* err;
  } kCases[] = {
      {{"--frobnicate"},
       "infoview-headless: The following argument was not expected: --frobnicate\n"},
      {{"--keys", "wait:100 Foo"}, "infoview-headless: --keys: unknown key \"Foo\""},
      {{"--keys", "wait:1s"}, "infoview-headless: --keys: bad wait \"wait:1s\""},
      {{"--granularity", "3"}, "infoview-headless: --granularity: '3' is not 1, 2, 4, 8"},
      {{"--seed", "x"}, "infoview-headless: --seed"},
      {{"--modes", "0101"}, "infoview-headless: --modes: '0101' is not a list like"},
      {{"--shot", "1000"}, "infoview-headless: --shot: bad value \"1000\""},
  };
  for (const auto& c : kCases) {
    const RunOutput run = RunHeadless(c.args);
    EXPECT_EQ(run.exit_code, 64) << c.args[0];
    // Only the start is fixed, since some messages go on with detail.
    EXPECT_TRUE(run.err.starts_with(c.err)) << run.err;
    // The first newline must be the last character, so the message is a single line.
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    EXPECT_EQ(run.out, "");
  }
}

TEST(Cli, HelpExitsZero) {
  const RunOutput run = RunHeadless({"--help"});
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_NE(run.out.find("Usage: infoview-headless [OPTIONS]"), std::string::npos);
}

TEST(Cli, UnwritableOutputIsNamedBeforeTheRunAndLeavesNothing) {
  TempDir dir;
  const std::string missing = dir / "missing";
  const std::vector<std::string> kOutputs[] = {
      {"--gif", missing + "/run.gif"},
      {"--trace", missing + "/trace.jsonl"},
      {"--shot", "100:" + missing + "/shot.png"},
      {"--shot-every", "100:" + missing + "/%03d.png"},
  };
  for (const auto& output : kOutputs) {
    std::vector<std::string> args = output;
    args.push_back("--no-vbe");  // a run would print its refusal
    const RunOutput run = RunHeadless(args);
    EXPECT_EQ(run.exit_code, 73) << output[0];
    // The path without the milliseconds prefix: "100:<dir>/missing/shot.png" becomes
    // "<dir>/missing/shot.png".
    const std::string path = output[1].substr(output[1].find(missing));
    // A --shot-every pattern is expected to be named as its first file, with 0 put in: %03d gives
    // 000.png.
    const std::string named = path.find('%') == std::string::npos ? path : missing + "/000.png";
    EXPECT_EQ(run.err, "infoview-headless: cannot write " + named + ": the folder " + missing +
                           " does not exist\n");
  }
  // Not even the missing folder may have been created.
  EXPECT_TRUE(dir.Files().empty());
}

// Device nodes and pipes are made in the test's folder, never taken from /dev.
TEST(Cli, APipeIsStreamedIntoAndStaysAPipe) {
  TempDir dir;
  const std::string fifo = dir / "fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  std::string bytes;
  // The reader opens the FIFO on its own thread, because opening a FIFO for reading blocks until a
  // writer opens it.
  std::thread reader([&] {
    std::ifstream in(fifo, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  });
  const RunOutput run = RunHeadless({"--keys", "wait:500 Esc wait:2500 Space", "--gif", fifo});
  reader.join();
  EXPECT_EQ(run.exit_code, 0) << run.err;
  // The viewer must write into the FIFO and not replace it with a regular file.
  EXPECT_TRUE(std::filesystem::is_fifo(fifo));
  // DecodeGif takes a path and the FIFO's bytes are already read, so they are checked through a
  // copy.
  std::ofstream(dir / "copy.gif", std::ios::binary) << bytes;
  const DecodedGif gif = DecodeGif(dir / "copy.gif");
  EXPECT_TRUE(gif.ok) << gif.error;
}

TEST(Cli, DevicesAreWrittenInPlaceAndAFullOneEndsWith73) {
  TempDir dir;
  const std::string null = dir / "null", full = dir / "full";
  // Character devices 1,3 and 1,7 are Linux's null and full devices; writes to the full one fail
  // with ENOSPC.
  if (mknod(null.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0 ||
      mknod(full.c_str(), S_IFCHR | 0666, makedev(1, 7)) != 0) {
    // Creating device nodes needs privilege, so unprivileged runs skip the test.
    GTEST_SKIP() << "mknod is not permitted here";
  }
  // Every output goes to the null device: each write succeeds, and nothing may be reported.
  const RunOutput quiet = RunHeadless({"--keys", "wait:500 Esc wait:2500 Space", "--trace", null,
                                       "--shot", "300:" + null, "--gif", null});
  EXPECT_EQ(quiet.exit_code, 0) << quiet.err;
  EXPECT_EQ(quiet.err, "");
  for (const char* option : {"--gif", "--trace"}) {
    const RunOutput run = RunHeadless({"--keys", "wait:500 Esc wait:2500 Space", option, full});
    EXPECT_EQ(run.exit_code, 73) << option;
    // The message names the path and the system's text for ENOSPC.
    EXPECT_EQ(run.err, "infoview-headless: cannot write " + full + ": No space left on device\n");
  }
  // They are still device nodes afterwards, so the output was not renamed over them.
  EXPECT_TRUE(std::filesystem::is_character_file(null));
  EXPECT_TRUE(std::filesystem::is_character_file(full));
}

TEST(Cli, TimeLimitStopsTheRunWithExitCodeThree) {
  const RunOutput run = RunHeadless({"--max-time", "1000"});
  EXPECT_EQ(run.exit_code, 3);
  EXPECT_EQ(run.err, "");
}

TEST(Cli, ShotsAreWrittenAndThoseNeverReachedNamed) {
  TempDir dir;
  const RunOutput run = RunHeadless({"--keys", "wait:500 Esc wait:3000 Space", "--shot",
                                     "300:" + dir / "a.png", "--shot", "900000:" + dir / "b.png"});
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_TRUE(Exists(dir / "a.png"));
  EXPECT_FALSE(Exists(dir / "b.png"));
  EXPECT_EQ(run.err, "infoview-headless: shot at 900000 ms not taken: the run ended before; " +
                         dir / "b.png" + " not written\n");
  EXPECT_EQ(dir.Files().size(), 1u);  // no temporary file left
}

TEST(Cli, ShotsAloneEndTheRunAfterTheLastWithExitCodeZero) {
  TempDir dir;
  // The shots are given out of order. With neither keys nor a limit, the run ends once the later
  // shot, at 4500 ms, is taken.
  const RunOutput run =
      RunHeadless({"--shot", "4500:" + dir / "opening.png", "--shot", "300:" + dir / "a.png"});
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_TRUE(Exists(dir / "opening.png"));
  EXPECT_TRUE(Exists(dir / "a.png"));
  // With a time limit given, the run goes on to it.
  const RunOutput limited = RunHeadless({"--shot", "300:" + dir / "b.png", "--max-time", "1000"});
  EXPECT_EQ(limited.exit_code, 3);
}

TEST(Cli, ShotSeriesNumbersEveryShotUntilTheRunEnds) {
  TempDir dir;
  const RunOutput run =
      RunHeadless({"--max-time", "1000", "--shot-every", "250:" + dir / "s%02d.png"});
  EXPECT_EQ(run.exit_code, 3);
  for (const char* name : {"s00.png", "s01.png", "s02.png", "s03.png"}) {
    EXPECT_TRUE(Exists(dir / name)) << name;
  }
  EXPECT_EQ(dir.Files().size(), 4u);
}

TEST(Cli, GifDelaysAddUpToTheRunsVirtualTime) {
  TempDir dir;
  const RunOutput run = RunHeadless({"--keys", "wait:1500 Esc wait:2500 Space", "--gif",
                                     dir / "run.gif", "--trace", dir / "trace.jsonl"});
  ASSERT_EQ(run.exit_code, 0) << run.err;
  const DecodedGif gif = DecodeGif(dir / "run.gif");
  ASSERT_TRUE(gif.ok) << gif.error;
  EXPECT_EQ(gif.width, 640);
  EXPECT_EQ(gif.height, 480);
  // GIF frame delays are counted in hundredths of a second.
  long delays_cs = 0;
  for (const GifFrame& frame : gif.frames) delays_cs += frame.delay_cs;
  // From the first retrace (after the mode set at 0) to the exit in the trace.
  const std::string exit = LastLine(dir / "trace.jsonl");
  // The t value is in microseconds; stol reads the digits after "t": and stops at the comma that
  // follows.
  const long exit_us = std::stol(exit.substr(exit.find("\"t\":") + 4));
  // Microseconds are rounded to centiseconds and reduced by 2, with 2 cs of slack. For example, an
  // exit at 4512000 us gives (4512000 + 5000) / 10000 - 2 = 449.
  EXPECT_NEAR(delays_cs, (exit_us + 5000) / 10000 - 2, 2) << exit;
  // Only the GIF and the trace may remain; no temporary file is left.
  EXPECT_EQ(dir.Files().size(), 2u);
}

}  // namespace
}  // namespace headless
