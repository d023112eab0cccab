#pragma once
// The text language tag and the window where the player chooses the language of what they
// type. Burmese comes in two incompatible encodings (Unicode and Zawgyi) that need their own
// fonts and cannot be told apart from the text, so every text a player types for others to
// see is stored as text + "|" + the writer's language number; whoever shows it strips the tag
// and picks the font of that number. The language is the preference "SAVEKEY_LANGUAGE".
//
// Layout "LanguageChooseWnd": a scale tweener on the root, the choices "Sheet1Btn" (Unicode)
// and "Sheet2Btn" (Zawgyi) with their check marks "Tick1" and "Tick2", the label "Title" and
// the button "SureBtn" with its label "Label".

#include <memory>
#include <string>
#include <string_view>

#include "foundation/GLOBAL.h"
#include "foundation/ZR_Singleton.h"
#include "windows/Message.h"
#include "windows/Window.h"
#include "windows/ZR_Button.h"
#include "engine/Object.h"
#include "widgets/TweenScale.h"
#include "widgets/UILabel.h"

enum class ELanguageType { Unicode = 0, ZawgyiOne = 1 };

class LanguageChooseWnd : public Window, public ZR_Singleton<LanguageChooseWnd> {
 public:
  static constexpr int WINDOW_LAYER = 3;
  static constexpr int BUTTON_CLOSE = 2;
  static constexpr int TITLE_STRING_ID = 2600;
  static constexpr int SURE_STRING_ID = 2601;

  LanguageChooseWnd();

  void OnInit() override;
  void OnDestroy() override;
  // Marks the stored choice and plays the scale tweener from its start.
  void OnShow() override;

  void OnClickSheet1Btn();
  void OnClickSheet2Btn();
  // Stores the marked choice and asks the controller to close.
  void OnClickCloseBtn();

  Message mNotifyMsg;
  engine::Ref<widgets::TweenScale> mTweenScale;
  engine::Ref<engine::GameObject> mTick1;
  engine::Ref<engine::GameObject> mTick2;
  std::shared_ptr<ZR_Button> mSureBtn;

 private:
  void Mark(bool first);
};

class LanguageChooseWndController : public ZR_Singleton<LanguageChooseWndController>, public IMessageHandler {
 public:
  static constexpr const char* TAG_FORMAT = "{0}|{1}";
  static constexpr int DEPTH_UNICODE = 101;
  static constexpr int DEPTH_OTHER = 100;

  LanguageChooseWndController();

  // input tagged with the current language (0 when none is chosen), which language receives;
  // an empty input comes back unchanged.
  static std::string ToString(std::string_view input, int& language);
  // The text before the first "|"; language is the number after it, 1 when there is none or
  // it is not an integer. An empty input comes back unchanged (language 1).
  static std::string GetString(std::string_view input, int& language);
  // The same as a part of input.
  static std::string_view GetStringView(std::string_view input, int& language);
  // Shows a tagged player name: the system font and depth of its language, bold when asked.
  // The name is shown as typed: its own brackets are never read as markup.
  static void SetNickName(std::string_view nickName, widgets::UILabel* label, bool blodFlag);
  // Shows a tagged player text with the depth of its language; the font stays. The text is
  // shown as typed.
  static void SetName(std::string_view name, widgets::UILabel* label);
  // The name of system font 0 (Unicode) or 1 (Zawgyi): the loaded font's, else the name the
  // built-in font has.
  static std::string SystemFontName(int index);

  // Keeps the callback, shows the window and plays the open sound.
  void ShowWnd(GLOBAL::Callback callback);
  void HideWnd();
  void HandleMessage(Message* msg) override;
  // Hides the window, then calls the kept callback with an empty list, or plays the close
  // sound when there is none.
  void OnClose();

  GLOBAL::Callback mCallback;
  LanguageChooseWnd* mWindow = nullptr;
};
