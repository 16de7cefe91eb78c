/*
 * Turns a project manifest into its JSON value and rebuilds one from JSON text. Reading parses the
 * text first and then walks the tree through small checked accessors, which hand each failure up
 * with the place where it happened, so the first failure ends the read and no partial manifest
 * comes out. The key names stand once in the writer and once in the reader; renaming one on a
 * single side makes text that was already written unreadable.
 */
#include "projects/project_manifest.h"

#include <kirv/json_reader.h>

namespace kirv {

namespace {

// Reads the fields of the written form; `where` names the place for messages.
class ManifestReader {
public:
    // The fixed order of checks decides which message appears when several things are wrong: the
    // root, then routines, tags, udts and aois. The references taken here point into `root`, while
    // the manifest receives copies of the strings.
    Result<ProjectManifest> read(const Json& root) {
        KIRV_TRY(expect(root, Json::value_t::object, "an object", ""));
        ProjectManifest manifest;
        const Json& routines = KIRV_TRY(list_field(root, "routines"));
        for (std::size_t i = 0; i < routines.size(); ++i) {
            std::string where = "routines[" + std::to_string(i) + "]";
            const Json& routine = routines[i];
            KIRV_TRY(expect(routine, Json::value_t::object, "an object", where));
            std::string name = KIRV_TRY(text_field(routine, "name", where));
            std::string language = KIRV_TRY(text_field(routine, "language", where));
            manifest.routines.push_back({std::move(name), std::move(language)});
        }
        const Json& tags = KIRV_TRY(list_field(root, "tags"));
        for (std::size_t i = 0; i < tags.size(); ++i) {
            std::string where = "tags[" + std::to_string(i) + "]";
            const Json& tag = tags[i];
            KIRV_TRY(expect(tag, Json::value_t::object, "an object", where));
            std::string name = KIRV_TRY(text_field(tag, "name", where));
            std::optional<std::string> data_type;
            // A missing key and a null both leave the type empty. A value of another type is
            // refused with the place added, for example "tags[0].data_type".
            if (auto it = tag.find("data_type"); it != tag.end() && !it->is_null()) {
                KIRV_TRY(expect(*it, Json::value_t::string, "a string", where + ".data_type"));
                data_type = it->get<std::string>();
            }
            manifest.tags.push_back({std::move(name), std::move(data_type)});
        }
        manifest.udts = KIRV_TRY(names_field(root, "udts"));
        manifest.aois = KIRV_TRY(names_field(root, "aois"));
        return manifest;
    }

private:
    // The types must be equal, nothing is converted. The root passes an empty `where`, which
    // leaves the " at " part off the message.
    static Result<void> expect(const Json& value, Json::value_t type, const char* expected, const std::string& where) {
        if (value.type() == type)
            return {};
        std::string message = std::string("invalid type: ") + value.type_name() + ", expected " + expected;
        if (!where.empty())
            message += " at " + where;
        return make_error(message);
    }

    // The answer points into `object` and is good only while that value stays alive and unchanged.
    static Result<const Json*> field(const Json& object, const char* key, const std::string& where) {
        auto it = object.find(key);
        if (it == object.end())
            return make_error("missing field `" + std::string(key) + "`" + (where.empty() ? "" : " at " + where));
        return &*it;
    }

    // A missing field is reported at its parent and a wrong type at the field itself: "missing
    // field `name` at routines[2]", but "expected a string at routines[2].name".
    static Result<std::string> text_field(const Json& object, const char* key, const std::string& where) {
        const Json* value = KIRV_TRY(field(object, key, where));
        KIRV_TRY(expect(*value, Json::value_t::string, "a string", where + "." + key));
        return value->get<std::string>();
    }

    // Hands out a reference wrapper so that a long list is checked and walked without being
    // copied.
    static Result<std::reference_wrapper<const Json>> list_field(const Json& object, const char* key) {
        const Json* value = KIRV_TRY(field(object, key, ""));
        KIRV_TRY(expect(*value, Json::value_t::array, "an array", key));
        return std::cref(*value);
    }

    static Result<std::vector<std::string>> names_field(const Json& object, const char* key) {
        const Json& list = KIRV_TRY(list_field(object, key));
        std::vector<std::string> names;
        names.reserve(list.size());
        for (std::size_t i = 0; i < list.size(); ++i) {
            KIRV_TRY(
                expect(list[i], Json::value_t::string, "a string", std::string(key) + "[" + std::to_string(i) + "]"));
            names.push_back(list[i].get<std::string>());
        }
        return names;
    }
};

}  // namespace

Json project_manifest_to_json(const ProjectManifest& manifest) {
    // Starting from an explicit array makes an empty list come out as [] and not as null, which
    // list_field would refuse.
    Json routines = Json::array();
    for (const RoutineRef& routine : manifest.routines)
        routines.push_back(Json{{"name", routine.name}, {"language", routine.language}});
    Json tags = Json::array();
    // Both arms are Json values, so the conditional has one type that can hold either text or
    // null.
    for (const TagRef& tag : manifest.tags)
        tags.push_back(Json{{"name", tag.name}, {"data_type", tag.data_type ? Json(*tag.data_type) : Json(nullptr)}});
    Json json = Json::object();
    json["routines"] = std::move(routines);
    json["tags"] = std::move(tags);
    json["udts"] = manifest.udts;
    json["aois"] = manifest.aois;
    return json;
}

Result<ProjectManifest> read_project_manifest(std::string_view json_text) {
    Json root = KIRV_TRY(read_json(json_text, DuplicateKeys::Refuse));
    return ManifestReader().read(root);
}

}  // namespace kirv
