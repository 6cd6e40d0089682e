#include "drive/faults.h"

#include <fmt/core.h>

namespace drive {

namespace {

// The account check is left alone: an unreadable one stops the game on purpose.
constexpr std::string_view kScript = "/backend/script";
// They all set the same pointer, so one replaces another instead of adding to it, and the same
// "{}" ends each.
const std::vector<Fault> kBackendFaults = {
    {"the backend down", std::string(kScript), R"({"": {"drop": true}})", "{}"},
    {"the backend failing", std::string(kScript), R"({"": {"status": 500}})", "{}"},
    {"the backend refusing three requests", std::string(kScript),
     R"({"": {"status": 503, "times": 3}})", "{}"},
    {"the backend slow", std::string(kScript), R"({"generate_204": {}, "": {"delaySeconds": 8}})",
     "{}"},
    {"the backend hanging", std::string(kScript), R"({"": {"stall": true}})", "{}"},
    {"the backend answering rubbish", std::string(kScript),
     R"({"sanityCheck": {}, "": {"body": "<html>Gateway</html>"}})", "{}"},
};

/// The stand-ins' requests that answer as `Answering` says, as "stand-in/request".
constexpr std::string_view kRequests[] = {
    "mediation/initialize",  "headerBidding/bid",    "appOpen/initialize", "appOpen/load",
    "appOpen/show",          "audioAds/initialize",  "audioAds/load",      "audioAds/show",
    "signals/initialize",    "envelopes/initialize", "envelopes/request",  "remoteConfig/fetch",
    "remoteConfig/activate", "messaging/subscribe",  "installation/id",    "installation/token",
    "consent/initialize",    "consent/tcfData",      "dependencies/check", "network/ping",
    "social/initialize",
};

std::vector<Fault> MakeFaults() {
  std::vector<Fault> faults = kBackendFaults;
  for (const std::string_view request : kRequests) {
    const std::string path = fmt::format("/standins/{}", request);
    // Without an answer to its ping, the kit takes the device to be offline.
    const bool blocks = request.starts_with("network/");
    // For "appOpen/load" this sets /standins/appOpen/load/stall to true and later to false. The
    // failure below sets /fail beside it to a text, and null clears that.
    faults.push_back(
        {fmt::format("{} stalling", request), path + "/stall", "true", "false", blocks});
    faults.push_back({fmt::format("{} failing", request), path + "/fail",
                      R"("Refused by the test")", "null", blocks});
  }
  for (const char* outcome : {"fail", "silent"}) {
    // The values are JSON, so a word needs quotes of its own within the string: "\"fail\"".
    faults.push_back({fmt::format("ads that {} to load", outcome),
                      "/standins/mediation/otherUnits/load", fmt::format("\"{}\"", outcome),
                      "\"fill\""});
  }
  for (const char* outcome : {"fail", "failThenHidden", "silent", "neverHidden"}) {
    faults.push_back({fmt::format("ads that show as {}", outcome),
                      "/standins/mediation/otherUnits/show", fmt::format("\"{}\"", outcome),
                      "\"display\""});
  }
  faults.push_back({"no network", "/standins/network/reachability", "\"none\"", "\"wifi\"",
                    /*blocksOnPurpose=*/true});
  return faults;
}

}  // namespace

const std::vector<Fault>& KnownFaults() {
  // Made on the first call and kept until the program ends, so references to its entries stay
  // valid.
  static const std::vector<Fault> faults = MakeFaults();
  return faults;
}

}  // namespace drive
