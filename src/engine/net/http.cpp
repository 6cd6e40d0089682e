/*
 * Runs HTTP transfers on curl's multi interface as part of the frame loop. Send adds a transfer;
 * BeginFrame pumps them all, times out those that are due and counts the finished ones; Deliver
 * then hands out up to that many answers. A finished transfer stays in the list until Deliver or
 * Cancel takes it out. Fetch wraps the same path for coroutines.
 */
#include "engine/net/http.h"

#include <algorithm>
#include <vector>

#include "base/guard.h"
#include "engine/net/http_transfer.h"
#include "engine/net/loopback.h"
#include "engine/scene/completion.h"
#include "engine/scene/engine.h"

namespace hx {
namespace {

CURLM* StartLibrary() {
  // A static local, so curl's global setup runs once per process and before the first multi handle
  // is made.
  [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT);
  return curl_multi_init();
}

/// Drives all transfers from the frame thread, with calls that never block.
class HttpClient final : public System {
 public:
  HttpClient() { Engine::Use<LoopbackTraffic>().AddClient({this, &HttpClient::Pump}); }

  HttpHandle Send(HttpRequest request, Callback<void(const HttpResponse&)> onDone) {
    _transfers.push_back(
        std::make_unique<HttpTransfer>(_multi.get(), std::move(request), std::move(onDone)));
    return HttpHandle(_transfers.back()->GetLifetime());
  }

  void Cancel(Lifetime which) {
    // The returned pointer is dropped, which destroys the transfer before Deliver can reach it.
    TakeFirst([&](const auto& transfer) { return transfer->GetLifetime() == which; });
  }

  void BeginFrame() override {
    // In this order, so that an answer which came during a long frame still counts.
    Pump();
    for (const auto& transfer : _transfers) transfer->TimeOutIfDue();
    // Counted anew each frame, so answers that Deliver left behind when the app stopped running
    // are picked up later.
    _due = std::ranges::count_if(_transfers, &HttpTransfer::IsFinished);
  }

  void Deliver() override {
    // A callback may send, cancel or pause. What it sends waits for another frame.
    for (; _due > 0 && Engine::Current().IsAppRunning(); --_due) {
      // The transfer leaves the list before its callback runs, since the callback may itself add
      // to or erase from the list. The result is null if an earlier callback cancelled a finished
      // transfer, leaving fewer than were counted.
      const auto transfer = TakeFirst(&HttpTransfer::IsFinished);
      if (transfer) Guarded("an HTTP callback", [&] { transfer->Deliver(); });
    }
  }

 private:
  /// Returns how many loopback transfers are still under way.
  int Pump() {
    if (_transfers.empty()) return 0;
    int ignored = 0;
    curl_multi_perform(_multi.get(), &ignored);
    while (const CURLMsg* message = curl_multi_info_read(_multi.get(), &ignored)) {
      const CURLMsg done = *message;  // finishing a transfer frees its message
      for (const auto& transfer : _transfers) {
        if (transfer->Uses(done.easy_handle)) transfer->Finish(done.data.result);
      }
    }
    return static_cast<int>(std::ranges::count_if(_transfers, [](const auto& transfer) {
      return transfer->IsLoopback() && !transfer->IsFinished();
    }));
  }

  template <class Matches>
  std::unique_ptr<HttpTransfer> TakeFirst(Matches matches) {
    const auto found = std::ranges::find_if(_transfers, matches);
    if (found == _transfers.end()) return nullptr;
    std::unique_ptr<HttpTransfer> transfer = std::move(*found);
    _transfers.erase(found);
    return transfer;
  }

  // Declared before the transfers, which are given this handle, so that they are destroyed first
  // while it still exists.
  std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> _multi{StartLibrary(), curl_multi_cleanup};
  std::vector<std::unique_ptr<HttpTransfer>> _transfers;
  ptrdiff_t _due = 0;
};

}  // namespace

void HttpHandle::Cancel() const {
  HttpClient* client = Engine::Find<HttpClient>();
  // The client can be absent, in which case there is nothing to cancel.
  if (client && IsRunning()) client->Cancel(_transfer);
}

HttpHandle Http::Send(HttpRequest request, Callback<void(const HttpResponse&)> onDone) {
  return Engine::Use<HttpClient>().Send(std::move(request), std::move(onDone));
}

Task<HttpResponse> Http::Fetch(HttpRequest request) {
  const Completion<HttpResponse> answer;
  const HttpHandle handle =
      Send(std::move(request), [answer](const HttpResponse& response) { answer.Set(response); });
  // If the coroutine is destroyed while it waits, this cancels the request. After a normal answer
  // the transfer has already left the client's list, so it finds nothing to remove.
  const ScopeExit cancel([handle] { handle.Cancel(); });
  co_return co_await answer;
}

}  // namespace hx
