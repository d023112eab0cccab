// Hall, logon and user records against payloads written from their layout tables.

#include "net/cmd/CMD_DispatchPos.h"
#include "net/cmd/CMD_GR_LogonUserID.h"
#include "net/cmd/tagUserInfoHead.h"
#include "net_cmd/GoldenBytes.h"

namespace {

// Little-endian bytes of 0x06070001. No case assigns a version field where these bytes are
// expected, so they pin the defaults that a newly made record carries.
const Golden kVersion = H("01 00 07 06");

// dwGroupID and lIngot are left unset on purpose of the layout check: their zero bytes in
// kUserFixed come from the record's defaults. Both texts stay empty too, so the result alone
// writes just the fixed part and a test adds the texts it needs.
tagUserInfoHead SampleUser() {
  tagUserInfoHead u;
  u.dwGameID = 12345678;
  u.dwUserID = 0x01020304;
  u.wFaceID = 7;
  u.dwCustomID = 0x10;
  u.bIsAndroid = true;
  u.cbGender = 1;
  u.cbMemberOrder = 2;
  u.cbMasterOrder = 3;
  u.wTableID = 4;
  u.wChairID = 2;
  u.cbUserStatus = US_PLAYING;
  // Eight different byte values show a swapped or shifted byte at once: the low byte 08 has to
  // come first on the wire.
  u.lScore = 0x0102030405060708;
  u.lGrade = -1;
  u.lInsure = 256;
  u.dBeans = 1.5;
  u.dwWinCount = 1;
  u.dwLostCount = 2;
  u.dwDrawCount = 3;
  u.dwFleeCount = 4;
  u.dwExperience = 1000;
  u.lLoveLiness = -5;
  u.lIntegralCount = 9;
  u.dwAgentID = 0xCAFEBABE;
  return u;
}

// The 103 fixed bytes of SampleUser, offset by offset.
const Golden kUserFixed =
    H("4E 61 BC 00") /*0 dwGameID*/ + H("04 03 02 01") /*4 dwUserID*/ + H("00 00 00 00") /*8 dwGroupID*/ +
    H("07 00") /*12 wFaceID*/ + H("10 00 00 00") /*14 dwCustomID*/ + H("01 01 02 03") /*18 android..master*/ +
    H("04 00 02 00 05") /*22 table, chair, status*/ + H("08 07 06 05 04 03 02 01") /*27 lScore*/ +
    H("FF FF FF FF FF FF FF FF") /*35*/ + H("00 01 00 00 00 00 00 00") /*43 lInsure*/ + Z(8) /*51 lIngot*/ +
    H("00 00 00 00 00 00 F8 3F") /*59 dBeans 1.5*/ +
    H("01 00 00 00 02 00 00 00 03 00 00 00 04 00 00 00") /*67 counts*/ +
    H("E8 03 00 00") /*83 dwExperience*/ + H("FB FF FF FF") /*87 lLoveLiness*/ +
    H("09 00 00 00 00 00 00 00") /*91 lIntegralCount*/ + H("BE BA FE CA") /*99*/;

std::vector<GoldenCase> HallCases() {
  std::vector<GoldenCase> v;
  {
    CMD_QueryUserPos r;
    r.dwUserID = 0x12345678;
    r.szDynamicPass = "ab12";
    // The text field is 66 bytes wide, room for 33 two-byte units: "ab12" takes 8 bytes and 58
    // zero bytes fill the rest.
    v.push_back(MakeCase("QueryUserPos", r, H("78 56 34 12") + A16("ab12") + Z(58)));
  }
  {
    CMD_DispatchPos r;
    r.dwUserID = 1000;
    r.szDynamicPass = "K";
    r.iGroundID = -2;
    // The password is padded to its full 66 bytes even for one letter, which puts iGroundID at
    // offset 4 + 66 = 70. The value -2 goes out in two's complement as FE FF FF FF.
    v.push_back(MakeCase("DispatchPos", r, H("E8 03 00 00") + A16("K") + Z(64) + H("FE FF FF FF")));
  }
  {
    CMD_KickOutRoom r;
    r.dwUserID = 0x01020304;
    // The 66 zero bytes are a field this case leaves unset. It is written at full width, so the
    // record has 4 + 66 = 70 bytes.
    v.push_back(MakeCase("KickOutRoom", r, H("04 03 02 01") + Z(66)));
  }
  {
    CMD_DispatchError r;
    r.dwError = NetHallErrorCode::AUTO_DISPATCH_RESULT_NO_CHAIR;
    v.push_back(MakeCase("DispatchError", r, H("03 00 00 00")));
  }
  {
    CMD_QueryUserPosResult r;
    r.wTableID = 0x0102;
    r.wChairID = 3;
    r.dwUserID = 0xA0B0C0D0;
    r.iGroundID = 7;
    r.wServerID = 0x0910;
    r.wServerPort = 8600;
    r.szServerAddr = "10.0.0.5";
    // Sixteen bytes of numbers come first, ending in port 8600 = 0x2198 as 98 21. The address
    // field is 64 bytes, 32 units, one unit less than the 33-unit password fields above: 16 bytes
    // of text plus 48 of padding.
    v.push_back(MakeCase("QueryUserPosResult", r,
                         H("02 01 03 00 D0 C0 B0 A0 07 00 00 00 10 09 98 21") + A16("10.0.0.5") + Z(48)));
  }
  {
    CMD_DispatchPosResult r;
    r.wTableID = 5;
    r.wChairID = 2;
    r.dwUserID = 77;
    r.iGroundID = 1001;
    r.wServerID = 0x0203;
    r.dwResult = 1;
    r.wServerPort = 8080;
    r.szServerAddr = "host";
    // Here dwResult sits between wServerID and wServerPort, so the port moves to offset 18 and the
    // address to offset 20. The two result records therefore can't share one layout.
    v.push_back(
        MakeCase("DispatchPosResult", r,
                 H("05 00 02 00 4D 00 00 00 E9 03 00 00 03 02 01 00 00 00 90 1F") + A16("host") + Z(56)));
  }
  {
    CMD_GR_LogonUserID r;
    r.dwUserID = 0x11223344;
    r.szPassword = "pw";
    r.szMachineID = "M1";
    // After three versions and the user ID come three 66-byte text fields, the middle one unset
    // here. They start at offsets 16, 82 and 148. The closing 65 00 and 00 are defaults, and the
    // sum is 12 + 4 + 3 * 66 + 2 + 1 = 217 bytes.
    v.push_back(MakeCase("LogonUserID", r,
                         kVersion + kVersion + kVersion + H("44 33 22 11") + A16("pw") + Z(62) + Z(66) +
                             A16("M1") + Z(62) + H("65 00") + H("00")));
  }
  {
    CMD_GR_LogonSuccess r;
    r.dwUserRight = 1;
    r.dwMasterRight = 0x80000000;
    v.push_back(MakeCase("LogonSuccess", r, H("01 00 00 00 00 00 00 80")));
  }
  {
    CMD_GR_LogonFailure r;
    r.lErrorCode = -1;
    r.szDescribeString = "no";
    // The description has neither padding nor a terminator; its length is whatever remains of the
    // payload. The final argument, 4, equals the size of the error code, the fixed part before the
    // text.
    v.push_back(MakeCase("LogonFailure", r, H("FF FF FF FF") + A16("no"), 4));
  }
  {
    CMD_GR_LogonFinish r;
    r.bGuideTask = true;
    v.push_back(MakeCase("LogonFinish", r, H("01")));
  }
  {
    CMD_GR_UpdateNotify r;
    r.cbMustUpdatePlaza = 1;
    r.cbAdviceUpdateClient = 1;
    r.dwCurrentPlazaVersion = 0x06070001;
    r.dwCurrentFrameVersion = 0x06070002;
    r.dwCurrentClientVersion = 0x06070003;
    // The second byte belongs to a field the case leaves at zero. With three single bytes in
    // front, the versions start at the odd offset 3, so nothing is aligned on the wire.
    v.push_back(MakeCase("UpdateNotify", r, H("01 00 01 01 00 07 06 02 00 07 06 03 00 07 06")));
  }
  {
    CMD_GR_UserSitDown r;
    r.wTableID = 9;
    r.wChairID = 1;
    v.push_back(MakeCase("UserSitDown", r, H("09 00 01 00") + Z(66)));
  }
  {
    CMD_GR_UserStandUp r;
    r.wTableID = 9;
    r.wChairID = 1;
    // The fifth byte, 01, is a default that the case doesn't assign; a changed default in the
    // record would fail here.
    v.push_back(MakeCase("UserStandUp", r, H("09 00 01 00 01")));
  }
  {
    tagUserInfoHead r = SampleUser();
    r.szNickName = "Fish";
    r.szUnderWrite = "hi";
    // Each text after the fixed part has a four-byte header: a 16-bit byte count, then a 16-bit
    // kind, 0x0A for the nickname and 0x0C for the signature. "Fish" gives 04 00 0A 00 and four
    // single-byte letters, unlike the two-byte units of the fixed-width texts.
    v.push_back(MakeCase("UserInfoHead", r,
                         kUserFixed + H("04 00 0A 00") + A8("Fish") + H("02 00 0C 00") + A8("hi"), 103));
  }
  {
    CMD_GR_UserScore r;
    r.dwUserID = 100;
    r.UserScore.lScore = 1000;
    r.UserScore.lGrade = 2;
    r.UserScore.lInsure = 3;
    r.UserScore.lIngot = 4;
    r.UserScore.dBeans = 2.0;
    r.UserScore.dwWinCount = 5;
    r.UserScore.dwLostCount = 6;
    r.UserScore.dwDrawCount = 7;
    r.UserScore.dwFleeCount = 8;
    r.UserScore.lIntegralCount = 0x0A0B0C0D0E0F1011;
    r.UserScore.dwExperience = 0x99;
    r.UserScore.lLoveLiness = -2;
    // The order differs from tagUserInfoHead: here lIntegralCount comes before dwExperience and
    // lLoveLiness, there it follows them. Copying the field order from one record to the other
    // would swap these values.
    v.push_back(MakeCase("UserScore", r,
                         H("64 00 00 00") + H("E8 03 00 00 00 00 00 00") + H("02 00 00 00 00 00 00 00") +
                             H("03 00 00 00 00 00 00 00") + H("04 00 00 00 00 00 00 00") +
                             H("00 00 00 00 00 00 00 40") /*dBeans 2.0*/ +
                             H("05 00 00 00 06 00 00 00 07 00 00 00 08 00 00 00") +
                             H("11 10 0F 0E 0D 0C 0B 0A") /*tag offset 56*/ + H("99 00 00 00") /*64*/ +
                             H("FE FF FF FF")));
  }
  {
    CMD_GR_UserStatus r;
    r.dwUserID = 42;
    r.UserStatus.wTableID = 0xFFFF;
    r.UserStatus.wChairID = 0xFFFF;
    r.UserStatus.cbUserStatus = US_PLAYING;
    // Table and chair 0xFFFF fill four bytes with FF, and the status is a single byte, which makes
    // 4 + 2 + 2 + 1 = 9.
    v.push_back(MakeCase("UserStatus", r, H("2A 00 00 00 FF FF FF FF 05")));
  }
  {
    CMD_GR_UserGameData r;
    r.dwUserID = 1;
    r.szUserGameData = "data";
    // The text field is 2048 bytes, 1024 units, and is sent whole: 8 bytes of "data" and 2040 zero
    // bytes.
    v.push_back(MakeCase("UserGameData", r, H("01 00 00 00") + A16("data") + Z(2040)));
  }
  {
    CMD_GF_GameOption r;
    // Nothing is assigned, so this case checks the defaults: a leading 1 and two versions.
    v.push_back(MakeCase("GameOption", r, H("01") + kVersion + kVersion));
  }
  return v;
}

class HallUserGolden : public ::testing::TestWithParam<GoldenCase> {};
TEST_P(HallUserGolden, BothDirections) { CheckGoldenCase(GetParam()); }
// A record gains coverage by being added to HallCases alone. GoogleTest needs the generated names
// to be unique and free of spaces, so a case name can't be reused.
INSTANTIATE_TEST_SUITE_P(Records, HallUserGolden, ::testing::ValuesIn(HallCases()), CaseName);

// CMD_LENGTH is a declared constant, WireSize() the bytes of the fixed part, and the two may
// disagree in either direction: 74 against 70 for KickOutRoom, 215 against 217 for LogonUserID.
// Buffer sizes and offsets have to follow WireSize().
TEST(HallUserRecords, WireLengthsThatDifferFromTheDeclaredLength) {
  EXPECT_EQ(CMD_KickOutRoom::CMD_LENGTH, 74);
  EXPECT_EQ(CMD_KickOutRoom::WireSize(), 70u);
  EXPECT_EQ(CMD_GR_LogonUserID::CMD_LENGTH, 215);
  EXPECT_EQ(CMD_GR_LogonUserID::WireSize(), 217u);
  EXPECT_EQ(CMD_GR_UserStandUp::CMD_LENGTH, 70);
  EXPECT_EQ(CMD_GR_UserStandUp::WireSize(), 5u);
  EXPECT_EQ(tagUserStatus::CMD_LENGTH, 6);
  EXPECT_EQ(tagUserStatus::WireSize(), 5u);
  // A variable tail isn't counted: 4 is the error code without its text, and 103 is the user entry
  // without its descriptors.
  EXPECT_EQ(CMD_GR_LogonFailure::WireSize(), 4u);
  EXPECT_EQ(tagUserInfoHead::WireSize(), 103u);
  EXPECT_EQ(tagUserScore::WireSize(), 72u);
}

TEST(HallUserRecords, WindowedRecordsIgnoreBytesPastTheWindow) {
  CMD_GR_UserStatus s;
  // The record takes 9 bytes, so the three EE bytes lie beyond it and must neither fail the read
  // nor reach a field.
  ASSERT_TRUE(s.Bytes2Value(H("2A 00 00 00 01 00 03 00 02 EE EE EE").b, 0));
  EXPECT_EQ(s.dwUserID, 42u);
  EXPECT_EQ(s.UserStatus.wTableID, 1);
  EXPECT_EQ(s.UserStatus.wChairID, 3);
  EXPECT_EQ(s.UserStatus.cbUserStatus, US_SIT);

  CMD_DispatchError e;
  ASSERT_TRUE(e.Bytes2Value(H("05 00 00 00 FF").b, 0));
  EXPECT_EQ(e.dwError, NetHallErrorCode::AUTO_DISPATCH_RESULT_SYNCHRON);
}

// Either marker is enough: 0xFFFF as the table with a real chair, or as the chair with a real
// table. The 76 zero bytes fill the payload up to the full 80.
TEST(HallUserRecords, QueryResultWithTable0xFFFFSitsNowhere) {
  CMD_QueryUserPosResult r;
  ASSERT_TRUE(r.Bytes2Value((H("FF FF 02 00") + Z(76)).b, 0));
  EXPECT_TRUE(r.SitsNowhere());
  ASSERT_TRUE(r.Bytes2Value((H("03 00 FF FF") + Z(76)).b, 0));
  EXPECT_TRUE(r.SitsNowhere());
  ASSERT_TRUE(r.Bytes2Value((H("03 00 02 00") + Z(76)).b, 0));
  EXPECT_FALSE(r.SitsNowhere());
}

TEST(HallUserRecords, ReceivedAddressIsTrimmedOfNuls) {
  CMD_DispatchPosResult r;
  // The address starts at offset 20 and takes 14 of its 64 bytes. Untrimmed, the string would hold
  // 32 characters, 25 of them NULs, and compare unequal to the literal.
  ASSERT_TRUE(r.Bytes2Value((Z(20) + A16("1.2.3.4") + Z(50)).b, 0));
  EXPECT_EQ(r.szServerAddr, "1.2.3.4");
}

TEST(HallUserRecords, LogonFailureTextRunsToTheEndAndLosesItsNuls) {
  CMD_GR_LogonFailure r;
  ASSERT_TRUE(r.Bytes2Value((H("02 00 00 00") + A16("bad") + Z(4)).b, 0));
  EXPECT_EQ(r.lErrorCode, 2);
  EXPECT_EQ(r.szDescribeString, "bad");
  // The same record is read again with no text bytes at all. That is a valid message, and it must
  // clear the "bad" left from the first read.
  ASSERT_TRUE(r.Bytes2Value(H("02 00 00 00").b, 0));
  EXPECT_EQ(r.szDescribeString, "");
}

TEST(HallUserRecords, LogonFinishReadsAnyNonZeroByteAsTrue) {
  CMD_GR_LogonFinish r;
  ASSERT_TRUE(r.Bytes2Value(H("02").b, 0));
  EXPECT_TRUE(r.bGuideTask);
  ASSERT_TRUE(r.Bytes2Value(H("00").b, 0));
  EXPECT_FALSE(r.bGuideTask);
}

TEST(HallUserRecords, LogonRefusesAMachineIdLongerThanItsField) {
  CMD_GR_LogonUserID r;
  r.szMachineID = std::string(33, 'm');
  // 33 characters use the whole 66-byte field, so the longest accepted ID leaves no room for a
  // terminator.
  const auto fits = r.ToBytes();
  ASSERT_TRUE(fits.has_value());
  EXPECT_EQ(fits->size(), 217u);
  // The machine ID starts at 12 + 4 + 66 + 66 = 148, and its 33rd unit lies 32 * 2 = 64 bytes
  // further on.
  EXPECT_EQ((*fits)[148 + 64], 'm');  // the 33rd unit fills the field to its end
  EXPECT_EQ((*fits)[214], 0x65);      // wKindID follows untouched

  r.szMachineID = std::string(34, 'm');
  // A text that is one unit too long makes the whole write fail instead of being cut short, so
  // callers have to check the optional.
  EXPECT_FALSE(r.ToBytes().has_value());
  // Emptied so that the password alone can cause the next refusal.
  r.szMachineID.clear();
  r.szPassword = std::string(34, 'p');
  EXPECT_FALSE(r.ToBytes().has_value());
}

TEST(HallUserRecords, HallAddressOfTheTestServerMustFitItsField) {
  CMD_DispatchPosResult r;
  // The limit here is 32 units, the full 64-byte address field, not the 33 that the logon texts
  // allow.
  r.szServerAddr = std::string(32, '9');
  EXPECT_TRUE(r.ToBytes().has_value());
  r.szServerAddr = std::string(33, '9');
  EXPECT_FALSE(r.ToBytes().has_value());
}

// User-entry descriptors.
struct DescriptorCase {
  std::string name;
  Golden tail;  // bytes after the 103-byte fixed part
  std::string nick;
  std::string underWrite;
};

class UserInfoDescriptors : public ::testing::TestWithParam<DescriptorCase> {};

TEST_P(UserInfoDescriptors, Read) {
  const auto& c = GetParam();
  tagUserInfoHead r;
  // Old texts are put in first so that a payload without descriptors has to clear them rather than
  // leave them standing.
  r.szNickName = "stale";
  r.szUnderWrite = "stale";
  ASSERT_TRUE(r.Bytes2Value((kUserFixed + c.tail).b, 0));
  EXPECT_EQ(r.szNickName, c.nick);
  EXPECT_EQ(r.szUnderWrite, c.underWrite);
  // dwAgentID holds the last four fixed bytes, 99 to 102, so a wrong start of the tail or a
  // shifted fixed part shows up here.
  EXPECT_EQ(r.dwAgentID, 0xCAFEBABE);
  EXPECT_EQ(r.lLoveLiness, -5);
  EXPECT_EQ(r.dBeans, 1.5);
}

// Reading steps from header to header by the byte count. An unknown kind such as 7 is skipped with
// its data, while a count or kind of zero stops the walk, even with a good entry behind it. A
// count beyond the end takes what is left: 8 announced, 3 present, gives "abc". Fewer than four
// remaining bytes can't form a header.
INSTANTIATE_TEST_SUITE_P(
    Cases, UserInfoDescriptors,
    ::testing::Values(
        DescriptorCase{"NoDescriptors", Golden{}, "", ""},
        DescriptorCase{"OtherKindPassedOver", H("04 00 07 00 AA BB CC DD 06 00 0A 00 61 62 63 00 00 00"),
                       "abc", ""},
        DescriptorCase{"SignatureOnly", H("03 00 0C 00") + A8("sig"), "", "sig"},
        DescriptorCase{"SizeZeroEndsTheList", H("00 00 0A 00 03 00 0A 00") + A8("abc"), "", ""},
        DescriptorCase{"KindZeroEndsTheList", H("02 00 00 00 41 42 03 00 0A 00") + A8("abc"), "", ""},
        DescriptorCase{"RunsPastTheEndYieldsTheRest", H("08 00 0A 00") + A8("abc"), "abc", ""},
        DescriptorCase{"SignatureRunsPastTheEnd", H("02 00 0A 00") + A8("ab") + H("40 00 0C 00") + A8("xy"),
                       "ab", "xy"},
        DescriptorCase{"LaterReplacesEarlier", H("01 00 0A 00 41 01 00 0A 00 42"), "B", ""},
        DescriptorCase{"FewerThanFourBytesLeftAreIgnored", H("02 00 0A 00 41 42 07 00 0A"), "AB", ""},
        DescriptorCase{"Utf8Letters", H("05 00 0A 00 C3 A9 E1 80 80"), "\xC3\xA9\xE1\x80\x80", ""},
        DescriptorCase{"MalformedUtf8BecomesReplacement", H("02 00 0A 00 41 FF"), "A\xEF\xBF\xBD", ""},
        DescriptorCase{"LeadingNulsTrimmed", H("04 00 0C 00 00 00 68 69"), "", "hi"}),
    [](const auto& info) { return info.param.name; });

TEST(HallUserRecords, UserEntryWritesOnlyTheTextsItHas) {
  tagUserInfoHead r = SampleUser();
  // With both texts empty the entry is exactly the 103 fixed bytes, with no empty descriptors
  // after them.
  EXPECT_EQ(Bytes(r), kUserFixed.b);
  r.szUnderWrite = "s";
  // The signature stands directly behind the fixed part, because the missing nickname leaves no
  // header in front of it.
  EXPECT_EQ(Bytes(r), (kUserFixed + H("01 00 0C 00 73")).b);
}

}  // namespace
