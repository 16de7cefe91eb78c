// The development host's HTTP side, on 127.0.0.1 only:
//
//   GET  /__kirv/bridge.js     the page scripts, with the run's token
//   GET  /__kirv/events        server-sent events: answers and events in the
//                              order the main loop produced them
//   POST /__kirv/invoke        one call {id, token, cmd, args}; 202 once it is
//                              queued on the main loop, the answer follows on
//                              the caller's event stream
//   POST /__kirv/test/dialogs  (test mode) queue dialog answers
//   GET  /__kirv/test/record   (test mode) what the shell services were asked
//   GET  anything else         the front end, with the studio's lookup; HTML
//                              pages get the bridge's script tag
//
// A page names itself with a random client id (header Kirv-Client, or the
// parameter `client` of the stream); calls carry the token in the header
// Kirv-Token, the stream in the parameter `token`.
#pragma once

#include "devhost/folder_assets.h"
#include "devhost/main_loop.h"
#include "devhost/request_guard.h"
#include "devhost/shell_record.h"
#include "devhost/stream_log.h"
#include "shell/message_channel.h"

#include "devhost/compressed_assets.h"

#include <httplib.h>

#include <memory>

namespace kirv::devhost {

class HttpHost {
public:
    struct Parts {
        AssetSource assets;
        MessageChannel& channel;
        MainLoop& loop;
        StreamLog& stream;
        ShellRecord* test_record;  // the test endpoints exist only when given
    };

    explicit HttpHost(Parts parts);

    // Binds 127.0.0.1:`port` (0: a free port) and answers the bound port.
    Result<int> bind(int port);

    // Starts answering requests on threads of their own.
    void serve(std::unique_ptr<RequestGuard> guard);

private:
    void add_routes();

    Parts m_parts;
    std::unique_ptr<RequestGuard> m_guard;
    CompressedAssets m_compressed;
    httplib::Server m_server;
};

}  // namespace kirv::devhost
