// The room playlist steps from track to track without an allocation once its tracks were
// loaded: each step starts a task that loads the next track asynchronously and plays it.
// Counted by this program's own operator new (net_web/alloc/AllocCount.h) on the main thread.

#include <string>
#include <vector>

#include "fx/SoundTest.h"
#include "net_web/alloc/AllocCount.h"

namespace soundtest {
namespace {

class MusicStepAllocTest : public SoundTest {};

TEST_F(MusicStepAllocTest, APlaylistSteppingThroughLoadedTracksAllocatesNothing) {
  MusicRows({{1, "room_bg1"}, {1, "room_bg2"}});
  Clip("bgmusic/room_bg1", 2);
  Clip("bgmusic/room_bg2", 1.5);
  Sound().Initialize();
  Sound().PlayRoomBGMusic(1);
  RunTo(20);  // both tracks loaded and cached, the kept records warm
  std::vector<std::string> heard;
  heard.reserve(64);
  long allocations = 0;
  for (int i = 0; i < 40; ++i) {
    allocations += alloccount::During(Step);
    heard.push_back(Music().IsClipPlaying() ? Music().GetClipName() : "");
  }
  EXPECT_EQ(allocations, 0);
  // A track ends a frame before the next one loads and sounds.
  int changes = 0;
  std::string last;
  for (const std::string& h : heard) {
    if (h.empty()) continue;
    if (!last.empty() && h != last) ++changes;
    last = h;
  }
  EXPECT_GE(changes, 4) << "the playlist stepped between its tracks while counted: " << ::testing::PrintToString(heard);
}

}  // namespace
}  // namespace soundtest
