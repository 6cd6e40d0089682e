/*
 * Asks the player to confirm or cancel a purchase in the test store. Create builds the sheet once,
 * hidden, with empty product and price lines; Show fills them, keeps the caller's callback and
 * turns the sheet on. Both buttons go through Answer, which hides the sheet and passes on true or
 * false, while Hide closes it without answering.
 */
#include "content/purchases/test_store_sheet.h"

#include "content/screens/pieces.h"
#include "content/style/popup.h"
#include "content/style/style.h"
#include "engine/ui/canvas.h"
#include "game/meta/support.h"

using namespace hx;
using namespace content::style;
using content::screens::Translate;

namespace content {
namespace {

/// Above the kit's panels, below the phone's own sheets.
constexpr int kSortOrder = 150;

}  // namespace

TestStoreSheet& TestStoreSheet::Create() {
  Object& object = Object::Create("TestStore").KeepAcrossScenes();
  object.Add<Canvas>().SetReferenceSizeToFit(kCanvasSize).SetSortOrder(kSortOrder);
  auto& sheet = object.Add<TestStoreSheet>();

  // A box inside the canvas object, so that hiding the sheet leaves the component itself active.
  UiRect& root = Box(UiRect::Of(object), "Sheet");
  const PopupParts popup = Popup(root, "Test store", kSun);
  Translate(popup.title, "TEST_STORE");
  sheet._product = Heading(popup.card, "Product", Sized({kPopupInnerWidth, 90}), "", kHeadingText);
  sheet._price = Banner(popup.card, "Price", Sized({kPopupInnerWidth, 110}), "", kTitleText);
  Translate(
      Paragraph(popup.card, "Note", Sized({kPopupInnerWidth, 130}),
                "This is the test store. Nothing is charged, and the pack is given for free."),
      "TEST_STORE_NOTE");
  Translate(PushButton(popup.card, "Confirm", Sized(kButtonSize), {"Confirm", "", kGreen},
                       {&sheet, [&sheet] { sheet.Answer(true); }})
                .label,
            "CONFIRM");
  Translate(TextButton(popup.card, "Cancel", Sized({kButtonSize.x, 100}), "Cancel",
                       {&sheet, [&sheet] { sheet.Answer(false); }})
                .label,
            "CANCEL");
  sheet._root = root.Owner();
  root.Owner().SetActive(false);
  return sheet;
}

void TestStoreSheet::Show(const std::string& productId, const std::string& price,
                          Callback<void(bool)> onAnswer) {
  // Replaces a callback that is still waiting, which then gets no answer.
  _onAnswer = std::move(onAnswer);
  const std::string* title = titles.Find(productId);
  // A product without an entry in titles is shown by its bare id, so an unknown product still
  // gives a readable line.
  _product->SetText(title ? Localized(*title) : productId);
  _price->SetText(price);
  _root->SetActive(true);
}

void TestStoreSheet::Hide() {
  _onAnswer = {};
  _root->SetActive(false);
}

void TestStoreSheet::Answer(bool confirmed) {
  // The callback is taken out and the sheet hidden before the call. If the callback shows the
  // sheet again, its new callback is kept and the sheet stays visible.
  Callback<void(bool)> onAnswer = _onAnswer.Take();
  _root->SetActive(false);
  if (onAnswer) onAnswer(confirmed);
}

}  // namespace content
