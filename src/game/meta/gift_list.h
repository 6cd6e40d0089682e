#pragma once

#include "engine/scene/object.h"

/// The list of the gift box. Its cells go under "bg-2/background/layout".
class addGiftItem : public hx::Component {
 public:
  /// The filter for every gift that is not paid for with a video.
  static constexpr int kAllGifts = -1;

  /// Lists the gifts of one type anew.
  void Add(int type);
  /// Returns to the screen that the round's state calls for.
  void Close();

  int shopType = 0;
  hx::Ref<hx::Object> copyLast;
};
