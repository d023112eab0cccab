#pragma once
// Account, phone and profile actions of the web API: verification codes, register, login,
// password and phone changes, the player-record sync, feedback, and the profile edits.
//
// Sections of the player record travel as WebJson values: the player data store parses them
// into its own records.

#include <cstdint>
#include <string>
#include <vector>

#include "net/web/IWebRequestBase.h"
#include "net/web/RewardItemBase.h"
#include "net/web/WebGLOBAL.h"

// What a phone verification is for. (`register` is spelt with a trailing underscore.)
enum class EPhoneCheckType { register_ = 1, password = 2, removeBinding = 3, binding = 4 };
enum class ELoginPlatform { visitor = 2, phone = 3, facebook = 4 };

// --- requests ---------------------------------------------------------------------------------

struct WebRequest_GetVerificationCodeData : WebRequestData<WebRequest_GetVerificationCodeData> {
  WebText PhoneNum;
  EPhoneCheckType SendType = EPhoneCheckType::register_;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("PhoneNum", r.PhoneNum).Field("SendType", r.SendType);
  }
};
class WebRequest_GetVerificationCode : public WebRequestWithData<WebRequest_GetVerificationCodeData> {
 public:
  WebRequest_GetVerificationCode(WebText phoneNum, EPhoneCheckType sendType)
      : WebRequestWithData(EActionID::GetVerificationCode) {
    Data.PhoneNum = std::move(phoneNum);
    Data.SendType = sendType;
  }
};

struct WebRequest_CheckVerificationCodeData : WebRequestData<WebRequest_CheckVerificationCodeData> {
  WebText PhoneNum;
  WebText VerificationCode;
  EPhoneCheckType SendType = EPhoneCheckType::register_;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("PhoneNum", r.PhoneNum)
        .Field("VerificationCode", r.VerificationCode)
        .Field("SendType", r.SendType);
  }
};
class WebRequest_CheckVerificationCode : public WebRequestWithData<WebRequest_CheckVerificationCodeData> {
 public:
  WebRequest_CheckVerificationCode(WebText phoneNum, WebText verificationCode, EPhoneCheckType sendType)
      : WebRequestWithData(EActionID::CheckVerificationCode) {
    Data.PhoneNum = std::move(phoneNum);
    Data.VerificationCode = std::move(verificationCode);
    Data.SendType = sendType;
  }
};

struct WebRequest_RegisterData : WebRequestData<WebRequest_RegisterData> {
  WebText Token;
  WebText Password;
  WebText NickName;
  WebText Spreader;
  EClientOrigin Origin = EClientOrigin::PC;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("Token", r.Token)
        .Field("Password", r.Password)
        .Field("NickName", r.NickName)
        .Field("Spreader", r.Spreader)
        .Field("Origin", r.Origin);
  }
};
class WebRequest_Register : public WebRequestWithData<WebRequest_RegisterData> {
 public:
  WebRequest_Register(WebText password, WebText nickName, WebText token, WebText spreader)
      : WebRequestWithData(EActionID::Register) {
    Data.Token = std::move(token);
    Data.Password = std::move(password);
    Data.NickName = std::move(nickName);
    Data.Spreader = std::move(spreader);
    Data.Origin = WebGLOBAL::mClientOrigin;
  }
};

struct WebRequest_LoginData : WebRequestData<WebRequest_LoginData> {
  WebText Account;
  WebText Password;
  ELoginPlatform PlatformID = ELoginPlatform::visitor;
  EClientOrigin Origin = EClientOrigin::PC;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("Account", r.Account)
        .Field("Password", r.Password)
        .Field("PlatformID", r.PlatformID)
        .Field("Origin", r.Origin);
  }
};
class WebRequest_Login : public WebRequestWithData<WebRequest_LoginData> {
 public:
  WebRequest_Login(WebText account, WebText password, ELoginPlatform platformID)
      : WebRequestWithData(EActionID::Login) {
    Data.Account = std::move(account);
    Data.Password = std::move(password);
    Data.PlatformID = platformID;
    Data.Origin = WebGLOBAL::mClientOrigin;
  }
};

struct WebRequest_ChangePasswordData : WebRequestData<WebRequest_ChangePasswordData> {
  WebText Password;
  WebText Token;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("Password", r.Password).Field("Token", r.Token);
  }
};
class WebRequest_ChangePassword : public WebRequestWithData<WebRequest_ChangePasswordData> {
 public:
  WebRequest_ChangePassword(WebText password, WebText token) : WebRequestWithData(EActionID::ChangePassword) {
    Data.Password = std::move(password);
    Data.Token = std::move(token);
  }
};

