/*
 * Runs audio ads one at a time over a set of named placements. LoadNextAd makes a placement
 * available, ShowAd uses that up and starts Play, and Play waits for the start, draws the ad,
 * plays the sound and closes it when the sound ends. Every ending goes through Stop, which clears
 * the shared playing state and asks for that placement's next ad. Two separate holds, the app's
 * pause and the ad's suspension, can stop the sound in between.
 */
#include "standin/ads/audio_ad_network.h"

#include "engine/scene/completion.h"
#include "standin/ads/ad_art.h"

namespace standin {

using namespace hx;

using platform::AudioAdKind;
using platform::Outcome;

void AudioAdNetwork::Initialize(Text) {
  Record("Initialize");
  Answer(options.initialize, [this](const Outcome& outcome) {
    _isStarted = outcome.Ok();
    // Placements created before the start could not load yet, so they are all served now. After a
    // failure LoadNextAd returns at once.
    for (const auto& [id, placement] : _placements) LoadNextAd(id);
  });
}

platform::AudioPlacementEvents& AudioAdNetwork::CreatePlacement(AudioAdKind kind, Text id) {
  Record("CreatePlacement", {{"id", id}});
  _placements[id].kind = kind;
  LoadNextAd(id);
  // The reference stays good while other placements are added, because std::map entries do not
  // move.
  return _placements[id].events;
}

void AudioAdNetwork::SetIconPosition(Text id, platform::IconAnchor anchor, int x, int y) {
  Placement& placement = _placements[id];
  // A repeated position is left out of the record. A new one is read by Draw, so an ad already on
  // the screen stays where it is.
  if (placement.anchor == anchor && placement.offset == Vec2(x, y)) return;
  Record("SetIconPosition", {{"id", id}, {"anchor", ToJson(anchor)}, {"x", x}, {"y", y}});
  placement.anchor = anchor;
  placement.offset = {x, y};
}

void AudioAdNetwork::LoadNextAd(Text id) {
  if (!_isStarted) return;
  Answer(options.load, [&placement = _placements[id]](const Outcome& outcome) {
    placement.isAvailable = outcome.Ok();
    placement.events.availabilityChanged.Raise(placement.isAvailable);
  });
}

bool AudioAdNetwork::IsAdAvailable(Text id) const {
  const auto placement = _placements.find(id);
  return placement != _placements.end() && placement->second.isAvailable;
}

void AudioAdNetwork::ShowAd(Text id) {
  Record("ShowAd", {{"id", id}});
  if (!IsAdAvailable(id)) return;
  // Must come before the new id is stored: Stop clears the current id and loads the next ad for
  // the placement it held.
  if (!_currentId.empty()) Stop();
  _currentId = id;
  _placements[id].isAvailable = false;
  _playback = StartTask(this, Play(id));
}

Routine AudioAdNetwork::Play(std::string id) {
  Placement& placement = _placements[id];
  Completion<Outcome> start;
  Answer(options.show, [start](const Outcome& outcome) { start.Set(outcome); });
  if (const Outcome outcome = co_await start; outcome.error) {
    // Frees the network before the failure is raised, so a handler that shows another ad finds
    // nothing still playing.
    Stop();
    co_return placement.events.showFailed.Raise("Unknown", *outcome.error);
  }

  Draw(placement);
  _source->clip = AudioClip::Load("jingle");
  _source->Play();
  // The app may have paused, or the ad been suspended, while the start was pending; there was no
  // source to hold then.
  ApplyHolds();
  placement.events.shown.Raise();
  placement.events.impression.Raise(id, placement.kind, options.payableAmount);
  // A paused source counts as unfinished, or any hold would end the ad as completed.
  co_await Until{[this] { return !_source || !(_source->IsPlaying() || _source->IsPaused()); }};
  Close("Completed");
}

void AudioAdNetwork::Draw(const Placement& placement) {
  UiRect& overlay = CreateDensityOverlay("AudioAd");
  // The source sits on the overlay, so destroying that one object ends both sound and picture.
  _source = overlay.Add<AudioSource>();

  // The anchors are listed as `Align` lists its places.
  const auto place = static_cast<Align>(placement.anchor);
  const Vec2 shares = ToShares(place);
  // Turns the offset into a distance inwards from the anchored edge: where both shares are 1, an
  // offset of {10, 20} becomes {-10, -20}.
  const Vec2 inwards(shares.x == 1 ? -1 : 1, shares.y == 1 ? -1 : 1);
  const bool isIcon =
      placement.kind == AudioAdKind::Icon || placement.kind == AudioAdKind::RewardedIcon;
  // The other measures scale with this side. An icon of size 80 is 80 by 80 with a tag of 57.6 by
  // 17.6; a strip is 320 by 50 with a tag of 36 by 11.
  const auto side = static_cast<float>(isIcon ? placement.size : 50);
  UiRect& view = overlay.AddChild("View").Place(place, placement.offset * inwards,
                                                {isIcon ? side : 320, side});
  _view = view.Owner();

  // A light rim sets it apart from an app of its own colour.
  AddRoundedBox(view, kWhite, side / 5).SetRaycastTarget(false);
  UiRect& plate = view.AddChild("Plate").Stretch(Padding::All(side * 0.06f));
  AddRoundedBox(plate, kAccent, side / 5).SetRaycastTarget(false);
  AddPicture(plate.AddChild("Speaker").Place(Align::Top, {0, -0.08f * side}, Vec2(0.46f * side)),
             "glyphs/sound");
  AddTestAdTag(
      plate.AddChild("Tag").Place(Align::Bottom, {0, 0.08f * side}, Vec2(0.72f, 0.22f) * side),
      0.125f * side);
}

void AudioAdNetwork::SetAppPaused(bool paused) {
  Record("SetAppPaused", {{"paused", paused}});
  _isAppPaused = paused;
  ApplyHolds();
}

void AudioAdNetwork::SuspendAd(Text id) {
  Record("SuspendAd", {{"id", id}});
  if (id == _currentId) _isSuspended = true;
  ApplyHolds();
}

void AudioAdNetwork::ResumeAd(Text id) {
  Record("ResumeAd", {{"id", id}});
  if (id == _currentId) _isSuspended = false;
  ApplyHolds();
}

void AudioAdNetwork::ApplyHolds() {
  if (!_source) return;
  // Either hold is enough to pause, so lifting one leaves the sound paused while the other lasts.
  // Only suspension hides the view.
  _source->SetPaused(_isSuspended || _isAppPaused);
  _view->SetActive(!_isSuspended);
}

void AudioAdNetwork::RemoveAd(Text id) {
  Record("RemoveAd", {{"id", id}});
  if (!id.empty() && id == _currentId) Close("Removed");
}

void AudioAdNetwork::Stop() {
  // The routine goes first: it waits for the source to vanish and would otherwise close the ad as
  // completed once the source is destroyed.
  _playback.Stop();
  _isSuspended = false;
  if (_source) DestroyNow(Ref(_source->Owner()));
  LoadNextAd(std::exchange(_currentId, ""));
}

void AudioAdNetwork::Close(const char* reason) {
  // The events are looked up before Stop clears the current id. They are held by reference, which
  // works because placements are never erased.
  Later([&events = _placements[_currentId].events, reason] { events.closed.Raise(reason); });
  Stop();
}

}  // namespace standin
