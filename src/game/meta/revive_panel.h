#pragma once

#include "game/meta/widgets.h"

/// The fail panel: the scores, the ways to revive and, after a moment, the restart.
class RevivePanel : public hx::Component {
 public:
  void OnEnable() override;

  /// In a hell stage the scores are percentages of the tower.
  RevivePanel& WithScores(int now, int best, bool isHellStage);
  void Show();
  void Close();

  float restartBtnAppearTime = 1;
  hx::Ref<hx::Object> _reviveBTN, restartBTN;
  hx::Ref<hx::Label> _newRecordText, _bestScoreText, _nowScoreText;
};
