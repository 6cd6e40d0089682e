#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "sdk/analytics/analytics.h"
#include "sdk/config/remote_config.h"
#include "sdk/core/backend_service.h"
#include "sdk/core/brisko_meta.h"
#include "sdk/core/core_service.h"
#include "sdk/identity/user_service.h"
#include "sdk/ui/ui_game_event.h"
#include "support/temp_folder.h"
#include "support/test_engine.h"

namespace BriskoSDK::test {

using testing::ElementsAre, testing::HasSubstr, testing::IsEmpty, testing::SizeIs;

/// An API service that answers as its fields say.
class FakeBackend final : public BKService, public IBackendService {
 public:
  enum class Upload { Confirm, Fail, Ignore };

  bool isStatusComplete = true;
  std::string userId;
  /// Nothing stands for a transport failure.
  std::optional<std::string> checkAnswer = R"({"isValidUser": true})";
  hx::Callback<Upload(const hx::JsonObject& event)> onUpload;

  std::vector<hx::Json> uploads;
  int checkCount = 0;

  void Initialize() override { OnInitializationSuccess(); }
  bool IsClientInited() const override { return IsInitialized(); }
  bool IsStatusComplete() const override { return isStatusComplete; }
  std::string BackendUserId() const override { return userId; }
  bool IsHighlyTrusted() const override { return false; }
  void UploadEvent(hx::JsonObject eventData, hx::Action onSuccess, TextCallback onError) override;
  void CheckVPN(hx::Component&, const TextMap&, const TextMap&, TextCallback onSuccess,
                TextCallback onError, bool, bool) override;
  void CheckConsentRegion(hx::Component&) override {}
};

/// The kit's root with its three core units on the stand-ins, and nothing of the game. Add units
/// and change settings, then call `Launch` or `Start`.
class KitFixture {
 public:
  KitFixture();

  /// Changes a value of the settings file, as in `Set("/standins/consent/country", "DE")`.
  void Set(std::string_view pointer, hx::Json value);
  /// Has a stand-in do something unasked.
  void Perform(std::string_view standIn, const hx::JsonObject& action);

  template <class Service>
  Service& AddService(const std::string& name) {
    Service& service = hx::Assets::Shared<Service>(name + std::to_string(_services.size()));
    service.serviceName = name;
    _services.push_back(service);
    return service;
  }
  template <class Config, class Handler>
  Config& AddComponent(const std::string& name, hx::Callback<void(Handler&)> wire = {}) {
    Config& config = hx::Assets::Shared<Config>(name);
    config.componentName = name;
    config.handlerTemplate =
        hx::Template(name, [wire](hx::Object& object) { wire(object.Add<Handler>()); });
    _components.push_back(config);
    return config;
  }
  UserService& AddUserService();
  FakeBackend& AddBackend() { return AddService<FakeBackend>(IBackendService::kServiceName); }

  /// Creates the root; its start-up begins with the next frame.
  void Launch();
  /// Launches, and runs until the kit is initialised. Throws when that does not happen.
  void Start();

  /// The arguments of every call of this name to a stand-in, such as "links.Open".
  std::vector<hx::Json> Calls(std::string_view call) const;
  /// The parameters of every app-analytics event of this name.
  std::vector<hx::Json> AppEvents(std::string_view name) const;
  /// Clicks the visible button with this label. Throws when there is none.
  void Click(std::string_view label);

  hx::test::TempFolder folder;
  hx::test::TestEngine engine;
  UIGameEvent& uiEvents = hx::Assets::Shared<UIGameEvent>("UIGameEvent");
  Analytics& analytics = hx::Assets::Shared<Analytics>("Analytics");
  RemoteConfig& remoteConfig = hx::Assets::Shared<RemoteConfig>("RemoteConfig");
  CoreService& core = hx::Assets::Shared<CoreService>("CoreService");
  hx::Ref<BriskoMeta> root;

 private:
  std::vector<hx::Ref<BKService>> _services;
  std::vector<hx::Ref<BKMetaComponentConfig>> _components;
};

}  // namespace BriskoSDK::test
