#include "simulation/purchases/world.h"

#include <algorithm>
#include <functional>
#include <sstream>

#include <fmt/format.h>

#include "base/clock.h"
#include "base/text.h"
#include "engine/storage/store_file.h"
#include "engine/storage/stored.h"
#include "platform/services.h"
#include "sdk/kit_fixture.h"
#include "sdk/purchases/iap_manager.h"
#include "sdk/purchases/iap_service.h"
#include "sdk/purchases/iap_transaction_handler.h"

namespace purchases_sim {

using namespace hx;
using namespace BriskoSDK;
using State = IAPTransactionHandler::State;

namespace {

struct Pack {
  const char* packageId;
  const char* productId;
};

constexpr Pack kPacks[] = {{"pack_life_small", "helix.life.small"},
                           {"pack_revive_small", "helix.revive.small"}};

constexpr double kFrame = 1.0 / 60;

// Lines the purchases log by design in the situations the world makes.
constexpr std::string_view kExpectedErrors[] = {
    "Progress could not be saved",
    "[IAPManager] Purchase not started for",
    "[IAPManager] Purchase timeout reached for",
    "[IAPRevenueCatProvider] Purchase failed. Product:",
    "[IAPTransactionHandler] Reached max consecutive failures",
};

std::string GrantKey(const std::string& packageId) { return "sim.granted." + packageId; }
std::string UsedUpKey(const std::string& packageId) { return "sim.usedUp." + packageId; }
std::string ExpiredKey(const std::string& packageId) { return "sim.expired." + packageId; }
/// The times of the purchases dropped after an hour, as file times apart by commas.
std::string ExpiredTimesKey(const std::string& packageId) { return "sim.expiredAt." + packageId; }

/// A product handler that keeps its grants with the game's other stored settings, so that a
/// grant and the records that paid for it reach the disk in the same commit, or neither does.
class StoredGrant final : public IIAPHandler {
 public:
  Ref<BriskoIAPProduct> product;
  std::string key;
  /// Where the world's steps are told, so that a failing seed shows its grants among them.
  std::function<void(const std::string&)> note;

  Ref<BriskoIAPProduct> Product() const override { return product; }
  void OnPurchaseSuccess() override {
    Stored::SetInt(key, Stored::GetInt(key) + 1);
    note(fmt::format("  granted {}: {} in all", product->PackageId(), Stored::GetInt(key)));
  }
};

/// One launch of the app: the kit with the purchases service over the simulated store.
struct Launch {
  Launch(const std::string& disk, DateTime phoneNow, StoreServer& server)
      : store(server, Packages()) {
    Stored::Open(disk);
    WallClock::Freeze(phoneNow);
    service.serviceTemplate = Template("Purchases", [this](Object& object) {
      handler = object.Add<IAPTransactionHandler>();
      object.Add<IAPManager>()._transactionHandler = handler;
    });
    service._userService = user;
    kit.Set("/remoteConfig/IAPService", JsonObject{{"useRevenueCat", true}});
    for (size_t index = 0; index < std::size(kPacks); ++index) {
      const Pack& pack = kPacks[index];
      grants[index].product =
          Assets::Shared<BriskoIAPProduct>(pack.packageId, [&pack](BriskoIAPProduct& product) {
            product._packageId = pack.packageId;
            product._googleProductId = pack.productId;
          });
      grants[index].key = GrantKey(pack.packageId);
    }
    platform::Provide<platform::StorePurchases>(&store);
  }

  static std::vector<platform::StorePackage> Packages() {
    std::vector<platform::StorePackage> packages;
    for (const Pack& pack : kPacks) packages.push_back({pack.packageId, pack.productId, "$0.99"});
    return packages;
  }

  /// Starts the kit and registers the handlers, as the game does once the kit is up. `note` tells
  /// the world's steps what the purchases did beside granting.
  void Start(const std::function<void(const std::string&)>& note) {
    kit.Start();
    if (platform::Find<platform::StorePurchases>() != &store) {
      throw std::logic_error("the simulated store is not the one the kit uses");
    }
    IIAPHandler* handlers[] = {&grants[0], &grants[1]};
    service.RegisterProductHandlers(handlers);
    handler->OnUsedUpWithoutGrant.Add([note](const std::string& id) {
      Stored::SetInt(UsedUpKey(id), Stored::GetInt(UsedUpKey(id)) + 1);
      note("  a payment of " + id + " used up without a grant");
    });
    handler->OnExpired.Add([note](const PendingItem& item) {
      Stored::SetInt(ExpiredKey(item.id), Stored::GetInt(ExpiredKey(item.id)) + 1);
      Stored::SetString(
          ExpiredTimesKey(item.id),
          fmt::format("{}{},", Stored::GetString(ExpiredTimesKey(item.id)), item.ticks));
      note("  a purchase of " + item.id + " dropped after an hour");
    });
  }

