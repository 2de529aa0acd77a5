#include "front/headless/session.h"

#include <fstream>
#include <iostream>
#include <memory>

#include "front/common/run_viewer.h"
#include "front/headless/gif_recorder.h"
#include "front/headless/output_file.h"
#include "front/headless/shot_taker.h"
#include "machine/clock.h"

namespace headless {
namespace {

void Say(const std::string& line) {
  std::cerr << "infoview-headless: " << line << '\n';
}

// What the viewer writes on the text screen shows on standard error too.
class ConsoleEcho final : public machine::Observer {
 public:
  void OnConsoleLine(std::string_view text) override { std::cerr << text << '\n'; }
};

// Every file the run will write, checked before the run starts.
bool CheckOutputs(const Options& options, std::string& error) {
  for (const Shot& shot : options.shots) {
    if (!CheckWritable(shot.path, error)) return false;
  }
  return !options.series || CheckWritable(options.series->pattern.Format(0), error);
}

}  // namespace

int RunSession(const Options& options) {
  std::string error;
  std::unique_ptr<OutputFile> trace_file;
  std::ofstream trace;
  if (!options.trace_path.empty()) {
    trace_file = OutputFile::Create(options.trace_path, error);
    if (trace_file != nullptr) trace.open(trace_file->temp_path());
  }
  std::unique_ptr<GifRecorder> gif;
  if (error.empty() && !options.gif_path.empty())
    gif = GifRecorder::Create(options.gif_path, error);
  if (!error.empty() || !CheckOutputs(options, error)) {
    Say(error);
    return kCannotWriteExitCode;
  }

  machine::VirtualClock clock;
  machine::Pc pc(options.config, clock);
  for (const ScriptedKey& key : options.keys.keys) pc.ScheduleKey(key.time_us, key.key);
  pc.SetStopTimeUs(uint64_t{options.max_time_ms} * 1000);
  ConsoleEcho echo;
  ShotTaker shots(options.shots, options.series);
  pc.AddObserver(&echo);
  pc.AddObserver(&shots);
  if (gif != nullptr) pc.AddObserver(gif.get());
  if (trace_file != nullptr) pc.SetTrace(&trace);

  const front::RunResult result = front::RunViewer(pc);

  pc.SetTrace(nullptr);
  for (const std::string& warning : shots.Warnings()) Say(warning);
  if (result.stopped && !options.max_time_given) {
    Say("stopped after " + std::to_string(options.max_time_ms) +
        " ms of virtual time, the default limit (--max-time sets another)");
  }
  if (gif != nullptr && gif->empty()) {
    Say("nothing was shown in graphics mode; " + options.gif_path + " not written");
  }
  std::string write_error = shots.error();
  if (gif != nullptr && !gif->empty() && !gif->Finish(result.end_us, error) &&
      write_error.empty()) {
    write_error = error;
  }
  if (trace_file != nullptr) {
    trace.close();
    if (!trace && write_error.empty()) {
      write_error = WriteError(options.trace_path);
    } else if (write_error.empty() && !trace_file->Commit(error)) {
      write_error = error;
    }
  }
  if (!write_error.empty()) {
    Say(write_error);
    return kCannotWriteExitCode;
  }
  return result.exit_code;
}

}  // namespace headless
