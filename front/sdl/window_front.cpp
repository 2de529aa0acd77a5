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
#include <fstream>
#include <memory>
#include <thread>

#ifdef __linux__
#include <sys/prctl.h>
#endif

#include "front/common/run_viewer.h"
#include "front/sdl/display.h"
#include "front/sdl/frame_queue.h"
#include "front/sdl/host_keys.h"
#include "front/sdl/presenter.h"
#include "front/sdl/screen_image.h"
#include "front/sdl/screenshot.h"
#include "front/sdl/time_of_day.h"
#include "front/sdl/waker.h"

namespace sdl {
namespace {

// Exit code when an output file cannot be written (EX_CANTCREAT).
constexpr int kCannotWriteExitCode = 73;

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

// Refusal messages and anything else the viewer writes on the text screen.
class ConsoleToStderr final : public machine::Observer {
 public:
  void OnConsoleLine(std::string_view text) override {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
  }
};

class Session {
 public:
  Session(const WindowOptions& options, SDL_Window* window, machine::Pc& pc,
          std::ostream* frame_log)
      : window_(window),
        pc_(pc),
        frame_log_(frame_log),
        queue_([this] { waker_.Wake(); }),
        presenter_(CreatePresenter(window)),
        spare_(std::make_unique<Frame>()),
        fullscreen_(options.fullscreen) {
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
    if (closed) return 0;
    while (PresentNext()) {
    }
    return result_.exit_code;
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
        if (image_.has_frame()) {
          std::fprintf(stderr, "infoview: %s\n", SaveScreenshot(image_.frame()).c_str());
        }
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
  ConsoleToStderr console_;
  std::unique_ptr<Presenter> presenter_;
  ScreenImage image_;
  std::unique_ptr<Frame> spare_;
  KeyboardMapper keyboard_;
  bool fullscreen_;
  bool shown_ = false;
  std::atomic<bool> viewer_done_{false};
  front::RunResult result_{};
};

// Opens path for writing; nullptr and a message when it cannot.
std::unique_ptr<std::ofstream> OpenOutput(const std::string& path) {
  auto out = std::make_unique<std::ofstream>(path, std::ios::binary | std::ios::trunc);
  if (!*out) {
    std::fprintf(stderr, "infoview: cannot write %s\n", path.c_str());
    return nullptr;
  }
  return out;
}

}  // namespace

int RunWindowFront(const WindowOptions& options) {
  std::unique_ptr<std::ofstream> trace, frame_log;
  if (!options.trace_path.empty() && !(trace = OpenOutput(options.trace_path))) {
    return kCannotWriteExitCode;
  }
  if (!options.frame_log_path.empty() && !(frame_log = OpenOutput(options.frame_log_path))) {
    return kCannotWriteExitCode;
  }
  if (!StartVideo()) {
    std::fprintf(stderr,
                 "infoview: no display to open a window on (no X11 or Wayland); "
                 "infoview-headless runs the viewer without one\n");
    return kNoDisplayExitCode;
  }
  SDL_Window* window = CreateWindow(options.scale, options.fullscreen);
  if (window == nullptr) {
    std::fprintf(stderr, "infoview: cannot open a window: %s\n", SDL_GetError());
    SDL_Quit();
    return kNoDisplayExitCode;
  }
  int exit_code;
  {
    machine::Config config = options.config;
    config.seed_ticks = TimeOfDayTicks();
    machine::RealClock clock;
    machine::Pc pc(config, clock);
    pc.SetTrace(trace.get());
    Session session(options, window, pc, frame_log.get());
    exit_code = session.Run();
  }
  SDL_DestroyWindow(window);
  SDL_Quit();
  return exit_code;
}

}  // namespace sdl
