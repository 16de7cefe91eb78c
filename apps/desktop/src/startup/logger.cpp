/*
 * Sends GLib's log records through the directive filter to a coloured spdlog logger on standard
 * output. `install_logger` sets up the filter and the logger, both process-wide, and then
 * registers the writer that uses them.
 */
#include "startup/logger.h"

#include "startup/log_filter.h"

#include <glib.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <cstdlib>
#include <iostream>
#include <memory>

namespace kirv {

namespace {

LogFilter* g_filter = nullptr;
std::shared_ptr<spdlog::logger> g_logger;

// Tested from the most severe down, so flags with several level bits take the severest.
spdlog::level::level_enum level_of(GLogLevelFlags flags) {
    if (flags & (G_LOG_LEVEL_ERROR | G_LOG_LEVEL_CRITICAL))
        return spdlog::level::err;
    if (flags & G_LOG_LEVEL_WARNING)
        return spdlog::level::warn;
    if (flags & (G_LOG_LEVEL_MESSAGE | G_LOG_LEVEL_INFO))
        return spdlog::level::info;
    return spdlog::level::debug;
}

GLogWriterOutput write_glib_record(GLogLevelFlags flags, const GLogField* fields, gsize count, gpointer) {
    std::string_view domain = "glib";
    std::string_view message;
    for (gsize i = 0; i < count; ++i) {
        std::string_view key = fields[i].key;
        // A negative length marks a null-terminated string; otherwise the value is exactly that
        // many bytes and may lack a terminator.
        if (fields[i].length < 0 && key == "GLIB_DOMAIN")
            domain = static_cast<const char*>(fields[i].value);
        else if (key == "MESSAGE")
            message = fields[i].length < 0 ? std::string_view(static_cast<const char*>(fields[i].value))
                                           : std::string_view(static_cast<const char*>(fields[i].value),
                                                              static_cast<std::size_t>(fields[i].length));
    }
    auto level = level_of(flags);
    // The logger's own gate is only as strict as the most verbose directive, so the decision for
    // each domain is made here.
    if (g_filter->enabled(domain, level))
        g_logger->log(level, "{}: {}", domain, message);
    return G_LOG_WRITER_HANDLED;
}

}  // namespace

Result<void> install_logger() {
    if (g_logger)
        return make_error("installing the global logger failed: a logger is already installed");
    const char* spec = std::getenv("KIRV_LOG");
    // Static because `g_filter` keeps its address and the writer reads it long after this function
    // returns.
    static LogFilter filter = LogFilter::parse(spec ? std::optional<std::string_view>(spec) : std::nullopt, std::cerr);
    g_filter = &filter;

    auto mode = log_colour_wanted(std::getenv("NO_COLOR")) ? spdlog::color_mode::always : spdlog::color_mode::never;
    g_logger = std::make_shared<spdlog::logger>("kirv", std::make_shared<spdlog::sinks::stdout_color_sink_mt>(mode));
    g_logger->set_level(filter.most_verbose());
    spdlog::set_default_logger(g_logger);
    // Registered last, since the writer uses both globals without a null check. GLib accepts a
    // writer only once per process, which the check at the top respects.
    g_log_set_writer_func(write_glib_record, nullptr, nullptr);
    return {};
}

}  // namespace kirv
