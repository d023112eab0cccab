#pragma once
// The face effects window's controller: turns a face id into its effect kind and a chat line
// into a word bubble, only while the window is shown (requests while hidden are dropped).

#include <cstdint>
#include <string>

#include "foundation/ZR_Singleton.h"
#include "windows/Message.h"
#include "roomui/GroundFaceEffectWnd.h"

class GroundFaceEffectWndController : public ZR_Singleton<GroundFaceEffectWndController>, public IMessageHandler {
 public:
  GroundFaceEffectWndController();

  virtual void ShowWnd();
  virtual void HideWnd();
  // Plays face faceIndex sent by useChair to beUsedChair (the same chair for a chat face):
  // 103, 100, 101, 102 are the thrown cartoons 1 to 4, any other id the face model
  // "Ground_Face_{0:D2}" at the sender's seat. A chair outside 0..3 or an id the face table
  // lacks plays nothing.
  virtual void ShowEffect(std::uint16_t useChair, std::uint16_t beUsedChair, std::uint16_t faceIndex);
  // Shows content (a tagged text) in the bubble of chair's seat as seen from myChair.
  virtual void ShowWordEffect(std::uint16_t chair, std::uint16_t myChair, const std::string& content);
  void HandleMessage(Message* msg) override;

  GroundFaceEffectWnd* mWindow = nullptr;
  GroundFaceEffectWndUpdateMsg mMsg;
};
