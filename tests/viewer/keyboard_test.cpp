// The viewer's keyboard test and read, called directly on the virtual PC.
#include "viewer/flow/keyboard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/viewer/pc_fixture.h"
#include "tests/viewer/viewer_run.h"

namespace viewer_test {
namespace {

// Types one key the moment the program finds the buffer empty at its head
// pointer: inside KeyAvailable, between its two reads.
class TypistAtTheHeadRead : public machine::Observer {
 public:
  TypistAtTheHeadRead(machine::Pc& pc, machine::Keystroke key) : pc_(pc), key_(key) {}
  void OnKeyboardIdle(uint64_t /*time_us*/) override {
    if (typed_) return;
    typed_ = true;
    masked_ = !pc_.InterruptsEnabled();
    pc_.TypeKey(key_);
  }
  bool typed() const { return typed_; }
  bool masked() const { return masked_; }

 private:
  machine::Pc& pc_;
  machine::Keystroke key_;
  bool typed_ = false;
  bool masked_ = false;
};

using Keyboard = PcFixture;

// The keyboard interrupt waits while KeyAvailable has interrupts masked: the
// key is not lost, it lands at the STI and the next test sees it.
TEST_F(Keyboard, AKeyTypedWhileKeyAvailableLooksLandsAtItsStiAndIsSeenNext) {
  TypistAtTheHeadRead typist(pc(), keys::kUpperK);
  pc().AddObserver(&typist);

  EXPECT_EQ(viewer::KeyAvailable(), 0);
  ASSERT_TRUE(typist.typed());
  EXPECT_TRUE(typist.masked());
  EXPECT_TRUE(pc().InterruptsEnabled());
  EXPECT_EQ(pc().BiosBufferCount(), 1);
  std::vector<std::string> ops;
  for (const Event& e : TakeEvents()) ops.push_back(e.op);
  EXPECT_EQ(ops, (std::vector<std::string>{"cli", "peek", "peek", "sti", "key"}));

  EXPECT_EQ(viewer::KeyAvailable(), 1);
  EXPECT_EQ(viewer::ReadRawKey(), 'K');
  EXPECT_EQ(viewer::KeyAvailable(), 0);
  EXPECT_TRUE(pc().InterruptsEnabled());
}

}  // namespace
}  // namespace viewer_test
