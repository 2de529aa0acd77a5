// The window front's two threads: see window_front.h.
//
// Timing. The virtual display refreshes at 60 Hz on the real clock; at each
// of its retraces the viewer's thread hands over the frame if it changed
// (FrameQueue). This thread presents the queued frames oldest first, one per
// present; with vertical sync a present waits for the host display's next
// refresh. On a 60 Hz host each virtual frame thus gets exactly one host
// refresh, a little later than its retrace, and a fade shows every step once;
// on a faster host a frame stays up for one or more refreshes until the next
// one is due. The small phase drift between two "60 Hz" clocks is absorbed by
// the queue, which refills from and drains into the idle stretches between
// animations. Without vertical sync a frame is presented when it arrives.
#include "front/sdl/window_front.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#ifdef __linux__
#include <sys/prctl.h>
#endif

#include "front/sdl/display.h"
#include "front/sdl/frame_queue.h"
#include "front/sdl/host_keys.h"
#include "front/sdl/pack_watcher.h"
#include "front/sdl/presenter.h"
#include "front/sdl/recording.h"
#include "front/sdl/replay_gate.h"
#include "front/sdl/screen_image.h"
#include "front/sdl/screenshot.h"
#include "front/sdl/waker.h"
#include "host/cli/exit_codes.h"
#include "host/cli/say.h"
#include "host/keys/key_log.h"
#include "host/output/text_file.h"
#include "host/run/console_echo.h"
#include "host/run/pack_content.h"
#include "host/run/run_viewer.h"
#include "host/run/time_of_day.h"
#include "pack/problem_text.h"
#include "pack/shown_text.h"

namespace sdl {
namespace {

// A PC that has not shown a picture this long after power-on (no 640x480 mode
// in its list, say) still gets its window, to take keys.
constexpr uint32_t kShowWindowAnywayMs = 500;

// The kernel may let a sleeping thread oversleep by its timer slack, 50 us by
// default; the clock's delays want their wake-up on time.
void SetPreciseSleep() {
#ifdef __linux__
  prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
#endif
}

void Say(const std::string& line) {
  host::Say("infoview", line);
}

// The pack a session shows, when it came from a folder: its tables and what
// the watcher reported last.
struct PackState {
  std::filesystem::path folder;
  std::optional<host::TablesInUse> tables;
  std::string built_in_line;  // the last one said
  bool broken = false;        // the folder's pack fails; the last good one shows
};

class Session {
 public:
  Session(SDL_Window* window, const machine::Config& config, bool fullscreen, std::ostream* trace,
          std::ostream* frame_log, PackState* pack)
      : window_(window),
        config_(config),
        trace_(trace),
        frame_log_(frame_log),
        pack_(pack),
        queue_([this] { waker_.Wake(); }),
        gate_(queue_),
        presenter_(CreatePresenter(window)),
        spare_(std::make_unique<Frame>()),
        fullscreen_(fullscreen) {
    if (frame_log_ != nullptr) *frame_log_ << "# " << presenter_->description() << '\n';
  }

  // Follows the pack's folder while the session runs, from the pack shown as
  // policy knows it; false after saying why it cannot.
  bool Watch(host::ReloadPolicy policy) {
    std::string error;
    watcher_ = PackWatcher::Start(
        pack_->folder, std::move(policy),
        [this](pack::LoadResult result, host::ReloadAction action) {
          {
            // A restart not yet taken still happens when a failure follows
            // it: the policy counts its tables as shown.
            std::lock_guard lock(load_mutex_);
            if (action == host::ReloadAction::kRestart) restart_ = std::move(result.tables);
            load_ = std::move(result);
          }
          waker_.Wake();
        },
        [](const std::string& line) { Say(line); }, error);
    if (watcher_ == nullptr) Say(error);
    return watcher_ != nullptr;
  }

  int Run() {
    StartRun(0, false);
    const uint64_t start_ms = SDL_GetTicks64();
    bool closed = false;
    while (!closed && !viewer_done_.load()) {
      SDL_Event event;
      if (queue_.Empty() && SDL_WaitEventTimeout(&event, WaitMs(start_ms))) closed = Handle(event);
      while (!closed && SDL_PollEvent(&event)) closed = Handle(event);
      if (!shown_ && SDL_GetTicks64() - start_ms >= kShowWindowAnywayMs) Show();
      if (!closed) TakeLoad();
      if (!closed) PresentNext();
    }
    watcher_.reset();
    if (closed) pc_->PowerOff();
    if (viewer_.joinable()) viewer_.join();  // a restart may have found it ended
    if (!closed) {
      while (PresentNext()) {
      }
    }
    const uint64_t end_us = gate_.SessionUs(pc_->NowUs());
    if (const std::string stopped = recording_.Stop(end_us); !stopped.empty()) Say(stopped);
    if (frame_log_ != nullptr) *frame_log_ << "# dropped " << queue_.dropped() << '\n';
    return closed ? host::kExitViewerDone : result_.exit_code;
  }

