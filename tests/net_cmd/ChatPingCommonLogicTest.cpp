// Chat, face, ping and common-logic records against payloads written from their layout tables.

#include "net/cmd/CMD_S_CommonLogic.h"
#include "net/cmd/CMD_S_Mutual_Chat.h"
#include "net_cmd/GoldenBytes.h"

namespace {

// In a record's text this separator is the three UTF-8 bytes E3 80 82; on the wire it is one
// 16-bit unit, low byte first.
const Golden kSep = H("02 30");  // U+3002 in UTF-16LE

std::vector<GoldenCase> Cases() {
  std::vector<GoldenCase> v;
  {
    CMD_C_Mutual_Use_Face r;
    r.wBeUsedChair = 2;
    r.wFaceIndex = 100;
    // The leading 00 00 is a field left at its default, so chair 2 and face 100 (0x64) must land
    // at offsets 2 and 4.
    v.push_back(MakeCase("UseFaceFromClient", r, H("00 00 02 00 64 00")));
  }
  {
    CMD_S_Mutual_Use_Face r;
    r.wUseChair = 1;
    r.wBeUsedChair = 3;
    r.wFaceIndex = 101;
    v.push_back(MakeCase("UseFaceFromServer", r, H("01 00 03 00 65 00")));
  }
  {
    CMD_C_Mutual_Chat r;
    r.wSendType = 0;
    // The literal is split because a hex escape takes in following hex digits: written in one
    // piece, \x82 and the 7 after it would read as \x827.
    r.sContent =
        "3\xE3\x80\x82"
        "7\xE3\x80\x82"
        "hi|0";
    // Only the two bytes of wSendType are mandatory. The text may have any length, so the fixed
    // part is 2 and a one-byte payload must fail.
    v.push_back(
        MakeCase("ChatFromClient", r, H("00 00") + A16("3") + kSep + A16("7") + kSep + A16("hi|0"), 2));
  }
  {
    CMD_S_Mutual_Chat r;
    r.wChair = 2;
    r.wSendType = 1;
    r.sContent =
        "5\xE3\x80\x82"
        "0\xE3\x80\x82"
        "12";
    v.push_back(
        MakeCase("ChatFromServer", r, H("02 00 01 00") + A16("5") + kSep + A16("0") + kSep + A16("12"), 4));
  }
  {
    CMD_S_Ping r;
    r.lTime = 0x0000018C2D4E5F60;
    v.push_back(MakeCase("Ping", r, H("60 5F 4E 2D 8C 01 00 00")));
  }
  {
    CMD_C_CommonLogic r;
    r.iAction = 3001;
    // JSON stays UTF-8 on the wire, so this accented letter is the two bytes C3 A9, where chat
    // text would turn it into one UTF-16 unit.
    r.sCommonLogicJsIn = "{\"a\":\"\xC3\xA9\"}";
    v.push_back(
        MakeCase("CommonLogicFromClient", r, H("B9 0B 00 00") + H("7B 22 61 22 3A 22 C3 A9 22 7D"), 4));
  }
  {
    CMD_S_CommonLogic r;
    r.iAction = 3002;
    r.dwErrorCode = 2000000004;
    r.sCommonLogicJsOut = "{\"k\":1}";
    // Action and error code form the 8-byte fixed part. 3002 is 0x0BBA and 2000000004 is
    // 0x77359404, both low byte first.
    v.push_back(MakeCase("CommonLogicFromServer", r, H("BA 0B 00 00 04 94 35 77") + A8("{\"k\":1}"), 8));
  }
  return v;
}

class ChatPingGolden : public ::testing::TestWithParam<GoldenCase> {};
TEST_P(ChatPingGolden, BothDirections) { CheckGoldenCase(GetParam()); }
// CaseName makes each case name part of a test name, so names must be unique within the list and
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Records, ChatPingGolden, ::testing::ValuesIn(Cases()), CaseName);

TEST(ChatRecords, EmptyContentFromVip3WithFace7IsFourCharacters) {
  CMD_C_Mutual_Chat r;
  r.wSendType = 0;
  r.sContent = CMD_C_Mutual_Chat::MakeContent(3, 7, "");
  // After the two bytes of wSendType come '3', separator, '7', separator: the second separator is
  // written even when the text is empty.
  EXPECT_EQ(Bytes(r), (H("00 00 33 00 02 30 37 00 02 30")).b);
}

TEST(ChatRecords, EmojiAndQuickChatIdsAreDecimalDigits) {
  CMD_C_Mutual_Chat r;
  r.wSendType = 2;
  r.sContent = CMD_C_Mutual_Chat::MakeContent(12, 0, "45");
  EXPECT_EQ(Bytes(r), (H("02 00") + A16("12") + kSep + A16("0") + kSep + A16("45")).b);
}

