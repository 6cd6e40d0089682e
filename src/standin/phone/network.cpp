/*
 * Answers connectivity questions from the settings, and falls back on the machine's real
 * interfaces only when none are configured and the run is not headless. A ping's result combines
 * its configured outcome with the reachability at the moment of the answer.
 */
#include "standin/phone/network.h"

#include <stdexcept>

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include "base/guard.h"

namespace standin {

using namespace hx;

namespace {

std::vector<platform::NetworkInterface> DesktopInterfaces() {
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) throw std::runtime_error("the network interfaces cannot be listed");
  // getifaddrs allocates the list, so it is released on every way out, including an exception
  // while the vector grows.
  const ScopeExit release([first] { freeifaddrs(first); });

  std::vector<platform::NetworkInterface> interfaces;
  // An interface with an IPv4 and an IPv6 address has three entries, of which only the AF_PACKET
  // one is kept. The address can be null, so it is tested before its family is read.
  for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
    // An interface is listed once for its link, which a tunnel lacks, and once per address.
    if (entry->ifa_addr && entry->ifa_addr->sa_family != AF_PACKET) continue;
    interfaces.push_back({.name = entry->ifa_name,
                          .isUp = (entry->ifa_flags & IFF_UP) != 0,
                          .isPointToPoint = (entry->ifa_flags & IFF_POINTOPOINT) != 0});
  }
  return interfaces;
}

}  // namespace

platform::Reachability Network::GetReachability() const {
  if (options.reachability == "none") return platform::Reachability::None;
  return options.reachability == "mobile" ? platform::Reachability::Mobile
                                          : platform::Reachability::LocalNetwork;
}

std::vector<platform::NetworkInterface> Network::Interfaces() const {
  // Tested first, so a forced failure wins over a configured list.
  if (options.interfacesFail) throw std::runtime_error("the network interfaces cannot be listed");
  if (!options.interfaces && !Around().isHeadless) return DesktopInterfaces();
  if (!options.interfaces) return {{.name = "wlan0"}};

  std::vector<platform::NetworkInterface> interfaces;
  for (const auto& [name, up, pointToPoint] : *options.interfaces) {
    interfaces.push_back({name, up, pointToPoint});
  }
  return interfaces;
}

void Network::Ping(const std::string& address, Callback<void(int)> onDone) {
  constexpr int kRoundTripMilliseconds = 12;
  Record("Ping", {{"address", address}});
  Answer(options.ping, [this, onDone](const platform::Outcome& outcome) {
    const bool isOnline = GetReachability() != platform::Reachability::None;
    // A ping set to succeed still gives -1 when the reachability is "none".
    onDone(outcome.Ok() && isOnline ? kRoundTripMilliseconds : -1);
  });
}

}  // namespace standin