  // The store outlives the app's objects, which let go of it as they end.
  SimulatedStore store;
  BriskoSDK::test::KitFixture kit;
  UserService& user = kit.AddUserService();
  IAPService& service = kit.AddService<IAPService>(IAPService::kServiceName);
  Ref<IAPTransactionHandler> handler;
  StoredGrant grants[std::size(kPacks)];
  size_t errorsSeen = 0;
};

/// A purchase begun by the player, as the world remembers it.
struct Begun {
  int attempt = 0;
  size_t pack = 0;
  DateTime phoneStart{0, DateTime::Zone::Utc};
  /// Whether it belongs to the launch under way.
  bool isCurrent = true;
};

class Failure final : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class World {
 public:
  // Every seed begins on the same day, so that it plays alike on any day it is run.
  World(uint64_t seed, const Plan& plan, Report& report)
      : _random(seed),
        _plan(plan),
        _report(report),
        _phoneNow(DateTime::FromUnixSeconds(1'780'000'000)) {}
  ~World() {
    _launch.reset();
    StoreFile::SimulateFullDisk(false);
  }

  void Run();
  std::vector<std::string> log;

 private:
  // Chance and choice.
  double Uniform(double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(_random);
  }
  bool Chance(double p) { return Uniform(0, 1) < p; }
  size_t Pick(size_t count) { return std::uniform_int_distribution<size_t>(0, count - 1)(_random); }
  template <class T, size_t N>
  const T& PickOf(const T (&options)[N]) {
    return options[Pick(N)];
  }

  void Note(const std::string& what) { log.push_back(fmt::format("{:9.2f}  {}", _now, what)); }

  // The app.
  void StartLaunch();
  void EndLaunch(bool killed);
  void Advance(double seconds);
  IAPTransactionHandler& Handler() const { return *_launch->handler; }

  // The world's moves.
  void Step();
  void Tap();
  void SettleSheet();
  void ApproveOrDecline();
  void Relaunch(bool killed, double hoursAway);
  void SetDisk(bool full);
  void Finish();
  /// The store records a payment, which the steps tell with its date.
  size_t Pay(const std::string& productId, DateTime purchaseStart);

  // The checks.
  void Check();
  void CheckEnd(bool isFinal);
  void CheckLog();
  int Stored(const std::string& key) const { return Stored::GetInt(key); }
  void RecordPairs(const std::string& event);

  std::mt19937_64 _random;
  Plan _plan;
  Report& _report;
  TempFolder _disk;
  StoreServer _server;
  std::unique_ptr<Launch> _launch;
  std::vector<Begun> _begun;
  DateTime _phoneNow{0, DateTime::Zone::Utc};
  double _now = 0;
  bool _isDiskFull = false;
  int _attemptsTotal = 0;
};

void World::StartLaunch() {
  ++_report.launches;
  _launch = std::make_unique<Launch>(_disk.Path(), _phoneNow, _server);
  const auto note = [this](const std::string& what) { Note(what); };
  for (StoredGrant& grant : _launch->grants) grant.note = note;
  _launch->Start(note);
  const auto isSelling = [this] {
    const Ref<IAPManager> manager = _launch->service.Manager();
    return manager && manager->Provider() && manager->Provider()->IsInitialized();
  };
  for (double waited = 0; !isSelling(); waited += kFrame) {
    if (waited > 30) throw Failure("the store provider never started selling");
    Advance(kFrame);
  }
  CheckLog();
}

void World::EndLaunch(bool killed) {
  _phoneNow = WallClock::UtcNow();
  if (killed) {
    // What the writer had was tried under the disk's present state; what it had not been handed
    // yet dies with the process.
    Stored::AwaitBackgroundSaves();
    StoreFile::SimulateFullDisk(true);
  }
  _launch.reset();
  StoreFile::SimulateFullDisk(_isDiskFull);
  for (Begun& begun : _begun) begun.isCurrent = false;
}

void World::Advance(double seconds) {
  for (int frame = 0; frame < std::max(1, static_cast<int>(seconds / kFrame)); ++frame) {
    _launch->kit.engine.Frames(1);
    _now += kFrame;
    _launch->store.Deliver(_now);
  }
}

void World::RecordPairs(const std::string& event) {
  bool any = false;
  for (const Begun& begun : _begun) {
    if (!begun.isCurrent) continue;
    const std::optional<State> state = Handler().StateOf(begun.attempt);
    if (!state) continue;
    any = true;
    _report.pairs.insert(fmt::format("{} x {}", IAPTransactionHandler::NameOf(*state), event));
  }
  if (!any) _report.pairs.insert("(none) x " + event);
}

void World::Tap() {
  const size_t pack = Pick(std::size(kPacks));
  const int before = _launch->service.Manager()->CurrentProcess();
  _launch->service.BeginPurchase(_launch->grants[pack].product);
  const int attempt = _launch->service.Manager()->CurrentProcess();
  if (attempt == before) return;
  ++_attemptsTotal;
  _begun.push_back({attempt, pack, WallClock::UtcNow()});
  Note(fmt::format("tap {}: attempt {}", kPacks[pack].packageId, attempt));
}

void World::SettleSheet() {
  SimulatedStore& store = _launch->store;
  const size_t index = Pick(store.sheets.size());
  const SimulatedStore::Sheet sheet = store.sheets[index];
  store.sheets.erase(store.sheets.begin() + static_cast<std::ptrdiff_t>(index));
  constexpr double kDelays[] = {0.02, 0.02, 0.3, 0.3, 2, 10, 45, 75, -1};
  const double delay = PickOf(kDelays);
  const auto answer = [&store, this, sheet](double after, platform::StorePurchaseResult result) {
    if (after < 0) return;  // lost on its way
    store.Send(_now, after, [sheet, result] { sheet.onDone(result); });
  };
  platform::StorePurchaseResult failed{sheet.productId, "The store could not be reached"};
  const auto pay = [this, &sheet] { return Pay(sheet.productId, sheet.asked); };
  // The world remembers which answers said paid and reached the app while it could save what it
  // heard: on a full disk, a kill takes the grant with it, and only the rules' windows are left.
  const auto answerPaid = [&store, this, sheet](double after, size_t payment) {
    if (after < 0) return;
    store.Send(_now, after, [this, sheet, payment] {
      if (!_isDiskFull) _server.payments[payment].isAnswered = true;
      sheet.onDone(platform::StorePurchaseResult{sheet.productId});
    });
  };
  switch (Pick(7)) {
    case 0:
    case 1:
      answerPaid(delay, pay());
      return Note(fmt::format("sheet {} ({}) paid, answered after {} s", sheet.number,
                              sheet.productId, delay));
    case 2:
      pay();
      answer(delay, failed);
      return Note(fmt::format("sheet {} ({}) paid, answered with an error after {} s", sheet.number,
                              sheet.productId, delay));
    case 3: {
      const size_t payment = pay();
      const double second = Uniform(0, 20);
      answerPaid(delay, payment);
      answerPaid(second, payment);
      return Note(fmt::format("sheet {} ({}) paid, answered twice after {} and {:.1f} s",
                              sheet.number, sheet.productId, delay, second));
    }
    case 4:
      answer(delay, {sheet.productId, std::nullopt, true});
      return Note(fmt::format("sheet {} cancelled, answered after {} s", sheet.number, delay));
    case 5:
      answer(delay, {sheet.productId, "Payment declined"});
      return Note(
          fmt::format("sheet {} declined unpaid, answered after {} s", sheet.number, delay));
    default:
      _server.awaitingApproval.push_back({sheet.productId, sheet.asked});
      answer(delay, {sheet.productId, "The payment is pending approval"});
      return Note(fmt::format("sheet {} deferred, answered after {} s", sheet.number, delay));
  }
}

size_t World::Pay(const std::string& productId, DateTime purchaseStart) {
  const size_t payment = _server.RecordPaid(productId, purchaseStart);
  const platform::StoreTransaction& paid = _server.transactions[payment];
  Note(fmt::format("  {} dated {:+.1f} s from now, {:.1f} s from its purchase", paid.transactionId,
                   (paid.purchaseDate - WallClock::UtcNow()).TotalSeconds(),
                   (paid.purchaseDate - purchaseStart).TotalSeconds()));
  return payment;
}

void World::ApproveOrDecline() {
  auto& waiting = _server.awaitingApproval;
  const size_t index = Pick(waiting.size());
  const StoreServer::Deferred deferred = waiting[index];
  const std::string& productId = deferred.productId;
  waiting.erase(waiting.begin() + static_cast<std::ptrdiff_t>(index));
  if (Chance(0.3)) return Note("a deferred " + productId + " declined");
  Pay(productId, deferred.purchaseStart);
  const bool pushes = Chance(0.6);
  if (pushes) _launch->store.Send(_now, Uniform(0.02, 3), [this] { _launch->store.Push(); });
  Note(fmt::format("a deferred {} approved{}", productId, pushes ? ", news pushed" : ""));
}

void World::Relaunch(bool killed, double hoursAway) {
  ++_report.kills;
  // A sheet up when the app dies may still be paid at the store.
  for (const SimulatedStore::Sheet& sheet : _launch->store.sheets) {
    if (Chance(0.4)) {
      Pay(sheet.productId, sheet.asked);
      Note(fmt::format("sheet {} ({}) paid as the app died", sheet.number, sheet.productId));
    }
  }
  EndLaunch(killed);
  _phoneNow = _phoneNow + TimeSpan::FromSeconds(hoursAway * 3600 + Uniform(0.5, 5));
  Note(fmt::format("{} and relaunched {:.2f} h later", killed ? "killed" : "quit", hoursAway));
  StartLaunch();
}

void World::SetDisk(bool full) {
  // Whatever the writer was handed is tried before the disk changes, so that a run repeats.
  Stored::AwaitBackgroundSaves();
  _isDiskFull = full;
  StoreFile::SimulateFullDisk(full);
  Note(full ? "the disk refuses every write" : "the disk takes writes again");
}

void World::Step() {
  ++_report.steps;
  SimulatedStore& store = _launch->store;
  struct Move {
    const char* name;
    double weight;
  };
  const Move moves[] = {
      {"tap", 6},
      {"sheet", store.sheets.empty() ? 0.0 : 8.0},
      {"approve", _server.awaitingApproval.empty() ? 0.0 : 2.0},
      {"wait", 8},
      {"push", 1.5},
      {"list", 1},
      {"pause", 0.7},
      {"kill", 1.5},
      {"quit", 0.4},
      {"days", 0.15},
      {"drift", 0.6},
      {"disk", 0.6},
  };
  double total = 0;
  for (const Move& move : moves) total += move.weight;
  double roll = Uniform(0, total);
  std::string name;
  for (const Move& move : moves) {
    if (move.weight <= 0) continue;
    name = move.name;
    if ((roll -= move.weight) < 0) break;
  }
  RecordPairs(name);
  if (name == "tap") {
    Tap();
  } else if (name == "sheet") {
    SettleSheet();
  } else if (name == "approve") {
    ApproveOrDecline();
  } else if (name == "wait") {
    constexpr double kWaits[] = {0.02, 0.1, 0.5, 1, 1, 3, 6, 15, 40, 65};
    const double seconds = PickOf(kWaits) * Uniform(0.8, 1.2);
    Note(fmt::format("wait {:.2f} s", seconds));
    Advance(seconds);
  } else if (name == "push") {
    Note("the store pushes its list");
    store.Push();
  } else if (name == "list") {
    constexpr ListMode kModes[] = {ListMode::Fast, ListMode::Fast, ListMode::Slow, ListMode::Stale,
                                   ListMode::Failing};
    constexpr const char* kNames[] = {"fast", "fast", "slow", "stale", "failing"};
    const size_t mode = Pick(std::size(kModes));
    store.listMode = kModes[mode];
    Note(fmt::format("the store's list comes {}", kNames[mode]));
  } else if (name == "pause") {
    const double seconds = Uniform(0.1, 30);
    Note(fmt::format("paused for {:.1f} s", seconds));
    _launch->kit.engine->Pause();
    Advance(seconds);
    _launch->kit.engine->Resume();
  } else if (name == "kill") {
    Relaunch(true, 0);
  } else if (name == "quit") {
    Relaunch(false, 0);
  } else if (name == "days") {
    constexpr double kHours[] = {0.5, 1.2, 26, 72};
    Relaunch(Chance(0.5), PickOf(kHours));
  } else if (name == "drift") {
    constexpr double kSkews[] = {0, 0, 2, -2, 15, -15, 70, -70, 240, -240};
    const double skew = PickOf(kSkews) + Uniform(-1, 1);
    _server.skewSeconds = std::clamp(skew, -_plan.maxDriftSeconds, _plan.maxDriftSeconds);
    Note(fmt::format("the store's clock runs {:+.1f} s from the phone's", _server.skewSeconds));
  } else {
    SetDisk(!_isDiskFull);
  }
}

void World::CheckLog() {
  const std::vector<std::string> errors = _launch->kit.engine.log.Errors();
  for (size_t index = _launch->errorsSeen; index < errors.size(); ++index) {
    const std::string& line = errors[index];
    const bool expected = std::ranges::any_of(
        kExpectedErrors, [&line](std::string_view known) { return Contains(line, known); });
    if (!expected || line.starts_with("Exception in ")) throw Failure("logged: " + line);
  }
  _launch->errorsSeen = errors.size();
}

void World::Check() {
  CheckLog();
  int paidTotal = 0;
  for (const Pack& pack : kPacks) {
    const int paid = _server.PaidOf(pack.productId);
    paidTotal += paid;
    const int granted = Stored(GrantKey(pack.packageId));
    if (granted > paid) {
      throw Failure(fmt::format("{}: {} granted for {} paid", pack.packageId, granted, paid));
    }
  }
  const IAPPendingData& data = Handler().PendingData();
  const PurchaseLedger& ledger = Handler().Ledger();
  const int transactions = static_cast<int>(_server.transactions.size());
  if (data.Count() > _attemptsTotal ||
      static_cast<int>(ledger.settled.size()) > _attemptsTotal + paidTotal ||
      static_cast<int>(ledger.payments.size()) > transactions ||
      Handler().Transactions().Count() > transactions) {
    throw Failure(fmt::format("the stored lists grew: {} pending, {} settled, {} payments, {} seen",
                              data.Count(), ledger.settled.size(), ledger.payments.size(),
                              Handler().Transactions().Count()));
  }
}

void World::CheckEnd(bool isFinal) {
  for (const Pack& pack : kPacks) {
    int paid = 0;
    int owed = 0;
    // Owed payments whose own purchase was dropped after an hour: each dropped purchase excuses
    // the payment it made, and no other.
    int excusedByExpiry = 0;
    std::vector<DateTime> expiredTimes;
    for (const std::string& ticks :
         Split(Stored::GetString(ExpiredTimesKey(pack.packageId)), ',')) {
      if (!ticks.empty()) expiredTimes.push_back(PendingItem{"", std::stoll(ticks)}.Time());
    }
    std::string payments;
    for (size_t index = 0; index < _server.transactions.size(); ++index) {
      const platform::StoreTransaction& transaction = _server.transactions[index];
      if (transaction.productId != pack.productId) continue;
      ++paid;
      // Granted for sure: its own answer said paid, or it is close enough to its purchase for the
      // rules to grant it when listed. Farther off, the rules may use it up or leave it.
      const StoreServer::Payment& payment = _server.payments[index];
      const double seconds =
          std::abs((transaction.purchaseDate - payment.purchaseStart).TotalSeconds());
      const bool isOwed =
          payment.isAnswered || seconds < IAPTransactionHandler::MAX_SECONDS_DELTA - 1;
      if (isOwed) ++owed;
      // A purchase is dated when its record is made, a moment before the store is asked.
      const auto own = std::ranges::find_if(expiredTimes, [&payment](DateTime dropped) {
        return std::abs((dropped - payment.purchaseStart).TotalSeconds()) < 2;
      });
      if (isOwed && own != expiredTimes.end()) {
        ++excusedByExpiry;
        expiredTimes.erase(own);
      }
      payments += fmt::format(" {} {:.1f} s from its purchase{};", transaction.transactionId,
                              seconds, payment.isAnswered ? ", answered paid" : "");
    }
    const int granted = Stored(GrantKey(pack.packageId));
    const int usedUp = Stored(UsedUpKey(pack.packageId));
    const int expired = Stored(ExpiredKey(pack.packageId));
    const int waiting = static_cast<int>(
        std::ranges::count(Handler().PendingData().list, pack.packageId, &PendingItem::id));
    // A payment owed and not granted needs its own purchase to have been let go after an hour, or
    // a purchase still waiting before the hour is up.
    const int excused = excusedByExpiry + (isFinal ? 0 : waiting);
    if (owed - granted > excused) {
      throw Failure(
          fmt::format("{}: {} paid, {} of them owed, {} granted, {} used up, {} expired, "
                      "{} waiting:{}",
                      pack.packageId, paid, owed, granted, usedUp, expired, waiting, payments));
    }
    if (isFinal) {
      _report.grantsChecked += static_cast<uint64_t>(paid);
      _report.usedUpWithoutGrant += static_cast<uint64_t>(usedUp);
      _report.expired += static_cast<uint64_t>(expired);
    }
  }
  const PurchaseLedger& ledger = Handler().Ledger();
  if (isFinal && (Handler().PendingData().Count() > 0 || !ledger.settled.empty() ||
                  !ledger.payments.empty())) {
    throw Failure(fmt::format("two hours on, {} pending, {} settled and {} payments are kept",
                              Handler().PendingData().Count(), ledger.settled.size(),
                              ledger.payments.size()));
  }
}

void World::Finish() {
  Note("the end: the disk takes writes, the store answers everything");
  if (_isDiskFull) SetDisk(false);
  _launch->store.listMode = ListMode::Fast;
  while (!_launch->store.sheets.empty()) SettleSheet();
  while (!_server.awaitingApproval.empty()) ApproveOrDecline();
  Advance(80);
  Check();
  Relaunch(false, 0);
  Advance(20);
  _launch->store.Push();
  Advance(10);
  Check();
  CheckEnd(false);
  Relaunch(false, 2);
  Advance(20);
  Check();
  CheckEnd(true);
}

void World::Run() {
  StartLaunch();
  for (int step = 0; step < _plan.steps; ++step) {
    Step();
    Check();
  }
  Finish();
}

}  // namespace

void Report::Merge(const Report& other) {
  seeds += other.seeds;
  steps += other.steps;
  launches += other.launches;
  kills += other.kills;
  grantsChecked += other.grantsChecked;
  usedUpWithoutGrant += other.usedUpWithoutGrant;
  expired += other.expired;
  failures += other.failures;
  pairs.insert(other.pairs.begin(), other.pairs.end());
}

std::string Report::Text(bool withPairs) const {
  std::string text = fmt::format(
      "{} seeds, {} steps, {} launches ({} ended by a kill or a quit), {} distinct (state, event) "
      "pairs, {} grants checked, {} consumed 300-900 s from their purchase, {} dropped after an "
      "hour, {} failed\n",
      seeds, steps, launches, kills, pairs.size(), grantsChecked, usedUpWithoutGrant, expired,
      failures);
  if (withPairs) {
    for (const std::string& pair : pairs) text += "  " + pair + "\n";
  }
  return text;
}

std::string Report::Serialize() const {
  std::string text = fmt::format("{} {} {} {} {} {} {} {}\n", seeds, steps, launches, kills,
                                 grantsChecked, usedUpWithoutGrant, expired, failures);
  for (const std::string& pair : pairs) text += pair + "\n";
  return text;
}

Report Report::Read(const std::string& text) {
  Report report;
  std::istringstream lines(text);
  std::string line;
  std::getline(lines, line);
  std::istringstream(line) >> report.seeds >> report.steps >> report.launches >> report.kills >>
      report.grantsChecked >> report.usedUpWithoutGrant >> report.expired >> report.failures;
  while (std::getline(lines, line)) {
    if (!line.empty()) report.pairs.insert(line);
  }
  return report;
}

Outcome RunSeed(uint64_t seed, const Plan& plan, Report& report) {
  ++report.seeds;
  World world(seed, plan, report);
  Outcome outcome;
  try {
    world.Run();
  } catch (const std::exception& error) {
    outcome.failure = error.what();
    ++report.failures;
  }
  outcome.steps = std::move(world.log);
  return outcome;
}

}  // namespace purchases_sim
