#pragma once

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/ordered_map.h"

namespace qb {

struct StoredRecord {
  using Value = std::variant<std::string, double>;

  // A number as its decimal text. Throws for a field that the record lacks.
  std::string Text(const std::string& field) const;

  std::string className;
  std::string objectId;  // empty until the store has given it one
  OrderedMap<std::string, Value> fields;
};

struct RecordQuery {
  std::string className;
  std::string orderBy;
  bool descending = false;
  int limit = 0;
};

// Named records on a server. Completions come on the main thread, in a later frame. This one speaks JSON over HTTP, and
// fails without a host:
//
//   POST /save  {"class", "objectId" (when there is one), "fields": {...}}  ->  {"objectId"}
//   POST /find  {"class", "orderBy", "descending", "limit"}                 ->  {"records": [{"objectId", "fields"}]}
class ObjectStore {
 public:
  // Each gets nothing after a failure.
  using Saved = std::function<void(std::optional<std::string> objectId)>;
  using Found = std::function<void(std::optional<std::vector<StoredRecord>>)>;

  explicit ObjectStore(std::string host = "") : host(std::move(host)) {}
  virtual ~ObjectStore() = default;

  // Creates a record that has no id, and updates one that has.
  virtual void Save(const StoredRecord& record, Saved done);
  virtual void Find(const RecordQuery& query, Found done);

 private:
  std::string host;
};

}  // namespace qb
