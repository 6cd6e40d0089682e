/*
 * Provides the template from which the gift cells are made: a card with an icon, a count, a price
 * and marks for special and video gifts. BuildCell lays the parts out and hands the pictures, item
 * templates and switchable objects to the cell's initGiftItem1, which holds them for the moment a
 * gift is set. Parts that suit only some gifts start hidden or without a picture.
 */
#include "game/meta/gift_cell.h"

#include "content/screens/pieces.h"

using namespace hx;
using namespace content::style;

namespace content::screens {
namespace {

/// A caption covers the count, which means nothing for a skin or for something endless.
Template ItemIcon(std::string art, std::string captionKey = {}) {
  // The strings are taken by value, since the template keeps them and builds its icons later.
  return {
      "Item", [art, captionKey](Object& root) {
        UiRect& rect = UiRect::Of(root).Stretch();
        rect.Add<Image>(Sprite::Load(art));
        if (captionKey.empty()) return;
        // Hangs below the icon: in the 150-high itemIcon box, which ends 180 below the cell's top,
        // the plate covers 188 to 256, and so the count at 192 to 252.
        UiRect& plate = Pill(rect, "Caption", At(Align::Bottom, {0, -76}, {240, 68}), kViolet.face);
        Heading(plate, "Text", Inset(Padding::Sides(18, 0)), Localized(captionKey), 40, kWhite);
      }};
}

void SetPictures(initGiftItem1& gift) {
  gift._spirit = Sprite::Load("icons/heart");
  gift._Crown = Sprite::Load("icons/crown");
  gift._Coin = Sprite::Load("icons/coin");
  gift._AD = Sprite::Load("icons/video");
  gift.Coin = ItemIcon("icons/coin");
  gift.Crown = ItemIcon("icons/crown");
  gift.Revive = ItemIcon("icons/shield");
  gift.Spirit = ItemIcon("icons/heart");
  // An id of -1 is outside the table, so SkinArt gives the picture of an unknown skin.
  gift.Skin = ItemIcon(SkinArt(-1), "SKIN");
  gift._spiritInifite = ItemIcon("icons/heart_infinite", "FOREVER");
  gift._reviveInifite = ItemIcon("icons/shield_infinite", "FOREVER");
  // Starts at 1, leaving skin 0 out, so a skin's sprite is found at its id less one: skin 1 is at
  // index 0, and twelve skins give eleven sprites.
  for (int skin = 1; skin < SkinCount(); ++skin) {
    gift.skinSprites.push_back(Sprite::Load(SkinArt(skin)));
  }
}

void AddPrice(UiRect& cell, initGiftItem1& gift) {
  // Shared by the price, the video button and the limit text, which stand for one another in the
  // same place. The last two start hidden, and being added later they lie over the price and its
  // icon.
  const Spot spot = Strip(Align::Bottom, 18, 100, 20);
  UiRect& price = Card(cell, "MoneyBase", spot, kGreen, 32);
  Banner(price, "MoneyText", Inset({100, 24, 0, kLip}), "", 48, kGreen.lip);
  Icon(cell, "moneyIcon", At(Align::BottomLeft, {50, 42}, {64, 64}), "");

  UiRect& video = Card(cell, "Video", spot, kOrange, 32);
  Icon(video, "Icon", At(Align::Left, {22, 6}, {54, 54}), "glyphs/video");
  Banner(video, "Text", Inset({84, 14, 0, kLip}), Localized("FORFREE"), 42, kOrange.lip);
  gift.ADICON = video.Owner().SetActive(false);
  SetShown(Heading(cell, "limitText", spot, Localized("NO_VIDEO"), 36, kSoftInk), false);

  Label& watched = Heading(cell, "LimitCount", At(Align::TopLeft, {16, -12}, {80, 44}), "", 32);
  watched.Owner().Add<updateSeeAdText>().text = watched;
  gift.LimitCount = watched.Owner().SetActive(false);
}

void BuildCell(Object& root) {
  UiRect& cell = Put(UiRect::Of(root), Sized({296, 384}));
  Paint(cell, kWell);
  Tappable(cell);
  initGiftItem1& gift = root.Add<initGiftItem1>();
  SetPictures(gift);

  // Added before the count and the item's box, so that it stays behind them.
  Image& glow = Icon(cell, "Glow", At(Align::Top, {0, 24}, {270, 270}), "", kSun.face);
  gift.BG = glow.Owner();
  Heading(cell, "count", At(Align::Top, {0, -192}, {200, 60}), "", 52);
  Box(cell, "itemIcon", At(Align::Top, {0, -30}, {150, 150}));
  gift.IMG = Icon(cell, "Special", At(Align::TopRight, {-12, -12}, {56, 56}), "icons/star").Owner();
  // The glow begins with no picture and is drawn only while it has one. Checking in every frame
  // means that whoever sets the sprite need not enable the image.
  WhileShown(cell, [&glow] { glow.SetEnabled(static_cast<bool>(glow.GetSprite())); });
  AddPrice(cell, gift);
}

}  // namespace

Template GiftCell() { return {"Gift", BuildCell}; }

}  // namespace content::screens
