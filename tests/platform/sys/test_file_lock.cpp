// The lock of a data file: held in the file's directory, whether the file exists or not; none
// where there is no directory to hold it, and the caller is not kept waiting then.

#include "platform/sys/file_lock.h"
#include "temp_drive.h"

namespace platform::sys::test {
namespace {

using FileLockTest = TempDrive;

TEST_F(FileLockTest, HeldInAnExistingDirectoryAndNoneWithoutOne) {
    EXPECT_TRUE(FileLock("T:\\DNKHIGH.DAT").held()) << "a file that does not exist yet";
    EXPECT_FALSE(FileLock("T:\\FEHLT\\DNKHIGH.DAT").held());
    EXPECT_FALSE(FileLock("Q:\\DNKHIGH.DAT").held()) << "a drive that is not mapped";
}

} // namespace
} // namespace platform::sys::test
