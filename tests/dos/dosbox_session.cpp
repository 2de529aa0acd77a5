/*
 * Runs DOS programs inside DOSBox on the X display for tests. The constructor makes a fresh folder
 * whose c/ subfolder holds copies of the programs, a batch file and a config that mounts it as
 * drive C, then starts DOSBox and looks up its window with xdotool. Tests then wait for a
 * program's window title, send keys and capture the window until a check on the picture passes.
 * After the batch has run, ExitCode reads the RC.TXT the batch leaves on the drive and TextScreen
 * reads SCREEN.TXT from the same drive. When setup fails, error_ says why and started_ stays
 * false.
 */
#include "tests/dos/dosbox_session.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "tests/support/window_capture.h"

namespace dostest {
namespace {

namespace fs = std::filesystem;

using testsupport::ChildProcess;
using testsupport::Run;
using testsupport::RunOutput;
using testsupport::Screenshot;

// Emulated instructions per emulated millisecond: a fixed, fast rate, so that
// the drawing takes little time and DOSBox does not change its speed during
// a run. The viewer's delays watch the emulated timer, so a host that falls
// behind only makes emulated time run slower, which no check depends on.
constexpr int kCycles = 40000;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// DOS batch lines end in CR LF. `IF ERRORLEVEL n` is true for codes >= n, so
// the ladder leaves RC at the exact code (codes above 16 read as 16).
std::string BatchFile(const std::vector<std::string>& commands) {
  std::string batch = "@ECHO OFF\r\n";
  for (const std::string& c : commands) batch += c + "\r\n";
  batch += "SET RC=0\r\n";
  // The ladder runs upward: for code 3, ERRORLEVEL 1, 2 and 3 are true, so RC ends at 3; for code
  // 0 none is true and RC stays 0.
  for (int n = 1; n <= 16; ++n) {
    batch += "IF ERRORLEVEL " + std::to_string(n) + " SET RC=" + std::to_string(n) + "\r\n";
  }
  // RC.TXT is written before TEXTDUMP.EXE runs, so the text dump's own exit cannot change the code
  // recorded.
  batch += "ECHO %RC%>RC.TXT\r\nTEXTDUMP.EXE\r\nEXIT\r\n";
  return batch;
}

std::string Config(const std::string& machine, const fs::path& drive) {
  std::ostringstream c;
  // The autoexec mounts the drive folder as C, in quotes so a path with spaces works, then runs
  // RUN.BAT from it.
  c << "[sdl]\nfullscreen=false\noutput=surface\nautolock=false\n"
    << "[dosbox]\nmachine=" << machine << "\nmemsize=16\n"
    << "[render]\nframeskip=0\naspect=false\nscaler=none\n"
    << "[cpu]\ncore=normal\ncycles=fixed " << kCycles << "\n"
    << "[mixer]\nnosound=true\n[speaker]\npcspeaker=false\ntandy=off\n"
    << "[sblaster]\nsbtype=none\n[gus]\ngus=false\n[midi]\nmpu401=none\n"
    << "[autoexec]\nmount c \"" << drive.string() << "\"\nc:\nRUN.BAT\n";
  return c.str();
}

// Only trailing newlines, carriage returns and spaces are removed; leading ones are kept.
std::string Trim(std::string s) {
  while (!s.empty() && (s.back() == '\n' || s.back() == '\r' || s.back() == ' ')) s.pop_back();
  return s;
}

}  // namespace

DosBoxSession::DosBoxSession(const DosBoxRun& run, const std::string& folder) : folder_(folder) {
  fs::path root(folder);
  // The folder is cleared first, so no RC.TXT or capture from an earlier session can be read as
  // this one's.
  fs::remove_all(root);
  fs::create_directories(root / "c");
  fs::create_directories(root / "capture");
  std::vector<std::string> programs = run.programs;
  // The text dump program is copied with the others, because the batch runs it last.
  programs.push_back(run.text_dump);
  for (const std::string& p : programs) {
    std::error_code failed;
    fs::copy_file(p, root / "c" / fs::path(p).filename(), failed);
    // On a failed copy the constructor returns with error_ set and DOSBox never started.
    if (failed) {
      error_ = "cannot copy " + p + ": " + failed.message();
      return;
    }
  }
  WriteFile(root / "c" / "RUN.BAT", BatchFile(run.commands));
  WriteFile(root / "dosbox.conf", Config(run.machine, root / "c"));

  dosbox_ = std::make_unique<ChildProcess>(
      std::vector<std::string>{"dosbox", "-conf", (root / "dosbox.conf").string()}, -1,
      (root / "dosbox.log").string());
  // With --sync, xdotool waits for a window named DOSBox, and timeout bounds that wait at 20
  // seconds.
  RunOutput window =
      Run({"timeout", "20", "xdotool", "search", "--sync", "--limit", "1", "--name", "DOSBox"});
  if (window.exit_code != 0) {
    error_ = "no DOSBox window came up; see " + (root / "dosbox.log").string();
    return;
  }
  // The window id is trimmed of its newline before later xdotool calls use it.
  window_ = Trim(window.out);
  Run({"timeout", "10", "xdotool", "windowfocus", "--sync", window_});
  started_ = true;
}

// DOSBox's title names the running program, so waiting for a title containing "Program:" followed
// by the name waits for that program to start, for up to 60 seconds.
bool DosBoxSession::WaitForProgram(const std::string& program) {
  return Run({"timeout", "60", "xdotool", "search", "--sync", "--limit", "1", "--name",
              "Program: *" + program})
             .exit_code == 0;
}

void DosBoxSession::Type(const std::string& keys) {
  std::vector<std::string> argv{"xdotool", "key", "--delay", "60"};
  std::istringstream names(keys);
  for (std::string name; names >> name;) argv.push_back(name);
  // More than four elements means at least one key name; keys with only whitespace send nothing.
  // The keys go 60 ms apart.
  if (argv.size() > 4) Run(argv);
}

Screenshot DosBoxSession::CaptureUntil(const std::function<bool(const Screenshot&)>& wanted,
                                       std::chrono::milliseconds limit) {
  char name[32];
  // Each call gets the next numbered file, 000.png then 001.png, so earlier captures are kept.
  snprintf(name, sizeof name, "%03d.png", captures_++);
  return testsupport::CaptureWindowUntil(window_, (fs::path(folder_) / "capture" / name).string(),
                                         wanted, limit);
}

int DosBoxSession::ExitCode() const {
  std::string text = Trim(ReadFile(fs::path(folder_) / "c" / "RC.TXT"));
  // -1 stands for a missing or empty RC.TXT, or one holding anything but digits.
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return -1;
  return std::stoi(text);
}

std::vector<std::string> DosBoxSession::TextScreen() const {
  std::vector<std::string> lines;
  std::istringstream text(ReadFile(fs::path(folder_) / "c" / "SCREEN.TXT"));
  for (std::string line; std::getline(text, line);) lines.push_back(Trim(line));
  return lines;
}

}  // namespace dostest
