#pragma once

#include "platform/network.h"
#include "standin/common/stand_in.h"

namespace standin {

struct NetworkOptions {
  struct Interface {
    std::string name;
    bool up = true;
    bool pointToPoint = false;

    void Fields(hx::FieldList& field) {
      field("name", name)("up", up)("pointToPoint", pointToPoint);
    }
  };

  /// "wifi", "mobile" or "none". Requests to the loopback backend go through all the same.
  std::string reachability = "wifi";
  /// When absent: the desktop's own, and a lone "wlan0" in a headless run.
  std::optional<std::vector<Interface>> interfaces;
  bool interfacesFail = false;
  /// Nothing is sent: a ping succeeds unless this says otherwise or the device is offline.
  Answering ping;

  void Fields(hx::FieldList& field) {
    field("reachability", reachability)("interfaces", interfaces);
    field("interfacesFail", interfacesFail)("ping", ping);
  }
  void Check() const { RequireOneOf("reachability", reachability, {"wifi", "mobile", "none"}); }
};

/// Reachability, interfaces and pings as the settings describe them.
class Network final : public StandInWith<NetworkOptions>, public platform::Network {
 public:
  platform::Reachability GetReachability() const override;
  std::vector<platform::NetworkInterface> Interfaces() const override;
  void Ping(const std::string& address, hx::Callback<void(int milliseconds)> onDone) override;
};

}  // namespace standin
