#pragma once

#include <array>

#include "engine/scene/object.h"

namespace BriskoSDK {

/// A privacy text in three pages: its children whose names contain "Page" and one of "Toggles",
/// "Details" and "Links", in that order.
class GDPRPanel final : public hx::Component {
 public:
  /// Shows that page alone. Any other index than 0 to 2 is ignored.
  void SetPage(int pageIndex);
  int CurrentPage() const { return _currentPage; }
  void Accept() { Owner().SetActive(false); }

  void OnCreate() override;

 private:
  std::array<hx::Ref<hx::Object>, 3> _pages;
  int _currentPage = 0;
};

/// The privacy text of the CCPA region.
class CPPAPanel final : public hx::Component {
 public:
  void Accept() { Owner().SetActive(false); }
};

}  // namespace BriskoSDK
