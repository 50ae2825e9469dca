// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The sound cues: the interface the windows call, and its player on the desktop's sound server.
#pragma once

#include <QObject>
#include <QString>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace zorvik {

class PulseLoop;
class PulseStream;

// Plays one sound cue by its bare file name ("Pop1.wav"), asynchronously. Whether cues are
// wanted at all (the sound switch) is the caller's test, not the player's.
class CuePlayer {
public:
    virtual ~CuePlayer();
    virtual void play(const QString& bareFileName) = 0;
};

// The desktop's sound, through its sound server (PulseAudio, or PipeWire's pulse service): a
// new cue cuts off the one sounding and starts from its beginning; a missing file, or one
// that is no sound, gives the desktop's bell; without a server nothing is heard, and one line
// on stderr says so once.
//
// play() only looks the file up and hands it to a worker thread, which reads the file, opens
// a stream to the server and writes the cue in 10 ms pieces, looking for a newer cue between
// them. The stream stays open for `keepOpen` after a cue, so the next one starts at once; then
// it is closed and the worker ends, so an idle game holds no thread and no stream. Every wait
// of the worker's on the server has a deadline and is cut short by the player's end: however
// the server behaves, destroying the player takes no longer than closing a socket.
class PulseCuePlayer final : public QObject, public CuePlayer {
    Q_OBJECT
public:
    using Bell = std::function<void()>;

    // How long the stream stays open after a cue: a few seconds, since one pair is found
    // after another that quickly in a brisk game.
    static constexpr std::chrono::milliseconds DefaultKeepOpen = std::chrono::seconds(3);

    explicit PulseCuePlayer(Bell bell = defaultBell(),
                            std::chrono::milliseconds keepOpen = DefaultKeepOpen);
    ~PulseCuePlayer() override;
    PulseCuePlayer(const PulseCuePlayer&) = delete;
    PulseCuePlayer& operator=(const PulseCuePlayer&) = delete;

    void play(const QString& bareFileName) override;

    // Whether the worker thread exists (a cue plays, or the stream is kept open).
    bool working() const;

    static Bell defaultBell();

private:
    struct Request {
        std::string path; // empty: only stop the cue sounding
        std::uint64_t serial = 0;
    };

    void work();
    void playOne(const Request& request, const PulseLoop& loop, std::optional<PulseStream>& stream);
    bool superseded(std::uint64_t serial) const { return latest_.load() != serial; }
    // Wakes the worker wherever it waits; mutex_ held.
    void wakeWorker();
    void ringBell();
    void reportOnce(const std::string& reason);

    const Bell bell_;
    const std::chrono::milliseconds keepOpen_;
    const std::string clientName_;

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<Request> pending_;    // guarded by mutex_
    bool running_ = false;              // guarded by mutex_: the worker is in its loop
    std::atomic<bool> stopping_{false}; // set under mutex_, read by the worker's waits
    const PulseLoop* loop_ = nullptr;   // guarded by mutex_: the worker's while it runs
    std::atomic<std::uint64_t> latest_{0};
    // Touched by one worker at a time; each is joined before the next starts.
    bool reported_ = false;
    std::thread worker_;
};

} // namespace zorvik
