#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace qb {

using Action = std::function<void()>;

// Calls a stored callback, if there is one. It runs from a copy, so it may replace itself.
template <class Signature, class... Args>
void Call(std::function<Signature> callback, Args&&... args) {
  if (callback) callback(std::forward<Args>(args)...);
}

// A list of subscribers, called in the order they came. They may come and go during a notification: a newcomer waits
// for the next one, and a leaver is not called any more.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;
  using Id = int;

  Id Add(Handler handler) { return Subscribe(std::move(handler), std::nullopt); }

  // Subscribes for as long as `owner`, a node or a component, exists.
  template <class Owner>
  Id Add(const Owner& owner, Handler handler) {
    return Subscribe(std::move(handler), owner.Lifetime());
  }
  template <class Owner, class Class>
  Id Add(Owner& owner, void (Class::*method)(Args...)) {
    return Add(owner, Handler([&owner, method](Args... args) { (owner.*method)(args...); }));
  }

  void Remove(Id id) {
    for (const auto& subscriber : subscribers) subscriber->left |= subscriber->id == id;
  }
  void Clear() {
    for (const auto& subscriber : subscribers) subscriber->left = true;
  }

  void operator()(Args... args) const {
    for (const auto& subscriber : std::vector(subscribers)) {
      if (subscriber->IsListening()) subscriber->handler(args...);
    }
  }

 private:
  struct Subscriber {
    Id id;
    Handler handler;
    std::optional<std::weak_ptr<void>> owner;
    bool left = false;

    bool IsListening() const { return !left && !(owner && owner->expired()); }
  };

  Id Subscribe(Handler handler, std::optional<std::weak_ptr<void>> owner) {
    std::erase_if(subscribers, [](const auto& subscriber) { return !subscriber->IsListening(); });
    subscribers.push_back(std::make_shared<Subscriber>(Subscriber{++lastId, std::move(handler), std::move(owner)}));
    return lastId;
  }

  std::vector<std::shared_ptr<Subscriber>> subscribers;
  Id lastId = 0;
};

}  // namespace qb
