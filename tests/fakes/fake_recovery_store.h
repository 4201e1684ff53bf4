// The recovery store on a fake disk: locks are kept in the disk's table, so
// that two programs sharing the disk see each other's; writes are made at
// once, or kept waiting as a busy worker would keep them.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "app/ports/recovery_store.h"
#include "fakes/fake_ports.h"

namespace celdana {

class FakeRecoveryStore : public RecoveryStore {
public:
    explicit FakeRecoveryStore(FakeFileSystem& disk) : disk_(disk) {}
    // The program ends: its locks go, as the system lets go of them; waiting
    // writes are lost.
    ~FakeRecoveryStore() override { Die(); }
    FakeRecoveryStore(const FakeRecoveryStore&) = delete;
    FakeRecoveryStore& operator=(const FakeRecoveryStore&) = delete;

    bool Hold(const std::string& lockPath) override;
    void Release(const std::string& lockPath) override;
    void Write(const std::string& path, std::function<std::string()> contents) override;
    void Remove(const std::string& path) override;
    void Flush() override;

    // The program is killed: its locks go, waiting writes never happen.
    void Die();
    bool Holds(const std::string& lockPath) const;

    // While set, writes wait (a busy worker) until Flush.
    bool workerBusy = false;
    int writesAsked = 0;
    int writesDone = 0;

private:
    FakeFileSystem& disk_;
    std::map<std::string, std::function<std::string()>, FakeFileSystem::NoCase> waiting_;
};

}  // namespace celdana
