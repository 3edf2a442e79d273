#pragma once

#include <memory>
#include <unordered_map>

namespace qb::gl {

// The renderer's copies of shared objects, each kept for as long as its original lives.
template <class Original, class Copy>
class Resident {
 public:
  // The copy of `original`, which `make` returns when there is none yet.
  template <class Make>
  Copy& Get(const std::shared_ptr<Original>& original, Make make) {
    auto found = entries.find(original.get());
    // A dead original's address may have gone to a new object.
    if (found == entries.end() || found->second.original.expired()) {
      found = entries.insert_or_assign(original.get(), Entry{original, make()}).first;
    }
    return found->second.copy;
  }

  void DropDead() {
    std::erase_if(entries, [](const auto& entry) { return entry.second.original.expired(); });
  }
  void Clear() { entries.clear(); }

 private:
  struct Entry {
    std::weak_ptr<Original> original;
    Copy copy;
  };

  std::unordered_map<const Original*, Entry> entries;
};

}  // namespace qb::gl
