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
#include "simulation/purchases/judge.h"

namespace purchases_sim {

using namespace hx;
using namespace BriskoSDK;
using State = IAPTransactionHandler::State;

namespace {

using Pack = PackIds;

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
  int launch = 0;
  /// The world's time of the tap.
  double at = 0;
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
        _phoneNow(DateTime::FromUnixSeconds(1'780'000'000)),
        _judge({std::begin(kPacks), std::end(kPacks)}) {}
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
  /// The app heard an answer that settles the ask: once a frame has saved, so does the disk.
  void Closed(size_t ask);
  IAPTransactionHandler& Handler() const { return *_launch->handler; }

  // The world's moves.
  void Step();
  void Tap();
  void SettleSheet();
  void ApproveOrDecline();
  void Relaunch(bool killed, double hoursAway);
  void SetDisk(bool full);
  /// A payment that no purchase of this install made: the same account on another phone, or this
  /// one before the game was installed again.
  void PayElsewhere(int count);
  /// The payments this phone made before the game was installed again, days ago.
  void PayBeforeReinstall(int count);
  /// The phone's clock jumps, while the store's runs on.
  void JumpPhoneClock();
  void Restore();
  /// What an earlier build left on the disk: a purchase granted on its answer, and one waiting
  /// whose payment was made.
  void LeaveEarlierBuildRecords();
  void Finish();
  /// The store records a payment, which the steps tell with its date.
  size_t Pay(const std::string& productId, DateTime purchaseStart);

  // The checks.
  void Check();
  void CheckEnd();
  void CheckLog();
  int Stored(const std::string& key) const { return Stored::GetInt(key); }
  std::map<std::string, int> Grants() const;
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
  bool _isFromEarlierBuild = false;
  /// The asks closed since the last frame that could save.
  std::vector<size_t> _closesUnsaved;
  /// The payments answered paid since the last frame that could save: the app commits what it
  /// heard at the end of the next frame.
  std::vector<size_t> _answersUnsaved;
  /// How far the phone's clock has jumped ahead in all, and the farthest it was ever ahead.
  double _aheadSeconds = 0;
  /// Each jump of the phone's clock, by the world's time.
  std::vector<std::pair<double, double>> _jumps;
  double _mostAheadSeconds = 0;
  Judge _judge;
  /// What the judge found inside a call of the app's, told at the next check.
  std::string _foundInCall;
};

void World::StartLaunch() {
  ++_report.launches;
  ++_server.launch;
  _launch = std::make_unique<Launch>(_disk.Path(), _phoneNow, _server);
  if (std::exchange(_isFromEarlierBuild, false)) LeaveEarlierBuildRecords();
  _judge.CheckDiskAtLaunch(_server);
  _launch->store.onAsked = [this](const std::string& productId) {
    try {
      // How far the phone's clock jumped since each jump of the longest wait before an ask.
      std::vector<double> jumpsSince;
      double jumped = 0;
      for (auto jump = _jumps.rbegin(); jump != _jumps.rend(); ++jump) {
        if (jump->first < _now - Judge::kLongestTapToAskSeconds) break;
        jumpsSince.push_back(jumped += jump->second);
      }
      _judge.CheckAsked(_disk.Path(), productId, WallClock::UtcNow(), jumpsSince);
    } catch (const std::exception& error) {
      if (_foundInCall.empty()) _foundInCall = error.what();
    }
  };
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
  // Unsaved, what the app heard of them dies with it.
  for (const size_t ask : std::exchange(_closesUnsaved, {}))
    _server.asks[ask].closedAfterLists.reset();
  // A quit saves what the app heard, when the disk lets it.
  for (const size_t payment : std::exchange(_answersUnsaved, {})) {
    if (!killed && !_isDiskFull) _server.payments[payment].isAnswered = true;
  }
  _server.KeepListings(!killed && !_isDiskFull);
  for (Begun& begun : _begun) begun.isCurrent = false;
}

void World::Closed(size_t ask) {
  _server.asks[ask].closedAfterLists = _server.listsSent;
  _closesUnsaved.push_back(ask);
}

void World::Advance(double seconds) {
  for (int frame = 0; frame < std::max(1, static_cast<int>(seconds / kFrame)); ++frame) {
    _launch->kit.engine.Frames(1);
    if (!_isDiskFull) {
      for (const size_t ask : std::exchange(_closesUnsaved, {})) {
        _server.asks[ask].isCloseSaved = true;
      }
      for (const size_t payment : std::exchange(_answersUnsaved, {})) {
        _judge.CheckAnswerSaved(_server.transactions[payment]);
        _server.payments[payment].isAnswered = true;
      }
      _server.KeepListings(true);
    }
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
  _begun.push_back({attempt, pack, WallClock::UtcNow(), _server.launch, _now});
  Note(fmt::format("tap {}: attempt {}", kPacks[pack].packageId, attempt));
}

void World::SettleSheet() {
  SimulatedStore& store = _launch->store;
  const size_t index = Pick(store.sheets.size());
  const SimulatedStore::Sheet sheet = store.sheets[index];
  store.sheets.erase(store.sheets.begin() + static_cast<std::ptrdiff_t>(index));
  constexpr double kDelays[] = {0.02, 0.02, 0.3, 0.3, 2, 10, 45, 75, -1};
  const double delay = PickOf(kDelays);
  // An answer that settles the purchase, once heard, leaves it no claim on another's payment.
  const auto answer = [&store, this, sheet](double after, platform::StorePurchaseResult result,
                                            bool settles = true) {
    if (after < 0) return;  // lost on its way
    store.Send(_now, after, [this, sheet, result, settles] {
      if (settles) Closed(sheet.ask);
      sheet.onDone(result);
    });
  };
  platform::StorePurchaseResult failed{sheet.productId, "The store could not be reached"};
  const auto pay = [this, &sheet] { return Pay(sheet.productId, sheet.asked); };
  // The world remembers which answers said paid and reached the app, and which of them the app's
  // next save put on the disk: on a full disk, a kill takes the grant with it, and only the rules'
  // windows are left.
  const auto answerPaid = [&store, this, sheet](double after, size_t payment) {
    if (after < 0) return;
    store.Send(_now, after, [this, sheet, payment] {
      _answersUnsaved.push_back(payment);
      _server.payments[payment].isAnswerHeard = true;
      if (!_server.payments[payment].answerHeardAt) {
        _server.payments[payment].answerHeardAt = WallClock::UtcNow();
      }
      Closed(sheet.ask);
      sheet.onDone(platform::StorePurchaseResult{.productIdentifier = sheet.productId,
                                                 .transaction = _server.transactions[payment]});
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
      answer(delay, failed, false);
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
      answer(delay, {sheet.productId, "The payment is pending approval"}, false);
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
      {"elsewhere", 0.5},
      {"before reinstall", 0.03},
      {"clock jump", _plan.withClockJumps ? 0.3 : 0.0},
      {"restore", 0.3},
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
    constexpr ListMode kModes[] = {ListMode::Fast,    ListMode::Fast,    ListMode::Slow,
                                   ListMode::Stale,   ListMode::Failing, ListMode::Silent,
                                   ListMode::Doubled, ListMode::Recent};
    constexpr const char* kNames[] = {"fast",
                                      "fast",
                                      "slow",
                                      "stale",
                                      "failing",
                                      "never",
                                      "with a payment twice",
                                      "with the newest only"};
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
    const double skew =
        std::clamp(PickOf(kSkews) + Uniform(-1, 1), -_plan.maxDriftSeconds, _plan.maxDriftSeconds);
    // A store's clock drifts; it does not take on the jumps of the phone's.
    _server.skewSeconds = skew - _aheadSeconds;
    Note(fmt::format("the store's clock runs {:+.1f} s from the phone's before its jumps", skew));
  } else if (name == "elsewhere") {
    PayElsewhere(1);
  } else if (name == "before reinstall") {
    PayBeforeReinstall(110);
  } else if (name == "clock jump") {
    JumpPhoneClock();
  } else if (name == "restore") {
    Restore();
  } else {
    SetDisk(!_isDiskFull);
  }
}

void World::PayElsewhere(int count) {
  const Pack& pack = kPacks[Pick(std::size(kPacks))];
  for (int payment = 0; payment < count; ++payment) {
    _server.RecordPaid(pack.productId, WallClock::UtcNow(), true);
  }
  Note(fmt::format("{} paid for {} on another phone", count, pack.productId));
}

void World::PayBeforeReinstall(int count) {
  const Pack& pack = kPacks[Pick(std::size(kPacks))];
  const DateTime daysAgo = WallClock::UtcNow() - TimeSpan::FromSeconds(3 * 24 * 3600);
  for (int payment = 0; payment < count; ++payment) {
    const size_t paid = _server.RecordPaid(pack.productId, daysAgo, true);
    _server.transactions[paid].purchaseDate = daysAgo;
  }
  Note(fmt::format("{} payments for {} made before the game was installed again", count,
                   pack.productId));
}

void World::JumpPhoneClock() {
  constexpr double kJumps[] = {90, -90, 600, -600, 3600, -3600};
  const double seconds = PickOf(kJumps);
  if (seconds < 0) {
    const DateTime shown = WallClock::UtcNow();
    for (StoreServer::Ask& ask : _server.asks) {
      if (!ask.latestShown || shown > *ask.latestShown) ask.latestShown = shown;
    }
  }
  WallClock::Freeze(WallClock::UtcNow() + TimeSpan::FromSeconds(seconds));
  _server.skewSeconds -= seconds;
  _aheadSeconds += seconds;
  _jumps.emplace_back(_now, seconds);
  _mostAheadSeconds = std::max(_mostAheadSeconds, _aheadSeconds);
  Note(fmt::format("the phone's clock jumps {:+.0f} s", seconds));
}

void World::Restore() {
  _launch->service.RestorePurchases([](const std::any&) {}, [](const std::string&) {});
  Note("the player restores purchases");
}

void World::LeaveEarlierBuildRecords() {
  const auto fileTime = [](DateTime utc) {
    PendingItem item;
    item.SetTime(utc);
    return item.ticks;
  };
  const DateTime granted = WallClock::UtcNow() - TimeSpan::FromSeconds(600);
  const DateTime waiting = WallClock::UtcNow() - TimeSpan::FromSeconds(300);
  const Pack& pack = kPacks[0];
  const size_t paidOnAnswer = Pay(pack.productId, granted);
  _server.transactions[paidOnAnswer].purchaseDate = granted + TimeSpan::FromSeconds(10);
  _server.payments[paidOnAnswer].isAnswered = true;
  _server.payments[paidOnAnswer].isFromEarlierBuild = true;
  _server.payments[paidOnAnswer].firstListed = granted;
  const size_t paidWaiting = Pay(pack.productId, waiting);
  _server.transactions[paidWaiting].purchaseDate = waiting + TimeSpan::FromSeconds(30);
  Stored::SetString(
      "granted_iap_data",
      fmt::format(R"([{{"id":"{}","ticks":{},"isFromPending":false,"answeredTicks":{}}}])",
                  pack.packageId, fileTime(granted), fileTime(granted) + 200'000'000));
  Stored::SetString("pending_iap_data",
                    fmt::format(R"([{{"id":"{}","ticks":{},"isFromPending":false}}])",
                                pack.packageId, fileTime(waiting)));
  Stored::SetString("transactions_log", _server.transactions[paidOnAnswer].transactionId);
  Stored::SetInt(GrantKey(pack.packageId), 1);
  _attemptsTotal += 2;
  Note("an earlier build left a purchase granted on its answer and one waiting, both paid");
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

std::map<std::string, int> World::Grants() const {
  std::map<std::string, int> grants;
  for (const Pack& pack : kPacks) grants[pack.packageId] = Stored(GrantKey(pack.packageId));
  return grants;
}

void World::Check() {
  CheckLog();
  if (!_foundInCall.empty()) throw Failure(_foundInCall);
  _judge.CheckStep(_server, Grants());
  const IAPPendingData& data = Handler().PendingData();
  const PurchaseLedger& ledger = Handler().Ledger();
  const int transactions = static_cast<int>(_server.transactions.size());
  if (data.Count() > _attemptsTotal ||
      static_cast<int>(ledger.settled.size()) > _attemptsTotal + transactions ||
      static_cast<int>(ledger.payments.size()) > transactions ||
      Handler().Transactions().Count() > transactions) {
    throw Failure(fmt::format("the stored lists grew: {} pending, {} settled, {} payments, {} seen",
                              data.Count(), ledger.settled.size(), ledger.payments.size(),
                              Handler().Transactions().Count()));
  }
}

void World::CheckEnd() {
  std::vector<Judge::Tap> taps;
  for (const Begun& begun : _begun) {
    Judge::Tap& tap =
        taps.emplace_back(kPacks[begun.pack].packageId, begun.phoneStart, begun.launch);
    double jumped = 0;
    for (const auto& [at, seconds] : _jumps) {
      if (at < begun.at || at > begun.at + Judge::kLongestTapToAskSeconds) continue;
      tap.jumpsSince.push_back(jumped += seconds);
    }
  }
  _judge.CheckEnd(_server, Grants(), taps);
  for (const Pack& pack : kPacks) {
    _report.grantsChecked += static_cast<uint64_t>(_server.PaidOf(pack.productId));
    _report.usedUpWithoutGrant += static_cast<uint64_t>(Stored(UsedUpKey(pack.packageId)));
    _report.expired += static_cast<uint64_t>(Stored(ExpiredKey(pack.packageId)));
  }
  const PurchaseLedger& ledger = Handler().Ledger();
  if (Handler().PendingData().Count() > 0 || !ledger.settled.empty() || !ledger.payments.empty()) {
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
  // Two hours past the latest date the phone's clock gave anything.
  Relaunch(false, 2 + (_mostAheadSeconds - _aheadSeconds) / 3600);
  Advance(20);
  Check();
  CheckEnd();
}

void World::Run() {
  _isFromEarlierBuild = Chance(0.1) && _plan.withEarlierBuild;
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
