#pragma once

#include <string>

#include "engine/ui/label.h"
#include "shared/numbers/number_handler.h"

namespace GameShell {

/// Shows a handler's count in a label, between two fixed texts.
class NumberBar : public hx::Component {
 public:
  void OnChanged(const std::string& text);

  void OnEnable() override { Subscribe(); }
  void OnStart() override { Subscribe(); }
  void OnDisable() override;

  hx::Ref<GSUINumberHandler> _numberHandler;
  hx::Ref<hx::Label> _textAmount;
  std::string _preText;
  std::string _postText;

 private:
  void Subscribe();
};

}  // namespace GameShell
