/*
 * Checks that a file is replaced whole or not at all, whether its writer is killed or the disk is
 * full, and that digests and the cipher give known results. The kill test forks real processes,
 * since the write has to be cut off from outside.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "drive/ScratchFolder.h"
#include "host/core/Random.h"
#include "host/device/Digest.h"
#include "host/device/Files.h"

namespace orvane {
namespace {

TEST(Files, AWriterKilledAtAnyMomentLeavesTheOldOrTheNewContents) {
  const ScratchFolder folder;
  const std::string path = folder / "save";
  // The versions differ in both letter and length, so a cut or mixed file matches neither.
  const std::string versions[] = {std::string(70'000, 'a'), std::string(900, 'b')};
  Files::WriteText(path, versions[0]);
  RandomStream dice(1);
  for (int round = 0; round < 300; ++round) {
    int started[2];
    ASSERT_EQ(pipe(started), 0);
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    // Both processes close the writing end, and the read below returns 0 once the last copy is
    // closed. It thus waits until the child is running, and the random delay counts from there.
    close(started[1]);
    if (writer == 0) {
      // The child never leaves this loop, so it cannot go on into the rest of the test; the kill
      // ends it.
      for (unsigned i = round;; ++i) Files::WriteText(path, versions[i % 2]);
    }
    char end;
    EXPECT_EQ(read(started[0], &end, 1), 0);
    close(started[0]);
    usleep(dice.Range(0, 3000));
    kill(writer, SIGKILL);
    // Waits until the writer is gone, so nothing changes the file while it is read.
    waitpid(writer, nullptr, 0);
    const std::string found = Files::ReadText(path);
    ASSERT_TRUE(found == versions[0] || found == versions[1]) << "round " << round;
  }
  // After 300 kills there may be one leftover beside the save, not one per kill.
  EXPECT_LE(Files::List(folder.path).size(), 2u);
}

TEST(Files, AFullDiskLeavesTheOldContentsAndUnchangedOnesNeedNoRoom) {
  const ScratchFolder folder;
  // The folder "new" does not exist yet; the first write has to create it.
  const std::string path = folder / "new/save";
  Files::WriteText(path, "old");
  // Writes to /dev/full fail for lack of space, and the link puts it where the temporary file
  // goes. Writing equal contents must succeed without touching it.
  ASSERT_EQ(symlink("/dev/full", (path + ".tmp").c_str()), 0);
  EXPECT_NO_THROW(Files::WriteText(path, "old"));
  EXPECT_THROW(Files::WriteText(path, "new"), FileError);
  EXPECT_EQ(Files::ReadText(path), "old");
  EXPECT_THAT(Files::List(folder / "new"), testing::ElementsAre("save"));
  EXPECT_THROW(Files::Read(folder / "missing"), FileError);
}

TEST(Digest, GivesKnownValues) {
  EXPECT_EQ(Digest::Md5(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(Digest::Sha256("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");

  const ByteView key = AsBytes("0123456789abcdef");
  const Bytes secret = Cipher::DecodeBase64("9s6ttFms9eWgQA5nauQtNU==");
  EXPECT_EQ(AsText(Cipher::DecryptAes(key, key, secret)), "orvane");
  // AES works in blocks of 16 bytes, so 15 cannot be decrypted.
  EXPECT_THROW(Cipher::DecryptAes(key, key, ByteView(secret).first(15)), std::invalid_argument);
  EXPECT_THROW(Cipher::DecodeBase64("a*c="), std::invalid_argument);
}

}  // namespace
}  // namespace orvane
