#pragma once
// What the match result and match room windows share around a sign-up and a leave: the
// leave from a room to the lobby, the price check with its two prompts, and the booking of a
// sign-up reply into the cached match data.

#include <cstdint>
#include <optional>
#include <string>

#include "match/MatchManager.h"
#include "net/web/RewardItemBase.h"

struct WebResponse_MatchSignInData;

namespace matchflow {

// The prompts of a price the player cannot pay (match tickets, gold).
inline const std::string TEXT_TICKET_SHORT = "ေ႐ႊဒဂၤါးမ်ားမလုံေလာက္သျဖင့္ ၿပိဳင္ပြဲမွတ္ပုံတင္၍ မရပါ။ ကူပြန္ဝယ္ရန္ ေငြျဖည့္လိုပါသလား?";
inline const std::string TEXT_GOLD_SHORT = "ေ႐ႊဒဂၤါးမ်ားမလုံေလာက္သျဖင့္ ၿပိဳင္ပြဲမွတ္ပုံတင္၍ မရပါ။ ေ႐ႊဒဂၤါးဝယ္ရန္ ေငြျဖည့္လိုပါသလား?";
// "The match closes in {0} days."
inline const std::string TEXT_CLOSE_DAYS = "ၿပိဳင္ပြဲကို  [ffc933][b]{0}[/b][-]  ရက္အၾကာတြင္ပိတ္ပါမည္။";

// Ground id 1, every active window hidden, the background in style 2, the waiting window for
// 600 s with the delayed spinner, and the room left.
void LeaveRoomToLobby();

// A price of type >= 1 and count >= 1 that the player holds less of: true, with the ticket
// prompt (OK: the ticket window aiming at the shortfall) or the gold prompt (OK: the shop's gold
// sheet); any other type prompts nothing. False: the price is paid or there is none.
bool PriceShort(int itemType, std::int64_t itemNum);

// The reply's SignConsume taken off the player's items (when it names a price), then the
// session booked into the match data: Session + 1, or `session` when given (the highest
// sign-up), and the session fields copied. False when the reply's match is not cached.
bool BookSignUp(const WebResponse_MatchSignInData& reply, std::optional<int> session = std::nullopt);

// The waiting window shown for a request: 1000 s with the delayed spinner.
void ShowRequestWaiting();
void HideWaiting();

}  // namespace matchflow
