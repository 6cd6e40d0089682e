#pragma once

#include <string>

#include "engine/scene/component.h"

namespace hx {
class Label;
}

namespace BriskoSDK {

/// A fixed link; bind `OnClick` to a button.
class GdprClickableLink final : public hx::Component {
 public:
  std::string url;

  void OnClick();
};

/// Makes the button on its object open the privacy policy of whoever publishes this build.
class PrivacyPolicyClickable final : public hx::Component {
 public:
  std::string studioPolicyUrl;
  std::string otherPolicyUrl;
  /// Chosen at creation.
  std::string policyUrl;

  void OnClick();
  void OnCreate() override;

 private:
  const std::string& PublisherUrl() const;
};

/// A button whose label and address can be set.
class TextClickableTemplate final : public hx::Component {
 public:
  /// By default the first label at or below the object.
  hx::Ref<hx::Label> _text;
  std::string url;

  void SetText(const std::string& text);
  void SetUrl(std::string address) { url = std::move(address); }
  void OnClick();
  void OnCreate() override;
};

/// Shows, on its object's label, the contact text of whoever publishes this build.
class TextMail final : public hx::Component {
 public:
  std::string tStudio;
  std::string tOther;

  void UpdateText();
  void OnCreate() override { UpdateText(); }
};

}  // namespace BriskoSDK
