/*
 * Stands in for advertising services that have no picture to draw. Each class records its calls,
 * and those with a result pass an outcome chosen in their options to the caller's callback or to a
 * flag of their own. PublisherSignals alone keeps data between runs: it reads its saved signals at
 * start and writes them back after every merge.
 */
#pragma once

#include "platform/ad_partners.h"
#include "platform/header_bidding.h"
#include "standin/common/stand_in.h"

namespace standin {

// The advertising SDKs that show nothing. Nothing leaves the machine: the calls are recorded.

struct BiddingOptions {
  // Decides the outcome that RequestBid hands on.
  Answering bid;

  void Fields(hx::FieldList& field) { field("bid", bid); }
};

class HeaderBidding final : public StandInWith<BiddingOptions>, public platform::HeaderBidding {
 public:
  void Initialize(const std::string& appId) override { Record("Initialize", {{"appId", appId}}); }
  void SetTesting(bool enabled) override { Record("SetTesting", {{"enabled", enabled}}); }
  void SetLogging(bool enabled) override { Record("SetLogging", {{"enabled", enabled}}); }
  void RequestBid(const platform::BidRequest& request,
                  platform::OnResult<std::string> onDone) override {
    Record("RequestBid",
           {{"slot", request.slotId}, {"width", request.width}, {"height", request.height}});
    // The request is copied into the capture, as the answer may come after the caller's object is
    // gone. For the slot "home" the bid reads "bid on home"; it is passed along with a failure
    // too, so the caller must look at the outcome.
    Answer(options.bid, [=](const platform::Outcome& outcome) {
      onDone({outcome, "bid on " + request.slotId});
    });
  }
};

struct SignalsOptions {
  Answering initialize;

  void Fields(hx::FieldList& field) { field("initialize", initialize); }
};

class PublisherSignals final : public StandInWith<SignalsOptions>,
                               public platform::PublisherSignals {
 public:
  // False until the initialisation has been answered, and still false if that answer is a failure.
  bool IsInitialized() const override { return _isInitialized; }
  hx::JsonObject GetSignals() const override { return _signals.AsObject(); }
  void PutSignals(const hx::JsonObject& signals) override {
    Record("PutSignals", signals);
    // New signals are merged into the earlier ones, and the merged whole is saved, not just this
    // call's part.
    _signals.Merge(signals);
    SaveState(_signals);
  }
  // Recorded only: the ids do not show up in GetSignals.
  void SetUnifiedIds(const hx::OrderedMap<std::string>& ids) override {
    Record("SetUnifiedIds", hx::ToJson(ids).AsObject());
  }

 private:
  void OnStart() override {
    // Saved state that is not an object is passed over, and the signals then remain the empty
    // object they began as.
    if (const hx::Json kept = LoadState(); kept.IsObject()) _signals = kept;
    // The saved signals are in place before this answer can set the flag, so whoever sees it set
    // also sees them.
    Answer(options.initialize,
           [this](const platform::Outcome& outcome) { _isInitialized = outcome.Ok(); });
  }

  // Starts as an object, since GetSignals may read it as one before anything was put in.
  hx::Json _signals = hx::JsonObject{};
  bool _isInitialized = false;
};

struct EnvelopeOptions {
  Answering initialize;
  Answering request;
  // The text RequestEnvelope hands over in place of a real envelope.
  std::string envelope = "test-envelope";

  void Fields(hx::FieldList& field) {
    field("initialize", initialize)("request", request)("envelope", envelope);
  }
};

class IdentityEnvelopes final : public StandInWith<EnvelopeOptions>,
                                public platform::IdentityEnvelopes {
 public:
  void SetLogging(bool enabled) override { Record("SetLogging", {{"enabled", enabled}}); }
  void DeclareConsentWithoutLegislation() override { Record("DeclareConsentWithoutLegislation"); }
  void Initialize(const std::string& configurationId, platform::OnOutcome onDone) override {
    Record("Initialize", {{"configurationId", configurationId}});
    // The callback receives the configured outcome itself, whether success or failure.
    Answer(options.initialize, onDone);
  }
  // The hashes are left unnamed and are neither recorded nor used, so the envelope does not depend
  // on them.
  void RequestEnvelope(const EmailHashes&, platform::OnResult<std::string> onDone) override {
    Record("RequestEnvelope");
    Answer(options.request, [=, this](const platform::Outcome& outcome) {
      // The envelope is read when the answer comes, not when the request was made, so a change of
      // the option in between takes effect.
      onDone({outcome, options.envelope});
    });
  }
};

/// The three that never answer.
class AdPartners final : public StandInWith<>,
                         public platform::AdTargeting,
                         public platform::SpendData,
                         public platform::AdAudience {
 public:
  void SetIdentityEnvelope(const std::string& envelope) override {
    Record("SetIdentityEnvelope", {{"envelope", envelope}});
  }
  void SetExtendedUserId(const std::string& source, const std::string& id) override {
    // The source becomes the key of the recorded entry: source "a" with id "b" is recorded as a:
    // b.
    Record("SetExtendedUserId", {{source, id}});
  }
  void SetLastSevenDaysSpend(double usd) override {
    Record("SetLastSevenDaysSpend", {{"usd", usd}});
  }
  void SetDataProcessingOptions(const std::vector<std::string>& choices, int country,
                                int state) override {
    Record("SetDataProcessingOptions",
           {{"options", hx::ToJson(choices)}, {"country", country}, {"state", state}});
  }
};

}  // namespace standin