 private:
  // A new PC from power-on, the viewer on it on a thread of its own; with
  // replay, the logged keys are typed again at full speed first.
  void StartRun(uint64_t session_us, bool replay) {
    pc_.reset();
    clock_ = std::make_unique<machine::ReplayClock>();
    pc_ = std::make_unique<machine::Pc>(config_, *clock_);
    if (replay) {
      for (const host::LoggedKey& logged : keys_.Replay())
        pc_->ScheduleKey(logged.time_us, logged.key);
    }
    if (trace_ != nullptr) pc_->SetTrace(trace_);
    gate_.Begin(*clock_, session_us, replay);
    pc_->AddObserver(&gate_);
    pc_->AddObserver(&console_);
    viewer_done_.store(false);
    viewer_ = std::thread([this, &pc = *pc_] {
      SetPreciseSleep();
      result_ = host::RunViewer(pc);
      viewer_done_.store(true);
      waker_.Wake();
    });
  }

  // The viewer again, on new tables, where the keys typed so far lead.
  void Restart(pack::Tables tables) {
    pc_->PowerOff();
    viewer_.join();
    if (!result_.stopped) return;  // it had ended by itself: so does the session
    const uint64_t session_us = gate_.SessionUs(pc_->NowUs());
    pack_->tables.reset();
    pack_->tables.emplace(std::move(tables));
    StartRun(session_us, true);
    log_next_frame_ = true;
  }

  // What the watcher reported last, if anything is new.
  void TakeLoad() {
    std::optional<pack::LoadResult> result;
    std::optional<pack::Tables> restart;
    {
      std::lock_guard lock(load_mutex_);
      result.swap(load_);
      restart.swap(restart_);
    }
    if (!result) return;
    if (result->status != pack::LoadStatus::kOk) {
      ShowProblems(*result);
    } else {
      if (pack_->broken) {
        pack_->broken = false;
        SDL_SetWindowTitle(window_, kWindowTitle);
        Say("the pack keeps every rule again; showing it");
      }
      if (std::string line = host::BuiltInLine(pack_->folder, *result);
          line != pack_->built_in_line) {
        if (!line.empty()) Say(line);
        pack_->built_in_line = std::move(line);
      }
    }
    if (restart) Restart(std::move(*restart));
  }

  void ShowProblems(const pack::LoadResult& result) {
    pack_->broken = true;
    Say("the edited pack breaks a rule; the last good one stays on screen:");
    const std::string folder = pack_->folder.string();
    if (result.status == pack::LoadStatus::kNoFolder) Say(result.error);
    for (const std::string& line : pack::ProblemLines(result.problems, folder))
      host::SayProblem(line);
    const std::string title = std::string(kWindowTitle) + ": " +
                              (result.status == pack::LoadStatus::kNoFolder
                                   ? result.error
                                   : pack::ProblemsInOneLine(result.problems, folder));
    SDL_SetWindowTitle(window_, pack::ShownText(title).c_str());
  }

  void Type(machine::Keystroke key) {
    keys_.Add(pc_->NowUs(), key);
    pc_->TypeKey(key);
  }

  int WaitMs(uint64_t start_ms) const {
    if (shown_) return -1;
    const uint64_t elapsed = SDL_GetTicks64() - start_ms;
    return elapsed >= kShowWindowAnywayMs ? 0 : static_cast<int>(kShowWindowAnywayMs - elapsed);
  }

  // True when the window was closed.
  bool Handle(const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT:
        return true;
      case SDL_KEYDOWN:
        Act(keyboard_.KeyDown(event.key.keysym, event.key.repeat != 0));
        break;
      case SDL_TEXTINPUT:
        if (std::optional<machine::Keystroke> key = keyboard_.Text(event.text.text)) Type(*key);
        break;
      case SDL_WINDOWEVENT:
        if ((event.window.event == SDL_WINDOWEVENT_EXPOSED ||
             event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) &&
            image_.has_frame()) {
          presenter_->Redraw(image_);
        }
        break;
      default:
        break;
    }
    return false;
  }

  void Act(const HostKey& key) {
    switch (key.action) {
      case HostAction::kType:
        Type(key.keystroke);
        break;
      case HostAction::kToggleFullscreen:
        fullscreen_ = !fullscreen_;
        SetFullscreen(window_, fullscreen_);
        break;
      case HostAction::kScreenshot:
        if (image_.has_frame()) Say(SaveScreenshot(image_.frame()));
        break;
      case HostAction::kToggleRecording:
        Say(recording_.Toggle(gate_.SessionUs(pc_->NowUs()),
                              image_.has_frame() ? &image_.frame() : nullptr));
        break;
      case HostAction::kNone:
        break;
    }
  }

