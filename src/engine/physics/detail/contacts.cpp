/*
 * Finds out which colliders touch, and tells listeners when a contact begins, goes on or ends.
 * Update searches around each proxy that was noted as moved, then reviews all kept pairs and
 * collects notices. These are delivered only when the lists are settled, because a listener may
 * switch off a collider and so change them through Forget.
 */
#include "engine/physics/detail/contacts.h"

namespace qb::physics {
namespace {

constexpr btScalar SOLID_REACH = 0.02;  // solids that rest on each other need not overlap

bool Listens(Proxy& proxy) {
  if (!proxy.listens) proxy.listens = proxy.collider.GetNode().Peek<ContactListener>() != nullptr;
  return *proxy.listens;
}

bool Touch(const Proxy& first, const Proxy& second) {
  const btScalar reach = first.isTrigger || second.isTrigger ? 0 : SOLID_REACH;
  // The boxes are a cheap first test; growing one of them by the reach covers the whole gap
  // between the two.
  return Intersect(first.AsFigure().Bounds(reach), second.AsFigure().Bounds()) &&
         FindGap(first.AsFigure(), second.AsFigure(), reach);
}

}  // namespace

void Contacts::NoteMove(Proxy& proxy) {
  // The flag mirrors membership of the list, so a proxy that moves five times in a step is
  // searched once.
  if (!std::exchange(proxy.isUnsearched, true)) unsearched.push_back(&proxy);
}

void Contacts::Forget(Proxy& proxy) {
  // List and pairs hold plain pointers, so a proxy must be forgotten before it is destroyed.
  if (std::exchange(proxy.isUnsearched, false)) std::erase(unsearched, &proxy);
  std::erase_if(pairs,
                [&](const auto& entry) { return entry.second.first == &proxy || entry.second.second == &proxy; });
}

void Contacts::Update(const ProxyTree& tree) {
  for (Proxy* proxy : unsearched) Search(*proxy, tree);
  std::vector<Notice> notices;
  for (auto entry = pairs.begin(); entry != pairs.end();) {
    entry = Review(entry->second, notices) ? std::next(entry) : pairs.erase(entry);
  }
  // The reviews read these flags, so they are cleared after them, yet before delivery: a move that
  // a listener makes counts for the next step.
  for (Proxy* proxy : unsearched) proxy->isUnsearched = proxy->wasResized = false;
  unsearched.clear();

  for (const Notice& notice : notices) {
    Deliver(notice, *notice.first, *notice.second);
    Deliver(notice, *notice.second, *notice.first);
  }
}

void Contacts::Search(Proxy& proxy, const ProxyTree& tree) {
  for (Proxy* other : tree.Within(proxy.AsFigure().Bounds(SOLID_REACH), proxy.meets)) {
    const bool isOlder = other->serial < proxy.serial;
    if (isOlder && other->isUnsearched) continue;  // that one's search finds this pair
    if (other->IsPartOf(proxy) || !(Listens(proxy) || Listens(*other)) || !Touch(proxy, *other)) continue;
    const Pair pair = isOlder ? Pair{other, &proxy} : Pair{&proxy, other};
    // With the older one first, a pair has the same key whichever side finds it. An existing entry
    // keeps its history and is only marked as found.
    pairs.try_emplace({pair.first->serial, pair.second->serial}, pair).first->second.wasFound = true;
  }
}

// Adds what this step means for the pair, and tells whether the two still touch.
bool Contacts::Review(Pair& pair, std::vector<Notice>& notices) const {
  const auto announce = [&](Phase phase) {
    notices.push_back({pair.first->collider, pair.second->collider, pair.isTrigger, phase});
  };
  // A pair in which neither moved was not searched for and still touches; if one moved, only being
  // found counts.
  const bool touches = std::exchange(pair.wasFound, false) || !(pair.first->isUnsearched || pair.second->isUnsearched);
  const bool isTrigger = pair.first->isTrigger || pair.second->isTrigger;
  const bool goesOn = pair.wasAnnounced && touches && isTrigger == pair.isTrigger;
  // Announced with the old kind, before it is overwritten below. A solid that turns into a trigger
  // while touching thus sends a collision exit and a trigger enter in the same step.
  if (pair.wasAnnounced && !goesOn) announce(Phase::Exit);
  if (!touches) return false;
  pair.isTrigger = isTrigger;
  pair.wasAnnounced = true;
  announce(goesOn && !pair.first->wasResized && !pair.second->wasResized ? Phase::Stay : Phase::Enter);
  return true;
}

void Contacts::Deliver(const Notice& notice, Collider& receiver, Collider& other) {
  using Hook = void (ContactListener::*)(Collider&);
  // The columns follow the order of Phase, and the rows that of isTrigger as 0 or 1.
  static constexpr Hook HOOKS[2][3] = {
      {&ContactListener::OnCollisionEnter, &ContactListener::OnCollisionStay, &ContactListener::OnCollisionExit},
      {&ContactListener::OnTriggerEnter, &ContactListener::OnTriggerStay, &ContactListener::OnTriggerExit}};
  const Hook hook = HOOKS[notice.isTrigger][static_cast<int>(notice.phase)];
  TellListeners(receiver.GetNode(), [&](ContactListener& listener) {
    // Asked again before each call, since the previous listener may have removed either collider.
    if (IsPresent(receiver) && IsPresent(other)) (listener.*hook)(other);
  });
}

}  // namespace qb::physics
