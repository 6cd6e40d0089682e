#pragma once

#include "base/ordered_map.h"
#include "engine/scene/component.h"
#include "engine/ui/label.h"
#include "sdk/purchases/test_store_sheet.h"

namespace content {

/// The built-in test store's confirmation, drawn over everything and marked as a test.
class TestStoreSheet final : public hx::Component, public BriskoSDK::ITestStoreSheet {
 public:
  /// Makes the sheet, hidden, on a canvas of its own that outlives scene loads.
  static TestStoreSheet& Create();

  void Show(const std::string& productId, const std::string& price,
            hx::Callback<void(bool confirmed)> onAnswer) override;
  void Hide() override;

  /// The text-table key of what the sheet calls each product; others show their ids.
  hx::OrderedMap<std::string> titles;

 private:
  void Answer(bool confirmed);

  hx::Ref<hx::Object> _root;
  hx::Ref<hx::Label> _product;
  hx::Ref<hx::Label> _price;
  hx::Callback<void(bool)> _onAnswer;
};

}  // namespace content