  void Show() {
    SDL_ShowWindow(window_);
    SDL_RaiseWindow(window_);
    shown_ = true;
  }

  // Presents the oldest queued frame; false when none was waiting.
  bool PresentNext() {
    if (!queue_.Take(spare_)) return false;
    if (!shown_) Show();
    const Rect changed = image_.Show(spare_);
    presenter_->Present(image_, changed);
    recording_.Add(image_.frame(), image_.frame().time_us);
    if (frame_log_ != nullptr) {
      const Frame& frame = image_.frame();
      if (log_next_frame_) {
        // The host's monotonic clock, for a benchmark to set against its saves.
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        *frame_log_ << "# edited pack shown "
                    << std::chrono::duration_cast<std::chrono::microseconds>(now).count() << '\n';
      }
      *frame_log_ << frame.retrace << ' ' << frame.time_us << ' ' << gate_.SessionUs(pc_->NowUs())
                  << '\n';
    }
    log_next_frame_ = false;
    return true;
  }

  SDL_Window* window_;
  const machine::Config config_;
  std::ostream* trace_;
  std::ostream* frame_log_;
  PackState* pack_;  // nullptr: the built-in pack
  Waker waker_;
  FrameQueue queue_;
  ReplayGate gate_;
  host::ConsoleEcho console_;
  std::unique_ptr<Presenter> presenter_;
  ScreenImage image_;
  std::unique_ptr<Frame> spare_;
  Recording recording_;
  KeyboardMapper keyboard_;
  host::KeyLog keys_;
  bool fullscreen_;
  bool shown_ = false;
  bool log_next_frame_ = false;

  // The run: its clock and PC, replaced on every restart.
  std::unique_ptr<machine::ReplayClock> clock_;
  std::unique_ptr<machine::Pc> pc_;
  std::thread viewer_;
  std::atomic<bool> viewer_done_{false};
  host::RunResult result_{};

  std::mutex load_mutex_;
  std::optional<pack::LoadResult> load_;  // the watcher's last report, not yet taken
  std::optional<pack::Tables> restart_;   // the tables to restart on, not yet taken
  // Last, so that it stops before what its reports reach goes.
  std::unique_ptr<PackWatcher> watcher_;
};

// Creates the log file at path when path is not empty; false after saying why
// it cannot be.
bool OpenLog(const std::string& path, std::unique_ptr<host::TextFile>& log) {
  if (path.empty()) return true;
  std::string error;
  log = host::TextFile::Create(path, error);
  if (log == nullptr) Say(error);
  return log != nullptr;
}

// Puts the log file in place, if any; false after saying why it cannot be.
bool FinishLog(std::unique_ptr<host::TextFile>& log) {
  std::string error;
  if (log == nullptr || log->Finish(error)) return true;
  Say(error);
  return false;
}

}  // namespace

int RunWindowFront(const WindowOptions& options) {
  // A bad pack ends the program before any window or file exists.
  std::optional<PackState> pack;
  std::optional<host::ReloadPolicy> reload;
  if (!options.content_dir.empty()) {
    host::LoadedPack loaded = host::LoadPackForRun("infoview", options.content_dir);
    if (!loaded.tables) return loaded.exit_code;
    if (!options.no_watch) reload.emplace(*loaded.tables, std::move(loaded.built_in));
    pack.emplace();
    pack->folder = options.content_dir;
    pack->tables.emplace(std::move(*loaded.tables));
    pack->built_in_line = loaded.built_in_line;
  }
  std::unique_ptr<host::TextFile> trace, frame_log;
  if (!OpenLog(options.trace_path, trace) || !OpenLog(options.frame_log_path, frame_log)) {
    return host::kExitCannotWrite;
  }
  if (!StartVideo()) {
    Say("no display to open a window on (no X11 or Wayland); "
        "infoview-headless runs the viewer without one");
    return host::kExitNoDisplay;
  }
  SDL_Window* window = CreateWindow(options.scale, options.fullscreen);
  if (window == nullptr) {
    Say(std::string("cannot open a window: ") + SDL_GetError());
    SDL_Quit();
    return host::kExitNoDisplay;
  }
  int exit_code;
  {
    machine::Config config = options.config;
    config.seed_ticks = host::TimeOfDayTicks();
    Session session(window, config, options.fullscreen,
                    trace != nullptr ? &trace->stream() : nullptr,
                    frame_log != nullptr ? &frame_log->stream() : nullptr, pack ? &*pack : nullptr);
    if (reload) session.Watch(std::move(*reload));
    exit_code = session.Run();
  }
  SDL_DestroyWindow(window);
  SDL_Quit();
  const bool logs_written = FinishLog(trace) & FinishLog(frame_log);
  return logs_written ? exit_code : host::kExitCannotWrite;
}

}  // namespace sdl
