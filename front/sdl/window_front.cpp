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
#include <cstdio>
#include <memory>
#include <thread>

#ifdef __linux__
#include <sys/prctl.h>
#endif

#include "front/capture/text_file.h"
#include "front/common/console_echo.h"
#include "front/common/exit_codes.h"
#include "front/common/run_viewer.h"
#include "front/common/time_of_day.h"
#include "front/sdl/display.h"
#include "front/sdl/frame_queue.h"
#include "front/sdl/host_keys.h"
#include "front/sdl/presenter.h"
#include "front/sdl/recording.h"
#include "front/sdl/screen_image.h"
#include "front/sdl/screenshot.h"
#include "front/sdl/waker.h"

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
  std::fprintf(stderr, "infoview: %s\n", line.c_str());
}

class Session {
 public:
  Session(SDL_Window* window, machine::Pc& pc, bool fullscreen, std::ostream* frame_log)
      : window_(window),
        pc_(pc),
        frame_log_(frame_log),
        queue_([this] { waker_.Wake(); }),
        presenter_(CreatePresenter(window)),
        spare_(std::make_unique<Frame>()),
        fullscreen_(fullscreen) {
    if (frame_log_ != nullptr) *frame_log_ << "# " << presenter_->description() << '\n';
  }

  int Run() {
    pc_.AddObserver(&queue_);
    pc_.AddObserver(&console_);
    std::thread viewer([this] {
      SetPreciseSleep();
      result_ = front::RunViewer(pc_);
      viewer_done_.store(true);
      waker_.Wake();
    });
    const uint64_t start_ms = SDL_GetTicks64();
    bool closed = false;
    while (!closed && !viewer_done_.load()) {
      SDL_Event event;
      if (queue_.Empty() && SDL_WaitEventTimeout(&event, WaitMs(start_ms))) closed = Handle(event);
      while (!closed && SDL_PollEvent(&event)) closed = Handle(event);
      if (!shown_ && SDL_GetTicks64() - start_ms >= kShowWindowAnywayMs) Show();
      if (!closed) PresentNext();
    }
    if (closed) pc_.PowerOff();
    viewer.join();
    if (!closed) {
      while (PresentNext()) {
      }
    }
    if (const std::string stopped = recording_.Stop(pc_.NowUs()); !stopped.empty()) Say(stopped);
    if (frame_log_ != nullptr) *frame_log_ << "# dropped " << queue_.dropped() << '\n';
    return closed ? front::kExitViewerDone : result_.exit_code;
  }

 private:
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
        if (std::optional<machine::Keystroke> key = keyboard_.Text(event.text.text)) {
          pc_.TypeKey(*key);
        }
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
        pc_.TypeKey(key.keystroke);
        break;
      case HostAction::kToggleFullscreen:
        fullscreen_ = !fullscreen_;
        SetFullscreen(window_, fullscreen_);
        break;
      case HostAction::kScreenshot:
        if (image_.has_frame()) Say(SaveScreenshot(image_.frame()));
        break;
      case HostAction::kToggleRecording:
        Say(recording_.Toggle(pc_.NowUs(), image_.has_frame() ? &image_.frame() : nullptr));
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
      *frame_log_ << frame.retrace << ' ' << frame.time_us << ' ' << pc_.NowUs() << '\n';
    }
    return true;
  }

  SDL_Window* window_;
  machine::Pc& pc_;
  std::ostream* frame_log_;
  Waker waker_;
  FrameQueue queue_;
  front::ConsoleEcho console_;
  std::unique_ptr<Presenter> presenter_;
  ScreenImage image_;
  std::unique_ptr<Frame> spare_;
  Recording recording_;
  KeyboardMapper keyboard_;
  bool fullscreen_;
  bool shown_ = false;
  std::atomic<bool> viewer_done_{false};
  front::RunResult result_{};
};

// Creates the log file at path when path is not empty; false after saying why
// it cannot be.
bool OpenLog(const std::string& path, std::unique_ptr<capture::TextFile>& log) {
  if (path.empty()) return true;
  std::string error;
  log = capture::TextFile::Create(path, error);
  if (log == nullptr) Say(error);
  return log != nullptr;
}

// Puts the log file in place, if any; false after saying why it cannot be.
bool FinishLog(std::unique_ptr<capture::TextFile>& log) {
  std::string error;
  if (log == nullptr || log->Finish(error)) return true;
  Say(error);
  return false;
}

}  // namespace

int RunWindowFront(const WindowOptions& options) {
  std::unique_ptr<capture::TextFile> trace, frame_log;
  if (!OpenLog(options.trace_path, trace) || !OpenLog(options.frame_log_path, frame_log)) {
    return front::kExitCannotWrite;
  }
  if (!StartVideo()) {
    Say("no display to open a window on (no X11 or Wayland); "
        "infoview-headless runs the viewer without one");
    return front::kExitNoDisplay;
  }
  SDL_Window* window = CreateWindow(options.scale, options.fullscreen);
  if (window == nullptr) {
    Say(std::string("cannot open a window: ") + SDL_GetError());
    SDL_Quit();
    return front::kExitNoDisplay;
  }
  int exit_code;
  {
    machine::Config config = options.config;
    config.seed_ticks = front::TimeOfDayTicks();
    machine::RealClock clock;
    machine::Pc pc(config, clock);
    if (trace != nullptr) pc.SetTrace(&trace->stream());
    Session session(window, pc, options.fullscreen,
                    frame_log != nullptr ? &frame_log->stream() : nullptr);
    exit_code = session.Run();
  }
  SDL_DestroyWindow(window);
  SDL_Quit();
  const bool logs_written = FinishLog(trace) & FinishLog(frame_log);
  return logs_written ? exit_code : front::kExitCannotWrite;
}

}  // namespace sdl
