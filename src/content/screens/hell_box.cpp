/*
 * Builds the popup in which the player picks a hell stage, with a ticket counter, a button to earn
 * a ticket by video and a scrolling list of stages. AddHellBox registers the popup with the UI and
 * gives HellStage the list and the template for its rows. A tap on a row passes its StageCell to
 * the row's SkinStageCheck.
 */
#include "content/screens/pieces.h"
#include "game/meta/hell_stage.h"

using namespace hx;
using namespace content::style;

namespace content::screens {
namespace {

constexpr Tone kEmber{Color::Hex(0x40306E), Color::Hex(0x231A4A)};

void BuildStageCell(Object& root) {
  UiRect& rect = Put(UiRect::Of(root), Sized({kPopupInnerWidth, 176}));
  UiRect& face = Raise(rect, kEmber, kWellRadius);
  StageCell& cell = root.Add<StageCell>();

  Image& flame = Icon(face, "Flame", At(Align::Left, {18, 0}, {124, 124}), "icons/flame");
  // Bound to the cell's id by reference, so the number follows when the id is assigned after the
  // row is built.
  ShowNumber(Banner(flame.Rectangle(), "Number", Inset({.top = 44}), "", 52, kCoral.lip), cell.id);
  // The text sits between the flame, which ends at 142 from the left, and the pill, which takes
  // 168 from the right; the insets of 160 and 180 leave gaps of 18 and 12.
  cell.name =
      Heading(face, "Name", Inset({160, 180, 24, 78}), "", 48, kWhite).SetAlign(Align::Left);
  cell.desc =
      Paragraph(face, "Text", Inset({160, 180, 88, 8}), "", 32, kPale.lip).SetAlign(Align::TopLeft);
  UiRect& best = Pill(face, "Best", At(Align::Right, {-22, 0}, {146, 72}), kEmber.lip);
  cell.rate = Heading(best, "Rate", Inset(Padding::Sides(12, 0)), "", 40, kSun.face);

  auto& forwarder = root.Add<SkinStageCheck>();
  Tappable(rect, {&cell, [&] { forwarder.onClickStageCess(cell); }});
}

}  // namespace

void AddHellBox(UiRect& parent, const Wiring& wiring) {
  UI& ui = wiring.ui;
  // Begins below the top bar, so the popup leaves the bar uncovered.
  UiRect& root = Put(HiddenLayer(parent, "HellBox"), Inset({.top = kTopBarHeight}));
  ui.hellModeBox = root.Owner();
  UiRect& card = Popup(root, Localized("HELL_STAGES"), kCoral).card;
  CloseButton(card, {&ui, &UI::closeHellModeBox}).onClick.Add(&ui, &UI::PlayClickSound);

  UiRect& tickets = Row(card, "Tickets", Sized({kPopupInnerWidth, 112}), kMargin);
  ui.hellTickets = Counter(tickets, "Owned", Sized({250, 92}), "icons/ticket", kEmber.face);
  // The path depends on two names: "Owned" given above, and "Icon", which Counter gives its
  // picture. Renaming either one breaks this lookup.
  tickets.Owner().FindChild("Owned/Icon")->SetTag("ticketTargerpos");
  PushButton(tickets, "WatchForTicket", Sized({260, 112}), {"+1", "glyphs/video", kOrange},
             {&ui, &UI::seeADGetTickets});
  Paragraph(card, "Text", Sized({kPopupInnerWidth, 48}), Localized("HELL_TEXT"), 36);

  UiRect& list = ScrollList(card, "HellStage", Sized({kPopupInnerWidth, 860}), 16);
  HellStage& stages = list.Parent()->Add<HellStage>();
  stages.itemList = list.Owner();
  stages.itemCell = Template("Stage", BuildStageCell);
}

}  // namespace content::screens
