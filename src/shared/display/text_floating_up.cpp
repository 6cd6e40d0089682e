/*
 * Looks for the mesh on each use until one is found, and starts the animation only with a mesh in
 * hand.
 */
#include "shared/display/text_floating_up.h"

#include "engine/scene/object.h"
#include "studio/util/wiring.h"

using namespace hx;

bool TextFloatingUp::FindMesh() {
  if (!textMesh) textMesh = Owner().GetInChildren<WorldText>(Search::IncludeInactive);
  return TarsenSDK::Utils::IsWired(*this, textMesh, "textMesh");
}

void TextFloatingUp::SetText(std::string_view text) {
  if (FindMesh()) textMesh->SetText(text);
}

void TextFloatingUp::OnEnable() {
  if (FindMesh()) StartRoutine(Float());
}

Routine TextFloatingUp::Float() {
  co_await NextFrame{};
  // The last pass may evaluate the curves a little past 1; a time of 0 skips the loop, so nothing
  // is divided by it.
  for (float timer = 0; timer < time;) {
    timer += Time::Delta();
    Owner().SetLocalPosition({0, curvePos.Evaluate(timer / time) * height, 0});
    textMesh->SetColor(textMesh->GetColor().WithAlpha(curveA.Evaluate(timer / time)));
    co_await NextFrame{};
  }
  Owner().SetActive(false);
}
