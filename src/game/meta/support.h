#pragma once

#include <string>
#include <string_view>

#include "game/core/objects.h"

// Small steps that all the screens take.

/// An entry of the game's text table.
std::string Localized(std::string_view key);
/// The same with `value` in place of every "XXX".
std::string Localized(std::string_view key, std::string_view value);

/// Shows or hides a component's object, if it exists.
void SetShown(hx::Ref<hx::Component> component, bool shown);

/// The component on an object that may be missing.
template <class T>
hx::Ref<T> PartOf(hx::Ref<hx::Object> object) {
  return object ? object->Get<T>() : nullptr;
}

/// The component on the child at `path`.
template <class T>
hx::Ref<T> ChildPart(const hx::Object& parent, std::string_view path) {
  return PartOf<T>(parent.FindChild(path));
}

void DestroyChildrenNow(hx::Object& parent);

/// Makes a list, whose pivot is at its foot, long enough for its last cell, and puts it `scrolled`
/// units from its start. False while that cell has not been laid out.
bool FitListToLastCell(hx::Object& list, hx::Object& lastCell, float scrolled = 0);

/// Whether a round is running, or has failed and can still be revived.
bool IsRoundOnScreen();

void PlayPurchaseSound();
