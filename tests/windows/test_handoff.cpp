// The hand-off's named pipe under Wine: a listener and senders in one process, as two starts of the
// program would meet. The name is this user's; a second listener cannot take it; a sender with nothing to
// reach is told so at once; a message that is not ours gets no answer.
#include <string>
#include <thread>
#include <vector>

#include <windows.h>

#include <gtest/gtest.h>

#include "net/handoffpipe.h"
#include "net/handoffwire.h"

namespace vorn {
namespace {

TEST(HandoffPipe, NamedForThisUser) {
    const std::wstring name = handoff_pipe_name();
    EXPECT_EQ(name.rfind(L"\\\\.\\pipe\\VornApps.VevaRoziduraro.links.S-1-5-", 0), 0u);
}

TEST(HandoffPipe, HandsWholeMessagesToTheOneListener) {
    const std::wstring name = handoff_pipe_name() + L".test-" + std::to_wstring(GetCurrentProcessId());
    std::string why;
    EXPECT_EQ(send_over_pipe(name, encode_handoff({"https://a.example/1"}), 2000, &why), PipeSend::nobody);

    PipeListener listener;
    ASSERT_TRUE(listener.open(name, &why)) << why;
    PipeListener second;
    EXPECT_FALSE(second.open(name, &why));

    std::vector<std::string> heard;
    std::thread serve([&] {
        std::string message;
        while (listener.next(&message))
            heard.push_back(message);
    });
    const std::string one = encode_handoff({"https://a.example/1", "C:\\Users\\J\xc3\xb6rg\\video.url"});
    EXPECT_EQ(send_over_pipe(name, one, 5000, &why), PipeSend::delivered) << why;
    const std::string none = encode_handoff({});
    EXPECT_EQ(send_over_pipe(name, none, 5000, &why), PipeSend::delivered) << why;
    // Not a message of ours: dropped, unanswered.
    EXPECT_EQ(send_over_pipe(name, "VORN-LINKS 2\nhttps://a.example/1\n\n", 5000, &why), PipeSend::refused);
    listener.stop();
    serve.join();
    ASSERT_GE(heard.size(), 3u);
    EXPECT_EQ(heard[0], one);
    EXPECT_EQ(heard[1], none);
    EXPECT_EQ(heard[2], "");
}

} // namespace
} // namespace vorn
