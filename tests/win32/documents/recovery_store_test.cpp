// The recovery store with the real system: a lock nobody else can open or
// delete while it is held, gone once let go; writes done in order off the
// calling thread, a waiting write dropped by a removal.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "win32/documents/background_recovery_store.h"
#include "win32/documents/encoding.h"
#include "win32/documents/file_system.h"

namespace celdana::win32 {
namespace {

std::string TempName(const std::string& name) {
    std::wstring base(MAX_PATH, L'\0');
    base.resize(GetTempPathW(MAX_PATH, base.data()));
    return WideToUtf8(base) + std::to_string(GetCurrentProcessId()) + "-" + name;
}

bool Exists(const std::string& path) {
    return GetFileAttributesW(WidePath(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

TEST(RecoveryStore, AHeldLockCannotBeOpenedOrDeletedAndGoesWhenLetGo) {
    const std::string lock = TempName("copia.lock");
    {
        BackgroundRecoveryStore store;
        ASSERT_TRUE(store.Hold(lock));
        EXPECT_FALSE(store.Hold(lock)) << "held twice by one program";
        ASSERT_TRUE(Exists(lock));
        // What another program's store (or anyone) meets.
        HANDLE other = CreateFileW(WidePath(lock).c_str(), GENERIC_READ,
                                   FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                   OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        EXPECT_EQ(other, INVALID_HANDLE_VALUE);
        if (other != INVALID_HANDLE_VALUE) CloseHandle(other);
        EXPECT_FALSE(DeleteFileW(WidePath(lock).c_str()));
        store.Release(lock);
        store.Flush();
        EXPECT_FALSE(Exists(lock)) << "the lock file outlived its release";
        ASSERT_TRUE(store.Hold(lock));
    }
    EXPECT_FALSE(Exists(lock)) << "the lock file outlived the store";
}

TEST(RecoveryStore, WritesRunOnTheWorkerInOrderAndARemovalDropsAWaitingWrite) {
    const std::string copy = TempName("copia.txt");
    BackgroundRecoveryStore store;
    const DWORD caller = GetCurrentThreadId();
    DWORD writer = caller;
    store.Write(copy, [&] {
        writer = GetCurrentThreadId();
        return std::string("primera");
    });
    store.Flush();
    EXPECT_NE(writer, caller);
    EXPECT_EQ(WinFileSystem().ReadFile(copy), "primera");

    // A slow write holds the worker; the next one waits, and a removal
    // asked for after it drops it.
    HANDLE started = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    HANDLE release = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    store.Write(copy, [&] {
        SetEvent(started);
        WaitForSingleObject(release, 10000);
        return std::string("segunda");
    });
    ASSERT_EQ(WaitForSingleObject(started, 10000), WAIT_OBJECT_0);
    store.Write(copy, [] { return std::string("tercera, nunca escrita"); });
    store.Remove(copy);
    SetEvent(release);
    store.Flush();
    CloseHandle(release);
    CloseHandle(started);
    EXPECT_FALSE(Exists(copy));
}

}  // namespace
}  // namespace celdana::win32
