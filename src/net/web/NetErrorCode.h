#pragma once
// The servers' error codes. The HTTP sender tests none of them (it shows any non-zero code);
// the room phase tests the dispatch results and REDIS_DYNAMIC_PASS_MISS.

#include <cstdint>

class NetErrorCode {
 public:
  // Dispatch results.
  static constexpr std::uint32_t EC_SUCCESS = 0;
  static constexpr std::uint32_t AUTO_DISPATCH_RESULT_DISPATCHED = 1;
  static constexpr std::uint32_t AUTO_DISPATCH_RESULT_GROUNDID_UNFIAND = 2;
  static constexpr std::uint32_t AUTO_DISPATCH_RESULT_NO_CHAIR = 3;
  static constexpr std::uint32_t AUTO_DISPATCH_RESULT_UNLINK_CORRESPOND = 4;
  static constexpr std::uint32_t AUTO_DISPATCH_RESULT_SYNCHRON = 5;

  // Server data-store failures.
  static constexpr std::uint32_t REDIS_CALL_FAILED = 1000000001;
  static constexpr std::uint32_t REDIS_DYNAMIC_PASS_MISS = 1000000002;

  // General.
  static constexpr std::uint32_t Success = 2000000000;
  static constexpr std::uint32_t Fail = 2000000001;
  static constexpr std::uint32_t Msg = 2000000002;
  static constexpr std::uint32_t UnKnowError = 2100000000;

  // Account.
  static constexpr std::uint32_t ThirdPlatformLoginError = 2000001000;
  static constexpr std::uint32_t SendVerificationCodeError = 2000001001;
  static constexpr std::uint32_t TimeoutOrNoSend = 2000001002;
  static constexpr std::uint32_t VerificationCodeError = 2000001003;
  static constexpr std::uint32_t AccountNotExists = 2000001004;
  static constexpr std::uint32_t AccountIsDisabled = 2000001005;
  static constexpr std::uint32_t AccountAlreadyExists = 2000001006;
  static constexpr std::uint32_t AccountAlreadyBind = 2000001007;
  static constexpr std::uint32_t MachineAlreadyBind = 2000001008;
  static constexpr std::uint32_t NotAVisitor = 2000001009;
  static constexpr std::uint32_t MobileAlreadyExists = 2000001010;
  static constexpr std::uint32_t NickNameAlreadyExists = 2000001011;
  static constexpr std::uint32_t IPNotAlowThisOperation = 2000001012;
  static constexpr std::uint32_t MachineNotAlowThisOperation = 2000001013;
  static constexpr std::uint32_t SpreaderError = 2000001014;
  static constexpr std::uint32_t SafeShutdown = 2000001015;
  static constexpr std::uint32_t MoorMachine = 2000001016;
  static constexpr std::uint32_t TheSameWithInsure = 2000001017;
  static constexpr std::uint32_t TheSameWithOldPasswd = 2000001018;
  static constexpr std::uint32_t PasswordCanNotBeNull = 2000001019;
  static constexpr std::uint32_t VerificationTokenError = 2000001020;
  static constexpr std::uint32_t ChangeBindError = 2000001021;
  static constexpr std::uint32_t AccountBindError = 2000001022;
  static constexpr std::uint32_t OldMobileWrong = 2000001023;
  static constexpr std::uint32_t PasswordWrong = 2000001024;
  static constexpr std::uint32_t GetTokenWrong = 2000001025;
  static constexpr std::uint32_t AccountOrPasswordWrong = 2000001026;

  // Shop and payment.
  static constexpr std::uint32_t UnknowShopID = 2000002000;
  static constexpr std::uint32_t DiamondNotEnough = 2000002001;
  static constexpr std::uint32_t AddOrderError = 2000002002;
  static constexpr std::uint32_t DiamondChangeError = 2000002003;
  static constexpr std::uint32_t GoldChangeError = 2000002004;
  static constexpr std::uint32_t PackageChangeError = 2000002005;
  static constexpr std::uint32_t NotANewUser = 2000002006;
  static constexpr std::uint32_t AlerdyBoughtToday = 2000002007;
  static constexpr std::uint32_t ShopItemConfigError = 2000002008;
  static constexpr std::uint32_t NotPay = 2000002009;
  static constexpr std::uint32_t SaveCannonPackageError = 2000002010;
  static constexpr std::uint32_t CanNotPlaceTwoOrders = 2000002011;
  static constexpr std::uint32_t ParError = 2000002012;
  static constexpr std::uint32_t OrderIDWrong = 2000002013;
  static constexpr std::uint32_t OrderAlreadyPaid = 2000002014;
  static constexpr std::uint32_t AddPayOrderError = 2000002015;
  static constexpr std::uint32_t VisitorCanNotShopping = 2000002016;

  // Rewards.
  static constexpr std::uint32_t NoEnoughExp = 2000003000;
  static constexpr std::uint32_t RewardAlreadyClaimed = 2000003001;

  // Client-side transport results.
  static constexpr std::int32_t WWW_SUCCESS = 0;
  static constexpr std::int32_t WWW_ERROR = -100;
  static constexpr std::int32_t WWW_RESPONSE_DATA_ERROR = -200;
};
