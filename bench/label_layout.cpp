// Laying out a long shrinking label: one SetText, one size query and one tree dump, as a
// notice or a mail body does when it is shown. The argument is the text's length in
// characters: words with a few marked runs, or Burmese letters without spaces.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Registry.h"
#include "widgets/DumpTree.h"
#include "widgets/UILabel.h"
#include "widgets/UIPanel.h"

namespace {

// Words of three to nine letters with a few marked runs, about n characters in all.
std::string Words(std::size_t n) {
  std::string s;
  int k = 0;
  while (s.size() < n) {
    if (k % 17 == 5) s += "[b]";
    if (k % 23 == 9) s += "[FF8000]";
    s += std::string(static_cast<std::size_t>(3 + k % 7), static_cast<char>('a' + k % 26));
    if (k % 17 == 5) s += "[/b]";
    if (k % 23 == 9) s += "[-]";
    s += " ";
    ++k;
  }
  return s;
}

// Letters of the Myanmar block (three bytes each), n of them.
std::string Burmese(std::size_t n) {
  std::string s;
  for (std::size_t i = 0; i < n; ++i) {
    char32_t c = 0x1000 + static_cast<char32_t>(i % 33);
    s += static_cast<char>(0xE0 | (c >> 12));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  }
  return s;
}

void Run(benchmark::State& state, const std::string& text) {
  engine::Engine::Reset();
  engine::Registry::ResetAll();
  const std::string texts[2] = {text, text + "!"};
  engine::GameObject& wnd = engine::GameObject::Create("NoticeWnd");
  wnd.AddComponent<widgets::UIPanel>();
  auto& label = engine::GameObject::Create("Content", &wnd).AddComponent<widgets::UILabel>();
  label.mOverflow = widgets::Overflow::ShrinkContent;
  label.mWidth = 600;
  label.mHeight = 300;
  label.mFontSize = 24;
  int round = 0;
  float total = 0;
  for (auto _ : state) {
    label.SetText(texts[round++ % 2]);
    total += label.GetPrintedSize().y;
    benchmark::DoNotOptimize(widgets::DumpTree(wnd));
  }
  benchmark::DoNotOptimize(total);
  engine::Engine::Reset();
}

void BM_ShrinkingLabelOfWords(benchmark::State& state) {
  Run(state, Words(static_cast<std::size_t>(state.range(0))));
}

void BM_ShrinkingLabelWithoutSpaces(benchmark::State& state) {
  Run(state, Burmese(static_cast<std::size_t>(state.range(0))));
}

}  // namespace

BENCHMARK(BM_ShrinkingLabelOfWords)->Arg(1500)->Arg(6000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShrinkingLabelWithoutSpaces)->Arg(1500)->Unit(benchmark::kMicrosecond);