struct WebRequest_NickNameChangeData : WebRequestData<WebRequest_NickNameChangeData> {
  WebText NickName;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("NickName", r.NickName);
  }
};
class WebRequest_NickNameChange : public WebRequestWithData<WebRequest_NickNameChangeData> {
 public:
  // The nickname with its language tag.
  explicit WebRequest_NickNameChange(WebText nickName) : WebRequestWithData(EActionID::ChangeNickname) {
    Data.NickName = std::move(nickName);
  }
};

struct WebRequest_ChangePhoneNumData : WebRequestData<WebRequest_ChangePhoneNumData> {
  WebText PhoneNum;
  WebText VerificationCode;
  WebText Token;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("PhoneNum", r.PhoneNum).Field("VerificationCode", r.VerificationCode).Field("Token", r.Token);
  }
};
class WebRequest_ChangePhoneNum : public WebRequestWithData<WebRequest_ChangePhoneNumData> {
 public:
  // The new phone, its code, and the token of the old phone's check.
  WebRequest_ChangePhoneNum(WebText phoneNum, WebText verificationCode, WebText token)
      : WebRequestWithData(EActionID::ChangePhoneNum) {
    Data.PhoneNum = std::move(phoneNum);
    Data.VerificationCode = std::move(verificationCode);
    Data.Token = std::move(token);
  }
};

struct WebRequest_BindPhoneNumData : WebRequestData<WebRequest_BindPhoneNumData> {
  WebText PhoneNum;
  WebText VerificationCode;
  WebText Password;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("PhoneNum", r.PhoneNum)
        .Field("VerificationCode", r.VerificationCode)
        .Field("Password", r.Password);
  }
};
class WebRequest_BindPhoneNum : public WebRequestWithData<WebRequest_BindPhoneNumData> {
 public:
  WebRequest_BindPhoneNum(WebText phoneNum, WebText verificationCode, WebText password)
      : WebRequestWithData(EActionID::BindPhoneNum) {
    Data.PhoneNum = std::move(phoneNum);
    Data.VerificationCode = std::move(verificationCode);
    Data.Password = std::move(password);
  }
};

struct WebRequest_PlayerDataSyncData : WebRequestData<WebRequest_PlayerDataSyncData> {
  template <class A, class R>
  static void Fields(A&, R&) {}
};
class WebRequest_PlayerDataSync : public WebRequestWithData<WebRequest_PlayerDataSyncData> {
 public:
  WebRequest_PlayerDataSync() : WebRequestWithData(EActionID::PlayerDataSync) {}
};

struct WebRequest_SubmitFeedbackData : WebRequestData<WebRequest_SubmitFeedbackData> {
  WebText Content;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("Content", r.Content);
  }
};
class WebRequest_SubmitFeedback : public WebRequestWithData<WebRequest_SubmitFeedbackData> {
 public:
  explicit WebRequest_SubmitFeedback(WebText content) : WebRequestWithData(EActionID::SubmitFeedback) {
    Data.Content = std::move(content);
  }
};

struct WebRequest_FaceIDChangeData : WebRequestData<WebRequest_FaceIDChangeData> {
  std::int32_t FaceID = 0;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("FaceID", r.FaceID);
  }
};
class WebRequest_FaceIDChange : public WebRequestWithData<WebRequest_FaceIDChangeData> {
 public:
  // The head icon index, 0 to 7.
  explicit WebRequest_FaceIDChange(std::int32_t faceID) : WebRequestWithData(EActionID::ChangeFaceID) {
    Data.FaceID = faceID;
  }
};

struct WebRequest_SignatureChangeData : WebRequestData<WebRequest_SignatureChangeData> {
  WebText Signature;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("Signature", r.Signature);
  }
};
class WebRequest_SignatureChange : public WebRequestWithData<WebRequest_SignatureChangeData> {
 public:
  // The signature with its language tag (none when empty).
  explicit WebRequest_SignatureChange(WebText signature) : WebRequestWithData(EActionID::ChangeSignature) {
    Data.Signature = std::move(signature);
  }
};

struct WebRequest_GetBindPhoneNumRewardData : WebRequestData<WebRequest_GetBindPhoneNumRewardData> {
  WebText Token;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("Token", r.Token);
  }
};
class WebRequest_GetBindPhoneNumReward : public WebRequestWithData<WebRequest_GetBindPhoneNumRewardData> {
 public:
  // The reward token of the binding reply.
  explicit WebRequest_GetBindPhoneNumReward(WebText token)
      : WebRequestWithData(EActionID::GetBindPhoneNumReward) {
    Data.Token = std::move(token);
  }
};

