/*
 * Carries out list, get, create, save and delete on whichever table the passed DocumentTable
 * describes, so one set of bodies serves every document kind that supplies its own SQL. Arguments
 * are read, and new text is measured, before the projects connection is locked, which keeps
 * refused calls off the connection. Placeholders are filled by position, so the order of values in
 * each execute call must match the numbering noted in DocumentTable.
 */
#include "commands/document_commands.h"

#include "commands/command_state.h"
#include "common/timestamp.h"
#include "common/uuid.h"
#include "db/doc_queries.h"

namespace kirv {

Result<Json> list_documents(const DocumentTable& table, CommandContext& context) {
    auto db = state_of(context).projects_db.lock();
    return doc_records_to_json(KIRV_TRY(query_doc_records(*db, table.list)));
}

Result<Json> get_document(const DocumentTable& table, const Args& args, CommandContext& context) {
    const std::string id = KIRV_TRY(args.text("id"));
    auto db = state_of(context).projects_db.lock();
    return doc_record_to_json(KIRV_TRY(query_doc_record(*db, table.get, id)));
}

Result<Json> create_document(const DocumentTable& table, const Args& args, CommandContext& context) {
    DocRecord record;
    record.project_id = KIRV_TRY(args.optional_text("projectId"));
    record.name = KIRV_TRY(args.text("name"));
    record.doc = KIRV_TRY(args.text("doc"));
    KIRV_TRY(check_doc_size(record.doc, table.too_large));

    auto db = state_of(context).projects_db.lock();
    // The time and id are set on the record itself, so the answer can be built from it without
    // reading the row back.
    record.updated_at = now_rfc3339();
    record.id = new_uuid_v4();
    KIRV_TRY(db->execute(table.create, record.id, record.project_id, record.name, record.doc, record.updated_at));
    return doc_record_to_json(record);
}

Result<Json> save_document(const DocumentTable& table, const Args& args, CommandContext& context) {
    const std::string id = KIRV_TRY(args.text("id"));
    const std::string name = KIRV_TRY(args.text("name"));
    const std::string doc = KIRV_TRY(args.text("doc"));
    KIRV_TRY(check_doc_size(doc, table.too_large));

    auto db = state_of(context).projects_db.lock();
    const std::int64_t changed = KIRV_TRY(db->execute(table.save, id, name, doc, now_rfc3339()));
    // An UPDATE that matches no id is no error: it changes 0 rows and answers false, while a match
    // changes 1 and answers true.
    return Json(changed > 0);
}

Result<Json> delete_document(const DocumentTable& table, const Args& args, CommandContext& context) {
    const std::string id = KIRV_TRY(args.text("id"));
    auto db = state_of(context).projects_db.lock();
    KIRV_TRY(db->execute(table.remove, id));
    return Json(nullptr);
}

}  // namespace kirv
