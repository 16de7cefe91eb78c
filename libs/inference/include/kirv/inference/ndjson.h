// Reading the model server's newline-delimited JSON reply as it arrives, one
// piece of the body at a time, without ever holding more than the unfinished
// tail of one line. Pure: the network side feeds it (see stream.h).
#pragma once

#include "kirv/inference/chat_chunk.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kirv::inference {

// Splits the body into lines. A line ends at a line feed; carriage returns at
// its end are stripped and lines left empty are skipped. Each piece is checked
// as UTF-8; a character split across two pieces is carried over to the next
// one, so only bytes that are not UTF-8, or a body that ends inside a
// character, are a fault. A last line without a line feed is dropped.
class NdjsonLineSplitter {
public:
    // Appends the lines that `piece` completes to `lines`. Answers the Stream
    // error that ends the body when the bytes are not UTF-8; nothing may be fed
    // after that.
    std::optional<InferenceError> feed(std::string_view piece, std::vector<std::string>& lines);

    // The body has ended: a Stream error when it ended inside a character.
    std::optional<InferenceError> finish() const;

private:
    std::string m_buffer;      // the unfinished tail of a line
    std::string m_carry;       // the first bytes of a character that the next piece completes
    std::size_t m_offset = 0;  // bytes of the body checked so far
};

// One line of the reply as an item: a chunk whose delta is the message's
// "content" (empty when "message" is absent or null) and whose finish reason
// is "stop" when "done" is true; or a Json error naming the fault (not JSON,
// "done" or "content" missing, a wrong type, a key given twice). Other keys are
// ignored.
StreamItem decode_stream_line(std::string_view line);

// The splitter and the line decoder together: the items of a reply body fed
// piece by piece. A Stream error ends the sequence; a Json error does not.
class ReplyDecoder {
public:
    void feed(std::string_view piece, std::vector<StreamItem>& items);
    void finish(std::vector<StreamItem>& items);

    // True once a Stream error has ended the sequence or the body has ended.
    bool ended() const { return m_ended; }

private:
    NdjsonLineSplitter m_splitter;
    std::vector<std::string> m_lines;
    bool m_ended = false;
};

}  // namespace kirv::inference
