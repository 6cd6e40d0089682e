#pragma once

#include <string>
#include <vector>

#include "backend/web_request_helper.h"
#include "support/print_json.h"

namespace BriskoApi {

/// Collects what a call reports through its two callbacks.
template <class Answer>
struct Outcome {
  std::vector<Answer> answers;
  std::vector<std::string> errors;
  const OnAnswer<Answer> onSuccess = [this](const Answer& answer) { answers.push_back(answer); };
  const OnError onError = [this](const std::string& error) { errors.push_back(error); };
};

}  // namespace BriskoApi
