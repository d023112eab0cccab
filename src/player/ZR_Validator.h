#pragma once
// Checks of the texts players type, before anything is sent: passwords, Myanmar phone numbers,
// SMS codes, exchange and invitation codes, nicknames, signatures, feedback and chat. A check
// only answers true or false; the window chooses the message.
//
// Texts arrive as UTF-8 and are checked as UTF-16 code units (invalid UTF-8 reads as U+FFFD):
// a length is a count of code units, so a character outside the BMP counts two, and a class
// range covers every code unit from its first to its last end. Patterns are regular
// expressions of the engine's Regex (compiled once each): \d is 0-9 only, \uXXXX a code unit,
// ^ the start and $ the very end of the text (a trailing line feed does not match), and a
// caseless match folds ASCII letters only. A pattern that does not compile matches nothing,
// and so does a text that would take the match past its bound of work.

#include <string_view>

class ZR_Validator {
 public:
  ZR_Validator() = delete;

  // The class of what players may write: every printable ASCII character but the vertical
  // bar (the language tag's separator), the ellipsis, the right single quotation mark and the
  // three Myanmar blocks.
  static constexpr std::string_view PLAYER_TEXT_CLASS =
      "a-zA-Z0-9\" -.,?!:;/\\u2026()\\u2019'_@* -{}-~\\u1000-\\u109F\\uA9E0-\\uA9FE\\uAA60-\\uAA7F";
  static constexpr std::string_view PHONE_MIANDIAN_PATTERN =
      "^(((0888|0920|0921|0922|0923|0924|0925|0926|0927|0928|0929|0940|0941|0942|0943|0944|0945|0946|"
      "0947|0948|0949|0970|0980|0981|0982|0983|0984|0985|0986|0987|0988|0989|0990|0991|0999|0930|0931|"
      "0932|0933|0934|0935|0936|0937|0938|0939|0965|0966|0967|0968|0969|0974|0975|0976|0977|0978|0979|"
      "0994|0995|0996|0997|0998)[0-9]{7})|((0973)[0-9]{6})|((0950|0951|0952|0953|0954|0955|0956|0957|"
      "0958|0959|0964)[0-9]{5}))$";
  static constexpr std::string_view CHECK_NUM_MIANDIAN_PATTERN = "^[0-9]{3,6}$";
  static constexpr std::string_view TELEPHONE_PATTERN =
      "^(((0\\d2|0\\d{2})[- ]?)?\\d{8}|((0\\d3|0\\d{3})[- ]?)?\\d{7})(-\\d{3})?$";
  static constexpr std::string_view MOBILE_PHONE_PATTERN = "^((\\+)?86|((\\+)?86)?)0?1[3458]\\d{9}$";

  // --- the core ---
  // Without ifValidateWhiteSpace, an empty text or one of white space only (every unit of the
  // Unicode White_Space property) fails; otherwise whether the pattern matches, ignoring the
  // case of ASCII letters when asked.
  static bool IsMatch(std::string_view inputStr, std::string_view patternStr, bool ifIgnoreCase,
                      bool ifValidateWhiteSpace);
  static bool IsMatch(std::string_view inputStr, std::string_view patternStr);
  static bool IsMatch_IfIgnoreCase(std::string_view inputStr, std::string_view patternStr, bool ifIgnoreCase);
  static bool IsMatch_IfValidateWhiteSpace(std::string_view inputStr, std::string_view patternStr,
                                           bool ifValidateWhiteSpace);

  // --- the checks the windows use ---
  // 6 to 21 characters of 0-9, a-z and A-z (the range A-z holds [ \ ] ^ _ and ` too).
  static bool IsAccountPassword(std::string_view input);
  // 4 to 24 characters of the same class.
  static bool IsExchangeCode(std::string_view input);
  static bool IsPhoneNumWithMianDian(std::string_view input);
  // An SMS code of 3 to 6 digits.
  static bool IsCheckNumWithMianDian(std::string_view input);
  // Length within [lengthBegin, lengthEnd] and a 32-bit integer (optional sign, digits).
  static bool IsIntegerLength(std::string_view input, int lengthBegin, int lengthEnd);
  static bool IsNickName(std::string_view input);
  static bool IsSignature(std::string_view input);
  static bool IsFeedback(std::string_view input);
  // False when the friend-chat manager finds a sensitive word in it.
  static bool IsChatMsg(std::string_view input);

  // --- the builders ---
  static bool IsStringLengthOnlyNumberAndEnglishCharacter(std::string_view input, int lengthBegin,
                                                          int lengthEnd);
  // False when no flag is set.
  static bool IsStringInclude(std::string_view input, bool withEnglishCharater, bool withNumber,
                              bool withChineseCharacter);
  static bool IsStringLengthByInclude(std::string_view input, bool withEnglishCharater, bool withNumber,
                                      bool withChineseCharacter, int lengthBegin, int lengthEnd);

  // --- the other checks ---
  // Optional sign, digits, an optional fraction and an optional exponent; no blanks.
  static bool IsNumber(std::string_view input);
  // A 32-bit integer: optional sign and digits, no blanks.
  static bool IsInteger(std::string_view input);
  static bool IsIntegerPositive(std::string_view input);
  static bool IsIntegerNotNagtive(std::string_view input);
  static bool IsDecimal(std::string_view input);
  static bool IsEnglishCharacter(std::string_view input);
  static bool IsChineseCharacter(std::string_view input);
  // Length in UTF-16 code units; the empty text passes when lengthBegin is 0.
  static bool IsStringLength(std::string_view input, int lengthBegin, int lengthEnd);
  // The same bounds on the UTF-8 byte count.
  static bool IsStringByteLength(std::string_view input, int lengthBegin, int lengthEnd);
  // "yyyy-MM-dd" or "yyyy/MM/dd", optionally a space and "HH:mm" or "HH:mm:ss"; a real date.
  static bool IsDateTime(std::string_view input);
  static bool IsTelePhoneNum(std::string_view input);
  static bool IsMobilePhoneNum(std::string_view input);
  static bool IsPhoneNum(std::string_view input);
};
