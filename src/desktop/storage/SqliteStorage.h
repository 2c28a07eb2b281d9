#pragma once

#include "platform/host/RecordStorage.h"

#include <filesystem>
#include <memory>

namespace desktop {

/// Named bytes in one SQLite file. A write is one commit to the write-ahead log, which survives the process
/// without waiting for the disk. Several games can share the file.
class SqliteStorage : public platform::RecordStorage {
public:
    /// A damaged file is moved aside. One that cannot be used for another reason is an error.
    explicit SqliteStorage(const std::filesystem::path& file);
    ~SqliteStorage() override;

    std::optional<platform::Bytes> read(std::string_view name) override;
    void write(std::string_view name, platform::ByteView bytes) override;
    bool replace(std::string_view name, platform::ByteView expected, platform::ByteView bytes) override;
    void remove(std::string_view name) override;

private:
    struct Connection;

    std::unique_ptr<Connection> _connection;
};

} // namespace desktop
