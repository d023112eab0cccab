#pragma once
// The layout check: reads the toolkit's tree as the renderer draws it (render::DrawOrder) and
// finds what a player cannot read on the 1280 x 720 screen:
//   1 a visible label's ink covered by an opaque sprite (final alpha >= 0.5) of the same
//     window drawn after it;
//   2 the ink of two visible labels overlapping with no opaque sprite drawn between them;
//   3 a visible label partly off the screen, or partly outside its clipping panel across the
//     axis the panel does not scroll (wholly outside is a page or a row not in view);
//   4 a shown button that draws no label with text and no icon, only a plain background
//     (the names in assets/builtin/Windows/PlainBackgrounds.txt); a button nested in a
//     holder of its own name may have its caption beside it in the holder;
//   5 a window whose root holds a LayoutMark "coversScreen", or named in Options::fullWindows,
//     leaving part of the screen without an opaque sprite of its own;
//   6 a shown no-data holder ("NoRankData", "NoRecordData" and the like) printing nothing.
// A widget whose object holds a LayoutMark with an "overlap" reason may cover or be covered
// (rules 1 and 2).
// Each finding names the window, the face it was checked in and the widget's path.

#include <set>
#include <string>
#include <vector>

namespace layoutcheck {

struct Finding {
  int rule = 0;
  std::string path;    // "TaskWnd[main]/AniObj/MainTaskPanel/Left/GetBtn/Label"
  std::string detail;  // what it overlaps, where it lies
};

struct Options {
  std::string face = "main";
  // Only findings whose widget lies in one of these windows (all windows when empty).
  std::set<std::string> windows;
  // The sprite names a button may not show alone.
  std::set<std::string> plainBackgrounds;
  // Windows that cover the screen (rule 5) whether or not their layout marks them so.
  std::set<std::string> fullWindows;
};

// The plain backgrounds kept beside the layouts.
std::set<std::string> LoadPlainBackgrounds();

std::vector<Finding> Check(const Options& options);

std::string Describe(const Finding& f);
std::string Describe(const std::vector<Finding>& findings);

}  // namespace layoutcheck
