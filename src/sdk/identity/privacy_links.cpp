/*
 * Opens the legal links behind buttons and fills in the publisher's contact text, with
 * `IsStudioBuild` choosing between the two publishers. `PrivacyPolicyClickable` and
 * `TextClickableTemplate` attach to their own object's button at creation. The links all go
 * through `Open`, where an empty address does nothing.
 */
#include "sdk/identity/privacy_links.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "platform/links.h"
#include "platform/services.h"
#include "sdk/core/studio_build.h"

using namespace hx;

namespace BriskoSDK {
namespace {

void Open(const std::string& url) {
  if (!url.empty()) platform::Get<platform::Links>().Open(url);
}

void OnOwnButton(const Component& link, Action onClick) {
  if (const Ref<Button> button = link.Owner().Get<Button>())
    button->onClick.Add(std::move(onClick));
}

}  // namespace

void GdprClickableLink::OnClick() { Open(url); }

const std::string& PrivacyPolicyClickable::PublisherUrl() const {
  return IsStudioBuild() ? studioPolicyUrl : otherPolicyUrl;
}

void PrivacyPolicyClickable::OnCreate() {
  policyUrl = PublisherUrl();
  OnOwnButton(*this, {this, &PrivacyPolicyClickable::OnClick});
}

// `policyUrl` is public and filled in by `OnCreate`, so it can be empty at a click; the
// publisher's address is then looked up again.
void PrivacyPolicyClickable::OnClick() { Open(policyUrl.empty() ? PublisherUrl() : policyUrl); }

void TextClickableTemplate::OnCreate() {
  // A label assigned beforehand wins; the search is only the fallback.
  if (!_text) _text = Owner().GetInChildren<Label>();
  OnOwnButton(*this, {this, &TextClickableTemplate::OnClick});
}

void TextClickableTemplate::SetText(const std::string& text) {
  if (_text) _text->SetText(text);
}

void TextClickableTemplate::OnClick() { Open(url); }

void TextMail::UpdateText() {
  const std::string& text = IsStudioBuild() ? tStudio : tOther;
  const Ref<Label> label = Owner().Get<Label>();
  // An empty text leaves whatever the label already shows.
  if (label && !text.empty()) label->SetText(text);
}

}  // namespace BriskoSDK
