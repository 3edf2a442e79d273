/*
 * Turns saves and queries into JSON posts, and the replies back into typed results. Save and Find
 * each build a question and hand Ask a reader for the reply. Ask routes a transport failure, bad
 * JSON and a throwing reader alike into one warning and an empty result.
 */
#include "engine/platform/object_store.h"

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/platform/http.h"

namespace qb {
namespace {

std::string ReadObjectId(const Json& reply) {
  std::string id = reply.at("objectId").get<std::string>();
  if (id.empty()) throw std::invalid_argument("the object id is empty");
  return id;
}

std::vector<StoredRecord> ReadRecords(const Json& reply, const std::string& className) {
  std::vector<StoredRecord> records;
  // One entry without `fields` or with a missing or empty id throws out of here, so Ask gives up
  // the whole reply instead of passing on a partial list.
  for (const Json& entry : reply.at("records")) {
    StoredRecord& record = records.emplace_back(StoredRecord{className, ReadObjectId(entry)});
    for (const auto& [name, value] : entry.at("fields").items()) {
      // A value of another kind, such as true or null, is left out of the record, so Text throws
      // for that field later.
      if (value.is_number()) record.fields[name] = value.get<double>();
      if (value.is_string()) record.fields[name] = value.get<std::string>();
    }
  }
  return records;
}

// Gives `done` what `read` makes of the reply, or nothing when there is none or `read` throws.
template <class Result, class Read>
void Ask(const std::string& url, const Json& question, Read read, std::function<void(std::optional<Result>)> done) {
  const auto fail = [done](const std::string& reason) {
    Log::Warning("the object store failed: {}", reason);
    done(std::nullopt);
  };
  const auto reply = [read, done, fail](const std::string& body) {
    std::optional<Result> result;
    try {
      result = read(ParseJsonOrThrow(body));
    } catch (const std::exception& failure) {
      return fail(failure.what());
    }
    // Stays outside the try: an exception thrown by `done` would otherwise count as a failed read
    // and call it a second time.
    done(std::move(result));
  };
  Http::PostJson(nullptr, url, WriteJson(question), reply, fail);
}

}  // namespace

std::string StoredRecord::Text(const std::string& field) const {
  return std::visit([](const auto& value) { return fmt::format("{}", value); }, fields.At(field));
}

void ObjectStore::Save(const StoredRecord& record, Saved done) {
  Json question = {{"class", record.className}};
  if (!record.objectId.empty()) question["objectId"] = record.objectId;
  Json& fields = question["fields"] = Json::object();
  for (const auto& field : record.fields) {
    std::visit([&](const auto& value) { fields[field.first] = value; }, field.second);
  }
  Ask("http://" + host + "/save", question, ReadObjectId, std::move(done));
}

void ObjectStore::Find(const RecordQuery& query, Found done) {
  const Json question = {
      {"class", query.className}, {"orderBy", query.orderBy}, {"descending", query.descending}, {"limit", query.limit}};
  // Holds its own copy of the class name: the reply comes in a later frame, when `query` may be
  // gone.
  const auto read = [className = query.className](const Json& reply) { return ReadRecords(reply, className); };
  Ask("http://" + host + "/find", question, read, std::move(done));
}

}  // namespace qb
