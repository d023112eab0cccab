#pragma once
// Reading the arguments a window's message carries and the results of a web fetch, as the
// player windows and their controllers do (a missing or mistyped value is empty, never a
// crash), and answering the opener of a window that closes.

#include <any>
#include <cstddef>
#include <optional>
#include <string>

#include "foundation/GLOBAL.h"
#include "fx/SoundManager.h"
#include "net/web/WebGLOBAL.h"
#include "net/web/WebJson.h"

namespace replyhelpers {

// The text a message argument holds, or "" where it holds none.
inline std::string TextArg(const std::any& value) {
  const auto* text = std::any_cast<std::string>(&value);
  return text ? *text : std::string();
}

// The element of that index and type of a result list, or nullopt.
template <class T>
std::optional<T> At(const GLOBAL::Params& params, std::size_t index) {
  if (index >= params.size()) return std::nullopt;
  if (const T* value = std::any_cast<T>(&params[index])) return *value;
  return std::nullopt;
}

// A reply that counts as a success: ok, error 0 and a Data record of the right shape. Null
// or unreadable Data is a failure, so a broken reply never fills the player store.
template <class Record>
std::optional<Record> SuccessRecord(const GLOBAL::Params& params) {
  std::optional<WebGLOBAL::Reply> reply = WebGLOBAL::ReadReply(params);
  if (!reply || reply->ErrorCode != 0 || reply->Data.empty()) return std::nullopt;
  std::optional<WebJson> json = WebParseJson(reply->Data);
  Record record;
  if (!json || !json->is_object() || !record.FromJson(*json)) return std::nullopt;
  return record;
}

// Tells the opener the window was closed (with answer, {true} unless the window answers
// otherwise), or plays the closing sound where nobody waits for the answer. The callback may
// open the window again and replace itself: a copy is called.
inline void AnswerClosed(const GLOBAL::Callback& callback,
                         const GLOBAL::Params& answer = GLOBAL::Params{true}) {
  if (callback) {
    GLOBAL::Callback copy = callback;
    copy(answer);
  } else {
    SoundManager::Instance().PlayWndSound_Close1();
  }
}

}  // namespace replyhelpers
