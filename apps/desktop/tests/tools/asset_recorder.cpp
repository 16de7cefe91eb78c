// Test tool, preloaded into the real studio (LD_PRELOAD): records each answer
// the studio gives to a request of its page, the exact bytes and content type
// handed to the web view, then passes the answer on unchanged. Records go to
// the folder $KIRV_ASSET_RECORD_DIR: one file per answer, named by number, and
// an index with a line "number<TAB>content type<TAB>request path" for each.
#include <dlfcn.h>
#include <gio/gio.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" {

typedef struct _WebKitURISchemeRequest WebKitURISchemeRequest;

void webkit_uri_scheme_request_finish(WebKitURISchemeRequest* request, GInputStream* stream, gint64 length,
                                      const gchar* content_type) {
    using Finish = void (*)(WebKitURISchemeRequest*, GInputStream*, gint64, const gchar*);
    using GetPath = const gchar* (*)(WebKitURISchemeRequest*);
    static auto real_finish = reinterpret_cast<Finish>(dlsym(RTLD_NEXT, "webkit_uri_scheme_request_finish"));
    static auto get_path = reinterpret_cast<GetPath>(dlsym(RTLD_NEXT, "webkit_uri_scheme_request_get_path"));
    static int count = 0;

    const char* dir = std::getenv("KIRV_ASSET_RECORD_DIR");
    if (!dir || length < 0 || !get_path)
        return real_finish(request, stream, length, content_type);

    std::vector<unsigned char> bytes(static_cast<std::size_t>(length));
    gsize read = 0;
    g_input_stream_read_all(stream, bytes.data(), bytes.size(), &read, nullptr, nullptr);
    bytes.resize(read);

    const std::string number = std::to_string(++count);
    if (FILE* out = std::fopen((std::string(dir) + "/" + number).c_str(), "wb")) {
        std::fwrite(bytes.data(), 1, bytes.size(), out);
        std::fclose(out);
    }
    if (FILE* index = std::fopen((std::string(dir) + "/index").c_str(), "a")) {
        std::fprintf(index, "%s\t%s\t%s\n", number.c_str(), content_type ? content_type : "", get_path(request));
        std::fclose(index);
    }

    GBytes* copy = g_bytes_new(bytes.data(), bytes.size());
    GInputStream* replay = g_memory_input_stream_new_from_bytes(copy);
    real_finish(request, replay, static_cast<gint64>(bytes.size()), content_type);
    g_object_unref(replay);
    g_bytes_unref(copy);
}

}  // extern "C"
