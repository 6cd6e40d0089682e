/*
 * Takes analytics and crash-report calls and records each with its arguments, without interpreting
 * them. Only the social kit has state: it counts as initialised once its configured answer
 * arrives, and its other calls do not wait for that.
 */
#pragma once

#include "platform/app_analytics.h"
#include "platform/crash_reports.h"
#include "platform/social_analytics.h"
#include "standin/common/stand_in.h"

namespace standin {

// Services that the app only tells things. Nothing leaves the machine: the calls are recorded.

class AppAnalytics final : public StandInWith<>, public platform::AppAnalytics {
 public:
  void LogEvent(const std::string& name, const hx::JsonObject& parameters) override {
    // The parameters stay nested under their own key, so an event parameter called "name" cannot
    // clash with the event's name.
    Record("LogEvent", {{"name", name}, {"parameters", parameters}});
  }
  void SetUserId(const std::string& userId) override { Record("SetUserId", {{"userId", userId}}); }
  void SetUserProperty(const std::string& name, const std::string& value) override {
    Record("SetUserProperty", {{"name", name}, {"value", value}});
  }
};

// Keeps no table of keys: setting one key twice makes two records.
class CrashReports final : public StandInWith<>, public platform::CrashReports {
 public:
  void SetCustomKey(const std::string& key, const std::string& value) override {
    Record("SetCustomKey", {{"key", key}, {"value", value}});
  }
};

struct SocialOptions {
  /// The kit has no way to report a failure; it can only be late.
  Answering initialize;

  void Fields(hx::FieldList& field) { field("initialize", initialize); }
};

class SocialAnalytics final : public StandInWith<SocialOptions>, public platform::SocialAnalytics {
 public:
  bool IsInitialized() const override { return _isInitialized; }
  void Initialize(hx::Action onDone) override {
    Record("Initialize");
    // The outcome is ignored, so an answer configured to fail also ends initialised. The flag is
    // set before onDone, so a callback that asks IsInitialized() gets true.
    Answer(options.initialize, [this, onDone](const platform::Outcome&) {
      _isInitialized = true;
      onDone();
    });
  }
  void ActivateApp() override { Record("ActivateApp"); }
  void SetAutomaticLogging(bool enabled) override {
    Record("SetAutomaticLogging", {{"enabled", enabled}});
  }
  void SetAdvertiserIdCollection(bool enabled) override {
    Record("SetAdvertiserIdCollection", {{"enabled", enabled}});
  }

 private:
  bool _isInitialized = false;
};

}  // namespace standin
