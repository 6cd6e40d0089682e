/*
 * Follows the kit from launch to its announcement that it is initialised, mostly with scripted
 * services and template components. Core services come first, then the other services, then the
 * components, which may wait for services they require. Each unit reports success or failure, and
 * the loader counts these reports to decide when a stage is over, so failures, exceptions, silence
 * and double reports are all provoked. Further tests cover remote JSON, lookups made before
 * start-up and the single root object.
 */
#include "sdk/core/brisko_meta_setting.h"
#include "sdk/core/template_component.h"
#include "sdk/kit_fixture.h"

using namespace hx;

namespace BriskoSDK::test {
namespace {

class ScriptedService final : public BKService {
 public:
  // The default reports success at once. Tests replace it to fail or throw, or set it to nullptr
  // for a service that stays silent until the test reports for it.
  Callback<void(BKService&)> onInitialize = [](BKService& self) { self.OnInitializationSuccess(); };
  bool refusesConfig = false;
  std::string json;

  void UpdateFromRemoteConfig(const std::string& jsonData) override {
    if (refusesConfig) throw std::runtime_error("bad config");
    json = jsonData;
  }
  void Initialize() override { onInitialize(*this); }
};

class ThrowingHandler final : public BKMetaComponent<Template> {
 public:
  void Initialize() override { throw std::runtime_error("broken"); }
};

TEST(StartUp, LogsItsMilestonesInOrderAndAnnouncesItselfOnce) {
  KitFixture kit;
  kit.AddUserService();
  kit.AddBackend();
  kit.AddComponent<Template, TemplateHandler>("Template");
  kit.Set("/remoteConfig", JsonObject{{"exp_a", "B"}, {"other", "C"}});
  std::vector<bool> announced;
  // The listener has to be in place before start-up, because the announcement is made once.
  BriskoMeta::OnInitialized().Add([&](bool success) { announced.push_back(success); });

  kit.Start();
  kit.engine.Wait(1);

  std::vector<std::string> milestones;
  for (const Json& event : kit.Calls("analytics.LogEvent"))
    milestones.push_back(event["name"].AsText());
  EXPECT_THAT(milestones,
              ElementsAre("sdk_analytics_initialized", "sdk_core_services_initialized",
                          "sdk_all_services_initialized", "sdk_startup_jobs_initialized"));
  EXPECT_THAT(announced, ElementsAre(true));
  // Of the two remote keys only exp_a is taken for a test group; "other" stays an ordinary value.
  EXPECT_THAT(kit.analytics.GetTestGroups(),
              ElementsAre(TextMap{{"group", "exp_a"}, {"variant", "B"}}));
  EXPECT_THAT(kit.engine.log.Errors(), IsEmpty());
}

TEST(StartUp, EndsWhateverItsUnitsDo) {
  KitFixture kit;
  kit.AddService<ScriptedService>("Fails").onInitialize = [](BKService& self) {
    self.OnInitializationFailed("no store");
  };
  kit.AddService<ScriptedService>("Throws").onInitialize = [](BKService&) {
    throw std::runtime_error("boom");
  };
  // An exception while taking the remote configuration counts as a failed initialisation, although
  // Initialize itself would have succeeded.
  kit.AddService<ScriptedService>("Picky").refusesConfig = true;
  auto& sound = kit.AddService<ScriptedService>("Sound");
  kit.AddComponent<Template, ThrowingHandler>("Broken");

  kit.Start();

  EXPECT_TRUE(sound.IsInitialized());
  // A service that threw is not handed out to callers who ask for an initialised one.
  EXPECT_FALSE(kit.root->GetService("Throws", true));
  for (const char* line : {"Service Fails initialization failed: no store",
                           "Service Throws initialization failed: boom",
                           "Service Picky initialization failed: bad config",
                           "Meta component failed to initialize: Broken"}) {
    // A count of one also rules out that a single failure is reported along two paths.
    EXPECT_EQ(kit.engine.log.Count(line), 1) << line;
  }
}

TEST(StartUp, AComponentWithoutAHandlerKeepsTheKitFromSayingItIsInitialised) {
  const hx::Template noTemplate;
  const hx::Template noHandler("Empty", [](Object&) {});
  const hx::Template broken("Broken", [](Object&) { throw std::runtime_error("no mesh"); });
  // Three ways to end up without a handler: no template at all, a template that builds an object
  // without one, and a template that throws while building.
  for (const hx::Template& handlerTemplate : {noTemplate, noHandler, broken}) {
    SCOPED_TRACE(handlerTemplate.Name());
    KitFixture kit;
    kit.AddComponent<Template, TemplateHandler>("Bare").handlerTemplate = handlerTemplate;
    kit.AddComponent<Template, TemplateHandler>("Sound");
    std::vector<bool> announced;
    BriskoMeta::OnInitialized().Add([&](bool success) { announced.push_back(success); });
    kit.Launch();
    kit.engine.Wait(5);

    EXPECT_EQ(kit.engine.log.Count("Meta component failed to initialize: Bare"), 1);
    EXPECT_TRUE(BriskoMeta::IsServicesInitialized());
    EXPECT_TRUE(kit.root->IsMetaComponentInitialized<TemplateHandler>()) << "the other one runs";
    // The services are complete, but the failed component holds back both this flag and the
    // overall one. Listeners hear nothing, not even a failure.
    EXPECT_FALSE(BriskoMeta::IsMetaComponentsInitialized());
    EXPECT_FALSE(BriskoMeta::IsInitialized());
    EXPECT_THAT(announced, IsEmpty());
  }
}

TEST(StartUp, AServiceThatThrowsAfterItsReportCountsOnce) {
  KitFixture kit;
  // If the exception were counted as a second report, two reports for two services would make the
  // stage look complete although Silent has not reported. The last check below would then fail.
  kit.AddService<ScriptedService>("Eager").onInitialize = [](BKService& self) {
    self.OnInitializationSuccess();
    throw std::runtime_error("late");
  };
  kit.AddService<ScriptedService>("Silent").onInitialize = nullptr;
  kit.Launch();
  kit.engine.Wait(2);
  EXPECT_TRUE(BriskoMeta::IsCoreServicesInitialized());
  EXPECT_FALSE(BriskoMeta::IsServicesInitialized());
}

TEST(StartUp, StaysAtTheGateWhenPlatformServicesAreMissing) {
  KitFixture kit;
  kit.Set("/standins/dependencies/check/fail", "UnavailableMissing");
  kit.Launch();
  kit.engine.Wait(10);
  EXPECT_TRUE(
      kit.engine.log.Has("Could not resolve all Firebase dependencies: UnavailableMissing"));
  EXPECT_FALSE(kit.analytics.IsInitialized());
  // A single call in ten seconds shows that the check is not repeated; start-up stays where it is.
  EXPECT_THAT(kit.Calls("dependencies.CheckAndFix"), SizeIs(1));
}

TEST(ServiceLoader, TheFirstServiceOfANameWinsAndGetsItsRemoteJson) {
  KitFixture kit;
  auto& first = kit.AddService<ScriptedService>("Shop");
  auto& second = kit.AddService<ScriptedService>("Shop");
  // The template's own name is not kept: the object it builds is named after the service and
  // placed under the root.
  first.serviceTemplate = hx::Template("Counter", [](Object&) {});
  kit.Set("/remoteConfig/Shop", R"({"open":true})");
  kit.Launch();
  // After launch the service is registered but not initialised. The static lookup therefore finds
  // nothing, while passing false returns it already.
  EXPECT_FALSE(BriskoMeta::GetServiceStatic<ScriptedService>());
  EXPECT_EQ(kit.root->GetService<ScriptedService>(false).Get(), &first);

  kit.Start();
  EXPECT_EQ(first.json, R"({"open":true})");
  EXPECT_EQ(first.serviceObject->Path(), "BriskoSDK/Shop_Instance");
  EXPECT_FALSE(second.IsInitialized());
}

TEST(ServiceLoader, RemoteJsonDecidesWhetherAndHowAComponentRuns) {
  // Each row is the remote JSON, whether the component runs, and the resulting interval, with 160
  // as the default. Both spellings of the switch work, and "enabled" counts when both are given.
  // One member of the wrong type voids the whole JSON, so the valid 5 beside the list is dropped
  // too. Broken or empty text leaves the defaults.
  const struct {
    const char* json;
    bool runs;
    int interval;
  } cases[] = {
      {R"({"enabled": false})", false, 160},
      {R"({"Enabled": false})", false, 160},
      {R"({"enabled": true, "Enabled": false})", true, 160},
      {R"({"tokenRefreshIntervalMinutes": 5})", true, 5},
      {R"({"tokenRefreshIntervalMinutes": 5, "generateIdOnInit": []})", true, 160},
      {"{oops", true, 160},
      {"", true, 160},
  };
  for (const auto& [json, runs, interval] : cases) {
    SCOPED_TRACE(json);
    KitFixture kit;
    kit.AddComponent<Template, TemplateHandler>("Template");
    kit.Set("/remoteConfig/Template", json);
    kit.Start();

    const Ref<Template> config = kit.root->GetMetaComponent<Template>();
    EXPECT_EQ(config->enabled, runs);
    EXPECT_EQ(kit.root->IsMetaComponentInitialized<TemplateHandler>(), runs);
    EXPECT_EQ(config->tokenRefreshIntervalMinutes, interval);
    EXPECT_TRUE(config->generateIdOnInit);
  }
}

TEST(ServiceLoader, AnEarlyLookupDoesNotDisableAComponentForGood) {
  KitFixture kit;
  auto& config = kit.AddComponent<Template, TemplateHandler>("Template");
  kit.Launch();
  const Ref<Template> early = kit.root->GetMetaComponent<Template>();
  // Before start-up the lookup answers with a disabled copy, so a caller does not take the
  // component for running.
  EXPECT_FALSE(early->enabled);

  kit.Start();
  EXPECT_FALSE(early) << "whoever kept the copy must be made to look again";
  EXPECT_EQ(kit.root->GetMetaComponent<Template>().Get(), &config);
  // The lookup by type_info has to agree with the template lookup, or callers would see two
  // different configurations.
  EXPECT_EQ(kit.root->GetMetaComponent(typeid(Template)).Get(), &config);
  EXPECT_TRUE(config.enabled && config.handler);
}

TEST(ServiceLoader, ALookupByTypeKeepsToTheFirstComponentItAnswered) {
  for (const bool looksEarly : {false, true}) {
    SCOPED_TRACE(looksEarly);
    KitFixture kit;
    kit.AddComponent<Template, TemplateHandler>("Off");
    kit.AddComponent<Template, TemplateHandler>("On");
    kit.Set("/remoteConfig/Off", R"({"enabled": false})");
    kit.Launch();
    // This lookup stores a copy of "Off", which then answers for the type even after start-up.
    // Without it, the disabled "Off" is passed over and "On" is found.
    if (looksEarly) EXPECT_EQ(kit.root->GetMetaComponent<Template>()->componentName, "Off");
    kit.Start();
    // A disabled copy that an early lookup stored answers before a live configuration.
    for (const Ref<BKMetaComponentConfig>& found :
         {kit.root->GetMetaComponent<Template>().As<BKMetaComponentConfig>(),
          kit.root->GetMetaComponent(typeid(Template))}) {
      EXPECT_EQ(found->componentName, looksEarly ? "Off" : "On");
      EXPECT_EQ(found->enabled, !looksEarly);
    }
  }
}

TEST(ServiceLoader, AReportGoesToWhoeverListenedWhenItsServiceWasRegistered) {
  hx::test::TestEngine engine;
  ScriptedService& service = Assets::Shared<ScriptedService>("Shop");
  service.serviceName = "Shop";
  // The loader is used on its own here, so it needs some component as its host.
  ServiceLoader loader(Object::Create("Host").Add<TemplateHandler>());
  std::vector<std::string> heard;
  loader.OnServiceInitialized.Add([&](BKService&, bool) { heard.push_back("early"); });
  loader.RegisterService(service);
  // Added after RegisterService, this listener misses the report. The listener for the whole set
  // is also added late but is still heard, so the two events must not be assumed to behave alike.
  loader.OnServiceInitialized.Add([&](BKService&, bool) { heard.push_back("late"); });
  loader.OnAllServicesInitialized.Add([&](bool) { heard.push_back("all"); });

  service.OnInitializationSuccess();
  EXPECT_THAT(heard, ElementsAre("early", "all"));
  EXPECT_EQ(loader.CompletedServices(), 1);
}

TEST(ServiceLoader, AComponentWaitsUpToThirtySecondsForRegisteredServices) {
  KitFixture kit;
  auto& slow = kit.AddService<ScriptedService>("Slow");
  slow.onInitialize = nullptr;
  kit.AddService<ScriptedService>("Never").onInitialize = nullptr;
  // Adds a component that requires one service. The returned reference lets the test watch for the
  // moment its handler appears.
  const auto needing = [&](const std::string& service) -> Template& {
    auto& config = kit.AddComponent<Template, TemplateHandler>("Needs" + service);
    config.requiredServices = {service};
    return config;
  };
  const Template& needsUnknown = needing("Unknown");
  const Template& needsSlow = needing("Slow");
  const Template& needsNever = needing("Never");

  kit.Launch();
  kit.engine.Wait(2);
  // A required service that was never registered is not waited for, since no report could come.
  EXPECT_TRUE(needsUnknown.handler);
  EXPECT_FALSE(needsSlow.handler);
  slow.OnInitializationSuccess();
  // The waiting component notices the report a moment later rather than within the same call,
  // hence the short wait.
  kit.engine.Wait(0.2);
  EXPECT_TRUE(needsSlow.handler);
  // This brings the total to 2 + 0.2 + 27 = 29.2 seconds, just short of the limit; the next two
  // pass it, and the component starts without its service.
  kit.engine.Wait(27);
  EXPECT_FALSE(needsNever.handler);
  kit.engine.Wait(2);
  EXPECT_TRUE(needsNever.handler);
}

TEST(BriskoMeta, TheFirstRootWinsEvenWhenItIsLookedUpBeforeItsCreation) {
  hx::test::TestEngine engine;
  Ref<BriskoMeta> first;
  // The lookup happens while the object is still being built, so it must find the root that is
  // under way instead of creating another.
  Build([&] {
    first = Object::Create("First").Add<BriskoMeta>();
    EXPECT_EQ(BriskoMeta::Instance(), first);
  });
  const Ref<BriskoMeta> second = Object::Create("Second").Add<BriskoMeta>();
  // The frames give the surplus root time to be removed, after which its reference is empty.
  engine.Frames(2);

  EXPECT_TRUE(first);
  EXPECT_FALSE(second);
  EXPECT_FALSE(BriskoMeta::IsInitialized());
  // With no configuration loaded, the static lookup falls back on the given default.
  EXPECT_EQ(BriskoMeta::GetRemoteValue("level", 7), 7);

  // After quitting, a lookup must not return the old root or bring up a new one.
  first->OnQuit();
  EXPECT_FALSE(BriskoMeta::Instance());
}

TEST(BriskoMetaSetting, RequestsNameTheVersionWithoutBeta) {
  BriskoMetaSetting setting;
  setting.VERSION = "1.2.0-beta";
  EXPECT_EQ(setting.GetVersion(), "1.2.0");
}

}  // namespace
}  // namespace BriskoSDK::test
