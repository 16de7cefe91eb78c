/*
 * Turns the pieces of a reply body into items: the splitter checks the bytes and cuts them into
 * lines, and the decoder makes an item of each line. Between pieces the splitter keeps the
 * unfinished line and, apart from it, the bytes of an unfinished character. Pieces go in order,
 * then finish; once the decoder has ended, further calls add nothing.
 */
#include "kirv/inference/ndjson.h"

#include <kirv/utf8.h>

namespace kirv::inference {

namespace {

InferenceError invalid_utf8(const std::string& description) {
    return {InferenceError::Kind::Stream, "invalid utf-8: " + description};
}

}  // namespace

std::optional<InferenceError> NdjsonLineSplitter::feed(std::string_view piece, std::vector<std::string>& lines) {
    std::string joined;
    std::string_view bytes = piece;
    if (!m_carry.empty()) {
        joined = m_carry;
        joined.append(piece);
        bytes = joined;
    }
    // A character cut off at the end of this piece waits for the next one.
    const std::optional<Utf8Fault> fault = find_utf8_fault(bytes);
    // A fault with a length is bytes that can never be valid; a length of zero is a character cut
    // off at the end.
    if (fault && fault->length > 0) {
        // m_offset already counts the carried bytes, so they are taken off: with 10 bytes checked,
        // 2 carried and a fault at 3, the index is 11.
        const std::size_t index = m_offset - m_carry.size() + fault->index;
        return invalid_utf8("invalid utf-8 sequence of " + std::to_string(fault->length) + " bytes from index " +
                            std::to_string(index));
    }
    const std::size_t complete = fault ? fault->index : bytes.size();
    m_buffer.append(bytes.substr(0, complete));
    m_offset += piece.size();
    m_carry.assign(bytes.substr(complete));

    std::size_t start = 0;
    for (std::size_t end = m_buffer.find('\n'); end != std::string::npos; end = m_buffer.find('\n', start)) {
        std::string_view line(m_buffer.data() + start, end - start);
        while (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (!line.empty())
            lines.emplace_back(line);
        start = end + 1;
    }
    // Erased once after the loop, since the line views point into the buffer.
    m_buffer.erase(0, start);
    return std::nullopt;
}

std::optional<InferenceError> NdjsonLineSplitter::finish() const {
    if (!m_carry.empty())
        return invalid_utf8("incomplete utf-8 byte sequence from index " + std::to_string(m_offset - m_carry.size()));
    return std::nullopt;
}

void ReplyDecoder::feed(std::string_view piece, std::vector<StreamItem>& items) {
    if (m_ended)
        return;
    m_lines.clear();
    auto fault = m_splitter.feed(piece, m_lines);
    for (const auto& line : m_lines)
        items.push_back(decode_stream_line(line));
    if (fault) {
        items.emplace_back(std::move(*fault));
        m_ended = true;
    }
}

void ReplyDecoder::finish(std::vector<StreamItem>& items) {
    if (m_ended)
        return;
    if (auto fault = m_splitter.finish())
        items.emplace_back(std::move(*fault));
    m_ended = true;
}

}  // namespace kirv::inference
