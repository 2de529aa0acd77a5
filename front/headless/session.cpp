/*
 * Runs one headless session in a fixed order. It loads the named pack, opens every output, builds
 * the virtual PC with its scheduled keys and stop time, attaches the console echo, shot taker and
 * GIF recorder as observers, and runs the viewer until it exits or stops. Afterwards it reports
 * shot warnings and a stop at the default limit, then finishes the recordings. A write error from
 * shots or recordings turns the exit code into kExitCannotWrite. A run powered off after its last
 * shot exits 0.
 */
#include "front/headless/session.h"

#include <iostream>
#include <memory>
#include <optional>

#include "front/headless/shot_taker.h"
#include "host/capture/gif_recorder.h"
#include "host/cli/exit_codes.h"
#include "host/cli/say.h"
#include "host/output/output_file.h"
#include "host/output/text_file.h"
#include "host/run/console_echo.h"
#include "host/run/pack_content.h"
#include "host/run/run_viewer.h"
#include "machine/clock.h"

namespace headless {
namespace {

void Say(const std::string& line) {
  host::Say("infoview-headless", line);
}

// The files written all through the run, under temporary names until it ends.
struct Recordings {
  std::unique_ptr<host::TextFile> trace;
  std::unique_ptr<host::GifRecorder> gif;
};

// Opens the recordings and checks that every shot can be written, before
// anything runs.
bool OpenOutputs(const Options& options, Recordings& recordings, std::string& error) {
  if (!options.trace_path.empty()) {
    recordings.trace = host::TextFile::Create(options.trace_path, error);
    if (recordings.trace == nullptr) return false;
  }
  if (!options.gif_path.empty()) {
    recordings.gif = host::GifRecorder::Create(options.gif_path, error);
    if (recordings.gif == nullptr) return false;
  }
  for (const Shot& shot : options.shots) {
    if (!host::CheckWritable(shot.path, error)) return false;
  }
  // Only the series' file name for index 0 is tried; without a series this is true.
  return !options.series || host::CheckWritable(options.series->pattern.Format(0), error);
}

// Puts the recordings in place; false with the first write error.
bool FinishRecordings(const Options& options, uint64_t end_us, Recordings& recordings,
                      std::string& error) {
  bool written = true;
  // A GIF with no graphics frame is neither written nor an error, so written stays true.
  if (recordings.gif != nullptr && recordings.gif->empty()) {
    Say("nothing was shown in graphics mode; " + options.gif_path + " not written");
  } else if (recordings.gif != nullptr) {
    written = recordings.gif->Finish(end_us, error);
  }
  if (recordings.trace != nullptr) {
    std::string trace_error;
    const bool trace_written = recordings.trace->Finish(trace_error);
    // The GIF's message wins: the trace's goes into error only when the GIF finished without one,
    // yet the trace is finished in both cases.
    if (!trace_written && written) error = trace_error;
    written = written && trace_written;
  }
  return written;
}

}  // namespace

int RunSession(const Options& options) {
  // A bad pack ends the run before any output file exists.
  std::optional<host::TablesInUse> content;
  if (!options.content_dir.empty()) {
    host::LoadedPack loaded = host::LoadPackForRun("infoview-headless", options.content_dir);
    if (!loaded.tables) return loaded.exit_code;
    content.emplace(std::move(*loaded.tables));
  }

  std::string error;
  Recordings recordings;
  if (!OpenOutputs(options, recordings, error)) {
    Say(error);
    return host::kExitCannotWrite;
  }

  machine::VirtualClock clock;
  machine::Pc pc(options.config, clock);
  for (const ScriptedKey& key : options.keys.keys) pc.ScheduleKey(key.time_us, key.key);
  // Widened to 64 bits before multiplying, since ms times 1000 passes 32 bits above 4,294,967 ms;
  // the default 600,000 ms gives 600,000,000 µs.
  pc.SetStopTimeUs(uint64_t{options.max_time_ms} * 1000);
  host::ConsoleEcho echo;
  // A run that only takes shots ends with its last one: nothing after it
  // would be seen.
  const bool shots_only = !options.shots.empty() && !options.series && options.keys.keys.empty() &&
                          options.gif_path.empty() && options.trace_path.empty() &&
                          !options.max_time_given;
  // Set only when the PC was powered off after the last shot, so the run ends with 0 and without
  // the time-limit message.
  bool all_shots_taken = false;
  // Reaches pc only in a shots-only run; otherwise the callback returns and the run goes on to its
  // own end.
  ShotTaker shots(options.shots, options.series, [&] {
    if (!shots_only) return;
    all_shots_taken = true;
    pc.PowerOff();
  });
  pc.AddObserver(&echo);
  pc.AddObserver(&shots);
  if (recordings.gif != nullptr) pc.AddObserver(recordings.gif.get());
  if (recordings.trace != nullptr) pc.SetTrace(&recordings.trace->stream());

  const host::RunResult result = host::RunViewer(pc);
  // Detached before FinishRecordings finishes the trace file, so the PC holds no pointer to its
  // stream after that.
  pc.SetTrace(nullptr);

  for (const std::string& warning : shots.Warnings()) Say(warning);
  // A limit set by --max-time is not reported, nor a run ended by its last shot.
  if (result.stopped && !options.max_time_given && !all_shots_taken) {
    Say("stopped after " + std::to_string(options.max_time_ms) +
        " ms of virtual time, the default limit (--max-time sets another)");
  }
  const bool recorded = FinishRecordings(options, result.end_us, recordings, error);
  // A shot error is reported in preference to a recording error; both end with the same code.
  if (!shots.error().empty() || !recorded) {
    Say(shots.error().empty() ? error : shots.error());
    return host::kExitCannotWrite;
  }
  return all_shots_taken ? 0 : result.exit_code;
}

}  // namespace headless
