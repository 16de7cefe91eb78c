// One reply line as a chunk. The reader's messages follow the JSON reader's
// form: what is wrong, then where ("at line 1, column {n}", the end of the line).
#include "kirv/inference/ndjson.h"

#include <kirv/json_reader.h>

namespace kirv::inference {

namespace {

// Parses one reply line, checks its shape from the outside in, and returns either a chunk or a
// `Json` error for the first mismatch. The parsed value carries no positions, so `LineFault`
// builds one suffix from the line's length in bytes and adds it to every shape error.
class LineFault {
public:
    explicit LineFault(std::string_view line) : m_where(" at line 1, column " + std::to_string(line.size())) {}

    InferenceError missing(const char* field) const { return json_error("missing field `" + std::string(field) + "`"); }
    InferenceError wrong_type(const Json& value, const char* expected) const {
        return json_error(invalid_type_text(value, expected));
    }

private:
    InferenceError json_error(const std::string& what) const { return {InferenceError::Kind::Json, what + m_where}; }

    std::string m_where;
};

}  // namespace

StreamItem decode_stream_line(std::string_view line) {
    // A repeated key is an error, not a choice between its values. The reader's message goes out
    // unchanged, without the suffix of `LineFault`.
    auto parsed = read_json(line, DuplicateKeys::Refuse);
    if (!parsed.ok())
        return InferenceError{InferenceError::Kind::Json, parsed.error().message};
    const Json& value = parsed.value();
    const LineFault fault(line);
    if (!value.is_object())
        return fault.wrong_type(value, "a reply line object");

    ChatChunk chunk;
    // An absent or null message leaves the delta empty; any other message must be an object with
    // string content.
    if (auto message = value.find("message"); message != value.end() && !message->is_null()) {
        if (!message->is_object())
            return fault.wrong_type(*message, "a message object");
        auto content = message->find("content");
        if (content == message->end())
            return fault.missing("content");
        if (!content->is_string())
            return fault.wrong_type(*content, "a string");
        chunk.delta = content->get<std::string>();
    }
    auto done = value.find("done");
    if (done == value.end())
        return fault.missing("done");
    if (!done->is_boolean())
        return fault.wrong_type(*done, "a boolean");
    // On false the finish reason stays unset, which marks the chunk as not the last.
    if (done->get<bool>())
        chunk.finish_reason = "stop";
    return chunk;
}

}  // namespace kirv::inference
