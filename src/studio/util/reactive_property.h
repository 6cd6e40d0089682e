#pragma once

#include "base/log.h"
#include "sdk/util/reactive_property.h"

namespace TarsenSDK::Actions::ReactiveProperty {

using BriskoSDK::IReactiveProperty;

/// A value that announces every real change. Unlike the rewards kit's, it warns of a subscriber
/// that comes twice.
template <class T>
class ReactiveProperty : public BriskoSDK::ReactiveProperty<T> {
  using Base = BriskoSDK::ReactiveProperty<T>;

 public:
  using Base::Base;

  void Subscribe(typename Base::Subscriber subscriber, bool triggerUponSubscription) override {
    if (this->OnValueChanged.Contains(subscriber)) {
      return hx::Log::Warning("Can not subscribe same subscriber twice");
    }
    Base::Subscribe(std::move(subscriber), triggerUponSubscription);
  }
};

}  // namespace TarsenSDK::Actions::ReactiveProperty
