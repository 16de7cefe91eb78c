// The stream log: order, one page's answers kept from the others, waiting, and
// what a page that fell behind learns.
#include "devhost/stream_log.h"

#include <gtest/gtest.h>

#include <thread>

namespace kirv::devhost {
namespace {

using namespace std::chrono_literals;

std::vector<std::string> texts(const StreamLog::Batch& batch) {
    std::vector<std::string> out;
    for (const auto& e : batch.entries)
        out.push_back(std::to_string(e.seq) + ":" + e.data);
    return out;
}

TEST(StreamLog, GivesEachPageTheEventsAndOnlyItsOwnAnswersInOrder) {
    StreamLog log;
    log.add("", "e1");
    log.add("a", "answer a");
    log.add("b", "answer b");
    log.add("", "e2");

    auto a = log.read_after(0, "a", 0ms);
    EXPECT_EQ(texts(a), (std::vector<std::string>{"1:e1", "2:answer a", "4:e2"}));
    EXPECT_EQ(a.position, 4u);
    EXPECT_FALSE(a.lost);
    EXPECT_EQ(texts(log.read_after(0, "b", 0ms)), (std::vector<std::string>{"1:e1", "3:answer b", "4:e2"}));
    EXPECT_EQ(texts(log.read_after(2, "b", 0ms)), (std::vector<std::string>{"3:answer b", "4:e2"}));

    // Nothing new for this page: the position still moves past the others' entries.
    log.add("a", "answer a2");
    auto b = log.read_after(4, "b", 10ms);
    EXPECT_TRUE(b.entries.empty());
    EXPECT_EQ(b.position, 5u);
    EXPECT_FALSE(b.lost);
}

TEST(StreamLog, WakesAWaitingReaderWhenAnEntryArrives) {
    StreamLog log;
    std::thread writer([&] {
        std::this_thread::sleep_for(50ms);
        log.add("", "late");
    });
    auto batch = log.read_after(0, "a", 10s);
    writer.join();
    EXPECT_EQ(texts(batch), std::vector<std::string>{"1:late"});
}

TEST(StreamLog, TellsAReaderWhenEntriesItHadNotReadHaveLeft) {
    StreamLog log(10);  // bytes of client ids and texts kept
    log.add("", "aaaa");
    log.add("", "bbbb");
    log.add("", "cccc");  // the first leaves
    log.add("", "a very long entry that stays alone");

    auto behind = log.read_after(0, "a", 0ms);
    EXPECT_TRUE(behind.lost);
    EXPECT_EQ(texts(behind), std::vector<std::string>{"4:a very long entry that stays alone"});

    auto current = log.read_after(3, "a", 0ms);
    EXPECT_FALSE(current.lost);
    EXPECT_EQ(texts(current), std::vector<std::string>{"4:a very long entry that stays alone"});

    // A position from an earlier run of the host is ahead of this log.
    auto stranger = log.read_after(40, "a", 0ms);
    EXPECT_TRUE(stranger.lost);
    EXPECT_EQ(stranger.position, 4u);
    EXPECT_EQ(log.newest(), 4u);
}

}  // namespace
}  // namespace kirv::devhost
