#pragma once

#include "desktop/storage/OwnFolder.h"
#include "platform/core/Bytes.h"
#include "platform/host/RecordStorage.h"

#include <chrono>
#include <map>
#include <memory>
#include <string>

namespace desktop {

/// Named bytes in one SQLite file of a folder of the user's own. A write is one commit to the write-ahead log, which
/// survives the process without waiting for the disk. Several games can share the file. It and the files beside it
/// are for the user alone, and are reached through the folder's descriptor.
///
/// A write waits a few milliseconds at most for another program's lock: it fails instead, and leaves it to its
/// caller to keep what it wanted to write. On a disk that is full at the start, the records are read once and
/// every write fails until there is room. A full disk is logged once, however many writes it turns away, and they
/// fail with a `ReportedError`.
class SqliteStorage : public platform::RecordStorage {
public:
    /// A damaged file, or what is in its place and is no file, is moved aside. A file that stays locked for the
    /// whole of the start, or that cannot be used for another reason than a full disk, is an error, and so is the
    /// file or one beside it that is a symbolic link or another user's, and what is beside it and is no file. The
    /// folder is opened, and made where it is missing, when it is not open yet; it must outlive the storage.
    SqliteStorage(OwnFolder& folder, std::string name);
    ~SqliteStorage() override;

    /// Refuses, without opening or changing anything, what the storage would refuse in an open folder: the file or
    /// one beside it that is a symbolic link or another user's, something beside it that is no file, and a file that
    /// says that a newer version of the game wrote it. Nothing where the folder is not open.
    static void check(const OwnFolder& folder, std::string_view name);

    std::optional<platform::Bytes> read(std::string_view name) override;
    void write(std::string_view name, platform::ByteView bytes) override;
    bool replace(std::string_view name, platform::ByteView expected, platform::ByteView bytes) override;
    void remove(std::string_view name) override;

    /// After a lock or a full disk turned writes away: whether they are taken again. Then the caller writes all that
    /// it kept. It is so at the first call after a write went through; else this finds out at most once a second and
    /// without waiting, and where only a write can tell, as on a full disk, it is so once a second.
    bool takesWritesAgain();

    /// Whether a full disk has turned writes away, and none has been taken since.
    bool isOutOfRoom() const { return _isOutOfRoom; }

private:
    struct Connection;

    /// The connection, set to wait as long as a lock may hold it up now; an error while the disk is full.
    Connection& connected();
    /// Runs a change on the connection, and notes whether a lock or a full disk turned it away.
    template <class Change>
    void change(const Change& change);
    void noteTurnedAway();
    void openReadingOnly();
    /// Logs the first failure for a full disk since the last write that was taken.
    void tellOutOfRoom(const std::string& failure);

    OwnFolder& _folder;
    std::string _name;
    std::unique_ptr<Connection> _connection;                       // none while the disk is full
    std::map<std::string, platform::Bytes, std::less<>> _readOnly; // what was stored, while there is no connection
    std::string _failure;                                          // why there is none
    bool _isLockedOut = false; // a write was turned away by a lock and none has succeeded since
    bool _isOutOfRoom = false;
    bool _hasTurnedAway = false; // a write, and the caller has not been told since that writes are taken again
    std::chrono::steady_clock::time_point _nextAttempt; // of `takesWritesAgain`, while writes are turned away
};

} // namespace desktop
