#include "sdk/identity/user_id_getters.h"

#include "engine/storage/stored.h"

using namespace hx;

namespace HvKit::UserId {

UserIdBase::UserIdBase(const Channel& channel) : _channel(channel), _manager(Manager::instance()) {
  (*_manager.*_channel.onValue).Add(this, &UserIdBase::OnValue);
  (*_manager.*_channel.onError).Add(this, &UserIdBase::OnError);
}

void UserIdBase::Dispose() {
  if (!_manager) return;
  (*_manager.*_channel.onValue).Remove(this, &UserIdBase::OnValue);
  (*_manager.*_channel.onError).Remove(this, &UserIdBase::OnError);
}

void UserIdBase::Retrieve() {
  if (isSet) return;
  isDone = false;
  Ask();
}

void UserIdBase::Ask() { (*_manager.*_channel.request)(); }

void UserIdBase::OnValue(const std::string& value) {
  identifierValue = value;
  isDone = isSet = true;
}

void UserIdBase::OnError(const std::string&) {
  isDone = true;
  isSet = false;
}

GaidUserId::GaidUserId()
    : UserIdBase({&Manager::PluginGetGaid, &Manager::OnSubmitGaid, &Manager::OnSubmitGaidError}) {}

AppsetUserId::AppsetUserId()
    : UserIdBase({&Manager::PluginGetAppset, &Manager::OnSubmitAppSetId,
                  &Manager::OnSubmitAppSetIdError}) {}

ContentReaderUserid::ContentReaderUserid()
    : UserIdBase({&Manager::PluginGetContent, &Manager::OnSubmitBriskoData,
                  &Manager::OnSubmitBriskoError}) {}

void ContentReaderUserid::Retrieve() {
  if (!isTryAgain) return UserIdBase::Retrieve();
  // It stays done: a second try holds nobody up.
  isSet = false;
  Ask();
}

namespace {

bool IsWellFormedUserId(const std::string& value) {
  constexpr const char* kAllowed = "0123456789abcdefghijklmnopqrstuvwxyz-";
  return !value.empty() && value.find_first_not_of(kAllowed) == std::string::npos;
}

}  // namespace

void ContentReaderUserid::OnValue(const std::string& value) {
  if (!IsWellFormedUserId(value)) return OnError(value);
  Stored::SetString(PREFS_KEY_USERIDCONTENT, value);
  Stored::Flush();
  isTryAgain = false;
  UserIdBase::OnValue(value);
}

void ContentReaderUserid::OnError(const std::string&) {
  // Only a checked id is ever stored: one that fails the check was damaged on the disk, and goes
  // into no request.
  const std::string stored = Stored::GetString(PREFS_KEY_USERIDCONTENT);
  isSet = IsWellFormedUserId(stored);
  if (isSet) identifierValue = stored;
  isTryAgain = isDone = true;
}

}  // namespace HvKit::UserId
