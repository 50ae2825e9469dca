// SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/platform/cue_player.h"

#include "ui/platform/data_files.h"
#include "ui/platform/pulse_stream.h"
#include "ui/platform/sound_file.h"

#include <QApplication>
#include <QFile>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace zorvik {

CuePlayer::~CuePlayer() = default;

PulseCuePlayer::Bell PulseCuePlayer::defaultBell() {
    return [] { QApplication::beep(); };
}

PulseCuePlayer::PulseCuePlayer(Bell bell, std::chrono::milliseconds keepOpen)
    : bell_(std::move(bell)), keepOpen_(keepOpen),
      clientName_(QCoreApplication::applicationName().toStdString()) {}

PulseCuePlayer::~PulseCuePlayer() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        latest_.fetch_add(1); // the cue being written stops at its next piece
        wakeWorker();
    }
    if (worker_.joinable()) {
        worker_.join();
    }
}

void PulseCuePlayer::play(const QString& bareFileName) {
    const QString path = findDataFile(bareFileName);
    if (path.isEmpty()) {
        bell_();
    }
    const std::lock_guard lock(mutex_);
    if (path.isEmpty() && !running_) {
        return; // nothing sounds that the bell should cut off
    }
    pending_ = Request{QFile::encodeName(path).toStdString(), latest_.fetch_add(1) + 1};
    if (running_) {
        wakeWorker();
        return;
    }
    // A worker that has left its loop has nothing left to do but return.
    if (worker_.joinable()) {
        worker_.join();
    }
    running_ = true;
    worker_ = std::thread(&PulseCuePlayer::work, this);
}

void PulseCuePlayer::wakeWorker() {
    wake_.notify_one();
    if (loop_) {
        loop_->wake();
    }
}

bool PulseCuePlayer::working() const {
    const std::lock_guard lock(mutex_);
    return running_;
}

void PulseCuePlayer::work() {
    const PulseLoop loop;
    std::optional<PulseStream> stream; // goes before its loop
    std::unique_lock lock(mutex_);
    loop_ = &loop;
    while (!stopping_) {
        if (pending_) {
            const Request request = std::move(*pending_);
            pending_.reset();
            lock.unlock();
            playOne(request, loop, stream);
            lock.lock();
        } else if (stream) {
            if (!wake_.wait_for(lock, keepOpen_, [this] { return pending_ || stopping_; })) {
                lock.unlock();
                stream.reset();
                lock.lock();
            }
        } else {
            break;
        }
    }
    running_ = false;
    loop_ = nullptr;
    lock.unlock();
    // Only when stopping can a stream still be open here; it goes with the thread.
}

void PulseCuePlayer::playOne(const Request& request, const PulseLoop& loop,
                             std::optional<PulseStream>& stream) {
    const auto quitting = [this] { return stopping_.load(); };
    const auto cutOff = [this, &request] { return stopping_.load() || superseded(request.serial); };
    // What is left of the cue before goes first, whatever comes next.
    if (stream) {
        stream->flush(quitting);
    }
    if (request.path.empty()) {
        return;
    }
    std::optional<SoundFile> file = SoundFile::open(request.path);
    if (!file) {
        // Found but no sound (damaged, empty, not a sound format): as if missing.
        ringBell();
        return;
    }
    if (stream && !stream->fits(file->rate(), file->channels())) {
        stream.reset();
    }
    if (!stream) {
        std::string error;
        stream =
            PulseStream::open(loop, clientName_, file->rate(), file->channels(), quitting, error);
        if (!stream) {
            if (!stopping_) {
                reportOnce(error);
            }
            return;
        }
    }
    // 10 ms pieces: between them a newer cue is noticed, and the stream's short buffer
    // keeps the writes paced.
    const std::size_t pieceFrames = std::size_t(std::max(1, file->rate() / 100));
    std::vector<float> piece(pieceFrames * std::size_t(file->channels()));
    while (!superseded(request.serial)) {
        const std::size_t got = file->read(piece);
        if (got == 0) {
            break;
        }
        // The last piece is filled up with silence: the stream starts playing only once it
        // holds one whole piece, so even a cue shorter than that is heard.
        std::fill(piece.begin() + std::ptrdiff_t(got), piece.end(), 0.0f);
        std::string error;
        const PulseStream::Write written = stream->write(piece, cutOff, error);
        if (written == PulseStream::Write::Interrupted) {
            return; // the next cue, or the end, flushes what was written
        }
        if (written == PulseStream::Write::Failed) {
            reportOnce(error);
            stream.reset();
            return;
        }
        if (got < piece.size()) {
            break;
        }
    }
}

void PulseCuePlayer::ringBell() {
    // The bell belongs to the GUI thread; it is dropped if the player is gone by then.
    QMetaObject::invokeMethod(this, [this] { bell_(); }, Qt::QueuedConnection);
}

void PulseCuePlayer::reportOnce(const std::string& reason) {
    if (!reported_) {
        reported_ = true;
        std::fprintf(stderr, "zorvik: no sound: %s\n", reason.c_str());
    }
}

} // namespace zorvik
