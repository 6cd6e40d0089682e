/*
 * Resets the buttons each time the panel is enabled and writes the scores. The revive button shows
 * only in game mode 0, and the restart button stays hidden for restartBtnAppearTime.
 */
#include "game/meta/revive_panel.h"

#include <fmt/core.h>

#include "engine/ui/label.h"
#include "game/core/base.h"
#include "game/meta/support.h"

void RevivePanel::OnEnable() {
  restartBTN->SetActive(false);
  _reviveBTN->SetActive(Base::GameMode == 0);
  RunAfter(restartBtnAppearTime, {this, [this] { restartBTN->SetActive(true); }});
}

RevivePanel& RevivePanel::WithScores(int now, int best, bool isHellStage) {
  _newRecordText->SetText(fmt::format("{}\n{}", Localized("NEW_RECORD"), now));
  // A tie is no record: with a best of 50, a score of 50 hides the label and 51 shows it.
  SetShown(_newRecordText, best < now);
  const std::string_view suffix = isHellStage ? "%" : "";
  _nowScoreText->SetText(fmt::format("{}{}", now, suffix));
  _bestScoreText->SetText(fmt::format("{}{}", best, suffix));
  return *this;
}

void RevivePanel::Show() { Owner().SetActive(true); }

void RevivePanel::Close() { Owner().SetActive(false); }
