/*
 * Maps a stored document row to its record and the record to JSON, with a size check on the
 * document text.
 */
#include "db/doc_record.h"

namespace kirv {

Result<void> check_doc_size(std::string_view doc, std::string_view too_large) {
    // The limit itself is accepted: 4,000,000 bytes pass and 4,000,001 are refused.
    if (doc.size() > kMaxDocBytes)
        return make_error(std::string(too_large));
    return {};
}

Result<DocRecord> row_to_doc(const Statement& row) {
    DocRecord record;
    // These positions must follow kDocRecordColumns. Four of the columns are required text, so
    // swapping two of those would pass the type checks and silently mix up fields.
    record.id = KIRV_TRY(row.text(0));
    record.project_id = KIRV_TRY(row.optional_text(1));
    record.name = KIRV_TRY(row.text(2));
    record.doc = KIRV_TRY(row.text(3));
    record.updated_at = KIRV_TRY(row.text(4));
    return record;
}

Json doc_record_to_json(const DocRecord& record) {
    Json json = Json::object();
    json["id"] = record.id;
    json["projectId"] = record.project_id ? Json(*record.project_id) : Json(nullptr);
    json["name"] = record.name;
    json["doc"] = record.doc;
    json["updatedAt"] = record.updated_at;
    return json;
}

Json doc_record_to_json(const std::optional<DocRecord>& record) {
    return record ? doc_record_to_json(*record) : Json(nullptr);
}

Json doc_records_to_json(const std::vector<DocRecord>& records) {
    Json list = Json::array();
    for (const DocRecord& record : records)
        list.push_back(doc_record_to_json(record));
    return list;
}

}  // namespace kirv
