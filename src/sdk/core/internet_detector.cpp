#include "sdk/core/internet_detector.h"

#include "base/text.h"
#include "engine/net/http.h"
#include "engine/scene/completion.h"
#include "platform/network.h"
#include "platform/services.h"

using namespace hx;

namespace BriskoSDK {
namespace {

Task<bool> Request(std::string url) {
  // The trace endpoint does not answer HEAD.
  const HttpMethod method = Contains(url, "/cdn-cgi/trace") ? HttpMethod::Get : HttpMethod::Head;
  const HttpResponse response = co_await Http::Fetch(
      {.method = method, .url = url, .timeoutSeconds = InternetDetector::FAILURE_INTERVAL});
  co_return response.IsSuccess() || (response.status >= 200 && response.status < 400);
}

Task<bool> Ping(std::string address) {
  const Completion<int> roundTrip;
  platform::Get<platform::Network>().Ping(address, [roundTrip](int ms) { roundTrip.Set(ms); });
  const double deadline = Time::Real() + InternetDetector::FAILURE_INTERVAL;
  co_await Until([&] { return roundTrip.IsDone() || Time::Real() >= deadline; });
  co_return roundTrip.IsDone() && roundTrip.Value() >= 0;
}

Task<bool> AnyAnswers(std::vector<std::string> targets, Task<bool> (*probe)(std::string)) {
  for (const std::string& target : targets) {
    try {
      if (co_await probe(target)) co_return true;
    } catch (const std::exception&) {
      continue;  // a probe that cannot be made has simply failed
    }
  }
  co_return false;
}

}  // namespace

Task<bool> InternetDetector::IsInternetConnectionAvailable(ProbeTargets targets) {
  const auto reachability = platform::Get<platform::Network>().GetReachability();
  if (reachability == platform::Reachability::None) co_return false;
  if (co_await AnyAnswers(targets.urls, Request)) co_return true;
  co_return co_await AnyAnswers(targets.pingAddresses, Ping);
}

}  // namespace BriskoSDK
