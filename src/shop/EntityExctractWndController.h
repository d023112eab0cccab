#pragma once
// The physical-goods delivery: a goods whose reward is sent by post is exchanged with the
// receiver's name, phone and address. The address starts at province 1 with its first city
// and area; picking a level leads on to the next one. The opener's callback runs, with an
// empty list, whenever the form closes; HideWnd closes without it.
//
// The receiver's data is sent with the request and never logged.

#include <string>

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "windows/Message.h"
#include "shop/EntityExctractWnd.h"

class EntityExctractWndController : public ZR_Singleton<EntityExctractWndController>, public IMessageHandler {
 public:
  static constexpr float WAITING_SECONDS = 100;
  static constexpr int TEXT_LIMIT = 2211;
  static constexpr int TEXT_DONE = 2212;
  static constexpr int TEXT_NO_NAME = 2214;
  static constexpr int TEXT_NO_PHONE = 2215;
  static constexpr int TEXT_NO_ADDRESS1 = 2216;
  static constexpr int TEXT_NO_ADDRESS2 = 2217;
  static constexpr int TEXT_NO_ADDRESS3 = 2218;
  static constexpr int TEXT_NO_ADDRESS4 = 2219;

  EntityExctractWndController();

  // Opens the form for goods exchangeID; callback (may be null) runs whenever it closes.
  virtual void ShowWnd(int exchangeID, GLOBAL::Callback callback);
  virtual void HideWnd();
  void HandleMessage(Message* msg) override;

  void RefreshBase();
  void RefreshAddress1ChoosePanel();
  void RefreshAddress2ChoosePanel();
  void RefreshAddress3ChoosePanel();
  void OnAddressChoose(int level, int id, const std::string& content);
  void OnSure(const std::string& name, const std::string& phone, const std::string& address4);
  void OnSecondSureOK();
  void MallExchangeCallback(const GLOBAL::Params& Params);
  void OnClose();

  GLOBAL::Callback mCallback;
  EntityExctractWnd* mWindow = nullptr;
  EntityExctractWndUpdateMsg mMsg;
  int mExchangeID = 0;
  std::string mName;
  std::string mPhone;
  int mAddress1ID = 0;
  std::string mAddress1;
  int mAddress2ID = 0;
  std::string mAddress2;
  int mAddress3ID = 0;
  std::string mAddress3;
  std::string mAddress4;

 private:
  // The first city of the province (id 0 and no text when it has none), then its first area.
  void FirstCityOf(int address1ID);
  void FirstAreaOf(int address2ID);
  void PushChooser(int level);
};
