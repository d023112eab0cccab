#pragma once
// Friends, friend requests and chats, and their polling.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "core/ZR_Singleton.h"
#include "net/web/IWebRequestBase.h"
#include "player/PlayerDataGLOBAL.h"
#include "social/WebResponse_GetWorldChatSettingsData.h"

class FriendChatManager : public ManagerBase<FriendChatManager> {
 public:
  void Initialize() override {}
  void Clear() override {}
  void Update() override {}

  // The world-chat settings of the server; null until fetched.
  std::shared_ptr<WebResponse_GetWorldChatSettingsData> mWebResponse_GetWorldChatSettingsData;
  // Clears, marks started and fetches what the chats need first.
  virtual void Start() {}
  // Whether the server's sensitive-word list holds a word found in content; false while the
  // list is absent or empty (it is not fetched yet).
  virtual bool IsSensitiveWord(const std::string& /*content*/) const { return false; }

  // --- friend requests sent from other windows ---
  struct WebRequest_AddFriendData : WebRequestData<WebRequest_AddFriendData> {
    std::uint32_t FriendID = 0;
    std::string Nickname;
    std::int32_t FaceID = 0;
    std::string FriendNickname;
    std::int32_t FriendFaceID = 0;
    template <class A, class R>
    static void Fields(A& a, R& r) {
      a.Field("FriendID", r.FriendID)
          .Field("Nickname", r.Nickname)
          .Field("FaceID", r.FaceID)
          .Field("FriendNickname", r.FriendNickname)
          .Field("FriendFaceID", r.FriendFaceID);
    }
  };
  // Action AddFriend 53: the target's id, the sender's own nickname and face, then the
  // target's nickname and face.
  class WebRequest_AddFriend : public WebRequestWithData<WebRequest_AddFriendData> {
   public:
    WebRequest_AddFriend(std::uint32_t friendID, std::string nickName, std::int32_t faceID,
                         std::string friendNickName, std::int32_t friendFaceID)
        : WebRequestWithData(EActionID::AddFriend) {
      Data.FriendID = friendID;
      Data.Nickname = std::move(nickName);
      Data.FaceID = faceID;
      Data.FriendNickname = std::move(friendNickName);
      Data.FriendFaceID = friendFaceID;
    }
  };
  struct WebResponse_AddFriendData : WebRecord<WebResponse_AddFriendData> {
    std::uint32_t FriendID = 0;
    std::string Nickname;
    std::int32_t FaceID = 0;
    template <class A, class R>
    static void Fields(A& a, R& r) {
      a.Field("FriendID", r.FriendID).Field("Nickname", r.Nickname).Field("FaceID", r.FaceID);
    }
  };
  // While running, asks for the pending friend requests at once.
  virtual void GetFriendApplyDatas() {}
  // True for the player's own id and for ids in the loaded friend list (none is loaded yet).
  virtual bool IsMyFriend(std::uint32_t userID) const {
    const std::shared_ptr<PlayerData>& player = PlayerDataGLOBAL::mPlayerData;
    return player && player->mUserID == userID;
  }
};
