/*
 * Shows modal sheets one at a time, in the order they were asked for. `ShowSheet` puts a copy into
 * the engine's `Line`, whose front is the sheet on screen, and draws it at once if nothing is
 * ahead of it. An answer destroys the overlay, lets `DrawNext` pop the front and draw the next
 * sheet, and then runs its own action.
 */
#include "standin/overlay/sheet.h"

#include <deque>

#include "engine/scene/engine.h"
#include "engine/ui/layout.h"
#include "standin/overlay/overlay.h"

namespace standin {

using namespace hx;

namespace {

constexpr float kCardWidth = 920;
constexpr float kButtonHeight = 116;

UiRect& AddCard(UiRect& overlay, bool atBottom) {
  UiRect& card = overlay.AddChild("Card");
  // The height of 0 is only a start: the `SizeFitter` below sets it from the content.
  card.Place(atBottom ? Align::Bottom : Align::Center, {0, atBottom ? 80 : 0}, {kCardWidth, 0});
  AddRoundedBox(card, kWhite, 64);
  card.Add<VerticalLayout>(LineSettings{.spacing = 28,
                                        .padding = Padding::All(64),
                                        .controlWidth = true,
                                        .controlHeight = true,
                                        .expandWidth = true});
  card.Add<SizeFitter>(SizeFitter::Height);
  return card;
}

Label* AddText(UiRect& card, std::string name, const std::string& text, Font font, float size) {
  // An empty text adds no child, so it costs no blank line or spacing; the caller gets null and
  // must check for it.
  if (text.empty()) return nullptr;
  const TextStyle style{.font = font, .size = size, .lineSpacing = 1.1f, .richText = false};
  return &card.AddChild(std::move(name)).Add<Label>(text, style, kInk);
}

/// The sheet on screen, then those that wait for it.
struct Line {
  std::deque<Sheet> sheets;
};

void DrawNext();

void Draw(const Sheet& sheet) {
  Build([&] {
    UiRect& overlay = CreateOverlay(sheet.name, OverlayLayer::Sheets);
    const auto closeThen = [root = Ref(overlay.Owner())](Action action) {
      return [root, action] {
        DestroyNow(root);
        // The answered sheet leaves the line before the action runs. A sheet that the action shows
        // then finds an otherwise empty line and is drawn at once.
        DrawNext();
        action();
      };
    };

    Button& backdrop = CoverApp(overlay, kInk.WithAlpha(0.65f));
    // Without `onDismiss` the backdrop still keeps presses from the app, but a tap on it closes
    // nothing.
    if (sheet.onDismiss) backdrop.onClick.Add(closeThen(sheet.onDismiss));

    UiRect& card = AddCard(overlay, sheet.atBottom);
    if (Label* title = AddText(card, "Title", sheet.title, Font::BodyBold, 56)) title->SetTitle();
    AddText(card, "Message", sheet.message, Font::Body, 40);
    // A child without height still gets the layout's spacing on both sides, so 28 + 28 = 56 units
    // part the text from the first button.
    card.AddChild("Gap").Add<LayoutElement>().SetFixed({0, 0});
    for (const Sheet::Choice& choice : sheet.choices) {
      const bool isFirst = &choice == &sheet.choices.front();
      UiRect& row = card.AddChild(choice.name.empty() ? choice.label : choice.name);
      row.Add<LayoutElement>().SetPreferred({0, kButtonHeight});
      AddPillButton(row, choice.label, isFirst ? kAccent : kPale, isFirst ? kWhite : kInk)
          .onClick.Add(closeThen(choice.onChosen));
    }
  });
}

void DrawNext() {
  std::deque<Sheet>& sheets = Engine::Use<Line>().sheets;
  sheets.pop_front();
  if (!sheets.empty()) Draw(sheets.front());
}

}  // namespace

void ShowSheet(const Sheet& sheet) {
  std::deque<Sheet>& sheets = Engine::Use<Line>().sheets;
  sheets.push_back(sheet);
  // A size of 1 means that this sheet is alone. At 2 or more another is on screen, and `DrawNext`
  // gets to this one later.
  if (sheets.size() == 1) Draw(sheet);
}

}  // namespace standin
