/*
 * Runs the client against a real loopback server, covering a complete answer, a refused
 * connection, a read time-out and the rule about the main thread.
 */
#include "platform/net/TcpClient.h"

#include <gtest/gtest.h>

#include "engine/async/testing/FrameDriver.h"
#include "platform/http/testing/LocalHttpServer.h"
#include "platform/net/testing/LocalTcpServer.h"

namespace platform {
namespace {

std::uint16_t UnusedLocalPort() {
  const std::string url = testing::UnusedLocalUrl("");
  return static_cast<std::uint16_t>(std::stoi(url.substr(url.rfind(':') + 1)));
}

TEST(TcpClientTest, ReadsTheWholeAnswerUntilTheServerCloses) {
  std::string answer = "\n61234 26-12-26 15:39:29 00 0 0 123.4 UTC(NIST) * \n";
  // Longer than the client's 4096-byte buffer, so at least three receives must be joined.
  answer += std::string(10000, 'x');
  testing::LocalTcpServer server(answer);
  EXPECT_EQ(TcpClient().ReadAll("127.0.0.1", server.Port(), 5), answer);
}

TEST(TcpClientTest, AClosedPortAndASilentServerFail) {
  EXPECT_THROW(TcpClient().ReadAll("127.0.0.1", UnusedLocalPort(), 5), TcpError);
  testing::LocalTcpServer server("never sent");
  // Set before the client connects, so the connection succeeds and it is the read that times out.
  server.Hold();
  EXPECT_THROW(TcpClient().ReadAll("127.0.0.1", server.Port(), 0.2), TcpError);
}

TEST(TcpClientTest, TheAsyncFormRunsOffTheMainThreadWhichItRefusesToBlock) {
  engine::testing::FrameDriver driver;
  testing::LocalTcpServer server("daytime");
  const TcpClient client;
  EXPECT_THROW(client.ReadAll("127.0.0.1", server.Port(), 5), std::logic_error);
  auto answer = client.ReadAllAsync("127.0.0.1", server.Port(), 5);
  // The task ends with a hop to the main thread, so this thread has to keep driving frames.
  ASSERT_TRUE(driver.RunUntil([&] { return answer.IsDone(); }));
  EXPECT_EQ(answer.Result(), "daytime");
}

}  // namespace
}  // namespace platform
