#pragma once
// The gem maze record window's update message: the records to list, newest first.

#include <string>
#include <vector>

#include "windows/Message.h"

class GemMazeRecordWndUpdateMsg : public Message {
 public:
  // One big link; every field is display text.
  struct RecordInfo {
    std::string Count;    // the link's combo number in its round
    std::string GemIcon;  // the gem's sprite name
    std::string GemNum;   // "X{0}" with the gem count
    std::string Score;    // the round's score up to this link, digits grouped
    std::string Time;     // server time, "MM-dd HH:mm"
    void Reset() {
      Count.clear();
      GemIcon.clear();
      GemNum.clear();
      Score.clear();
    }
  };

  GemMazeRecordWndUpdateMsg();
  bool update = false;
  int RecordNum = 0;
  std::vector<RecordInfo> Records;  // only grows; RecordNum leading entries are valid
};