struct WebRequest_FacebookShareData : WebRequestData<WebRequest_FacebookShareData> {
  WebText ShareToken;
  std::int32_t SharedCount = 0;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("ShareToken", r.ShareToken).Field("SharedCount", r.SharedCount);
  }
};
class WebRequest_FacebookShare : public WebRequestWithData<WebRequest_FacebookShareData> {
 public:
  // The share count always goes as 0.
  explicit WebRequest_FacebookShare(WebText shareToken) : WebRequestWithData(EActionID::FacebookShare) {
    Data.ShareToken = std::move(shareToken);
    Data.SharedCount = 0;
  }
};

// --- replies ----------------------------------------------------------------------------------

struct WebResponse_GetVerificationCodeData : WebRecord<WebResponse_GetVerificationCodeData> {
  std::string PhoneNum;
  bool IsExists = false;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("PhoneNum", r.PhoneNum).Field("IsExists", r.IsExists);
  }
};

struct WebResponse_CheckVerificationCodeData : WebRecord<WebResponse_CheckVerificationCodeData> {
  std::string PhoneNum;
  std::string VerificationCode;
  EPhoneCheckType SendType = EPhoneCheckType::register_;
  std::string Token;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("PhoneNum", r.PhoneNum)
        .Field("VerificationCode", r.VerificationCode)
        .Field("SendType", r.SendType)
        .Field("Token", r.Token);
  }
};

// PlayerData: the player record; null until a reply carries one.
struct WebResponse_RegisterData : WebRecord<WebResponse_RegisterData> {
  std::string LobbyIP;
  std::uint16_t LobbyPort = 65535;
  std::string DynamicPass;
  std::string Token;
  WebJson PlayerData;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("LobbyIP", r.LobbyIP)
        .Field("LobbyPort", r.LobbyPort)
        .Field("DynamicPass", r.DynamicPass)
        .Field("Token", r.Token)
        .Field("PlayerData", r.PlayerData);
  }
};

struct WebResponse_LoginData : WebRecord<WebResponse_LoginData> {
  std::string LobbyIP;
  std::uint16_t LobbyPort = 65535;
  std::string DynamicPass;
  std::string Token;
  WebJson PlayerData;
  bool IsInRoom = false;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("LobbyIP", r.LobbyIP)
        .Field("LobbyPort", r.LobbyPort)
        .Field("DynamicPass", r.DynamicPass)
        .Field("Token", r.Token)
        .Field("PlayerData", r.PlayerData)
        .Field("IsInRoom", r.IsInRoom);
  }
};

// Carries the envelope's members too; they are absent from the reply's Data and keep defaults.
struct WebResponse_ChangePasswordData : IWebResponse {
  std::int32_t UserID = 0;
  std::string Token;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    IWebResponse::Fields(a, r);
    a.Field("UserID", r.UserID).Field("Token", r.Token);
  }
};

struct WebResponse_NickNameChangeData : WebRecord<WebResponse_NickNameChangeData> {
  std::string NickName;
  std::int32_t NickNameChangedCount = 0;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("NickName", r.NickName).Field("NickNameChangedCount", r.NickNameChangedCount);
  }
};

struct WebResponse_ChangePhoneNumData : WebRecord<WebResponse_ChangePhoneNumData> {
  std::string PhoneNum;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("PhoneNum", r.PhoneNum);
  }
};

struct WebResponse_BindPhoneNumData : WebRecord<WebResponse_BindPhoneNumData> {
  std::string LoginToken;
  std::string RewardToken;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("LoginToken", r.LoginToken).Field("RewardToken", r.RewardToken);
  }
};

struct WebResponse_PlayerDataSyncData : WebRecord<WebResponse_PlayerDataSyncData> {
  WebJson PlayerData;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("PlayerData", r.PlayerData);
  }
};

struct WebResponse_SubmitFeedbackData : WebRecord<WebResponse_SubmitFeedbackData> {
  std::string Content;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("Content", r.Content);
  }
};

struct WebResponse_FaceIDChangeData : WebRecord<WebResponse_FaceIDChangeData> {
  std::int32_t FaceID = 0;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("FaceID", r.FaceID);
  }
};

struct WebResponse_SignatureChangeData : WebRecord<WebResponse_SignatureChangeData> {
  std::string Signature;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("Signature", r.Signature);
  }
};

struct WebResponse_GetBindPhoneNumRewardData : WebRecord<WebResponse_GetBindPhoneNumRewardData> {
  std::string PhoneNum;
  std::vector<RewardItemBase> rewards;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("PhoneNum", r.PhoneNum).Field("rewards", r.rewards);
  }
};

struct WebResponse_FacebookShareData : WebRecord<WebResponse_FacebookShareData> {
  std::int32_t SharedCount = 0;
  std::int64_t LastShareTime = 0;  // ms since 1970 UTC
  std::vector<RewardItemBase> Rewards;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("SharedCount", r.SharedCount).Field("LastShareTime", r.LastShareTime).Field("Rewards", r.Rewards);
  }
};
