/*
 * Builds a chat line: 3, 12 and "hi" give "3。12。hi", with the content unaltered.
 */
#include "net/cmd/CMD_S_Mutual_Chat.h"

std::string CMD_C_Mutual_Chat::MakeContent(int vipLevel, int faceId, const std::string& content) {
  static const std::string kSeparator = "\xE3\x80\x82";  // U+3002
  return std::to_string(vipLevel) + kSeparator + std::to_string(faceId) + kSeparator + content;
}