TEST(ChatRecords, TextsOutsideTheBasicPlaneTravelAsSurrogatePairs) {
  CMD_C_Mutual_Chat r;
  r.sContent = "\xF0\x9F\x98\x80\xE1\x80\x80";  // U+1F600 and a Myanmar letter U+1000
  // U+1F600 less 0x10000 is 0xF600; its upper ten bits 0x3D give D83D and its lower ten 0x200 give
  // DE00. U+1000 fits one unit, 00 10.
  EXPECT_EQ(Bytes(r), H("00 00 3D D8 00 DE 00 10").b);

  CMD_S_Mutual_Chat s;
  ASSERT_TRUE(s.Bytes2Value(H("01 00 00 00 3D D8 00 DE 00 10").b, 0));
  EXPECT_EQ(s.sContent, r.sContent);
}

TEST(ChatRecords, ReceivedChatOfFourBytesIsEmptyAndNulsAreTrimmed) {
  CMD_S_Mutual_Chat s;
  // The old text shows that parsing a payload with no text clears the member instead of leaving it
  // alone.
  s.sContent = "old";
  ASSERT_TRUE(s.Bytes2Value(H("03 00 00 00").b, 0));
  EXPECT_EQ(s.wChair, 3);
  EXPECT_EQ(s.sContent, "");

  // One NUL unit stands before the text and two after it, so trimming is checked at both ends.
  ASSERT_TRUE(s.Bytes2Value((H("01 00 00 00") + Z(2) + A16("ok") + Z(4)).b, 0));
  EXPECT_EQ(s.sContent, "ok");
}

TEST(ChatRecords, BrokenUtf16BecomesReplacementCharacters) {
  CMD_S_Mutual_Chat s;
  // A lone high surrogate, then 'A', then an odd trailing byte that is no whole code unit.
  ASSERT_TRUE(s.Bytes2Value(H("00 00 00 00 3D D8 41 00 42").b, 0));
  // The lone surrogate becomes U+FFFD, while the odd last byte vanishes without a replacement. The
  // literal is split because A is a hex digit and would join the \xBD escape.
  EXPECT_EQ(s.sContent,
            "\xEF\xBF\xBD"
            "A");
}

TEST(PingRecords, EchoIsTheReceivedPayloadAsItCame) {
  const Golden payload = H("60 5F 4E 2D 8C 01 00 00 DE AD BE EF");
  CMD_S_Ping p;
  ASSERT_TRUE(p.Bytes2Value(payload.b, 0));
  EXPECT_EQ(p.lTime, 0x0000018C2D4E5F60);
  // lTime comes from the first eight bytes, but the echo must return all twelve, including the
  // four that no field holds.
  EXPECT_EQ(p.EchoBytes(), payload.b);

  CMD_S_Ping exact;
  ASSERT_TRUE(exact.Bytes2Value(payload.First(8).b, 0));
  EXPECT_EQ(exact.EchoBytes(), payload.First(8).b);
}

TEST(PingRecords, ShortPingIsDroppedAndBuiltPingEchoesItsOwnBytes) {
  CMD_S_Ping p;
  p.lTime = 1;
  EXPECT_FALSE(p.Bytes2Value(H("01 02 03 04 05 06 07").b, 0));
  // The seven-byte payload leaves no trace: lTime is still 1, and with nothing received the echo
  // is built from that field.
  EXPECT_EQ(p.EchoBytes(), H("01 00 00 00 00 00 00 00").b);
}

TEST(CommonLogicRecords, EightByteAnswerCarriesAnEmptyJson) {
  CMD_S_CommonLogic r;
  r.sCommonLogicJsOut = "old";
  ASSERT_TRUE(r.Bytes2Value(H("BB 0B 00 00 00 00 00 00").b, 0));
  EXPECT_EQ(r.iAction, 3003);
  EXPECT_EQ(r.dwErrorCode, 0u);
  EXPECT_EQ(r.sCommonLogicJsOut, "");
}

TEST(CommonLogicRecords, JsonIsUtf8WithNulsTrimmedAndMalformedBytesReplaced) {
  CMD_S_CommonLogic r;
  ASSERT_TRUE(r.Bytes2Value((H("BB 0B 00 00 00 00 00 00") + A8("{\"n\":\"\xE1\x80\x80\"}") + Z(2)).b, 0));
  EXPECT_EQ(r.sCommonLogicJsOut, "{\"n\":\"\xE1\x80\x80\"}");
  // C0 can never occur in valid UTF-8. It alone is replaced, and the quotes on either side
  // survive.
  ASSERT_TRUE(r.Bytes2Value(H("BB 0B 00 00 00 00 00 00 22 C0 22").b, 0));
  EXPECT_EQ(r.sCommonLogicJsOut, "\"\xEF\xBF\xBD\"");
}

}  // namespace
