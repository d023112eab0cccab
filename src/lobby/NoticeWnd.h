#pragma once
// The notice board: the operator's announcements in sheets (tabs), each with a title and a
// list of text blocks. NoticeWndController owns the fetch and the cached document.
//
// Layout "NoticeWndNew": "AniMove" holding "CloseBtn", "Sheet" with the first sheet button
// "SheetBtn" (children "Normal" and "Selected", each with a "Label"), and "Content" with the
// label "Title" and "ScrollViewObj" -> "ScrollView" (a clipped panel with a scroll view) ->
// "Grid" -> the first row "Item" (a widget with a child "Label").

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/ZR_Singleton.h"
#include "windows/Message.h"
#include "windows/Window.h"
#include "windows/ZR_Button.h"
#include "engine/Object.h"
#include "net/web/WebJson.h"
#include "widgets/UILabel.h"
#include "widgets/UIPanel.h"
#include "widgets/UIScrollView.h"
#include "widgets/UIWidget.h"

// --- the notice document ---

struct ContentInfo : WebRecord<ContentInfo> {
  std::string Content;
  std::int32_t Line = 1;  // text lines the block takes; its height is Line x 30
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("Content", r.Content).Field("Line", r.Line);
  }
};

struct SheetInfo : WebRecord<SheetInfo> {
  std::string Sheet;         // the sheet button's label
  std::string ContentTitle;  // the title above the sheet's lines
  std::vector<ContentInfo> ContentInfos;
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("Sheet", r.Sheet).Field("ContentTitle", r.ContentTitle).Field("ContentInfos", r.ContentInfos);
  }
};

struct NoticeInfos : WebRecord<NoticeInfos> {
  std::vector<SheetInfo> SheetInfos;
  bool IsUnicode = false;  // true: every text in the Unicode font, else the Zawgyi font
  template <class A, class R>
  static void Fields(A& a, R& r) {
    a.Field("SheetInfos", r.SheetInfos).Field("IsUnicode", r.IsUnicode);
  }
};

class NoticeWndUpdateMsg : public Message {
 public:
  // One block of the selected sheet.
  struct ContentInfo {
    std::string Content;
    std::int32_t Line = 1;
  };

  NoticeWndUpdateMsg();
  void Reset() {
    updateSheets = false;
    updateContent = false;
  }

  bool updateSheets = false;
  std::int32_t mSheetNums = 0;
  std::vector<std::string> mSheetLabels;  // reused and grown, never shrunk
  std::int32_t mSheetSelected = 0;
  bool updateContent = false;
  std::int32_t mContentLabelNums = 0;
  std::vector<ContentInfo> mContentInfos;  // reused and grown
  std::string mContentTitle;
  bool mIsUnicode = false;
};

class NoticeWnd : public Window, public ZR_Singleton<NoticeWnd> {
 public:
  static constexpr int WINDOW_LAYER = 4;
  static constexpr int BUTTON_CLOSE = 2;
  static constexpr int BUTTON_SHEETBTN = 3;
  static constexpr int MAX_SHEETS = 6;
  static constexpr float SHEET_SPACING = 88;
  static constexpr int LINE_HEIGHT = 30;
  static constexpr int DEPTH_UNICODE = 101;
  static constexpr int DEPTH_ZAWGYI = 100;

  class SheetItem {
   public:
    void Init(engine::GameObject* go);
    void Show(const std::string& label, int index, bool isUnicode);
    void Set(bool selected);
    void Hide();
    void Destroy();

    std::int32_t mIndex = 0;
    engine::Ref<engine::GameObject> mGo;
    engine::Ref<engine::GameObject> mNormal;
    engine::Ref<widgets::UILabel> mNormalLabel;
    engine::Ref<engine::GameObject> mSelected;
    engine::Ref<widgets::UILabel> mSelectedLabel;
    std::shared_ptr<ZR_Button> mButton;  // the "Normal" part's click
  };

  class ContentItemInfo {
   public:
    void Init(engine::GameObject* go);
    void Show(const NoticeWndUpdateMsg::ContentInfo& info, bool isUnicode);
    void Hide();
    void Destroy();

    engine::Ref<engine::GameObject> mGo;
    engine::Ref<widgets::UIWidget> mUIWidget;
    engine::Ref<widgets::UILabel> mLabel;
  };

  NoticeWnd();

  void OnInit() override;
  void OnDestroy() override;
  void OnShow() override;
  void OnHide() override {}
  void OnUpdate() override {}
  void OnRefresh() override;

  void OnClickSheetBtn(engine::GameObject& go);
  void OnClickCloseBtn();

  // The font and depth of the document's texts.
  static void ApplyFont(widgets::UILabel* label, bool isUnicode);

  Message mNotifyMsg;
  engine::Ref<widgets::UIPanel> mResetDepth1;
  engine::Ref<widgets::UIPanel> mResetDepth2;
  std::vector<std::unique_ptr<SheetItem>> mSheetItems;
  engine::Ref<widgets::UILabel> mContentTitle;
  engine::Ref<widgets::UIPanel> mContentScrollViewPanel;
  engine::Ref<widgets::UIScrollView> mContentUIScrollView;
  std::vector<std::unique_ptr<ContentItemInfo>> mContentItemInfos;

 private:
  void RefreshSheets(const NoticeWndUpdateMsg& msg);
  void RefreshContent(const NoticeWndUpdateMsg& msg);
  void BindSheet(engine::GameObject* go);

  std::shared_ptr<ZR_Button> mCloseBtn;
};
