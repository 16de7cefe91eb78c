/*
 * Turns one JSON text from the page into a call and routes it by name. Checks run in order: size,
 * parsing, id, token, command name. A failure in the first two is answered through an id salvaged
 * from the raw text, a later one through the parsed id. Names starting with "shell:" go to the
 * service router, the rest to the dispatcher, and the result returns through a responder that
 * holds the id.
 */
#include "shell/message_channel.h"

#include <kirv/json_reader.h>

#include <charconv>

namespace kirv {

MessageChannel::MessageChannel(Dispatcher& dispatcher, ServiceRouter& services, std::string token)
    : m_dispatcher(dispatcher), m_services(services), m_token(std::move(token)) {}

std::optional<std::int64_t> salvage_call_id(std::string_view text) {
    // The bridge writes the id first: {"id":123,...
    constexpr std::string_view kPrefix = "{\"id\":";
    if (text.substr(0, kPrefix.size()) != kPrefix)
        return std::nullopt;
    text.remove_prefix(kPrefix.size());
    std::int64_t id = 0;
    // Twenty characters hold the longest 64-bit value, -9223372036854775808. Parsing stops at the
    // first non-digit, so {"id":12,"cmd" gives 12.
    auto [end, ec] = std::from_chars(text.data(), text.data() + std::min<std::size_t>(text.size(), 20), id);
    if (ec != std::errc() || end == text.data())
        return std::nullopt;
    return id;
}

void MessageChannel::receive(std::string_view text, const Answer& answer) {
    auto refuse = [&](const std::string& why) {
        if (auto id = salvage_call_id(text))
            answer(*id, make_error(why));
    };
    if (text.size() > kMaxMessageBytes)
        return refuse("message refused: larger than " + std::to_string(kMaxMessageBytes) + " bytes");

    auto parsed = read_json(text, DuplicateKeys::Allow);
    if (!parsed.ok() && parsed.error().message == too_deep_text())
        return refuse("message refused: " + too_deep_text());
    if (!parsed.ok() || !parsed.value().is_object())
        return refuse("message refused: not a JSON object");
    Json message = parsed.release_value();
    auto id_field = message.find("id");
    if (id_field == message.end() || !id_field->is_number_integer())
        return;  // nothing to answer to
    const std::int64_t id = id_field->get<std::int64_t>();

    auto token = message.find("token");
    if (token == message.end() || !token->is_string() || token->get<std::string>() != m_token)
        return answer(id, make_error("message refused: unknown sender"));
    auto cmd = message.find("cmd");
    if (cmd == message.end() || !cmd->is_string())
        return answer(id, make_error("message refused: no command name"));

    const std::string name = cmd->get<std::string>();
    Json args = message.contains("args") ? std::move(message["args"]) : Json::object();
    // Captures `answer` and `id` by value, because the result may arrive after this method has
    // returned.
    Responder respond = [answer, id](Result<Json> result) { answer(id, std::move(result)); };

    if (ServiceRouter::is_service_call(name))
        return m_services.invoke(name, std::move(args), std::move(respond));
    // `respond` is not moved here: it is still needed when the dispatcher does not know the name.
    if (!m_dispatcher.invoke(name, std::move(args), respond))
        respond(make_error(Dispatcher::not_found_text(name)));
}

}  // namespace kirv
