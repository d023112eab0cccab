#pragma once
// The request and reply envelopes of the web API.
//
// Every request class derives from IWebRequestBase; its constructor sets the action id and,
// where the action takes parameters, its `Data` record (WebRequestWithData). The reply
// envelope IWebResponse carries the action's reply record as JSON text in its `Data` string.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "net/web/EActionID.h"
#include "net/web/WebJson.h"
#include "net/web/WebJsonText.h"

// Carried by every request class.
class IWebRequest {
 public:
  virtual ~IWebRequest() = default;
  // The whole request envelope.
  virtual WebJson ToJson() const = 0;
  // The envelope's JSON text (the bytes of WebDumpJson(ToJson())) into out, which is cleared
  // first and keeps its room; false when a text is not valid UTF-8 (out is then empty). This
  // one dumps ToJson.
  virtual bool WriteJson(std::string& out) const;
};

// Carried by every request `Data` record.
class IWebRequestData {
 public:
  virtual ~IWebRequestData() = default;
  virtual WebJson ToJson() const = 0;
  // As IWebRequest::WriteJson, for the record alone.
  virtual bool WriteJson(std::string& out) const;
};

// Base of the `Data` records: coding through the record's Fields list.
template <class T>
struct WebRequestData : IWebRequestData, WebRecordTag {
  WebJson ToJson() const override { return WebToJson(static_cast<const T&>(*this)); }
  bool WriteJson(std::string& out) const override {
    out.clear();
    return WebWriteJson(static_cast<const T&>(*this), out);
  }
  bool FromJson(const WebJson& json) { return WebFromJson(json, static_cast<T&>(*this)); }
};

class IWebRequestBase : public IWebRequest, public WebRecordTag {
 public:
  static constexpr const char* LANG = "zh";
  static constexpr const char* CLIENT_VERSION = "12.0.0";

  // Fills the device id (GLOBAL::GetMachineID) and the package channel (GLOBAL::PACKAGECHANNEL).
  IWebRequestBase();
  explicit IWebRequestBase(EActionID actionId);

  EActionID ActionId = static_cast<EActionID>(0);
  std::string Lang = LANG;
  std::string ClientVersion = CLIENT_VERSION;
  std::string MachineID;
  std::int32_t Channel = 0;

  // Fills the device id and the channel again, in place: for a request object that is kept
  // and sent again (the preset device id may have changed since).
  void RefreshIdentity();

  WebJson ToJson() const override;
  // The envelope's fields, then the class's `Data`, written as text without the tree; it does
  // not call ToJson, so a class that overrides ToJson overrides this too.
  bool WriteJson(std::string& out) const override;
  // Reads an envelope (the server's side of the exchange); false when it does not fit.
  bool FromJson(const WebJson& json);

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("ActionId", r.ActionId)
        .Field("Lang", r.Lang)
        .Field("ClientVersion", r.ClientVersion)
        .Field("MachineID", r.MachineID)
        .Field("Channel", r.Channel);
  }

 protected:
  IWebRequestBase(const IWebRequestBase&) = default;
  IWebRequestBase& operator=(const IWebRequestBase&) = default;
  // Adds the class's `Data` member, if it has one.
  virtual void WriteData(WebJson&) const {}
  // Writes what WriteData adds as members of the envelope's object (a failure shows in w);
  // false when the class has no text form of it, and WriteJson then dumps ToJson. This one
  // has a text form only when WriteData adds nothing.
  virtual bool WriteDataText(WebJsonTextWriter&) const;
  virtual bool ReadData(const WebJson&) { return true; }
};

// A request object kept between sends, so that sending it again reuses its room: made from
// args the first time, its device id and channel filled again after.
template <class R, class... Args>
R& KeptRequest(std::optional<R>& slot, Args&&... args) {
  if (slot)
    slot->RefreshIdentity();
  else
    slot.emplace(std::forward<Args>(args)...);
  return *slot;
}

// A request class with a `Data` record. Its envelope holds `Data` and nothing more: the tree
// and the text are written by the one pair below.
template <class D>
class WebRequestWithData : public IWebRequestBase {
 public:
  using IWebRequestBase::IWebRequestBase;
  D Data;

 protected:
  void WriteData(WebJson& json) const final { json["Data"] = WebToJson(Data); }
  bool WriteDataText(WebJsonTextWriter& w) const final {
    w.Field("Data", Data);
    return true;
  }
  bool ReadData(const WebJson& json) override { return WebJsonReader(json).Field("Data", Data).Ok(); }
};

// The reply envelope.
struct IWebResponse : WebRecord<IWebResponse> {
  std::uint32_t ErrorCode = 0;  // 0 success
  std::string Action;           // not read by the client
  std::string Message;          // filled into the error code's text
  std::int64_t ServerTime = 0;  // ms since 1970-01-01 UTC
  WebText Data;                 // the reply record as JSON text; may be null or empty

  // The code the server sends for a forced log-out.
  static constexpr std::uint32_t KICK_OUT_CODE = 2000000004;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("ErrorCode", r.ErrorCode)
        .Field("Action", r.Action)
        .Field("Message", r.Message)
        .Field("ServerTime", r.ServerTime)
        .Field("Data", r.Data);
  }
};

// An item and a count, for the cash-pay reward displays.
struct ItemBase : WebRecord<ItemBase> {
  ItemBase() = default;
  ItemBase(std::int32_t itemType, std::int64_t itemNum) : ItemType(itemType), ItemNum(itemNum) {}

  std::int32_t ItemType = 0;
  std::int64_t ItemNum = 0;

  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("ItemType", r.ItemType).Field("ItemNum", r.ItemNum);
  }
  bool operator==(const ItemBase&) const = default;
};
